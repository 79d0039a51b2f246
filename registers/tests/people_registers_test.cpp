// What each people register adds to the register window: protected code, credit terms,
// languages, the hidden supplier discount, the staff transactions, the technicians' positions,
// and the pick hand-over into the document forms.
#include "registers/tests/registerfixture.h"

#include "core/modules.h"
#include "platform/desktop.h"
#include "registers/modules.h"
#include "registers/registerrules.h"
#include "registers/tref_cust_sql.h"
#include "registers/tref_maker_sql.h"
#include "registers/tref_sale_sql.h"
#include "registers/tref_supply_sql.h"

#include <QGroupBox>
#include <QPointer>
#include <QTimer>
#include <QUrl>

using namespace tamra::test;
using tamra::shared;
using tamra::registers::TRef_Cust_Sql;
using tamra::registers::TRef_Maker_Sql;
using tamra::registers::TRef_Sale_Sql;
using tamra::registers::TRef_Supply_Sql;
using tamra::ui::Answer;

namespace {

// Drives the customer, supplier, staff and technician registers through their named controls, once
// per tested database kind. Tests add rows by SQL, open a window, click and type, then compare the
// stored rows, the messages shown and the texts on screen. The pick tests also open a register on
// a fake document form and check what reaches it when the register closes. Language and pick mode
// live in the shared settings and are set before the window opens; a picking window takes the mode
// over and resets the setting.
class People : public testing::TestWithParam<DbKind> {
protected:
    // If the server is missing, no database is created and the test must not go on to use the
    // pointer.
    void SetUp() override {
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RegisterDb>(GetParam());
    }
    void TearDown() override {
        // The windows go before the database. A QPointer turns null when its window was destroyed
        // during the test, and deleting null does nothing.
        for (auto& w : windows)
            delete w.data();
        db.reset();
    }
    // Without an opener the register has nobody to hand a pick to. A test that wants a pick sets
    // the mode in shared() first, because the window reads it while opening. The window is
    // remembered here so that TearDown can delete it.
    template <typename W> W* open(QWidget* opener = nullptr) {
        auto* w = new W(opener);
        windows.push_back(w);
        showActive(w);
        return w;
    }
    // The customer and supply tables share these columns. The table name is put into the text
    // because SQL cannot bind a name as a parameter; the values are bound. The fixed address,
    // telephone and card values are the ones the pick tests expect to find in the document form.
    void addCustomer(const QString& table, const QString& code, const QString& name, const QString& term,
                     double disc = 0) {
        db->c->exec(
            QStringLiteral("INSERT INTO %1 (cust_no, cust_name, cust_cre, cust_disc, cust_card, cust_birth, "
                           "cust_add1, cust_add2, cust_add4, cust_zip, cust_tel, cust_fax, cust_attn) "
                           "VALUES (?, ?, ?, ?, ?, '01/02/2530', 'Addr 1', 'Addr 2', 'Chiang Mai', '50000', "
                           "'053-1', '053-2', 'Head office')")
                .arg(table),
            {code, name, term, disc, QStringLiteral("1234567890123")});
    }
    void addStaff(const QString& code, const QString& name) {
        db->c->exec(QStringLiteral("INSERT INTO sale (sale_no, sale_name) VALUES (?, ?)"), {code, name});
    }
    // Starts at the first record and presses Next at most ten times, so the code must be among the
    // first eleven rows. The ASSERT ends this helper alone: the calling test goes on after a
    // failure and may then report further ones.
    void goTo(QWidget* w, const QString& code) {
        click(w, "First");
        for (int i = 0; i < 10 && text(w, "DBEdit1") != code; ++i)
            click(w, "Next");
        ASSERT_EQ(text(w, "DBEdit1"), code);
    }

