// The line panel of the trade-document windows driven headless: a product found by its code,
// the stock check and the save with the header totals, the line opened for a change being the
// line saved whatever row the grid stands on, the supervisor unlock, the unregistered item,
// the delete and the cash discount.
#include "trade/tests/tradewindowfixture.h"
#include "trade/tradedocwindow.h"

#include <QTableWidget>
#include <QTimer>

using namespace tamra::test;
using tamra::shared;
using tamra::trade::Tinstock;
using tamra::trade::Tmobile;
using tamra::trade::TradeDocWindow;

namespace {

// Every test starts from one small register: a product whose stock is checked, one whose stock is
// not, one receipt, one sale document and two users. The helpers drive the window by its widget
// names, and the results are read back from both the widgets and the tables, so a value shown but
// not stored is noticed.
class LinePanel : public TradeWindowsBase {
protected:
    void SetUp() override {
        // GTEST_SKIP leaves SetUp here, before db exists, so nothing that needs db may move above
        // this check.
        if (skipWithoutServer(GetParam()))
            GTEST_SKIP();
        db = std::make_unique<RegisterDb>(GetParam());
        shared().StartOfficeNo = "000";
        shared().OfficeNo = "000";
        // These switches are shared state, so they are set for each test; a test that needs
        // another value sets it before opening its window.
        shared().StockCheckFlag = "0";
        shared().AutoPilot = "0";
        // The windows show Buddhist years, 543 ahead: this day appears as 15/03/2568, and the
        // default lot and the due dates expected below are counted from it.
        tamra::clock::setFixed(QDateTime(QDate(2025, 3, 15), QTime(9, 5, 7)));
        db->c->exec("UPDATE Sorvigsys SET PREFIX1 = 'ABCD', PREFIX3 = 'PUR0', HAVE_VAT = '0', TYPE_VAT = '0'");
        db->c->exec("INSERT INTO customer (cust_no, cust_name, cust_disc) VALUES ('C1', 'Somchai', 0)");
        // P1 is under the stock check. Its carried pro_total of 0 and the 3 of lot L1 received
        // below give the 3 available that the tests count against.
        db->c->exec("INSERT INTO product (pro_no, pro_name, pro_total, cut_stock, tax_rate, lot_default, pro_sprice, "
                    "pro_unit, pro_group) VALUES ('P1', 'One', 0, '1', 7, 'L1', 100, 'pc', 'G1')");
        // cut_stock '0' takes P2 out of the stock check: it has no receipt, and a test still sells
        // 10 of it.
        db->c->exec("INSERT INTO product (pro_no, pro_name, cut_stock, pro_sprice, pro_unit) "
                    "VALUES ('P2', 'Two', '0', 20, 'box')");
        db->c->exec("INSERT INTO order1 (inv_no, pro_no, attrib, pro_qty, unit_price, stk_post) "
                    "VALUES ('PUR03000001', 'P1', 'L1', 3, 60, 2)");
        db->c->exec("INSERT INTO order0 (inv_no, cust_no) VALUES ('PUR03000001', 'S1')");
        db->c->exec("INSERT INTO invoice (inv_no, inv_type, inv_date, cust_no, cust_name, cust_cre) "
                    "VALUES ('ABCD1000001', '1', '01/03/2568', 'C1', 'Somchai', ?)",
                    {QStringLiteral("สด")});
        // The two users share a password and differ in ac9, so a refusal of clerk comes from the
        // missing right and not from the password.
        db->c->exec("INSERT INTO market (usrname, passwd, ac9) VALUES ('boss', 'pw', 1), ('clerk', 'pw', 0)");
    }
    // Enter is what makes the window look the code up. Where that leads to a modal dialog, the
    // call returns after the dialog has closed.
    void typeCode(QWidget* w, const QString& code) {
        setText(w, "MaskEdit1", code);
        pressEnter(child<QWidget>(w, "MaskEdit1"));
    }
    // Needs the panel closed at the start, since BitBtn1 is disabled while a line is open, and
    // AutoPilot '0', under which the save closes the panel and the next addLine can begin.
    void addLine(QWidget* w, const QString& code, const QString& qty) {
        click(w, "BitBtn1");
        typeCode(w, code);
        setText(w, "Edit5", qty);
        click(w, "Button2");
    }
    QTableWidget* lines(QWidget* w) { return child<QTableWidget>(w, "DBGrid2"); }
};

// The refused quantities come before the good one, so the row count of 0 proves that neither left
// a line behind. The saved line makes 2 x 100 = 200, and 3 of P2 at 20 bring the total to 260.
TEST_P(LinePanel, ASaleLineIsCheckedAndSavedWithTheTotals) {
    auto* w = open<Tmobile>(1);
    ASSERT_EQ(text(w, "DBEdit2"), "ABCD1000001");
    click(w, "BitBtn1");
    EXPECT_TRUE(child<QWidget>(w, "Panel8")->isVisible());
    EXPECT_FALSE(enabled(w, "DBGrid2"));
    EXPECT_FALSE(enabled(w, "BitBtn1"));
    // Nothing loaded yet, and a code no product begins with loads nothing.
    click(w, "Button2");
    EXPECT_EQ(messages.last(), QStringLiteral("ยังไม่ได้ใส่รายการสิยค้า...."));
    typeCode(w, "ZZ");
    EXPECT_EQ(messages.last(), QStringLiteral("ยังไม่ได้ใส่รายการสิยค้า...."));
    EXPECT_FALSE(w->lineEntry().loaded);
    typeCode(w, "P1");
    EXPECT_EQ(text(w, "Edit10"), "100");
    EXPECT_EQ(text(w, "DBEdit17"), "L1");
    EXPECT_EQ(text(w, "Edit7"), "pc");
    EXPECT_EQ(text(w, "Edit1"), "3");
    EXPECT_EQ(text(w, "DBEdit19"), "60"); // the lot's purchase price
    // Emptied so that the comparison below covers the whole of what the refused save said: one
    // message and no second one.
    messages.clear();
    setText(w, "Edit5", "4");
    click(w, "Button2");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("จำนวนไม่พอ...")});
    setText(w, "Edit5", "x");
    click(w, "Button2");
    EXPECT_EQ(messages.last(), QStringLiteral("ตัวเลข...ไม่ถูกต้อง "));
    EXPECT_EQ(db->count("invoice1"), 0);
    setText(w, "Edit5", "2");
    click(w, "Button2");
    EXPECT_EQ(db->count("invoice1", "pro_no = 'P1' AND attrib = 'L1' AND pro_qty = 2 AND stk_post = 1"), 1);
    EXPECT_EQ(db->value("SELECT sum_total FROM invoice").toDouble(), 200);
    EXPECT_EQ(text(w, "Panel3"), "200.00");
    EXPECT_FALSE(child<QWidget>(w, "Panel8")->isVisible());
    EXPECT_TRUE(enabled(w, "DBGrid2"));
    EXPECT_EQ(lines(w)->rowCount(), 1);
    addLine(w, "P2", "3");
    EXPECT_EQ(lines(w)->rowCount(), 2);
    EXPECT_EQ(db->value("SELECT sum_total FROM invoice").toDouble(), 260);
}

