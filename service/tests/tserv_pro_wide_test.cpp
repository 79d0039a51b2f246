// The repair job form driven headless: the job list of its series, showing a job with its
// customer, the search page, the save, and two windows side by side.
#include "registers/tests/registerfixture.h"

#include "platform/clock.h"
#include "platform/desktop.h"
#include "service/jobs/tserv_pro_wide.h"

#include <QHeaderView>
#include <QPointer>
#include <QTableView>
#include <QTableWidget>
#include <QUrl>

#include <functional>

using namespace tamra::test;
using tamra::shared;
using tamra::service::TServ_Pro_Wide;

namespace {

// Runs the real job form against a database built for each test, with message boxes answered from
// a script and the clock held still. The fixture seeds jobs in two number series, and HaveVat,
// read when a window opens, picks the series listed. A test opens one or more windows, clicks and
// types into widgets found by name, then checks both the screen and the stored row. Settings in
// shared() must therefore be set before open(), and the windows must be gone before the database
// is dropped.
class JobForm : public testing::TestWithParam<DbKind> {
protected:
    // Returning early when the server is missing leaves db null. Settings and the clock are put in
    // place before any window exists, because the form reads them as it opens.
    void SetUp() override {
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RegisterDb>(GetParam());
        shared().HaveVat = "0";
        shared().StartOfficeNo = "000";
        // A new job takes its date from this clock: 15 March 2024 is stored as 15/03/2567, the
        // year plus 543.
        tamra::clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        // The two prefixes separate the series: jobs starting SV01 are listed while HaveVat is
        // "0", and those starting SV02 while it is "1".
        db->c->exec("UPDATE servsys SET prefix1 = 'SV01', prefix2 = 'SV02', catagory = '3'");
        // The customer has a location text while its job SV011000001 has an empty remark, so a
        // form that filled the remark from the customer would be caught.
        db->c->exec("INSERT INTO customer (cust_no, cust_name, cust_add1, cust_tel, cust_favorite) "
                    "VALUES ('C1', ?, 'Addr 1', '02-1', ?)",
                    {QStringLiteral("สมชาย"), QStringLiteral("หน้าวัด")});
        db->c->exec("INSERT INTO maker (mak_no, mak_name, mak_com) VALUES ('M1', 'Tech A', 5)");
        addJob("SV011000001", "C1", QStringLiteral("สมชาย"), "01/03/2567", "IMEI-1");
        // No customer row has the number GONE. Whatever the form shows for this job's customer can
        // only come from the job itself.
        addJob("SV011000002", "GONE", QStringLiteral("ลูกค้าเก่า"), "05/03/2567", "IMEI-2",
               QStringLiteral("ท้ายซอย"));
        addJob("SV022000001", "C1", QStringLiteral("สมชาย"), "06/03/2567", "VAT-1");
        // The two lines add up to 150. With the 20 bill discount that addJob gives each job, the
        // net amount is 130.
        db->c->exec("INSERT INTO service1 (serv_no, spr_no, qty, sum, tax) VALUES ('SV011000001', 'P1', 1, 100, 0)");
        db->c->exec("INSERT INTO service1 (serv_no, spr_no, qty, sum, tax) VALUES ('SV011000001', 'P2', 1, 50, 0)");
    }
    // Windows go first, while the database and the fixed clock they use are still there. A
    // QPointer turns null if its window was already destroyed, and deleting null does nothing.
    void TearDown() override {
        for (auto& w : windows)
            delete w.data();
        tamra::clock::setFixed({});
        db.reset();
    }
    // Writes the row directly, bypassing the form's own numbering and checks, so a test can also
    // use it to play another workstation. Each job gets a discount of 20 and process 1.
    void addJob(const QString& no, const QString& cust, const QString& name, const QString& date,
                const QString& serial, const QString& rem = {}) {
        // A defaulted remark is a null QString, which would otherwise be bound as SQL NULL;
        // emptyIfNull is there so the column gets an empty text.
        db->c->exec("INSERT INTO service (serv_no, cust_no, cust_name, serv_date, ser_no1, rem, cust_cre, "
                    "sdisc, process) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {no, cust, name, date, serial, tamra::db::emptyIfNull(rem), QStringLiteral("สด"), 20, 1});
    }
    // Every window is recorded before it is shown, so TearDown still deletes it if a later check
    // ends the test early.
    TServ_Pro_Wide* open() {
        auto* w = new TServ_Pro_Wide;
        windows.push_back(w);
        showActive(w);
        return w;
    }

    std::unique_ptr<RegisterDb> db;
    // Collects the texts the form would show in message boxes and supplies typed answers through
    // inputs, so no dialog waits for a user.
    ScriptedMessages messages;
    std::vector<QPointer<QWidget>> windows;
};

TEST_P(JobForm, ListsItsSeriesAndShowsAJobWithItsCustomer) {
    auto* w = open();
    // The flag follows the window's life: set by opening, cleared again by the close() further
    // down.
    EXPECT_TRUE(shared().ServiceFormOpen);
    EXPECT_EQ(shared().ServiceSearchKey, "3");
    EXPECT_EQ(text(w, "Label57"), QStringLiteral("สาขา 000"));
    // The last job of series 1 comes first; its customer row is gone, so it keeps its own.
    EXPECT_EQ(text(w, "Edit18"), "SV011000002");
    EXPECT_EQ(text(w, "Edit119"), "GONE");
    EXPECT_EQ(text(w, "Edit120"), QStringLiteral("ลูกค้าเก่า"));
    EXPECT_EQ(text(w, "Memo1"), QStringLiteral("ท้ายซอย"));
    EXPECT_EQ(text(w, "Label_Edit132"), QStringLiteral("เลข IMEI:"));

    // Moving from a job without a customer row to one that has it shows whether each field is
    // refilled and nothing of the previous job stays behind.
    click(w, "Prior");
    EXPECT_EQ(text(w, "Edit18"), "SV011000001");
    EXPECT_EQ(text(w, "Edit120"), QStringLiteral("สมชาย"));
    EXPECT_EQ(text(w, "Edit121"), "Addr 1");
    EXPECT_EQ(text(w, "Memo1"), ""); // the job's own remark, not the customer's location
    EXPECT_EQ(child<QTableWidget>(w, "DBGrid2")->rowCount(), 2);
    // The plain sum of the part lines, 100 + 50, before the discount of 20 is taken off.
    EXPECT_EQ(text(w, "Label20"), "150.00");
    EXPECT_EQ(text(w, "Label28"), "130.00"); // lump sum: less the bill discount
    EXPECT_EQ(text(w, "Label19"), "130.00");
    // Already at the first job of the series, so Prior stays where it is.
    click(w, "Prior");
    EXPECT_EQ(text(w, "Edit18"), "SV011000001");
    click(w, "Next");
    // The first Next reaches the last job; this second one has nowhere to go and must neither wrap
    // round nor cross into the SV02 series.
    click(w, "Next");
    EXPECT_EQ(text(w, "Edit18"), "SV011000002");

    // A second activation changes nothing.
    QWidget other;
    showActive(&other);
    showActive(w);
    EXPECT_EQ(text(w, "Edit18"), "SV011000002");
    w->close();
    EXPECT_FALSE(shared().ServiceFormOpen);

    // The VAT-registered business lists the other series.
    shared().HaveVat = "1";
    // The changed setting needs a new window, since the series is chosen on opening. This series
    // has a single job, so Prior stays on it.
    auto* vat = open();
    EXPECT_EQ(text(vat, "Edit18"), "SV022000001");
    click(vat, "Prior");
    EXPECT_EQ(text(vat, "Edit18"), "SV022000001");
}

TEST_P(JobForm, FrontDeskHidesTheVatOfALumpSumBusiness) {
    auto* mainForm = open();
    EXPECT_TRUE(child<QWidget>(mainForm, "LabelVat")->isVisible());
    // The mode is set only after the first window is open, so the same data is seen once in each
    // mode. It hides the VAT fields but leaves the job list as it was.
    shared().ServiceFormMode = "1";
    auto* front = open();
    EXPECT_FALSE(child<QWidget>(front, "LabelVat")->isVisible());
    EXPECT_FALSE(child<QWidget>(front, "Label25")->isVisible());
    EXPECT_EQ(text(front, "Edit18"), "SV011000002");
}

TEST_P(JobForm, SearchPageFindsAJobAndBringsItBack) {
    auto* w = open();
    click(w, "BitBtn3");
    EXPECT_EQ(text(w, "Label100"), QStringLiteral("ค้นหาเลขใบสำคัญ"));
    auto* grid = child<QTableView>(w, "DBGrid4");
    // Three jobs are stored, but the search covers only the series of this window, so the SV02 job
    // is left out.
    EXPECT_EQ(grid->model()->rowCount(), 2);
    click(w, "RadioGroup2_3");
    EXPECT_EQ(text(w, "Label100"), QStringLiteral("ค้นหาเลข IMEI"));
    click(w, "RadioGroup2_2");
    setText(w, "Edit100", QStringLiteral("ลูก"));
    // Enter completes the typed beginning to the full name of the matching row and moves on to the
    // button that takes it back to the form.
    pressEnter(child<QLineEdit>(w, "Edit100"));
    EXPECT_EQ(text(w, "Edit100"), QStringLiteral("ลูกค้าเก่า"));
    EXPECT_EQ(focusName(), "BitBtn5");
    click(w, "RadioGroup2_3");
    // Typed in lower case on purpose: the match ignores case on each database kind, and the stored
    // spelling replaces what was typed.
    setText(w, "Edit100", "imei-1");
    pressEnter(child<QLineEdit>(w, "Edit100"));
    EXPECT_EQ(text(w, "Edit100"), "IMEI-1");
    EXPECT_EQ(focusName(), "BitBtn5");
    QTest::keyClick(child<QWidget>(w, "BitBtn5"), Qt::Key_Return); // Enter again: back to the job
    // The form was on SV011000002 before the search, so this shows that the found job was really
    // brought back.
    EXPECT_EQ(text(w, "Edit18"), "SV011000001");
    EXPECT_TRUE(child<QWidget>(w, "Edit18")->isVisible());
}

// Enter carries the appointment through its fields to Save, and Enter there saves.
TEST_P(JobForm, EnterOnTheFocusedSaveSaves) {
    auto* w = open();
    click(w, "SpeedButton10");
    setText(w, "MaskEdit7", "20/03/2567");
    pressEnter(child<QLineEdit>(w, "MaskEdit7"));
    // The time is left blank, and Enter still passes on to the next field.
    pressEnter(child<QLineEdit>(w, "MaskEdit8"));
    setText(w, "Edit12", QStringLiteral("ล้างเครื่อง"));
    pressEnter(child<QLineEdit>(w, "Edit12"));
    // Stops here if the focus went elsewhere. The key below is sent to the button itself and would
    // save even without the focus.
    ASSERT_EQ(focusName(), "Button8");
    QTest::keyClick(child<QWidget>(w, "Button8"), Qt::Key_Return);
    EXPECT_EQ(db->value("SELECT next_serv FROM service WHERE serv_no = 'SV011000002'").toString(),
              QStringLiteral("ล้างเครื่อง"));
    EXPECT_FALSE(enabled(w, "Button8")); // browsing again
}

TEST_P(JobForm, SaveKeepsTheCustomerOfAJobWhoseRowIsGone) {
    auto* w = open();
    ASSERT_EQ(text(w, "Edit18"), "SV011000002");
    click(w, "SpeedButton3");
    setText(w, "Edit126", QStringLiteral("จอแตก"));
    click(w, "Button8");
    // The missing customer must not raise a message or block the save.
    EXPECT_EQ(messages.texts(), QStringList{});
    EXPECT_EQ(db->value("SELECT damage FROM service WHERE serv_no = 'SV011000002'").toString(), QStringLiteral("จอแตก"));
    EXPECT_EQ(db->value("SELECT cust_no FROM service WHERE serv_no = 'SV011000002'").toString(), "GONE");
    EXPECT_EQ(db->value("SELECT cust_name FROM service WHERE serv_no = 'SV011000002'").toString(),
              QStringLiteral("ลูกค้าเก่า"));
    EXPECT_EQ(db->value("SELECT rem FROM service WHERE serv_no = 'SV011000002'").toString(), QStringLiteral("ท้ายซอย"));
    // The text ends in the customer number, so it also shows that the job's own number was used
    // and not an empty one.
    EXPECT_EQ(db->value("SELECT pbill FROM service WHERE serv_no = 'SV011000002'").toString(), "0    1GONE");
    // The credit term did not change: the stored payment status stays.
    EXPECT_EQ(db->count("service", "serv_no = ? AND fg_ok = ?", {"SV011000002", 0}), 1);
    EXPECT_EQ(text(w, "Edit18"), "SV011000002");
}

// The dates and the time take digits only, into their separators: an appointment typed as
// digits is stored as a date text; a job with no time keeps none.
TEST_P(JobForm, DatesAndTimeAreTypedIntoTheirMask) {
    // This window is used for both cases: first a job with an appointment typed in, then one saved
    // without any.
    auto* w = open();
    ASSERT_EQ(text(w, "Edit18"), "SV011000002");
    click(w, "SpeedButton10");
    auto* date = child<QLineEdit>(w, "MaskEdit7");
    EXPECT_EQ(date->displayText(), tamra::blankDateText());
    // In a masked field typing starts at the cursor, so it is put on the first position before the
    // digits go in.
    date->home(false);
    // The letters are dropped and the digits step over the separators: 15, 01, 2570 gives
    // 15/01/2570.
    QTest::keyClicks(date, "15o0125x70");
    auto* time = child<QLineEdit>(w, "MaskEdit8");
    time->home(false);
    QTest::keyClicks(time, "1030");
    click(w, "Button8");
    EXPECT_EQ(db->value("SELECT next_date FROM service WHERE serv_no = 'SV011000002'").toString(), "15/01/2570");
    EXPECT_EQ(db->value("SELECT next_time FROM service WHERE serv_no = 'SV011000002'").toString(), "10:30");
    EXPECT_EQ(text(w, "MaskEdit7"), "15/01/2570");

    click(w, "Prior");
    // Edit and Save with nothing typed. The empty date is stored as the blank date text with its
    // separators, the empty time as an empty text.
    click(w, "SpeedButton3");
    click(w, "Button8");
    EXPECT_EQ(db->value("SELECT next_date FROM service WHERE serv_no = 'SV011000001'").toString(),
              tamra::blankDateText());
    EXPECT_EQ(db->value("SELECT next_time FROM service WHERE serv_no = 'SV011000001'").toString(), "");
    EXPECT_EQ(messages.texts(), QStringList{});
}

// The status and appointment buttons put the focus into their date, and Enter carries it on to
// the time: what is typed there, as the keyboard reaches it, is what is saved.
TEST_P(JobForm, DigitsTypedWhereTheButtonsPutTheFocusAreSaved) {
    // Each row names a button, the field that must get the focus and the column where the typed
    // date must arrive.
    const struct {
        const char* button;
        const char* field;
        const char* column;
    } cases[] = {
        {"SpeedButton7", "MaskEdit3", "fini_date"},
        {"SpeedButton8", "MaskEdit4", "recv_date"},
        {"SpeedButton10", "MaskEdit7", "next_date"},
    };
    // One window serves all rows: every save returns it to browsing the same job, from which the
    // next button can start.
    auto* w = open();
    for (const auto& c : cases) {
        click(w, c.button);
        ASSERT_EQ(focusName(), c.field) << c.button;
        // The cursor is not moved first, unlike in the mask test: the button itself has to leave
        // it where the first digit belongs.
        QTest::keyClicks(QApplication::focusWidget(), "20032567");
        // Only the appointment has a time after its date, so only there does Enter have a further
        // field to reach.
        if (qstrcmp(c.field, "MaskEdit7") == 0) {
            pressEnter(QApplication::focusWidget());
            ASSERT_EQ(focusName(), "MaskEdit8");
            QTest::keyClicks(QApplication::focusWidget(), "1030");
        }
        click(w, "Button8");
        EXPECT_EQ(
            db->value(QStringLiteral("SELECT %1 FROM service WHERE serv_no = 'SV011000002'").arg(c.column))
                .toString(),
            "20/03/2567")
            << c.button;
    }
    EXPECT_EQ(db->value("SELECT next_time FROM service WHERE serv_no = 'SV011000002'").toString(), "10:30");
}

// The job search list shows every column, the status last, without scrolling sideways.
TEST_P(JobForm, TheJobSearchListShowsItsStatusInView) {
    auto* w = open();
    click(w, "BitBtn3");
    auto* grid = child<QTableView>(w, "DBGrid4");
    // An empty list would say little about the layout, so the test stops here without rows.
    ASSERT_GT(grid->model()->rowCount(), 0);
    EXPECT_EQ(grid->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("สถานะ"));
    // The status column must be at least as wide as its own heading, or it could pass the next
    // check by being squeezed to nothing.
    EXPECT_GE(grid->columnWidth(7),
              grid->horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("สถานะ")));
    // The header's length is the sum of all column widths. If it fits the viewport, there is
    // nothing to scroll to.
    EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width());
}