    std::unique_ptr<RegisterDb> db;
    ScriptedMessages messages;
    std::vector<QPointer<QWidget>> windows;
};

// ------------------------------------------------------------------------------- captions

// Texts of the named controls (labels "Label_<field>", hints "Hint_<field>"), the title, the
// search key group and the grid titles, in the language of the settings.
struct CaptionCase {
    // Names the row in failure messages, since the same checks run for all registers.
    const char* label;
    // Builds the register of this row. The windows are of different types, so the loop handles
    // them through the common QWidget pointer.
    std::function<QWidget*(QWidget* opener)> make;
    // The value for the language setting: "1" gives English captions, "0" Thai ones.
    const char* lang;
    const char* title;
    const char* group;
    QStringList gridTitles;
    std::vector<std::pair<const char*, const char*>> texts;
    // Controls that must not exist in the window at all, which is stricter than being hidden. The
    // supplier register, for instance, has no telephone key, so RadioGroup1_2 is listed.
    std::vector<const char*> absent;
};

TEST_P(People, CaptionsOfEachRegister) {
    const auto cust = [](QWidget* o) -> QWidget* { return new TRef_Cust_Sql(o); };
    const auto supply = [](QWidget* o) -> QWidget* { return new TRef_Supply_Sql(o); };
    const auto sale = [](QWidget* o) -> QWidget* { return new TRef_Sale_Sql(o); };
    const std::vector<CaptionCase> cases = {
        {"customer en",
         cust,
         "1",
         " Reference Customer",
         "Search Order By",
         {"Cust ID.", "Cust Name", "Tel."},
         {{"Label_DBEdit1", "Customer No."},
          {"Hint_DBEdit1", "(Max 8 Digit)"},
          {"Label_Edit3", "Branch"},
          {"Label_DBEdit8", "Discount Percent"},
          {"Hint_DBEdit7", "(1 Degit)"},
          {"Label_Memo1", "Favorite"},
          {"RadioGroup1_2", "Tel."},
          {"Button4", "Back"},
          {"SpeedButton6", "Cancel"},
          {"Button8", "Save"}},
         {}},
        {"customer th",
         cust,
         "0",
         " ทะเบียนลูกค้า",
         "  ค้นหาโดย  ",
         {"รหัสลูกค้า", "ชื่อลูกค้า", "โทรศัพท์"},
         {{"Label_DBEdit1", "รหัสลูกค้า"},
          {"Label_Edit2", "เลขประจำตัวผู้เสียภาษี"},
          {"Label_DBEdit8", "ส่วนลด %"},
          {"Label_Memo1", "หมายเหตุ (สถานที่)"},
          {"SpeedButton1", "เ&พิ่ม"},
          {"SpeedButton9", "ซอง จม."},
          {"SpeedButton2", "เลิก"},
          {"Button8", "บัน&ทึก"}},
         {}},
        {"supplier en",
         supply,
         "1",
         " Reference Supplier",
         "Search By",
         {"Supply ID.", "Supply Name"},
         {{"Label_DBEdit1", "Supply ID."},
          {"Hint_DBEdit1", "(Max 8 Digits)"},
          {"Label_DBEdit2", "Name"},
          {"Label_Edit3", "สนง. - สาขา"},
          {"Label_Edit2", "Tax ID."},
          {"Label_DBComboBox1", "Credit"},
          {"Hint_DBEdit7", "(1 Degit)"},
          {"RadioGroup1_0", "Supply ID."},
          {"RadioGroup1_1", "Supply Name"},
          {"SpeedButton2", "Exit"}},
         {"Edit1", "Memo1", "RadioGroup1_2"}},
        {"supplier th",
         supply,
         "0",
         " ทะเบียนผู้ขาย",
         "  ค้นหาโดย  ",
         {"รหัสผู้ขาย", "ชื่อผู้ขาย"},
         {{"Label_DBEdit1", "รหัสผู้ขาย"},
          {"Hint_DBEdit1", "( ไม่เกิน 8 หลัก )"},
          {"Label_DBEdit2", "ชื่อผู้ขาย"},
          {"RadioGroup1_0", "รหัส"},
          {"RadioGroup1_1", "ชื่อ"}},
         {"Edit1", "Memo1", "RadioGroup1_2"}},
        {"staff en",
         sale,
         "1",
         " Reference Sales",
         "Search Order By",
         {"Sale No", "Sale Name"},
         {{"Label_DBEdit1", "Sales No."},
          {"Hint_Edit1", "(Max 3 Degit)"},
          {"Label_DBEdit8", "Salary"},
          {"Label_DBEdit7", "Commission %"},
          {"SpeedButton2", "Quit"},
          {"Button8", "Save"}},
         {}},
        {"staff th",
         sale,
         "0",
         " ทะเบียนพนักงาน",
         "  ค้นหาโดย  ",
         {"รหัสพนักงาน", "ชื่อพนักงาน"},
         {{"Label_Edit1", "รหัสแผนก"},
          {"Hint_Edit1", "( ไม่เกิน 3 หลัก )"},
          {"Label_DBEdit7", "อัตราคอมมิสชั่น %"},
          {"SpeedButton2", "เ&ลิก"},
          {"Button8", "บันทึก"}},
         {}},
    };
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Set before the window is built, so that it comes up in the language of this row.
        shared().LangCode = QString::fromLatin1(c.lang);
        QWidget* w = c.make(nullptr);
        windows.push_back(w);
        showActive(w);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(child<QGroupBox>(w, "RadioGroup1")->title(), QString::fromUtf8(c.group));
        EXPECT_EQ(gridTitles(w), c.gridTitles);
        for (const auto& [name, expected] : c.texts)
            EXPECT_EQ(text(w, name), QString::fromUtf8(expected)) << name;
        // The last argument lets child return null for a control that is not there, which is the
        // expected outcome here.
        for (const char* name : c.absent)
            EXPECT_EQ(child<QWidget>(w, name, false), nullptr) << name;
        w->close();
    }
}

