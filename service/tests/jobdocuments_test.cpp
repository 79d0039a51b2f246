// The job form's documents: the drawer on a pseudo-terminal, the layout each setting chooses,
// the hand-over and the checks before a preview; and the repair print settings window.
#include "service/documents/cashdrawer.h"
#include "service/documents/jobdocuments.h"
#include "service/tests/repairdocfixture.h"
#include "service/documents/tref_print_serv.h"
#include "service/jobs/tserv_pro_wide.h"

#include "core/settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSerialPort>
#include <QTest>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

using namespace tamra::service;
using namespace tamra::test;
using tamra::shared;

namespace {

// A pseudo-terminal: the drawer writes to its device, the test reads the other end.
struct Pty {
    // Both ends start at -1 and device stays empty if openpty() fails, which is what a test checks
    // before it relies on the terminal.
    int master = -1, slave = -1;
    QString device;
    Pty() {
        char name[256];
        if (openpty(&master, &slave, name, nullptr, nullptr) == 0) {
            device = QString::fromLocal8Bit(name);
            termios t{};
            tcgetattr(slave, &t);
            // Raw mode passes the bytes through unchanged; otherwise the terminal could translate
            // what the drawer code writes.
            cfmakeraw(&t);
            tcsetattr(slave, TCSANOW, &t);
            // Without this, read() would wait forever in the checks that nothing was sent.
            fcntl(master, F_SETFL, O_NONBLOCK);
        }
    }
    // The test's own slave end stays open until here, so the line is not hung up each time the
    // drawer code closes its port.
    ~Pty() {
        ::close(master);
        ::close(slave);
    }
    // Reading empties the terminal, so each call returns just what arrived since the last one.
    QByteArray read() const {
        QByteArray out;
        char buf[64];
        for (ssize_t n; (n = ::read(master, buf, sizeof buf)) > 0;)
            out.append(buf, int(n));
        return out;
    }
};

// The same device goes on all eight lines, so whichever port from 1 to 8 is set leads to it. A
// second call replaces the earlier file. A failed ASSERT_TRUE ends this helper but not the test
// that called it.
void writeDevices(const QString& appPath, const QString& device) {
    QFile f(appPath + "App_CashDevice.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int i = 0; i < 8; ++i)
        f.write((device + "\n").toLocal8Bit());
}

// Records what the buttons would preview instead of showing it.
struct RecordedPreviews {
    struct Shown {
        QString layout;
        tamra::report::Document page;
    };
    std::vector<Shown> shown;
    // Member initialisers run before the constructor body, so this keeps the real previewer before
    // it is replaced.
    RepairPreviewer saved = repairPreviewer();
    RecordedPreviews() {
        // The function holds the address of this object, so it must not outlive it; the destructor
        // puts the saved previewer back.
        repairPreviewer() = [this](RepairDocument& d, QWidget*) {
            // The name and the page are copied, because the document is only lent for the length
            // of the call.
            shown.push_back({QString::fromLatin1(d.layout().name), d.pageModel()});
            return d.pageModel().ok();
        };
    }
    ~RecordedPreviews() { repairPreviewer() = saved; }
};

// Base for the tests that print: a repair database, the shared settings pointing at it, and
// recorders in place of message boxes and previews. The settings are global to the process, so
// they are reset both before and after each test.
class JobDocuments : public testing::Test {
protected:
    void SetUp() override {
        tamra::resetShared();
        tamra::SharedState& s = shared();
        s.DbConnectionString = f.db->connectionString();
        s.DbDialect = tamra::db::kindText(f.db->kind());
        // File names are appended to this path directly, so it must end in a slash.
        s.AppPath = f.dir.path() + "/";
        s.LangCode = "0";
        s.HaveVat = "0";
        // "0" means no drawer. Tests that expect the signal set a port number and a device list
        // themselves.
        s.CashDrawerPort = "0";
        s.StartOfficeNo = "000";
    }
    void TearDown() override { tamra::resetShared(); }
    RepairDocDb f;
    ScriptedMessages messages;
    RecordedPreviews previews;
};

} // namespace

TEST(CashDrawer, PortSettingAndDevices) {
    // The setting counts only as a single number from 1 to 8; anything else gives 0, as no drawer
    // does.
    for (const char* none : {"0", "9", "", "x", "12"})
        EXPECT_EQ(cashDrawerComNumber(QString::fromLatin1(none)), 0) << none;
    EXPECT_EQ(cashDrawerComNumber("3"), 3);
    QTemporaryDir dir;
    const QString app = dir.path() + "/";
    // Without a device list, port n falls back to /dev/ttyS(n-1): port 1 is ttyS0 and port 8 is
    // ttyS7.
    EXPECT_EQ(cashDrawerDevice(app, 1), "/dev/ttyS0");
    EXPECT_EQ(cashDrawerDevice(app, 8), "/dev/ttyS7");
    QFile file(app + "App_CashDevice.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Line n of the list names the device of port n. The empty second line and the missing fourth
    // leave ports 2 and 4 on their defaults, ttyS1 and ttyS3.
    file.write("/dev/ttyUSB0\n\n/dev/pts/7\n");
    file.close();
    EXPECT_EQ(cashDrawerDevice(app, 1), "/dev/ttyUSB0");
    EXPECT_EQ(cashDrawerDevice(app, 2), "/dev/ttyS1");
    EXPECT_EQ(cashDrawerDevice(app, 3), "/dev/pts/7");
    EXPECT_EQ(cashDrawerDevice(app, 4), "/dev/ttyS3");

    QSerialPort port;
    // The settings can be read back from a port that was never opened, so no device is needed.
    configureDrawerPort(port);
    EXPECT_EQ(port.baudRate(), 9600);
    EXPECT_EQ(port.dataBits(), QSerialPort::Data8);
    EXPECT_EQ(port.parity(), QSerialPort::NoParity);
    EXPECT_EQ(port.stopBits(), QSerialPort::OneStop);
    EXPECT_EQ(port.flowControl(), QSerialPort::SoftwareControl);
}

// One "0" reaches the drawer and the port is closed after it: it opens again at once.
TEST(CashDrawer, SendsOneZeroAndClosesThePort) {
    Pty pty;
    ASSERT_FALSE(pty.device.isEmpty());
    QTemporaryDir dir;
    tamra::resetShared();
    shared().AppPath = dir.path() + "/";
    writeDevices(shared().AppPath, pty.device);
    ScriptedMessages messages;

    // With the drawer switched off nothing may be sent, even though the device list names a
    // working terminal.
    shared().CashDrawerPort = "0";
    OpenCashDrawer();
    EXPECT_EQ(pty.read(), QByteArray());
    shared().CashDrawerPort = "3";
    OpenCashDrawer();
    EXPECT_EQ(pty.read(), QByteArray("0"));
    EXPECT_TRUE(messages.shown.empty());
    // QSerialPort opens a port for exclusive use, so this second opening would fail if
    // OpenCashDrawer still held it.
    QSerialPort again(pty.device);
    EXPECT_TRUE(again.open(QIODevice::ReadWrite)) << again.errorString().toStdString();
    again.close();

    // A drawer that cannot be opened is named and the caller goes on.
    writeDevices(shared().AppPath, dir.path() + "/no-such-port");
    OpenCashDrawer();
    ASSERT_EQ(messages.shown.size(), 1u);
    // The message names the port as the setting does, 3 as COM3, and not by its device path.
    EXPECT_TRUE(messages.last().contains("COM3"));
    tamra::resetShared();
}

TEST_F(JobDocuments, IntakeSlipFollowsPaperAndKeepsTheSharedTaxSystem) {
    // The stored tax setting is made to differ from the shared "0", so a print that overwrote the
    // shared one would be caught below.
    f.servsys("f_per1 = '1'");
    // The paper number is not the number in the layout's name: 3 gives TrIn4, 5 gives TrIn3 and 4
    // gives TrIN55form. Changing this order would change what a stored setting prints.
    const struct {
        int paper;
        const char* layout;
    } cases[] = {{1, "TrIn1"}, {2, "TrIn2"}, {3, "TrIn4"}, {4, "TrIN55form"},
                 {5, "TrIn3"}, {6, "TrIn5"}, {7, "TrIn7"}, {8, "TrIn8"}};
    for (const auto& c : cases) {
        // The paper is stored before each call and the call picks it up, so the setting is read at
        // every print.
        f.servsys("paper = ?", {c.paper});
        EXPECT_EQ(printIntakeSlip(nullptr, *f.c, "TSRV1000001", {}), JobDocumentResult::Shown) << c.paper;
        ASSERT_FALSE(previews.shown.empty());
        EXPECT_EQ(previews.shown.back().layout, c.layout);
        EXPECT_TRUE(previews.shown.back().page.ok()) << c.layout << previews.shown.back().page.error.toStdString();
    }
    EXPECT_EQ(shared().PrintServiceNo, "TSRV1000001");
    EXPECT_EQ(shared().QuotationPrintNo, "TSRV1000001");
    EXPECT_EQ(shared().ServicePrintVariant, 2);
    EXPECT_EQ(shared().HaveVat, "0"); // the layouts had their own copy of f_per1
    previews.shown.clear();
    // The numbers just outside 1 to 8 give no layout, and nothing is previewed.
    for (int none : {0, 9}) {
        f.servsys("paper = ?", {none});
        EXPECT_EQ(printIntakeSlip(nullptr, *f.c, "TSRV1000001", {}), JobDocumentResult::NoLayout);
    }
    EXPECT_TRUE(previews.shown.empty());
}

TEST_F(JobDocuments, ReturnSlipOnlyForAReturnedJobWithItsOwnTotals) {
    Pty pty;
    writeDevices(shared().AppPath, pty.device);
    shared().CashDrawerPort = "3";
    f.servsys("paper1 = 3");

    // The last argument is the job's stage: 3 is refused as not returned, 4 is accepted. The check
    // comes before the drawer is opened, so a refused slip sends nothing.
    EXPECT_EQ(printReturnSlip(nullptr, *f.c, "TSRV1000001", 3), JobDocumentResult::NotReturned);
    EXPECT_EQ(messages.last(), QStringLiteral("ยังไม่ส่งคืน..."));
    EXPECT_EQ(pty.read(), QByteArray()); // no drawer
    EXPECT_TRUE(previews.shown.empty());

    // The job's own lines (100 + 50) less its bill discount, whatever another job showed last.
    f.c->exec("UPDATE service SET sdisc = 20, discount = 20");
    ASSERT_EQ(printReturnSlip(nullptr, *f.c, "TSRV1000001", 4), JobDocumentResult::Shown);
    EXPECT_EQ(pty.read(), QByteArray("0"));
    ASSERT_EQ(previews.shown.size(), 1u);
    const auto& shown = previews.shown[0];
    // The layout comes from paper1 = 3, not from the stage 4 passed above; with paper1 = 2 the
    // same stage gives TrOut2.
    EXPECT_EQ(shown.layout, "TrOut4");
    const tamra::report::PlacedPage& page = shown.page.pages.at(0);
    EXPECT_EQ(page.find("totalSum")->text, "150.00");
    // 150 less the bill discount of 20.
    EXPECT_EQ(page.find("totalGrand")->text, "130.00");
    EXPECT_EQ(shared().PrintServiceNo, "TSRV1000001");

    // A drawer that cannot be opened does not stop the preview.
    writeDevices(shared().AppPath, f.dir.path() + "/gone");
    messages.clear();
    EXPECT_EQ(printReturnSlip(nullptr, *f.c, "TSRV1000001", 4), JobDocumentResult::Shown);
    // One message for the drawer, and the slip is previewed all the same, as the second entry.
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(previews.shown.size(), 2u);
}

TEST_F(JobDocuments, JobTotalsByTaxSystem) {
    // 7 percent on lines of 100 and 50 gives 10.5 of tax in all.
    f.c->exec("UPDATE service1 SET tax = sum * 0.07");
    f.c->exec("UPDATE service SET sdisc = 20");
    const JobTotals lump = computeJobTotals(*f.c, "TSRV1000001", "0");
    EXPECT_DOUBLE_EQ(lump.lineSum, 150);
    // Tax system "0" leaves the tax out and takes off the discount: 150 - 20 = 130.
    EXPECT_DOUBLE_EQ(lump.grandTotal, 130);
    const JobTotals vat = computeJobTotals(*f.c, "TSRV1000001", "1");
    EXPECT_NEAR(vat.vatSum, 10.5, 1e-9);
    // Tax system "1" adds the tax to the lines, 150 + 10.5 = 160.5; the 20 in sdisc does not enter
    // this sum. The tolerance allows for 0.07 having no exact binary form.
    EXPECT_NEAR(vat.grandTotal, 160.5, 1e-9);
    // An unknown tax system gives a grand total of 0, and an unknown job a line sum of 0, rather
    // than an error.
    EXPECT_DOUBLE_EQ(computeJobTotals(*f.c, "TSRV1000001", "x").grandTotal, 0);
    EXPECT_DOUBLE_EQ(computeJobTotals(*f.c, "NONE", "0").lineSum, 0);
}

TEST_F(JobDocuments, JobSheetNeedsTasksAndFollowsPrnJob) {
    // The last argument picks the layout, one lower than the number in its name: "0" is Trjob1 and
    // "1" is Trjob2.
    EXPECT_EQ(printJobSheet(nullptr, *f.c, "TSRV1000001", "0"), JobDocumentResult::Shown);
    EXPECT_EQ(printJobSheet(nullptr, *f.c, "TSRV1000001", "1"), JobDocumentResult::Shown);
    ASSERT_EQ(previews.shown.size(), 2u);
    EXPECT_EQ(previews.shown[0].layout, "Trjob1");
    EXPECT_EQ(previews.shown[1].layout, "Trjob2");
    f.c->exec("DELETE FROM job");
    // With no tasks left the check stops before the preview, so the count below stays at 2.
    EXPECT_EQ(printJobSheet(nullptr, *f.c, "TSRV1000001", "0"), JobDocumentResult::NoTasks);
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่มีรายการพิมพ์..."));
    EXPECT_EQ(previews.shown.size(), 2u);
}

namespace {

// The job form's buttons preview the documents of the job it shows.
class JobFormDocuments : public JobDocuments {
protected:
    void SetUp() override {
        // The base resets the shared state, so it has to run before the drawer port is set here.
        JobDocuments::SetUp();
        // The form finds its first job by this prefix; with one that matches no job it opens
        // empty.
        f.servsys("prefix1 = 'TSRV'");
        writeDevices(shared().AppPath, pty.device);
        shared().CashDrawerPort = "3";
    }
    void TearDown() override {
        // The form is deleted while the shared settings and the database still stand.
        delete form.data();
        JobDocuments::TearDown();
    }
    void open() {
        form = new TServ_Pro_Wide;
        form->show();
        // The form reads the job sheet layout when it is first activated, so showing it alone
        // would not be enough.
        QApplication::setActiveWindow(form);
    }
    QAbstractButton* button(const char* name) {
        auto* b = form->findChild<QAbstractButton*>(QString::fromLatin1(name));
        // ASSERT_NE cannot be used in a function that returns a value, so a missing button is
        // reported here and the null still goes to the caller.
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    QString shownLayout() const { return previews.shown.empty() ? QString() : previews.shown.back().layout; }
    Pty pty;
    QPointer<TServ_Pro_Wide> form;
};

} // namespace

TEST_F(JobFormDocuments, ButtonsPreviewTheShownJobByTheSettingsAtThePress) {
    f.servsys("paper = 2, paper1 = 2, prn_job = '1'");
    open();
    ASSERT_EQ(form->values().currentJob, "TSRV1000001");

    button("SpeedButton13")->click();
    EXPECT_EQ(shownLayout(), "TrIn2");
    EXPECT_EQ(shared().QuotationPrintNo, "TSRV1000001");
    EXPECT_EQ(shared().ServicePrintVariant, 2);
    // The settings are read again at each press.
    f.servsys("paper = 5");
    button("SpeedButton13")->click();
    EXPECT_EQ(shownLayout(), "TrIn3");
    // The press also brings the form's own copy of the setting up to date.
    EXPECT_EQ(form->values().paper, 5);

    // Not returned yet: no drawer, no slip.
    button("SpeedButton14")->click();
    EXPECT_EQ(messages.last(), QStringLiteral("ยังไม่ส่งคืน..."));
    EXPECT_EQ(pty.read(), QByteArray());
    EXPECT_EQ(previews.shown.size(), 2u);
    f.c->exec("UPDATE service SET process = 4");
    // The job is shown again so that the form works with the new stage; the button then passes the
    // check that refused it before.
    ASSERT_TRUE(form->showJob("TSRV1000001"));
    button("SpeedButton14")->click();
    EXPECT_EQ(pty.read(), QByteArray("0"));
    EXPECT_EQ(shownLayout(), "TrOut2");
    // No discount is set in this test, so the total is the plain 100 + 50.
    EXPECT_EQ(previews.shown.back().page.pages.at(0).find("totalGrand")->text, "150.00");

    // The job sheet, by the layout read at the first activation.
    f.servsys("prn_job = '0'");
    // The stored value is "0" by now, but the form still uses the "1" it read when activated,
    // hence Trjob2. The paper settings, in contrast, take effect at the next press.
    button("BitBtn17")->click();
    EXPECT_EQ(shownLayout(), "Trjob2");
    f.c->exec("DELETE FROM job");
    messages.clear();
    button("BitBtn17")->click();
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่มีรายการพิมพ์..."));
    // TrIn2, TrIn3, TrOut2 and Trjob2; the two refused presses added nothing.
    EXPECT_EQ(previews.shown.size(), 4u);
}

TEST_F(JobFormDocuments, TheTotalCaptionOpensTheDrawer) {
    open();
    auto* caption = form->findChild<QLabel*>("LabelTotal");
    ASSERT_NE(caption, nullptr);
    // Enter and Leave are sent straight to the label, so the test does not depend on where the
    // real pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(caption, &enter);
    EXPECT_EQ(caption->text(), QStringLiteral("เปิดลิ้นชักเก็บเงิน"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(caption, &leave);
    EXPECT_EQ(caption->text(), QStringLiteral("รวมเงิน"));
    QTest::mouseClick(caption, Qt::LeftButton);
    // The caption uses the same port setting as the return slip, but opens the drawer without
    // printing.
    EXPECT_EQ(pty.read(), QByteArray("0"));
    EXPECT_TRUE(previews.shown.empty());
}

TEST_F(JobFormDocuments, NoJobNothingToPrint) {
    // This replaces the prefix stored by SetUp and must come before open(), which looks for the
    // first job.
    f.servsys("prefix1 = 'NONE'");
    open();
    ASSERT_TRUE(form->values().currentJob.isEmpty());
    for (const char* name : {"SpeedButton13", "SpeedButton14", "BitBtn17"}) {
        EXPECT_FALSE(button(name)->isEnabled()) << name;
        messages.clear();
        // click() does nothing on a disabled button, so the slot is called by name to test its own
        // check. invokeMethod returns false if there is no such slot, which catches a renamed one.
        ASSERT_TRUE(QMetaObject::invokeMethod(form, (QByteArray(name) + "Click").constData()))
            << name;
        EXPECT_EQ(messages.last(), QStringLiteral("ไม่มีรายการพิมพ์...")) << name;
    }
    EXPECT_TRUE(previews.shown.empty());
    EXPECT_EQ(pty.read(), QByteArray());
}

namespace {

// Drives the print settings window through its named controls and compares them with the row in
// the database. stored() reads the table and not the window, so it tells what was really saved.
class PrintSettingsWindow : public JobDocuments {
protected:
    void TearDown() override {
        delete window.data();
        JobDocuments::TearDown();
    }
    Tref_print_serv* open() {
        window = new Tref_print_serv;
        window->show();
        QApplication::setActiveWindow(window);
        return window;
    }
    template <typename T = QWidget> T* find(const char* name) {
        T* t = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    void click(const char* name) { find<QAbstractButton>(name)->click(); }
    void type(const char* name, const QString& text) {
        QLineEdit* e = find<QLineEdit>(name);
        e->selectAll();
        e->del();
        e->insert(text);
    }
    QString stored(const char* column) {
        // The column name is pasted into the statement, so it has to be a plain name written in
        // the test.
        return f.c->scalar(QStringLiteral("SELECT ") + column + " FROM servsys WHERE of_id = 1").toString();
    }
    QPointer<Tref_print_serv> window;
};

} // namespace

TEST_F(PrintSettingsWindow, RoundTrip) {
    // remark3 has no control in this window; it is filled so that a save which touched it would be
    // noticed.
    f.servsys("paper = 4, paper1 = 8, remark3 = ?, prn_barcode = '1', prn_job = '0'", {QStringLiteral("คงเดิม")});
    open();
    EXPECT_TRUE(find<QAbstractButton>("IntakeLayout_3")->isChecked()); // paper 4 is the fourth item
    EXPECT_TRUE(find<QAbstractButton>("ReturnLayout_7")->isChecked());
    click("EditButton");
    click("IntakeLayout_0");
    click("ReturnLayout_2");
    click("RepairCategory_3");
    click("PrintPaper_1");
    click("PrintLogo_1");
    click("JobSheetLayout_1");
    type("IntakeTitle", QStringLiteral("ใบรับเครื่อง"));
    type("ReturnRemark", QStringLiteral("ขอบคุณครับ"));
    type("TopMargin", "7.5");
    click("SaveButton");
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
    // The two layout lists store the item's position plus one: item 0 is saved as 1 and item 2 as
    // 3.
    EXPECT_EQ(stored("paper"), "1");
    EXPECT_EQ(stored("paper1"), "3");
    // The other choices store the position itself: item 3 is saved as 3.
    EXPECT_EQ(stored("catagory"), "3");
    EXPECT_EQ(stored("blank"), "1");
    EXPECT_EQ(stored("logo"), "1");
    EXPECT_EQ(stored("prn_job"), "1");
    EXPECT_EQ(stored("line1"), QStringLiteral("ใบรับเครื่อง"));
    EXPECT_EQ(stored("remark2"), QStringLiteral("ขอบคุณครับ"));
    EXPECT_EQ(stored("remark3"), QStringLiteral("คงเดิม"));
    EXPECT_DOUBLE_EQ(f.c->scalar("SELECT prn_top FROM servsys").toDouble(), 7.5);
    EXPECT_EQ(find<QLineEdit>("TopMargin")->text(), "7.5");

    // Closing always names the restart.
    window->close();
    EXPECT_EQ(messages.last(), QStringLiteral("ต้องปิดโปรแกรมนี้ก่อน เมื่อเปิดขึ้นมาใหม่ค่าที่แก้ไขจึงจะมีผล..."));
}

// The first focus is the intake remark; a layout number that names no layout (0) is shown with
// nothing chosen and saved as it is; Cancel keeps what the controls show and the next Edit fills
// them from the row again.
TEST_F(PrintSettingsWindow, NoLayoutIsKeptAndEditFillsTheControlsAgain) {
    f.servsys("paper = 0, paper1 = 2, remark1 = 'stored'");
    open();
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("IntakeRemark"));
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(find<QAbstractButton>(QStringLiteral("IntakeLayout_%1").arg(i).toLatin1())->isChecked()) << i;
    click("EditButton");
    type("IntakeTitle", QStringLiteral("ใบรับ"));
    click("SaveButton");
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
    // With no item chosen the save must keep the 0 and not turn it into some layout number.
    EXPECT_EQ(stored("paper"), "0");
    EXPECT_EQ(stored("paper1"), "2");
    EXPECT_EQ(stored("line1"), QStringLiteral("ใบรับ"));

    click("EditButton");
    type("IntakeRemark", "typed");
    click("ReturnLayout_5");
    click("CancelButton");
    EXPECT_EQ(find<QLineEdit>("IntakeRemark")->text(), "typed"); // kept until the next Edit
    EXPECT_TRUE(find<QAbstractButton>("ReturnLayout_5")->isChecked());
    click("ReturnLayout_6"); // the lists stay clickable while browsing
    click("EditButton");
    EXPECT_EQ(find<QLineEdit>("IntakeRemark")->text(), "stored");
    // paper1 is still 2, the second item. Edit reads the row again, so the clicks on items 5 and 6
    // are both gone.
    EXPECT_TRUE(find<QAbstractButton>("ReturnLayout_1")->isChecked());
    EXPECT_FALSE(find<QAbstractButton>("ReturnLayout_6")->isChecked());
    EXPECT_EQ(stored("remark1"), "stored");
}

// Margins the layouts cannot take are refused with their range; the window stays in edit.
TEST_F(PrintSettingsWindow, MarginsOutsideWhatTheLayoutsTakeAreRefused) {
    // An empty text means the margins are accepted. The top margin may run from 0 to 12.5 and the
    // left one from 0 to 10, both ends included, so 12.6 and 10.5 are the refused neighbours.
    EXPECT_EQ(printMarginProblem("0", "0"), "");
    EXPECT_EQ(printMarginProblem("12.5", "10"), "");
    EXPECT_EQ(printMarginProblem("abc", "0"), ""); // the save fails on it
    EXPECT_TRUE(printMarginProblem("12.6", "0").contains(QStringLiteral("กั้นบน")));
    EXPECT_TRUE(printMarginProblem("-1", "0").contains("12.5"));
    EXPECT_TRUE(printMarginProblem("3", "10.5").contains(QStringLiteral("กั้นซ้าย")));
    open();
    click("EditButton");
    type("TopMargin", "20");
    click("SaveButton");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.last(), QStringLiteral("ตั้งค่าการพิมพ์ กั้นบน ต้องอยู่ระหว่าง 0 ถึง 12.5 มม."));
    // The refusal comes before the write: the typed value can still be corrected and the stored
    // margin is unchanged.
    EXPECT_EQ(window->mode(), "edit");
    EXPECT_DOUBLE_EQ(f.c->scalar("SELECT prn_top FROM servsys").toDouble(), 0);
    type("TopMargin", "12.5");
    click("SaveButton");
    // Still the one message from before, so the limit itself was accepted without another.
    EXPECT_EQ(messages.shown.size(), 1u) << messages.last().toStdString();
    EXPECT_DOUBLE_EQ(f.c->scalar("SELECT prn_top FROM servsys").toDouble(), 12.5);
}

TEST_F(PrintSettingsWindow, FailedSavesSayWhyAndStoreNothing) {
    open();
    click("EditButton");
    // Text that is no number passes the margin check and fails only in the save, which gives the
    // general message checked here.
    type("TopMargin", "abc");
    click("SaveButton");
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่สามารถ UPDATE ข้อมูลตอนนี้ได้ กรุณาทำรายการนี้ใหม่..."));
    EXPECT_EQ(window->mode(), "edit");
    // The first window is removed so that the next open() starts from the changed row; the
    // QPointer becomes null by itself.
    delete window.data();

    // The office number changed since start-up: the window finds no row and refuses to save;
    // a save that reaches no row is a failure, not a success.
    messages.clear();
    // The shared branch is "000", so after this change no row belongs to it.
    f.c->exec("UPDATE servsys SET of_no = '002'");
    open();
    click("EditButton");
    type("IntakeTitle", "X");
    click("SaveButton");
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(stored("line1"), QStringLiteral("ใบรับซ่อม"));
    // With no row loaded the choices have no values, so they and the margins are filled in here;
    // the write then fails for want of a row and not for a bad value.
    tamra::settingswindow::Values v = window->currentValues();
    for (const char* choice : {"IntakeLayout", "ReturnLayout", "RepairCategory", "PrintPaper", "PrintLogo"})
        v.insert(choice, "1");
    v.insert("TopMargin", "0");
    v.insert("LeftMargin", "0");
    // Calling write() directly goes round the window's own refusal and shows that an update which
    // changes no row throws.
    EXPECT_THROW(Tref_print_serv::table().write(*f.c, v), tamra::db::DbError);
    EXPECT_EQ(stored("line1"), QStringLiteral("ใบรับซ่อม"));
}