// Follows one line through refusal, unlock, change and revoke. The grid row is moved while the
// line is open, to prove that the save goes by the key remembered at opening.
TEST_P(LinePanel, TheLineOpenedIsTheLineSavedAndEditingNeedsTheRight) {
    shared().MayEditSales = false;
    auto* w = open<Tmobile>(1);
    addLine(w, "P1", "1");
    addLine(w, "P2", "1");
    lines(w)->setCurrentCell(0, 0);
    click(w, "BitBtn3");
    // Without the right: the unlock panel, nothing opened.
    EXPECT_TRUE(child<QWidget>(w, "Panel17")->isVisible());
    EXPECT_FALSE(child<QWidget>(w, "Panel8")->isVisible());
    // A correct password is not enough: clerk has ac9 0.
    setText(w, "Edit18", "clerk");
    setText(w, "Edit19", "pw");
    click(w, "Button16");
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่พบข้อมูลผู้มีอำนาจนี้..."));
    EXPECT_FALSE(shared().MayEditSales);
    setText(w, "Edit18", "boss");
    setText(w, "Edit19", "wrong");
    click(w, "Button16");
    EXPECT_FALSE(shared().MayEditSales);
    // The user name is matched without regard to letter case, so BOSS finds boss.
    setText(w, "Edit18", "BOSS");
    setText(w, "Edit19", "pw");
    click(w, "Button16");
    EXPECT_TRUE(shared().MayEditSales);
    EXPECT_TRUE(child<QWidget>(w, "Button15")->isVisible());

    click(w, "BitBtn3");
    ASSERT_TRUE(w->lineEntry().opened.has_value());
    // The key is copied while the line is open and finds the row later, whatever the window does
    // with its entry after the save.
    const qlonglong first = w->lineEntry().opened->autoKey;
    EXPECT_EQ(text(w, "Edit5"), "1");
    EXPECT_FALSE(enabled(w, "DBGrid2")); // no other row can be chosen while the line is open
    // Disabling the grid stops the user, not the program: setCurrentCell still moves the row,
    // which makes P2 current while P1 is open.
    lines(w)->setCurrentCell(1, 0);
    setText(w, "Edit5", "3"); // 3 of L1 with its own 1 counted again: 3 <= 2 + 1
    click(w, "Button2");
    // P1 holds 3 and P2 its old 1; a save by the current row would have given the 3 to P2.
    EXPECT_EQ(db->value("SELECT pro_qty FROM invoice1 WHERE auto = ?", {first}).toInt(), 3);
    EXPECT_EQ(db->value("SELECT pro_qty FROM invoice1 WHERE pro_no = 'P2'").toInt(), 1);

    // The revoke withdraws the right from this user too.
    click(w, "Button15");
    EXPECT_FALSE(shared().MayEditSales);
    EXPECT_FALSE(child<QWidget>(w, "Panel17")->isVisible());
    // Deleting asks for the same right as changing: the unlock panel comes back and both lines
    // remain.
    click(w, "BitBtn2");
    EXPECT_TRUE(child<QWidget>(w, "Panel17")->isVisible());
    EXPECT_EQ(db->count("invoice1"), 2);
}

