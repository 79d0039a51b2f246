/*
 * Ties the menu item names of the trade and stock reports to the code that opens them.
 * registerModules stores one small factory under each name in the module registry; no window is
 * made until a factory is called. Nearly all factories return a new widget, while the staff
 * register opens its preview and returns null. Some names share a window class, and the window
 * then tells them apart by a kind that the menu has set beforehand, where comments below say so.
 */
#include "reports/modules.h"

#include "core/modules.h"
#include "reports/bestsellers.h"
#include "reports/directclient.h"
#include "reports/histories.h"
#include "reports/partnerlists.h"
#include "reports/productbalancereceived.h"
#include "reports/productbalancewindows.h"
#include "reports/productcount.h"
#include "reports/salesperformance.h"
#include "reports/stockcard.h"
#include "reports/tprofit.h"
#include "reports/trbuy_sale_lod.h"
#include "reports/trbuy_sale_name.h"
#include "reports/trep_profit.h"
#include "reports/ttbuy_sale.h"
#include "reports/taxreports.h"

namespace tamra::reports {

void registerModules() {
    // The factory ignores the widget it is given and passes no parent to the window, so the caller
    // receives a bare pointer and decides where the window goes. The other window factories below
    // do the same.
    tamra::modules::registerFactory(QStringLiteral("mmrep_stockcard"), [](QWidget*) -> QWidget* { return new TrStock_Card; });
    tamra::modules::registerFactory(QStringLiteral("N41"), [](QWidget*) -> QWidget* { return new TPoint; });
    tamra::modules::registerFactory(QStringLiteral("N52"), [](QWidget*) -> QWidget* { return new Texport_product; });
    tamra::modules::registerFactory(QStringLiteral("N38"), [](QWidget*) -> QWidget* { return new Tfind_product_true; });
    // mmt_product_countClick: bound to no menu item.
    tamra::modules::registerFactory(QStringLiteral("mmt_product_count"),
                                    [](QWidget*) -> QWidget* { return new Tt_product_count; });
    using tamra::modules::registerFactory;
    // Both this name and the next one open the same window class, with nothing passed to tell them
    // apart.
    registerFactory(QStringLiteral("N29"), [](QWidget*) -> QWidget* { return new Trbuy_sale_lod; });
    registerFactory(QStringLiteral("N33"), [](QWidget*) -> QWidget* { return new Trbuy_sale_lod; });
    registerFactory(QStringLiteral("N55"), [](QWidget*) -> QWidget* { return new Trbuy_sale_name; });
    registerFactory(QStringLiteral("mmt_buy_sale"), [](QWidget*) -> QWidget* { return new Ttbuy_sale; });
    registerFactory(QStringLiteral("mmana_in_out"), [](QWidget*) -> QWidget* { return new Tprofit; });
    registerFactory(QStringLiteral("mmrep_profit"), [](QWidget*) -> QWidget* { return new Trep_profit; });
    // The menu sets TaxReportKind (0 purchases, 1 sales) before the window is made.
    tamra::modules::registerFactory(QStringLiteral("N32"), [](QWidget*) -> QWidget* { return new TsTax; });
    tamra::modules::registerFactory(QStringLiteral("N34"), [](QWidget*) -> QWidget* { return new TsTax; });
    tamra::modules::registerFactory(QStringLiteral("mmrep_servtax"), [](QWidget*) -> QWidget* { return new TsvTax; });
    // BestReportKind (0 most bought, 1 best selling) is set by the menu too.
    tamra::modules::registerFactory(QStringLiteral("N9"), [](QWidget*) -> QWidget* { return new TBest_Buy; });
    tamra::modules::registerFactory(QStringLiteral("N10"), [](QWidget*) -> QWidget* { return new TBest_Buy; });
    tamra::modules::registerFactory(QStringLiteral("mmrep_cust"), [](QWidget*) -> QWidget* { return new Trepcust; });
    tamra::modules::registerFactory(QStringLiteral("mmrep_supply"), [](QWidget*) -> QWidget* { return new Trepsupply; });
    // This and mmrep_ana_group open the same HistoryWindow code, here searched by product and
    // there by product group.
    tamra::modules::registerFactory(QStringLiteral("mmrep_ana_name"), [](QWidget*) -> QWidget* { return new Trep_history_pro; });
    tamra::modules::registerFactory(QStringLiteral("mmrep_ana_group"),
                                    [](QWidget*) -> QWidget* { return new Trep_history_group; });
    tamra::modules::registerFactory(QStringLiteral("mmsalecom"), [](QWidget*) -> QWidget* { return new TfSaleR; });
    // The staff register shows its preview at once and has no window of its own.
    tamra::modules::registerFactory(QStringLiteral("N20"), [](QWidget* main) -> QWidget* {
        // The one factory here that uses its argument, handing it on to the preview. A caller must
        // accept the null that follows as "nothing to show", not as a failed lookup.
        TrepSale::preview(main);
        return nullptr;
    });
    tamra::modules::registerFactory(QStringLiteral("N39"), [](QWidget*) -> QWidget* { return new TrPro; });
    // N63Click: bound to no menu item.
    tamra::modules::registerFactory(QStringLiteral("N63"), [](QWidget*) -> QWidget* { return new Trep_history_na; });
}

} // namespace tamra::reports
