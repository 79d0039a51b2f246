// The job status report: the preset's status and date column, the description and the total.
#include "service/tests/repairfixture.h"

#include "platform/report/report.h"
#include "service/reports/trstatus_service.h"

#include <QDateEdit>
#include <QFontMetrics>
#include <QFile>
#include <QPointer>

using namespace tamra::test;
using namespace tamra::service;
using tamra::shared;

namespace {

// Fixture for the job status report. The five jobs differ in status and in intake, finish and
// return date, so that each preset picks its own set. run() opens the window for a preset and
// searches; jobs() and the window's total then tell what was found.
class JobStatus : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RepairDb>(GetParam());
        // The category decides the wording of the captions, so it is fixed here for the caption
        // checks below.
        db->c->exec("UPDATE servsys SET catagory = '0'");
        // Taken in in March; repaired in April.
        db->addJob({"S0011000001", "01/03/2567", "A1", "สมชาย", "000", 3, "02/04/2567", "", 100.25});
        db->addJob({"S0011000002", "31/03/2567", "A1", "สมชาย", "000", 3, "31/03/2567", "", 50});
        db->addJob({"S0011000003", "15/03/2567", "B2", "Beta", "000", 4, "16/03/2567", "20/03/2567", 10});
        // Status 0 without finish or return date: it can be found through its intake date. The
        // next job has the same status but came in after March.
        db->addJob({"S0011000004", "15/03/2567", "B2", "Beta", "000", 0, "", "", 1});
        db->addJob({"S0011000005", "01/04/2567", "B2", "Beta", "000", 0, "", "", 1});
        // Makes a description longer than the grid shows, for the test that compares the screen
        // with the print.
        db->c->exec("UPDATE service SET type = 'โทรศัพท์มือถือ', brand = 'ยี่ห้อยาวมาก', model = 'รุ่นพิเศษสุด', "
                    "ser_no1 = 'SN-1234567890' WHERE serv_no = 'S0011000002'");
    }
    void TearDown() override {
        delete w.data();
        db.reset();
    }
    // Opens a new window for the preset and runs the search over March unless other dates are
    // given. The preset is set before the window is created, and a window from an earlier call is
    // deleted first, so one test can go through several presets.
    Trstatus_service* run(int preset, QDate from = be(1, 3, 2567), QDate to = be(31, 3, 2567)) {
        delete w.data();
        shared().JobStatusPreset = preset;
        w = new Trstatus_service;
        showActive(w);
        child<QDateEdit>(w, "DateTimePicker1")->setDate(from);
        child<QDateEdit>(w, "DateTimePicker2")->setDate(to);
        click(w, "ProcessButton");
        return w;
    }
    QStringList jobs() {
        QStringList out;
        for (int r = 0; r < w->result().rowCount(); ++r)
            out << w->result().value(r, "serv_no").toString();
        return out;
    }

    std::unique_ptr<RepairDb> db;
    ScriptedMessages messages;
    QPointer<Trstatus_service> w;
};

// Preset 5 takes every status by intake date; 3 goes by finish date and 4 by return date. Job 1
// has status 3 and came in during March, but it was finished on 02/04, so preset 3 must leave it
// out.
TEST_P(JobStatus, ThePresetChoosesTheStatusAndTheDateColumn) {
    const struct {
        int preset;
        QStringList expected;
        double total;
    } cases[] = {
        {5, {"S0011000001", "S0011000002", "S0011000003", "S0011000004"}, 161.25}, // every status, intake dates
        {3, {"S0011000002"}, 50},                                                  // finish date in March only
        {4, {"S0011000003"}, 10},                                                  // return date
        {0, {"S0011000004"}, 1},
        {1, {}, 0},
    };
    for (const auto& c : cases) {
        run(c.preset);
        EXPECT_EQ(jobs(), c.expected) << c.preset;
        // Preset 5 adds 100.25 + 50 + 10 + 1 = 161.25; the job of 01/04 is not in it.
        EXPECT_NEAR(w->total(), c.total, 1e-9) << c.preset;
        // The report can be printed just when there are rows.
        EXPECT_EQ(enabled(w, "ReportButton"), !c.expected.isEmpty());
    }
    run(4);
    EXPECT_EQ(grid(w)->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("ว.ด.ป คืน"));
    // The return date of job 3, not its intake on 15/03 or its finish on 16/03.
    EXPECT_EQ(gridText(w, 0, 4), QStringLiteral("20/03/2567"));
    EXPECT_EQ(gridText(w, 0, 5), QStringLiteral("ส่งคืน/ส่งงาน"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" การดำเนินการ สินค้าที่ส่งคืน - ส่งงานแล้ว"));
    EXPECT_EQ(text(w, "FromCaption"), QStringLiteral("วันที่รับรถตั้งแต่")); // category 0, whatever the preset
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
}

