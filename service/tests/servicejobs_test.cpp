// The job tables as the job form uses them: the series list, numbering under the series lock,
// the save, on each database kind.
#include "registers/tests/registerfixture.h"

#include "service/jobs/servicejobs.h"

#include <QThread>

#include <atomic>
#include <thread>

using namespace tamra::test;
using namespace tamra::service;
using tamra::db::Connection;
using Kind = FirstNumberAnswer::Kind;

namespace {

// Each test runs once per database kind, with a new database and an empty message script.
class ServiceJobs : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        // Returning here leaves db null, so nothing after this point may use it for a skipped
        // kind.
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RegisterDb>(GetParam());
    }
    // Plants a row directly, past the numbering, so that a test can store odd or malformed
    // numbers.
    void addJob(const QString& number, const QString& cust = QStringLiteral("C1")) {
        db->c->exec("INSERT INTO service (serv_no, cust_no, process) VALUES (?, ?, ?)", {number, cust, 0});
    }
    std::unique_ptr<RegisterDb> db;
    ScriptedMessages messages;
};

TEST_P(ServiceJobs, TheListHoldsOnlyTheJobsOfItsHead) {
    // The last three are near misses: two other heads, and SV01, which is shorter than the head
    // asked for.
    for (const char* n : {"SV011000001", "SV011000002", "SV011000003", "SV012000001", "SV021000009", "SV01"})
        addJob(n);
    JobSeriesList list(*db->c, "SV011");
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.first(), "SV011000001");
    EXPECT_EQ(list.last(), "SV011000003");
    EXPECT_EQ(list.after("SV011000001"), "SV011000002");
    // Stepping past either end gives an empty string, not an error or a wrap to the other end.
    EXPECT_EQ(list.after("SV011000003"), "");
    EXPECT_EQ(list.before("SV011000001"), "");
    // The search ignores case and returns the number as it is stored.
    EXPECT_EQ(list.find("sv011000002"), "SV011000002");
    EXPECT_EQ(list.find("SV012000001"), "");
    EXPECT_EQ(JobSeriesList(*db->c, "SV012").last(), "SV012000001");
    EXPECT_EQ(JobSeriesList(*db->c, "XX011").last(), "");
}

TEST_P(ServiceJobs, HighestNumberOverMixedLengths) {
    // Running numbers 9 and 10 written with six digits; a number stored with fewer digits
    // sorts after them as text but must not lower the next number.
    addJob("SV011000009");
    addJob("SV011000010");
    FirstNumberAnswer none;
    {
        // The number is taken inside a transaction, but no job is inserted, so SV011000011 stays
        // free and the table keeps its two rows.
        tamra::db::Transaction tx(*db->c);
        EXPECT_EQ(NextServiceNo(*db->c, "SV011", none).number, "SV011000011");
    }
    addJob("SV0117");
    addJob("SV01100025");
    // number and running can come from different rows. As text SV0117 sorts last, because 7 is
    // above 0 right after the head, while the highest running value is 25, from SV01100025.
    const auto h = LastServiceNo(*db->c, "SV011");
    EXPECT_TRUE(h.any);
    EXPECT_EQ(h.number, "SV0117");
    EXPECT_EQ(h.running, 25);
    // A stray number that is not all digits after the head does not stop the series.
    addJob("SV011X");
    addJob("SV011-");
    EXPECT_EQ(LastServiceNo(*db->c, "SV011").running, 25);
    ServiceJob job;
    // 25 + 1 is written with six digits again, whatever the width of the stored number it came
    // from.
    const auto out = insertServiceJob(*db->c, job, "SV011", none);
    EXPECT_EQ(out.number, "SV011000026");
    // Six planted rows, the two stray ones included, and the one just saved.
    EXPECT_EQ(db->count("service"), 7);
}

// The answer the job form passes when it did not ask (the series had jobs then) never numbers
// a job with the head alone, should the series be empty by the time the number is taken; a
// database that refuses the numbering shows the numbering messages, not its own text.
TEST_P(ServiceJobs, NoBareHeadAndNoDatabaseTextWhileNumbering) {
    ServiceJob job;
    // Taken with no text stands for a question that was never asked. The empty series then rejects
    // the save and no row is written.
    auto out = insertServiceJob(*db->c, job, "SV011", {Kind::Taken, {}});
    EXPECT_EQ(out.failure, NumberingOutcome::Failure::Rejected);
    EXPECT_EQ(db->count("service"), 0);

    db->c->exec("DROP TABLE service");
    // A failed lookup reports that jobs exist, so the caller goes on to the save, where the
    // failure is reported.
    EXPECT_TRUE(LastServiceNo(*db->c, "SV011").any); // nothing asked of the user
    // The database error comes back as a failed outcome here and is not thrown.
    out = insertServiceJob(*db->c, job, "SV011", {Kind::Taken, {}});
    EXPECT_FALSE(out.ok());
    showNumberingFailure(out.failure, nullptr);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง")});
}

