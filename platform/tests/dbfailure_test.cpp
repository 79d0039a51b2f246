// Waits for another workstation's lock are bounded, and a connection that fails says why in
// plain words, without the connection's details.
#include "platform/db.h"
#include "platform/sqldialect.h"
#include "tests/support/testsupport.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tamra;
using namespace std::chrono_literals;
using tamra::db::DbError;
using tamra::db::DbKind;
using tamra::db::Failure;

namespace {

// Through each kind's own driver, and through ODBC (the path MS SQL Server takes).
class LockWait : public testing::TestWithParam<std::pair<DbKind, db::Route>> {
protected:
    // When the kind has no server, this returns early and both connections stay null, which the
    // test checks before using them.
    void SetUp() override {
        const auto [kind, route] = GetParam();
        if (tamra::test::skipWithoutServer(kind))
            return;
        // Set before the connections open, because SQLite takes the bound as part of its
        // connection string.
        db::setLockWait(1000ms);
        database = test::TestDatabase::create(kind, false);
        holder = database->connect();
        // The saver goes by the route under test, while the holder uses the test database's own
        // way of connecting. Both reach the same database, so their locks meet.
        saver = std::make_unique<db::Connection>(database->connectionString(), kind, route);
        ASSERT_TRUE(holder->isOpen() && saver->isOpen());
        holder->exec(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, name VARCHAR(20))"));
        holder->exec(QStringLiteral("INSERT INTO t (id, name) VALUES (1, 'a')"));
    }
    // The lock wait is shared by the whole process, so it goes back to its default for the tests
    // that follow. GoogleTest calls this even after a fatal failure in SetUp.
    void TearDown() override { db::setLockWait(db::DefaultLockWait); }

    // Declared before the connections: members are destroyed in reverse order, so both connections
    // go before the database they use.
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<db::Connection> holder, saver;
};

} // namespace