// ------------------------------------------------------------------------------- customers

TEST_P(People, CustomerZeroKeepsItsCodeAndCannotBeDeleted) {
    addCustomer("customer", "0", QStringLiteral("เงินสด"), QStringLiteral("สด"));
    addCustomer("customer", "A1", "Cobra", QStringLiteral("สด"));
    auto* w = open<TRef_Cust_Sql>();
    ASSERT_EQ(text(w, "DBEdit1"), "0");

    // Editing customer "0" gives a warning but still opens the record: the code alone is locked,
    // and the name can be changed and saved.
    click(w, "SpeedButton3");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("รหัส 0 ไม่สามารถ ลบ แก้ไข รหัส ได้...")});
    EXPECT_TRUE(child<QLineEdit>(w, "DBEdit1")->isReadOnly());
    EXPECT_TRUE(child<QLineEdit>(w, "DBEdit1")->styleSheet().contains("red"));
    setText(w, "DBEdit2", QStringLiteral("ลูกค้าเงินสด"));
    click(w, "Button8");
    EXPECT_EQ(db->value("SELECT cust_name FROM customer WHERE cust_no = '0'").toString(),
              QStringLiteral("ลูกค้าเงินสด"));
    EXPECT_FALSE(child<QLineEdit>(w, "DBEdit1")->styleSheet().contains("red")); // browsing again

    messages.clear();
    // The refusal is the one message shown, so the delete question was never asked, and the row is
    // still in the table.
    click(w, "SpeedButton4");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("รหัส 0 ไม่สามารถลบได้...")}); // no question
    EXPECT_EQ(db->count("customer", "cust_no = '0'"), 1);

    // Any other code is editable again, on white; the red does not follow the browsing either.
    click(w, "SpeedButton3");
    click(w, "SpeedButton6");
    goTo(w, "A1");
    EXPECT_FALSE(child<QLineEdit>(w, "DBEdit1")->styleSheet().contains("red"));
    click(w, "SpeedButton3");
    EXPECT_FALSE(child<QLineEdit>(w, "DBEdit1")->isReadOnly());
    EXPECT_TRUE(child<QLineEdit>(w, "DBEdit1")->styleSheet().contains("white"));
}

TEST_P(People, CustomerCreditTermMustBeOfTheLanguageInUse) {
    auto* w = open<TRef_Cust_Sql>();
    click(w, "SpeedButton1");
    EXPECT_EQ(text(w, "DBComboBox1"), QStringLiteral("สด"));
    EXPECT_EQ(text(w, "DBEdit8"), "0");
    for (const char* f : {"Edit1", "Edit2", "Edit3", "Memo1"})
        EXPECT_EQ(text(w, f), "") << f;
    setText(w, "DBEdit1", "N1");
    // The window is in Thai here, and an English term is not in the Thai list, so the save is
    // refused. The focus moves to the field at fault and nothing is written.
    setText(w, "DBComboBox1", "30 D.");
    setText(w, "DBEdit8", "");
    click(w, "Button8");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ข้อมูลเครดิตไม่ถูกต้อง")});
    EXPECT_EQ(focusName(), "DBComboBox1");
    EXPECT_EQ(db->count("customer"), 0);

    // The failed save leaves the new record open with what was typed, so correcting the term is
    // enough. The discount emptied above is stored as 0, and the line break in the memo is kept.
    setText(w, "DBComboBox1", QStringLiteral("30 ว."));
    setText(w, "Memo1", QStringLiteral("ตลาดเก่า\nซอย 2"));
    click(w, "Button8");
    EXPECT_EQ(db->value("SELECT cust_cre FROM customer WHERE cust_no = 'N1'").toString(),
              QStringLiteral("30 ว."));
    EXPECT_EQ(db->value("SELECT cust_disc FROM customer WHERE cust_no = 'N1'").toDouble(), 0.0); // empty -> 0
    EXPECT_EQ(db->value("SELECT cust_favorite FROM customer WHERE cust_no = 'N1'").toString(),
              QStringLiteral("ตลาดเก่า\nซอย 2"));
}

