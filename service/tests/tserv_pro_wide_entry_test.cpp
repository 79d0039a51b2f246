// The job form's entry work driven headless: the statuses with their dates, the save's
// refusals, a job changed by another workstation, the delete rules, the part and task panels.
#include "registers/tests/registerfixture.h"

#include "platform/clock.h"
#include "service/jobs/tref_cust_serv.h"
#include "service/jobs/tserv_pro_wide.h"

#include <QApplication>
#include <QTimer>

#include <QAbstractItemView>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QPointer>
#include <QStackedWidget>
#include <QTableWidget>

using namespace tamra::test;
using tamra::shared;
using tamra::service::TServ_Pro_Wide;

namespace {

QString lockMessage() {
    return QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");
}

class JobEntryForm : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RegisterDb>(GetParam());
        shared().HaveVat = "0";
        shared().StartOfficeNo = "000";
        tamra::clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        db->c->exec("UPDATE servsys SET prefix1 = 'SV01', prefix2 = 'SV02', catagory = '3'");
        db->c->exec("INSERT INTO customer (cust_no, cust_name) VALUES ('C1', ?)", {QStringLiteral("สมชาย")});
        db->c->exec("INSERT INTO maker (mak_no, mak_name, mak_com) VALUES ('M1', 'Tech A', 5)");
        db->c->exec("INSERT INTO product (pro_no, pro_name, pro_total, cut_stock, lot_default, pro_sprice, pro_unit) "
                    "VALUES ('P1', 'Part one', 3, '1', 'L1', 100, 'pc')");
        db->c->exec("INSERT INTO job_table (job_no, job_name) VALUES ('J1', ?)", {QStringLiteral("ล้างเครื่อง")});
        db->c->exec("INSERT INTO service (serv_no, cust_no, cust_name, serv_date, cust_cre, process) "
                    "VALUES ('SV011000001', 'C1', ?, '01/03/2567', ?, 0)",
                    {QStringLiteral("สมชาย"), QStringLiteral("สด")});
        db->c->exec("INSERT INTO service1 (serv_no, spr_no, qty, sum, tax) VALUES ('SV011000001', 'P9', 1, 100, 0)");
        db->c->exec("INSERT INTO service (serv_no, cust_no, cust_name, serv_date, cust_cre, process) "
                    "VALUES ('SV011000002', 'C1', ?, '05/03/2567', ?, 1)",
                    {QStringLiteral("สมชาย"), QStringLiteral("สด")});
    }
    void TearDown() override {
        shared().AutoPilot.clear();
        for (auto& w : windows)
            delete w.data();
        tamra::clock::setFixed({});
        db.reset();
    }
    TServ_Pro_Wide* open() {
        auto* w = new TServ_Pro_Wide;
        windows.push_back(w);
        showActive(w);
        return w;
    }
    QString col(const char* column, const char* job) {
        return db->value(QStringLiteral("SELECT %1 FROM service WHERE serv_no = ?").arg(column), {QString(job)})
            .toString();
    }

    std::unique_ptr<RegisterDb> db;
    ScriptedMessages messages;
    std::vector<QPointer<QWidget>> windows;
};

