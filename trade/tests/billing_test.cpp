// Sales billing and supplier bills driven headless: the billing groups one per key over the
// period, kind and status, the status save all or nothing against another workstation, and the
// page model of the billing prints.
#include "trade/tests/tradewindowfixture.h"

#include "core/documents/billinglayouts.h"
#include "core/helpers.h"
#include "trade/billing/billingwindow.h"
#include "trade/billing/billprints.h"

#include <QDateEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTableView>

using namespace tamra::test;
using tamra::shared;
using tamra::trade::TP_Bill2;
using tamra::trade::TR_Bill;

namespace {

// Buddhist years run 543 ahead of the Gregorian ones QDate works in, so be(31, 3, 2568) is 31
// March 2025. The documents in the tables keep the Buddhist year as text, "31/03/2568".
QDate be(int d, int m, int buddhistYear) {
    return QDate(buddhistYear - 543, m, d);
}

// The values come in row order, so comparing the list also checks the sorting and that there is no
// further row.
QStringList listed(tamra::ResultModel& m, const char* field) {
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << m.value(r, field).toString();
    return out;
}

// The tax system is shared state: a test that needs the other one sets HaveVat to "1" before it
// opens the next window, and SetUp puts "0" back for the test after it.
class TradeBilling : public TradeWindowsBase {
protected:
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            GTEST_SKIP();
        db = std::make_unique<RegisterDb>(GetParam());
        shared().HaveVat = "0";
    }
    // One date serves as document date and due date, and the key is built from it: "01/03/2568",
    // "TINV1000001" and "C1" give "068031C1", a leading 0, year 68, month 03, kind digit 1 and the
    // customer code. The kind digit is the fifth character of the number, so a test chooses the
    // kind through the number it passes. fgOk is the status and fgBill 1 marks the document as
    // billed.
    void doc(const char* table, const QString& no, const QString& cust, const QString& name, const QString& due,
             double total, int fgOk = 0, int fgBill = 0) {
        db->c->exec(QStringLiteral("INSERT INTO %1 (inv_no, p_bill, cust_no, cust_name, inv_date, due_date, sum_total, "
                                   "fg_ok, fg_bill) VALUES (?,?,?,?,?,?,?,?,?)")
                        .arg(table),
                    {no, tamra::documents::billingKey(due, no, cust), cust, name, due, due, total, fgOk, fgBill});
    }
    // Reads the table and not the window's model, so it shows what a save really stored.
    int status(const char* table, const char* no) {
        return db->value(QStringLiteral("SELECT fg_ok FROM %1 WHERE inv_no = ?").arg(table), {no}).toInt();
    }
    // Makes a new window at each call, so a test can hold several with different settings side by
    // side. The window is entered in the fixture's list before it is shown.
    template <class W> W* open() {
        auto* w = new W;
        windows.push_back(w);
        showActive(w);
        return w;
    }
    // filter is the number of a button in RadioGroup1: 0 lists documents with fg_ok 0, 1 those
    // with fg_ok 1. Dates and filter have to be set before SpeedButton2, since its click runs the
    // processing with them.
    TP_Bill2* sales(QDate from, QDate to, int filter = 0) {
        auto* w = open<TP_Bill2>();
        child<QDateEdit>(w, "Picker1")->setDate(from);
        child<QDateEdit>(w, "Picker2")->setDate(to);
        child<QRadioButton>(w, QStringLiteral("RadioGroup1_%1").arg(filter).toLatin1().constData())->setChecked(true);
        click(w, "SpeedButton2");
        return w;
    }
    // The month is given with two digits, as the key holds it: "03" and "2568" lead to keys that
    // begin with 06803.
    TR_Bill* supplier(const QString& month, const QString& year) {
        auto* w = open<TR_Bill>();
        setText(w, "ComboBox1", month);
        setText(w, "ComboBox2", year);
        click(w, "SpeedButton2");
        return w;
    }

};