TEST_P(People, CustomerUnderEnglishSettings) {
    shared().LangCode = "1";
    addCustomer("customer", "A1", "Cobra", QStringLiteral("30 ว."));
    auto* w = open<TRef_Cust_Sql>();
    EXPECT_EQ(w->windowTitle(), " Reference Customer");
    EXPECT_EQ(text(w, "SpeedButton1"), "Add");
    EXPECT_EQ(text(w, "SpeedButton2"), "Exit");
    EXPECT_EQ(text(w, "SpeedButton9"), "Letter");

    // A term stored in Thai must be chosen again from the English list.
    click(w, "SpeedButton3");
    click(w, "Button8");
    EXPECT_EQ(messages.last(), "Incorrect Credit...");
    setText(w, "DBComboBox1", "30 D.");
    click(w, "Button8");
    EXPECT_EQ(db->value("SELECT cust_cre FROM customer WHERE cust_no = 'A1'").toString(), "30 D.");

    messages.clear();
    click(w, "SpeedButton1");
    EXPECT_EQ(text(w, "DBComboBox1"), "Cash");
    click(w, "Button8");
    click(w, "SpeedButton6");
    click(w, "SpeedButton4");
    // The three messages come in the order of the clicks: saving a new record that has no code,
    // cancelling that record, and the question before a delete.
    EXPECT_EQ(messages.texts(), (QStringList{"Incorrect Customer No ... ", "Cancle Data... ", "Delete ?"}));
    EXPECT_EQ(w->envelopeForCurrent().heading, "TO");
}

TEST_P(People, CustomerSearchByTelephone) {
    addCustomer("customer", "A1", "Cobra", QStringLiteral("สด"));
    addCustomer("customer", "B2", "Alpha", QStringLiteral("สด"));
    db->c->exec("UPDATE customer SET cust_tel = '0899' WHERE cust_no = 'B2'");
    auto* w = open<TRef_Cust_Sql>();
    click(w, "BitBtn1");
    EXPECT_EQ(child<QAbstractButton>(w, "RadioGroup1_1")->isChecked(), true); // opens on the name key
    click(w, "RadioGroup1_2");
    EXPECT_EQ(text(w, "Label101"), QStringLiteral("เบอร์โทร.ที่ต้องการค้นหา"));
    // The start of a number is enough: "089" finds B2's "0899", while A1 keeps the "053-1" given
    // by addCustomer.
    QTest::keyClicks(child<QLineEdit>(w, "Edit101"), "089");
    pressEnter(child<QLineEdit>(w, "Edit101"));
    EXPECT_EQ(text(w, "Edit101"), "089"); // the telephone key copies nothing
    // Enter walks the focus onward, from the search text to the grid and from the grid to Button4,
    // which returns to the record that was found.
    EXPECT_EQ(focusName(), "DBGrid1");
    pressEnter(child<QWidget>(w, "DBGrid1"));
    EXPECT_EQ(focusName(), "Button4");
    click(w, "Button4");
    EXPECT_EQ(text(w, "DBEdit1"), "B2");

    // With the name key Enter copies the found name.
    click(w, "BitBtn1");
    // The name is found by its beginning with letter case ignored: "co" leads to "Cobra".
    QTest::keyClicks(child<QLineEdit>(w, "Edit101"), "co");
    pressEnter(child<QLineEdit>(w, "Edit101"));
    EXPECT_EQ(text(w, "Edit101"), "Cobra");
    click(w, "Button4");
    EXPECT_EQ(text(w, "DBEdit1"), "A1");
}

TEST_P(People, CustomerRefreshShowsTheFirstRecord) {
    addCustomer("customer", "A1", "Cobra", QStringLiteral("สด"));
    addCustomer("customer", "B2", "Alpha", QStringLiteral("สด"));
    auto* w = open<TRef_Cust_Sql>();
    goTo(w, "B2");
    // The row is added behind the window's back, so it appears only with the refresh. A0 sorts
    // before A1 and is therefore the first record, although B2 was on show.
    addCustomer("customer", "A0", "New elsewhere", QStringLiteral("สด"));
    click(w, "SpeedButton11");
    EXPECT_EQ(text(w, "DBEdit1"), "A0");
    EXPECT_EQ(w->rowCount(), 3);
}

