// The trade-document windows driven headless: set-up by kind, the header save's checks in
// their order, the saved header with its number, payment status and billing key, the saved
// document shown while another workstation saves one too, and the edit's guards.
#include "trade/tests/tradewindowfixture.h"

#include "trade/tradedocwindow.h"

#include <QTimer>
#include <QPointer>
#include <QTableWidget>

using namespace tamra::test;
using tamra::shared;
using tamra::trade::Tinstock;
using tamra::trade::Tmobile;

namespace {

class TradeWindow : public TradeWindowTest {
protected:
    void addHeader(const char* number, const char* customer, const QString& term) {
        db->c->exec("INSERT INTO invoice (inv_no, inv_type, inv_date, cust_no, cust_name, cust_cre, sale_name, fg_ok) "
                    "VALUES (?, ?, '01/03/2568', ?, 'Old name', ?, ?, 0)",
                    {number, QString(QLatin1Char(number[4])), customer, term, QStringLiteral("พนักงาน ก")});
    }
    void startSale(QWidget* w, const QString& partner) {
        click(w, "SpeedButton1");
        setText(w, "Edit2", partner);
        pressEnter(child<QWidget>(w, "Edit2"));
    }
};

TEST_P(TradeWindow, SetsItselfUpForItsKind) {
    db->c->exec("UPDATE Sorvigsys SET HAVE_VAT = '1'");
    shared().StartOfficeNo = "1"; // its branch picture is not there: set-up goes on without it
    auto* w = open<Tmobile>(1);
    EXPECT_EQ(w->values().DocKind, 2);
    EXPECT_EQ(text(w, "Label29"), QStringLiteral("สนง. 000"));
    EXPECT_EQ(shared().DocKindSelector, 2);
    EXPECT_TRUE(shared().SaleFormOpen);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ขายสินค้าโดย ใบกำกับภาษี  TAX INVOICE "));
    EXPECT_EQ(text(w, "SpeedButton9"), QStringLiteral("ใบส่งสินค้า/กำกับ"));
    EXPECT_FALSE(child<QWidget>(w, "Label19")->isVisibleTo(w));
    // No document yet: add enabled, edit and the position buttons not.
    EXPECT_TRUE(enabled(w, "SpeedButton1"));
    EXPECT_FALSE(enabled(w, "SpeedButton4"));
    EXPECT_FALSE(enabled(w, "Button18"));
    w->close();
    EXPECT_FALSE(shared().SaleFormOpen);

    shared().LangCode = "1";
    auto* p = open<Tinstock>(3);
    EXPECT_EQ(p->values().DocKind, 4);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม"));
    EXPECT_EQ(text(p, "Label17"), "Supplier No.");
    EXPECT_TRUE(shared().PurchaseFormOpen);
}

TEST_P(TradeWindow, SaveChecksInOrderThenSavesTheHeader) {
    auto* w = open<Tmobile>(1);
    click(w, "SpeedButton1");
    EXPECT_TRUE(text(w, "DBEdit2").startsWith("TEMP"));
    EXPECT_EQ(text(w, "DBEdit1"), "15/03/2568");
    EXPECT_EQ(text(w, "ComboBox3"), QStringLiteral("พนักงาน ก"));
    struct Step {
        const char* field;
        QString value;
        QStringList shown;
    };
    const Step steps[] = {
        {"DBEdit1", "31/02/2568", {QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ...")}},
        {"DBEdit1", "15/03/2568", {QStringLiteral("ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ...")}},
        {"ComboBox3", "", {QStringLiteral("ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ...")}},
        {"ComboBox1", QStringLiteral("10 ว."), {QStringLiteral("ข้อมูล พนักงาน ไม่ถูกต้อง ...")}},
        {"ComboBox3", QStringLiteral("พนักงาน ก"),
         {QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้"), QStringLiteral("ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ ")}},
    };
    setText(w, "ComboBox1", "");
    for (const Step& s : steps) {
        setText(w, s.field, s.value);
        messages.clear();
        click(w, "Button88");
        EXPECT_EQ(messages.texts(), s.shown) << s.field;
    }
    EXPECT_EQ(db->count("invoice"), 0);
    setText(w, "Edit2", "C1");
    pressEnter(child<QWidget>(w, "Edit2"));
    EXPECT_EQ(text(w, "Edit3"), QStringLiteral("สมชาย"));
    EXPECT_EQ(text(w, "ComboBox1"), QStringLiteral("30 ว."));
    messages.clear();
    click(w, "Button88"); // an empty counter asks for the first number; the default is taken
    EXPECT_EQ(messages.texts(), QStringList{});
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD1000001");
    EXPECT_EQ(db->value("SELECT que_inv_n FROM que").toString(), "ABCD1000001");
    EXPECT_EQ(db->value("SELECT fg_ok FROM invoice").toInt(), 0);
    EXPECT_EQ(db->value("SELECT due_date FROM invoice").toString(), "14/04/2568");
    EXPECT_EQ(db->value("SELECT p_bill FROM invoice").toString(), "068041C1");
    EXPECT_EQ(db->value("SELECT sale_no FROM invoice").toString(), "E1");
    EXPECT_EQ(db->value("SELECT inv_time FROM invoice").toString(), "09:05:07");
    EXPECT_TRUE(enabled(w, "SpeedButton4"));
    EXPECT_FALSE(enabled(w, "Button88"));

    // A cash sale next: money received, the next number, and the new header starts empty.
    click(w, "SpeedButton1");
    EXPECT_EQ(text(w, "Edit3"), "");
    setText(w, "Edit2", "C1");
    pressEnter(child<QWidget>(w, "Edit2"));
    setText(w, "ComboBox1", QStringLiteral("สด"));
    click(w, "Button88");
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD1000002");
    EXPECT_EQ(db->value("SELECT fg_ok FROM invoice WHERE inv_no = 'ABCD1000002'").toInt(), 1);
}

TEST_P(TradeWindow, ShowsTheSavedDocumentWhileAnotherWorkstationSavesToo) {
    addHeader("ABCD1000001", "C1", QStringLiteral("สด"));
    db->c->exec("UPDATE que SET que_inv_n = 'ABCD1000001'");
    auto* w = open<Tmobile>(1);
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD1000001");
    startSale(w, "C1");
    // Another workstation saves the next number meanwhile.
    addHeader("ABCD1000002", "C1", QStringLiteral("สด"));
    db->c->exec("UPDATE que SET que_inv_n = 'ABCD1000002'");
    addHeader("ABCD1000003", "C1", QStringLiteral("สด")); // and one more, with the counter left behind
    click(w, "Button88");
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD1000004");
    EXPECT_EQ(text(w, "Edit3"), QStringLiteral("สมชาย"));
    EXPECT_EQ(w->values().DocPosition, 3);
    EXPECT_EQ(w->values().DocCount, 4);
    EXPECT_EQ(shared().PrintDocNo, "ABCD1000004");
    click(w, "Button18");
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD1000003");
}

TEST_P(TradeWindow, EditGuardsTheHeaderAndItsStatus) {
    addHeader("ABCD1000001", "GONE", QStringLiteral("30 ว."));
    auto* w = open<Tmobile>(1);
    // The partner's row is gone: the header keeps its own code and name.
    EXPECT_EQ(text(w, "Edit2"), "GONE");
    EXPECT_EQ(text(w, "Edit3"), "Old name");
    click(w, "SpeedButton4");
    // A billing status set meanwhile stays when the term is not changed.
    db->c->exec("UPDATE invoice SET fg_ok = 2");
    setText(w, "DBEdit3", "REF-1");
    messages.clear();
    click(w, "Button88");
    EXPECT_EQ(messages.texts(), QStringList{});
    EXPECT_EQ(db->value("SELECT ref_order FROM invoice").toString(), "REF-1");
    EXPECT_EQ(db->value("SELECT fg_ok FROM invoice").toInt(), 2);
    EXPECT_EQ(db->value("SELECT p_bill FROM invoice").toString(), "068031GONE");
    // Changed elsewhere since the edit began: the lock message, nothing written.
    click(w, "SpeedButton4");
    db->c->exec("UPDATE invoice SET cust_name = 'Elsewhere'");
    setText(w, "DBEdit3", "REF-2");
    click(w, "Button88");
    EXPECT_EQ(messages.last(), tamra::frames::lockMessageText());
    EXPECT_EQ(db->value("SELECT ref_order FROM invoice").toString(), "REF-1");
    // Deleted elsewhere: the lock message again.
    db->c->exec("DELETE FROM invoice");
    click(w, "Button88");
    EXPECT_EQ(messages.last(), tamra::frames::lockMessageText());
    click(w, "SpeedButton6");
    EXPECT_EQ(text(w, "DBEdit2"), "");
}

TEST_P(TradeWindow, CancelledAddShowsTheDocumentBeforeAndCreditNotesAreNotEdited) {
    addHeader("ABCD2000001", "C1", QStringLiteral("สด"));
    db->c->exec("INSERT INTO invoice (inv_no, inv_type, inv_date, cust_no, cust_name) "
                "VALUES ('ABCD2000002', '0', '02/03/2568', 'C1', 'credit')");
    db->c->exec("UPDATE Sorvigsys SET HAVE_VAT = '1'");
    auto* w = open<Tmobile>(1);
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD2000002");
    EXPECT_FALSE(enabled(w, "SpeedButton4")); // a credit note is entered in its own window
    click(w, "Button18");
    EXPECT_TRUE(enabled(w, "SpeedButton4"));
    click(w, "SpeedButton1");
    click(w, "SpeedButton6");
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD2000001");
    EXPECT_EQ(w->values().DocCount, 2);
}

TEST_P(TradeWindow, PartnerAndStaffComeFromTheRegistersInPickMode) {
    shared().AutoPilot = "1";
    auto* w = open<Tinstock>(3);
    QStringList registers;
    // Each register shown is closed at once: it hands its current row to the window.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            registers << modal->objectName();
            modal->close();
        }
    });
    closer.start(20);
    click(w, "SpeedButton1");
    EXPECT_EQ(registers, QStringList({"TRef_Supply_Sql", "TRef_Sale_Sql"}));
    EXPECT_EQ(text(w, "Edit2"), "S1");
    EXPECT_EQ(text(w, "Edit3"), "Supplier");
    EXPECT_EQ(text(w, "ComboBox3"), QStringLiteral("พนักงาน ก"));
    EXPECT_EQ(w->focusWidget()->objectName(), "Button88");
}

INSTANTIATE_TEST_SUITE_P(Kinds, TradeWindow, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
