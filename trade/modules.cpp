/*
 * Ties menu item names to trade windows by giving each name a factory, so a window is built only
 * when its factory is called. Names can share a class: mmoutstock and mmquotation both build
 * Tmobile, mminstock and mmorder both build Tinstock. The widget passed to a factory is ignored,
 * and the window's constructor is given no parent.
 */
#include "trade/modules.h"

#include "core/modules.h"
#include "trade/creditnotewindow.h"
#include "trade/billing/billingwindow.h"
#include "trade/moveorder.h"
#include "trade/tradedocwindow.h"

namespace tamra::trade {

void registerModules() {
    tamra::modules::registerFactory(QStringLiteral("mmoutstock"), [](QWidget*) -> QWidget* { return new Tmobile; });
    tamra::modules::registerFactory(QStringLiteral("mmquotation"), [](QWidget*) -> QWidget* { return new Tmobile; });
    tamra::modules::registerFactory(QStringLiteral("mminstock"), [](QWidget*) -> QWidget* { return new Tinstock; });
    tamra::modules::registerFactory(QStringLiteral("mmorder"), [](QWidget*) -> QWidget* { return new Tinstock; });
    tamra::modules::registerFactory(QStringLiteral("mmcredit_note"), [](QWidget*) -> QWidget* { return new Tcreditnote1; });
    tamra::modules::registerFactory(QStringLiteral("mmpbill"), [](QWidget*) -> QWidget* { return new TP_Bill2; });
    tamra::modules::registerFactory(QStringLiteral("mmrbill"), [](QWidget*) -> QWidget* { return new TR_Bill; });
    tamra::modules::registerFactory(QStringLiteral("mmin_from_order"), [](QWidget*) -> QWidget* { return new Tmove_order; });
}

} // namespace tamra::trade