TEST_P(People, CustomerTermListTakesNoFocusWhileBrowsing) {
    addCustomer("customer", "A1", "Cobra", QStringLiteral("สด"));
    auto* w = open<TRef_Cust_Sql>();
    // From Edit1, Enter would reach the term list next. While browsing that list takes no focus,
    // so Enter lands one field further on.
    child<QWidget>(w, "Edit1")->setFocus();
    pressEnter(QApplication::focusWidget());
    EXPECT_EQ(focusName(), "DBEdit8"); // passed on to the discount
    click(w, "SpeedButton3");
    auto* terms = child<QComboBox>(w, "DBComboBox1");
    terms->hidePopup(); // a list that was never open closes nothing
    EXPECT_EQ(focusName(), "DBEdit8");
    // Closing a list that really was open moves the focus on to DBEdit7; the call before it, on a
    // closed list, must leave the focus where it is.
    terms->showPopup();
    terms->hidePopup(); // closing the dropped-down list
    EXPECT_EQ(focusName(), "DBEdit7");
}

TEST_P(People, HelpVideoAndSetUpFailure) {
    QStringList opened;
    // Replaces the system's opener, so the click records the path instead of starting a player.
    // Returning true reports success to the caller.
    tamra::desktop::setOpener([&](const QUrl& u) {
        opened << u.toLocalFile();
        return true;
    });
    auto* w = open<TRef_Cust_Sql>();
    click(w, "Image1");
    // Reset before the first ASSERT: the function holds a reference to the local list, and an
    // early exit would leave it installed after that list is gone.
    tamra::desktop::setOpener({});
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith("/help_tamraservice/kvl_ref_cust.mp4")) << opened[0].toStdString();
    EXPECT_EQ(child<QWidget>(open<TRef_Maker_Sql>(), "Image1", false), nullptr);

    // With no connection string the set-up fails. The window still opens, with one error box and
    // no rows, and has to stay usable.
    shared().DbConnectionString.clear();
    messages.clear();
    auto* broken = open<TRef_Supply_Sql>();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].message.icon, tamra::ui::Icon::Critical);
    EXPECT_EQ(broken->rowCount(), 0);
    click(broken, "SpeedButton11"); // still no crash, only the error box again
    EXPECT_EQ(messages.shown.size(), 2u);
}

// ------------------------------------------------------------------------------- suppliers

TEST_P(People, SupplierKeepsItsHiddenDiscount) {
    addCustomer("supply", "S1", "Parts Co", QStringLiteral("30 ว."), 7.5);
    auto* w = open<TRef_Supply_Sql>();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr); // the set-up's hourglass is gone
    // The control exists but is hidden, so the user cannot see the 7.5 it stands for. Saving a
    // changed name must leave that discount as it was.
    EXPECT_FALSE(child<QWidget>(w, "DBEdit8")->isVisible());
    click(w, "SpeedButton3");
    setText(w, "DBEdit2", "Parts Co Ltd");
    click(w, "Button8");
    EXPECT_EQ(db->value("SELECT cust_disc FROM supply WHERE cust_no = 'S1'").toDouble(), 7.5);
    EXPECT_EQ(db->value("SELECT cust_name FROM supply WHERE cust_no = 'S1'").toString(), "Parts Co Ltd");

    // Supplier "0" is like any other; a new one has discount 0.
    click(w, "SpeedButton1");
    setText(w, "DBEdit1", "0");
    click(w, "Button8");
    EXPECT_EQ(db->value("SELECT cust_disc FROM supply WHERE cust_no = '0'").toDouble(), 0.0);
    click(w, "SpeedButton3");
    // Unlike customer "0", supplier "0" has an editable code and can be deleted, so the protection
    // must not spread to this register.
    EXPECT_FALSE(child<QLineEdit>(w, "DBEdit1")->isReadOnly());
    click(w, "SpeedButton6");
    goTo(w, "0");
    click(w, "SpeedButton4");
    EXPECT_EQ(db->count("supply", "cust_no = '0'"), 0);
}

TEST_P(People, SupplierRefreshKeepsTheCurrentRecord) {
    addCustomer("supply", "S1", "A", QStringLiteral("สด"));
    addCustomer("supply", "S2", "B", QStringLiteral("สด"));
    auto* w = open<TRef_Supply_Sql>();
    goTo(w, "S2");
    // S0 sorts before the others and would be shown if the refresh went to the first record, as it
    // does for customers. Here S2 stays current.
    addCustomer("supply", "S0", "C", QStringLiteral("สด"));
    click(w, "SpeedButton11");
    EXPECT_EQ(text(w, "DBEdit1"), "S2");
}

// ------------------------------------------------------------------------------- staff

