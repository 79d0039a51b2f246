// The customer register over 100,000 customers, driven through its widgets as a user would:
// the window opened (created and shown with its first record), a new customer saved, an edited
// customer saved (back to its position in the middle of the table), and the search panel's
// search by code and by name prefix (the key chosen, the text typed, the return button).
//
// SQLite always; PostgreSQL as well when TAMRA_PG_PORT names a running server
// (source scripts/pg.sh first). Prints milliseconds per operation: median and worst of the runs.
#include "core/sharedstate.h"
#include "registers/tref_cust_sql.h"
#include "bench/benchsupport.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using tamra::db::Connection;
using tamra::db::DbKind;

namespace {

constexpr int kCustomers = 100000;
constexpr int kRuns = 15;

using tamra::bench::pad;
using tamra::bench::series;
using tamra::bench::withSeries;

// Codes C000001 .. C100000; names in another order than the codes, a fifth of them Latin.
void fill(Connection& c) {
    const DbKind k = c.kind();
    tamra::db::Transaction tx(c);
    c.exec(QStringLiteral(
               "INSERT INTO customer (cust_no, cust_name, cust_add1, cust_add2, cust_add4, cust_zip, cust_tel, "
               "cust_cre, cust_disc, cust_group) %1"
               "SELECT 'C' || %2, CASE WHEN n % 5 = 0 THEN 'Customer ' ELSE 'ลูกค้า ' END || %3, "
               "'99/1 ถนนสุขุมวิท', 'แขวงคลองเตย', 'กรุงเทพมหานคร', '10110', '08' || %4, '30 ว.', 0, 'A' "
               "FROM %5")
               .arg(withSeries(k, kCustomers), pad(k, QStringLiteral("n"), 6),
                    pad(k, QStringLiteral("(n * 7919) % 100003"), 6),
                    pad(k, QStringLiteral("(n * 4099) % 9999991"), 8), series(k, kCustomers)));
    tx.commit();
    if (k == DbKind::Postgres)
        c.exec(QStringLiteral("VACUUM ANALYZE customer")); // what autovacuum does on a live server
}

QWidget* child(QWidget* w, const char* name) {
    QWidget* c = w->findChild<QWidget*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no %s", name);
    return c;
}
void click(QWidget* w, const char* name) {
    static_cast<QAbstractButton*>(child(w, name))->click();
}
void type(QWidget* w, const char* name, const QString& text) {
    auto* e = static_cast<QLineEdit*>(child(w, name));
    e->setFocus();
    e->selectAll();
    e->del();
    e->insert(text);
}
QString text(QWidget* w, const char* name) {
    return static_cast<QLineEdit*>(child(w, name))->text();
}

struct Figures {
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
    QString summary() {
        std::sort(ms.begin(), ms.end());
        return QStringLiteral("median %1 ms, worst %2 ms")
            .arg(ms[ms.size() / 2], 0, 'f', 2)
            .arg(ms.back(), 0, 'f', 2);
    }
};

double timed(const std::function<void()>& f) {
    QElapsedTimer t;
    t.start();
    f();
    QApplication::processEvents();
    return double(t.nsecsElapsed()) / 1e6;
}

void run(DbKind kind) {
    const char* name = kind == DbKind::Postgres ? "PostgreSQL" : "SQLite";
    QElapsedTimer build;
    build.start();
    auto db = tamra::test::TestDatabase::create(kind);
    auto c = db->connect();
    if (!c->isOpen()) {
        std::printf("%s: cannot connect: %s\n", name, qPrintable(c->lastError()));
        return;
    }
    fill(*c);
    std::printf("%s: %d customers built in %.1f s\n", name, kCustomers, double(build.elapsed()) / 1000.0);

    tamra::resetShared();
    tamra::shared().DbConnectionString = db->connectionString();
    tamra::shared().DbDialect = tamra::db::kindText(kind);
    tamra::shared().LangCode = QStringLiteral("0");
    tamra::test::ScriptedMessages messages;

    Figures open, add, edit, byCode, byName, byShortName;
    int wrong = 0;
    for (int run = 0; run < kRuns; ++run) {
        tamra::registers::TRef_Cust_Sql* w = nullptr;
        open.add(timed([&] {
            w = new tamra::registers::TRef_Cust_Sql;
            w->show();
        }));
        wrong += text(w, "DBEdit1") != QLatin1String("C000001");

        // A new customer: Add, the fields typed (not timed), Save.
        click(w, "SpeedButton1");
        const QString code = QStringLiteral("N%1").arg(run, 3, 10, QLatin1Char('0'));
        type(w, "DBEdit1", code);
        type(w, "DBEdit2", QStringLiteral("ลูกค้าใหม่ %1").arg(run));
        add.add(timed([&] { click(w, "Button8"); }));
        wrong += text(w, "DBEdit1") != code;

        // An edit in the middle of the table: the save returns to the remembered position.
        click(w, "BitBtn1");
        click(w, "RadioGroup1_0");
        const QString middle = QStringLiteral("C0%1").arg(50000 + run * 1000);
        byCode.add(timed([&] {
            type(w, "Edit101", middle);
            click(w, "Button4");
        }));
        wrong += text(w, "DBEdit1") != middle;
        click(w, "SpeedButton3");
        type(w, "DBEdit7", QStringLiteral("B"));
        edit.add(timed([&] { click(w, "Button8"); }));
        wrong += text(w, "DBEdit1") != middle;

        // Name prefixes: one that a few customers have, and one that most have.
        click(w, "BitBtn1"); // opens with the name key
        const QString prefix = QStringLiteral("ลูกค้า 0%1").arg(1234 + run * 3);
        byName.add(timed([&] {
            type(w, "Edit101", prefix);
            click(w, "Button4");
        }));
        wrong += !text(w, "DBEdit2").startsWith(prefix);
        click(w, "BitBtn1");
        byShortName.add(timed([&] {
            type(w, "Edit101", QStringLiteral("cus"));
            click(w, "Button4");
        }));
        wrong += !text(w, "DBEdit2").startsWith(QLatin1String("Customer"));
        w->close();
        QApplication::processEvents();
    }
    std::printf("%s: register opened (created, shown, first record): %s\n", name, qPrintable(open.summary()));
    std::printf("%s: save of a new customer (duplicate check, insert, new record shown): %s\n", name,
                qPrintable(add.summary()));
    std::printf("%s: save of an edit at position ~50,000 (update, record at the position shown): %s\n", name,
                qPrintable(edit.summary()));
    std::printf("%s: search by code (whole code typed, Back): %s\n", name, qPrintable(byCode.summary()));
    std::printf("%s: search by name prefix matching 1-11 names (typed, Back): %s\n", name,
                qPrintable(byName.summary()));
    std::printf("%s: search by name prefix \"cus\" matching 20,000 names (typed, Back): %s\n", name,
                qPrintable(byShortName.summary()));
    std::printf("%s: %d runs, %d wrong results, %zu messages\n", name, kRuns, wrong, messages.shown.size());
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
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
