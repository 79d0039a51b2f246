// The repair side's customer register: Thai only, and its pick into the job form that opened it.
#include "registers/tests/registerfixture.h"

#include "registers/registerrules.h"
#include "service/jobs/servicepicktarget.h"
#include "service/jobs/tref_cust_serv.h"

#include <QPointer>

using namespace tamra::test;
using tamra::shared;
using tamra::service::PickedServiceCustomer;
using tamra::service::TRef_Cust_Serv;

namespace {

// Receives the pick the way the repair job form does.
class FakeJobForm : public QWidget, public tamra::service::ServiceCustomerPickTarget {
public:
    // Keeps a copy of the customer and counts the calls, so a test can tell no pick, one pick and
    // a repeated pick apart.
    void receiveServiceCustomer(const PickedServiceCustomer& c) override {
        ++calls;
        customer = c;
    }
    int calls = 0;
    PickedServiceCustomer customer;
};

// Fixture with two customers: A1 has every field a pick hands over, B2 has little more than a name
// and an English credit term. open() starts the register for a job form, the tests work its
// buttons, and the result is read from the fake form or from the database.
class ServiceCustomers : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RegisterDb>(GetParam());
        // Each field has its own value, so a pick that swaps two of them, such as telephone and
        // fax, is noticed. The last value holds a line break, which must survive the pick.
        db->c->exec(
            QStringLiteral(
                "INSERT INTO customer (cust_no, cust_name, cust_card, cust_birth, cust_attn, cust_add1, "
                "cust_add2, cust_add4, cust_zip, cust_tel, cust_fax, cust_cre, cust_disc, "
                "cust_favorite) VALUES ('A1', ?, '3100', '05/05/2520', 'Branch 2', 'Addr 1', "
                "'Addr 2', ?, '10200', '02-1', '02-2', ?, 3, ?)"),
            {QStringLiteral("สมชาย"), QStringLiteral("กรุงเทพฯ"), QStringLiteral("15 ว."),
             QStringLiteral("หน้าวัด\nตรงข้ามตลาด")});
        // No telephone, so a search by telephone cannot land here, and a credit term that the Thai
        // list does not hold.
        db->c->exec("INSERT INTO customer (cust_no, cust_name, cust_cre) VALUES ('B2', 'Beta', '30 D.')");
    }
    void TearDown() override {
        // A QPointer turns null when its window is already gone, for instance together with the
        // form that opened it, so nothing is deleted twice.
        for (auto& w : windows)
            delete w.data();
        db.reset();
    }
    // The pick mode has to be set before the register is created, and the opener is the form that
    // gets the customer.
    TRef_Cust_Serv* open(QWidget* opener) {
        shared().ServiceCustomerPickMode = "1";
        auto* w = new TRef_Cust_Serv(opener);
        windows.push_back(w);
        showActive(w);
        return w;
    }

    std::unique_ptr<RegisterDb> db;
    ScriptedMessages messages;
    std::vector<QPointer<QWidget>> windows;
};

TEST_P(ServiceCustomers, OpensNearTheTopLeftAtAFixedSizeWithoutMaximise) {
    FakeJobForm form;
    auto* w = open(&form);
    EXPECT_EQ(w->pos(), QPoint(100, 20));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->size(), w->sizeHint());
}

// Two forms exist, but the register was opened from the first, so the second must hear nothing.
// This matters when several job forms are open at once.
TEST_P(ServiceCustomers, HandsTheCustomerToItsOwnJobFormOnly) {
    FakeJobForm first, second;
    auto* w = open(&first);
    EXPECT_EQ(text(w, "SpeedButton2"), QStringLiteral("กลับใช้ข้อมูลนี้"));
    // The mode is used up on opening, so a register opened later does not start a pick by
    // accident.
    EXPECT_EQ(shared().ServiceCustomerPickMode, "0");
    ASSERT_EQ(text(w, "DBEdit1"), "A1");
    click(w, "SpeedButton2");

    EXPECT_EQ(second.calls, 0);
    // ASSERT, because the fields below mean nothing if no customer arrived.
    ASSERT_EQ(first.calls, 1);
    const auto& c = first.customer;
    EXPECT_EQ(c.code, "A1");
    EXPECT_EQ(c.name, QStringLiteral("สมชาย"));
    EXPECT_EQ(c.taxId, "3100");
    EXPECT_EQ(c.birthDate, "05/05/2520");
    EXPECT_EQ(c.discount, 3.0);
    EXPECT_EQ(c.address1, "Addr 1");
    EXPECT_EQ(c.address2, "Addr 2");
    EXPECT_EQ(c.province, QStringLiteral("กรุงเทพฯ"));
    EXPECT_EQ(c.telephone, "02-1");
    EXPECT_EQ(c.fax, "02-2");
    EXPECT_EQ(c.creditTerm, QStringLiteral("15 ว."));
    EXPECT_EQ(c.location, QStringLiteral("หน้าวัด\nตรงข้ามตลาด"));
}