TEST_P(People, StaffSaveAndDeleteRunInTransactions) {
    addStaff("E1", QStringLiteral("สมชาย"));
    auto* w = open<TRef_Sale_Sql>();
    click(w, "SpeedButton1");
    EXPECT_EQ(text(w, "DBEdit8"), "0");
    EXPECT_EQ(text(w, "DBEdit7"), "0");
    setText(w, "DBEdit1", "E2");
    // An empty salary is not turned into 0 as the customer's discount is: the save fails as a
    // whole, and E1 stays the only row.
    setText(w, "DBEdit8", "");
    click(w, "Button8");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ")});
    EXPECT_EQ(db->count("sale"), 1);

    // The window is still adding E2 after the failure, so filling in the number lets the same
    // record be saved.
    setText(w, "DBEdit8", "15000.50");
    setText(w, "DBEdit7", "2.5");
    setText(w, "Edit1", "D01");
    click(w, "Button8");
    EXPECT_EQ(db->value("SELECT salary FROM sale WHERE sale_no = 'E2'").toDouble(), 15000.5);
    EXPECT_EQ(db->value("SELECT sale_com FROM sale WHERE sale_no = 'E2'").toDouble(), 2.5);
    EXPECT_EQ(db->value("SELECT div_no FROM sale WHERE sale_no = 'E2'").toString(), "D01");
    EXPECT_EQ(text(w, "DBEdit1"), "E2");

    click(w, "SpeedButton4");
    EXPECT_EQ(db->count("sale"), 1);
    // With E2 deleted, the register falls back to the remaining record.
    EXPECT_EQ(text(w, "DBEdit1"), "E1");
}

TEST_P(People, StaffUnderEnglishSettings) {
    shared().LangCode = "1";
    // The pick mode is set to show that the English caption stays "Quit" with it. In Thai the same
    // mode changes the button's text, as the staff pick test below shows.
    shared().StaffPickMode = "2";
    auto* w = open<TRef_Sale_Sql>();
    EXPECT_EQ(w->windowTitle(), " Reference Sales");
    EXPECT_EQ(text(w, "SpeedButton2"), "Quit"); // in every mode
    click(w, "SpeedButton1");
    click(w, "Button8");
    EXPECT_EQ(messages.last(), "Data incomplete ... ");
}

// ------------------------------------------------------------------------------- technicians

TEST_P(People, TechnicianPositionsAndWholeCodeSearch) {
    for (const char* c : {"T1", "T2", "T3", "T4"})
        db->c->exec("INSERT INTO maker (mak_no, mak_name) VALUES (?, ?)", {c, QStringLiteral("ช่าง ") + c});
    auto* w = open<TRef_Maker_Sql>();
    EXPECT_EQ(text(w, "DBEdit1"), "T4"); // opens on the highest code
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" ทะเบียนช่าง"));

    goTo(w, "T2");
    click(w, "SpeedButton11"); // remembers T2's position
    click(w, "Last");
    // Cancelling the add goes back to the position kept by the refresh, T2, although T4 was
    // current when the add began.
    click(w, "SpeedButton1");
    click(w, "SpeedButton6");
    EXPECT_EQ(text(w, "DBEdit1"), "T2");

    // Code: the whole code, letter case aside; the key is kept between openings.
    click(w, "BitBtn1");
    click(w, "RadioGroup1_0");
    // "T" begins all four codes but equals none of them, so the record does not move. "t3" is a
    // whole code apart from its letter case, and the record follows as soon as it is typed, before
    // Enter.
    setText(w, "Edit101", "T");
    EXPECT_EQ(text(w, "DBEdit1"), "T2");
    setText(w, "Edit101", "t3");
    EXPECT_EQ(text(w, "DBEdit1"), "T3");
    pressEnter(child<QLineEdit>(w, "Edit101")); // locates and closes the panel
    EXPECT_FALSE(child<QWidget>(w, "Panel3")->isVisible());
    click(w, "BitBtn1");
    EXPECT_TRUE(child<QAbstractButton>(w, "RadioGroup1_0")->isChecked());
    // A click on a grid row copies its code.
    clickGridCell(w, 0, 1);
    EXPECT_EQ(text(w, "Edit101"), "T1");
    EXPECT_EQ(text(w, "DBEdit1"), "T1");
}

TEST_P(People, TechnicianEmptyCommissionFails) {
    auto* w = open<TRef_Maker_Sql>();
    click(w, "SpeedButton1");
    setText(w, "DBEdit1", "T9");
    // As with the staff salary, an empty number is not read as 0: the save fails and no row is
    // written.
    setText(w, "DBEdit7", "");
    click(w, "Button8");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ")});
    EXPECT_EQ(db->count("maker"), 0);
}