TEST_P(ServiceJobs, FirstNumberOfAnEmptySeriesAndTheLastNumber) {
    // This scripted text answers the prompt of askFirstServiceNo, and its digits follow the head
    // to give SV012000500.
    messages.inputs = {QStringLiteral("000500")};
    const auto answer = askFirstServiceNo(nullptr);
    ServiceJob job;
    job.cust_no = "C9";
    job.recv_date = tamra::blankDateText();
    ASSERT_TRUE(insertServiceJob(*db->c, job, "SV012", answer).ok());
    EXPECT_EQ(job.serv_no, "SV012000500");
    // pbill holds the year and month of recv_date before the customer number. A blank date leaves
    // those four places as spaces.
    EXPECT_EQ(job.pbill, "0    2C9");
    ServiceJob next;
    // The series has a job now, so a default answer is enough and 500 is followed by 501.
    ASSERT_TRUE(insertServiceJob(*db->c, next, "SV012", {}).ok());
    EXPECT_EQ(next.serv_no, "SV012000501");
    EXPECT_EQ(db->value("SELECT pbill FROM service WHERE serv_no = 'SV012000500'").toString(), "0    2C9");

    // An answer that is no number: its own message, then the numbering messages.
    messages.inputs = {QStringLiteral("abc")};
    const auto bad = askFirstServiceNo(nullptr);
    ServiceJob other;
    const auto out = insertServiceJob(*db->c, other, "SV011", bad);
    EXPECT_FALSE(out.ok());
    showNumberingFailure(out.failure, nullptr);
    // The exact list also shows that the valid answer 000500 raised no message earlier in this
    // test.
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral("ไม่สามารถกำหนดใบสำคัญได้"),
                           QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง"),
                           QStringLiteral("ข้อมูลเลขใบสำคํญไม่ถูกต้อง...")}));

    // 999999 is the last value six digits can hold, so the next save fails as Exhausted and adds
    // no row.
    db->c->exec("UPDATE service SET serv_no = 'SV012999999' WHERE serv_no = 'SV012000501'");
    ServiceJob past;
    EXPECT_EQ(insertServiceJob(*db->c, past, "SV012", {}).failure, NumberingOutcome::Failure::Exhausted);
    EXPECT_EQ(db->count("service"), 2);
}

TEST_P(ServiceJobs, SaveWritesEveryColumnAndUpdateKeepsTheNumber) {
    ServiceJob job;
    job.cust_no = "C1";
    job.cust_name = QStringLiteral("สมชาย");
    job.cust_cre = QStringLiteral("สด");
    job.recv_date = "15/03/2567";
    job.process = 4;
    job.sum = 1200;
    job.fg_ok = 1;
    job.type_business = "0";
    job.rem = QStringLiteral("หน้าวัด");
    ASSERT_TRUE(insertServiceJob(*db->c, job, "SV012", {Kind::Taken, "000001"}).ok());
    auto stored = readServiceJob(*db->c, "SV012000001");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->cust_name, QStringLiteral("สมชาย"));
    // Received 15/03/2567 by C1: 67 is the year and 03 the month.
    EXPECT_EQ(stored->pbill, "067032C1");
    EXPECT_EQ(stored->process, 4);
    EXPECT_EQ(stored->fg_ok, 1);
    // tax was not set above, so 7 is the default of ServiceJob carried through the save.
    EXPECT_EQ(stored->tax, 7);
    EXPECT_EQ(stored->color, "");
    // Asks the columns themselves, since a swap made in both the write and the read would pass the
    // checks above.
    EXPECT_EQ(db->count("service", "process = ? AND fg_ok = ?", {4, 1}), 1);

    stored->cust_cre = QStringLiteral("30 ว.");
    stored->fg_ok = 0;
    stored->recv_date = tamra::blankDateText();
    updateServiceJob(*db->c, *stored);
    const auto again = readServiceJob(*db->c, "SV012000001");
    EXPECT_EQ(again->fg_ok, 0);
    // The update builds pbill again from the new recv_date, so the old 6703 must not remain.
    EXPECT_EQ(again->pbill, "0    2C1");
    EXPECT_EQ(again->rem, QStringLiteral("หน้าวัด"));

    ServiceJob gone;
    gone.serv_no = "SV012000077";
    // Updating a number that has no row throws, so a lost job cannot pass for a saved one.
    EXPECT_THROW(updateServiceJob(*db->c, gone), tamra::db::DbError);
}

TEST_P(ServiceJobs, TwoWorkstationsSavingAtOnceGetOneNumberEach) {
    // With 41 already stored, neither worker needs an answer for a first number.
    addJob("SV011000041");
    const QString cs = db->db->connectionString();
    const DbKind kind = GetParam();
    constexpr int kEach = 6;
    std::atomic<int> ready{0};
    // Each worker writes only to its own slot, so the vectors need no lock.
    std::vector<QStringList> numbers(2);
    std::vector<QString> errors(2);
    auto work = [&](int w) {
        // Each worker opens its own connection, as two workstations would.
        Connection c(cs, kind);
        if (!c.isOpen()) {
            errors[w] = c.lastError();
            return;
        }
        ++ready;
        // Holds both workers until each is connected, so that their saves overlap and compete for
        // the same next number.
        while (ready < 2)
            std::this_thread::yield();
        for (int i = 0; i < kEach; ++i) {
            ServiceJob job;
            job.cust_no = QStringLiteral("W%1").arg(w);
            try {
                const auto out = insertServiceJob(c, job, "SV011", {});
                if (out.ok())
                    numbers[w] << out.number;
                else
                    errors[w] = QStringLiteral("numbering failed");
            } catch (const tamra::db::DbError& e) {
                // Kept as text so that the main thread can report it after both workers end.
                errors[w] = e.message();
            }
        }
    };
    tamra::test::onTwoThreads(work);
    EXPECT_EQ(errors[0], "");
    EXPECT_EQ(errors[1], "");
    QStringList all = numbers[0] + numbers[1];
    all.sort();
    // Twelve saves after 41 must give 42 to 53. A duplicate or a gap breaks the comparison, and
    // equal widths make the text sort match the numeric order.
    const QStringList expected = tamra::test::runningNumbers(QStringLiteral("SV011"), 42, 2 * kEach);
    EXPECT_EQ(all, expected);
    EXPECT_EQ(db->count("service"), 1 + 2 * kEach);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ServiceJobs, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
