/*
 * Tests the connection layer against real temporary databases, and the reading of connection
 * strings and the SQL dialect partly as plain text. DbOnKind runs its tests for each tested kind
 * over both the native driver and ODBC; NativeDb runs once per kind and covers the cache of
 * prepared statements. Their SetUp gives each test a table of its own, and when no connection was
 * made the test bodies return at once. The plain tests at the end need no server, so SQL Server's
 * dialect is checked there by comparing text.
 */
#include "platform/db.h"
#include <QSqlRecord>
#include "platform/sqldialect.h"
#include "platform/tests/emptydatabase.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

using namespace tamra;
using tamra::db::DbError;
using tamra::db::DbKind;

// Each kind through its own driver, and through ODBC (the path MS SQL Server takes).
struct Path {
    DbKind kind;
    db::Route route;
};
// Pairs every tested kind with both routes, so two kinds make four runs of each DbOnKind test.
std::vector<Path> testedPaths() {
    std::vector<Path> out;
    for (DbKind k : test::testedKinds())
        for (db::Route r : {db::Route::Native, db::Route::Odbc})
            out.push_back({k, r});
    return out;
}
// Test names within a suite must differ, so the ODBC run gets a suffix and the native one keeps
// the bare kind.
std::string pathLabel(const testing::TestParamInfo<Path>& info) {
    return test::kindLabel(info.param.kind) + (info.param.route == db::Route::Odbc ? "_ODBC" : "");
}

// Gives each test a new database with an empty table t, reached by the kind and route of the
// test's parameter.
class DbOnKind : public testing::TestWithParam<Path> {
protected:
    void SetUp() override {
        // Returning here leaves c null, which is what the test bodies look at first.
        if (tamra::test::skipWithoutServer(kind()))
            return;
        database = test::TestDatabase::create(kind(), false);
        c = std::make_unique<db::Connection>(database->connectionString(), kind(), GetParam().route);
        // A fatal check, as the statements below are of no use on a connection that did not open.
        ASSERT_TRUE(c->isOpen()) << c->lastError().toStdString();
        // Both sides are yes-or-no answers: ODBC must be in use exactly when it was asked for.
        // Otherwise a silent change of driver would have the same path tested twice under two
        // names.
        ASSERT_EQ(c->driver() == db::Driver::Odbc, GetParam().route == db::Route::Odbc);
        // The columns have defaults so that a test can insert a name alone. The id type comes from
        // the dialect, since each kind writes an auto-increment key its own way.
        c->exec(
            QStringLiteral("CREATE TABLE t (id %1, name VARCHAR(40) DEFAULT '', d VARCHAR(10) DEFAULT '', "
                           "q DOUBLE PRECISION DEFAULT 0, m NUMERIC(15, 2) DEFAULT 0)")
                .arg(sql::identityColumn(kind())));
    }
    DbKind kind() const { return GetParam().kind; }
    std::unique_ptr<test::TestDatabase> database;
    // Declared after database, so it is destroyed first: the connection closes before its database
    // object goes.
    std::unique_ptr<db::Connection> c;
};