// One row per key however often the customer was renamed, the range taken whole at both ends,
// the kind digit of the tax system, the status listed, and billed invoices counted nowhere.
TEST_P(TradeBilling, SalesGroupsAreOneRowPerKeyOverTheInclusiveRange) {
    doc("invoice", "TINV1000001", "C1", "Alpha", "01/03/2568", 100.125);
    doc("invoice", "TINV1000002", "C1", "Alpha Co", "31/03/2568", 200);   // renamed since
    doc("invoice", "TINV1000003", "C1", "Alpha", "01/04/2568", 1000);     // the day after the range
    doc("invoice", "TINV1000004", "C1", "Alpha", "15/03/2568", 500, 0, 1); // billed
    doc("invoice", "TINV1000005", "C1", "Alpha", "16/03/2568", 40, 1);     // received
    doc("invoice", "TINV2000006", "B2", "Beta", "15/03/2568", 70);         // a tax invoice
    doc("invoice", "TINV1000007", "A3", "Aardvark", "20/03/2568", 5);

    auto* w = sales(be(1, 3, 2568), be(31, 3, 2568));
    EXPECT_EQ(listed(w->groups(), "p_bill"), (QStringList{"068031A3", "068031C1"})); // by name
    // The C1 group holds invoices under "Alpha" and "Alpha Co". One name has to be taken for the
    // row, since grouping by the name as well would split the key into two rows.
    EXPECT_EQ(listed(w->groups(), "cust_name"), (QStringList{"Aardvark", "Alpha Co"}));
    // 100.125 + 200 + 5 is 305.125, which binary floating point holds exactly, so the half cent
    // must be rounded up to 305.13. The tolerance of 1e-9 demands the rounding in the figure
    // itself and not just in the text shown.
    EXPECT_NEAR(w->grandTotal(), 305.13, 1e-9);
    EXPECT_EQ(text(w, "GrandTotal"), QStringLiteral("305.13"));
    EXPECT_TRUE(enabled(w, "SpeedButton6"));

    child<QTableView>(w, "DBGrid1")->setCurrentIndex(w->groups().index(1, 0));
    EXPECT_EQ(listed(w->documents(), "inv_no"), (QStringList{"TINV1000001", "TINV1000002"}));
    // The documents follow the last processing, not the pickers changed since.
    child<QDateEdit>(w, "Picker2")->setDate(be(30, 4, 2568));
    // Going to the other row and back makes the current row change, so the documents are read anew
    // after the picker was moved.
    child<QTableView>(w, "DBGrid1")->setCurrentIndex(w->groups().index(0, 0));
    child<QTableView>(w, "DBGrid1")->setCurrentIndex(w->groups().index(1, 0));
    EXPECT_EQ(w->documents().rowCount(), 2);

    // Filter 1 turns the choice round: the one received invoice of 40 makes up the group, and the
    // two of status 0 drop out.
    auto* received = sales(be(1, 3, 2568), be(31, 3, 2568), 1);
    EXPECT_EQ(listed(received->groups(), "p_bill"), QStringList{"068031C1"});
    EXPECT_NEAR(received->grandTotal(), 40, 1e-9);

    // With "1" the kind digit looked for is 2, so TINV2000006 is the one invoice left in the same
    // range.
    shared().HaveVat = "1";
    auto* vat = sales(be(1, 3, 2568), be(31, 3, 2568));
    EXPECT_EQ(listed(vat->groups(), "p_bill"), QStringList{"068032B2"});

    auto* none = sales(be(1, 5, 2568), be(31, 5, 2568));
    EXPECT_EQ(none->groups().rowCount(), 0);
    EXPECT_EQ(text(none, "GrandTotal"), QStringLiteral("0.00"));
    // An empty result turns both buttons off without a message, unlike the supplier window, which
    // says so and leaves BitBtn4 on.
    EXPECT_FALSE(enabled(none, "SpeedButton6"));
    EXPECT_FALSE(enabled(none, "BitBtn4"));
    // The text after << is evaluated only when the check fails, so last() is not called on an
    // empty list.
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
}

