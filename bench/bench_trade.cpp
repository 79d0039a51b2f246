// Trade-document headers under load: 10,000 header saves with their numbers on one connection;
// 8 workstation processes saving 250 documents each of one kind at once (every number once,
// none lost); the sale window opened on 100,000 documents of its kind, and its first, next,
// last and previous buttons there. On one SQLite file and (when TAMRA_PG_PORT names a running
// server) on PostgreSQL.
#include "core/sharedstate.h"
#include "tests/support/testsupport.h"
#include "trade/docheader.h"
#include "trade/tradedocwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <cstdio>

using tamra::db::Connection;
using tamra::db::DbKind;
using namespace tamra::trade;

namespace {

// Measures saving and browsing of trade documents in three parts, each on a new database from
// fresh. The first saves headers on one connection; the second starts this same program again as
// worker processes that save into one database at once, then counts lost and duplicate numbers;
// the third opens the sale window on a large series and times its buttons and lists. save is
// shared by the first two parts, and main sends a process with worker arguments straight to
// worker.
constexpr int kWorkers = 8;
constexpr int kEach = 250;
constexpr int kSaves = 10000;
constexpr int kShown = 100000;

TradeHeader header(int i) {
    TradeHeader h;
    h.inv_type = QStringLiteral("1");
    h.inv_date = QStringLiteral("15/03/2568");
    h.due_date = QStringLiteral("15/03/2568");
    h.cust_no = QStringLiteral("C%1").arg(i % 50);
    h.cust_name = QStringLiteral("Customer");
    h.cust_cre = QStringLiteral("สด");
    h.fg_ok = 1;
    return h;
}

// Saves count headers of kind 1; a lock wait that ran out is tried again. Prints the retries.
int save(Connection& c, int count) {
    const DocumentKind& kind = *tradeKind(1);
    // The head of the number series is read once, so the prefix set in fresh must be in place
    // before save is called.
    const QString head = tradeSeriesHead(c, kind);
    int retries = 0;
    for (int i = 0; i < count; ++i) {
        // The loop ends when the header is saved. A DbError caught once attempt has passed 200
        // gives up with -1; other failures pause and try again.
        for (int attempt = 0;; ++attempt) {
            try {
                // The number is asked for again on each attempt, as another process may have used
                // the earlier one in the meantime.
                const DocNumber built = NextDocNo(c, kind, head, false, nullptr);
                if (insertHeader(c, kind, head, built, header(i)).outcome == HeaderSave::Outcome::Saved)
                    break;
            } catch (const tamra::db::DbError&) {
                if (attempt > 200)
                    return -1;
            }
            ++retries;
            // The random 2 to 11 ms keep waiting processes from coming back in step and colliding
            // again.
            QThread::msleep(2 + QRandomGenerator::global()->bounded(10));
        }
    }
    return retries;
}

// The parent reads the retry count from this process's standard output, so nothing else may be
// printed there. The exit code is 2 when the database does not open, 3 when save gives up and 0
// otherwise.
int worker(const QString& cs, DbKind kind, int count) {
    Connection c(cs, kind);
    if (!c.isOpen())
        return 2;
    const int retries = save(c, count);
    std::printf("%d\n", retries);
    return retries < 0 ? 3 : 0;
}

// Hands back the database for the caller to hold while it is in use, and its connection string
// through cs. For SQLite the string gains a timeout, since several processes write to one file.
std::unique_ptr<tamra::test::TestDatabase> fresh(DbKind kind, QString* cs) {
    auto db = tamra::test::TestDatabase::create(kind);
    *cs = db->connectionString() + (kind == DbKind::Sqlite ? QStringLiteral("Timeout=10000;") : QString());
    auto c = db->connect();
    c->exec("UPDATE Sorvigsys SET PREFIX1 = 'ABCD', HAVE_VAT = '0'");
    // The counter has the form of the document numbers: the prefix ABCD, the kind 1 and six
    // digits.
    c->exec("UPDATE que SET que_inv_n = 'ABCD1000000'");
    return db;
}

void run(DbKind kind) {
    std::printf("%s\n", kind == DbKind::Sqlite ? "SQLite (one file)" : "PostgreSQL");
    QString cs;
    {
        auto db = fresh(kind, &cs);
        auto c = db->connect();
        QElapsedTimer t;
        t.start();
        const int retries = save(*c, kSaves);
        std::printf("  %d header saves with their numbers: %.2f ms per save (%d retried)\n", kSaves,
                    t.nsecsElapsed() / 1e6 / kSaves, retries);
    }
    {
        auto db = fresh(kind, &cs);
        QElapsedTimer t;
        t.start();
        std::vector<QProcess*> ps;
        for (int w = 0; w < kWorkers; ++w) {
            auto* p = new QProcess;
            p->setProgram(QCoreApplication::applicationFilePath());
            p->setArguments({QStringLiteral("worker"), cs, tamra::db::kindText(kind), QString::number(kEach)});
            p->start();
            ps.push_back(p);
        }
        int retries = 0, failed = 0;
        // Waiting for one process after another costs nothing extra, because the time is read
        // after the last has ended. The wait has no limit, so a worker that hangs holds up the
        // whole run.
        for (auto* p : ps) {
            p->waitForFinished(-1);
            if (p->exitCode() != 0)
                ++failed;
            else
                retries += QString::fromUtf8(p->readAllStandardOutput()).trimmed().toInt();
            delete p;
        }
        // This includes the start-up of the worker processes as well as their saves.
        const double secs = t.nsecsElapsed() / 1e9;
        auto c = db->connect();
        const int rows = c->scalar("SELECT COUNT(*) FROM invoice").toInt();
        const int distinct = c->scalar("SELECT COUNT(DISTINCT inv_no) FROM invoice").toInt();
        const int expected = kWorkers * kEach;
        std::printf("  %d processes x %d documents: %.1f s, %.0f saves/s together (%d retried, %d failed processes)\n",
                    kWorkers, kEach, secs, expected / secs, retries, failed);
        // With 1,998 rows and 1,997 distinct numbers out of 2,000, this reports 2 lost and 1
        // duplicate. The documents that a failed worker did not save count as lost too.
        std::printf("  documents %d of %d (lost %d), duplicate numbers %d, counter %s\n", rows, expected,
                    expected - rows, rows - distinct,
                    qPrintable(c->scalar("SELECT que_inv_n FROM que").toString()));
    }
    {
        auto db = fresh(kind, &cs);
        auto c = db->connect();
        {
            // One transaction spares a commit for each of the 110,000 inserts.
            tamra::db::Transaction tx(*c);
            for (int i = 1; i <= kShown; ++i)
                c->exec("INSERT INTO invoice (inv_no, inv_type, inv_date, cust_no, cust_name, cust_cre) "
                        "VALUES (?, '1', '15/03/2568', 'C1', 'Customer', 'x')",
                        {QStringLiteral("ABCD1%1").arg(i, 6, 10, QLatin1Char('0'))});
            // Another kind's series beside it, which the window must not read.
            for (int i = 1; i <= kShown / 10; ++i)
                c->exec("INSERT INTO invoice (inv_no, inv_type) VALUES (?, '2')",
                        {QStringLiteral("ABCD2%1").arg(i, 6, 10, QLatin1Char('0'))});
            tx.commit();
        }
        // The window gets its database and document kind from the shared state, so these must be
        // set before it is constructed.
        tamra::resetShared();
        tamra::shared().DbConnectionString = cs;
        tamra::shared().DbDialect = tamra::db::kindText(kind);
        tamra::shared().LangCode = QStringLiteral("0");
        tamra::shared().DocKindSelector = 1;
        QElapsedTimer t;
        t.start();
        auto* w = new Tmobile;
        w->show();
        QCoreApplication::processEvents();
        const double ms = t.nsecsElapsed() / 1e6;
        std::printf("  sale window opened on %d documents of its kind: %.0f ms, showing %s of %d\n", kShown, ms,
                    qPrintable(w->values().currentNumber), w->values().DocCount);
        t.restart();
        // Random positions spread the loads over the whole series instead of one end of it.
        for (int i = 0; i < 100; ++i)
            w->LoadDocByPosition(QRandomGenerator::global()->bounded(kShown));
        std::printf("  a document loaded by position: %.1f ms\n", t.nsecsElapsed() / 1e6 / 100);
        // The position buttons: each press one read on the key and the document's load.
        const std::pair<const char*, const char*> presses[] = {
            {"Button20", "first"}, {"Button19", "next"}, {"Button21", "last"}, {"Button18", "previous"}};
        for (const auto& [name, what] : presses) {
            auto* button = w->findChild<QAbstractButton*>(QString::fromLatin1(name));
            double worst = 0, sum = 0;
            for (int i = 0; i < 100; ++i) {
                // Each press has its own timer because the slowest one is reported beside the
                // average.
                QElapsedTimer one;
                one.start();
                button->click();
                const double ms = one.nsecsElapsed() / 1e6;
                sum += ms;
                worst = std::max(worst, ms);
            }
            std::printf("  %-8s %.2f ms a press (slowest %.2f ms), showing %s\n", what, sum / 100, worst,
                        qPrintable(w->values().currentNumber));
        }
        // The document list page: every document of the series, its first screen read.
        t.restart();
        w->findChild<QAbstractButton*>(QStringLiteral("SpeedButton5"))->click();
        w->findChild<QAbstractButton*>(QStringLiteral("Button24"))->click();
        QCoreApplication::processEvents();
        std::printf("  the document list with every document: %.0f ms to its first screen\n", t.nsecsElapsed() / 1e6);
        delete w;
        // List mode reads every number of the series once.
        tamra::shared().BrowseMode = QStringLiteral("0");
        t.restart();
        // A second window is constructed because BrowseMode was changed after the first had been
        // opened.
        w = new Tmobile;
        w->show();
        QCoreApplication::processEvents();
        std::printf("  in list mode: opened in %.0f ms, showing %s\n", t.nsecsElapsed() / 1e6,
                    qPrintable(w->values().currentNumber));
        delete w;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Five arguments are the program, the word worker, the connection string, the kind and the
    // count. This test comes before the benchmarks, or each worker would start workers of its own.
    if (args.size() >= 5 && args[1] == QLatin1String("worker"))
        return worker(args[2], tamra::db::kindFromText(args[3]), args[4].toInt());
    run(DbKind::Sqlite);
    if (tamra::test::postgresAvailable())
        run(DbKind::Postgres);
    else
        std::printf("PostgreSQL: no server (TAMRA_PG_PORT not set)\n");
    return 0;
}