// ------------------------------------------------------------------------------- picks

TEST_P(People, CustomerPickGoesToTheOpenerAndRecomputesItsDueDate) {
    addCustomer("customer", "A1", "Cobra", QStringLiteral("สด"));
    addCustomer("customer", "B2", QStringLiteral("บริษัท ทดสอบ"), QStringLiteral("30 ว."), 5);
    FakeDocumentForm form;
    // Must be set before the window opens. The window takes the mode and puts the setting back to
    // "0", so a register opened later does not pick by accident.
    shared().CustomerPickMode = "1";
    auto* w = open<TRef_Cust_Sql>(&form);
    EXPECT_EQ(shared().CustomerPickMode, "0"); // taken by the window
    EXPECT_EQ(w->pickMode(), "1");
    EXPECT_EQ(text(w, "SpeedButton2"), QStringLiteral("กลับใช้ข้อมูลนี้"));
    goTo(w, "B2");
    click(w, "SpeedButton3");
    setText(w, "DBEdit2", "typed, not saved");
    // Closing counts as choosing the record even in the middle of an edit. The typed name is
    // dropped, and the form gets B2 as it is stored.
    w->close(); // the close box, while editing

    ASSERT_EQ(form.partnerCalls, 1);
    EXPECT_EQ(form.get("Edit2"), "B2");
    EXPECT_EQ(form.get("Edit3"), QStringLiteral("บริษัท ทดสอบ")); // the stored record, not the typed one
    EXPECT_EQ(form.get("Edit4"), "Addr 1");
    EXPECT_EQ(form.get("Edit9"), "Addr 2");
    EXPECT_EQ(form.get("Edit11"), "Chiang Mai");
    EXPECT_EQ(form.get("Edit12"), "50000");
    EXPECT_EQ(form.get("Edit13"), "053-1");
    EXPECT_EQ(form.get("Edit14"), "053-2");
    EXPECT_EQ(form.get("ComboBox1"), QStringLiteral("30 ว."));
    EXPECT_EQ(form.partner.taxId, "1234567890123");
    EXPECT_EQ(form.partner.birthDate, "01/02/2530");
    EXPECT_EQ(form.partner.discount, 5.0);
    // The term's 30 days are added to the form's document date: 16 days bring 15/03/2567 to the
    // end of March, and the other 14 lead to 14/04/2567.
    EXPECT_EQ(form.get("DBEdit4"), "14/04/2567");
}

TEST_P(People, NoPickAfterCancelOrWithoutAnOpener) {
    addCustomer("customer", "A1", "Cobra", QStringLiteral("สด"));
    {
        FakeDocumentForm form;
        shared().CustomerPickMode = "1";
        auto* w = open<TRef_Cust_Sql>(&form);
        // Cancelling an add gives up the pick as well: the return button then closes the register
        // without calling the form, although A1 is there to hand over.
        click(w, "SpeedButton1");
        click(w, "SpeedButton6");
        click(w, "SpeedButton2");
        EXPECT_EQ(form.partnerCalls, 0);
    }
    {
        // Created with new so that it can be deleted before the register. The window has to
        // outlive its opener and notice that it is gone, since the next click would otherwise
        // reach a deleted object.
        auto* form = new FakeDocumentForm;
        shared().SupplierPickMode = "1";
        auto* w = open<TRef_Supply_Sql>(form);
        delete form;              // the opener closed while the register was open without waiting
        click(w, "SpeedButton2"); // hands nothing to the gone form
    }
}

TEST_P(People, EmptyRegisterHandsOverEmptyTexts) {
    FakeDocumentForm form;
    // A value that the hand-over has to overwrite: finding 0.0 afterwards shows that the discount
    // was really passed, not merely left at its starting value.
    form.partner.discount = 99;
    shared().SupplierPickMode = "1";
    auto* w = open<TRef_Supply_Sql>(&form);
    // An empty register still calls the form once, with empty texts, so whatever partner the form
    // held before is replaced.
    w->close();
    ASSERT_EQ(form.partnerCalls, 1);
    EXPECT_EQ(form.partner.code, "");
    EXPECT_EQ(form.partner.discount, 0.0);
    EXPECT_EQ(form.get("DBEdit4"), form.documentDate); // no term: the document date
}

