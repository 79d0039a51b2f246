// The report frame: branch filter, date keys and their SQL per database kind, and runs on the
// databases.
#include "core/frames/reportframe.h"
#include "core/sharedstate.h"
#include "tests/support/testsupport.h"

#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>

#include <algorithm>

#include <gtest/gtest.h>

using tamra::db::DbKind;

TEST(ReportFrame, BranchFilterFromTextGivesEmptyForAllAndTheTrimmedTextOtherwise) {
    const struct {
        const char* text;
        const char* filter;
    } cases[] = {{"ทั้งหมด", ""}, {"All", ""}, {" 001 ", "001"}, {"001", "001"}, {"all", "all"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(tamra::BranchFilterFromText(QString::fromUtf8(c.text)), QString::fromUtf8(c.filter)) << c.text;
    EXPECT_FALSE(tamra::BranchFilterFromText(QStringLiteral("All")).isNull()); // bound as '' not NULL
}

TEST(ReportFrame, DateKeyIsYearMonthDayOfTheBuddhistText) {
    EXPECT_EQ(tamra::DateKeyFromText(QStringLiteral("05/03/2567")), QStringLiteral("25670305"));
    EXPECT_EQ(tamra::DateKeyFromDate(QDate(2024, 3, 5)), QStringLiteral("25670305"));
    // Keys order as dates: the last day of a month before the first of the next.
    EXPECT_LT(tamra::DateKeyFromText(QStringLiteral("31/01/2567")), tamra::DateKeyFromText(QStringLiteral("01/02/2567")));
}

TEST(ReportFrame, DateKeyRangeIsWrittenPerDatabaseKind) {
    EXPECT_EQ(tamra::dateKeyBetween(DbKind::MsSql, "s.serv_date"),
              QStringLiteral("(SUBSTRING(s.serv_date, 7, 4) + SUBSTRING(s.serv_date, 4, 2) + "
                             "SUBSTRING(s.serv_date, 1, 2)) BETWEEN ? AND ?"));
    EXPECT_EQ(tamra::dateKeyBetween(DbKind::Sqlite, "d"),
              QStringLiteral("(substr(d, 7, 4) || substr(d, 4, 2) || substr(d, 1, 2)) BETWEEN ? AND ?"));
    EXPECT_EQ(tamra::dateKeyBetween(DbKind::Postgres, "d"), tamra::dateKeyBetween(DbKind::Sqlite, "d"));
    EXPECT_TRUE(tamra::dateKeyBetween(DbKind::MySql, "d").startsWith(QStringLiteral("CONCAT(SUBSTRING(d, 7, 4)")));
}

// ---------------------------------------------------------------- on the databases

namespace {

class ReportFrameOnKind : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        database = tamra::test::TestDatabase::create(GetParam(), false);
        auto c = database->connect();
        ASSERT_TRUE(c->isOpen()) << c->lastError().toStdString();
        c->exec(QStringLiteral("CREATE TABLE job (no VARCHAR(4) NOT NULL PRIMARY KEY, job_date VARCHAR(10))"));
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
    EXPECT_TRUE(messages.shown.empty());
}

TEST_P(ReportFrameOnKind, FailedRunShowsTheDatabasesMessageAndLeavesTheGridEmpty) {
    if (!database)
        return;
    tamra::test::ScriptedMessages messages;
    tamra::ReportFrame frame;
    tamra::ResultModel model;
    model.setColumns({{"no", "no", {}}});
    ASSERT_TRUE(frame.runInto(model, {QStringLiteral("SELECT no FROM job"), {}}));
    EXPECT_EQ(model.rowCount(), 7);
    for (bool readAll : {false, true}) {
        messages.clear();
        EXPECT_FALSE(frame.runInto(model, {QStringLiteral("SELECT no, nosuchcolumn FROM job"), {}}, readAll));
        EXPECT_EQ(model.rowCount(), 0);
        EXPECT_FALSE(model.isOpen());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.last(), tamra::db::statementFailedText()); // never the database's own wording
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
        tamra::db::Transaction tx(*c);
        for (int i = 0; i < 12000; ++i)
            c->exec(QStringLiteral("INSERT INTO job (no, job_date) VALUES (?, ?)"),
                    {QString::number(i, 36), QStringLiteral("01/03/2567")});
        tx.commit();
    }
    tamra::ReportFrame frame;
    tamra::ResultModel model;
    ASSERT_TRUE(frame.runInto(model, {QStringLiteral("SELECT no FROM job ORDER BY no"), {}}));
    EXPECT_EQ(model.rowCount(), tamra::ResultModel::kScreenful);
    EXPECT_TRUE(model.canFetchMore());
    model.fetchMore();
    EXPECT_EQ(model.rowCount(), 2 * tamra::ResultModel::kScreenful);
    std::vector<int> inserted;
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
        busy.push_back(QGuiApplication::overrideCursor() &&
                       QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor);
    });
    ASSERT_TRUE(frame.runInto(whole, {QStringLiteral("SELECT no FROM job ORDER BY no"), {}}, true));
    EXPECT_EQ(whole.rowCount(), 12000);
    EXPECT_GE(busy.size(), 2u);
    EXPECT_EQ(std::count(busy.begin(), busy.end(), true), std::ptrdiff_t(busy.size()));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_P(ReportFrameOnKind, AGridReadAScreenfulAtATimeHoldsNoLockAgainstAnotherWorkstation) {
    if (!database)
        return;
    tamra::test::ScriptedMessages messages;
    auto other = database->connect();
    {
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
    tamra::db::setLockWait(std::chrono::milliseconds(1000));
    auto writer = database->connect();
    tamra::db::setLockWait(wait);
    EXPECT_NO_THROW({
        tamra::db::Transaction tx(*writer);
        writer->exec(QStringLiteral("UPDATE job SET job_date = ?"), {QStringLiteral("02/03/2567")});
        tx.commit();
    });
    model.fetchAll(); // the rest as they were when the run began, or as they are now
    EXPECT_EQ(model.rowCount(), 507);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReportFrameOnKind, testing::ValuesIn(tamra::test::testedKinds()),
                         [](const auto& info) { return tamra::test::kindLabel(info.param); });