TEST_P(JobEntryForm, AJobThroughItsStatuses) {
    if (!db)
        return;
    auto* w = open();
    click(w, "SpeedButton1");
    EXPECT_EQ(text(w, "Edit18"), "TempX000000");
    EXPECT_FALSE(enabled(w, "BitBtn10")); // no lines before the job is saved
    setText(w, "Edit127", "Phone");
    click(w, "Button8");
    ASSERT_EQ(text(w, "Edit18"), "SV011000003");
    EXPECT_EQ(col("cust_no", "SV011000003"), "00000001"); // walk-in: no numeric code stored yet
    EXPECT_EQ(col("process", "SV011000003"), "0");
    EXPECT_EQ(col("eval_date", "SV011000003"), "15/03/2567");
    EXPECT_TRUE(enabled(w, "BitBtn10"));

    click(w, "SpeedButton5"); // technician: its list drops down, once
    auto* makers = child<QComboBox>(w, "ComboBox2");
    QTRY_VERIFY(makers->view()->isVisible());
    makers->hidePopup();
    QTest::qWait(20);
    EXPECT_FALSE(makers->view()->isVisible());
    EXPECT_EQ(makers->palette().color(QPalette::Base), QColor(Qt::yellow));
    makers->setCurrentText("Tech A");
    click(w, "Button8");
    EXPECT_EQ(col("maker_no", "SV011000003"), "M1");

    click(w, "SpeedButton7"); // repaired
    EXPECT_TRUE(child<QLineEdit>(w, "MaskEdit4")->isReadOnly());
    setText(w, "MaskEdit4", "16/03/2567"); // typed anyway: not kept below status 4
    click(w, "Button8");
    EXPECT_EQ(col("process", "SV011000003"), "3");
    EXPECT_EQ(col("fini_date", "SV011000003"), "15/03/2567");
    EXPECT_EQ(col("recv_date", "SV011000003"), tamra::blankDateText());

    click(w, "SpeedButton8"); // returned
    EXPECT_EQ(text(w, "MaskEdit4"), "15/03/2567");
    child<QComboBox>(w, "ComboBox3")->setEditText(QStringLiteral("1 ด."));
    setText(w, "MaskEdit4", "20/03/2567");
    click(w, "Button8");
    EXPECT_EQ(col("process", "SV011000003"), "4");
    EXPECT_EQ(col("recv_date", "SV011000003"), "20/03/2567");
    EXPECT_EQ(col("due_date", "SV011000003"), "30/04/2567"); // from the saved date and the term

    click(w, "SpeedButton8");
    setText(w, "MaskEdit4", "");
    messages.clear();
    click(w, "Button8");
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("ข้อมูลวันที่ ผิด แก้ไขด้วย")));
    EXPECT_TRUE(enabled(w, "Button8")); // still editing
    EXPECT_EQ(col("recv_date", "SV011000003"), "20/03/2567");
    click(w, "SpeedButton6");

    click(w, "SpeedButton1");
    // Leaving the returned date checks it; another window taking the focus does not.
    auto leave = [&](Qt::FocusReason why) {
        QFocusEvent out(QEvent::FocusOut, why);
        QCoreApplication::sendEvent(child<QLineEdit>(w, "MaskEdit4"), &out);
    };
    messages.clear();
    leave(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(messages.texts(), QStringList{});
    leave(Qt::TabFocusReason);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ข้อมูลวันที่ ผิด แก้ไขด้วย")});
    setText(w, "MaskEdit2", "32/13/2567");
    messages.clear();
    click(w, "Button8");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ข้อมูลวันที่ผิด...")});
    setText(w, "MaskEdit2", "");
    messages.clear();
    click(w, "Button8");
    EXPECT_EQ(messages.texts(), QStringList{});
    EXPECT_EQ(db->count("service"), 3);
}

TEST_P(JobEntryForm, ASaveOverAJobChangedElsewhereIsRefused) {
    if (!db)
        return;
    auto* w = open();
    ASSERT_EQ(text(w, "Edit18"), "SV011000002");
    click(w, "SpeedButton3");
    setText(w, "Edit126", "mine");
    db->db->connect()->exec("UPDATE service SET process = 4, recv_date = '16/03/2567' WHERE serv_no = 'SV011000002'");
    click(w, "Button8");
    EXPECT_EQ(messages.last(), lockMessage());
    EXPECT_EQ(col("damage", "SV011000002"), "");
    EXPECT_EQ(col("process", "SV011000002"), "4");
    // What was typed stays on screen, still in the edit, until Cancel shows the job as it is.
    EXPECT_EQ(text(w, "Edit126"), "mine");
    EXPECT_TRUE(enabled(w, "Button8"));
    EXPECT_FALSE(enabled(w, "SpeedButton1"));
    click(w, "SpeedButton6");
    EXPECT_EQ(text(w, "MaskEdit4"), "16/03/2567"); // reloaded
    EXPECT_EQ(text(w, "Edit126"), "");
    EXPECT_TRUE(enabled(w, "SpeedButton1"));
}

TEST_P(JobEntryForm, DeleteRules) {
    if (!db)
        return;
    auto* w = open();
    click(w, "Prior");
    ASSERT_EQ(text(w, "Edit18"), "SV011000001");
    click(w, "SpeedButton4");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("มีข้อมูลการใช้อะไหล่อยู่ ต้องลบข้อมูลออกก่อน...")});
    click(w, "Next");
    messages.clear();
    messages.answers = {tamra::ui::Answer::No};
    click(w, "SpeedButton4");
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่ดำเนินการลบข้อมูล ..."));
    messages.clear();
    click(w, "SpeedButton4");
    EXPECT_EQ(messages.last(), QStringLiteral("ข้อมูลถูกลบแล้ว  ..."));
    EXPECT_EQ(db->count("service", "serv_no = 'SV011000002'"), 0);
    EXPECT_EQ(text(w, "Edit18"), "SV011000001");
}