// The help video is opened from the working folder; one that cannot be opened is named.
TEST_P(JobForm, TheHelpVideoThatCannotBeOpenedIsNamed) {
    auto* w = open();
    QUrl opened;
    // Replaces the system's opener: it records the address and returns false, meaning it could not
    // be opened, so no player is started.
    tamra::desktop::setOpener([&](const QUrl& u) {
        opened = u;
        return false;
    });
    QTest::mouseClick(child<QWidget>(w, "Image3"), Qt::LeftButton);
    // Put back before the checks, because the opener refers to the local variable and must not
    // outlive this test.
    tamra::desktop::setOpener({});
    EXPECT_TRUE(opened.toLocalFile().endsWith("/help_tamraservice/kvl_tamrafront.mp4")) << opened.toString().toStdString();
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.last().contains("kvl_tamrafront.mp4")) << messages.last().toStdString();
}

TEST_P(JobForm, TwoWindowsKeepTheirOwnJobs) {
    auto* a = open();
    auto* b = open();
    // Both windows start on the last job. Only the clicked one may move.
    click(a, "Prior");
    EXPECT_EQ(text(a, "Edit18"), "SV011000001");
    EXPECT_EQ(text(b, "Edit18"), "SV011000002");

    // b adds a job while a edits its own: each saves only its job, and each shows its job.
    click(b, "SpeedButton1");
    EXPECT_EQ(text(b, "Edit18"), "TempX000000");
    setText(b, "Edit119", "C1");
    setText(b, "Edit127", QStringLiteral("มือถือ"));
    // Only the name is typed; the save has to find the technician's number M1 for it.
    child<QComboBox>(b, "ComboBox2")->setEditText("Tech A");
    click(a, "SpeedButton3");
    setText(a, "Edit127", QStringLiteral("ทีวี"));
    // The new job is saved while the other window is still in its edit. That must neither disturb
    // the edit nor make its later save fail or land on the new row.
    click(b, "Button8");
    EXPECT_EQ(text(b, "Edit18"), "SV011000003");
    click(a, "Button8");
    EXPECT_EQ(text(a, "Edit18"), "SV011000001");
    EXPECT_EQ(text(a, "Label20"), "150.00");
    EXPECT_EQ(db->value("SELECT type FROM service WHERE serv_no = 'SV011000001'").toString(), QStringLiteral("ทีวี"));
    EXPECT_EQ(db->value("SELECT type FROM service WHERE serv_no = 'SV011000003'").toString(), QStringLiteral("มือถือ"));
    // The stored sum is the lines' total of 150, without the discount of 20.
    EXPECT_EQ(db->value("SELECT sum FROM service WHERE serv_no = 'SV011000001'").toDouble(), 150.0);
    EXPECT_EQ(db->value("SELECT maker_no FROM service WHERE serv_no = 'SV011000003'").toString(), "M1");
    EXPECT_EQ(db->value("SELECT serv_date FROM service WHERE serv_no = 'SV011000003'").toString(), "15/03/2567");
    // A job not yet returned stores the blank date text here.
    EXPECT_EQ(db->value("SELECT recv_date FROM service WHERE serv_no = 'SV011000003'").toString(),
              tamra::blankDateText());
    EXPECT_EQ(messages.texts(), QStringList{});
}

