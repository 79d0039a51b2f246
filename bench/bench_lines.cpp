// Trade-document lines: a line added to a sale (product look-up, lot balance, price, the line
// save and the totals save) on a database holding 1,000,000 sale lines; and the line panel's
// product list searched on every keystroke over 100,000 products. On one SQLite file and (when
// TAMRA_PG_PORT names a running server) on PostgreSQL.
#include "bench/benchsupport.h"
#include "registers/productlookup.h"
#include "registers/productstock.h"
#include "trade/doclines.h"
#include "trade/lineprices.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>

using tamra::bench::medianMs;
using tamra::bench::pad;
using tamra::bench::series;
using tamra::bench::withSeries;
using tamra::db::Connection;
using tamra::db::DbKind;
using namespace tamra::trade;

namespace {

// Times the steps of adding a sale line against a large database, and the product list behind the
// line panel. fill() writes products, sales and purchases whose codes follow from a running
// number, so any random number below kProducts gives a code that exists. run() loads the product
// list once, and both the added line and the keystroke test search that copy in memory. The lines
// added all go to one invoice, which grows during the measurement.
constexpr int kProducts = 100000;
constexpr int kSaleLines = 1000000;
constexpr int kPurchaseLines = 200000;

void fill(Connection& c) {
    const DbKind k = c.kind();
    tamra::db::Transaction tx(c);
    // The codes run from P000000 to P099999, hence n - 1. The base quantity of 1000000 keeps the
    // sales from running out of stock.
    c.exec(QStringLiteral("INSERT INTO product (pro_no, pro_name, pro_group, pro_total, cut_stock, tax_rate, "
                          "lot_default, pro_sprice, pro_unit) %1"
                          "SELECT 'P' || %2, 'Product ' || %2, 'G' || (n % 50), 1000000, '1', 7, 'LOT0', 100, 'pc' FROM %3")
               .arg(withSeries(k, kProducts), pad(k, QStringLiteral("n - 1"), 6), series(k, kProducts)));
    // A pattern for both line tables. Its seven values are put in by a single arg() call, so the
    // percent signs in the inserted expressions are not taken for placeholders.
    const QString line = QStringLiteral("INSERT INTO %1 (inv_no, of_no, inv_date, inv_time, cust_no, pro_no, pro_name, "
                                        "attrib, pro_qty, pro_unit, unit_price, price, cut_stock, stk_post) %2"
                                        "SELECT %3 || %4, '000', '01/01/2568', '10:00:00', 'C' || (n % 500), 'P' || %5, "
                                        "'Product', 'LOT0', 1, 'pc', 100, 100, '1', %6 FROM %7");
    // n / 5 puts five lines on a document, and n % 100000 gives each product ten sale lines.
    c.exec(line.arg(QStringLiteral("invoice1"), withSeries(k, kSaleLines), QStringLiteral("'ABCD1'"),
                    pad(k, QStringLiteral("n / 5"), 6), pad(k, QStringLiteral("n % 100000"), 6), QStringLiteral("1"),
                    series(k, kSaleLines)));
    // The replacement changes the quantity from 1 to 50 for purchases. Each product gets two such
    // lines, so 100 units bought stand against 10 sold.
    c.exec(line.arg(QStringLiteral("order1"), withSeries(k, kPurchaseLines), QStringLiteral("'PUR03'"),
                    pad(k, QStringLiteral("n / 5"), 6), pad(k, QStringLiteral("n % 100000"), 6), QStringLiteral("2"),
                    series(k, kPurchaseLines))
               .replace(QStringLiteral("1, 'pc'"), QStringLiteral("50, 'pc'")));
    // The header for the lines added later. Its number is free, as the filled sale lines end at
    // ABCD1200000.
    c.exec(QStringLiteral("INSERT INTO invoice (inv_no, inv_type, cust_no) VALUES ('ABCD1999999', '1', 'C1')"));
    tx.commit();
    // Fresh statistics let the PostgreSQL planner see the real table sizes; they are gathered
    // after the commit, when the rows are in place.
    if (k == DbKind::Postgres)
        c.exec(QStringLiteral("ANALYZE"));
}

void run(DbKind kind) {
    auto db = tamra::test::TestDatabase::create(kind);
    auto c = db->connect();
    fill(*c);
    const char* name = kind == DbKind::Postgres ? "PostgreSQL" : "SQLite";
    const DocumentKind& k = *tradeKind(1);
    // The list is in code order, and the searches below name the same order.
    const auto products = tamra::registers::productList(*c, tamra::registers::ProductOrder::Code);
    const std::array<double, 5> steps{1, 10, 20, 50, 100};
    int i = 0;
    // One line added: the product found by its code, loaded with its lot balance, cost and
    // price, then both saves.
    const double add = medianMs(
        [&] {
            // Six digits filled with zeros: 42 gives P000042.
            const QString code = QStringLiteral("P%1").arg(QRandomGenerator::global()->bounded(kProducts), 6, 10,
                                                          QLatin1Char('0'));
            // The code comes from the filled range, so a row is expected and is used as an index
            // without a test.
            const int row = tamra::registers::firstBeginningWith(products, code, tamra::registers::ProductOrder::Code);
            const QString pro = products[size_t(row)].code;
            const double balance = tamra::registers::LotBalance(*c, pro, QStringLiteral("LOT0"));
            const double cost = LastBuyPrice(*c, pro, QStringLiteral("LOT0"));
            const QString price = PriceLevelByQty(QStringLiteral("1"), steps, productPrices(*c, pro));
            LineSave s;
            // Only the address is kept, so the document kind has to outlive the save.
            s.kind = &k;
            s.vatMode = QStringLiteral("0");
            s.line.inv_no = QStringLiteral("ABCD1999999");
            s.line.pro_no = pro;
            s.line.attrib = QStringLiteral("LOT0");
            s.line.pro_qty = 1;
            s.line.unit_price = price.toDouble();
            s.line.s_price = cost;
            // The lot balance leaves out the base quantity, so the 1000000 from fill() is added:
            // 90 + 1000000 for a product not sold here yet.
            if (balance + 1000000 < 1)
                std::printf("%s: no stock\n", name);
            // The totals are stored only when the line was saved, since the second half of the
            // condition is skipped after a failure.
            if (saveLineRow(*c, s).outcome != LineOutcome::Saved ||
                storeHeaderTotals(*c, k, QStringLiteral("ABCD1999999"), QStringLiteral("0"), 0, false) !=
                    LineOutcome::Saved)
                std::printf("%s: line %d not saved\n", name, i);
            ++i;
        },
        51);
    std::printf("%s: a sale line added on %d lines (look-up, lot balance, price, both saves): %.2f ms\n", name,
                kSaleLines, add);

    // Loads the whole list anew each time, here in name order.
    const double open = medianMs([&] { (void)tamra::registers::productList(*c, tamra::registers::ProductOrder::Name); }, 3);
    std::printf("%s: product list of %d products opened: %.1f ms\n", name, kProducts, open);
    // Every keystroke of a seven-character code typed: the list moved to the first product that
    // begins with the text.
    int found = 0;
    const double keys = medianMs(
        [&] {
            const QString code = QStringLiteral("P%1").arg(QRandomGenerator::global()->bounded(kProducts), 6, 10,
                                                          QLatin1Char('0'));
            // Searches for "P", "P0", "P00" and so on up to the full code. That is seven searches
            // a run, which is why the median is divided by 7.
            for (int n = 1; n <= code.size(); ++n)
                found += tamra::registers::firstBeginningWith(products, code.left(n), tamra::registers::ProductOrder::Code) >= 0;
        },
        101) / 7;
    // The count shows that the searches had hits, and it gives their results a use.
    std::printf("%s: product search per keystroke on %d products: %.4f ms (%d found)\n", name, kProducts, keys, found);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    run(DbKind::Sqlite);
    // The server is optional; without one only the SQLite figures are printed.
    if (tamra::test::postgresAvailable())
        run(DbKind::Postgres);
    return 0;
}
