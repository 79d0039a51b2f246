// Stock card and lot count speed over 1,000,000 document and repair lines of 10,000 products:
// the card of one product for one month (the balance brought forward, the period's movements
// into the window's own work table, the movements read back with their running balance) and the
// product count by lot (one grouped read into the work table, read back), each against its bare
// statements on the same connection and, where the client runs, in the database's own client.
//
// SQLite always; PostgreSQL as well when TAMRA_PG_PORT names a running server
// (source scripts/pg.sh first). Prints milliseconds.
#include "bench/benchsupport.h"
#include "core/frames/reportframe.h"
#include "registers/productstock.h"
#include "reports/productcount.h"
#include "reports/stockcardtable.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QRandomGenerator>

#include <cstdio>

using tamra::db::Connection;
using tamra::db::DbKind;
using tamra::bench::pad;
using tamra::bench::series;
using tamra::bench::withSeries;

namespace {

// Times two stock reports on generated data against their plain SQL. For each database kind,
// runKind fills a new database, opens a separate work database and passes both to the report
// builders, which write their tables into the work database for the view queries to read back. The
// bare statements then run on the same source connection, so the printed ratio is the cost of the
// work table and the code around it. The data must be committed before the timings start.
constexpr int kProducts = 10000;
constexpr int kSalesLines = 450000;
constexpr int kPurchaseLines = 350000;
constexpr int kRepairLines = 200000;
constexpr int kCards = 40;

void fill(Connection& c) {
    const DbKind k = c.kind();
    // The 10000 here repeats kProducts inside the SQL text, so the two must change together. Each
    // product gets 45 sales, 35 purchase and 20 repair lines.
    const QString pro = QStringLiteral("'P' || ") + pad(k, QStringLiteral("n % 10000"), 5);
    const QString lot = QStringLiteral("'LOT' || (n / 10000 % 5)");
    tamra::db::Transaction tx(c);
    // n - 1 gives the codes P00000 to P09999, the same range that n % 10000 yields in the line
    // tables.
    c.exec(QStringLiteral("INSERT INTO product (pro_no, pro_name, pro_total, pro_unit, pro_group) %1"
                          "SELECT 'P' || %2, 'สินค้า ' || n, n % 3, 'ชิ้น', 'G' || (n % 7) FROM %3 WHERE n <= %4")
               .arg(withSeries(k, kProducts), pad(k, QStringLiteral("n - 1"), 5), series(k, kProducts))
               .arg(kProducts));
    // The first arg() call takes nine strings and leaves %10 for the chained one. That second call
    // scans the inserted SQL too, so a modulo there needs the space after its percent sign: "%5"
    // would be read as a place marker.
    const QString line = QStringLiteral("INSERT INTO %1 (inv_no, of_no, inv_date, inv_time, cust_no, pro_no, pro_name, "
                                        "attrib, pro_qty, pro_unit, unit_price, price, stk_post) %2"
                                        "SELECT %3 || %4, '000', %5 || '/' || %6 || '/2567', '10:00:00', 'C1', %7, "
                                        "'สินค้า', %8, n % 4 + 1, 'ชิ้น', 100, 100, %9 FROM %10");
    const QString day = pad(k, QStringLiteral("n / 5 % 28 + 1"), 2), month = pad(k, QStringLiteral("n / 5 % 12 + 1"), 2);
    c.exec(line.arg(QStringLiteral("invoice1"), withSeries(k, kSalesLines), QStringLiteral("'TINV1'"),
                    pad(k, QStringLiteral("n / 5"), 6), day, month, pro, lot, QStringLiteral("1"))
               .arg(series(k, kSalesLines)));
    c.exec(line.arg(QStringLiteral("order1"), withSeries(k, kPurchaseLines), QStringLiteral("'TREC3'"),
                    pad(k, QStringLiteral("n / 5"), 6), day, month, pro, lot, QStringLiteral("2"))
               .arg(series(k, kPurchaseLines)));
    // Here n / 3 is the repair number, so up to three lines share a number and a date.
    c.exec(QStringLiteral("INSERT INTO service1 (serv_no, of_no, serv_date, serv_time, qty, spr_no, descrip, attrib, "
                          "u_name, sum) %1"
                          "SELECT 'TSRV1' || %2, '000', %3 || '/' || %4 || '/2567', '10:00:00', 1, %5, 'อะไหล่', %6, "
                          "'ชิ้น', 50 FROM %7")
               .arg(withSeries(k, kRepairLines), pad(k, QStringLiteral("n / 3"), 6),
                    pad(k, QStringLiteral("n / 3 % 28 + 1"), 2), pad(k, QStringLiteral("n / 3 % 12 + 1"), 2), pro, lot,
                    series(k, kRepairLines)));
    // The headers are made from the lines already inserted, one for each number. MIN just picks
    // the date that the lines of a document have in common.
    for (const char* h : {"invoice", "order0"})
        c.exec(QStringLiteral("INSERT INTO %1 (inv_no, inv_date, cust_no, cust_name, due_date, sum_total, fg_ok) "
                              "SELECT inv_no, MIN(inv_date), 'C1', 'ลูกค้า', MIN(inv_date), 500, 0 FROM %2 GROUP BY inv_no")
                   .arg(QLatin1String(h), QLatin1String(h[0] == 'i' ? "invoice1" : "order1")));
    c.exec(QStringLiteral("INSERT INTO service (serv_no, serv_date, cust_no, cust_name, due_date, total, fg_ok) "
                          "SELECT serv_no, MIN(serv_date), 'C1', 'ลูกค้า', MIN(serv_date), 100, 0 FROM service1 "
                          "GROUP BY serv_no"));
    tx.commit();
    // PostgreSQL refuses VACUUM inside a transaction block, so this has to follow the commit. It
    // also gathers the planner's statistics on the new rows.
    if (k == DbKind::Postgres)
        c.exec(QStringLiteral("VACUUM ANALYZE"));
}

// The fixed seed draws the same codes on every run and for both databases, which keeps the timings
// comparable. A code may be drawn twice.
QStringList cardCodes() {
    QRandomGenerator rng(558);
    QStringList out;
    // bounded() excludes its upper limit, and the padding matches the stored codes: 42 becomes
    // P00042.
    for (int i = 0; i < kCards; ++i)
        out << QStringLiteral("P%1").arg(int(rng.bounded(kProducts)), 5, 10, QLatin1Char('0'));
    return out;
}

// The product code stays empty here; cardMs sets it on a copy for each card.
const tamra::reports::StockCardRange kRange{QString(), QStringLiteral("01/06/2567"), QStringLiteral("30/06/2567")};

// The card as the window builds it.
double cardMs(Connection& c, Connection& work, const QStringList& codes, int* rows) {
    // Each timed run builds the cards of all the codes, and the median is divided by their number
    // to give the time of one card. The row count restarts with each run, so it ends as the total
    // of a single run.
    return tamra::bench::medianMs(
        [&] {
            *rows = 0;
            for (const QString& code : codes) {
                auto range = kRange;
                range.code = code;
                const auto t = tamra::reports::buildStockCardTable(c, work, range);
                const auto view = tamra::reports::stockCardView(QStringLiteral("1"), t.opening);
                QSqlQuery q = work.exec(view.sql, view.params);
                while (q.next())
                    ++*rows;
            }
        },
        3) / codes.size();
}

// Its bare statements: the opening sum and the period's movements, rows read and dropped.
double bareCardMs(Connection& c, const QStringList& codes) {
    // The dates are turned into keys once, outside the timed part, and serve both statements.
    const QString fromKey = tamra::DateKeyFromText(kRange.fromDate), toKey = tamra::DateKeyFromText(kRange.toDate);
    const QString period = tamra::reports::stockCardPeriodSql(c.kind());
    return tamra::bench::medianMs(
        [&] {
            for (const QString& code : codes) {
                // The opening balance takes what lies before the first day of the period; the
                // movements query below starts from that same key.
                tamra::registers::GroupedBalance g;
                g.kind = tamra::registers::BalanceKind::StockCard;
                g.code = code;
                g.beforeDateKey = fromKey;
                const auto o = tamra::registers::groupedBalanceSql(c.kind(), g);
                c.scalar(o.sql, o.params);
                // The values are bound by position: code, first day and last day, three times
                // over, in the order of the statement's markers.
                QSqlQuery q = c.exec(period, {code, fromKey, toKey, code, fromKey, toKey, code, fromKey, toKey});
                while (q.next()) {
                }
            }
        },
        3) / codes.size();
}

void runKind(DbKind kind) {
    auto db = tamra::test::TestDatabase::create(kind);
    auto c = db->connect();
    std::printf("%s: filling %d lines of %d products...\n", tamra::test::kindLabel(kind).c_str(),
                kSalesLines + kPurchaseLines + kRepairLines, kProducts);
    // Filling takes a while, and a buffered stdout would hold this message back until later.
    std::fflush(stdout);
    fill(*c);
    auto work = tamra::reports::openWorkDatabase();
    const QStringList codes = cardCodes();
    int rows = 0;
    const double card = cardMs(*c, *work, codes, &rows);
    const double bare = bareCardMs(*c, codes);
    std::printf("  stock card, one product, one month (%d rows per card): %.2f ms; bare statements %.2f ms; "
                "ratio %.2f\n",
                rows / kCards, card, bare, card / bare);

    int count = 0;
    const double counts = tamra::bench::medianMs(
        [&] {
            count = tamra::reports::buildProductCountTable(*c, *work, false);
            const auto view = tamra::reports::productCountView();
            QSqlQuery q = work->exec(view.sql);
            while (q.next()) {
            }
        },
        3);
    // productCountSql fills this list through its last argument, so it has to run before the
    // statement is executed.
    QVariantList params;
    const QString countSql = tamra::reports::productCountSql(kind, false, QString(), QString(), params);
    const double bareCounts = tamra::bench::medianMs(
        [&] {
            QSqlQuery q = c->exec(countSql, params);
            while (q.next()) {
            }
        },
        3);
    const double client = tamra::bench::clientMs(*db, countSql, 3);
    std::printf("  lot counts (%d rows): %.1f ms; bare statement %.1f ms (ratio %.2f); in the client %.1f ms\n", count,
                counts, bareCounts, counts / bareCounts, client);
}

} // namespace

int main(int argc, char** argv) {
    // Qt reads the platform when QApplication is constructed, so this must come first. It replaces
    // a value already set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // "postgresql": that kind only.
    if (argc < 2 || qstrcmp(argv[1], "postgresql") != 0)
        runKind(DbKind::Sqlite);
    if (tamra::test::postgresAvailable())
        runKind(DbKind::Postgres);
    return 0;
}