// Takes two rows through insert, key return, update and the dialect's fragments. Row a is dated
// 15/03/2567 and row b 01/12/2566, and the later expectations rest on that order.
TEST_P(DbOnKind, ThaiParametersRoundTripAndKeysComeBack) {
    if (!c)
        return;
    // The quote, the semicolon and the word DROP would break the statement if the value were
    // pasted into its text; as a parameter they have to come back unchanged.
    const qlonglong a = c->insertReturningId(
        QStringLiteral("INSERT INTO t (name, d, q) VALUES (?, ?, ?)"),
        {QStringLiteral("ลูกค้า ' ; DROP"), QStringLiteral("15/03/2567"), 1.5}, QStringLiteral("id"));
    // A closing ";" does not disturb the key query appended to the statement.
    const qlonglong b = c->insertReturningId(QStringLiteral("INSERT INTO t (name, d, q) VALUES (?, ?, ?); "),
                                             {QStringLiteral("สอง"), QStringLiteral("01/12/2566"), 2.25},
                                             QStringLiteral("id"));
    // The table is new and nothing else writes to it, so the second key follows the first
    // directly.
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT name FROM t WHERE id = ?"), {a}).toString(),
              QStringLiteral("ลูกค้า ' ; DROP"));
    // 1.5 and 2.25 are exact in binary, and so is their sum.
    EXPECT_DOUBLE_EQ(c->scalar(QStringLiteral("SELECT SUM(q) FROM t")).toDouble(), 3.75);
    // The amount fits NUMERIC(15, 2) exactly, so nothing may be lost on the way in or out.
    c->exec(QStringLiteral("UPDATE t SET m = ? WHERE id = ?"), {1234567.85, a});
    EXPECT_DOUBLE_EQ(c->scalar(QStringLiteral("SELECT m FROM t WHERE id = ?"), {a}).toDouble(), 1234567.85);
    // Row b was not named in the UPDATE and still has the column's default.
    EXPECT_DOUBLE_EQ(c->scalar(QStringLiteral("SELECT m FROM t WHERE id = ?"), {b}).toDouble(), 0.0);
    // Letter case: the upper-case comparison of the dialect finds the row however it is typed.
    const auto same = sql::equalsIgnoringCase(kind(), QStringLiteral("name"), QStringLiteral("สอง"));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT id FROM t WHERE ") + same.sql, same.params).toLongLong(), b);
    // The date key orders by year, month, day.
    const QString key = sql::dateKey(kind(), QStringLiteral("d"));
    // The keys are "25661201" for b and "25670315" for a, so b comes first.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT name FROM t ORDER BY %1").arg(key)).toString(),
              QStringLiteral("สอง"));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT %1 FROM t WHERE id = ?").arg(key), {a}).toString(),
              QStringLiteral("25670315"));
    // Sorted by id downwards, the first row is b, the one inserted last.
    EXPECT_EQ(c->scalar(sql::firstRows(kind(), QStringLiteral("SELECT name FROM t ORDER BY id DESC"), 1))
                  .toString(),
              QStringLiteral("สอง"));
    // Offset 1 with one row skips a and gives b.
    EXPECT_EQ(
        c->scalar(sql::page(kind(), QStringLiteral("SELECT name FROM t ORDER BY id"), 1, 1)).toString(),
        QStringLiteral("สอง"));
}

// The inner blocks matter: a Transaction ends with its scope, so each count after a block sees
// what the transaction left behind.
TEST_P(DbOnKind, TransactionRollsBackUnlessCommittedAndExecOneCounts) {
    if (!c)
        return;
    {
        // No commit follows, so the insert has to be undone when tx goes out of scope.
        db::Transaction tx(*c);
        c->exec(QStringLiteral("INSERT INTO t (name) VALUES (?)"), {QStringLiteral("x")});
    }
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 0);
    {
        db::Transaction tx(*c);
        c->exec(QStringLiteral("INSERT INTO t (name) VALUES (?)"), {QStringLiteral("y")});
        tx.commit();
    }
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 1);
    // Exactly one row is named "y" after the committed block, so the first call passes. It also
    // renames that row, and the second call looks for a name that no row has: zero rows changed
    // must be an error as well.
    EXPECT_NO_THROW(c->execOne(QStringLiteral("UPDATE t SET name = ? WHERE name = ?"),
                               {QStringLiteral("z"), QStringLiteral("y")}));
    EXPECT_THROW(c->execOne(QStringLiteral("UPDATE t SET name = ? WHERE name = ?"),
                            {QStringLiteral("z"), QStringLiteral("nobody")}),
                 DbError);
    EXPECT_THROW(c->exec(QStringLiteral("SELECT nosuch FROM t")), DbError);
}

