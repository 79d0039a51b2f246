// The report frame: branch filter, date keys and their SQL per database kind, and runs on the
// databases.
#include "core/frames/reportframe.h"
#include "core/sharedstate.h"
#include "tests/support/testsupport.h"

#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QTemporaryDir>
#include <QDateTime>
#include <QGuiApplication>

#include <algorithm>

#include <gtest/gtest.h>

using tamra::db::DbKind;

// Checks what the report windows share: turning a branch choice into a filter, dates into sortable
// keys, a rows statement into its totals, and rows into a CSV file, then running statements into a
// grid. The first tests need no database and compare text or numbers. The others run once for each
// tested database kind on a small job table, through a ReportFrame that finds its database in
// shared(). They also cover what the user sees when a statement fails, reading a screenful at a
// time or whole, and locks against another connection.
TEST(ReportFrame, BranchFilterFromTextGivesEmptyForAllAndTheTrimmedTextOtherwise) {
    const struct {
        const char* text;
        const char* filter;
    } cases[] = {{"ทั้งหมด", ""}, {"All", ""}, {" 001 ", "001"}, {"001", "001"}, {"all", "all"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(tamra::BranchFilterFromText(QString::fromUtf8(c.text)), QString::fromUtf8(c.filter)) << c.text;
    EXPECT_FALSE(tamra::BranchFilterFromText(QStringLiteral("All")).isNull()); // bound as '' not NULL
}

// The text is day/month/year with the Buddhist year, 543 ahead: 5 March 2024 is 05/03/2567 and
// gives 25670305. Both ways of making a key must agree, because a key made from a picker's date is
// compared with keys made from stored text.
TEST(ReportFrame, DateKeyIsYearMonthDayOfTheBuddhistText) {
    EXPECT_EQ(tamra::DateKeyFromText(QStringLiteral("05/03/2567")), QStringLiteral("25670305"));
    EXPECT_EQ(tamra::DateKeyFromDate(QDate(2024, 3, 5)), QStringLiteral("25670305"));
    // Keys order as dates: the last day of a month before the first of the next.
    EXPECT_LT(tamra::DateKeyFromText(QStringLiteral("31/01/2567")), tamra::DateKeyFromText(QStringLiteral("01/02/2567")));
}

// The expression cuts the stored dd/mm/yyyy text into year, month and day, counting positions from
// 1. The two placeholders take the lower key and then the upper, and BETWEEN includes both. The
// joining differs by kind: + on SQL Server, || on SQLite and PostgreSQL, and CONCAT on MySQL,
// where || means OR by default.
TEST(ReportFrame, DateKeyRangeIsWrittenPerDatabaseKind) {
    EXPECT_EQ(tamra::dateKeyBetween(DbKind::MsSql, "s.serv_date"),
              QStringLiteral("(SUBSTRING(s.serv_date, 7, 4) + SUBSTRING(s.serv_date, 4, 2) + "
                             "SUBSTRING(s.serv_date, 1, 2)) BETWEEN ? AND ?"));
    EXPECT_EQ(tamra::dateKeyBetween(DbKind::Sqlite, "d"),
              QStringLiteral("(substr(d, 7, 4) || substr(d, 4, 2) || substr(d, 1, 2)) BETWEEN ? AND ?"));
    EXPECT_EQ(tamra::dateKeyBetween(DbKind::Postgres, "d"), tamra::dateKeyBetween(DbKind::Sqlite, "d"));
    EXPECT_TRUE(tamra::dateKeyBetween(DbKind::MySql, "d").startsWith(QStringLiteral("CONCAT(SUBSTRING(d, 7, 4)")));
}

// The rows statement becomes a derived table and its columns are summed by their aliases, so the
// totals follow the same conditions as the grid. The outer order has to go, since SQL Server
// refuses one inside a derived table. The parameters pass through unchanged and must stay in the
// same order.
TEST(ReportFrame, TotalsAreOneAggregateOverTheRowsStatementWithoutItsOrder) {
    const tamra::ReportQuery rows{QStringLiteral("SELECT a.x AS amount, a.y AS vat FROM a WHERE a.d BETWEEN ? AND ? "
                                                 "AND a.k IN (SELECT k FROM b ORDER BY k) ORDER BY a.no, a.line"),
                                  {QStringLiteral("1"), QStringLiteral("2")}};
    const tamra::ReportQuery t = tamra::totalsQuery(rows, {QStringLiteral("amount"), QStringLiteral("vat")});
    EXPECT_EQ(t.sql, QStringLiteral("SELECT COALESCE(SUM(rows_.amount), 0) AS amount, COALESCE(SUM(rows_.vat), 0) AS vat "
                                    "FROM (SELECT a.x AS amount, a.y AS vat FROM a WHERE a.d BETWEEN ? AND ? AND a.k IN "
                                    "(SELECT k FROM b ORDER BY k)) rows_"));
    EXPECT_EQ(t.params, rows.params);
    // An order inside parentheses is a sub-select's own and stays.
    EXPECT_EQ(tamra::withoutOrder(QStringLiteral("SELECT x FROM (SELECT x FROM a ORDER BY x) t")),
              QStringLiteral("SELECT x FROM (SELECT x FROM a ORDER BY x) t"));
}

// Amounts become whole numbers of 1/10000. 123.45678 gives 1234568, and 0.1 + 0.2, which is not
// exactly 0.3 as a double, still gives 3000. Negative amounts round to the nearest unit too:
// -0.00006 is -0.6 of a unit and becomes -1.
TEST(ReportFrame, MoneyUnitsAreTheNearestTenThousandth) {
    const struct {
        double amount;
        qint64 units;
    } cases[] = {{1.5, 15000}, {2.00004, 20000}, {-0.00006, -1}, {123.45678, 1234568}, {0.1 + 0.2, 3000}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(tamra::reportMoneyUnits(c.amount), c.units) << c.amount;
    EXPECT_EQ(tamra::reportMoneyUnits(QVariant()), 0); // NULL
    EXPECT_DOUBLE_EQ(tamra::reportMoneyValue(1234568), 123.4568);
}

TEST(ReportFrame, QuotedCsvDoublesEmbeddedQuotesAndIsWrittenInWindows874) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    // The rows hold the awkward values: quotes inside a text, a long number kept as text, a NULL,
    // an empty text, and a million that must not turn into exponent form.
    const std::vector<QVariantList> rows = {
        {QStringLiteral("P-0000000000001234"), QStringLiteral("สาย \"USB\" 2 m"), 2.5, QVariant()},
        {QStringLiteral(""), QStringLiteral("ก"), 1000000.0, 7},
    };
    ASSERT_TRUE(tamra::writeQuotedCsv(path, {"pro_no", "pro_name", "pro_qty", "tax"}, rows));
    QFile f(path);
    // Opened without text mode, so the line ends are compared as the bytes in the file.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each field is quoted and followed by a semicolon, the last one included, and each line ends
    // with CR LF. NULL and empty text both come out as an empty pair of quotes. Thai letters take
    // one byte each.
    QByteArray expected = "\"pro_no\";\"pro_name\";\"pro_qty\";\"tax\";\r\n"
                          "\"P-0000000000001234\";\"\xca\xd2\xc2 \"\"USB\"\" 2 m\";\"2.5\";\"\";\r\n"
                          "\"\";\"\xa1\";\"1000000\";\"7\";\r\n";
    EXPECT_EQ(f.readAll(), expected);
    // A folder where the file should be: nothing written, and false.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("taken.csv"))));
    EXPECT_FALSE(tamra::writeQuotedCsv(dir.filePath(QStringLiteral("taken.csv")), {"a"}, rows));
}

// ---------------------------------------------------------------- on the databases

namespace {

// Gives each test a database with a seven-row job table and points the shared settings at it. A
// frame is not handed a connection, so shared() must be filled before it runs a statement. If the
// kind's server is missing, database stays null and the tests return at once.
class ReportFrameOnKind : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        database = tamra::test::TestDatabase::create(GetParam(), false);
        auto c = database->connect();
        ASSERT_TRUE(c->isOpen()) << c->lastError().toStdString();
        c->exec(QStringLiteral("CREATE TABLE job (no VARCHAR(4) NOT NULL PRIMARY KEY, job_date VARCHAR(10))"));
        // The dates sit on the edges of the ranges tested: a leap day, the first and last day of
        // March, the days next to them, and one March date a year earlier. The letters let a
        // result be read as a short string.
        const char* const dates[][2] = {{"a", "28/02/2567"}, {"b", "29/02/2567"}, {"c", "01/03/2567"},
                                        {"d", "15/03/2567"}, {"e", "31/03/2567"}, {"f", "01/04/2567"},
                                        {"g", "01/03/2566"}};
        for (const auto& d : dates)
            c->exec(QStringLiteral("INSERT INTO job (no, job_date) VALUES (?, ?)"),
                    {QString::fromLatin1(d[0]), QString::fromLatin1(d[1])});
        tamra::resetShared();
        tamra::shared().DbConnectionString = database->connectionString();
        tamra::shared().DbDialect = tamra::db::kindText(GetParam());
    }
    void TearDown() override { tamra::resetShared(); }

    // The jobs whose date lies in the range of two pickers' moments.
    QString jobsBetween(tamra::ReportFrame& frame, const QDateTime& from, const QDateTime& to) {
        tamra::ResultModel model;
        const tamra::ReportQuery q{QStringLiteral("SELECT no FROM job WHERE ") +
                                       tamra::dateKeyBetween(GetParam(), QStringLiteral("job_date")) +
                                       QStringLiteral(" ORDER BY no"),
                                   {tamra::DateKeyFromDate(from.date()), tamra::DateKeyFromDate(to.date())}};
        // Read whole, so the loop below sees all rows and not just the first screenful. EXPECT is
        // used because ASSERT returns without a value and cannot stand in a function that returns
        // text.
        EXPECT_TRUE(frame.runInto(model, q, true));
        QString out;
        for (int r = 0; r < model.rowCount(); ++r)
            out += model.value(r, QStringLiteral("no")).toString();
        return out;
    }
    std::unique_ptr<tamra::test::TestDatabase> database;
};

} // namespace