TEST_P(JobEntryForm, PartAndTaskPanels) {
    if (!db)
        return;
    auto* w = open();
    ASSERT_EQ(text(w, "Edit18"), "SV011000002");
    click(w, "BitBtn11");
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่มีรายการแก้ไข..."));
    click(w, "BitBtn10");
    EXPECT_TRUE(child<QWidget>(w, "Panel5")->isVisible());
    EXPECT_FALSE(child<QWidget>(w, "ToolBar1")->isEnabled());
    messages.clear();
    click(w, "BitBtnPartSave");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ใส่รหัสสินค้าก่อน...")});
    setText(w, "Edit1", "P1");
    pressEnter(child<QLineEdit>(w, "Edit1"));
    EXPECT_EQ(text(w, "Edit15"), "L1");
    EXPECT_EQ(text(w, "Label43"), "3");
    EXPECT_EQ(text(w, "LabelStock"), QStringLiteral("ปรับ Stock "));
    setText(w, "Edit5", "4");
    messages.clear();
    click(w, "BitBtnPartSave");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("จำนวนไม่พอ...")});
    setText(w, "Edit5", "2");
    click(w, "BitBtnPartSave");
    EXPECT_EQ(db->count("service1", "serv_no = 'SV011000002'"), 1);
    EXPECT_TRUE(child<QWidget>(w, "Panel5")->isVisible()); // ready for the next part
    click(w, "BitBtnPartClose");
    EXPECT_EQ(child<QTableWidget>(w, "DBGrid2")->rowCount(), 1);
    EXPECT_EQ(col("sum", "SV011000002"), "200");
    EXPECT_EQ(text(w, "Label28"), "200.00");

    click(w, "BitBtn14");
    child<QComboBox>(w, "ComboBoxTask")->setEditText(QStringLiteral("ล้างเครื่อง"));
    click(w, "BitBtnTaskSave");
    ASSERT_EQ(child<QTableWidget>(w, "DBGrid3")->rowCount(), 1);
    EXPECT_EQ(db->value("SELECT job_no FROM job WHERE serv_no = 'SV011000002'").toString(), "J1");
    click(w, "BitBtn14");
    child<QComboBox>(w, "ComboBoxTask")->setEditText(QString());
    messages.clear();
    click(w, "BitBtnTaskSave");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ใส่งานที่จะต้องดำเนินการก่อนก่อน...")});
    EXPECT_FALSE(child<QWidget>(w, "PanelTask")->isVisible());
}

// Enter in the task text goes on to the panel's Save, and Enter there saves the task, as the
// keyboard reaches them: through the focused widget.
TEST_P(JobEntryForm, EnterCarriesTheTaskTextToItsSave) {
    if (!db)
        return;
    auto* w = open();
    click(w, "BitBtn14");
    ASSERT_EQ(focusName(), "ComboBoxTask");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Fix antenna"));
    pressEnter(QApplication::focusWidget());
    ASSERT_EQ(focusName(), "BitBtnTaskSave");
    pressEnter(QApplication::focusWidget());
    EXPECT_FALSE(child<QWidget>(w, "PanelTask")->isVisible());
    EXPECT_EQ(db->value("SELECT job_name FROM job WHERE serv_no = 'SV011000002'").toString(), "Fix antenna");
}

// A part line goes in from the keyboard: each field that the Enter leads to takes what is typed
// there in place of what it held (the quantity "1", the product's price, the discount "0").
TEST_P(JobEntryForm, TypedPartValuesReplaceWhatTheFieldsHeld) {
    if (!db)
        return;
    auto* w = open();
    ASSERT_EQ(text(w, "Edit18"), "SV011000002");
    click(w, "BitBtn10");
    const auto type = [](const char* keys) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(keys));
        pressEnter(QApplication::focusWidget());
    };
    type("P1");
    ASSERT_EQ(focusName(), "DBGrid5");
    pressEnter(QApplication::focusWidget());
    ASSERT_EQ(focusName(), "Edit5");
    type("2");
    ASSERT_EQ(focusName(), "Edit7");
    type("90");
    pressEnter(QApplication::focusWidget()); // the VAT rate stays
    ASSERT_EQ(focusName(), "Edit8");
    type("10");
    ASSERT_EQ(focusName(), "BitBtnPartSave");
    pressEnter(QApplication::focusWidget());
    EXPECT_EQ(db->value("SELECT qty FROM service1 WHERE serv_no = 'SV011000002'").toDouble(), 2);
    EXPECT_EQ(db->value("SELECT p_peru FROM service1 WHERE serv_no = 'SV011000002'").toDouble(), 90);
    EXPECT_EQ(db->value("SELECT disc FROM service1 WHERE serv_no = 'SV011000002'").toDouble(), 10);
    EXPECT_EQ(db->value("SELECT sum FROM service1 WHERE serv_no = 'SV011000002'").toDouble(), 162);
}

