// The monthly sales tax listing and the best sellers over 100,000 sales documents and 1,000,000
// sales lines, run through their windows (the process button clicked, the grid filled and the
// totals taken), against the same SQL with the values written in, run by the database's own
// client (sqlite3, psql). SQLite always; PostgreSQL as well when TAMRA_PG_PORT names a running
// server. Prints the median of seven runs in milliseconds.
#include "bench/benchsupport.h"
#include "core/sharedstate.h"
#include "reports/bestsellers.h"
#include "reports/taxreports.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>

#include <cstdio>

using tamra::db::Connection;
using tamra::db::DbKind;
using namespace tamra::bench;

namespace {

// Times two report windows on generated sales data against the same SQL in the database's own
// client. For each kind, bench fills a new database, puts the connection and settings into the
// shared state and then constructs each window, since the windows are given no connection of their
// own. After the timed clicks, the query is taken back from the window's result, its values are
// written in and it goes to the client. Both reports cover March 2567.
constexpr int kDocuments = 100000;
constexpr int kLines = 1000000;

// Documents over the twelve months of 2567, half in the VAT series, ten lines each over 5,000
// products; 1,000 customers, each in the register.
void fill(Connection& c) {
    const DbKind k = c.kind();
    tamra::db::Transaction tx(c);
    // The parentheses around %1 let a whole expression stand in for n, as the line insert needs.
    // Document 100 gives day 17 and month 4, so 17/04/2567.
    auto date = [k](const QString& n) {
        return pad(k, QStringLiteral("1 + (%1) % 28").arg(n), 2) + QStringLiteral(" || '/' || ") +
               pad(k, QStringLiteral("1 + ((%1) / 28) % 12").arg(n), 2) + QStringLiteral(" || '/2567'");
    };
    // Even documents get TINV2 and odd ones TINV1: 7 becomes TINV1000007 and 8 becomes
    // TINV2000008.
    auto number = [k](const QString& n) {
        return QStringLiteral("'TINV' || CASE WHEN (%1) % 2 = 0 THEN '2' ELSE '1' END || ").arg(n) +
               pad(k, n, 6);
    };
    // The amounts follow from the document number: document 50 has a total of 150, tax of 10.50
    // and a sum of 160.50. They are not added up from the lines below.
    c.exec(QStringLiteral("INSERT INTO invoice (inv_no, of_no, inv_date, cust_no, cust_name, total, tax, sum_total) %1"
                          "SELECT %2, '000', %3, 'C' || %4, 'ลูกค้า', 100 + n % 900, (100 + n % 900) * 0.07, "
                          "(100 + n % 900) * 1.07 FROM %5")
               .arg(withSeries(k, kDocuments), number(QStringLiteral("n")), date(QStringLiteral("n")),
                    pad(k, QStringLiteral("n % 1000"), 4), series(k, kDocuments)));
    const QString doc = QStringLiteral("(n - 1) / 10 + 1");
    c.exec(QStringLiteral("INSERT INTO invoice1 (inv_no, of_no, inv_date, pro_no, pro_name, pro_qty, price, total, "
                          "stk_post) %1 SELECT %2, '000', %3, 'P' || %4, 'สินค้า ' || %4, 1 + n % 5, 50, 50 * (1 + n % 5), "
                          "1 FROM %5")
               .arg(withSeries(k, kLines), number(doc), date(doc), pad(k, QStringLiteral("n % 5000"), 5),
                    series(k, kLines)));
    // n - 1 yields C0000 to C0999, the codes that n % 1000 puts in the headers.
    c.exec(QStringLiteral("INSERT INTO customer (cust_no, cust_name, cust_attn, cust_card) %1 SELECT 'C' || %2, "
                          "'ลูกค้า ' || %2, 'สำนักงานใหญ่', '1234567890123' FROM %3")
               .arg(withSeries(k, 1000), pad(k, QStringLiteral("n - 1"), 4), series(k, 1000)));
    tx.commit();
    // This follows the commit because PostgreSQL does not allow VACUUM inside a transaction block.
    c.exec(k == DbKind::Postgres ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE"));
}

void line(const char* what, double ours, double native, int rows) {
    // A client time of zero or less prints a ratio of 0.00 instead of dividing by it.
    std::printf("  %-50s %9.1f ms   client %9.1f ms   ratio %.2f   (%d rows)\n", what, ours, native,
                native > 0 ? ours / native : 0.0, rows);
}

void bench(DbKind kind) {
    auto db = tamra::test::TestDatabase::create(kind);
    auto c = db->connect();
    QElapsedTimer t;
    t.start();
    fill(*c);
    std::printf("%s: %d documents, %d lines filled in %.1f s\n", tamra::test::kindLabel(kind).c_str(), kDocuments,
                kLines, t.elapsed() / 1000.0);
    tamra::resetShared();
    tamra::shared().DbConnectionString = db->connectionString();
    tamra::shared().DbDialect = tamra::db::kindText(kind);
    tamra::shared().LangCode = QStringLiteral("0");
    tamra::shared().HaveVat = QStringLiteral("1");
    {
        tamra::shared().TaxReportKind = 1;
        tamra::reports::TsTax w;
        w.show();
        QApplication::processEvents();
        // March holds the documents whose n / 28 % 12 is 2: 8,344 of them, half in each series.
        w.findChild<QComboBox*>(QStringLiteral("MonthBox"))->setCurrentText(QStringLiteral("03"));
        w.findChild<QComboBox*>(QStringLiteral("YearBox"))->setCurrentText(QStringLiteral("2567"));
        auto* process = w.findChild<QAbstractButton*>(QStringLiteral("ProcessButton"));
        const double ms = medianMs([&] {
            process->click();
            // Handling the pending events inside the timed part counts the repaint that the click
            // asks for.
            QApplication::processEvents();
        });
        // This refers into the window's result, so it must be used while the window exists.
        const auto& q = w.result().query();
        line("sales tax listing, one month", ms, clientMs(*db, literal(q.sql, q.params)), w.result().rowCount());
    }
    {
        tamra::shared().BestReportKind = 1;
        tamra::reports::TBest_Buy w;
        w.show();
        QApplication::processEvents();
        // The date boxes take Gregorian dates: 2567 less 543 is 2024, the same month as above.
        w.findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(QDate(2024, 3, 1));
        w.findChild<QDateEdit*>(QStringLiteral("DateTimePicker2"))->setDate(QDate(2024, 3, 31));
        auto* process = w.findChild<QAbstractButton*>(QStringLiteral("ProcessButton"));
        const double ms = medianMs([&] {
            process->click();
            QApplication::processEvents();
        });
        const auto& q = w.result().query();
        line("best sellers, one month", ms, clientMs(*db, literal(q.sql, q.params)), w.result().rowCount());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tamra::test::ScriptedMessages quiet;
    bench(DbKind::Sqlite);
    if (tamra::test::postgresAvailable())
        bench(DbKind::Postgres);
    return 0;
}
