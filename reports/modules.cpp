#include "reports/modules.h"

#include "core/modules.h"
#include "reports/tprofit.h"
#include "reports/trbuy_sale_lod.h"
#include "reports/trbuy_sale_name.h"
#include "reports/trep_profit.h"
#include "reports/trpro.h"
#include "reports/ttbuy_sale.h"

namespace tamra::reports {

void registerModules() {
    using tamra::modules::registerFactory;
    registerFactory(QStringLiteral("N29"), [](QWidget*) -> QWidget* { return new Trbuy_sale_lod; });
    registerFactory(QStringLiteral("N33"), [](QWidget*) -> QWidget* { return new Trbuy_sale_lod; });
    registerFactory(QStringLiteral("N55"), [](QWidget*) -> QWidget* { return new Trbuy_sale_name; });
    registerFactory(QStringLiteral("mmt_buy_sale"), [](QWidget*) -> QWidget* { return new Ttbuy_sale; });
    registerFactory(QStringLiteral("mmana_in_out"), [](QWidget*) -> QWidget* { return new Tprofit; });
    registerFactory(QStringLiteral("mmrep_profit"), [](QWidget*) -> QWidget* { return new Trep_profit; });
    registerFactory(QStringLiteral("N39"), [](QWidget*) -> QWidget* { return new TrPro; });
}

} // namespace tamra::reports