// The dialog is modal and runs its own event loop, which holds typeCode until it closes. The timer
// fires inside that loop and plays the user there.
TEST_P(LinePanel, AnUnregisteredItemComesFromItsDialog) {
    auto* w = open<Tmobile>(1);
    click(w, "BitBtn1");
    QTimer filler;
    QObject::connect(&filler, &QTimer::timeout, [&] {
        // A tick can come before the dialog is up, so each one looks at the active modal window
        // and returns when there is none or it is another.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != "Tinput_none")
            return;
        EXPECT_EQ(text(modal, "Edit2"), "1");
        EXPECT_EQ(text(modal, "Edit4"), "0");
        setText(modal, "Edit1", QStringLiteral("ค่าแรง"));
        setText(modal, "Edit4", "150");
        modal->close(); // the close box hands the values back as the button does
    });
    filler.start(20);
    typeCode(w, "");
    filler.stop();
    EXPECT_EQ(text(w, "MaskEdit1"), "I");
    EXPECT_EQ(text(w, "Edit10"), "150");
    click(w, "Button2");
    EXPECT_EQ(db->count("invoice1", "pro_no = 'I' AND cut_stock = '0' AND attrib = '' AND stk_post = 1 AND "
                                    "s_price = 0 AND pro_mix = ''"),
              1);
    EXPECT_EQ(db->value("SELECT pro_name FROM invoice1").toString(), QStringLiteral("ค่าแรง"));
    EXPECT_EQ(db->value("SELECT sum_total FROM invoice").toDouble(), 150);
}

