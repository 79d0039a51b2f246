#include "reports/modules.h"

#include "core/modules.h"
#include "reports/productbalancereceived.h"
#include "reports/productbalancewindows.h"
#include "reports/productcount.h"
#include "reports/stockcard.h"

namespace tamra::reports {

void registerModules() {
    tamra::modules::registerFactory(QStringLiteral("mmrep_stockcard"), [](QWidget*) -> QWidget* { return new TrStock_Card; });
    tamra::modules::registerFactory(QStringLiteral("N41"), [](QWidget*) -> QWidget* { return new TPoint; });
    tamra::modules::registerFactory(QStringLiteral("N52"), [](QWidget*) -> QWidget* { return new Texport_product; });
    tamra::modules::registerFactory(QStringLiteral("N38"), [](QWidget*) -> QWidget* { return new Tfind_product_true; });
    // mmt_product_countClick: bound to no menu item.
    tamra::modules::registerFactory(QStringLiteral("mmt_product_count"),
                                    [](QWidget*) -> QWidget* { return new Tt_product_count; });
}

} // namespace tamra::reports