// Filters by a part of the customer's name, then follows one long description through the grid and
// the printed page.
TEST_P(JobStatus, OneCustomerByNamePartAndALongDescriptionCutOnScreenButPrintedWhole) {
    run(5);
    click(w, "CustomerOne");
    EXPECT_TRUE(enabled(w, "CustomerText"));
    // Letters from the middle of the name, so a match at the beginning alone would find nothing.
    setText(w, "CustomerText", "มชา");
    click(w, "ProcessButton");
    EXPECT_EQ(jobs(), (QStringList{"S0011000001", "S0011000002"}));
    const QString whole = "โทรศัพท์มือถือ / ยี่ห้อยาวมาก / รุ่นพิเศษสุด / SN-1234567890";
    // The cut is at 40 characters of the QString. Thai vowel and tone marks count as characters
    // too, so it falls inside the model name.
    EXPECT_EQ(gridText(w, 1, 3), whole.left(40));
    // The job number and the date keep their width; the description takes the room they leave.
    const QFontMetrics fm(grid(w)->font());
    EXPECT_GE(grid(w)->columnWidth(0), fm.horizontalAdvance(gridText(w, 1, 0)) + 6);
    EXPECT_GE(grid(w)->columnWidth(1), fm.horizontalAdvance(gridText(w, 1, 1)) + 6);
    EXPECT_GT(grid(w)->columnWidth(3), grid(w)->columnWidth(0));
    auto report = w->buildReport();
    const auto& page = report->layout().pages.at(0);
    // The second row is job 2; the printed page must not reuse the shortened grid text.
    EXPECT_EQ(page.texts("desc").value(1), whole);
    EXPECT_EQ(page.find("head_desc")->text, QStringLiteral("ประเภท /  ยี่ห้อ / รุ่น / เลขทะเบียน"));
    EXPECT_EQ(page.find("sum_total")->text, QStringLiteral("150.25"));

    click(w, "ExportButton");
    QFile f(shared().AppPath + "CSV/สถานะการดำเนินการ.csv");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Heads, two jobs and the empty piece after the last line end.
    EXPECT_EQ(f.readAll().split('\n').size(), 4);
}

// Activating another window and coming back disables the button but keeps the rows. Moving to
// another row enables it again without a new search.
TEST_P(JobStatus, ComingBackToTheWindowTurnsTheReportOffUntilTheRowMoves) {
    run(5);
    ASSERT_TRUE(enabled(w, "ReportButton"));
    QWidget other;
    showActive(&other);
    showActive(w);
    EXPECT_FALSE(enabled(w, "ReportButton"));
    EXPECT_EQ(w->result().rowCount(), 4);
    grid(w)->setCurrentIndex(grid(w)->model()->index(2, 0));
    EXPECT_TRUE(enabled(w, "ReportButton"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, JobStatus, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

// The values are, in order, preset, tax system, from key, to key, one customer or all, and the
// customer text.
TEST(JobStatusQuery, MsSqlTextRangesOnTheFinishDateForPresetThree) {
    StatusSearch s{3, "2", "25670301", "25670331", true, "x"};
    const auto q = JobStatusQuery(DbKind::MsSql, s);
    EXPECT_TRUE(q.sql.contains("WHERE process = ? AND (SUBSTRING(fini_date, 7, 4) + SUBSTRING(fini_date, 4, 2) + "
                               "SUBSTRING(fini_date, 1, 2)) BETWEEN ? AND ? AND cust_name LIKE ? ORDER BY serv_no"))
        << q.sql.toStdString();
    // The first five values belong to question marks that stand before the WHERE clause, so they
    // are skipped here. The name is wrapped in % signs to match anywhere in it.
    EXPECT_EQ(q.params.mid(5), (QVariantList{3, "25670301", "25670331", "%x%"}));
}

} // namespace