// With the automatic pick, Add opens the repair-side customer register in pick mode; its pick
// fills this window's customer and the technician list comes next.
TEST_P(JobEntryForm, AutoPilotPicksTheCustomerForANewJob) {
    if (!db)
        return;
    db->c->exec("UPDATE customer SET cust_add1 = 'Soi 5', cust_cre = ?, cust_favorite = 'near the temple'",
                {QStringLiteral("30 ว.")});
    auto* w = open();
    shared().AutoPilot = "1";
    QString modeWhileOpen;
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* reg = qobject_cast<tamra::service::TRef_Cust_Serv*>(top)) {
                modeWhileOpen = reg->isModal() ? QStringLiteral("modal") : QStringLiteral("modeless");
                click(reg, "SpeedButton2"); // back with this customer
            }
    });
    click(w, "SpeedButton1");
    EXPECT_EQ(modeWhileOpen, "modal");
    EXPECT_EQ(shared().ServiceCustomerPickMode, "0");
    EXPECT_EQ(text(w, "Edit119"), "C1");
    EXPECT_EQ(text(w, "Edit120"), QStringLiteral("สมชาย"));
    EXPECT_EQ(text(w, "Edit121"), "Soi 5");
    EXPECT_EQ(child<QComboBox>(w, "ComboBox3")->currentText(), QStringLiteral("30 ว."));
    // The window's focus child: the register's closing leaves no window active offscreen.
    ASSERT_NE(w->focusWidget(), nullptr);
    EXPECT_TRUE(w->focusWidget() == child<QWidget>(w, "ComboBox2") ||
                child<QWidget>(w, "ComboBox2")->isAncestorOf(w->focusWidget()));
    click(w, "Button8");
    EXPECT_EQ(col("cust_no", "SV011000003"), "C1");
    EXPECT_EQ(col("rem", "SV011000003"), "near the temple");
}

// Add and Edit open the job's own fields; the customer's fields are never typed, its code only
// for a new job; the due date and the appointment stay closed until their buttons open them.
TEST_P(JobEntryForm, EntryOpensTheJobFieldsOnly) {
    if (!db)
        return;
    auto* w = open();
    auto readOnly = [&](const char* name) { return child<QLineEdit>(w, name)->isReadOnly(); };
    const char* jobFields[] = {"MaskEdit2", "MaskEdit1", "MaskEdit3", "MaskEdit4", "Edit127",
                               "Edit129",   "Edit130",   "Edit132",   "Edit125",   "Edit126"};
    const char* closed[] = {"Edit120", "Edit121", "Edit124", "MaskEdit5", "MaskEdit7", "MaskEdit8", "Edit12"};
    for (const char* f : jobFields)
        EXPECT_TRUE(readOnly(f)) << f;
    EXPECT_FALSE(child<QComboBox>(w, "ComboBox1")->isEnabled());
    click(w, "SpeedButton1");
    for (const char* f : jobFields)
        EXPECT_FALSE(readOnly(f)) << f;
    for (const char* f : closed)
        EXPECT_TRUE(readOnly(f)) << f;
    EXPECT_FALSE(readOnly("Edit119"));
    EXPECT_TRUE(child<QComboBox>(w, "ComboBox1")->isEnabled());
    EXPECT_TRUE(enabled(w, "SpeedButton11"));
    EXPECT_FALSE(enabled(w, "SpeedButton1"));
    EXPECT_FALSE(enabled(w, "BitBtn14"));
    click(w, "SpeedButton6");
    click(w, "SpeedButton3");
    EXPECT_TRUE(readOnly("Edit119"));
    EXPECT_FALSE(readOnly("Edit126"));
    EXPECT_TRUE(readOnly("MaskEdit7"));
    click(w, "SpeedButton6");
    click(w, "SpeedButton10");
    for (const char* f : {"MaskEdit7", "MaskEdit8", "Edit12"})
        EXPECT_FALSE(readOnly(f)) << f;
    EXPECT_TRUE(readOnly("MaskEdit2"));
    EXPECT_EQ(focusName(), "MaskEdit7");
}