TEST_P(JobForm, FirstJobOfAnEmptySeriesAsksForTheFirstNumber) {
    shared().HaveVat = "1";
    // Removes the only job of the SV02 series, so there is no last number to count on from.
    db->c->exec("DELETE FROM service WHERE serv_no = 'SV022000001'");
    auto* w = open();
    EXPECT_EQ(text(w, "Edit18"), "");
    EXPECT_FALSE(enabled(w, "SpeedButton3"));
    click(w, "SpeedButton1");
    setText(w, "Edit119", "C1");
    // Three digits where six are required: the number is refused first, then the save reports that
    // it failed.
    messages.inputs = {QStringLiteral("123")};
    click(w, "Button8");
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง"),
                           QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...")}));
    // The refused number must leave no row behind, not even an unfinished one.
    EXPECT_EQ(db->count("service", "serv_no LIKE 'SV022%'"), 0);
    EXPECT_TRUE(enabled(w, "Button8")); // still in the entry state
    messages.clear();
    // Exactly six digits are accepted with their leading zeros, and 000700 becomes SV022000700.
    messages.inputs = {QStringLiteral("000700")};
    click(w, "Button8");
    EXPECT_EQ(messages.inputPrompts.last(),
              QStringLiteral("เลขจำนวน 6 หลัก เช่น 001007 <ต้องเป็นตัวเลขเท่านั้น> ค่าโดยปริยาย 000001"));
    EXPECT_EQ(text(w, "Edit18"), "SV022000700");
    EXPECT_EQ(db->count("service", "serv_no = ?", {"SV022000700"}), 1);
}