TEST_P(ReportFrameOnKind, DateRangeTakesBothEndDaysWhateverTheTimeOfThePickers) {
    if (!database)
        return;
    tamra::test::ScriptedMessages messages;
    tamra::ReportFrame frame;
    const QTime start(0, 0, 0), end(23, 59, 59);
    const struct {
        QDate from, to;
        QTime fromTime, toTime;
        const char* jobs;
    } cases[] = {
        {{2024, 3, 1}, {2024, 3, 31}, start, end, "cde"},   // both ends included
        {{2024, 3, 1}, {2024, 3, 31}, end, start, "cde"},   // the day counts, not the time of day
        {{2024, 2, 29}, {2024, 2, 29}, start, end, "b"},    // one day
        {{2024, 2, 29}, {2024, 2, 29}, end, end, "b"},
        {{2024, 3, 31}, {2024, 3, 1}, start, end, ""},      // reversed: nothing
        {{2024, 2, 28}, {2024, 4, 1}, end, start, "abcdef"}, // across months, not the year before
    };
    for (const auto& c : cases)
        EXPECT_EQ(jobsBetween(frame, QDateTime(c.from, c.fromTime), QDateTime(c.to, c.toTime)),
                  QString::fromLatin1(c.jobs))
            << c.from.toString(Qt::ISODate).toStdString() << " " << c.to.toString(Qt::ISODate).toStdString();
    // A range that finds nothing is a normal result and must not raise a message.
    EXPECT_TRUE(messages.shown.empty());
}

