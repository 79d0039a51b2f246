// The trade line reports over one year of sales: 100,000 documents with 300,000 lines, run
// through their windows (the process button clicked, the grid's first screen read, the totals
// and the documents' discounts each from one aggregate) against the rows' SQL with the values
// written in, read whole by the database's own client (sqlite3, psql).
//
// SQLite always; PostgreSQL as well when TAMRA_PG_PORT names a running server. Prints the median
// of seven runs in milliseconds and the ratio to the client.
#include "bench/benchsupport.h"
#include "core/frames/reportframe.h"
#include "core/sharedstate.h"
#include "platform/report/report.h"
#include "reports/trbuy_sale_lod.h"
#include "reports/trbuy_sale_name.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>

#include <cstdio>

using tamra::db::Connection;
using tamra::db::DbKind;
using namespace tamra::bench;

namespace {

constexpr int kDocuments = 100000;

// Sales over the twelve months of 2567, three lines each, two branches, twenty salespersons.
void fill(Connection& c) {
    const DbKind k = c.kind();
    tamra::db::Transaction tx(c);
    const QString day = pad(k, QStringLiteral("1 + n % 28"), 2), month = pad(k, QStringLiteral("1 + (n / 28) % 12"), 2);
    const QString date = day + QStringLiteral(" || '/' || ") + month + QStringLiteral(" || '/2567'");
    c.exec(QStringLiteral("INSERT INTO invoice (inv_no, of_no, inv_date, inv_time, cust_no, cust_name, sale_no, "
                          "sale_name, discount, total, tax, sum_total) %1"
                          "SELECT 'I0011' || %2, CASE WHEN n % 2 = 0 THEN '001' ELSE '002' END, %3, '10:00:00', "
                          "'C0001', 'ลูกค้า', 'S' || (n % 20), 'พนักงาน ' || (n % 20), n % 5, 300, 0, 300 FROM %4")
               .arg(withSeries(k, kDocuments), pad(k, QStringLiteral("n"), 6), date, series(k, kDocuments)));
    c.exec(QStringLiteral("INSERT INTO invoice1 (inv_no, of_no, cust_no, pro_no, pro_name, attrib, attrib2, pro_qty, "
                          "pro_unit, unit_price, discount, price, tax, total, s_price, v_status) %1"
                          "SELECT 'I0011' || %2, CASE WHEN ((n - 1) / 3 + 1) % 2 = 0 THEN '001' ELSE '002' END, 'C0001', "
                          "'P' || (n % 500), 'สินค้า ' || (n % 500), 'L1', '', 1, 'ชิ้น', 100, 0, 100, 0, 100, 60, '0' FROM %3")
               .arg(withSeries(k, 3 * kDocuments), pad(k, QStringLiteral("(n - 1) / 3 + 1"), 6), series(k, 3 * kDocuments)));
    tx.commit();
    c.exec(k == DbKind::Postgres ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE"));
}

template <typename T> T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no %s", name);
    return c;
}

void line(const char* what, double ours, double client, int rows) {
    std::printf("  %-60s %9.1f ms   client %9.1f ms   ratio %.2f   (%d rows)\n", what, ours, client,
                client > 0 ? ours / client : 0.0, rows);
}

// Shows the window on the range and times its process button, the grid's first screen shown.
double processMs(QWidget& w, const QDate& from, const QDate& to) {
    w.show();
    QApplication::processEvents();
    child<QDateEdit>(&w, "DateTimePicker1")->setDate(from);
    child<QDateEdit>(&w, "DateTimePicker2")->setDate(to);
    return medianMs([&] {
        child<QAbstractButton>(&w, "ProcessButton")->click();
        QApplication::processEvents();
    });
}

void bench(DbKind kind) {
    auto db = tamra::test::TestDatabase::create(kind);
    auto c = db->connect();
    QElapsedTimer t;
    t.start();
    fill(*c);
    std::printf("%s: %d documents, %d lines filled in %.1f s\n", tamra::test::kindLabel(kind).c_str(), kDocuments,
                3 * kDocuments, t.elapsed() / 1000.0);
    tamra::resetShared();
    tamra::shared().DbConnectionString = db->connectionString();
    tamra::shared().DbDialect = tamra::db::kindText(kind);
    tamra::shared().LangCode = QStringLiteral("0");
    tamra::shared().HaveVat = QStringLiteral("0");
    c->exec(QStringLiteral("UPDATE Sorvigsys SET HAVE_VAT = '0'"));
    const QDate from(2024, 1, 1), to(2024, 12, 31);

    {   // The sales line list of the year.
        tamra::shared().BuySaleListKind = QStringLiteral("1");
        tamra::reports::Trbuy_sale_lod w;
        const double ms = processMs(w, from, to);
        const tamra::ReportQuery q = w.result().query();
        const double client = clientMs(*db, literal(q.sql, q.params));
        line("line list, one year: grid shown, totals and discounts", ms, client, kDocuments * 3);
        const double whole = medianMs([&] {
            child<QAbstractButton>(&w, "ProcessButton")->click();
            w.result().fetchAll();
        });
        line("line list, one year, every row read (as for a print)", whole, client, w.result().rowCount());
        const double layout = medianMs([&] { (void)w.buildReport(3, 1)->layout(); }, 3);
        std::printf("  %-60s %9.1f ms   (%d rows laid out)\n", "line list layout 5 of the whole year", layout,
                    w.result().rowCount());
    }
    {   // Sales by salesperson, every salesperson over the year.
        tamra::reports::Trbuy_sale_name w;
        const double ms = processMs(w, from, to);
        const tamra::ReportQuery q = w.result().query();
        line("sales by salesperson, one year, all: grid shown and totals", ms, clientMs(*db, literal(q.sql, q.params)),
             kDocuments * 3);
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
