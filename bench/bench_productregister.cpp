// Product register speed with 100,000 products: the window opened and showing its first
// record, a save, a delete, a refresh and a change of the search key, each timed once after a
// warm-up window, on SQLite and (when TAMRA_PG_PORT names a running server) PostgreSQL.
// Prints milliseconds per step; the aim is under 200 ms each.
#include "core/sharedstate.h"
#include "platform/db.h"
#include "registers/tref_part_sql.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>
#include <vector>

using tamra::db::Connection;
using tamra::db::DbKind;
using tamra::registers::TRef_Part_Sql;

namespace {

// Fills a product table, opens the register window on it and drives the window through its named
// buttons, timing each step several times. Connection and mode reach the window through the shared
// state, which is therefore set before the first window is built. The last window opened serves
// all later steps, and these build on each other: the saves are checked in the database before the
// deletes begin, and the search key is changed last.
constexpr int kProducts = 100000;
constexpr int kRepeats = 7;

void fill(Connection& c) {
    const DbKind k = c.kind();
    const QString series = k == DbKind::Postgres
                               ? QStringLiteral("generate_series(1, %1) AS g(n)").arg(kProducts)
                               : QStringLiteral("g");
    const QString with =
        k == DbKind::Postgres
            ? QString()
            : QStringLiteral("WITH RECURSIVE g(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM g "
                             "WHERE n < %1) ")
                  .arg(kProducts);
    const QString pad = k == DbKind::Postgres ? QStringLiteral("lpad(n::text, 6, '0')")
                                              : QStringLiteral("substr('000000' || n, -6, 6)");
    tamra::db::Transaction tx(c);
    // The names are scattered against the codes: n = 1 gives 7919, n = 2 gives 15838, n = 13 gives
    // 2947. 7919 shares no factor with 100000, so no name repeats, and the largest product,
    // 791,900,000, still fits a 32-bit integer. QString::arg leaves %% alone, so the final replace
    // turns it into the SQL modulo sign.
    c.exec(QStringLiteral("INSERT INTO product (pro_no, pro_name, pro_group, pro_unit, tax_rate, cut_stock, "
                          "pro_sprice, lot_default) %1SELECT '885' || %2, 'สินค้า ' || (n * 7919 %% 100000), "
                          "'G' || (n %% 50), 'ชิ้น', 7, '1', 100, 'L1' FROM %3")
               .arg(with, pad, series)
               .replace(QStringLiteral("%%"), QStringLiteral("%")));
    tx.commit();
    if (k == DbKind::Postgres)
        c.exec(QStringLiteral("VACUUM ANALYZE product"));
}

// Counts only what f does before it returns. Work left in the event queue is included only where f
// calls processEvents itself.
template <typename F> double ms(F&& f) {
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

// "12.3 ms (15.0)": the median and the slowest.
QString figure(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return QStringLiteral("%1 ms (%2)").arg(v[v.size() / 2], 0, 'f', 1).arg(v.back(), 0, 'f', 1);
}

// The button must exist, as the result is used unchecked. click() runs the connected slots before
// it returns, but does nothing on a disabled button, which would show up as a very fast step.
void clickNamed(QWidget* w, const char* name) {
    w->findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
}

void run(DbKind kind) {
    const char* name = kind == DbKind::Postgres ? "PostgreSQL" : "SQLite";
    auto db = tamra::test::TestDatabase::create(kind);
    auto c = db->connect();
    // Ends only this database's run; main carries on with the next one.
    if (!c->isOpen()) {
        std::printf("%s: cannot connect: %s\n", name, qPrintable(c->lastError()));
        return;
    }
    fill(*c);
    tamra::resetShared();
    auto& s = tamra::shared();
    s.DbConnectionString = db->connectionString();
    s.DbDialect = tamra::db::kindText(kind);
    s.LangCode = QStringLiteral("0");
    s.ProductRegisterMode = 1;
    tamra::test::ScriptedMessages messages; // Yes to the delete question

    delete new TRef_Part_Sql; // warm-up: driver and caches
    std::vector<double> open, save, remove, refresh, key;
    TRef_Part_Sql* w = nullptr;
    for (int i = 0; i < kRepeats; ++i) {
        // The previous window is destroyed outside the timed part. The last one is kept for the
        // steps below.
        delete w;
        open.push_back(ms([&] {
            w = new TRef_Part_Sql;
            w->show();
            QApplication::processEvents();
        }));
    }
    auto* nameField = w->findChild<QLineEdit*>(QStringLiteral("DBEdit2"));
    clickNamed(w, "Last");
    for (int i = 0; i < kRepeats; ++i)
        save.push_back(ms([&] {
            clickNamed(w, "SpeedButton3");
            nameField->setText(QStringLiteral("แก้ไขแล้ว %1").arg(i));
            clickNamed(w, "Button8");
        }));
    // Each save writes a new number into the name, so only the last text, ending in 6, is looked
    // for. It must be found exactly once, and before the deletes, which could remove the edited
    // record.
    const bool saved = c->scalar(QStringLiteral("SELECT COUNT(*) FROM product WHERE pro_name = ?"),
                                 {QStringLiteral("แก้ไขแล้ว %1").arg(kRepeats - 1)})
                           .toInt() == 1;
    for (int i = 0; i < kRepeats; ++i) {
        // Moving to another record is left out of the time, so the figure covers the delete alone.
        clickNamed(w, "Prior");
        remove.push_back(ms([&] { clickNamed(w, "SpeedButton4"); }));
    }
    for (int i = 0; i < kRepeats; ++i)
        refresh.push_back(ms([&] { clickNamed(w, "SpeedButton11"); }));
    clickNamed(w, "BitBtn1"); // the search page
    for (int i = 0; i < kRepeats; ++i)
        key.push_back(ms([&] {
            // Alternates the two keys, starting with RadioGroup1_1 at i = 0, because clicking a
            // radio button that is already checked would change nothing.
            w->findChild<QRadioButton*>(QString::fromLatin1(i % 2 ? "RadioGroup1_0" : "RadioGroup1_1"))
                ->click();
            QApplication::processEvents();
        }));
    // Seven successful deletes take the 100,000 products down to 99,993.
    const int rows = w->rowCount();
    std::printf(
        "%s: %d products, median (max) of %d: open to first record %s, save %s%s, delete %s, refresh %s, "
        "search key change %s (%d rows after the deletes)\n",
        name, kProducts, kRepeats, qPrintable(figure(open)), qPrintable(figure(save)),
        saved ? "" : " (NOT SAVED)", qPrintable(figure(remove)), qPrintable(figure(refresh)),
        qPrintable(figure(key)), rows);
    w->close();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when QApplication is constructed, so the variable has to be set
    // before that. A platform chosen by the user or an existing display is left in place.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A database error in the SQLite run also skips PostgreSQL and gives exit code 1.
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