// Checks that a failure is sorted into the program's own kinds and that the message is the
// program's text for that kind, equal on both routes.
TEST_P(DbOnKind, ATakenKeyAndATooLongTextAreRecognisedWithoutTheDatabasesText) {
    if (!c)
        return;
    // The row the cases run against. Its id is given by hand, which the identity column must
    // allow.
    c->exec(QStringLiteral("INSERT INTO t (id, name) VALUES (?, ?)"), {7, QStringLiteral("a")});
    struct Case {
        QString sql;
        QVariantList params;
        db::Failure failure;
    };
    std::vector<Case> cases = {
        {QStringLiteral("INSERT INTO t (id, name) VALUES (?, ?)"), {7, QStringLiteral("b")}, db::Failure::Duplicate}};
    // Eleven characters for a VARCHAR(10): one too many, counted in characters and not in bytes.
    if (kind() == DbKind::Postgres) // SQLite keeps a text of any length
        cases.push_back({QStringLiteral("UPDATE t SET d = ? WHERE id = ?"), {QStringLiteral("ก").repeated(11), 7},
                         db::Failure::TooLong});
    for (const Case& k : cases) {
        for (int run = 0; run < 2; ++run) { // the kept statement fails alike the second time
            try {
                c->exec(k.sql, k.params);
                // Reached only if exec did not throw. It records the failure and lets the
                // remaining runs go on.
                ADD_FAILURE() << k.sql.toStdString();
            } catch (const DbError& e) {
                EXPECT_EQ(e.failure(), k.failure) << e.message().toStdString();
                // Equality, not a search for a part: any text of the database added to the message
                // would fail here.
                EXPECT_EQ(e.message(), db::failureText(k.failure));
            }
        }
    }
    // The failed inserts left nothing behind; only the row with id 7 is there.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DbOnKind, testing::ValuesIn(testedPaths()), pathLabel);

// Adds a table p with five rows of known ids, 1 to 5, to the database made by the base class. The
// tests run on the kind's own driver only.
class NativeDb : public EmptyDatabase {
protected:
    void SetUp() override {
        // The base class goes first, as ready() and c depend on what it sets up.
        EmptyDatabase::SetUp();
        if (!ready())
            return;
        EXPECT_NE(c->driver(), db::Driver::Odbc);
        c->exec(QStringLiteral("CREATE TABLE p (id INTEGER PRIMARY KEY, name VARCHAR(20))"));
        for (int i = 1; i <= 5; ++i)
            c->exec(QStringLiteral("INSERT INTO p (id, name) VALUES (?, ?)"), {i, QStringLiteral("แถว %1").arg(i)});
    }
};

// Counts prepared statements to show that the same text is prepared once, and that many different
// texts do not make the cache grow past its limit.
TEST_P(NativeDb, StatementsArePreparedOnceAndTheCacheIsBounded) {
    if (!c)
        return;
    // The statements of SetUp may already be counted, so the test compares with this number and
    // not with zero.
    const int before = c->preparedCount();
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT name FROM p WHERE id = ?"), {i}).toString(),
                  QStringLiteral("แถว %1").arg(i));
    // Five runs with different values share one text, so the count rises by one.
    EXPECT_EQ(c->preparedCount(), before + 1);
    // The number is written into the SQL text itself, which makes each statement a different one.
    // Ten more than the limit are run, so some kept statements have to give way.
    for (int i = 0; i < db::Connection::PreparedLimit + 10; ++i)
        c->scalar(QStringLiteral("SELECT %1 FROM p WHERE id = ?").arg(i), {1});
    EXPECT_EQ(c->preparedCount(), db::Connection::PreparedLimit);
    // A table made again with other columns is read as it is now.
    c->exec(QStringLiteral("DROP TABLE p"));
    c->exec(QStringLiteral("CREATE TABLE p (id INTEGER PRIMARY KEY, name VARCHAR(20), extra INTEGER)"));
    c->exec(QStringLiteral("INSERT INTO p (id, name, extra) VALUES (?, ?, ?)"), {1, QStringLiteral("ใหม่"), 9});
    // Three columns, id, name and extra, show that the new table's shape is the one reported.
    EXPECT_EQ(c->exec(QStringLiteral("SELECT * FROM p WHERE id = ?"), {1}).record().count(), 3);
}

