// Repair job form speed with 100,000 jobs in one series (and 100,000 sales lines with serials):
// the form opened and showing its first job, moving through the list and to its far end, and
// each search page to its first screen, on SQLite and (when TAMRA_PG_PORT names a running
// server) PostgreSQL. Prints milliseconds, best, median and worst of several runs.
#include "core/sharedstate.h"
#include "service/jobs/tserv_pro_wide.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>

using tamra::db::DbKind;
using tamra::service::TServ_Pro_Wide;

namespace {

// Fills a database with numbered test rows, then drives the real form through its widgets and
// times each step. run() points the shared settings at the new database, and each of its five
// rounds builds a form, works through the pages in a fixed order and deletes it. Widgets are found
// by object name, so a renamed button or field breaks the benchmark at run time and not when it is
// built. Every step collects one time per round, and report() sorts these at the end.
constexpr int kJobs = 100000;
constexpr int kRuns = 5;

void fill(tamra::db::Connection& c, DbKind kind) {
    const bool pg = kind == DbKind::Postgres;
    // Both databases get a row source g with a column n from 1 to 100000: generate_series on
    // PostgreSQL, a recursive query put before the INSERT on SQLite. The SELECTs below can then be
    // the same for both.
    const QString gen = pg ? QStringLiteral("generate_series(1, %1) AS g(n)").arg(kJobs) : QStringLiteral("g");
    const QString with =
        pg ? QString()
           : QStringLiteral("WITH RECURSIVE g(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM g WHERE n < %1) ").arg(kJobs);
    // Gives an SQL expression that pads a number with zeros. On SQLite, 42 at width 6 becomes
    // '00000042', of which the last six characters, '000042', are kept. Six zeros in front are
    // enough for the widths used here, up to 7.
    auto pad = [&](const QString& e, int w) {
        return pg ? QStringLiteral("lpad(CAST(%1 AS TEXT), %2, '0')").arg(e).arg(w)
                  : QStringLiteral("substr('000000' || (%1), -%2, %2)").arg(e).arg(w);
    };
    // Days stay within 1 to 28 so that the date exists in every month: n = 100000 gives
    // 13/05/2567.
    const QString date = pad("n % 28 + 1", 2) + " || '/' || " + pad("n % 12 + 1", 2) + " || '/2567'";
    tamra::db::Transaction tx(c);
    // Each of the 5000 customers gets 20 jobs. The multiplication scatters the serials so that
    // their order differs from the job numbers: n = 1 gives SN0007919 and n = 127 gives SN0005710.
    // They stay distinct because 1000003 is prime, and the largest product, 791900000, still fits
    // a 32-bit integer.
    c.exec(with + QStringLiteral("INSERT INTO service (serv_no, cust_no, cust_name, serv_date, ser_no1, type, brand, "
                                 "model, process, cust_cre) SELECT 'SV011' || %1, 'C' || %2, 'Customer ' || %2, %3, "
                                 "'SN' || %4, 'Phone', 'Brand', 'Model', n % 5, 'สด' FROM %5")
                      .arg(pad("n", 6), pad("n % 5000", 4), date, pad("n * 7919 % 1000003", 7), gen));
    // The invoice number and the serial carry the same n, so IV011099999 and IMEI099999, looked
    // for in run(), are on the same row.
    c.exec(with + QStringLiteral("INSERT INTO invoice1 (inv_no, pro_no, pro_name, attrib, attrib2, pro_qty, stk_post) "
                                 "SELECT 'IV011' || %1, 'P' || %2, 'Product ' || %2, 'L1', 'IMEI' || %1, 1, 1 FROM %3")
                      .arg(pad("n", 6), pad("n % 3000", 4), gen));
    c.exec(with + QStringLiteral("INSERT INTO service1 (serv_no, spr_no, qty, sum, tax) "
                                 "SELECT 'SV011' || %1, 'P1', 1, 100, 0 FROM %2")
                      .arg(pad("n", 6), gen));
    tx.commit();
    c.exec("UPDATE servsys SET prefix1 = 'SV01', prefix2 = 'SV02'");
}

struct Figures {
    std::vector<double> ms;
};

// Runs the step and then the events waiting in the queue, so that painting and other work the step
// put off is part of its time.
double timed(const std::function<void()>& f) {
    QElapsedTimer t;
    t.start();
    f();
    QCoreApplication::processEvents();
    return double(t.nsecsElapsed()) / 1e6;
}

// Takes the list by value because it sorts it. The list must not be empty; with five runs the
// median is the third smallest.
void report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("  %-44s best %7.1f ms  median %7.1f ms  worst %7.1f ms\n", what, ms.front(), ms[ms.size() / 2],
                ms.back());
}