// The header total is the sum of the lines less the cash discount: 200 + 100 - 50 = 250, and 200 -
// 50 = 150 once the line of 5 is gone. The right is granted first because deleting is refused
// without it.
TEST_P(LinePanel, DeleteAndCashDiscount) {
    shared().MayEditSales = true;
    auto* w = open<Tmobile>(1);
    addLine(w, "P2", "10");
    addLine(w, "P2", "5");
    click(w, "Button26");
    setText(w, "Edit8", "50");
    pressEnter(child<QWidget>(w, "Edit8"));
    EXPECT_EQ(db->value("SELECT discount FROM invoice").toDouble(), 50);
    EXPECT_EQ(db->value("SELECT sum_total FROM invoice").toDouble(), 300 - 50);
    lines(w)->setCurrentCell(1, 0);
    // The one queued answer, No, is used up by the first click; the second click meets no queued
    // answer and the deletion goes through.
    messages.answers = {tamra::ui::Answer::No};
    click(w, "BitBtn2");
    EXPECT_EQ(db->count("invoice1"), 2);
    click(w, "BitBtn2");
    EXPECT_EQ(messages.last(), QStringLiteral("ลบรายการแล้ว..."));
    EXPECT_EQ(db->count("invoice1"), 1);
    EXPECT_EQ(db->value("SELECT sum_total FROM invoice").toDouble(), 200 - 50);
    EXPECT_EQ(lines(w)->rowCount(), 1);
    // The cash discount belongs to its document: the next one shown has its own.
    db->c->exec("INSERT INTO invoice (inv_no, inv_type, cust_no) VALUES ('ABCD1000002', '1', 'C1')");
    // These two clicks lead to the document just inserted, Button18 back to the first. There the
    // 50 returns, so the discount is read with its document and not left over from the last entry.
    click(w, "Button22");
    click(w, "Button19");
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD1000002");
    EXPECT_EQ(text(w, "Edit8"), "0");
    click(w, "Button18");
    EXPECT_EQ(text(w, "Edit8"), "50");
}

// A receipt may not be removed when its lot has been sold from: L1 received 3 and sold 1, so the 2
// left do not cover the 3 to be taken away.
TEST_P(LinePanel, PurchaseLinesGuardTheirLots) {
    shared().LangCode = "0";
    db->c->exec("INSERT INTO invoice1 (inv_no, pro_no, attrib, pro_qty, stk_post) VALUES ('X', 'P1', 'L1', 1, 1)");
    auto* w = open<Tinstock>(3);
    ASSERT_EQ(text(w, "DBEdit2"), "PUR03000001");
    // The existing receipt of L1 cannot be deleted once some of it has been sold.
    lines(w)->setCurrentCell(0, 0);
    click(w, "BitBtn2");
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่สามารถลบได้ จำนวนที่เหลือไม่พอ... "));
    // A new line: today's date as its lot, a second receipt of L1 refused.
    click(w, "BitBtn1");
    typeCode(w, "P1");
    EXPECT_EQ(text(w, "DBEdit17"), "15/03/2568");
    // The proposed lot can be overtyped. P1 with L1 already stands in a receipt, and the pair of
    // product and lot may not occur twice.
    setText(w, "DBEdit17", "L1");
    click(w, "Button2");
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral("รหัสสินค้า และ Lot-NO. หรือ SN ซ้ำ P1  L1")));
    setText(w, "DBEdit17", "L9");
    // With Yes queued as the answer the line is stored, and P1's lot_default moves from L1 to L9.
    messages.answers = {tamra::ui::Answer::Yes};
    click(w, "Button2");
    EXPECT_EQ(db->count("order1", "attrib = 'L9' AND stk_post = 2"), 1);
    EXPECT_EQ(db->value("SELECT lot_default FROM product WHERE pro_no = 'P1'").toString(), "L9");
}