// Starts an edit and cancels it. After that the button that would hand over the customer no longer
// does so.
TEST_P(ServiceCustomers, CancelEndsThePick) {
    FakeJobForm form;
    auto* w = open(&form);
    click(w, "SpeedButton3");
    click(w, "SpeedButton6");
    click(w, "SpeedButton2");
    EXPECT_EQ(form.calls, 0);
}

// Even with the English setting the register keeps its Thai captions and its Thai credit terms.
// The test then saves a changed name and checks that the rest of the record stays as it was.
TEST_P(ServiceCustomers, ThaiOnlyAndLeavesTheBranchAlone) {
    shared().LangCode = "1";
    FakeJobForm form;
    auto* w = open(&form);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" ทะเบียนลูกค้า"));
    EXPECT_EQ(text(w, "SpeedButton1"), QStringLiteral("เ&พิ่ม"));
    // The false argument lets child() return null for a missing widget, which is the expected
    // outcome here.
    EXPECT_EQ(child<QWidget>(w, "Edit3", false), nullptr);
    EXPECT_EQ(child<QWidget>(w, "Image1", false), nullptr); // no help video
    for (const auto& [name, expected] :
         std::vector<std::pair<const char*, const char*>>{{"Label_DBEdit1", "รหัสลูกค้า"},
                                                          {"Label_DBEdit8", "ส่วนลด %"},
                                                          {"Label_Memo1", "สถานที่"},
                                                          {"RadioGroup1_2", "เบอร์โทร."},
                                                          {"BitBtn4", "OK"},
                                                          {"SpeedButton6", "&ยกเลิก"},
                                                          {"SpeedButton9", "ซอง จม."}})
        EXPECT_EQ(text(w, name), QString::fromUtf8(expected)) << name;
    ASSERT_EQ(gridTitles(w).size(), 3);
    EXPECT_EQ(gridTitles(w).at(2), QStringLiteral("เบอร์โทร."));
    EXPECT_EQ(w->envelopeForCurrent().heading, QStringLiteral("กรุณาส่ง"));

    click(w, "SpeedButton3");
    setText(w, "DBEdit2", QStringLiteral("สมชาย ใหม่"));
    click(w, "Button8");
    // The window has no field for this column, so saving the name must not blank or change it.
    EXPECT_EQ(db->value("SELECT cust_attn FROM customer WHERE cust_no = 'A1'").toString(), "Branch 2");
    EXPECT_EQ(db->value("SELECT cust_name FROM customer WHERE cust_no = 'A1'").toString(),
              QStringLiteral("สมชาย ใหม่"));

    // A term stored in English must be chosen again from the Thai list.
    click(w, "Last");
    click(w, "SpeedButton3");
    click(w, "Button8");
    // B2 holds "30 D.", which is refused on saving although the user did not touch it.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ข้อมูลเครดิตไม่ถูกต้อง")});
    setText(w, "DBComboBox1", QStringLiteral("30 ว."));
    // SpeedButton3 is not pressed again: the refused save leaves the record in editing, so the
    // corrected term can be saved at once.
    click(w, "Button8");
    EXPECT_EQ(db->value("SELECT cust_cre FROM customer WHERE cust_no = 'B2'").toString(),
              QStringLiteral("30 ว."));
}

// Goes through the search panel by mouse and then by keyboard, with DBEdit1 showing which record
// is current after each step.
TEST_P(ServiceCustomers, SearchGridFollowsTheRows) {
    FakeJobForm form;
    auto* w = open(&form);
    // Telephone key: the first record whose telephone begins with the text; a click on a row
    // moves to it and copies nothing; OK locates once more from the text.
    click(w, "BitBtn1");
    click(w, "RadioGroup1_2");
    setText(w, "Edit101", "02");
    // A1 has the telephone 02-1; B2 has none.
    EXPECT_EQ(text(w, "DBEdit1"), "A1");
    clickGridCell(w, 1, 0);
    EXPECT_EQ(text(w, "Edit101"), "02");
    EXPECT_EQ(text(w, "DBEdit1"), "B2");
    click(w, "BitBtn4");
    // OK searches again with the text "02", so it goes back to A1 and the click on B2's row is
    // lost.
    EXPECT_EQ(text(w, "DBEdit1"), "A1");

    click(w, "BitBtn1");
    click(w, "RadioGroup1_0");
    setText(w, "Edit101", "b2");
    // Lower case finds the code as well.
    EXPECT_EQ(text(w, "DBEdit1"), "B2");
    pressEnter(child<QLineEdit>(w, "Edit101"));
    // Enter leads from the text to the grid and from there to OK, so the search can be finished
    // without the mouse.
    EXPECT_EQ(focusName(), "DBGrid1");
    pressEnter(child<QWidget>(w, "DBGrid1"));
    EXPECT_EQ(focusName(), "BitBtn4");
    QTest::keyClick(child<QWidget>(w, "BitBtn4"), Qt::Key_Return); // Enter on OK closes the search
    EXPECT_FALSE(child<QWidget>(w, "Panel3")->isVisible());

    w->close();
    // Closing the window hands over the current record too, without a click on SpeedButton2.
    EXPECT_EQ(form.customer.code, "B2");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ServiceCustomers, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