// Gives null when the form has no child of that type and name; the callers use the result
// unchecked.
template <typename T> T* child(QWidget* w, const char* name) {
    return w->findChild<T*>(QString::fromLatin1(name));
}

// Types nothing key by key: the text is set at once and the Return key then starts the search.
void enter(QWidget* w, const char* field, const QString& text) {
    auto* e = child<QLineEdit>(w, field);
    e->setText(text);
    QTest::keyClick(e, Qt::Key_Return);
}

void run(DbKind kind) {
    auto db = tamra::test::TestDatabase::create(kind);
    {
        auto c = db->connect();
        QElapsedTimer t;
        t.start();
        fill(*c, kind);
        std::printf("%s: %d jobs, %d sales lines, %d part lines written in %.1f s\n",
                    tamra::db::kindName(kind).toUtf8().constData(), kJobs, kJobs, kJobs, t.elapsed() / 1000.0);
    }
    // The shared settings are reset first, since a reset after the assignments would undo them.
    // They must be in place before the first form is created.
    tamra::resetShared();
    auto& s = tamra::shared();
    s.DbConnectionString = db->connectionString();
    s.DbDialect = tamra::db::kindText(kind);
    s.HaveVat = "0";
    s.LangCode = "0";

    std::vector<double> open, prior, jumpFirst, jumpLast, sorts[4], locateName, serial, customers, customerNames, sold;
    for (int r = 0; r < kRuns; ++r) {
        TServ_Pro_Wide* w = nullptr;
        // Construction and first display are timed together. The pointer is declared outside
        // because the later steps use the same form.
        open.push_back(timed([&] {
            w = new TServ_Pro_Wide;
            w->show();
        }));
        prior.push_back(timed([&] { child<QAbstractButton>(w, "Prior")->click(); }));
        // These two are the lowest and the highest job number written by fill().
        jumpFirst.push_back(timed([&] { w->showJob("SV011000001"); }));
        jumpLast.push_back(timed([&] { w->showJob("SV011100000"); }));
        // This click is outside the timing, so the four figures below are for changing the order
        // and not for opening the page.
        child<QAbstractButton>(w, "BitBtn3")->click();
        for (int k = 0; k < 4; ++k)
            sorts[k].push_back(timed([&] {
                child<QAbstractButton>(w, QStringLiteral("RadioGroup2_%1").arg(k).toLatin1().constData())->click();
            }));
        // Back to the order by customer, the third choice, before a customer name is looked for.
        child<QAbstractButton>(w, "RadioGroup2_2")->click();
        locateName.push_back(timed([&] { enter(w, "Edit100", "Customer 4999"); }));
        child<QAbstractButton>(w, "BitBtn5")->click();
        // Here the click that opens the list is timed together with the search.
        serial.push_back(timed([&] {
            child<QAbstractButton>(w, "SpeedButton15")->click();
            enter(w, "Edit102", "IMEI099999");
        }));
        child<QAbstractButton>(w, "BitBtn6")->click();
        customers.push_back(timed([&] {
            auto* code = child<QLineEdit>(w, "Edit119");
            // The code field is emptied and made writable so that Return in it can be sent with no
            // code; the search for C4999 follows in the list's own field.
            code->clear();
            code->setReadOnly(false);
            QTest::keyClick(code, Qt::Key_Return);
            enter(w, "Edit103", "C4999");
        }));
        customerNames.push_back(timed([&] {
            child<QAbstractButton>(w, "RadioGroup3_1")->click();
            enter(w, "Edit103", "Customer 4999");
        }));
        child<QAbstractButton>(w, "BitBtn8")->click();
        // The return to the first job is part of the measured time.
        sold.push_back(timed([&] {
            w->showJob("SV011000001");
            child<QAbstractButton>(w, "BitBtn7")->click();
            enter(w, "Edit104", "IV011099999");
        }));
        delete w;
    }
    report("open, first job shown", open);
    report("previous job", prior);
    report("to the first job of the list (by number)", jumpFirst);
    report("to the last job of the list (by number)", jumpLast);
    // The order must match the buttons RadioGroup2_0 to RadioGroup2_3 clicked above.
    const char* names[] = {"job search by number, first screen", "job search by date, first screen",
                           "job search by customer, first screen", "job search by serial, first screen"};
    for (int k = 0; k < 4; ++k)
        report(names[k], sorts[k]);
    report("job search: locate a customer name", locateName);
    report("serial page: first screen and locate", serial);
    report("customer page by code: first screen, locate", customers);
    report("customer page by name: first screen, locate", customerNames);
    report("sold-item panel: first screen and locate", sold);
}

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication is constructed, which reads the variable. A platform chosen by
    // the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tamra::test::ScriptedMessages quiet;
    run(DbKind::Sqlite);
    if (tamra::test::postgresAvailable())
        run(DbKind::Postgres);
    return 0;
}
