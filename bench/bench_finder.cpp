// Product finder and quick-sale product list over 100,000 products: the time from a search
// (or the window's opening) to its first screen of rows, through the real windows.
//
// SQLite always; PostgreSQL as well when TAMRA_PG_PORT names a running server
// (source scripts/pg.sh first). Prints milliseconds: median and worst of the runs.
#include "core/sharedstate.h"
#include "platform/db.h"
#include "registers/productpagemodel.h"
#include "registers/tref_declare.h"
#include "registers/tsearch.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <vector>

using tamra::db::Connection;
using tamra::db::DbKind;

namespace {

constexpr int kProducts = 100000;
constexpr int kRuns = 15;

// Writes products 1 to kProducts with one INSERT ... SELECT, so the database makes the rows
// itself. Brand, type, used-with text and function come from n modulo 200, 1000, 5000 and 50,
// which fixes how many products each search in run() finds.
void fill(Connection& c) {
    const DbKind k = c.kind();
    const QString series = k == DbKind::Postgres ? QStringLiteral("generate_series(1, %1) AS g(n)").arg(kProducts)
                                                 : QStringLiteral("g");
    const QString with = k == DbKind::Postgres
                             ? QString()
                             : QStringLiteral("WITH RECURSIVE g(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM g "
                                              "WHERE n < %1) ")
                                   .arg(kProducts);
    // Both forms give six digits: for 42 SQLite takes the last six of '00000042', which is
    // '000042'. Above 999,999 digits would be cut off and numbers would repeat.
    const QString pad = k == DbKind::Postgres ? QStringLiteral("lpad(n::text, 6, '0')")
                                              : QStringLiteral("substr('000000' || n, -6, 6)");
    tamra::db::Transaction tx(c);
    // The space in n % 200 matters: written %200, it would be taken by arg() for a place marker.
    c.exec(QStringLiteral("INSERT INTO product (pro_no, pro_name, pro_brand, pro_type, pro_search, pro_function) "
                          "%1SELECT 'P' || %2, 'สินค้า ' || n, 'Brand' || (n % 200), 'Type' || (n % 1000), "
                          "'fits M' || (n % 5000) || ' series', 'f' || (n % 50) FROM %3")
               .arg(with, pad, series));
    tx.commit();
    if (k == DbKind::Postgres)
        c.exec(QStringLiteral("ANALYZE product"));
}

struct Figures {
    double median = 0, worst = 0;
};

// Times the step together with the events it posted, so pending repaints count. No run is thrown
// away, so the first, cold one is included. Of 15 sorted times ms[7] is the median and the last is
// the worst.
Figures measure(const std::function<void()>& step) {
    std::vector<double> ms;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        t.start();
        step();
        QCoreApplication::processEvents();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

void report(const char* db, const char* what, const Figures& f, int rows) {
    std::printf("%s: %-58s %8.2f ms median, %8.2f ms worst (%d rows on screen)\n", db, what, f.median, f.worst,
                rows);
}

void run(DbKind kind) {
    const char* name = kind == DbKind::Postgres ? "PostgreSQL" : "SQLite";
    auto db = tamra::test::TestDatabase::create(kind);
    auto c = db->connect();
    if (!c->isOpen()) {
        std::printf("%s: cannot connect: %s\n", name, qPrintable(c->lastError()));
        return;
    }
    QElapsedTimer built;
    built.start();
    fill(*c);
    std::printf("%s: %d products built in %.1f s\n", name, kProducts, double(built.elapsed()) / 1000.0);
    // Done before a window is made: the reset drops what an earlier run() left, then the shared
    // state names this run's database.
    tamra::resetShared();
    tamra::shared().DbConnectionString = db->connectionString();
    tamra::shared().DbDialect = tamra::db::kindText(kind);

    auto* w = new tamra::registers::Tsearch;
    w->show();
    auto* brand = w->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* model = w->findChild<QLineEdit*>(QStringLiteral("Edit2"));
    auto* used = w->findChild<QLineEdit*>(QStringLiteral("Edit3"));
    auto* go = w->findChild<QAbstractButton*>(QStringLiteral("Button1"));
    // The labelled counts need matching that ignores case, since the rows hold Brand17 and Type99.
    // Brand19% covers Brand19 and Brand190 to Brand199, 11 brands of 500 products; type99%
    // likewise covers 11 types of 100. Brand1% with Type1% leaves 111 values of n % 1000, so
    // 11,100 products.
    struct Case {
        const char* what;
        const char* brand;
        const char* model;
        const char* used;
    } cases[] = {
        {"brand as typed ('brand17', 500 products)", "brand17", "", ""},
        {"brand prefix ('Brand19%', 5,500 products)", "Brand19%", "", ""},
        {"model prefix ('type99%', 1,100 products)", "", "type99%", ""},
        {"used-with anywhere ('M4999', 20 products)", "", "", "M4999"},
        {"brand and model ('Brand1%' + 'Type1%')", "Brand1%", "Type1%", ""},
        {"no product matches ('nobrand%': the whole table read)", "nobrand%", "", ""},
    };
    // All three fields are set each time, so no text of the previous case narrows the next. Only
    // the click is timed.
    for (const Case& k : cases) {
        brand->setText(QString::fromUtf8(k.brand));
        model->setText(QString::fromUtf8(k.model));
        used->setText(QString::fromUtf8(k.used));
        const Figures f = measure([&] { go->click(); });
        report(name, k.what, f, w->results()->rowCount());
    }
    delete w;

    int rows = 0;
    // Building and deleting the window both fall inside the timed step. The row count is read
    // before the delete, while the window still exists.
    const Figures open = measure([&] {
        auto* d = new tamra::registers::TRef_declare;
        d->show();
        rows = d->products()->rowCount();
        delete d;
    });
    report(name, "quick-sale buttons opened with the product list", open, rows);
}

} // namespace

// The platform plugin is chosen when QApplication is constructed, so the variable is set before
// it; a value given from outside stays.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A database error in the SQLite run also skips PostgreSQL and ends with exit code 1.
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