TEST_P(LockWait, ASaveBehindAnotherWorkstationsLockEndsWithinTheBoundAndWritesNothing) {
    if (!saver)
        return;
    QElapsedTimer timer;
    {
        // Never committed: the end of this block rolls it back and releases the lock, so the
        // checks after it read the row as it was first stored.
        db::Transaction hold(*holder);
        holder->exec(QStringLiteral("UPDATE t SET name = 'held' WHERE id = 1"));
        // Started once the lock is held, so that the saver's wait is measured and not the holder's
        // work.
        timer.start();
        try {
            // Declared inside the try, so an exception ends this transaction before the catch
            // block runs.
            db::Transaction tx(*saver);
            // SQLite's write lock covers the whole database, so the saver gets no further than
            // this there. PostgreSQL locks the row, so there the insert goes through and the
            // update of row 1 waits.
            saver->exec(QStringLiteral("INSERT INTO t (id, name) VALUES (2, 'new')"));
            saver->exec(QStringLiteral("UPDATE t SET name = 'mine' WHERE id = 1"));
            tx.commit();
            FAIL() << "the save went through another session's lock";
        } catch (const DbError& e) {
            EXPECT_EQ(e.failure(), Failure::Locked);
            EXPECT_EQ(e.message(), db::failureText(Failure::Locked));
        }
        // The bound (1 s here) with room for a slow machine; without it this waits minutes.
        EXPECT_LT(timer.elapsed(), 4000);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "busy cursor left behind";
    }
    // One row means that the insert of id 2 was undone along with the failed update, even where it
    // had succeeded by itself.
    EXPECT_EQ(saver->scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 1);
    // Neither 'held' nor 'mine': the holder rolled back and the saver changed nothing.
    EXPECT_EQ(saver->scalar(QStringLiteral("SELECT name FROM t WHERE id = 1")).toString(), QStringLiteral("a"));
    // Once the lock is gone the same connection saves.
    saver->execOne(QStringLiteral("UPDATE t SET name = 'mine' WHERE id = 1"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, LockWait,
                         testing::Values(std::pair{DbKind::Sqlite, db::Route::Native},
                                         std::pair{DbKind::Sqlite, db::Route::Odbc},
                                         std::pair{DbKind::Postgres, db::Route::Native},
                                         std::pair{DbKind::Postgres, db::Route::Odbc}),
                         [](const auto& info) {
                             // Test names within a suite must be unique, and each kind appears
                             // twice, so the ODBC route adds a suffix.
                             return test::kindLabel(info.param.first) +
                                    (info.param.second == db::Route::Odbc ? "_ODBC" : "");
                         });

TEST(DbFailure, FailedConnectionsGiveAPlainReasonAndNoDetails) {
    QTemporaryDir dir;
    // A path in a fresh directory where nothing creates the file, so opening it has to fail.
    const QString gone = dir.filePath(QStringLiteral("tamraservice.s3db"));
    const QString port = qEnvironmentVariable("TAMRA_PG_PORT");
    const QString pg = QStringLiteral("DRIVER={PostgreSQL Unicode};Server=127.0.0.1;Port=%1;Database=%2;Uid=%3;"
                                      "Pwd=Secret9;");
    struct Case {
        QString connection;
        DbKind kind;
        Failure failure;
        // True where the failure is the server's own answer, which takes a running PostgreSQL to
        // give.
        bool needsServer;
    };
    const Case cases[] = {
        {QString(), DbKind::Sqlite, Failure::NoConnectionString, false},
        {QStringLiteral("DRIVER={SQLite3};Database=%1;Pwd=Secret9;").arg(gone), DbKind::Sqlite,
         Failure::MissingFile, false},
        {QStringLiteral("DRIVER={NoSuchDriver};Server=127.0.0.1;Uid=somchai;Pwd=Secret9;"), DbKind::Postgres,
         Failure::CannotOpen, false},
        {pg.arg(QStringLiteral("1"), QStringLiteral("tamra"), QStringLiteral("somchai")), DbKind::Postgres,
         Failure::CannotReach, false},
        {pg.arg(port, QStringLiteral("no_such_db"), QStringLiteral("postgres")), DbKind::Postgres,
         Failure::NoDatabase, true},
        {pg.arg(port, QStringLiteral("postgres"), QStringLiteral("somchai")), DbKind::Postgres, Failure::Refused,
         true},
    };
    // The returned vector lives until the loop ends and holds copies of the cases. Six cases by
    // two routes make twelve passes, four of which need the server.
    for (const auto& [c, route] : [&] {
             std::vector<std::pair<Case, db::Route>> all;
             for (const Case& c : cases)
                 for (db::Route r : {db::Route::Native, db::Route::Odbc})
                     all.push_back({c, r});
             return all;
         }()) {
        // Passes over this pair alone, so the cases that need no server are still checked.
        if (c.needsServer && !test::postgresAvailable())
            continue;
        SCOPED_TRACE(c.connection.toStdString() + (route == db::Route::Odbc ? " (ODBC)" : ""));
        // A failed connection does not throw here: the object stays closed and keeps the reason.
        // The exception comes with the first statement, and must carry the same failure and text.
        db::Connection conn(c.connection, c.kind, route);
        ASSERT_FALSE(conn.isOpen());
        EXPECT_EQ(conn.failure(), c.failure);
        // Stays empty if nothing is thrown, and the comparisons below then fail as well.
        QString shown;
        try {
            conn.exec(QStringLiteral("SELECT 1"));
            ADD_FAILURE() << "a closed connection ran a statement";
        } catch (const DbError& e) {
            EXPECT_EQ(e.failure(), c.failure);
            shown = e.message();
        }
        EXPECT_EQ(shown, conn.lastError());
        // The missing file's path is the one detail a message may carry; the other failures are
        // given an empty one.
        EXPECT_EQ(shown, db::failureText(c.failure, c.failure == Failure::MissingFile ? gone : QString()));
        // The search is case-sensitive, so "postgres" catches the user or database name but not
        // the product name "PostgreSQL".
        for (const char* detail : {"127.0.0.1", "Secret9", "somchai", "postgres", "Port", "no_such_db"})
            EXPECT_FALSE(shown.contains(QLatin1String(detail))) << detail;
    }
    // The missing file is named, and connecting did not create it.
    EXPECT_TRUE(db::failureText(Failure::MissingFile, gone).contains(gone));
    EXPECT_FALSE(QFileInfo::exists(gone));
}

TEST(SqlDialect, LockBoundAndNoCreationInTheConnection) {
    // SQLite: the driver's busy timeout (half the bound: it can wait once preparing and once
    // running) and no database creation; values of the stored string are replaced, braces kept.
    EXPECT_EQ(sql::boundedConnectionString(DbKind::Sqlite,
                                           QStringLiteral("DRIVER={SQLite3};Database=/a/b.s3db;timeout=100000;"
                                                          "NoCreat=0"),
                                           10000),
              QStringLiteral("DRIVER={SQLite3};Database=/a/b.s3db;Timeout=5000;NoCreat=1;"));
    const QString pg = QStringLiteral("DRIVER={PostgreSQL Unicode};Server=h;");
    // Comes back unchanged, since PostgreSQL gets its bound from a statement run on the
    // connection.
    EXPECT_EQ(sql::boundedConnectionString(DbKind::Postgres, pg, 10000), pg);
    EXPECT_EQ(sql::lockWaitStatement(DbKind::Postgres, 10000), QStringLiteral("SET lock_timeout = 10000"));
    EXPECT_EQ(sql::lockWaitStatement(DbKind::MsSql, 10000), QStringLiteral("SET LOCK_TIMEOUT 10000"));
    // MySQL counts this wait in whole seconds, so 2500 ms becomes 3 rather than being cut to 2.
    EXPECT_EQ(sql::lockWaitStatement(DbKind::MySql, 2500),
              QStringLiteral("SET SESSION innodb_lock_wait_timeout = 3"));
    // Empty because SQLite's bound is already in the connection string.
    EXPECT_TRUE(sql::lockWaitStatement(DbKind::Sqlite, 10000).isEmpty());
    // The SQL Server serial lock waits as long as the setting says, like every other lock.
    const auto wait = db::lockWait();
    db::setLockWait(std::chrono::milliseconds(2500));
    EXPECT_TRUE(sql::serialLock(DbKind::MsSql, QStringLiteral("service")).sql.contains(QStringLiteral("@LockTimeout = 2500;")));
    db::setLockWait(wait);
    // The key is found in lower case and with spaces around it. Spaces at the ends of the value
    // are dropped, while the one inside the path stays.
    EXPECT_EQ(db::sqliteDatabaseFile(QStringLiteral("DRIVER={SQLite3}; database = /x/y z.s3db ;NoCreat=1;")),
              QStringLiteral("/x/y z.s3db"));
}