// Every listed invoice gets the status or none does: an invoice another workstation changed
// meanwhile fails the save, which is said, rolled back and read again; the group grid stays
// still while a status is edited.
TEST_P(TradeBilling, TheStatusSaveIsAllOrNothingAgainstAnotherWorkstation) {
    doc("invoice", "TINV1000001", "C1", "Alpha", "10/03/2568", 100);
    doc("invoice", "TINV1000002", "C1", "Alpha", "20/03/2568", 200);
    doc("invoice", "TINV1000003", "D4", "Delta", "20/03/2568", 300);
    auto* w = sales(be(1, 3, 2568), be(31, 3, 2568));
    // Row 0 is Alpha with two invoices. Delta in row 1 is there to show that a save stays within
    // the chosen group.
    child<QTableView>(w, "DBGrid1")->setCurrentIndex(w->groups().index(0, 0));
    click(w, "BitBtn1");
    EXPECT_FALSE(enabled(w, "DBGrid1"));
    EXPECT_TRUE(enabled(w, "RadioGroup2"));
    // This only chooses the new status 1; nothing is written before BitBtn2.
    click(w, "RadioGroup2_1");

    auto other = db->db->connect();
    // The window still shows TINV1000002 with status 0, so the save has to notice that the stored
    // status is now 2.
    other->exec("UPDATE invoice SET fg_ok = 2 WHERE inv_no = 'TINV1000002'");
    click(w, "BitBtn2");
    EXPECT_EQ(messages.last(), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
    // TINV1000001 was unchanged and could have been saved on its own. That it is still 0 shows the
    // whole save was undone.
    EXPECT_EQ(status("invoice", "TINV1000001"), 0);
    EXPECT_EQ(status("invoice", "TINV1000002"), 2);
    EXPECT_EQ(listed(w->documents(), "inv_no"), QStringList{"TINV1000001"}); // read again
    EXPECT_TRUE(enabled(w, "BitBtn2"));                                      // still editing

    // The second save works because the list read again no longer holds TINV1000002. RadioGroup2_1
    // is not clicked again, so the chosen status has to outlive the failed save.
    click(w, "BitBtn2");
    EXPECT_EQ(status("invoice", "TINV1000001"), 1);
    EXPECT_EQ(status("invoice", "TINV1000003"), 0); // the other group is untouched
    EXPECT_EQ(w->documents().rowCount(), 0);        // no longer of the status listed
    EXPECT_EQ(w->groups().rowCount(), 2);           // the groups stay until the next processing
    EXPECT_FALSE(enabled(w, "BitBtn2"));
    EXPECT_TRUE(enabled(w, "DBGrid1"));
}

// Supplier bills: the month the key names whatever the day, the kind digit of the tax system, and
// a billed bill counted in its group's amount but never listed.
TEST_P(TradeBilling, SupplierBillKeysByMonth) {
    doc("order0", "TREC3000001", "S1", "Supplier", "01/03/2568", 100);
    doc("order0", "TREC3000002", "S1", "Supplier", "31/03/2568", 200);
    doc("order0", "TREC3000003", "S1", "Supplier", "01/04/2568", 400);
    doc("order0", "TREC3000004", "S1", "Supplier", "15/03/2568", 50, 0, 1); // billed
    doc("order0", "TREC4000005", "S2", "VAT supplier", "15/03/2568", 70);
    doc("order0", "TREC3000006", "S1", "Supplier", "15/12/2568", 9);

    auto* w = supplier("03", "2568");
    EXPECT_EQ(listed(w->groups(), "p_bill"), QStringList{"068033S1"});
    // 100 + 200 + 50: the billed bill of 50 counts here, though the document list below leaves it
    // out.
    EXPECT_NEAR(w->grandTotal(), 350, 1e-9);
    // No row was chosen, so the processing itself must leave the first group current with its
    // documents read.
    EXPECT_EQ(listed(w->documents(), "inv_no"), (QStringList{"TREC3000001", "TREC3000002"}));
    EXPECT_TRUE(enabled(w, "BitBtn4"));

    // A month of two digits other than 0 shows that the month is taken whole: "12" gives 06812 and
    // then the kind digit 3.
    EXPECT_EQ(listed(supplier("12", "2568")->groups(), "p_bill"), QStringList{"068123S1"});
    // For supplier bills the kind digit goes from 3 to 4 with the tax system, where sales invoices
    // go from 1 to 2.
    shared().HaveVat = "1";
    EXPECT_EQ(listed(supplier("03", "2568")->groups(), "p_bill"), QStringList{"068034S2"});
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();

    // No bill falls in May. The check above found no message so far, so the one read next comes
    // from this window.
    auto* none = supplier("05", "2568");
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่พบข้อมูลการรับวางบิลนี้.."));
    EXPECT_TRUE(enabled(none, "BitBtn4"));
}

// The receipt's customer lines come from the register by the group's code.
TEST_P(TradeBilling, TheReceiptCarriesTheCustomerLines) {
    db->c->exec("INSERT INTO customer (cust_no, cust_name, cust_add1, cust_add2, cust_add4, cust_zip, cust_card, "
                "cust_attn) VALUES ('C1', 'Register name', '1 Road', 'Soi 2', 'Bangkok', '10200', '1234567890123', "
                "'00001')");
    doc("invoice", "TINV1000001", "C1", "Alpha", "10/03/2568", 100);
    auto* w = sales(be(1, 3, 2568), be(31, 3, 2568));
    // The receipt is headed by the name handed in, "Alpha", while address, tax id and branch come
    // from the customer table. The billing note further down takes its name from the table too,
    // "Register name".
    tamra::trade::TReceipt_add receipt(w->printData(tamra::trade::receiptCustomer(*db->c, "C1", "Alpha")), false);
    const auto& page = receipt.layout().pages.at(0);
    EXPECT_EQ(page.find("bill_no")->text, QStringLiteral("068031C1"));
    EXPECT_EQ(page.find("cust_name")->text, QStringLiteral("Alpha"));
    // Two address parts are joined by two spaces, cust_add1 with cust_add2 here and cust_add4 with
    // cust_zip on the next line.
    EXPECT_EQ(page.find("cust_address")->text, QStringLiteral("1 Road  Soi 2"));
    EXPECT_EQ(page.find("cust_address2")->text, QStringLiteral("Bangkok  10200"));
    EXPECT_EQ(page.find("cust_tax_id")->text, QStringLiteral("1234567890123"));
    EXPECT_EQ(page.find("cust_branch")->text, QStringLiteral("00001"));
    // The receipt prints the number as stored; the billing note breaks it up as TINV-1-000001.
    EXPECT_EQ(page.texts("inv_no"), QStringList{"TINV1000001"});
    EXPECT_EQ(tamra::trade::billingNoteCustomer(*db->c, "C1").CustomerName, QStringLiteral("Register name"));
    // A code that is not in the register is no error: the address line just stays empty.
    EXPECT_EQ(tamra::trade::receiptCustomer(*db->c, "NONE", "Alpha").AddressLine1, QString());
}

// Runs every TEST_P of the fixture once for each database kind and puts the kind in the test's
// name. A kind whose server cannot be reached is skipped in SetUp.
INSTANTIATE_TEST_SUITE_P(Kinds, TradeBilling, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

// ---------------------------------------------------------------- prints

tamra::documents::BillPrintData bill(double total) {
    // One document carries the whole total, so the bill total and its single row agree. The date
    // and key are fixed, and the tests vary the amount alone.
    tamra::documents::BillPrintData d;
    d.billingKey = "068031C1";
    d.customerName = "Alpha";
    d.billTotal = total;
    d.documents = tamra::report::RowSet({"inv_no", "inv_date", "due_date", "sum_total"});
    d.documents.append({"TINV1000001", "01/03/2568", "10/03/2568", total});
    return d;
}

// The amount in words appears for totals above zero, 0.5 included, and is empty for 0 and -5 in
// the cases below. These tests have no fixture, so the shared office lines are reset at the start
// and again at the end, where EXPECT, unlike ASSERT, lets the test arrive even after a failure.
TEST(TradeBillPrints, WordsOnlyAboveZeroAndTheShopLines) {
    tamra::resetShared();
    shared().OfficeName = " ร้านทำรา ";
    shared().OfficeTel = "02-111";
    shared().OfficeEmail = "a@b.c";
    const struct {
        double total;
        bool english;
        bool words;
    } cases[] = {{1200, false, true}, {0, false, false}, {-5, false, false}, {0.5, true, true}, {0, true, false}};
    for (const auto& c : cases) {
        tamra::trade::TprnBill2 note(bill(c.total), c.english);
        const auto& page = note.layout().pages.at(0);
        const QString amount = QString::number(c.total, 'f', 2);
        const QString words = c.english ? tamra::BahtTextEnglish(amount) : tamra::BahtTextThai(amount);
        EXPECT_EQ(page.find("words")->text, c.words ? QStringLiteral("<") + words + QStringLiteral(">") : QString())
            << c.total;
        EXPECT_EQ(page.find("title")->text, c.english ? QStringLiteral("Billing Note") : QStringLiteral("ใบวางบิล"));
    }
    tamra::trade::TprnBill2 note(bill(10), false);
    const auto& page = note.layout().pages.at(0);
    EXPECT_EQ(page.find("bill_no")->text, QStringLiteral("068031C1"));
    EXPECT_EQ(page.find("shop_contact")->text, QStringLiteral(" Tel. 02-111 Email : a@b.c"));
    // Dashes go in after the fourth and the fifth character: TINV1000001 is printed as
    // TINV-1-000001.
    EXPECT_EQ(page.texts("inv_no"), QStringList{"TINV-1-000001"});

    // In English the receipt's tax-id and branch captions stay Thai.
    tamra::trade::TReceipt_add receipt(bill(10), true);
    const auto& r = receipt.layout().pages.at(0);
    EXPECT_EQ(r.find("title")->text, QStringLiteral("RECEIVE"));
    EXPECT_EQ(r.find("cust_tax_caption")->text, QStringLiteral("เลขประจำตัวผู้เสียภาษี"));
    EXPECT_EQ(r.find("cust_branch_caption")->text, QStringLiteral("สาขา"));
    // The note is a single space and not an empty text, and the comparison tells the two apart.
    EXPECT_EQ(r.find("note")->text, QStringLiteral(" "));
    tamra::resetShared();
}

// The period is read from the key by position: in "068031C1" the characters 68 follow a fixed "25"
// for the year and 03 is the month. A month that does not exist, such as 99, and an empty key both
// come out as December, the latter with the year cut down to "25".
TEST(TradeBillPrints, BillListsNameTheMonthOfTheKeyInFocus) {
    const struct {
        const char* key;
        const char* period;
    } cases[] = {{"068031C1", "เดือน มีนาคม พ.ศ. 2568"},
                 {"068111C1", "เดือน พฤศจิกายน พ.ศ. 2568"},
                 {"068121C1", "เดือน ธันวาคม พ.ศ. 2568"},
                 {"068991C1", "เดือน ธันวาคม พ.ศ. 2568"},
                 {"", "เดือน ธันวาคม พ.ศ. 25"}};
    for (const auto& c : cases) {
        // The rows are moved into the report, so each case builds its own.
        tamra::report::RowSet rows({"p_bill", "cust_name", "amount"});
        rows.append({c.key, "Alpha", 1234.5});
        tamra::trade::TrBillRE r(c.key, std::move(rows), 1234.5);
        const auto& page = r.layout().pages.at(0);
        EXPECT_EQ(page.find("period")->text, QString::fromUtf8(c.period)) << c.key;
        EXPECT_EQ(page.texts("amount"), QStringList{"1,234.50"});
        EXPECT_EQ(page.find("grand_total")->text, QStringLiteral("1,234.50"));
    }
    tamra::report::RowSet rows({"p_bill", "cust_name", "amount"});
    rows.append({"068033S1", "Supplier", 0.5});
    tamra::trade::TrPbill1 en("068033S1", std::move(rows), 0.5, true);
    const auto& page = en.layout().pages.at(0);
    EXPECT_EQ(page.find("title")->text, QStringLiteral("Report Planning Bill"));
    EXPECT_EQ(page.find("period")->text, QStringLiteral("Month 03 Year 2568"));
    // Below one the row amount drops the zero before the point, ".50", while the grand total keeps
    // it, "0.50".
    EXPECT_EQ(page.texts("amount"), QStringList{".50"});
    EXPECT_EQ(page.find("grand_total")->text, QStringLiteral("0.50"));
}

} // namespace