TEST_P(People, MenuRegisterNeverTouchesAnotherFormsPick) {
    addCustomer("supply", "S1", "Parts Co", QStringLiteral("7 ว."));
    // Empties the list of modules before filling it, so that the test does not depend on what an
    // earlier one registered. It is emptied again at the end.
    tamra::modules::clear();
    tamra::registers::registerModules();
    FakeDocumentForm form;
    shared().SupplierPickMode = "1";
    // This window has taken the "1" set above, so its pick no longer depends on the shared
    // setting.
    auto* picking = open<TRef_Supply_Sql>(&form);

    shared().SupplierPickMode = "1"; // left behind by some form
    // Created through the menu with no opener. It must open in mode "0" although the setting asks
    // for a pick, and its return button shows the plain caption.
    QPointer<QWidget> fromMenu = tamra::modules::create("mmref_supply", nullptr);
    ASSERT_NE(fromMenu, nullptr);
    windows.push_back(fromMenu);
    showActive(fromMenu);
    // The cast is not checked at run time; it relies on this menu item creating a supplier
    // register.
    EXPECT_EQ(static_cast<TRef_Supply_Sql*>(fromMenu.data())->pickMode(), "0");
    EXPECT_EQ(text(fromMenu, "SpeedButton2"), QStringLiteral("เลิก"));
    click(fromMenu, "SpeedButton1");
    click(fromMenu, "SpeedButton6"); // cancels nothing but its own add
    fromMenu->close();
    // Neither the cancel nor the close of the menu's window may reach the form. The picking window
    // still owes its one call, which comes when it closes below.
    EXPECT_EQ(form.partnerCalls, 0);

    picking->close();
    ASSERT_EQ(form.partnerCalls, 1);
    EXPECT_EQ(form.get("Edit2"), "S1");
    // The 7 day term counts from the same document date: 15/03/2567 becomes 22/03/2567.
    EXPECT_EQ(form.get("DBEdit4"), "22/03/2567");
    tamra::modules::clear();
}

TEST_P(People, StaffPickSurvivesCancel) {
    addStaff("E1", QStringLiteral("สมชาย"));
    addStaff("E2", QStringLiteral("สมหญิง"));
    FakeDocumentForm form;
    shared().StaffPickMode = "2";
    auto* w = open<TRef_Sale_Sql>(&form);
    EXPECT_EQ(text(w, "SpeedButton2"), QStringLiteral("กลับ ใช้ข้อมูลนี้"));
    click(w, "Last");
    // For staff, cancelling an add does not give up the pick, unlike in the customer register. E2,
    // current before the add, is handed over when the window closes.
    click(w, "SpeedButton1");
    click(w, "SpeedButton6");
    w->close();
    EXPECT_EQ(form.staffCalls, 1);
    EXPECT_EQ(form.staffCode, "E2");
    EXPECT_EQ(form.get("ComboBox3"), QStringLiteral("สมหญิง"));
    // Staff go to the form through a call of their own, so the partner call used by customers and
    // suppliers must stay unused.
    EXPECT_EQ(form.partnerCalls, 0);
}

TEST_P(People, ModalPickReturnsWhenTheRegisterCloses) {
    addStaff("E1", QStringLiteral("สมชาย"));
    FakeDocumentForm form;
    shared().StaffPickMode = "1";
    auto* w = new TRef_Sale_Sql(&form);
    // Queued before execModal, because that call does not return until the window closes. The
    // timer fires once the modal loop runs; without it the test would wait for ever.
    QTimer::singleShot(0, w, [w] { w->close(); });
    w->execModal();
    EXPECT_EQ(form.staffCode, "E1");
}

TEST_P(People, MenuItemsOpenTheRegistersInPlainMode) {
    tamra::modules::clear();
    tamra::registers::registerModules();
    // Pick modes left over in the settings must have no effect on windows opened from the menu,
    // whichever register it is.
    shared().CustomerPickMode = "1";
    shared().StaffPickMode = "2";
    for (const char* item : {"mmref_customer", "mmref_supply", "mmref_sale", "mmref_maker"}) {
        QPointer<QWidget> w = tamra::modules::create(item, nullptr);
        ASSERT_NE(w, nullptr) << item;
        windows.push_back(w);
        // The check goes through the common base class, so one loop can serve all four registers.
        EXPECT_FALSE(static_cast<tamra::registers::RegisterWindow*>(w.data())->picking()) << item;
    }
    // The loop added the windows in menu order to a list that was empty, so index 0 is the
    // customer register and index 3 the technicians'.
    EXPECT_EQ(windows[0]->objectName(), "TRef_Cust_Sql");
    EXPECT_EQ(windows[3]->objectName(), "TRef_Maker_Sql");
    tamra::modules::clear();
}

// Repeats each People test for every tested database kind and puts the kind's label into the test
// name in place of a plain index.
INSTANTIATE_TEST_SUITE_P(Kinds, People, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
