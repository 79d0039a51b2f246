// Lot balance speed: one product's balance for one lot (base quantity + purchase lines - sales
// lines - repair parts) over 1,000,000 document and repair lines of 10,000 products, run through
// our Connection and, for comparison, by the database's own command-line client.
//
// SQLite always; PostgreSQL as well when TAMRA_PG_PORT names a running server
// (source scripts/pg.sh first). Prints milliseconds per query.
#include "platform/db.h"
#include "registers/productstock.h"
#include "bench/benchsupport.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using tamra::db::Connection;
using tamra::db::DbKind;

namespace {

// Times one stock query in several ways on the same data and the same random product and lot
// pairs. run() fills the database, then sends the query through QODBC, through the native driver
// and through the database's own client, and does the same for the register's ProductLotBalance.
// The sums of the balances are printed as checksums, so two routes that should agree can be
// compared. The run without indexes comes last because it changes the database for good.
constexpr int kProducts = 10000;
constexpr int kLots = 5;
// The three line counts add up to 1,000,000.
constexpr int kSalesLines = 450000;
constexpr int kPurchaseLines = 350000;
constexpr int kRepairLines = 200000;
constexpr int kQueries = 2000;

// %1 is the product and %2 the lot. SUM over no rows gives NULL, and one NULL would make the whole
// result NULL, so each part falls back to 0. With question marks put in, the statement takes seven
// values: product and lot three times, then the product.
const char* kBalanceSql =
    "SELECT COALESCE(p.pro_total, 0)"
    " + (SELECT COALESCE(SUM(pro_qty), 0) FROM order1 WHERE pro_no = %1 AND attrib = %2 AND stk_post = 2)"
    " - (SELECT COALESCE(SUM(pro_qty), 0) FROM invoice1 WHERE pro_no = %1 AND attrib = %2 AND stk_post = 1)"
    " - (SELECT COALESCE(SUM(qty), 0) FROM service1 WHERE spr_no = %1 AND attrib = %2)"
    " FROM product p WHERE p.pro_no = %1";

// Five digits, so 42 gives P00042, the form that fill() writes.
QString productCode(int i) {
    return QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0'));
}
QString lotText(int i) {
    return QStringLiteral("LOT%1").arg(i);
}

using tamra::bench::pad;
using tamra::bench::series;
using tamra::bench::withSeries;

void fill(Connection& c) {
    const DbKind k = c.kind();
    // Line n belongs to product n % 10000, and the lot changes after each 10000 lines: n = 23456
    // is P03456 in LOT2. Each product and lot pair thus gets 9 sales, 7 purchase and 4 repair
    // lines.
    const QString pro = QStringLiteral("'P' || ") + pad(k, QStringLiteral("n % 10000"), 5);
    const QString lot = QStringLiteral("'LOT' || (n / 10000 % 5)");
    const QString cust = QStringLiteral("'C' || (n % 500)");
    tamra::db::Transaction tx(c);
    // Base quantities are 0, 1 or 2, so balances can be negative; that does not matter for timing.
    c.exec(QStringLiteral("INSERT INTO product (pro_no, pro_name, pro_total, cut_stock, lot_default) %1"
                          "SELECT 'P' || %2, 'สินค้า ' || n, n % 3, '1', 'LOT0' FROM %3 WHERE n <= %4")
               .arg(withSeries(k, kProducts), pad(k, QStringLiteral("n - 1"), 5), series(k, kProducts))
               .arg(kProducts));
    // Eleven placeholders: the first arg() call below fills %1 to %9 and the second one %10 and
    // %11.
    const QString line = QStringLiteral("INSERT INTO %1 (inv_no, of_no, inv_date, inv_time, cust_no, pro_no, "
                                        "pro_name, attrib, pro_qty, pro_unit, "
                                        "unit_price, price, cut_stock, stk_post) %2"
                                        "SELECT %3 || %4, '000', %5 || '/' || %6 || '/2567', '10:00:00', %7, "
                                        "%8, 'สินค้า', %9, n % 4 + 1, 'ชิ้น', "
                                        "100, 100, '1', %10 FROM %11");
    // Sales carry stk_post 1 and purchases 2, the values that the balance query filters on. With
    // any other value the lines would not be counted.
    c.exec(line.arg(QStringLiteral("invoice1"), withSeries(k, kSalesLines), QStringLiteral("'TINV1'"),
                    pad(k, QStringLiteral("n / 5"), 6), pad(k, QStringLiteral("n % 28 + 1"), 2),
                    pad(k, QStringLiteral("n % 12 + 1"), 2), cust, pro, lot)
               .arg(QStringLiteral("1"), series(k, kSalesLines)));
    c.exec(line.arg(QStringLiteral("order1"), withSeries(k, kPurchaseLines), QStringLiteral("'TREC3'"),
                    pad(k, QStringLiteral("n / 5"), 6), pad(k, QStringLiteral("n % 28 + 1"), 2),
                    pad(k, QStringLiteral("n % 12 + 1"), 2), cust, pro, lot)
               .arg(QStringLiteral("2"), series(k, kPurchaseLines)));
    // One unit per line and three lines per job. The balance query counts repair lines by product
    // and lot alone.
    c.exec(QStringLiteral(
               "INSERT INTO service1 (serv_no, of_no, serv_date, serv_time, qty, spr_no, descrip, attrib, "
               "u_name, p_peru, sum, cut_stock, stk_post) %1"
               "SELECT 'TSRV1' || %2, '000', '01/01/2567', '10:00:00', 1, %3, 'อะไหล่', %4, 'ชิ้น', 50, 50, "
               "'1', 1 FROM %5")
               .arg(withSeries(k, kRepairLines), pad(k, QStringLiteral("n / 3"), 6), pro, lot,
                    series(k, kRepairLines)));
    // The commit has to come first, because PostgreSQL refuses VACUUM inside a transaction.
    tx.commit();
    if (k == DbKind::Postgres)
        c.exec(QStringLiteral("VACUUM ANALYZE")); // what autovacuum does on a live server
}

// One question to the database: which product, and which of its lots.
struct Probe {
    QString product;
    QString lot;
};

std::vector<Probe> probes() {
    // The fixed seed gives the same pairs on each run and for both databases, so times and
    // checksums can be compared.
    QRandomGenerator rng(558);
    std::vector<Probe> out;
    for (int i = 0; i < kQueries; ++i)
        out.push_back({productCode(int(rng.bounded(kProducts))), lotText(int(rng.bounded(kLots)))});
    return out;
}

// Gives the average milliseconds per query and stores the sum of the balances. The text of the
// statement stays the same throughout; only the bound values change.
double timeConnection(Connection& c, const std::vector<Probe>& ps, double* checksum) {
    const QString sql = QString::fromLatin1(kBalanceSql).arg(QStringLiteral("?"), QStringLiteral("?"));
    // Up to 50 queries run before the clock starts, so the first preparation and cold caches do
    // not count.
    for (size_t i = 0; i < std::min<size_t>(50, ps.size()); ++i) // warm-up
        c.scalar(sql, {ps[i].product, ps[i].lot, ps[i].product, ps[i].lot, ps[i].product, ps[i].lot,
                       ps[i].product});
    QElapsedTimer t;
    t.start();
    double sum = 0;
    for (const Probe& p : ps)
        sum += c.scalar(sql, {p.product, p.lot, p.product, p.lot, p.product, p.lot, p.product}).toDouble();
    *checksum = sum;
    // Nanoseconds to milliseconds, then divided by the number of queries.
    return double(t.nsecsElapsed()) / 1e6 / double(ps.size());
}

// The client script has no bound parameters, so the values are written in between quotes. This
// works without escaping because the probe values are made of letters and digits.
QString literalSql(const Probe& p) {
    return QString::fromLatin1(kBalanceSql)
        .arg(QLatin1Char('\'') + p.product + QLatin1Char('\''),
             QLatin1Char('\'') + p.lot + QLatin1Char('\''));
}

using tamra::bench::connectionPart;
using tamra::bench::runClient;

// The same queries in the native client: the sum of its own per-statement timings.
double timeNative(const tamra::test::TestDatabase& db, const std::vector<Probe>& ps, QString* how,
                  QString (*sqlFor)(const Probe&) = literalSql) {
    // The client gets one script on its standard input: timing on, 50 warm-up queries, a START
    // mark, then the queries that count. The result is the average in milliseconds, or -1 when the
    // output cannot be used.
    QByteArray script;
    const bool lite = db.kind() == DbKind::Sqlite;
    script += lite ? ".timer on\n" : "\\timing on\n";
    // Needs at least 50 probes, as the index is not checked.
    for (int i = 0; i < 50; ++i)
        script += sqlFor(ps[i]).toUtf8() + ";\n";
    // The mark separates the warm-up timings from the measured ones in the output.
    script += lite ? ".print START\n" : "\\echo START\n";
    for (const Probe& p : ps)
        script += sqlFor(p).toUtf8() + ";\n";
    QString out;
    QRegularExpression re;
    double scale = 1;
    if (lite) {
        const QString file = connectionPart(db.connectionString(), QStringLiteral("Database"));
        out = runClient(QStringLiteral("sqlite3"), {file}, script);
        // "Run Time: real 0.000 user 0.000123 sys 0.000010": user + sys has microseconds, real only ms.
        re.setPattern(QStringLiteral("Run Time: real ([0-9.]+) user ([0-9.]+) sys ([0-9.]+)"));
        // sqlite3 reports seconds, psql milliseconds.
        scale = 1000;
        *how =
            QStringLiteral("sqlite3 CLI, .timer on, sum of user+sys per statement (real is rounded to 1 ms)");
    } else {
        // -X keeps a personal start-up file from changing the output, and -q leaves out the
        // messages that are not results.
        out = runClient(QStringLiteral("psql"),
                        {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"),
                         QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                         connectionPart(db.connectionString(), QStringLiteral("Port")), QStringLiteral("-U"),
                         connectionPart(db.connectionString(), QStringLiteral("Uid")),
                         connectionPart(db.connectionString(), QStringLiteral("Database"))},
                        script);
        re.setPattern(QStringLiteral("Time: ([0-9.]+) ms"));
        *how =
            QStringLiteral("psql, \\timing on, sum of its per-statement times (client round trip included)");
    }
    // No mark means that the client did not start or stopped before the measured part.
    const int start = out.indexOf(QLatin1String("START"));
    if (start < 0)
        return -1;
    double total = 0;
    int n = 0;
    // Searching from the mark onwards leaves the warm-up timings out.
    for (auto it = re.globalMatch(out.mid(start)); it.hasNext();) {
        const auto m = it.next();
        total += lite ? m.captured(2).toDouble() + m.captured(3).toDouble() : m.captured(1).toDouble();
        ++n;
    }
    // A statement that failed or a line in another format leaves the count short, and an average
    // over the rest would mislead.
    if (n != int(ps.size()))
        return -1;
    // For sqlite3, a total of 0.05 s over 2000 queries gives 0.05 x 1000 / 2000 = 0.025 ms.
    return total * scale / n;
}

// The register's routine: one statement prepared once on the connection, run with new values.
double timeRoutine(Connection& c, const std::vector<Probe>& ps, double* checksum) {
    // The warm-up also takes the one-time preparation of the statement out of the measurement.
    for (size_t i = 0; i < std::min<size_t>(50, ps.size()); ++i) // warm-up
        tamra::registers::ProductLotBalance(c, ps[i].product, ps[i].lot);
    QElapsedTimer t;
    t.start();
    double sum = 0;
    for (const Probe& p : ps)
        sum += tamra::registers::ProductLotBalance(c, p.product, p.lot);
    *checksum = sum;
    return double(t.nsecsElapsed()) / 1e6 / double(ps.size());
}

// The routine's statement with the probe's values written in.
QString routineLiteralSql(const Probe& p) {
    // Starts from the routine's own SQL, so the client runs the same statement as the program.
    QString sql = tamra::registers::productLotBalanceSql();
    const QString values[] = {p.product, p.lot};
    // Replaces the question marks from left to right, by turns with the product and the lot. This
    // holds as long as the statement asks for its values in that order.
    for (int i = 0, at = 0; (at = int(sql.indexOf(QLatin1Char('?'), at))) >= 0; ++i) {
        const QString literal = QLatin1Char('\'') + values[i % 2] + QLatin1Char('\'');
        sql.replace(at, 1, literal);
        // Moves past the inserted text, so the search goes on behind it and never looks inside a
        // value.
        at += int(literal.size());
    }
    return sql;
}

// SQLite without the lot indexes, to show what they buy.
double timeWithoutIndexes(Connection& c, const std::vector<Probe>& ps) {
    // The indexes are not created again, so anything timed on this database afterwards would be
    // slow too.
    c.exec(QStringLiteral("DROP INDEX ix_invoice1_lot"));
    c.exec(QStringLiteral("DROP INDEX ix_order1_lot"));
    c.exec(QStringLiteral("DROP INDEX ix_service1_lot"));
    // The other indexes on the two document tables go as well, so that the query cannot use them
    // instead.
    c.exec(QStringLiteral("DROP INDEX ix_invoice1_price"));
    c.exec(QStringLiteral("DROP INDEX ix_order1_price"));
    c.exec(QStringLiteral("DROP INDEX ix_invoice1_post"));
    c.exec(QStringLiteral("DROP INDEX ix_order1_post"));
    // Ten probes are enough for queries this slow. They run twice, since the warm-up in
    // timeConnection() takes up to 50 and so covers all ten before the timed pass.
    std::vector<Probe> few(ps.begin(), ps.begin() + 10);
    double unused = 0;
    return timeConnection(c, few, &unused);
}

void run(DbKind kind) {
    const char* name = kind == DbKind::Postgres ? "PostgreSQL" : "SQLite";
    QElapsedTimer t;
    t.start();
    auto db = tamra::test::TestDatabase::create(kind);
    auto c = db->connect();
    if (!c->isOpen()) {
        std::printf("%s: cannot connect: %s\n", name, qPrintable(c->lastError()));
        return;
    }
    fill(*c);
    std::printf(
        "%s: %d lines (%d sales, %d purchase, %d repair) over %d products x %d lots built in %.1f s\n", name,
        kSalesLines + kPurchaseLines + kRepairLines, kSalesLines, kPurchaseLines, kRepairLines, kProducts,
        kLots, double(t.elapsed()) / 1000.0);
    const std::vector<Probe> ps = probes();
    double checksum = 0;
    // A second connection to the same database, so both routes read the same rows.
    Connection odbc(db->connectionString(), kind, tamra::db::Route::Odbc);
    const double old = timeConnection(odbc, ps, &checksum);
    std::printf("%s: lot balance through Connection (QODBC, bound parameters, %d random product/lot pairs): "
                "%.3f ms/query (checksum %.0f)\n",
                name, kQueries, old, checksum);
    // The checksum should equal the one printed for QODBC, as the pairs and the data are the same.
    const double ours = timeConnection(*c, ps, &checksum);
    std::printf("%s: lot balance through Connection (native driver, prepared once): %.3f ms/query "
                "(checksum %.0f)\n",
                name, ours, checksum);
    QString how;
    const double native = timeNative(*db, ps, &how);
    // A missing client is reported and the run goes on, because the other figures do not depend on
    // it.
    if (native < 0)
        std::printf("%s: native client not available or its output not understood\n", name);
    else
        std::printf("%s: same SQL (literal values) in %s: %.3f ms/query; ratio ours/native %.2f\n", name,
                    qPrintable(how), native, native > 0 ? ours / native : 0.0);
    double routineSum = 0;
    const double routineOld = timeRoutine(odbc, ps, &routineSum);
    std::printf("%s: ProductLotBalance through QODBC: %.3f ms/call\n", name, routineOld);
    // Overwrites the sum from the QODBC pass, so the checksum printed below belongs to the native
    // driver.
    const double routine = timeRoutine(*c, ps, &routineSum);
    QString routineHow;
    // The same client run as before, but with the routine's statement in place of the default one.
    const double routineNative = timeNative(*db, ps, &routineHow, routineLiteralSql);
    std::printf("%s: ProductLotBalance through the native driver (prepared once per connection, %d random pairs): %.3f ms/call "
                "(checksum %.0f); same SQL in the native client: %.3f ms; ratio %.2f\n",
                name, kQueries, routine, routineSum, routineNative,
                routineNative > 0 ? routine / routineNative : 0.0);
    // Has to stay the last step, as it drops the indexes that the measurements above rely on.
    if (kind == DbKind::Sqlite)
        std::printf("%s: without the line indexes: %.1f ms/query (10 queries)\n", name,
                    timeWithoutIndexes(*c, ps));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A database error in either run ends the program with exit code 1; if SQLite fails,
    // PostgreSQL is not tried.
    try {
        run(DbKind::Sqlite);
        if (!qEnvironmentVariableIsEmpty("TAMRA_PG_PORT"))
            run(DbKind::Postgres);
        else
            std::printf("PostgreSQL: skipped (TAMRA_PG_PORT not set; source scripts/pg.sh to run it)\n");
    } catch (const tamra::db::DbError& e) {
        std::printf("failed: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