TEST_P(LinePanel, ALotChosenFromTheListAndTheNextLineAtOnce) {
    shared().AutoPilot = "1";
    db->c->exec("UPDATE customer SET cust_disc = 10");
    // The document keeps its own copy of the customer's discount, so both rows are changed.
    db->c->exec("UPDATE invoice SET cust_disc = 10");
    db->c->exec("UPDATE product SET pro_total = 5 WHERE pro_no = 'P1'");
    db->c->exec("INSERT INTO order1 (inv_no, pro_no, attrib, pro_qty, unit_price, stk_post) "
                "VALUES ('PUR03000002', 'P1', 'L2', 4, 70, 2)");
    auto* w = open<Tmobile>(1);
    click(w, "BitBtn1");
    typeCode(w, "P1");
    EXPECT_EQ(text(w, "Edit1"), "8"); // carried 5 and 3 of L1
    EXPECT_EQ(text(w, "Edit6"), "10"); // the customer's discount
    click(w, "Button23");
    auto* lots = child<QTableWidget>(w, "DBGrid6");
    ASSERT_EQ(lots->rowCount(), 2);
    EXPECT_EQ(lots->item(1, 0)->text(), "L2");
    lots->setCurrentCell(1, 0);
    // setCurrentCell selects the row without emitting cellClicked, so the signal of a user's click
    // is sent by hand.
    emit lots->cellClicked(1, 0);
    EXPECT_FALSE(lots->isVisible());
    EXPECT_EQ(text(w, "DBEdit17"), "L2");
    EXPECT_EQ(text(w, "Edit1"), "4"); // the lot alone, without the carried quantity
    EXPECT_EQ(text(w, "Edit6"), "0");
    EXPECT_EQ(text(w, "DBEdit19"), "70");
    // 5 would fit into the 8 offered before the lot was chosen; it is refused because the check
    // now counts L2 alone. The whole lot of 4 is accepted.
    setText(w, "Edit5", "5"); // more than the lot's 4
    click(w, "Button2");
    EXPECT_EQ(messages.last(), QStringLiteral("จำนวนไม่พอ..."));
    setText(w, "Edit5", "4");
    click(w, "Button2");
    EXPECT_EQ(db->count("invoice1", "attrib = 'L2' AND pro_qty = 4"), 1);
    // The panel stays open for the next line.
    EXPECT_TRUE(child<QWidget>(w, "Panel8")->isVisible());
    EXPECT_EQ(w->lineEntry().mode, "add");
    EXPECT_EQ(text(w, "MaskEdit1"), "");
}

