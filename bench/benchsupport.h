#pragma once
// What the benchmarks share: rows made by the server itself, timing and medians, the same SQL
// run by the database's own client (sqlite3, psql) to compare with, and the two ways to the
// database (Qt's driver for the engine, and ODBC) run side by side.
#include "platform/db.h"
#include "tests/support/testsupport.h"

#include <QString>
#include <QVariantList>

#include <chrono>
#include <functional>

namespace tamra::bench {

using tamra::db::DbKind;

// Row generators for INSERT ... SELECT: withSeries(kind, n) before the SELECT, series(kind, n)
// as its FROM; the rows' number is n, from 1.
QString withSeries(DbKind kind, int count);
QString series(DbKind kind, int count);
// The number expression as text of width digits, zeros in front (width at most 8).
QString pad(DbKind kind, const QString& expr, int width);

template <typename F> double millisecondsFor(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
// The median of runs timed runs after one run to warm up.
double medianMs(const std::function<void()>& run, int runs = 7);

// The statement with its values written in (texts quoted), for the clients.
QString literal(const QString& sql, const QVariantList& params);
// A value of a connection string ("Port", "Database"...).
QString connectionPart(const QString& connectionString, const QString& key);
// Runs a client on a script; its standard output, empty when it could not run.
QString runClient(const QString& program, const QStringList& args, const QByteArray& input);
// The median time of the statement in the database's own client, its rows read and thrown away
// (-1 when the client could not run).
double clientMs(const tamra::test::TestDatabase& db, const QString& sql, int runs = 7);

// The two ways to the database, old first: every connection through QODBC, then through Qt's
// own driver for the engine. run is called once for each, with its label.
void forEachPath(const std::function<void(const char* label, bool odbc)>& run);

} // namespace tamra::bench
