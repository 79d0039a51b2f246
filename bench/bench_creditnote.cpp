// The credit-note window on a large kind-2 series: opened on 100,000 documents (tax invoices
// and credit notes), a document shown by the record navigator, a line saved with its totals
// (the series is not read again), and the first screenful of every line of the series. On one
// SQLite file and (when TAMRA_PG_PORT names a running server) on PostgreSQL.
#include "bench/benchsupport.h"
#include "core/sharedstate.h"
#include "trade/creditnotewindow.h"

#include <QAbstractButton>
#include <QApplication>

#include <cstdio>

using tamra::db::DbKind;
using namespace tamra::bench;

namespace {

constexpr int kDocuments = 100000;

void run(DbKind kind) {
    std::printf("%s\n", kind == DbKind::Sqlite ? "SQLite (one file)" : "PostgreSQL");
    auto db = tamra::test::TestDatabase::create(kind);
    auto c = db->connect();
    c->exec("UPDATE Sorvigsys SET PREFIX2 = 'ABCD', TYPE_VAT = '0', VIEW1 = '0'");
    c->exec(withSeries(kind, kDocuments) +
            QStringLiteral("INSERT INTO invoice (inv_no, inv_type, inv_date, cust_no, cust_name) SELECT 'ABCD2' || %1, "
                           "CASE WHEN n % 10 = 0 THEN '0' ELSE '2' END, '15/03/2568', 'C1', 'Customer' FROM %2")
                .arg(pad(kind, QStringLiteral("n"), 6), series(kind, kDocuments)));
    c->exec(withSeries(kind, kDocuments) +
            QStringLiteral("INSERT INTO invoice1 (inv_no, pro_no, pro_qty, unit_price, price, tax_rate, stk_post) "
                           "SELECT 'ABCD2' || %1, 'P1', 1, 100, 100, 7, 1 FROM %2")
                .arg(pad(kind, QStringLiteral("n"), 6), series(kind, kDocuments)));
    c->exec("UPDATE que SET que_inv_v = 'ABCD2100000'");
    if (kind == DbKind::Postgres)
        c->exec("ANALYZE"); // the statistics a server keeps of its tables
    tamra::resetShared();
    tamra::shared().DbConnectionString = db->connectionString();
    tamra::shared().DbDialect = tamra::db::kindText(kind);
    tamra::shared().LangCode = QStringLiteral("0");
    tamra::shared().DocKindSelector = 0;

    auto* w = new tamra::trade::Tcreditnote1;
    const double open = millisecondsFor([&] {
        w->show();
        QCoreApplication::processEvents();
    });
    std::printf("  window opened on %d documents of the series: %.0f ms, showing %s\n", kDocuments, open,
                qPrintable(w->values().currentNumber));
    auto* prior = w->findChild<QAbstractButton*>(QStringLiteral("DBNavigator1Prior"));
    const double step = millisecondsFor([&] {
        for (int i = 0; i < 100; ++i)
            prior->click();
    });
    std::printf("  a document shown by the navigator: %.2f ms\n", step / 100);
    auto* all = w->findChild<QAbstractButton*>(QStringLiteral("Button11"));
    w->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
    std::printf("  the first screenful of every line of the series: %.1f ms\n",
                millisecondsFor([&] { all->click(); }));
    delete w;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    run(DbKind::Sqlite);
    if (tamra::test::postgresAvailable())
        run(DbKind::Postgres);
    else
        std::printf("PostgreSQL: no server (TAMRA_PG_PORT not set)\n");
    return 0;
}