// An unknown code is refused and cleared, and Enter on the cleared box opens the search page.
// Taking the partner there brings the discount and the credit term, and the term gives the due
// date.
TEST_P(LinePanel, PartnerByCodeOrSearchPageAndTheDueDate) {
    db->c->exec("INSERT INTO sale (sale_no, sale_name) VALUES ('E1', 'Anan')");
    db->c->exec("UPDATE customer SET cust_cre = '30 ว.', cust_disc = 5");
    auto* w = open<Tmobile>(1);
    pressEnter(child<QWidget>(w, "Edit2")); // browsing: nothing
    EXPECT_FALSE(child<QWidget>(w, "fine_cust_mobile")->isVisible());
    click(w, "SpeedButton1");
    setText(w, "Edit2", "NOPE");
    pressEnter(child<QWidget>(w, "Edit2"));
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่พบ รหัสลูกค้านี้.."));
    EXPECT_EQ(text(w, "Edit2"), "");
    pressEnter(child<QWidget>(w, "Edit2"));
    EXPECT_TRUE(child<QWidget>(w, "fine_cust_mobile")->isVisible());
    EXPECT_TRUE(child<QAbstractButton>(w, "RadioGroup2_1")->isChecked());
    // Typed beforehand to show that taking a partner from the search page clears this field.
    setText(w, "DBEdit3", "REF");
    setText(w, "Edit26", "som");
    pressEnter(child<QWidget>(w, "Edit26")); // names begin with the text as typed
    setText(w, "Edit26", "Som");
    pressEnter(child<QWidget>(w, "Edit26"));
    EXPECT_EQ(text(w, "Edit26"), "Somchai");
    click(w, "Button7");
    EXPECT_FALSE(child<QWidget>(w, "fine_cust_mobile")->isVisible());
    EXPECT_EQ(text(w, "Edit2"), "C1");
    EXPECT_EQ(text(w, "DBEdit3"), "");
    EXPECT_EQ(w->values().partnerDiscount, 5);
    // After the 15th March has 16 days left, so 30 days end on 14 April.
    EXPECT_EQ(text(w, "DBEdit4"), "14/04/2568"); // 30 days from today
    // A month term chosen: the last day of the next month; the salesperson's code by name.
    setText(w, "ComboBox3", "anan");
    auto* term = child<QComboBox>(w, "ComboBox1");
    // Setting the index from code does not emit activated, which Qt keeps for the user's choice.
    // It is sent by hand once the index is set, so the handler finds the new term.
    term->setCurrentIndex(term->findText(QStringLiteral("1 ด.")));
    emit term->activated(term->currentIndex());
    EXPECT_EQ(text(w, "DBEdit4"), "30/04/2568");
    EXPECT_EQ(w->values().salespersonCode, "E1");
    setText(w, "ComboBox3", "Nobody");
    messages.clear();
    click(w, "Button88");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ข้อมูล พนักงาน ไม่ถูกต้อง ...")});
    // The refused save leaves the seeded document alone in the table; the new one is stored when
    // the name matches an employee, letter case aside.
    EXPECT_EQ(db->count("invoice"), 1);
    setText(w, "ComboBox3", "ANAN");
    click(w, "Button88");
    EXPECT_EQ(db->value("SELECT sale_no FROM invoice WHERE inv_no <> 'ABCD1000001'").toString(), "E1");
}

// The two ways to a supplier differ: with a typed code the discount field stays at 0, from the
// search page it takes the supplier's 5.
TEST_P(LinePanel, PurchaseOrderDiscountByCodeAndBySearchPage) {
    db->c->exec("UPDATE Sorvigsys SET HAVE_VAT = '1', PREFIX5 = 'ORD0'");
    db->c->exec("INSERT INTO supply (cust_no, cust_name, cust_disc) VALUES ('S1', 'Supplier', 5)");
    auto* w = open<Tinstock>(5);
    // Opened as kind 5; HAVE_VAT '1' raises it to 6.
    ASSERT_EQ(w->values().DocKind, 6);
    click(w, "SpeedButton1");
    setText(w, "Edit2", "S1");
    pressEnter(child<QWidget>(w, "Edit2"));
    EXPECT_EQ(text(w, "DBEdit6"), "0");
    setText(w, "Edit2", "");
    pressEnter(child<QWidget>(w, "Edit2"));
    setText(w, "Edit26", "supplier"); // the purchase window takes a name typed whole
    click(w, "Button7");
    EXPECT_EQ(text(w, "Edit2"), "S1");
    EXPECT_EQ(text(w, "DBEdit6"), "5");
    setText(w, "Edit2", "");
    pressEnter(child<QWidget>(w, "Edit2"));
    // The percent sign counts as a plain character of the name: as a wildcard, Supp% would have
    // found Supplier.
    setText(w, "Edit26", "Supp%");
    click(w, "Button7");
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่พบ รหัสลูกค้านี้.."));
}

INSTANTIATE_TEST_SUITE_P(Kinds, LinePanel, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