// A form opened on an empty series, reaching a job that another workstation saved meanwhile,
// offers all the browse buttons of a shown job, whichever way it reaches the job.
TEST_P(JobForm, AJobSavedElsewhereOpensTheButtonsOfAShownJob) {
    shared().HaveVat = "1";
    db->c->exec("DELETE FROM service WHERE serv_no = 'SV022000001'");
    // Each way is a label for the failure trace and an action that should make the form notice the
    // new job.
    const std::vector<std::pair<const char*, std::function<void(TServ_Pro_Wide*)>>> ways = {
        {"next", [](TServ_Pro_Wide* w) { click(w, "Next"); }},
        {"customer search page and back",
         [](TServ_Pro_Wide* w) {
             // While browsing, Enter in the empty customer code opens the customer search page;
             // the button below it leads back to the form.
             pressEnter(child<QLineEdit>(w, "Edit119"));
             click(w, "BitBtn8");
         }},
    };
    for (const auto& [way, reach] : ways) {
        SCOPED_TRACE(way);
        auto* w = open();
        EXPECT_EQ(text(w, "Edit18"), "");
        EXPECT_FALSE(enabled(w, "SpeedButton5"));
        // Added only once the window has found its series empty, as if another workstation had
        // just saved it.
        addJob("SV022000001", "C1", QStringLiteral("สมชาย"), "06/03/2567", "VAT-1");
        reach(w);
        EXPECT_EQ(text(w, "Edit18"), "SV022000001");
        for (const char* name :
             {"SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton7", "SpeedButton8", "SpeedButton10",
              "SpeedButton13", "SpeedButton14", "BitBtn10", "BitBtn14"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(enabled(w, name));
        }
        // A technician chosen through the enabled button is saved with the job.
        click(w, "SpeedButton5");
        child<QComboBox>(w, "ComboBox2")->setEditText("Tech A");
        click(w, "Button8");
        EXPECT_EQ(db->value("SELECT maker_no FROM service WHERE serv_no = 'SV022000001'").toString(), "M1");
        w->close();
        // Empties the series again, so that the next way also starts with a form that has no job.
        db->c->exec("DELETE FROM service WHERE serv_no = 'SV022000001'");
    }
    EXPECT_EQ(messages.texts(), QStringList{});
}

// Runs every JobForm test once for each database kind that testedKinds gives, with the kind's
// label in the test name.
INSTANTIATE_TEST_SUITE_P(Kinds, JobForm, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
