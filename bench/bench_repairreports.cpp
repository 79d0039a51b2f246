// The repair history, the billing list and the job status report over 100,000 jobs and
// 300,000 job lines, run through their windows (the buttons clicked, the grids filled), against
// the same SQL with the values written in, run by the database's own client (sqlite3, psql).
//
// SQLite always; PostgreSQL as well when TAMRA_PG_PORT names a running server. Prints the median
// of seven runs in milliseconds, and beside it the time of the ODBC driver alone on the same
// statement (run, every value copied out, none kept): the floor of any reading through it.
#include "core/frames/reportframe.h"
#include "core/sharedstate.h"
#include "service/billing/billing.h"
#include "service/reports/historyquery.h"
#include "service/reports/thistory_na.h"
#include "service/billing/tp_billserv.h"
#include "service/reports/trstatus_service.h"
#include "bench/benchsupport.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>

#include <QSqlDriver>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstdio>
#include <functional>

using tamra::db::Connection;
using tamra::db::DbKind;
using namespace tamra::bench;

namespace {

constexpr int kJobs = 100000;
constexpr int kRuns = 7;

// Jobs over the twelve months of 2567, 1,000 customers, statuses 0 to 4, three lines each.
void fill(Connection& c) {
    const DbKind k = c.kind();
    tamra::db::Transaction tx(c);
    const QString day = pad(k, QStringLiteral("1 + n % 28"), 2), month = pad(k, QStringLiteral("1 + (n / 28) % 12"), 2);
    const QString date = day + QStringLiteral(" || '/' || ") + month + QStringLiteral(" || '/2567'");
    const QString cust = QStringLiteral("'C' || ") + pad(k, QStringLiteral("n % 1000"), 4);
    c.exec(QStringLiteral("INSERT INTO service (serv_no, pbill, of_no, serv_date, cust_no, cust_name, ser_no1, maker_name, "
                          "fini_date, recv_date, due_date, total, process, fg_ok, FG_BILL, type, brand, model, damage) %1"
                          "SELECT 'S001' || CASE WHEN n % 3 = 0 THEN '2' ELSE '1' END || %2, "
                          "'067' || %3 || CASE WHEN n % 3 = 0 THEN '2' ELSE '1' END || %4, '000', %5, %4, "
                          "'ลูกค้า ' || %6, 'SN' || %2, 'ช่าง ' || (n % 20), %5, %5, %5, 100 + n % 900, n % 5, (n / 3) % 3, 0, "
                          "'โทรศัพท์', 'ยี่ห้อ', 'รุ่น', 'จอไม่ติด' FROM %7")
               .arg(withSeries(k, kJobs), pad(k, QStringLiteral("n"), 6), month, cust, date,
                    pad(k, QStringLiteral("n % 1000"), 4), series(k, kJobs)));
    c.exec(QStringLiteral("INSERT INTO service1 (serv_no, spr_no, descrip, qty, p_peru, sum, tax_rate) %1"
                          "SELECT 'S001' || CASE WHEN (n / 3 + 1) % 3 = 0 THEN '2' ELSE '1' END || %2, "
                          "'P' || (n % 500), 'อะไหล่', 1, 50, 50, 7 FROM %3")
               .arg(withSeries(k, 3 * kJobs), pad(k, QStringLiteral("n / 3 + 1"), 6), series(k, 3 * kJobs)));
    c.exec(QStringLiteral("INSERT INTO customer (cust_no, cust_name, cust_tel) %1 SELECT 'C' || %2, 'ลูกค้า ' || %2, "
                          "'08' || %2 FROM %3")
               .arg(withSeries(k, 999), pad(k, QStringLiteral("n"), 4), series(k, 999)));
    tx.commit();
    c.exec(k == DbKind::Postgres ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE"));
}

template <typename T> T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no %s", name);
    return c;
}

// The ODBC driver alone: the statement run and every value copied out into buffers (texts as the
// grid reads them), no value kept. What no reading through the driver can go below.
double driverMs(const tamra::test::TestDatabase& db, const tamra::ReportQuery& q) {
    Connection c(db.connectionString(), db.kind(), tamra::db::Route::Odbc);
    const bool utf8 = db.kind() == DbKind::Sqlite;
    return medianMs([&] {
        QSqlQuery query = c.exec(q.sql, q.params);
        const QSqlRecord rec = query.record();
        SQLHSTMT stmt = *static_cast<void* const*>(query.result()->handle().constData());
        std::vector<std::vector<char>> buffers(size_t(rec.count()));
        std::vector<SQLLEN> lengths(size_t(rec.count()));
        for (int i = 0; i < rec.count(); ++i) {
            const int chars = std::clamp(rec.field(i).length(), 8, 4000);
            buffers[size_t(i)].resize(size_t(utf8 ? chars * 3 + 1 : (chars + 1) * 2));
            SQLBindCol(stmt, SQLUSMALLINT(i + 1), utf8 ? SQL_C_CHAR : SQL_C_WCHAR, buffers[size_t(i)].data(),
                       SQLLEN(buffers[size_t(i)].size()), &lengths[size_t(i)]);
        }
        while (SQL_SUCCEEDED(SQLFetch(stmt))) {
        }
        SQLFreeStmt(stmt, SQL_UNBIND);
    });
}

// The native driver alone: the statement run and every value read through the query, none kept.
double nativeDriverMs(const tamra::test::TestDatabase& db, const tamra::ReportQuery& q) {
    Connection c(db.connectionString(), db.kind());
    return medianMs([&] {
        QSqlQuery query = c.exec(q.sql, q.params);
        const int n = query.record().count();
        while (query.next())
            for (int i = 0; i < n; ++i)
                (void)query.value(i);
    });
}

void line(const char* what, double ours, double native, int rows, double driver = -1) {
    std::printf("  %-58s %9.1f ms   client %9.1f ms   ratio %.2f   (%d rows)", what, ours, native,
                native > 0 ? ours / native : 0.0, rows);
    if (driver >= 0)
        std::printf("   driver alone %9.1f ms (ratio %.2f)", driver, native > 0 ? driver / native : 0.0);
    std::printf("\n");
}

void bench(DbKind kind) {
    auto db = tamra::test::TestDatabase::create(kind);
    auto c = db->connect();
    QElapsedTimer t;
    t.start();
    fill(*c);
    std::printf("%s: %d jobs, %d lines filled in %.1f s\n", tamra::test::kindLabel(kind).c_str(), kJobs, 3 * kJobs,
                t.elapsed() / 1000.0);
    forEachPath([&](const char* path, bool odbc) {
    std::printf(" through %s\n", path);
    tamra::resetShared();
    // TAMRA_BENCH_EXTRA: options added to the connection string (e.g. "StepAPI=1;" for SQLite).
    tamra::shared().DbConnectionString = db->connectionString() + qEnvironmentVariable("TAMRA_BENCH_EXTRA");
    tamra::shared().DbDialect = tamra::db::kindText(kind);
    tamra::shared().LangCode = QStringLiteral("0");
    const QDate from(2024, 3, 1), to(2024, 3, 31), yearFrom(2023, 1, 1), yearTo(2024, 12, 31);
    const auto driver = [&](const tamra::ReportQuery& q) { return odbc ? driverMs(*db, q) : nativeDriverMs(*db, q); };

    {   // History: a customer over the whole year, read whole; and view all of the year, first screen.
        tamra::service::Thistory_na w;
        w.show();
        child<QDateEdit>(&w, "DateTimePicker1")->setDate(yearFrom);
        child<QDateEdit>(&w, "DateTimePicker2")->setDate(yearTo);
        auto* text = child<QLineEdit>(&w, "Edit1");
        const double search = medianMs([&] {
            text->setText(QStringLiteral("ลูกค้า 0123"));
            child<QAbstractButton>(&w, "SearchButton")->click();
            w.list().fetchAll();
            QApplication::processEvents();
        });
        const int searchRows = w.list().rowCount();
        line("history search by customer name, one year, all rows", search,
             clientMs(*db, literal(w.list().query().sql, w.list().query().params)), searchRows,
             driver(w.list().query()));
        const double all = medianMs([&] {
            child<QAbstractButton>(&w, "ViewAllButton")->click();
            QApplication::processEvents();
        });
        std::printf("  %-58s %9.1f ms   (first %d of %d rows on screen)\n", "history view all, one year, first screen",
                    all, w.list().rowCount(), kJobs);
        const QString allSql = literal(w.list().query().sql, w.list().query().params);
        const tamra::ReportQuery allQuery = w.list().query();
        const double allRead = medianMs([&] {
            child<QAbstractButton>(&w, "ViewAllButton")->click();
            w.list().fetchAll();
        });
        line("history view all, one year, every row read", allRead, clientMs(*db, allSql), w.list().rowCount(),
             driver(allQuery));
    }
    {   // Billing: one month's bill list and the last bill's jobs.
        tamra::service::TP_BillServ w;
        w.show();
        child<QDateEdit>(&w, "DateTimePicker1")->setDate(from);
        child<QDateEdit>(&w, "DateTimePicker2")->setDate(to);
        const double ms = medianMs([&] {
            child<QAbstractButton>(&w, "ProcessButton")->click();
            QApplication::processEvents();
        });
        const auto q = tamra::documents::billListQuery(kind, tamra::service::kJobBilling, w.filter());
        line("billing list, one month (bill list + focus bill's jobs)", ms, clientMs(*db, literal(q.sql, q.params)),
             w.bills().rowCount(), driver(q));
    }
    {   // Job status report, every status, one month, read whole and totalled.
        tamra::shared().JobStatusPreset = 5;
        tamra::service::Trstatus_service w;
        w.show();
        child<QDateEdit>(&w, "DateTimePicker1")->setDate(from);
        child<QDateEdit>(&w, "DateTimePicker2")->setDate(to);
        const double ms = medianMs([&] {
            child<QAbstractButton>(&w, "ProcessButton")->click();
            QApplication::processEvents();
        });
        line("job status report, all statuses, one month", ms,
             clientMs(*db, literal(w.result().query().sql, w.result().query().params)), w.result().rowCount(),
             driver(w.result().query()));
    }
    });
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tamra::test::ScriptedMessages quiet;
    // TAMRA_BENCH_KIND: "sqlite" or "postgres" runs that kind alone (for profiling).
    const QString only = qEnvironmentVariable("TAMRA_BENCH_KIND");
    if (only.isEmpty() || only == QLatin1String("sqlite"))
        bench(DbKind::Sqlite);
    if ((only.isEmpty() || only == QLatin1String("postgres")) && tamra::test::postgresAvailable())
        bench(DbKind::Postgres);
    return 0;
}