// The database's own text (driver, table and column names) never reaches the user.
TEST_P(ReportFrameOnKind, FailedRunShowsAPlainMessageAndLeavesTheGridEmpty) {
    if (!database)
        return;
    tamra::test::ScriptedMessages messages;
    tamra::ReportFrame frame;
    tamra::ResultModel model;
    model.setColumns({{"no", "no", {}}});
    // Fills the grid first, so the failing runs below have rows to clear away.
    ASSERT_TRUE(frame.runInto(model, {QStringLiteral("SELECT no FROM job"), {}}));
    EXPECT_EQ(model.rowCount(), 7);
    // Both ways of reading must fail alike: one message, no rows and a closed model. The good run
    // at the end of each turn also refills the grid for the next one. It matters most on
    // PostgreSQL, where a failed statement blocks the rest of its transaction until that is rolled
    // back.
    for (bool readAll : {false, true}) {
        messages.clear();
        EXPECT_FALSE(frame.runInto(model, {QStringLiteral("SELECT no, nosuchcolumn FROM job"), {}}, readAll));
        EXPECT_EQ(model.rowCount(), 0);
        EXPECT_FALSE(model.isOpen());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.last(), QStringLiteral("ไม่สามารถดำเนินการได้...")) << messages.last().toStdString();
        // The connection is usable again at once.
        EXPECT_TRUE(frame.runInto(model, {QStringLiteral("SELECT no FROM job"), {}}, readAll));
        EXPECT_EQ(model.rowCount(), 7);
    }
}

