// The counters window: the highest number of each series per database kind, and a store that
// never sets back a number issued meanwhile.
#include "core/counters.h"
#include "core/sharedstate.h"
#include "core/tcheck_head.h"
#include "platform/sqldialect.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

using namespace tamra;
using tamra::test::ScriptedMessages;
using tamra::test::TestDatabase;

// Lets a failed comparison print readable text. It stands in the global namespace, beside QString,
// because GoogleTest finds it by argument-dependent lookup; inside the unnamed namespace it would
// not be found.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// In the order of the window's boxes: entry 0 belongs to Number1, entry 9 to Number10. The
// comparisons between que() and boxes() rest on this order.
const char* const QueColumns[] = {"que_inv_n",  "que_inv_v", "que_ord_n", "que_ord_v", "que_quo2_n",
                                  "que_quo2_v", "que_quo_n", "que_quo_v", "que_srv_n", "que_srv_v"};

// Runs each test once per database kind on a database of its own. The connection c seeds and
// checks the data, while other plays a second workstation.
class Counters : public ::testing::TestWithParam<db::DbKind> {
protected:
    void SetUp() override {
        // The return leaves SetUp only. The test body is skipped too, but TearDown still runs,
        // with window null, and deleting null does nothing.
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        resetShared();
        database = TestDatabase::create(GetParam());
        c = database->connect();
        other = database->connect();
        shared().DbConnectionString = database->connectionString();
        shared().DbDialect = db::kindText(GetParam());
        shared().LangCode = QStringLiteral("0");
        // The seed prefixes: TINV (sales), TREC (purchases), TORD (orders), TQUO (quotations), TSRV.
        for (const char* no : {"TINV1000005", "TINV1000012", "TINV2000003", "XINV1000099", "TINV1"})
            doc("invoice", no);
        // The highest number of the second series is not the last one inserted, so picking the
        // latest row would fail.
        for (const char* no : {"TREC3000001", "TREC4000010", "TREC4000009"})
            doc("order0", no);
        for (const char* no : {"TORD5000007", "TORD6000002"})
            doc("tmpord", no);
        doc("quotation", "TQUO8000001");
        // This table keeps its number in serv_no, so the doc helper, which writes inv_no, cannot
        // be used.
        c->exec("INSERT INTO service (serv_no) VALUES ('TSRV1000004')");
        c->exec("INSERT INTO service (serv_no) VALUES ('TSRV2000009')");
    }
    void TearDown() override {
        // The window goes before the database members, which are destroyed after TearDown. The
        // QPointer is null if the window was never opened or has already been deleted.
        delete window;
        resetShared();
    }
    void doc(const char* table, const char* no) {
        c->exec(QStringLiteral("INSERT INTO %1 (inv_no) VALUES (?)").arg(QLatin1String(table)),
                {QString(no)});
    }
    QStringList que() {
        QStringList out;
        for (const char* col : QueColumns)
            out << c->scalar(QStringLiteral("SELECT %1 FROM que").arg(QLatin1String(col))).toString();
        return out;
    }
    QStringList boxes() {
        QStringList out;
        for (int i = 1; i <= counters::SeriesCount; ++i)
            out << window->findChild<QLineEdit*>(QStringLiteral("Number%1").arg(i))->text();
        return out;
    }
    void openWindow() {
        window = new Tcheck_head;
        // Showing triggers the first load before show() returns, so the boxes can be read straight
        // away.
        window->show();
    }
    void adjust() { window->findChild<QAbstractButton*>("AdjustButton")->click(); }

    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<db::Connection> c, other;
    ScriptedMessages messages;
    QPointer<Tcheck_head> window;
};

// One entry per series. The seventh is empty because the only quotation in the seed data has 8
// after its prefix.
const QStringList Expected{
    "TINV1000012", "TINV2000003", "TREC3000001", "TREC4000010", "TORD5000007", "TORD6000002", "",
    "TQUO8000001", "TSRV1000004", "TSRV2000009"};

} // namespace

