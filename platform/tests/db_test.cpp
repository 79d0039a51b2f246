#include "platform/db.h"
#include "platform/sqldialect.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

using namespace tamra;
using tamra::db::DbError;
using tamra::db::DbKind;

class DbOnKind : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        database = test::TestDatabase::create(GetParam(), false);
        c = database->connect();
        ASSERT_TRUE(c->isOpen()) << c->lastError().toStdString();
        c->exec(
            QStringLiteral("CREATE TABLE t (id %1, name VARCHAR(40) DEFAULT '', d VARCHAR(10) DEFAULT '', "
                           "q DOUBLE PRECISION DEFAULT 0)")
                .arg(sql::identityColumn(GetParam())));
    }
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<db::Connection> c;
};

TEST_P(DbOnKind, ThaiParametersRoundTripAndKeysComeBack) {
    const qlonglong a = c->insertReturningId(
        QStringLiteral("INSERT INTO t (name, d, q) VALUES (?, ?, ?)"),
        {QStringLiteral("ลูกค้า ' ; DROP"), QStringLiteral("15/03/2567"), 1.5}, QStringLiteral("id"));
    // A closing ";" does not disturb the key query appended to the statement.
    const qlonglong b = c->insertReturningId(QStringLiteral("INSERT INTO t (name, d, q) VALUES (?, ?, ?); "),
                                             {QStringLiteral("สอง"), QStringLiteral("01/12/2566"), 2.25},
                                             QStringLiteral("id"));
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT name FROM t WHERE id = ?"), {a}).toString(),
              QStringLiteral("ลูกค้า ' ; DROP"));
    EXPECT_DOUBLE_EQ(c->scalar(QStringLiteral("SELECT SUM(q) FROM t")).toDouble(), 3.75);
    // The date key orders by year, month, day.
    const QString key = sql::dateKey(GetParam(), QStringLiteral("d"));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT name FROM t ORDER BY %1").arg(key)).toString(),
              QStringLiteral("สอง"));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT %1 FROM t WHERE id = ?").arg(key), {a}).toString(),
              QStringLiteral("25670315"));
    EXPECT_EQ(c->scalar(sql::firstRows(GetParam(), QStringLiteral("SELECT name FROM t ORDER BY id DESC"), 1))
                  .toString(),
              QStringLiteral("สอง"));
    EXPECT_EQ(
        c->scalar(sql::page(GetParam(), QStringLiteral("SELECT name FROM t ORDER BY id"), 1, 1)).toString(),
        QStringLiteral("สอง"));
}

TEST_P(DbOnKind, TransactionRollsBackUnlessCommittedAndExecOneCounts) {
    {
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
    EXPECT_NO_THROW(c->execOne(QStringLiteral("UPDATE t SET name = ? WHERE name = ?"),
                               {QStringLiteral("z"), QStringLiteral("y")}));
    EXPECT_THROW(c->execOne(QStringLiteral("UPDATE t SET name = ? WHERE name = ?"),
                            {QStringLiteral("z"), QStringLiteral("nobody")}),
                 DbError);
    EXPECT_THROW(c->exec(QStringLiteral("SELECT nosuch FROM t")), DbError);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DbOnKind, testing::ValuesIn(test::testedKinds()),
                         [](const auto& info) { return test::kindLabel(info.param); });

TEST(Db, ClosedConnectionReportsWithoutTheConnectionString) {
    db::Connection c(QStringLiteral("DRIVER={SQLite3};Database=/nonexistent/dir/x.s3db;Pwd=secret;"),
                     DbKind::Sqlite);
    try {
        c.exec(QStringLiteral("SELECT 1"));
        FAIL() << "expected an error";
    } catch (const DbError& e) {
        EXPECT_FALSE(e.message().contains(QStringLiteral("secret")));
    }
}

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
    for (const auto& [got, want] : tsql)
        EXPECT_EQ(got, want);
    EXPECT_EQ(sql::firstRows(DbKind::Sqlite, QStringLiteral("SELECT a FROM t"), 5),
              QStringLiteral("SELECT a FROM t LIMIT 5"));
    EXPECT_EQ(db::splitScript(QStringLiteral("-- c\nCREATE TABLE a (x INT);\n\nINSERT INTO a VALUES (1);\n"))
                  .size(),
              2);
}