// Enter in the customer code and in the number field looks the value up; an empty field opens
// its search page instead (the customer's only while browsing).
TEST_P(JobEntryForm, LookUpsOnEnter) {
    if (!db)
        return;
    db->c->exec("UPDATE customer SET cust_add1 = 'Soi 5', cust_add4 = 'Nan', cust_tel = '054-1', cust_zip = '55000', "
                "cust_fax = '054-2', cust_cre = '60 D.', cust_favorite = 'by the river'");
    db->c->exec("UPDATE service SET ser_no1 = 'IMEI77', type = 'Phone', brand = 'Oppo', model = 'A5', color = 'Blue' "
                "WHERE serv_no = 'SV011000001'");
    auto* w = open();
    auto* pages = child<QStackedWidget>(w, "Pages");
    click(w, "SpeedButton1");
    child<QComboBox>(w, "ComboBox3")->setEditText(QStringLiteral("30 ว."));
    setText(w, "Edit119", "C1");
    pressEnter(child<QLineEdit>(w, "Edit119"));
    EXPECT_EQ(text(w, "Edit120"), QStringLiteral("สมชาย"));
    EXPECT_EQ(text(w, "Edit121"), "Soi 5");
    EXPECT_EQ(text(w, "Edit123"), "Nan");
    EXPECT_EQ(text(w, "Edit124"), "054-1");
    EXPECT_EQ(text(w, "Memo1"), "by the river");
    // Postcode, fax and term are not the look-up's.
    EXPECT_EQ(text(w, "Edit10"), "");
    EXPECT_EQ(text(w, "Edit11"), "");
    EXPECT_EQ(text(w, "ComboBox3"), QStringLiteral("30 ว."));
    EXPECT_EQ(w->focusWidget(), child<QWidget>(w, "Edit132"));
    setText(w, "Edit119", "NOBODY");
    pressEnter(child<QLineEdit>(w, "Edit119"));
    EXPECT_EQ(text(w, "Edit120"), QStringLiteral("สมชาย"));
    setText(w, "Edit119", "");
    pressEnter(child<QLineEdit>(w, "Edit119"));
    EXPECT_EQ(pages->currentIndex(), 0); // no search page while entering

    for (const char* f : {"Edit130", "Edit125", "Edit126"})
        setText(w, f, "typed");
    setText(w, "Edit132", "IMEI77");
    pressEnter(child<QLineEdit>(w, "Edit132"));
    EXPECT_EQ(text(w, "Edit127"), "Phone");
    EXPECT_EQ(text(w, "ComboBox1"), "Oppo");
    EXPECT_EQ(text(w, "Edit129"), "A5");
    EXPECT_EQ(text(w, "EditColor"), "Blue");
    for (const char* f : {"Edit130", "Edit125", "Edit126"})
        EXPECT_EQ(text(w, f), "") << f;
    EXPECT_EQ(w->focusWidget(), child<QWidget>(w, "Edit127"));
    setText(w, "Edit132", "UNKNOWN");
    pressEnter(child<QLineEdit>(w, "Edit132"));
    EXPECT_EQ(text(w, "Edit127"), "Phone");
    setText(w, "Edit132", "");
    pressEnter(child<QLineEdit>(w, "Edit132"));
    EXPECT_TRUE(child<QWidget>(w, "Edit102")->isVisible()); // the sold-item serial page
    click(w, "BitBtn6");
    click(w, "SpeedButton6");

    auto* code = child<QLineEdit>(w, "Edit119");
    code->clear();
    pressEnter(code);
    EXPECT_TRUE(child<QWidget>(w, "Edit103")->isVisible()); // the customer search page
}

