// The credit-note window driven headless: it browses the kind-2 series, a tax invoice shown is
// never changed by a line button, a new credit note is saved in the series, a line credits the
// invoice line chosen (and an edit keeps what it credits), the figures a line takes, the
// carry-over from the window, and the document list's search.
#include "trade/tests/tradewindowfixture.h"

#include "core/mainmenu.h"
#include "platform/clock.h"
#include "trade/creditnotewindow.h"
#include "trade/prints/tradelayouts.h"

#include <QPointer>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>

using namespace tamra::test;
using tamra::shared;
using tamra::trade::Tcreditnote1;

namespace {

// Both documents share the number head ABCD2 and differ by inv_type: 41 is a tax invoice ('2')
// with two lines, 42 a credit note ('0') with none. The tests rely on 42 being the last number, so
// that a window opens on it.
class CreditNoteWindow : public TradeWindowsBase {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so no test goes on with db unset.
        if (skipWithoutServer(GetParam()))
            GTEST_SKIP();
        db = std::make_unique<RegisterDb>(GetParam());
        shared().StartOfficeNo = "000";
        shared().OfficeNo = "000";
        // Dates appear in the Buddhist era, 2025 + 543 = 2568, so this clock gives 15/03/2568 and
        // the time 09:05:07 in the expectations below.
        tamra::clock::setFixed(QDateTime(QDate(2025, 3, 15), QTime(9, 5, 7)));
        // OF_NO is 001 while shared().OfficeNo is 000. The two differ on purpose, since the header
        // is saved with the first and a line with the second.
        db->c->exec("UPDATE Sorvigsys SET PREFIX2 = 'ABCD', TYPE_VAT = '0', VIEW1 = '0', OF_NO = '001'");
        // The counter holds the last number given out, so it must match document 42 for the next
        // save to take 43.
        db->c->exec("UPDATE que SET que_inv_v = 'ABCD2000042'");
        // The name here differs from the 'Somchai' in the invoice headers, which shows whether a
        // window took it from the customer record. The credit text stands for 30 days and sets the
        // due date.
        db->c->exec("INSERT INTO customer (cust_no, cust_name, cust_add1, cust_cre, cust_card, cust_birth) "
                    "VALUES ('C1', ?, 'Addr 1', ?, '1234567890123', '01/01/2520')",
                    {QStringLiteral("สมชาย"), QStringLiteral("30 ว.")});
        db->c->exec("INSERT INTO sale (sale_no, sale_name) VALUES ('E1', 'Staff A'), ('E2', 'Staff B')");
        // The header's total of 400 is not the sum of its lines, 2 x 180 = 360. If a line button
        // recounted this invoice, 428 would change and the browsing test would see it.
        db->c->exec("INSERT INTO invoice (inv_no, inv_type, inv_date, cust_no, cust_name, total, sum_total) "
                    "VALUES ('ABCD2000041', '2', '01/03/2568', 'C1', 'Somchai', 400, 428)");
        // Two lots of one product, the second line with its serial, warning date and cost.
        invoiceLine("LOT-A", 2, "", "", 0);
        invoiceLine("LOT-B", 2, "SN-9", "01/06/2568", 55);
        db->c->exec("INSERT INTO invoice (inv_no, inv_type, inv_date, cust_no, cust_name) "
                    "VALUES ('ABCD2000042', '0', '02/03/2568', 'C1', 'Somchai')");
    }
    // A unit price of 100 less a discount of 10 leaves 90 a piece, so a quantity of 2 gives a
    // price of 180. Tax is not part of that price.
    void invoiceLine(const char* lot, double qty, const char* serial, const char* warn, double cost) {
        db->c->exec("INSERT INTO invoice1 (inv_no, pro_no, pro_name, attrib, attrib2, warn_date, s_price, pro_qty, "
                    "pro_unit, unit_price, discount, price, tax_rate, cut_stock, stk_post, fg_bill) "
                    "VALUES ('ABCD2000041', 'P1', 'Phone', ?, ?, ?, ?, ?, 'pc', 100, 10, ?, 7, '1', 1, 1)",
                    {lot, serial, warn, cost, qty, qty * 90});
    }
    Tcreditnote1* open() {
        // Set before the constructor runs, so that a selector left in the shared state by earlier
        // code cannot reach the new window.
        shared().DocKindSelector = 0;
        auto* w = new Tcreditnote1;
        windows.push_back(w);
        showActive(w);
        return w;
    }
    void navigate(QWidget* w, const char* move) { click(w, move); }
    // The panel's list of the invoice's lines, and a click on one of them.
    void listInvoice(QWidget* w) {
        setText(w, "MaskEdit2", "ABCD2000041");
        click(w, "Button10");
    }
    void chooseRow(QWidget* w, int row) {
        auto* list = child<QTableView>(w, "DBGrid3");
        const QModelIndex index = list->model()->index(row, 0);
        // Setting the current index from code does not send clicked(), which a view sends for the
        // mouse, so the signal is emitted by hand after the row is current.
        list->setCurrentIndex(index);
        emit list->clicked(index);
    }
    // The rows and totals the line buttons could change.
    QString snapshot() {
        QStringList rows;
        // The order by auto is needed: without it the database may return the same rows in another
        // order and two equal states would compare as different.
        QSqlQuery q = db->c->exec("SELECT auto, inv_no, pro_qty, price, total FROM invoice1 ORDER BY auto");
        while (q.next())
            rows << q.value(1).toString() + ":" + q.value(2).toString() + ":" + q.value(3).toString();
        return rows.join(" ");
    }
    int lines(const char* where = "inv_no = 'ABCD2000042'") { return db->count("invoice1", where); }
    QVariant value(const QString& sql) { return db->value(sql); }

};