TEST_P(ReportFrameOnKind, ReadingWholeShowsTheRowsAsTheyComeAndAScreenfulOtherwise) {
    if (!database)
        return;
    tamra::test::ScriptedMessages messages;
    auto c = database->connect();
    c->exec(QStringLiteral("DELETE FROM job"));
    {
        // One transaction for all 12000 rows, as committing each row by itself would be far
        // slower.
        tamra::db::Transaction tx(*c);
        for (int i = 0; i < 12000; ++i)
            c->exec(QStringLiteral("INSERT INTO job (no, job_date) VALUES (?, ?)"),
                    {QString::number(i, 36), QStringLiteral("01/03/2567")});
        // In base 36 the numbers up to 11999 take at most three characters, so they fit the
        // four-character key and stay unique.
        tx.commit();
    }
    tamra::ReportFrame frame;
    tamra::ResultModel model;
    ASSERT_TRUE(frame.runInto(model, {QStringLiteral("SELECT no FROM job ORDER BY no"), {}}));
    // Without the last argument runInto stops after one screenful, and each fetchMore adds one
    // more.
    EXPECT_EQ(model.rowCount(), tamra::ResultModel::kScreenful);
    EXPECT_TRUE(model.canFetchMore());
    model.fetchMore();
    EXPECT_EQ(model.rowCount(), 2 * tamra::ResultModel::kScreenful);
    std::vector<int> inserted;
    // Rows are added at the end, so last + 1 is the row count after each step.
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int, int last) {
        inserted.push_back(last + 1);
    });
    model.fetchAll();
    EXPECT_EQ(model.rowCount(), 12000);
    EXPECT_GE(inserted.size(), 3u); // in steps, not at the end alone
    EXPECT_EQ(inserted.back(), 12000);
    EXPECT_FALSE(model.canFetchMore());

    // A run read whole shows the busy cursor while its rows come in, and not after.
    tamra::ResultModel whole;
    std::vector<bool> busy;
    QObject::connect(&whole, &QAbstractItemModel::rowsInserted, [&] {
        // overrideCursor() is null when no cursor is set, so it has to be tested before its shape
        // is read.
        busy.push_back(QGuiApplication::overrideCursor() &&
                       QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor);
    });
    ASSERT_TRUE(frame.runInto(whole, {QStringLiteral("SELECT no FROM job ORDER BY no"), {}}, true));
    EXPECT_EQ(whole.rowCount(), 12000);
    // At least two steps must have been seen, or the comparison below would also pass with nothing
    // recorded.
    EXPECT_GE(busy.size(), 2u);
    EXPECT_EQ(std::count(busy.begin(), busy.end(), true), std::ptrdiff_t(busy.size()));
    // The override cursor must be taken off again as often as it was set, or the whole application
    // would go on showing it as busy.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_P(ReportFrameOnKind, AGridReadAScreenfulAtATimeHoldsNoLockAgainstAnotherWorkstation) {
    if (!database)
        return;
    tamra::test::ScriptedMessages messages;
    auto other = database->connect();
    {
        // With the seven jobs from SetUp this makes 507 rows, more than one screenful, so the grid
        // is left with rows still to read.
        tamra::db::Transaction tx(*other);
        for (int i = 0; i < 500; ++i)
            other->exec(QStringLiteral("INSERT INTO job (no, job_date) VALUES (?, ?)"),
                        {QStringLiteral("x%1").arg(i), QStringLiteral("01/03/2567")});
        tx.commit();
    }
    tamra::ReportFrame frame;
    tamra::ResultModel model;
    ASSERT_TRUE(frame.runInto(model, {QStringLiteral("SELECT no, job_date FROM job ORDER BY no"), {}}));
    ASSERT_TRUE(model.canFetchMore()); // half read
    const auto wait = tamra::db::lockWait();
    // The writer is opened with a wait of one second, so a lock held by the half-read grid would
    // show as an error and not as a long pause. The earlier wait is put back at once for later
    // connections.
    tamra::db::setLockWait(std::chrono::milliseconds(1000));
    auto writer = database->connect();
    tamra::db::setLockWait(wait);
    // The update touches every row, those already read and those still to come, so a read lock
    // left on any of them would stop it. It changes only the date and not the key the grid is
    // ordered by, so the total of 507 must still hold.
    EXPECT_NO_THROW({
        tamra::db::Transaction tx(*writer);
        writer->exec(QStringLiteral("UPDATE job SET job_date = ?"), {QStringLiteral("02/03/2567")});
        tx.commit();
    });
    model.fetchAll(); // the rest as they were when the run began, or as they are now
    EXPECT_EQ(model.rowCount(), 507);
}