// A line edited through the panel keeps its own lot and gets its own units back for the check;
// a delete recomputes the job's totals.
TEST_P(JobEntryForm, PartLineEditAndDelete) {
    if (!db)
        return;
    auto* w = open();
    ASSERT_EQ(text(w, "Edit18"), "SV011000002");
    click(w, "BitBtn10");
    setText(w, "Edit1", "P1");
    pressEnter(child<QLineEdit>(w, "Edit1"));
    setText(w, "Edit5", "2");
    click(w, "BitBtnPartSave");
    click(w, "BitBtnPartClose");
    db->c->exec("UPDATE product SET lot_default = 'L2'");

    auto* lines = child<QTableWidget>(w, "DBGrid2");
    ASSERT_EQ(lines->rowCount(), 1);
    lines->setCurrentCell(0, 0);
    click(w, "BitBtn11");
    EXPECT_EQ(text(w, "Label42"), QStringLiteral("แก้ไข"));
    EXPECT_EQ(text(w, "Edit5"), "2");
    EXPECT_EQ(text(w, "Edit7"), "100");
    EXPECT_EQ(text(w, "Edit15"), "L1");
    EXPECT_EQ(text(w, "Label43"), "1"); // 3 carried less the 2 on the line
    setText(w, "Edit5", "4");
    messages.clear();
    click(w, "BitBtnPartSave");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("จำนวนไม่พอ...")});
    setText(w, "Edit5", "3");
    click(w, "BitBtnPartSave");
    EXPECT_FALSE(child<QWidget>(w, "Panel5")->isVisible());
    EXPECT_EQ(db->count("service1", "serv_no = 'SV011000002'"), 1);
    EXPECT_EQ(db->value("SELECT attrib FROM service1 WHERE serv_no = 'SV011000002'").toString(), "L1");
    EXPECT_EQ(col("sum", "SV011000002"), "300");

    lines->setCurrentCell(0, 0);
    messages.answers = {tamra::ui::Answer::Yes};
    click(w, "BitBtn12");
    EXPECT_EQ(db->count("service1", "serv_no = 'SV011000002'"), 0);
    EXPECT_EQ(col("sum", "SV011000002"), "0");
    EXPECT_EQ(text(w, "Label28"), "0.00");
    messages.clear();
    click(w, "BitBtn12");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ไม่มีรายการลบ...")});
}

// Edit and delete act on the line of the selected row by its key: a line deleted or changed by
// another workstation meanwhile gets the lock message, and no other line is touched.
TEST_P(JobEntryForm, LinesAreTakenByTheirKeyNotTheirRow) {
    if (!db)
        return;
    db->c->exec("INSERT INTO service1 (serv_no, spr_no, attrib, qty, p_peru, sum, tax) "
                "VALUES ('SV011000002', 'P1', 'L1', 1, 100, 100, 0)");
    db->c->exec("INSERT INTO service1 (serv_no, spr_no, attrib, qty, p_peru, sum, tax) "
                "VALUES ('SV011000002', 'P9', '', 1, 50, 50, 0)");
    db->c->exec("INSERT INTO job (serv_no, job_no, job_name) VALUES ('SV011000002', 'J1', 'one')");
    db->c->exec("INSERT INTO job (serv_no, job_no, job_name) VALUES ('SV011000002', 'J2', 'two')");
    auto* w = open();
    ASSERT_EQ(text(w, "Edit18"), "SV011000002");
    auto* lines = child<QTableWidget>(w, "DBGrid2");
    ASSERT_EQ(lines->rowCount(), 2);
    auto other = db->db->connect();

    // The first line deleted elsewhere: Edit opens nothing, Yes deletes nothing.
    other->exec("DELETE FROM service1 WHERE spr_no = 'P1'");
    lines->setCurrentCell(0, 0);
    click(w, "BitBtn11");
    EXPECT_EQ(messages.last(), lockMessage());
    EXPECT_FALSE(child<QWidget>(w, "Panel5")->isVisible());
    ASSERT_EQ(lines->rowCount(), 1); // shown as it is now
    other->exec("INSERT INTO service1 (serv_no, spr_no, attrib, qty, p_peru, sum, tax) "
                "VALUES ('SV011000002', 'P1', 'L1', 1, 100, 100, 0)");
    click(w, "Prior");
    click(w, "Next");
    ASSERT_EQ(lines->rowCount(), 2);
    lines->setCurrentCell(lines->item(0, 0)->text() == "P1" ? 0 : 1, 0);
    other->exec("DELETE FROM service1 WHERE spr_no = 'P1'");
    messages.clear();
    messages.answers = {tamra::ui::Answer::Yes};
    click(w, "BitBtn12");
    EXPECT_EQ(messages.last(), lockMessage());
    EXPECT_EQ(db->count("service1", "serv_no = 'SV011000002'"), 1);

    // A line changed since it was selected is not deleted either.
    ASSERT_EQ(lines->rowCount(), 1);
    lines->setCurrentCell(0, 0);
    other->exec("UPDATE service1 SET qty = 5 WHERE spr_no = 'P9'");
    messages.clear();
    messages.answers = {tamra::ui::Answer::Yes};
    click(w, "BitBtn12");
    EXPECT_EQ(messages.last(), lockMessage());
    EXPECT_EQ(db->count("service1", "serv_no = 'SV011000002'"), 1);

    // A task line: the one selected, by its key.
    auto* tasks = child<QTableWidget>(w, "DBGrid3");
    ASSERT_EQ(tasks->rowCount(), 2);
    tasks->setCurrentCell(0, 0);
    other->exec("DELETE FROM job WHERE job_name = ?", {tasks->item(0, 1)->text()});
    messages.clear();
    messages.answers = {tamra::ui::Answer::Yes};
    click(w, "BitBtn16");
    EXPECT_EQ(messages.last(), lockMessage());
    EXPECT_EQ(db->count("job", "serv_no = 'SV011000002'"), 1);
}