// Runs the same SQL text again while an earlier result of it is still being read. If both shared
// one kept statement, the inner run would move or end the outer walk.
TEST_P(NativeDb, AReadBeingWalkedIsNotRunAgainUnderItsReader) {
    if (!c)
        return;
    const QString byId = QStringLiteral("SELECT id, name FROM p WHERE id >= ? ORDER BY id");
    QSqlQuery outer = c->exec(byId, {1});
    QStringList seen;
    while (outer.next()) {
        // Started from the outer row's id, so the inner result's first row must be that same row.
        QSqlQuery inner = c->exec(byId, {outer.value(0)});
        ASSERT_TRUE(inner.next());
        EXPECT_EQ(inner.value(0).toInt(), outer.value(0).toInt());
        seen << outer.value(1).toString();
    }
    // All five rows were seen, so the inner runs neither cut the outer walk short nor set it back.
    EXPECT_EQ(seen.size(), 5);
    // A result read to its end leaves no lock: another workstation saves at once.
    auto other = database->connect();
    // outer still exists here, though read to its end. On SQLite a read lock still held by it
    // would keep this second connection from committing.
    db::Transaction tx(*other);
    other->exec(QStringLiteral("UPDATE p SET name = ? WHERE id = ?"), {QStringLiteral("x"), 1});
    EXPECT_NO_THROW(tx.commit());
}

INSTANTIATE_TEST_SUITE_P(Kinds, NativeDb, testing::ValuesIn(test::testedKinds()),
                         [](const auto& info) { return test::kindLabel(info.param); });

// Walks a table of connection strings and compares both the parts read from each and the driver
// chosen for it.
TEST(Db, ConnectionStringsAreReadForTheNativeDrivers) {
    struct Case {
        const char* text;
        DbKind kind;
        db::Driver driver;
        // Filled by position below: driver, server, port, database, user, password, sslMode. A
        // part the string does not name is expected empty, or 0 for the port.
        db::ConnectionTarget want;
    };
    const Case cases[] = {
        {"DRIVER={PostgreSQL Unicode};Server=10.0.0.5;Port=5433;Database=tamra;Uid=somchai;Pwd=Secret9;",
         DbKind::Postgres, db::Driver::Postgres,
         {"PostgreSQL Unicode", "10.0.0.5", 5433, "tamra", "somchai", "Secret9", ""}},
        // No port, keys in any case, spaces, unknown keys, a password in braces holding ";" and "}}".
        {" driver = {PostgreSQL ANSI} ; SERVER=db.shop.local;database=ร้าน;UID=u;BoolsAsChar=0;"
         "PWD={a;b}}c};SSLmode=require;",
         DbKind::Postgres, db::Driver::Postgres, {"PostgreSQL ANSI", "db.shop.local", 0, "ร้าน", "u", "a;b}c", "require"}},
        // No password at all.
        {"DRIVER={PostgreSQL Unicode};Servername=h;Port=5432;Database=d;UserName=v", DbKind::Postgres,
         db::Driver::Postgres, {"PostgreSQL Unicode", "h", 5432, "d", "v", "", ""}},
        {"DRIVER={SQLite3};Database=/srv/ร้าน ค้า/tamraservice.s3db;Timeout=1000;", DbKind::Sqlite,
         db::Driver::Sqlite, {"SQLite3", "", 0, "/srv/ร้าน ค้า/tamraservice.s3db", "", "", ""}},
        {"DRIVER={FreeTDS};Server=HOST;Port=1433;Database=tamra;Uid=sa;Pwd=p;TDS_Version=7.4;", DbKind::MsSql,
         db::Driver::Odbc, {"FreeTDS", "HOST", 1433, "tamra", "sa", "p", ""}},
        // Another ODBC driver named for the kind, or a data source name, stays on ODBC.
        {"DRIVER={Devart ODBC Driver for SQL};Server=h;", DbKind::Postgres, db::Driver::Odbc,
         {"Devart ODBC Driver for SQL", "h", 0, "", "", "", ""}},
        {"DSN=tamra;Uid=u;Pwd=p;", DbKind::Sqlite, db::Driver::Odbc, {"", "", 0, "", "u", "p", ""}},
    };
    for (const Case& k : cases) {
        const QString text = QString::fromUtf8(k.text);
        // Adds the connection string to the message of any check that fails in this round, as the
        // checks themselves do not say which case they belong to.
        SCOPED_TRACE(text.toStdString());
        const db::ConnectionTarget t = db::parseConnectionString(text);
        EXPECT_EQ(t.driver, QString::fromUtf8(k.want.driver.toUtf8()));
        EXPECT_EQ(t.server, k.want.server);
        EXPECT_EQ(t.port, k.want.port);
        EXPECT_EQ(t.database, k.want.database);
        EXPECT_EQ(t.user, k.want.user);
        EXPECT_EQ(t.password, k.want.password);
        EXPECT_EQ(t.sslMode, k.want.sslMode);
        // The kind alone does not decide: the same kind goes to its native driver or to ODBC
        // depending on the driver named in the string.
        EXPECT_EQ(db::driverFor(k.kind, text), k.driver);
    }
    // A ";" inside braces does not split the entry, the braces stay on it, and the empty entry
    // between two ";" is dropped.
    EXPECT_EQ(db::connectionEntries(QStringLiteral("A=1;Pwd={x;y};;B=2")),
              (QStringList{QStringLiteral("A=1"), QStringLiteral("Pwd={x;y}"), QStringLiteral("B=2")}));
}

