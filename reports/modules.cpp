#include "reports/modules.h"

#include "core/modules.h"
#include "reports/productbalancereceived.h"
#include "reports/productbalancewindows.h"
#include "reports/productcount.h"
#include "reports/stockcard.h"
#include "reports/tprofit.h"
#include "reports/trbuy_sale_lod.h"
#include "reports/trbuy_sale_name.h"
#include "reports/trep_profit.h"
#include "reports/trpro.h"
#include "reports/ttbuy_sale.h"

namespace tamra::reports {

void registerModules() {
    tamra::modules::registerFactory(QStringLiteral("mmrep_stockcard"), [](QWidget*) -> QWidget* { return new TrStock_Card; });
    tamra::modules::registerFactory(QStringLiteral("N41"), [](QWidget*) -> QWidget* { return new TPoint; });
    tamra::modules::registerFactory(QStringLiteral("N52"), [](QWidget*) -> QWidget* { return new Texport_product; });
    tamra::modules::registerFactory(QStringLiteral("N38"), [](QWidget*) -> QWidget* { return new Tfind_product_true; });
    // mmt_product_countClick: bound to no menu item.
    tamra::modules::registerFactory(QStringLiteral("mmt_product_count"),
                                    [](QWidget*) -> QWidget* { return new Tt_product_count; });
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
