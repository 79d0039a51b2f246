// Lists read as they are shown, on each database kind: the search list's blocks around a row
// found, and the key-ordered list a screenful at a time.
#include "core/documents/pagedlist.h"
#include "core/tests/documentsfixture.h"

#include <QSqlQuery>

using namespace tamra::documents;
using tamra::test::DbKind;

namespace {

using PagedLists = tamra::test::DocumentsDb;

TEST_P(PagedLists, SearchListReadsBlocksAroundTheRowFound) {
    // 250 jobs whose names repeat, in another order than their numbers; a NULL name sorts first.
    QStringList expected;
    tamra::db::Transaction tx(*c);
    for (int i = 1; i <= 250; ++i) {
        const QString no = QStringLiteral("SV011%1").arg(i, 6, 10, QLatin1Char('0'));
        c->exec("INSERT INTO service (serv_no, cust_name) VALUES (?, ?)",
                    {no, i == 7 ? QVariant() : QVariant(QStringLiteral("n%1").arg((i * 37) % 90, 2, 10, QLatin1Char('0')))});
    }
    c->exec("INSERT INTO service (serv_no) VALUES (?)", {QStringLiteral("SV012000001")});
    tx.commit();
    QSqlQuery q = c->exec("SELECT serv_no FROM service WHERE serv_no LIKE 'SV011%' "
                              "ORDER BY COALESCE(cust_name, ''), serv_no");
    while (q.next())
        expected << q.value(0).toString();
    PagedList list(*c);
    PagedList::Query query;
    query.columns = {"serv_no", "cust_name"};
    query.from = "service";
    query.where = "serv_no >= ? AND serv_no < ?";
    query.params = {"SV011", "SV012"};
    query.orderColumn = "cust_name";
    query.tieColumn = "serv_no";
    list.setQuery(query);
    ASSERT_EQ(list.rowCount(), 250);
    EXPECT_EQ(list.value(0, 0), "SV011000007");
    const int row = list.locate("N8");
    ASSERT_GT(row, 200);
    EXPECT_TRUE(list.value(row, 1).startsWith("n8"));
    EXPECT_FALSE(list.value(row - 1, 1).startsWith("n8"));
    QStringList seen;
    for (int r = 0; r < 250; ++r)
        seen << list.value(r, 0);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(list.locate("n%"), -1); // typed wildcards are plain characters
    EXPECT_EQ(list.locate("zz"), -1);
}

// 250 rows, 201 of them within the condition: three screenfuls as the grid asks, each after the
// last key read, and the rest read at once; the whole statement holds the same rows.
TEST_P(PagedLists, KeyOrderedListReadsAScreenfulAfterTheLastKey) {
    {
        tamra::db::Transaction tx(*c);
        for (int i = 250; i >= 1; --i)
            c->exec("INSERT INTO customer (cust_no, cust_name) VALUES (?, ?)",
                    {QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0')), i % 5 == 0 ? "skip" : "keep"});
        tx.commit();
    }
    KeyPagedList list;
    list.setColumns({{"cust_no", "code", {}}, {"cust_name", "name", {}}});
    const KeyPagedList::Query query{"customer.cust_no, cust_name", "customer", "cust_name = ? OR cust_no = ?",
                                    {"keep", "C0250"}, {}, "customer.cust_no"};
    list.open(*c, query);
    ASSERT_TRUE(list.isOpen());
    EXPECT_EQ(list.rowCount(), KeyPagedList::kScreenful);
    EXPECT_EQ(list.value(0, "CUST_NO"), "C0001");
    EXPECT_EQ(list.data(list.index(3, 0)).toString(), "C0004");
    EXPECT_EQ(list.headerData(1, Qt::Horizontal).toString(), "name");
    EXPECT_TRUE(list.canFetchMore());
    list.fetchMore();
    EXPECT_EQ(list.rowCount(), 2 * KeyPagedList::kScreenful);
    EXPECT_EQ(list.value(100, "cust_no"), "C0126"); // C0005, C0010, ... are left out
    list.fetchAll();
    EXPECT_FALSE(list.canFetchMore());
    ASSERT_EQ(list.rowCount(), 201);
    EXPECT_EQ(list.value(200, "cust_no"), "C0250");
    QStringList whole;
    const auto all = query.whole();
    QSqlQuery q = c->exec(all.sql, all.params);
    while (q.next())
        whole << q.value(0).toString();
    QStringList read;
    for (int r = 0; r < list.rowCount(); ++r)
        read << list.value(r, "cust_no").toString();
    EXPECT_EQ(read, whole);

    // Ordered by the name first: every row once, screenful after screenful, as the whole statement.
    const KeyPagedList::Query byName{"cust_no, cust_name", "customer", "cust_name IN (?, ?)", {"keep", "skip"},
                                     "cust_name", "cust_no"};
    list.open(*c, byName);
    while (list.canFetchMore())
        list.fetchMore();
    ASSERT_EQ(list.rowCount(), 250);
    QSqlQuery named = c->exec(byName.whole().sql, byName.whole().params);
    for (int r = 0; named.next(); ++r)
        EXPECT_EQ(list.value(r, "cust_no").toString(), named.value(0).toString()) << r;
    EXPECT_EQ(list.value(199, "cust_name").toString(), "keep");
    EXPECT_EQ(list.value(200, "cust_name").toString(), "skip");

    // A refused statement leaves the list closed and empty.
    EXPECT_THROW(list.open(*c, {"cust_no", "no_such_table", {}, {}, {}, "cust_no"}), tamra::db::DbError);
    EXPECT_FALSE(list.isOpen());
    EXPECT_EQ(list.rowCount(), 0);
}

TEST_P(PagedLists, AListOfExactlyAScreenfulIsKnownToEndWithItsFirstScreen) {
    const int screenful = KeyPagedList::kScreenful;
    {
        tamra::db::Transaction tx(*c);
        for (int i = 1; i <= screenful + 1; ++i)
            c->exec("INSERT INTO customer (cust_no, cust_name) VALUES (?, ?)",
                    {QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0')), "n"});
        tx.commit();
    }
    KeyPagedList list;
    list.setColumns({{"cust_no", "code", {}}});
    for (int rows : {screenful, screenful + 1}) {
        list.open(*c, {"cust_no", "customer", "cust_no <= ?", {QStringLiteral("C%1").arg(rows, 4, 10, QLatin1Char('0'))},
                       {}, "cust_no"});
        EXPECT_EQ(list.rowCount(), screenful) << rows;
        EXPECT_EQ(list.canFetchMore(), rows > screenful) << rows; // no second look for rows that are not there
        list.fetchAll();
        ASSERT_EQ(list.rowCount(), rows);
        EXPECT_EQ(list.value(rows - 1, "cust_no"), QStringLiteral("C%1").arg(rows, 4, 10, QLatin1Char('0')));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PagedLists, testing::ValuesIn(tamra::test::testedKinds()),
                         tamra::test::kindName);

} // namespace