TEST_P(CreditNoteWindow, BrowsesTheSeriesAndOffersLinesOnCreditNotesOnly) {
    auto* w = open();
    EXPECT_TRUE(shared().CreditNoteFormOpen);
    // The caption shows the shared office number and values() the one from Sorvigsys; mixing them
    // up fails one of these two checks.
    EXPECT_EQ(text(w, "Label29"), QStringLiteral("สนง. 000"));
    EXPECT_EQ(w->values().officeNo, "001");
    // The last document of the series: the credit note.
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD2000042");
    // The number to print follows the document shown, before a print button is pressed.
    EXPECT_EQ(shared().CreditNotePrintNo, "ABCD2000042");
    EXPECT_TRUE(enabled(w, "BitBtn1"));
    EXPECT_TRUE(enabled(w, "SpeedButton9"));
    EXPECT_TRUE(child<QWidget>(w, "SpeedButton11")->isVisibleTo(w));
    for (const char* hidden : {"SpeedButton3", "SpeedButton4", "SpeedButton10", "SpeedButton7"})
        EXPECT_FALSE(child<QWidget>(w, hidden)->isVisibleTo(w)) << hidden;

    // The tax invoice before it: shown with its lines, but no line button or print changes it.
    navigate(w, "DBNavigator1Prior");
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD2000041");
    EXPECT_EQ(child<QTableWidget>(w, "DBGrid2")->rowCount(), 2);
    EXPECT_EQ(text(w, "Edit16"), "360.00");
    const QString before = snapshot();
    // The buttons are clicked although they are disabled, and the panel, the rows and the header
    // total are checked afterwards, so the test covers the effect as well as the look of the
    // buttons.
    for (const char* button : {"BitBtn1", "BitBtn3", "BitBtn2", "SpeedButton9"}) {
        EXPECT_FALSE(enabled(w, button)) << button;
        click(w, button);
    }
    EXPECT_FALSE(child<QWidget>(w, "Panel8")->isVisibleTo(w));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(value("SELECT sum_total FROM invoice WHERE inv_no = 'ABCD2000041'").toDouble(), 428);
   
    navigate(w, "DBNavigator1Last");
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD2000042");
    w->close();
    // The flag is already down when close() returns; it does not wait for the window object to be
    // destroyed.
    EXPECT_FALSE(shared().CreditNoteFormOpen);
}