// A part line opened for Edit and saved by another workstation meanwhile is not overwritten.
TEST_P(JobEntryForm, AStalePartEditIsRefused) {
    if (!db)
        return;
    auto* w = open();
    click(w, "BitBtn10");
    setText(w, "Edit1", "P1");
    pressEnter(child<QLineEdit>(w, "Edit1"));
    setText(w, "Edit5", "2");
    click(w, "BitBtnPartSave");
    click(w, "BitBtnPartClose");
    child<QTableWidget>(w, "DBGrid2")->setCurrentCell(0, 0);
    click(w, "BitBtn11");
    ASSERT_EQ(text(w, "Edit5"), "2");
    db->db->connect()->exec("UPDATE service1 SET qty = 3 WHERE serv_no = 'SV011000002'");
    setText(w, "Edit5", "1");
    messages.clear();
    click(w, "BitBtnPartSave");
    EXPECT_EQ(messages.last(), lockMessage());
    EXPECT_EQ(db->value("SELECT qty FROM service1 WHERE serv_no = 'SV011000002'").toDouble(), 3);
}

// The part panel refuses amounts no document holds, a discount over the line and quantities
// not above zero, with the number message; nothing is saved.
TEST_P(JobEntryForm, PartPanelRefusesNumbersOutOfRange) {
    if (!db)
        return;
    auto* w = open();
    click(w, "BitBtn10");
    setText(w, "Edit1", "P1");
    pressEnter(child<QLineEdit>(w, "Edit1"));
    struct Case {
        const char *qty, *price, *discount;
    } cases[] = {{"2", "1e308", "0"}, {"1", "1000000000000000", "0"}, {"1", "100", "150"},
                 {"-5", "100", "0"},  {"0", "100", "0"}};
    for (const Case& c : cases) {
        setText(w, "Edit5", c.qty);
        setText(w, "Edit7", c.price);
        setText(w, "Edit8", c.discount);
        messages.clear();
        click(w, "BitBtnPartSave");
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ตัวเลข...ไม่ถูกต้อง ")}) << c.qty << " " << c.price;
    }
    EXPECT_EQ(db->count("service1", "serv_no = 'SV011000002'"), 0);
    EXPECT_EQ(col("total", "SV011000002"), "0");
}

// The whole product list in order, positioned at the first product that begins with the typed
// text; Enter loads nothing when none does. One line panel at a time holds the toolbar.
TEST_P(JobEntryForm, ProductListAndOnePanelAtATime) {
    if (!db)
        return;
    for (const char* code : {"A1", "P2", "Z9"})
        db->c->exec("INSERT INTO product (pro_no, pro_name, pro_total, cut_stock, pro_sprice) VALUES (?, ?, 0, '0', 5)",
                    {QString(code), QStringLiteral("name ") + code});
    auto* w = open();
    click(w, "BitBtn10");
    auto* list = child<QTableWidget>(w, "DBGrid5");
    EXPECT_EQ(list->rowCount(), 4);
    QTest::keyClicks(child<QLineEdit>(w, "Edit1"), QStringLiteral("P"));
    EXPECT_EQ(list->item(list->currentRow(), 0)->text(), "P1");
    QTest::keyClicks(child<QLineEdit>(w, "Edit1"), QStringLiteral("2"));
    EXPECT_EQ(list->item(list->currentRow(), 0)->text(), "P2");
    setText(w, "Edit1", "Q");
    EXPECT_EQ(list->currentRow(), -1);
    pressEnter(child<QLineEdit>(w, "Edit1"));
    EXPECT_EQ(text(w, "Edit7"), ""); // nothing loaded
    EXPECT_FALSE(child<QWidget>(w, "ToolBar1")->isEnabled());
    for (const char* b : {"BitBtn14", "BitBtn15", "BitBtn16", "BitBtn3"})
        EXPECT_FALSE(enabled(w, b)) << b;
    click(w, "BitBtnPartClose");
    EXPECT_TRUE(child<QWidget>(w, "ToolBar1")->isEnabled());
    EXPECT_TRUE(enabled(w, "BitBtn14"));
}

