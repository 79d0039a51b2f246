// Trade billing over 100,000 sales invoices of twelve months and 1,000 customers: the billing
// groups of one month processed through the sales billing window (the button clicked, the
// groups and the first group's invoices read) against the bare grouped statement read through
// the same driver. The window should stay within twice the bare statement.
//
// SQLite always; PostgreSQL as well when TAMRA_PG_PORT names a running server. Prints medians of
// fifteen runs of each, taken in turns, in milliseconds.
#include "bench/benchsupport.h"
#include "core/documents/billing.h"
#include "core/sharedstate.h"
#include "platform/sqldialect.h"
#include "tests/support/testsupport.h"
#include "trade/billing/billingwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <vector>

using tamra::db::Connection;
using tamra::db::DbKind;
using namespace tamra::bench;

namespace {

constexpr int kInvoices = 100000;

// Invoices due over the twelve months of 2568, kinds 1 and 2, statuses 0 to 2, 1,000 customers.
void fill(Connection& c) {
    const DbKind k = c.kind();
    tamra::db::Transaction tx(c);
    const QString day = pad(k, QStringLiteral("1 + n % 28"), 2), month = pad(k, QStringLiteral("1 + (n / 28) % 12"), 2);
    const QString date = day + QStringLiteral(" || '/' || ") + month + QStringLiteral(" || '/2568'");
    const QString digit = QStringLiteral("CASE WHEN n % 4 = 0 THEN '2' ELSE '1' END");
    const QString cust = QStringLiteral("'C' || ") + pad(k, QStringLiteral("n % 1000"), 4);
    c.exec(QStringLiteral("INSERT INTO invoice (inv_no, p_bill, inv_type, inv_date, due_date, cust_no, cust_name, "
                          "sum_total, fg_ok, fg_bill) %1 "
                          "SELECT 'TINV' || %2 || %3, '068' || %4 || %2 || %5, %2, %6, %6, %5, 'ลูกค้า ' || %5, "
                          "100 + n % 900, (n / 7) % 3, CASE WHEN n % 50 = 0 THEN 1 ELSE 0 END FROM %7")
               .arg(withSeries(k, kInvoices), digit, pad(k, QStringLiteral("n"), 6), month, cust, date,
                    series(k, kInvoices)));
    tx.commit();
    c.exec(k == DbKind::Postgres ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE"));
}

template <typename T> T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no %s", name);
    return c;
}

void bench(DbKind kind) {
    auto db = tamra::test::TestDatabase::create(kind);
    auto c = db->connect();
    fill(*c);
    tamra::resetShared();
    tamra::shared().DbConnectionString = db->connectionString();
    tamra::shared().DbDialect = tamra::db::kindText(kind);
    tamra::shared().LangCode = QStringLiteral("0");
    tamra::shared().HaveVat = QStringLiteral("0");
    std::printf("%s, %d invoices\n", kind == DbKind::Postgres ? "PostgreSQL" : "SQLite", kInvoices);

    tamra::trade::TP_Bill2 w;
    w.show();
    QApplication::processEvents();
    child<QDateEdit>(&w, "Picker1")->setDate(QDate(2025, 3, 1));
    child<QDateEdit>(&w, "Picker2")->setDate(QDate(2025, 3, 31));
    // The bare grouped statement: the groups of the month and kind, summed, every row read.
    const QString bare = QStringLiteral("SELECT p_bill, SUM(sum_total) FROM invoice WHERE %1 AND %2 = ? AND fg_ok = ? "
                                        "GROUP BY p_bill")
                             .arg(tamra::dateKeyBetween(kind, QStringLiteral("due_date")),
                                  tamra::sql::substr(kind, QStringLiteral("inv_no"), 5, 1));
    auto processed = [&] {
        child<QAbstractButton>(&w, "SpeedButton2")->click();
        QApplication::processEvents();
    };
    auto grouped = [&] {
        QSqlQuery q = c->exec(bare, {QStringLiteral("25680301"), QStringLiteral("25680331"), QStringLiteral("1"), 0});
        const int n = q.record().count();
        while (q.next())
            for (int i = 0; i < n; ++i)
                (void)q.value(i);
    };
    // Taken in turns, so that the load of the machine weighs on both alike.
    processed();
    grouped();
    std::vector<double> windowRuns, groupedRuns;
    for (int i = 0; i < 15; ++i) {
        windowRuns.push_back(millisecondsFor(processed));
        groupedRuns.push_back(millisecondsFor(grouped));
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double window = median(windowRuns), bareMs = median(groupedRuns);

    auto readAll = [&](const tamra::ReportQuery& rq) {
        return medianMs([&] {
            QSqlQuery q = c->exec(rq.sql, rq.params);
            const int n = q.record().count();
            while (q.next())
                for (int i = 0; i < n; ++i)
                    (void)q.value(i);
        });
    };
    const auto& table = tamra::trade::invoiceBilling();
    const double groups = readAll(tamra::documents::billListQuery(kind, table, w.processed()));
    const double first = readAll(tamra::documents::billJobsQuery(kind, table, w.groups().value(0, "p_bill").toString(),
                                                                 w.processed()));
    std::printf("  %-52s %9.1f ms\n", "  of which the grouped query", groups);
    std::printf("  %-52s %9.1f ms\n", "  of which the first group's invoices", first);
    std::printf("  %-52s %9.1f ms   (%d groups, %d invoices of the first)\n", "billing groups, one month (window)",
                window, w.groups().rowCount(), w.documents().rowCount());
    std::printf("  %-52s %9.1f ms   ratio %.2f\n", "bare grouped statement", bareMs, window / bareMs);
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