// The directory does not exist, so the connection cannot open. Making the object stands outside
// the try block: the error is expected from exec, and its message must not show the password.
TEST(Db, ClosedConnectionReportsWithoutTheConnectionString) {
    for (db::Route route : {db::Route::Native, db::Route::Odbc}) {
        db::Connection c(QStringLiteral("DRIVER={SQLite3};Database=/nonexistent/dir/x.s3db;Pwd=secret;"),
                         DbKind::Sqlite, route);
        try {
            c.exec(QStringLiteral("SELECT 1"));
            ADD_FAILURE() << "expected an error";
        } catch (const DbError& e) {
            EXPECT_FALSE(e.message().contains(QStringLiteral("secret")));
        }
    }
}

// Checks the dialect as text, with the exact spacing, since the expected strings are compared
// whole.
TEST(SqlDialect, FragmentsPerKind) {
    EXPECT_EQ(sql::substr(DbKind::MsSql, QStringLiteral("x"), 1, 2), QStringLiteral("SUBSTRING(x, 1, 2)"));
    EXPECT_EQ(sql::concat(DbKind::MsSql, {QStringLiteral("a"), QStringLiteral("b")}),
              QStringLiteral("(a + b)"));
    EXPECT_EQ(sql::firstRows(DbKind::MsSql, QStringLiteral("SELECT DISTINCT a FROM t"), 5),
              QStringLiteral("SELECT DISTINCT TOP 5 a FROM t"));
    // MS SQL Server has no server here: its T-SQL is checked as text.
    const std::pair<QString, QString> tsql[] = {
        {sql::dateKey(DbKind::MsSql, QStringLiteral("d")),
         QStringLiteral("(SUBSTRING(d, 7, 4) + SUBSTRING(d, 4, 2) + SUBSTRING(d, 1, 2))")},
        {sql::length(DbKind::MsSql, QStringLiteral("x")), QStringLiteral("LEN(x)")},
        {sql::trim(DbKind::MsSql, QStringLiteral("x")), QStringLiteral("LTRIM(RTRIM(x))")},
        {sql::toText(DbKind::MsSql, QStringLiteral("n")), QStringLiteral("CAST(n AS NVARCHAR(50))")},
        {sql::firstRows(DbKind::MsSql, QStringLiteral(" select a FROM t ORDER BY a"), 1),
         QStringLiteral("select TOP 1 a FROM t ORDER BY a")},
        {sql::page(DbKind::MsSql, QStringLiteral("SELECT a FROM t ORDER BY a"), 20, 10),
         QStringLiteral("SELECT a FROM t ORDER BY a OFFSET 20 ROWS FETCH NEXT 10 ROWS ONLY")},
        {sql::identityColumn(DbKind::MsSql), QStringLiteral("INT IDENTITY(1,1) PRIMARY KEY")},
    };
    // The pairs hold what was built and what is wanted. The lower-case " select" entry shows that
    // the keyword is found in any case, kept as typed, and that the leading blank is trimmed.
    for (const auto& [got, want] : tsql)
        EXPECT_EQ(got, want);
    EXPECT_EQ(sql::firstRows(DbKind::Sqlite, QStringLiteral("SELECT a FROM t"), 5),
              QStringLiteral("SELECT a FROM t LIMIT 5"));
    // The comment line and the blank line add no entries of their own, which leaves the CREATE and
    // the INSERT.
    EXPECT_EQ(db::splitScript(QStringLiteral("-- c\nCREATE TABLE a (x INT);\n\nINSERT INTO a VALUES (1);\n"))
                  .size(),
              2);
}
