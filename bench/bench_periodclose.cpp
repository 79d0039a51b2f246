// Period close speed: the close over 100,000 documents (half purchases, half sales) holding
// 1,000,000 lines of 10,000 products in 5 lots each, and the close window's product list with
// its balances from one grouped query.
//
// SQLite always; PostgreSQL as well when TAMRA_PG_PORT names a running server
// (source scripts/pg.sh first). Prints seconds.
#include "core/periodclose.h"
#include "platform/db.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>

#include <cstdio>

using tamra::db::Connection;
using tamra::db::DbKind;

namespace {

// Fills a fresh database with generated rows, then times three steps in order: reading the product
// list with balances, carrying the stock into a new period, and shrinking the database. Small SQL
// helpers hide how SQLite and PostgreSQL differ in number series and zero padding, so one set of
// INSERT statements serves both. The order matters, since the close changes the rows that the
// first query sums. Stock totals from before and after are printed for the reader to compare.
constexpr int kProducts = 10000;
constexpr int kDocuments = 100000; // 50,000 purchases and 50,000 sales
constexpr int kLines = 1000000;    // 10 a document

// Rows n = 1..count.
QString withSeries(DbKind kind, int count) {
    if (kind == DbKind::Postgres)
        return {};
    // The recursive form yields 1 before it tests the limit, so count must be at least 1 for both
    // databases to agree.
    return QStringLiteral("WITH RECURSIVE g(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM g WHERE n < %1) ")
        .arg(count);
}
QString series(DbKind kind, int count) {
    return kind == DbKind::Postgres ? QStringLiteral("generate_series(1, %1) AS g(n)").arg(count)
                                    : QStringLiteral("g");
}
QString pad(DbKind kind, const QString& expr, int width) {
    if (kind == DbKind::Postgres)
        return QStringLiteral("lpad((%1)::text, %2, '0')").arg(expr).arg(width);
    // Keeps the last width characters: 42 at width 5 becomes 00000042, then 00042. With six zeros
    // in front, widths above 6 could come out short. The brackets matter because || binds tighter
    // than minus in SQLite.
    return QStringLiteral("substr('000000' || (%1), -%2, %2)").arg(expr).arg(width);
}

void fill(Connection& c) {
    const DbKind k = c.kind();
    const QString pro = QStringLiteral("'P' || ") + pad(k, QStringLiteral("n % 10000"), 5);
    const QString lot = QStringLiteral("'LOT' || (n / 10000 % 5)");
    tamra::db::Transaction tx(c);
    // Codes run from P00000 to P09999, hence n - 1; the lines' n % 10000 covers the same range.
    c.exec(QStringLiteral("INSERT INTO product (pro_no, pro_name, pro_unit, pro_total, pro_bprice, tax_rate, "
                          "cut_stock) %1SELECT 'P' || %2, 'สินค้า ' || n, 'ชิ้น', n % 3, 100, 7, '1' FROM %3 "
                          "WHERE n <= %4")
               .arg(withSeries(k, kProducts), pad(k, QStringLiteral("n - 1"), 5), series(k, kProducts))
               .arg(kProducts));
    const int half = kDocuments / 2;
    for (const auto& [table, head] : {std::pair{"order0", "TREC3"}, std::pair{"invoice", "TINV1"}})
        c.exec(QStringLiteral("INSERT INTO %1 (inv_no, of_no, inv_date, cust_no, total) %2SELECT '%3' || %4, "
                              "'000', '01/01/2569', 'C1', 1000 FROM %5 WHERE n <= %6")
                   .arg(QLatin1String(table), withSeries(k, half), QLatin1String(head),
                        pad(k, QStringLiteral("n"), 6), series(k, half))
                   .arg(half));
    // Line n = 123456 goes to product P03456, lot LOT2 (12 % 5) and document 012346.
    const QString line = QStringLiteral(
        "INSERT INTO %1 (inv_no, of_no, inv_date, cust_no, pro_no, pro_name, attrib, pro_qty, pro_unit, "
        "unit_price, price, cut_stock, stk_post) %2SELECT '%3' || %4, '000', '01/01/2569', 'C1', %5, 'สินค้า', "
        "%6, %7, 'ชิ้น', 100, 100, '1', %8 FROM %9");
    // Purchases of 3 to 6 a line, sales of 1 to 2: every lot keeps stock.
    c.exec(line.arg(QStringLiteral("order1"), withSeries(k, kLines / 2), QStringLiteral("TREC3"),
                    pad(k, QStringLiteral("(n - 1) / 10 + 1"), 6), pro, lot, QStringLiteral("n % 4 + 3"),
                    QStringLiteral("2"), series(k, kLines / 2)));
    // As 10000 divides by 4, a product has the same quantities on all its lines. P00000 buys 3 and
    // sells 1 on ten lines per lot, so each lot keeps 20; P00003 buys 6 and sells 2, so each keeps
    // 40.
    c.exec(line.arg(QStringLiteral("invoice1"), withSeries(k, kLines / 2), QStringLiteral("TINV1"),
                    pad(k, QStringLiteral("(n - 1) / 10 + 1"), 6), pro, lot, QStringLiteral("n % 2 + 1"),
                    QStringLiteral("1"), series(k, kLines / 2)));
    tx.commit();
    // Waits for the commit because PostgreSQL refuses VACUUM inside a transaction block.
    if (k == DbKind::Postgres)
        c.exec(QStringLiteral("VACUUM ANALYZE")); // what autovacuum does on a live server
}

double seconds(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e9;
}

void run(DbKind kind) {
    auto db = tamra::test::TestDatabase::create(kind);
    auto c = db->connect();
    QElapsedTimer t;
    t.start();
    fill(*c);
    std::printf("%s: filled %d products, %d documents, %d lines in %.1f s\n",
                tamra::test::kindLabel(kind).c_str(), kProducts, kDocuments, kLines, seconds(t));

    t.restart();
    QSqlQuery q = c->exec(tamra::periodclose::productListSql());
    int rows = 0;
    double sum = 0;
    while (q.next()) {
        ++rows;
        sum += q.value(2).toDouble();
    }
    // Frees the statement before the close and the shrink use the same connection; SQLite refuses
    // VACUUM while a query is active.
    q.finish();
    std::printf("  product list with balances (one grouped query, %d rows, sum %.0f): %.2f s\n", rows, sum,
                seconds(t));

    // Must be taken before the close: the stored totals plus the balances just summed are the
    // figure that the order1 total is set against afterwards.
    const double before = c->scalar(QStringLiteral("SELECT SUM(pro_total) FROM product")).toDouble() + sum;
    tamra::periodclose::CloseInput in{QStringLiteral("MOUI3000001"), QStringLiteral("31/12/2569"),
                                      QStringLiteral("000"), QStringLiteral("1"), QStringLiteral("0")};
    t.restart();
    int lastProgress = 0;
    const auto result = tamra::periodclose::CarryStockToNewPeriod(*c, in, [&](int n) { lastProgress = n; });
    const double closeSeconds = seconds(t);
    t.restart();
    tamra::periodclose::shrinkDatabase(*c);
    const double shrinkSeconds = seconds(t);
    const double after = c->scalar(QStringLiteral("SELECT SUM(pro_qty) FROM order1")).toDouble();
    // Ends without a newline so that the SQLite part can follow on the same line; the last printf
    // starts with the line break.
    std::printf("  close: %d products, %d opening lines (progress reached %d): %.2f s in the transaction",
                result.products, result.lines, lastProgress, closeSeconds);
    if (kind == DbKind::Sqlite)
        std::printf(", VACUUM %.2f s (file now %lld KB)", shrinkSeconds,
                    QFileInfo(tamra::db::sqliteDatabaseFile(db->connectionString())).size() / 1024);
    std::printf("\n  stock before %.0f, after %.0f\n", before, after);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    run(DbKind::Sqlite);
    if (tamra::test::postgresAvailable())
        run(DbKind::Postgres);
    return 0;
}
