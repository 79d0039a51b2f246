/*
 * Ties menu item names to factories that create the register windows. Nothing is opened here: a
 * window comes into being when the registry runs its factory, and it is returned without a parent
 * and unshown.
 */
#include "modules.h"

#include "core/modules.h"
#include "core/sharedstate.h"
#include "registers/tref_branch.h"
#include "registers/tref_cust_sql.h"
#include "registers/tref_maker_sql.h"
#include "registers/tref_part_sql.h"
#include "registers/tref_sale_sql.h"
#include "registers/tref_supply_sql.h"
#include "registers/tfscale.h"
#include "registers/tref_brand.h"
#include "registers/tref_job.h"
#include "registers/tfscale_mix.h"
#include "registers/tref_declare.h"
#include "registers/tsearch.h"

namespace tamra::registers {

// Must run before the menu items are used. The factories ignore the widget they are given. The
// three product items at the end share one window class and one factory body, so the item name
// itself does not reach the window; ProductRegisterMode tells them apart.
void registerModules() {
    tamra::modules::registerFactory(QStringLiteral("N18"), [](QWidget*) -> QWidget* { return new TRef_Branch; });
    // A register opened from the menu is never a pick, whatever a document form left behind.
    tamra::modules::registerFactory(QStringLiteral("mmref_customer"), [](QWidget*) -> QWidget* {
        // Reset inside the factory, so it happens at each opening and not just once at
        // registration. It precedes the constructor, so the new register cannot start with an old
        // mode.
        shared().CustomerPickMode = QStringLiteral("0");
        return new TRef_Cust_Sql;
    });
    tamra::modules::registerFactory(QStringLiteral("mmref_supply"), [](QWidget*) -> QWidget* {
        // The supplier register has its own mode value, so resetting the customer one would not
        // cover it.
        shared().SupplierPickMode = QStringLiteral("0");
        return new TRef_Supply_Sql;
    });
    tamra::modules::registerFactory(QStringLiteral("mmref_sale"), [](QWidget*) -> QWidget* {
        // Staff picks also use more than one mode; 0 stands for none of them.
        shared().StaffPickMode = QStringLiteral("0");
        return new TRef_Sale_Sql;
    });
    tamra::modules::registerFactory(QStringLiteral("mmref_maker"),
                                    [](QWidget*) -> QWidget* { return new TRef_Maker_Sql; });
    tamra::modules::registerFactory(QStringLiteral("mmref_brand"), [](QWidget*) -> QWidget* { return new TRef_Brand; });
    tamra::modules::registerFactory(QStringLiteral("mmref_job"), [](QWidget*) -> QWidget* { return new TRef_Job; });
    tamra::modules::registerFactory(QStringLiteral("mmref_scale"), [](QWidget*) -> QWidget* { return new Tfscale; });
    tamra::modules::registerFactory(QStringLiteral("mmref_scale_mix"),
                                    [](QWidget*) -> QWidget* { return new Tfscale_mix; });
    tamra::modules::registerFactory(QStringLiteral("mmref_short"),
                                    [](QWidget*) -> QWidget* { return new TRef_declare; });
    tamra::modules::registerFactory(QStringLiteral("mmsearch"), [](QWidget*) -> QWidget* { return new Tsearch; });
    // N40, LOT2 and LOT1: the menu has set ProductRegisterMode; the window takes it when first shown.
    for (const char* item : {"N40", "LOT2", "LOT1"})
        tamra::modules::registerFactory(QString::fromLatin1(item),
                                        [](QWidget*) -> QWidget* { return new TRef_Part_Sql; });
}

} // namespace tamra::registers