TEST_P(CreditNoteWindow, SavesANewCreditNoteInTheSeries) {
    // The language must be chosen before the window opens, because the captions checked next are
    // those it opened with.
    shared().LangCode = "1";
    auto* w = open();
    EXPECT_EQ(text(w, "Label8"), "Reference order");
    EXPECT_EQ(child<QComboBox>(w, "ComboBox1")->itemText(0), "Cash");
    click(w, "SpeedButton1");
    // Starting an add clears the number and takes the date from the fixed clock; print is off and
    // the line button hidden until the document is saved.
    EXPECT_EQ(text(w, "DBEdit2"), "");
    EXPECT_EQ(text(w, "DBEdit1"), "15/03/2568");
    EXPECT_FALSE(enabled(w, "SpeedButton9"));
    EXPECT_FALSE(child<QWidget>(w, "BitBtn1")->isVisibleTo(w));
    // "+" does nothing; an unknown code has the Thai message in both languages.
    setText(w, "Edit2", "+");
    pressEnter(child<QWidget>(w, "Edit2"));
    EXPECT_EQ(messages.texts(), QStringList{});
    setText(w, "Edit2", "NOPE");
    pressEnter(child<QWidget>(w, "Edit2"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ไม่พบ รหัสลูกค้านี้..")});
    EXPECT_EQ(text(w, "Edit2"), "");
    setText(w, "Edit2", "C1");
    pressEnter(child<QWidget>(w, "Edit2"));
    EXPECT_EQ(text(w, "Edit3"), QStringLiteral("สมชาย"));
    // Choosing the customer gives a temporary number, which the save replaces with one from the
    // series. The due date is the document date plus the customer's credit: 15 March + 30 days =
    // 14 April.
    EXPECT_TRUE(text(w, "DBEdit2").startsWith("TEMP"));
    EXPECT_EQ(text(w, "DBEdit4"), "14/04/2568");
    messages.clear();
    click(w, "SpeedButton8");
    // The save is refused without a salesperson. The entry stays open, so the same button succeeds
    // once one is chosen.
    EXPECT_EQ(messages.texts(), QStringList{"Sales incorrect ..."});
    auto* staff = child<QComboBox>(w, "ComboBox3");
    staff->setCurrentIndex(1);
    // A combo box sends activated() for a user's choice and not for setCurrentIndex(), so it is
    // emitted here. Index 1 is Staff B, stored below with its number E2.
    emit staff->activated(1);
    setText(w, "DBEdit3", QString(100, QLatin1Char('r')));
    messages.clear();
    click(w, "SpeedButton8");
    EXPECT_EQ(messages.texts(), QStringList{});
    // The number is the counter plus one, 42 + 1 = 43, and the counter is moved on with it.
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD2000043");
    EXPECT_EQ(value("SELECT que_inv_v FROM que").toString(), "ABCD2000043");
    QStringList saved;
    // The card and birth date come from the customer record and were not typed in. The length of
    // ref_order shows that all 100 characters were stored.
    QSqlQuery q = db->c->exec("SELECT inv_type, of_no, cust_card, cust_birth, sale_no, sale_name, tax_rate, p_bill, "
                              "LENGTH(ref_order), inv_time FROM invoice WHERE inv_no = 'ABCD2000043'");
    ASSERT_TRUE(q.next());
    for (int i = 0; i < 10; ++i)
        saved << q.value(i).toString();
    // Ends the read before the window is used again, as an open result can hold a lock that blocks
    // its next save.
    q.finish();
    EXPECT_EQ(saved, (QStringList{"0", "001", "1234567890123", "01/01/2520", "E2", "Staff B", "7", "068042C1", "100",
                                  "09:05:07"}));
    // Saved: lines and print offered.
    EXPECT_TRUE(enabled(w, "BitBtn1"));
    EXPECT_TRUE(enabled(w, "SpeedButton9"));
    EXPECT_FALSE(enabled(w, "SpeedButton8"));

    // A cancelled add shows the last document and keeps print off until a save.
    click(w, "SpeedButton1");
    click(w, "SpeedButton6");
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD2000043");
    EXPECT_FALSE(enabled(w, "SpeedButton9"));
    EXPECT_TRUE(enabled(w, "SpeedButton1"));
}

TEST_P(CreditNoteWindow, ALineCreditsTheRowChosen) {
    auto* w = open();
    click(w, "BitBtn1");
    ASSERT_TRUE(child<QWidget>(w, "Panel8")->isVisibleTo(w));
    setText(w, "Edit5", "180");
    setText(w, "Edit15", "1");
    click(w, "Button2");
    // The typed figures are valid here, so the refusal comes from the missing invoice line alone.
    EXPECT_EQ(lines(), 0); // no invoice line chosen yet
    EXPECT_EQ(messages.texts().size(), 1);
    listInvoice(w);
    chooseRow(w, 1);
    // The click fills the panel from the row: its price of 180, its unit price and its discount.
    EXPECT_EQ(text(w, "Edit5"), "180");
    EXPECT_EQ(text(w, "Edit10"), "100");
    EXPECT_EQ(text(w, "Edit6"), "10");
    // The credited quantity above zero, the discount not below it.
    struct Bad {
        const char* field;
        const char* value;
    };
    for (const Bad b : {Bad{"Edit15", "0"}, Bad{"Edit15", "-1"}, Bad{"Edit6", "-5"}, Bad{"Edit10", "abc"}}) {
        // All three fields are put back to good values first, so that the one bad value is the
        // sole reason for the refusal. Clearing the messages ties the text to this click.
        setText(w, "Edit15", "1");
        setText(w, "Edit6", "10");
        setText(w, "Edit10", "100");
        setText(w, b.field, QString::fromLatin1(b.value));
        messages.clear();
        click(w, "Button2");
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ตัวเลข...ไม่ถูกต้อง ")}) << b.field << b.value;
        EXPECT_EQ(lines(), 0);
    }
    // An amount too large to store, with the panel kept open.
    setText(w, "Edit6", "10");
    // Both are proper numbers above zero and pass the checks tried above; it is their product,
    // about 10 to the 24th, that does not fit.
    setText(w, "Edit10", "999999999999");
    setText(w, "Edit15", "999999999999");
    messages.clear();
    click(w, "Button2");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ตัวเลข...ไม่ถูกต้อง ")});
    EXPECT_TRUE(child<QWidget>(w, "Panel8")->isVisibleTo(w));
    // The panel is still open with the row chosen, so correcting the two figures is enough to
    // save, without another click in the list.
    setText(w, "Edit10", "100");
    setText(w, "Edit15", "1");
    messages.clear();
    click(w, "Button2");
    EXPECT_EQ(messages.texts(), QStringList{});
    ASSERT_EQ(lines(), 1);
    // The lot, serial, warning date and cost are copied from the chosen invoice line, while
    // quantity and amounts are stored negative. For quantity 1: price -(100 - 10) = -90, tax 7
    // percent = -6.30, total -96.30.
    QSqlQuery q = db->c->exec("SELECT inv_ref, attrib, attrib2, warn_date, s_price, fg_bill, pro_qty, price, tax, "
                              "total, old_total, stk_post, earn, p_bill, of_no, inv_date, v_status FROM invoice1 "
                              "WHERE inv_no = 'ABCD2000042'");
    ASSERT_TRUE(q.next());
    QStringList stored;
    for (int i = 0; i < 17; ++i)
        stored << q.value(i).toString();
    EXPECT_EQ(stored.mid(0, 8), (QStringList{"ABCD2000041", "LOT-B", "SN-9", "01/06/2568", "55", "0", "-1", "-90"}));
    // Compared with a tolerance, because -6.3 and -96.3 have no exact binary form and a computed
    // value may differ in its last digits.
    EXPECT_NEAR(q.value(8).toDouble(), -6.3, 1e-9);
    EXPECT_NEAR(q.value(9).toDouble(), -96.3, 1e-9);
    // old_total keeps the invoice line's 180. p_bill takes the invoice's date, whereas inv_date is
    // the clock's day and not the 02/03/2568 of the credit note's header.
    EXPECT_EQ(stored.mid(10), (QStringList{"180", "1", "1", "01/03/2568", "000", "15/03/2568", "0"}));
    q.finish(); // no read lock left for the window's saves
    EXPECT_NEAR(value("SELECT sum_total FROM invoice WHERE inv_no = 'ABCD2000042'").toDouble(), -96.3, 1e-9);
    // The invoice's lines came to 360, the credit takes off 90, and 270 is left; the panel adds
    // the tax of 6.30 to the credit.
    EXPECT_EQ(text(w, "Edit1"), "360.00");
    EXPECT_EQ(text(w, "Edit17"), "270.00");
    EXPECT_EQ(text(w, "Edit16"), "-90.00");
    EXPECT_EQ(text(w, "Panel3"), "-96.30");

    // An edit without a click keeps what the line credits: the same lot, quantity changed.
    click(w, "BitBtn3");
    // The quantity is stored as -1 but offered for editing as 1; the sign is put back on saving,
    // as the -2 below shows.
    EXPECT_EQ(text(w, "Edit15"), "1");
    EXPECT_EQ(child<QTableView>(w, "DBGrid3")->currentIndex().row(), 1); // the row of its lot
    setText(w, "Edit15", "2");
    click(w, "Button2");
    EXPECT_EQ(value("SELECT attrib FROM invoice1 WHERE inv_no = 'ABCD2000042'").toString(), "LOT-B");
    EXPECT_EQ(value("SELECT pro_qty FROM invoice1 WHERE inv_no = 'ABCD2000042'").toDouble(), -2);
    // An edit that clicks the other row credits that row.
    click(w, "BitBtn3");
    chooseRow(w, 0);
    // Choosing another row leaves the quantity as it was; just what the line credits is replaced,
    // including the serial, which LOT-A does not have.
    EXPECT_EQ(text(w, "Edit15"), "2");
    click(w, "Button2");
    EXPECT_EQ(value("SELECT attrib FROM invoice1 WHERE inv_no = 'ABCD2000042'").toString(), "LOT-A");
    EXPECT_EQ(value("SELECT attrib2 FROM invoice1 WHERE inv_no = 'ABCD2000042'").toString(), "");
    // Deleted: the header's totals are 0 again.
    click(w, "BitBtn2");
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(value("SELECT sum_total FROM invoice WHERE inv_no = 'ABCD2000042'").toDouble(), 0);
}

TEST_P(CreditNoteWindow, PrintHandsTheCreditNoteOver) {
    auto* w = open();
    click(w, "SpeedButton9");
    EXPECT_EQ(shared().CreditNotePrintNo, "ABCD2000042");
    EXPECT_EQ(shared().CreditNotePrintKind, 0);
    // The printing side learns the number, kind and variant through the shared state, so all three
    // must be set by the click.
    EXPECT_EQ(shared().CreditNotePrintVariant, 1);
    // The message is expected just while the layout is not built, so the test holds before and
    // after it is added.
    if (!tamra::trade::tradeLayoutBuilt("TfprnNOTE8_1_1"))
        EXPECT_EQ(messages.texts(), QStringList{tamra::mainmenu::WindowNotBuilt});
}

TEST_P(CreditNoteWindow, CarriesTheShownDocumentOver) {
    auto* w = open();
    navigate(w, "DBNavigator1First");
    // One No is queued for the first press, which must leave both documents as they are. It is
    // used up by then, and the second press goes through.
    messages.answers = {tamra::ui::Answer::No};
    click(w, "SpeedButton11");
    EXPECT_EQ(messages.last(), QStringLiteral("ยกเลิกการลดหนี้ และการฝากต่อ..."));
    EXPECT_EQ(db->count("invoice"), 2);
    click(w, "SpeedButton11");
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD2000043");
    // The new document refers to the invoice and takes over its two lines, while the invoice's own
    // lines stay in the table with a quantity of 0.
    EXPECT_EQ(text(w, "DBEdit3"), "ABCD2000041");
    EXPECT_EQ(child<QTableWidget>(w, "DBGrid2")->rowCount(), 2);
    EXPECT_EQ(lines("inv_no = 'ABCD2000041' AND pro_qty = 0"), 2);
    EXPECT_TRUE(enabled(w, "SpeedButton9"));
}

TEST_P(CreditNoteWindow, DocumentListSearchMovesTheList) {
    db->c->exec("INSERT INTO invoice (inv_no, inv_type, inv_date, cust_name) VALUES "
                "('ABCD2000040', '2', '05/03/2568', 'Zed'), ('ABCD2000039', '2', '01/03/2568', 'Amy')");
    auto* w = open();
    click(w, "SpeedButton5");
    EXPECT_FALSE(child<QWidget>(w, "Panel2")->isVisibleTo(w));
    // The list runs by number, 39 to 42, so the document that was shown, 42, is at row 3 counted
    // from 0.
    EXPECT_EQ(child<QTableView>(w, "DBGrid4")->currentIndex().row(), 3);
    struct Find {
        const char* choice;
        const char* typed;
        const char* shown;
    };
    // Where several documents match, the first is taken: 01/03 fits 39 and 41, and "Som" fits 41
    // and 42. A search that finds nothing leaves the current document alone, so the last case
    // still gives 40.
    for (const Find f : {Find{"RadioGroup3Date", "01/03", "ABCD2000039"}, Find{"RadioGroup3Name", "Som", "ABCD2000041"},
                         Find{"RadioGroup3Number", "ABCD200004", "ABCD2000040"},
                         Find{"RadioGroup3Name", "som", "ABCD2000040"}}) { // letter case kept: not found
        click(w, f.choice);
        setText(w, "Edit19", QString::fromLatin1(f.typed));
        pressEnter(child<QWidget>(w, "Edit19"));
        EXPECT_EQ(w->values().currentNumber, f.shown) << f.typed;
    }
    click(w, "Button6");
    EXPECT_TRUE(child<QWidget>(w, "Panel2")->isVisibleTo(w));
    EXPECT_EQ(text(w, "DBEdit2"), "ABCD2000040");
}

TEST_P(CreditNoteWindow, TakesTheCustomerFromTheSearchPage) {
    db->c->exec("INSERT INTO customer (cust_no, cust_name, cust_cre) VALUES ('C2', ?, ?)",
                {QStringLiteral("อนันต์"), QStringLiteral("สด")});
    auto* w = open();
    pressEnter(child<QWidget>(w, "Edit2")); // browsing: nothing
    EXPECT_TRUE(child<QWidget>(w, "TabSheet1")->isVisibleTo(w));
    click(w, "SpeedButton1");
    // The same Enter on the empty field, ignored while browsing, opens the customer page during an
    // add.
    pressEnter(child<QWidget>(w, "Edit2"));
    ASSERT_TRUE(child<QWidget>(w, "fine_cust_mobile")->isVisibleTo(w));
    EXPECT_FALSE(child<QWidget>(w, "Panel2")->isVisibleTo(w));
    EXPECT_TRUE(child<QRadioButton>(w, "RadioGroup2Name")->isChecked());
    struct Find {
        const char* choice;
        QString typed, found;
    };
    for (const Find& f : {Find{"RadioGroup2Name", QStringLiteral("อนั"), QStringLiteral("อนันต์")},
                          Find{"RadioGroup2Code", "c1", "C1"}}) {
        click(w, f.choice);
        setText(w, "Edit26", f.typed);
        pressEnter(child<QWidget>(w, "Edit26"));
        // The field is overwritten with the full value found, so a partial name or a code in small
        // letters becomes the stored text.
        EXPECT_EQ(text(w, "Edit26"), f.found);
        EXPECT_EQ(focusName(), "Button7");
    }
    click(w, "Button7");
    EXPECT_TRUE(child<QWidget>(w, "Panel2")->isVisibleTo(w));
    // The customer taken is the one found last, C1, not the C2 of the first search.
    EXPECT_EQ(text(w, "Edit3"), QStringLiteral("สมชาย"));
    EXPECT_EQ(w->values().partner->code, "C1");
    EXPECT_EQ(messages.texts(), QStringList{});
}

TEST_P(CreditNoteWindow, AsksTheFirstNumberInThaiWithTheEnglishInterface) {
    // The counter still holds an ABCD2 number, which says nothing about the new series, so the
    // save has to ask where to start. The answer goes behind the head: WXYZ2 + 000100.
    db->c->exec("UPDATE Sorvigsys SET PREFIX2 = 'WXYZ'");
    shared().LangCode = "1";
    auto* w = open();
    EXPECT_EQ(text(w, "DBEdit2"), ""); // no document of the new prefix yet
    EXPECT_FALSE(child<QWidget>(w, "SpeedButton11")->isVisibleTo(w));
    click(w, "SpeedButton1");
    setText(w, "Edit2", "C1");
    pressEnter(child<QWidget>(w, "Edit2"));
    setText(w, "ComboBox3", "Staff A");
    messages.inputs = {QStringLiteral("000100")};
    click(w, "SpeedButton8");
    EXPECT_EQ(messages.inputPrompts, QStringList{QStringLiteral("เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001")});
    EXPECT_EQ(text(w, "DBEdit2"), "WXYZ2000100");
    // The salesperson was typed by name and not picked from the list, and the number E1 is still
    // found for it.
    EXPECT_EQ(value("SELECT sale_no FROM invoice WHERE inv_no = 'WXYZ2000100'").toString(), "E1");
}

// The label becomes part of the test name, which GoogleTest requires to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, CreditNoteWindow, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
