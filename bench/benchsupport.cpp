/*
 * Builds engine-specific SQL for filling test tables and measures how long work takes, both in
 * this process and in the database's own command-line client. The row helpers hide the difference
 * between a recursive query in SQLite and generate_series in PostgreSQL. For a comparison, a
 * parameterized statement is turned into plain text by literal, then clientMs feeds it repeatedly
 * to one client process and reads the timings back from the printed output. Both kinds of timing
 * drop a first run and take the median of the rest.
 */
#include "benchsupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace tamra::bench {

QString withSeries(DbKind kind, int count) {
    if (kind == DbKind::Postgres)
        return {};
    // The condition stops the recursion at count: for 3 the rows are 1, 2 and 3. The first row
    // comes before the test, so count must be at least 1. series then refers to this g by name, so
    // both calls belong in the same statement.
    return QStringLiteral("WITH RECURSIVE g(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM g WHERE n < %1) ").arg(count);
}

QString series(DbKind kind, int count) {
    return kind == DbKind::Postgres ? QStringLiteral("generate_series(1, %1) AS g(n)").arg(count) : QStringLiteral("g");
}

QString pad(DbKind kind, const QString& expr, int width) {
    if (kind == DbKind::Postgres)
        return QStringLiteral("lpad((%1)::text, %2, '0')").arg(expr).arg(width);
    // The brackets matter because || binds tighter than arithmetic. For width 2 and a value of 4,
    // the text 000000004 is cut to its last two characters, 04. Values should fit the width: this
    // form keeps the last digits of a longer number, while lpad keeps the first ones.
    return QStringLiteral("substr('00000000' || (%1), -%2, %2)").arg(expr).arg(width);
}

double medianMs(const std::function<void()>& run, int runs) {
    run(); // warm-up
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer e;
        e.start();
        run();
        t.push_back(double(e.nsecsElapsed()) / 1e6);
    }
    std::sort(t.begin(), t.end());
    // For the default seven runs this is index 3, the fourth fastest. runs must be at least 1.
    return t[t.size() / 2];
}

QString literal(const QString& sql, const QVariantList& params) {
    QString out;
    int p = 0;
    for (QChar ch : sql) {
        // Values are used up from left to right, and a question mark left over after the last one
        // is copied as it is. An int 7 is written bare as 7, while the text O'Brien becomes
        // 'O''Brien'.
        if (ch == QLatin1Char('?') && p < params.size()) {
            const QVariant& v = params[p++];
            if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double)
                out += v.toString();
            else
                out += QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
        } else {
            out += ch;
        }
    }
    return out;
}

QString connectionPart(const QString& connectionString, const QString& key) {
    return tamra::db::connectionValue(connectionString, {key.toLatin1().constData()});
}

QString runClient(const QString& program, const QStringList& args, const QByteArray& input) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted())
        return {};
    p.write(input);
    // Closing the input tells the client that the script has ended, so it finishes instead of
    // waiting for more. The wait is limited to ten minutes.
    p.closeWriteChannel();
    p.waitForFinished(600000);
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

double clientMs(const tamra::test::TestDatabase& db, const QString& sql, int runs) {
    const bool lite = db.kind() == DbKind::Sqlite;
    QByteArray script = lite ? ".timer on\n.output /dev/null\n" : "\\timing on\n\\o /dev/null\n";
    // One statement more than runs is sent, since the first timing is dropped below. All of them
    // share one process, so starting the client and connecting are not part of the timings.
    for (int i = 0; i < runs + 1; ++i)
        script += sql.toUtf8() + ";\n";
    const QString cs = db.connectionString();
    const QString out =
        lite ? runClient(QStringLiteral("sqlite3"), {connectionPart(cs, QStringLiteral("Database"))}, script)
             : runClient(QStringLiteral("psql"),
                         {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"), QStringLiteral("127.0.0.1"),
                          QStringLiteral("-p"), connectionPart(cs, QStringLiteral("Port")), QStringLiteral("-U"),
                          connectionPart(cs, QStringLiteral("Uid")), connectionPart(cs, QStringLiteral("Database"))},
                         script);
    QRegularExpression re(lite ? QStringLiteral("Run Time: real ([0-9.]+)") : QStringLiteral("Time: ([0-9.]+) ms"));
    std::vector<double> t;
    // sqlite3 reports seconds and psql milliseconds, so a real time of 0.025 from sqlite3 becomes
    // 25.
    for (auto it = re.globalMatch(out); it.hasNext();)
        t.push_back(it.next().captured(1).toDouble() * (lite ? 1000.0 : 1.0));
    if (t.size() < 2)
        return -1;
    // This must come before the sort, while the first element is still the first run.
    t.erase(t.begin()); // warm-up
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

void forEachPath(const std::function<void(const char* label, bool odbc)>& run) {
    // TAMRA_BENCH_PATH: "odbc" or "native" runs that path alone (for profiling).
    const QString only = qEnvironmentVariable("TAMRA_BENCH_PATH");
    for (const bool odbc : {true, false}) {
        if (!only.isEmpty() && only != QLatin1String(odbc ? "odbc" : "native"))
            continue;
        // Set before run is called, so that the connections it opens take the chosen path. The
        // setting outlives the loop, hence the reset to false at the end.
        tamra::db::setOdbcOnly(odbc);
        run(odbc ? "QODBC" : "native", odbc);
    }
    tamra::db::setOdbcOnly(false);
}

} // namespace tamra::bench