// The remark typed on a job is the job's: shown again with it and kept through Edit and Save.
TEST_P(JobEntryForm, AJobsRemarkIsKeptThroughEditAndSave) {
    if (!db)
        return;
    db->c->exec("UPDATE customer SET cust_favorite = 'by the river'");
    auto* w = open();
    click(w, "SpeedButton3");
    setText(w, "Memo1", QStringLiteral("นัดรับเย็น"));
    click(w, "Button8");
    EXPECT_EQ(col("rem", "SV011000002"), QStringLiteral("นัดรับเย็น"));
    click(w, "Prior");
    EXPECT_EQ(text(w, "Memo1"), "");
    click(w, "Next");
    EXPECT_EQ(text(w, "Memo1"), QStringLiteral("นัดรับเย็น"));
    click(w, "SpeedButton3");
    click(w, "Button8");
    EXPECT_EQ(col("rem", "SV011000002"), QStringLiteral("นัดรับเย็น"));
}

// Texts count characters: an emoji at the limit is kept whole, a NUL is refused with the save's
// message, the columns' widths hold, a stored text at its column's width stays whole.
TEST_P(JobEntryForm, TextsCountCharactersAndRefuseNul) {
    if (!db)
        return;
    const QString longModel = QString(44, QLatin1Char('m')) + QString::fromUtf8("\xF0\x9F\x90\x80"); // the column full
    db->c->exec("UPDATE service SET model = ? WHERE serv_no = 'SV011000002'", {longModel});
    auto* w = open();
    EXPECT_EQ(text(w, "Edit129"), longModel);
    click(w, "SpeedButton3");
    const QString phone = QString::fromUtf8("\xF0\x9F\x93\xB1"); // one character, two UTF-16 units
    setText(w, "Edit132", QString(44, QLatin1Char('x')) + phone + phone);
    EXPECT_EQ(text(w, "Edit132"), QString(44, QLatin1Char('x')) + phone);
    setText(w, "Edit127", QString(60, QLatin1Char('t')));
    setText(w, "ComboBox1", QString(60, QLatin1Char('b')));
    QTest::keyClicks(child<QComboBox>(w, "ComboBox1")->lineEdit(), QStringLiteral("bb"));
    child<QPlainTextEdit>(w, "Memo2")->insertPlainText(QString(160, QLatin1Char('r'))); // pasted
    setText(w, "Edit126", QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"));
    messages.clear();
    click(w, "Button8");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...")});
    EXPECT_EQ(focusName(), "Edit126");
    EXPECT_EQ(col("damage", "SV011000002"), "");
    setText(w, "Edit126", QStringLiteral("abcd"));
    messages.clear();
    click(w, "Button8");
    EXPECT_EQ(messages.texts(), QStringList{});
    EXPECT_EQ(col("ser_no1", "SV011000002"), QString(44, QLatin1Char('x')) + phone);
    EXPECT_EQ(col("type", "SV011000002"), QString(50, QLatin1Char('t')));
    EXPECT_EQ(col("brand", "SV011000002").size(), 45);
    EXPECT_EQ(col("rem2", "SV011000002"), QString(150, QLatin1Char('r')));
    EXPECT_EQ(col("model", "SV011000002"), longModel);
    EXPECT_EQ(col("damage", "SV011000002"), "abcd");
}

// A date typed whole is a real day of the Buddhist era; a Christian-era year typed by habit, a
// day that does not exist or a date typed in part gets the date message and nothing is saved.
// The status and the technician may be set again by every status button.
TEST_P(JobEntryForm, DatesOfTheBuddhistEraAndTheStatusOpenAgain) {
    if (!db)
        return;
    auto* w = open();
    for (const char* bad : {"05/01/2024", "31/02/2567", "1 /03/2567"}) {
        click(w, "SpeedButton3");
        setText(w, "MaskEdit1", QString::fromLatin1(bad));
        messages.clear();
        click(w, "Button8");
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ข้อมูลวันที่ผิด...")}) << bad;
        EXPECT_EQ(col("eval_date", "SV011000002"), "") << bad;
        click(w, "SpeedButton6");
    }
    for (const char* button : {"SpeedButton7", "SpeedButton8", "SpeedButton10"}) {
        click(w, button);
        EXPECT_TRUE(enabled(w, "RadioGroup8")) << button;
        EXPECT_TRUE(enabled(w, "ComboBox2")) << button;
        click(w, "SpeedButton6");
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, JobEntryForm, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