TEST_P(Counters, ShowsAndStoresTheHighestNumberOfEachSeries) {
    openWindow();
    EXPECT_EQ(window->queKey(), 1);
    EXPECT_EQ(boxes(), Expected);
    // Another workstation numbers a sale while the window is open: the store sees it.
    other->exec("INSERT INTO invoice (inv_no) VALUES ('TINV1000013')");
    adjust();
    EXPECT_EQ(messages.texts(), QStringList{Tcheck_head::Done});
    // Only the first series changes: 1000013 follows 1000012, and both the table and the boxes
    // must show it.
    QStringList stored = Expected;
    stored[0] = "TINV1000013";
    EXPECT_EQ(que(), stored);
    EXPECT_EQ(boxes(), stored);
}

TEST_P(Counters, NewPrefixesShortPrefixesAndMissingRow) {
    // Gives the third counter a value first, so the test can tell a counter left alone from one
    // overwritten with an empty text.
    c->exec("UPDATE que SET que_ord_n = 'TREC3000001'");
    // Covers two cases at once: PREFIX5 changes to another four-letter prefix for orders, and
    // PREFIX3, used for purchases, is cut to two letters.
    c->exec("UPDATE Sorvigsys SET PREFIX5 = 'XORD', PREFIX3 = 'AB'");
    c->exec("INSERT INTO tmpord (inv_no) VALUES ('XORD5000003')");
    c->exec("INSERT INTO tmpord (inv_no) VALUES ('XORD6000004')");
    openWindow();
    QStringList b = boxes();
    EXPECT_EQ(b[4], "XORD5000003"); // both order series follow PREFIX5
    EXPECT_EQ(b[5], "XORD6000004");
    EXPECT_EQ(b[2], ""); // a short prefix matches nothing
    adjust();
    EXPECT_EQ(que()[2], "TREC3000001"); // ...and does not empty the counter
    EXPECT_EQ(que()[4], "XORD5000003");
    EXPECT_EQ(que()[6], ""); // no quotation of kind 7: an empty counter

    // No que row: a failure, not a success.
    messages.clear();
    // With the row gone, the update has nothing to change, and that must be reported as Failed
    // even though the numbers themselves can still be read.
    c->exec("DELETE FROM que");
    adjust();
    EXPECT_EQ(messages.texts(), QStringList{Tcheck_head::Failed});
}

TEST_P(Counters, UnknownDatabaseKindStoresNothing) {
    // Changed after SetUp, so only the window sees the unknown kind; the fixture's own connections
    // keep the real one and can still read que.
    shared().DbDialect = QStringLiteral("5");
    openWindow();
    EXPECT_EQ(messages.texts(), QStringList{Tcheck_head::UnknownKindThai});
    EXPECT_EQ(boxes(), QStringList(10, QString()));
    const QStringList before = que();
    messages.clear();
    adjust();
    // The warning comes again on each click, not just when the window opens, and the counters stay
    // as they were.
    EXPECT_EQ(messages.texts(), QStringList{Tcheck_head::UnknownKindThai});
    EXPECT_EQ(que(), before);
}

// Checks the text alone, with no database. For MS SQL the head "TINV1" also becomes a range, from
// "TINV1" up to but not including "TINV2", made by raising the last character; the substring test
// stays as the exact condition. Postgres gets the substring test only, and an unknown kind an
// empty statement.
TEST(CountersSql, TextPerKind) {
    const sql::Statement ms = sql::highestNumberWithHead(db::DbKind::MsSql, "invoice", "inv_no", "TINV1");
    EXPECT_EQ(ms.sql, "SELECT MAX(inv_no) FROM invoice WHERE inv_no >= ? AND inv_no < ? AND "
                      "SUBSTRING(inv_no, 1, 5) = ?");
    EXPECT_EQ(ms.params, (QVariantList{"TINV1", "TINV2", "TINV1"}));
    const sql::Statement pg = sql::highestNumberWithHead(db::DbKind::Postgres, "service", "serv_no", "TSRV2");
    EXPECT_EQ(pg.sql, "SELECT MAX(serv_no) FROM service WHERE substr(serv_no, 1, 5) = ?");
    EXPECT_TRUE(sql::highestNumberWithHead(db::DbKind::Unknown, "invoice", "inv_no", "TINV1").sql.isEmpty());
}

// The kind's label becomes part of each test name, so a failure shows which database it came from.
INSTANTIATE_TEST_SUITE_P(Kinds, Counters, ::testing::ValuesIn(tamra::test::testedKinds()),
                         [](const auto& info) { return tamra::test::kindLabel(info.param); });