TEST_P(ReportFrameOnKind, BranchListAndTotalsOverTheRows) {
    if (!database)
        return;
    tamra::test::ScriptedMessages messages;
    auto c = database->connect();
    c->exec(QStringLiteral("CREATE TABLE invoice (inv_no VARCHAR(11), of_no VARCHAR(3), amount DOUBLE PRECISION)"));
    // Branch 002 appears twice and must be listed once. The rows with a NULL and with an empty
    // branch must give no entry.
    c->exec(QStringLiteral("INSERT INTO invoice VALUES ('a', '002', 1.25), ('b', '001', 2.5), ('c', '002', NULL), "
                           "('d', NULL, 4), ('e', '', 8)"));
    tamra::ReportFrame frame;
    QComboBox box;
    frame.fillBranchList(&box, tamra::BranchSource::Sales, false);
    ASSERT_EQ(box.count(), 3); // no entry for a branch left empty
    EXPECT_EQ(box.itemText(0), QStringLiteral("ทั้งหมด"));
    EXPECT_EQ(box.itemText(1), QStringLiteral("001"));
    EXPECT_EQ(box.itemText(2), QStringLiteral("002"));
    EXPECT_EQ(tamra::ReportFrame::branchFilterOf(&box), QString());
    // setEditText has no effect on a box that cannot be edited, so this also depends on
    // fillBranchList having made it editable.
    box.setEditText(QStringLiteral(" 002 "));
    EXPECT_EQ(tamra::ReportFrame::branchFilterOf(&box), QStringLiteral("002"));
    // Filling the same box again replaces its entries. The last argument chooses the English word
    // for all branches.
    frame.fillBranchList(&box, tamra::BranchSource::Sales, true);
    EXPECT_EQ(box.itemText(0), QStringLiteral("All"));

    const tamra::ReportQuery rows{QStringLiteral("SELECT inv_no, amount FROM invoice WHERE of_no = ? ORDER BY inv_no"),
                                  {QStringLiteral("002")}};
    const auto totals = frame.readTotals(rows, {QStringLiteral("amount")});
    ASSERT_TRUE(totals.has_value());
    // Branch 002 has 1.25 and a NULL, which SUM skips. A row without an amount therefore does not
    // spoil the total.
    EXPECT_DOUBLE_EQ(totals->at(0), 1.25);
    const auto none = frame.readTotals({QStringLiteral("SELECT amount FROM invoice WHERE of_no = 'x'"), {}},
                                       {QStringLiteral("amount")});
    // A result that holds 0 means that no rows matched. A failed statement gives no result at all,
    // as checked below, so callers can tell the two apart.
    ASSERT_TRUE(none.has_value());
    EXPECT_DOUBLE_EQ(none->at(0), 0); // no rows: 0, not NULL
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(frame.readTotals({QStringLiteral("SELECT nosuch FROM invoice"), {}}, {QStringLiteral("nosuch")}));
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่สามารถดำเนินการได้..."));
}

// Repeats the database tests for each kind under test, with the kind's label in the test name so a
// failure shows which database it came from.
INSTANTIATE_TEST_SUITE_P(Kinds, ReportFrameOnKind, testing::ValuesIn(tamra::test::testedKinds()),
                         [](const auto& info) { return tamra::test::kindLabel(info.param); });
