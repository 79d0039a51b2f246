// Repair job entry under load: 8 workstation processes, each with its own connection, each
// saving 250 new walk-in jobs with two part lines (one from a tracked lot that runs out, one
// untracked), all at once, on one SQLite file and (when TAMRA_PG_PORT names a running server)
// on PostgreSQL. Then one process killed (SIGKILL) in the middle of its saves, 10 times, and the
// database checked after each. Prints the figures and every inconsistency found.
#include "core/sharedstate.h"
#include "registers/productstock.h"
#include "service/jobs/jobentry.h"
#include "bench/benchsupport.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QThread>

#include <csignal>
#include <cstdio>

using tamra::db::Connection;
using tamra::db::DbKind;
using namespace tamra::service;

namespace {

// Measures concurrent job saving, then checks that the database still agrees with itself. The
// program starts itself again as its own workstations: with "worker" as first argument main() runs
// worker(), otherwise it runs the whole measurement through run(). The parent creates and seeds
// the database, starts the processes, adds up the two counts that each one prints, and judges the
// result with check(). The kill rounds then go on in the same database, so their figures include
// the jobs of the first phase.
constexpr int kWorkers = 8;
constexpr int kJobsEach = 250;
// 8 x 250 = 2000 jobs ask for one unit each, so with 1800 in stock 200 part lines should be
// refused.
constexpr int kTrackedStock = 1800; // fewer units than jobs: the lot runs out on the way
// A child process has its own copy of this flag, so start() hands the value over in the
// environment and main() reads it back.
bool g_odbc = false; // the workstations go through QODBC

// One workstation: jobs with two lines each; a database error (a lock wait that ran out) is
// tried again, so that every job the process meant to save is saved.
int worker(const QString& cs, DbKind kind, int id, int count) {
    Connection c(cs, kind);
    // The exit code 2 is what makes run() count this process as failed.
    if (!c.isOpen()) {
        std::fprintf(stderr, "worker %d: %s\n", id, qPrintable(c.lastError()));
        return 2;
    }
    int retries = 0, refused = 0;
    // Runs a save until it stops throwing DbError. The random pause of 5 to 24 ms keeps the
    // processes from colliding again in step. After 201 retries the next error is passed on;
    // nothing in the worker catches it, so the process ends without printing its counts and the
    // parent counts it as failed.
    auto retry = [&](const std::function<void()>& f) {
        for (int attempt = 0;; ++attempt) {
            try {
                f();
                return;
            } catch (const tamra::db::DbError& e) {
                if (attempt > 200)
                    throw;
                ++retries;
                QThread::msleep(5 + QRandomGenerator::global()->bounded(20));
            }
        }
    };
    for (int i = 0; i < count; ++i) {
        ServiceJob job;
        job.serv_date = QStringLiteral("15/03/2567");
        job.maker_perc = 5;
        job.tax = 7;
        retry([&] {
            // Each attempt works on a fresh copy, so nothing that a failed attempt filled in is
            // carried into the next one.
            ServiceJob j = job;
            const auto out = insertServiceJobEntry(c, j, QStringLiteral("SV011"), {FirstNumberAnswer::Kind::Taken, "000001"});
            // An outcome that is not ok is turned into a DbError so that it takes the same retry
            // path as a lock wait.
            if (!out.ok())
                throw tamra::db::DbError(QStringLiteral("numbering failed"));
            // Reached only after a successful save; the part lines below take their job number
            // from here.
            job = j;
        });
        for (int k = 0; k < 2; ++k) {
            PartLine l;
            l.serv_no = job.serv_no;
            l.spr_no = k == 0 ? QStringLiteral("P1") : QStringLiteral("P2");
            l.descrip = l.spr_no;
            l.attrib = k == 0 ? QStringLiteral("L1") : QString(QStringLiteral(""));
            l.qty = k == 0 ? 1 : 2;
            l.p_peru = k == 0 ? 100 : 35;
            l.tracked = k == 0;
            l.money = partLineMoney(l.qty, l.p_peru, 0, 7, 1, QStringLiteral("0"));
            retry([&] {
                const auto r = SaveServicePart(c, l, QStringLiteral("0"));
                // Running out of stock is an expected answer, so it is counted and not thrown: a
                // retry would ask again for units that are gone.
                if (r.outcome == WriteOutcome::NoStock)
                    ++refused;
                else if (r.outcome != WriteOutcome::Done)
                    throw tamra::db::DbError(QStringLiteral("line not saved"));
            });
        }
    }
    // The parent splits this line at the space and reads the two numbers, so nothing else may go
    // to standard output.
    std::printf("%d %d\n", retries, refused);
    return 0;
}

// What one look at the database found. The integrity text stays "-" where the check does not
// apply.
struct Check {
    int jobs = 0, distinctNumbers = 0, distinctCodes = 0, lines = 0, badTotals = 0;
    double lot = 0;
    QString integrity = QStringLiteral("-");
};

Check check(Connection& c) {
    Check k;
    k.jobs = c.scalar("SELECT COUNT(*) FROM service").toInt();
    k.distinctNumbers = c.scalar("SELECT COUNT(DISTINCT serv_no) FROM service").toInt();
    k.distinctCodes = c.scalar("SELECT COUNT(DISTINCT cust_no) FROM service").toInt();
    k.lines = c.scalar("SELECT COUNT(*) FROM service1").toInt();
    // Counts headers that break one of three rules: sum equals the sum of the job's lines, total
    // equals sum less sdisc, and for_maker is maker_perc percent of sum (a sum of 200 at 5 percent
    // needs 10). A job without lines is compared with 0. The tolerance absorbs floating-point
    // rounding.
    k.badTotals = c.scalar("SELECT COUNT(*) FROM service s WHERE ABS(s.sum - COALESCE((SELECT SUM(l.sum) FROM service1 l "
                           "WHERE l.serv_no = s.serv_no), 0)) > 0.000001 OR ABS(s.total - (s.sum - s.sdisc)) > 0.000001 "
                           "OR ABS(s.for_maker - s.sum * s.maker_perc / 100) > 0.000001")
                      .toInt();
    // Units left are the product's base quantity plus the lot's balance; a negative figure means
    // more was taken out than there was.
    k.lot = c.scalar("SELECT pro_total FROM product WHERE pro_no = 'P1'").toDouble() +
            tamra::registers::LotBalance(c, QStringLiteral("P1"), QStringLiteral("L1"));
    if (c.kind() == DbKind::Sqlite)
        k.integrity = c.scalar("PRAGMA integrity_check").toString();
    return k;
}

// Starts this same executable as a worker and returns without waiting. The caller owns the
// returned process and must delete it.
QProcess* start(const QString& cs, DbKind kind, int id, int count) {
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAMRA_BENCH_ODBC"), QStringLiteral("%1").arg(int(g_odbc)));
    p->setProcessEnvironment(env);
    p->setProgram(QCoreApplication::applicationFilePath());
    // The order must match main(), which finds these at args[1] to args[5], after the program's
    // own path.
    p->setArguments({QStringLiteral("worker"), cs, tamra::db::kindText(kind), QString::number(id), QString::number(count)});
    p->start();
    return p;
}

void run(DbKind kind) {
    auto db = tamra::test::TestDatabase::create(kind);
    // The SQLite workers get a timeout in their connection string because they all write to one
    // file and have to wait for each other.
    const QString cs = db->connectionString() + (kind == DbKind::Sqlite ? QStringLiteral("Timeout=10000;") : QString());
    auto c = db->connect();
    c->exec("INSERT INTO product (pro_no, pro_name, pro_total, cut_stock, lot_default) VALUES ('P1', 'Part', ?, '1', 'L1')",
            {kTrackedStock});
    c->exec("INSERT INTO product (pro_no, pro_name, pro_total, cut_stock, lot_default) VALUES ('P2', 'Labour', 0, '0', '')");
    std::printf("%s through %s\n", kind == DbKind::Sqlite ? "SQLite (one file)" : "PostgreSQL",
                g_odbc ? "QODBC" : "the native driver");

    QElapsedTimer t;
    t.start();
    std::vector<QProcess*> ps;
    // All processes are started before the first is waited for; otherwise they would save one
    // after another. The measured time therefore includes their start and connection.
    for (int w = 0; w < kWorkers; ++w)
        ps.push_back(start(cs, kind, w, kJobsEach));
    int retries = 0, refused = 0, failed = 0;
    for (auto* p : ps) {
        p->waitForFinished(-1);
        const QStringList out = QString::fromUtf8(p->readAllStandardOutput()).split(QLatin1Char(' '));
        // A process that died early may have printed nothing. Splitting empty output gives one
        // element, so the size test catches that as well as a bad exit code.
        if (p->exitCode() != 0 || out.size() < 2) {
            ++failed;
            std::fprintf(stderr, "%s", p->readAllStandardError().constData());
        } else {
            retries += out[0].toInt();
            refused += out[1].trimmed().toInt();
        }
        delete p;
    }
    const double secs = t.nsecsElapsed() / 1e9;
    Check k = check(*c);
    const int expectedJobs = kWorkers * kJobsEach;
    std::printf("  %d processes x %d jobs: %.1f s, %.0f jobs/s (%d retried writes, %d failed processes)\n", kWorkers,
                kJobsEach, secs, expectedJobs / secs, retries, failed);
    // Two lines per job less the refusals: with 200 refused, 2 x 2000 - 200 = 3800 lines are
    // expected.
    std::printf("  jobs %d of %d, duplicate numbers %d, walk-in codes %d distinct, lines %d (expected %d), "
                "stock refusals %d, headers unlike their lines %d, lot balance %.0f, integrity %s\n",
                k.jobs, expectedJobs, k.jobs - k.distinctNumbers, k.distinctCodes, k.lines, 2 * expectedJobs - refused,
                refused, k.badTotals, k.lot, qPrintable(k.integrity));

    if (g_odbc)
        return; // the kills once, on the path the programs take
    // Killed in the middle of its saves.
    c->exec("UPDATE product SET pro_total = pro_total + 1000 WHERE pro_no = 'P1'");
    int bad = 0;
    for (int round = 0; round < 10; ++round) {
        QProcess* p = start(cs, kind, 100 + round, 400);
        // processId() is 0 until the process runs, and kill() with 0 would signal the parent's own
        // process group.
        p->waitForStarted();
        // The kill comes 300 to 999 ms after the start, at a different point of the saves each
        // round.
        QThread::msleep(300 + QRandomGenerator::global()->bounded(700));
        ::kill(pid_t(p->processId()), SIGKILL);
        p->waitForFinished(-1);
        delete p;
        const Check after = check(*c);
        // How many jobs were saved before the kill is a matter of chance, so no count is expected
        // here; the test is whether what was saved fits together. A job that has not got its lines
        // yet passes, as long as its header sum is 0.
        const bool ok = after.badTotals == 0 && after.lot >= 0 && after.jobs == after.distinctNumbers &&
                        (kind != DbKind::Sqlite || after.integrity == QLatin1String("ok"));
        bad += ok ? 0 : 1;
        std::printf("  kill %2d: jobs %d, lines %d, headers unlike their lines %d, lot %.0f, integrity %s%s\n", round + 1,
                    after.jobs, after.lines, after.badTotals, after.lot, qPrintable(after.integrity),
                    ok ? "" : "  INCONSISTENT");
    }
    std::printf("  after 10 kills: %s\n", bad ? "INCONSISTENT" : "consistent");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 6 && args[1] == QLatin1String("worker")) {
        // The route has to be set before worker() opens its connection.
        tamra::db::setOdbcOnly(qEnvironmentVariableIntValue("TAMRA_BENCH_ODBC") == 1);
        return worker(args[2], tamra::db::kindFromText(args[3]), args[4].toInt(), args[5].toInt());
    }
    tamra::bench::forEachPath([](const char*, bool odbc) {
        g_odbc = odbc;
        run(DbKind::Sqlite);
        if (tamra::test::postgresAvailable())
            run(DbKind::Postgres);
        else
            std::printf("PostgreSQL: no server (TAMRA_PG_PORT not set)\n");
    });
    return 0;
}
