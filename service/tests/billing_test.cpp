// Repair billing and collection: the bill list and its sums, the payment-status save against
// another workstation, and the three prints.
#include "service/tests/repairfixture.h"

#include "service/billing/billing.h"
#include "service/billing/billprints.h"
#include "service/billing/tp_billserv.h"

#include <QDateEdit>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <QPointer>

using namespace tamra::test;
using namespace tamra::service;
using tamra::shared;

namespace {

// Runs each test once per tested database kind, on a fresh set of jobs in which S0011000001 to
// S0011000003 form the one bill listed for March and the other four are each kept out for a
// different reason.
class Billing : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RepairDb>(GetParam());
        db->addCustomer("C0001", "สมชาย", "081");
        // The empty second address line is there on purpose: the print test expects it to leave no
        // gap in the joined address.
        db->c->exec("UPDATE customer SET cust_add1 = 'เลขที่ 1', cust_add2 = '', cust_add4 = 'กรุงเทพฯ', "
                    "cust_zip = '10200' WHERE cust_no = 'C0001'");
        // The key reads 0, year 67, month 03, series 1, customer code, the way the receipt prints
        // it as 0-67-03-1-C0001. The series digit is also the fifth character of the job number.
        const QString key = "067031C0001";
        // The half cent tells rounded from unrounded sums: 100.13 + 200 + 50 is 350.13, where the
        // raw amounts give 350.125.
        job("S0011000001", key, "C0001", "สมชาย", "10/03/2567", 100.125, 0, 0);
        job("S0011000002", key, "C0001", "สมชาย ใจดี", "20/03/2567", 200, 0, 0); // name changed since
        job("S0011000003", key, "C0001", "สมชาย", "31/03/2567", 50, 0, QVariant());  // FG_BILL NULL
        // Shares the key, the customer and the month of the listed bill, so only FG_BILL keeps its
        // 999 out of the sums.
        job("S0011000004", key, "C0001", "สมชาย", "15/03/2567", 999, 0, 1);          // billed
        job("S0012000005", "067032C0002", "C0002", "Beta", "15/03/2567", 10, 0, 0);   // VAT series
        job("S0011000006", "067031C0003", "C0003", "Gamma", "15/03/2567", 70, 1, 0);  // received
        job("S0011000007", "067041C0001", "C0001", "สมชาย", "01/04/2567", 30, 0, 0);  // April
    }
    // The window goes first because it works on the database. If it is already gone, or was never
    // made, the QPointer is null and the delete does nothing.
    void TearDown() override {
        delete w.data();
        db.reset();
    }
    // The due date serves as the intake date too. An invalid fgBill is bound as a NULL of type
    // int, so the column really holds NULL and not 0.
    void job(const QString& no, const QString& pbill, const QString& cust, const QString& name, const QString& due,
             double total, int fgOk, const QVariant& fgBill) {
        db->c->exec("INSERT INTO service (serv_no, pbill, cust_no, cust_name, serv_date, due_date, total, fg_ok, "
                    "FG_BILL) VALUES (?,?,?,?,?,?,?,?,?)",
                    {no, pbill, cust, name, due, due, total, fgOk,
                     fgBill.isValid() ? fgBill : QVariant(QMetaType::fromType<int>())});
    }
    // Opens the window and processes the range, March by default. To be called once in a test: w
    // keeps one window, and that is the one TearDown deletes.
    TP_BillServ* open(QDate from = be(1, 3, 2567), QDate to = be(31, 3, 2567)) {
        w = new TP_BillServ;
        showActive(w);
        child<QDateEdit>(w, "DateTimePicker1")->setDate(from);
        child<QDateEdit>(w, "DateTimePicker2")->setDate(to);
        click(w, "ProcessButton");
        return w;
    }
    QStringList listed(tamra::ResultModel& m, const char* field) {
        QStringList out;
        for (int r = 0; r < m.rowCount(); ++r)
            out << m.value(r, field).toString();
        return out;
    }
    // Reads the stored status from the table, so a test sees what was saved and not what the
    // window shows.
    int status(const char* servNo) { return db->value("SELECT fg_ok FROM service WHERE serv_no = ?", {servNo}).toInt(); }

    std::unique_ptr<RepairDb> db;
    ScriptedMessages messages;
    QPointer<TP_BillServ> w;
};

TEST_P(Billing, EachKeyIsListedOnceWithItsUnbilledJobsRoundedThenSummed) {
    open();
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
    EXPECT_EQ(listed(w->bills(), "pbill"), QStringList{"067031C0001"});
    // The tolerance is far below half a cent, so an unrounded 350.125 would fail here.
    EXPECT_NEAR(w->grandTotal(), 350.13, 1e-9);
    EXPECT_EQ(text(w, "GrandTotal"), QStringLiteral("350.13"));
    EXPECT_EQ(listed(w->jobs(), "serv_no"), (QStringList{"S0011000001", "S0011000002", "S0011000003"}));
    EXPECT_EQ(text(w, "BillTotal"), QStringLiteral("350.13"));
    EXPECT_TRUE(enabled(w, "ReportButton"));
    EXPECT_TRUE(enabled(w, "EditButton"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("การวางบิล / เก็บเงิน  ประเภทใบส่งของ"));

    // The second choice is the VAT series, fifth character 2. Changing it does not list anew by
    // itself; the click on ProcessButton does.
    child<QComboBox>(w, "TypeChoice")->setCurrentIndex(1);
    click(w, "ProcessButton");
    EXPECT_EQ(listed(w->bills(), "pbill"), QStringList{"067032C0002"});

    // Reversed range: nothing, and the prints are off.
    child<QDateEdit>(w, "DateTimePicker1")->setDate(be(31, 3, 2567));
    child<QDateEdit>(w, "DateTimePicker2")->setDate(be(1, 3, 2567));
    click(w, "ProcessButton");
    EXPECT_EQ(w->bills().rowCount(), 0);
    // An empty list has a sum of 0.00, while an amount that is refused leaves the label blank, as
    // a later test expects.
    EXPECT_EQ(text(w, "GrandTotal"), QStringLiteral("0.00"));
    EXPECT_FALSE(enabled(w, "BillNoteButton"));
    EXPECT_FALSE(enabled(w, "EditButton"));
}

// Every listed job number, date and amount can be read whole; the job list scrolls not sideways.
TEST_P(Billing, JobNumbersDatesAndAmountsShowWhole) {
    open();
    auto* grid = child<QTableView>(w, "JobGrid");
    const QFontMetrics fm(grid->font());
    // Measures the first row's text in the grid's own font and asks for 6 pixels to spare.
    for (int c = 0; c < 4; ++c) {
        const QString shown = grid->model()->index(0, c).data().toString();
        EXPECT_GE(grid->columnWidth(c), fm.horizontalAdvance(shown) + 6) << shown.toStdString();
    }
    // Wide enough columns must not be bought with a sideways scroll: the header's full length has
    // to fit the visible width.
    EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width());
}

// A billing key holds the whole customer code: keys of eight- and ten-character codes are read
// whole in the bill list, which scrolls not sideways either.
TEST_P(Billing, BillingKeysShowWhole) {
    job("S0011000008", "06703100000124", "00000124", "Walk-in", "12/03/2567", 40, 0, 0);
    job("S0011000009", "067031CUST012345", "CUST012345", "Delta", "13/03/2567", 60, 0, 0);
    open();
    auto* grid = child<QTableView>(w, "BillGrid");
    // The fixture's own bill and the two added here. The count is asserted first because the loop
    // below would pass without checking anything on an empty list.
    ASSERT_EQ(grid->model()->rowCount(), 3);
    const QFontMetrics fm(grid->font());
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        const QString key = grid->model()->index(r, 0).data().toString();
        EXPECT_GE(grid->columnWidth(0), fm.horizontalAdvance(key) + 6) << key.toStdString();
    }
    EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width());
}

TEST_P(Billing, TheStatusSaveChangesEveryListedJobOrNone) {
    open();
    click(w, "EditButton");
    auto* choice = child<QComboBox>(w, "StatusChoice");
    EXPECT_TRUE(choice->isEnabled());
    // The index of the choice is the fg_ok value itself, here 0 for the listed jobs.
    EXPECT_EQ(choice->currentIndex(), 0);
    choice->setCurrentIndex(1);

    // Another workstation has meanwhile marked one job as awaiting collection.
    auto other = db->db->connect();
    // The change goes through a second connection, so the window still holds the status 0 it read
    // earlier when it saves.
    other->exec("UPDATE service SET fg_ok = 2 WHERE serv_no = 'S0011000002'");
    click(w, "SaveButton");
    EXPECT_EQ(messages.last(), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
    // The first and third jobs had not changed, yet they stay at 0: one mismatch holds back the
    // whole bill.
    EXPECT_EQ(status("S0011000001"), 0);
    EXPECT_EQ(status("S0011000002"), 2);
    EXPECT_EQ(status("S0011000003"), 0);
    EXPECT_TRUE(enabled(w, "SaveButton")); // still editing

    // With the old status back, the same pending edit saves without a new processing, so a refusal
    // has not spoiled what the window remembers.
    other->exec("UPDATE service SET fg_ok = 0 WHERE serv_no = 'S0011000002'");
    click(w, "SaveButton");
    for (const char* no : {"S0011000001", "S0011000002", "S0011000003"})
        EXPECT_EQ(status(no), 1) << no;
    EXPECT_EQ(status("S0011000004"), 0); // billed, not listed
    EXPECT_FALSE(enabled(w, "SaveButton"));
    EXPECT_EQ(w->jobs().rowCount(), 3); // the lists stay until the next processing

    // A listed job that is gone fails the save.
    click(w, "EditButton");
    // The two remaining jobs are at 1 and the save asks for 2. The first must still be at 1
    // afterwards, since a missing job counts as a mismatch too.
    other->exec("DELETE FROM service WHERE serv_no = 'S0011000003'");
    child<QComboBox>(w, "StatusChoice")->setCurrentIndex(2);
    click(w, "SaveButton");
    EXPECT_EQ(status("S0011000001"), 1);
}

// A second status save on the same bill saves; a listed job whose total changed since it was
// listed (a part line added at another workstation) refuses the save, and the bill is read again
// so that what is saved is what the user now sees.
TEST_P(Billing, ASecondSaveSavesAndAChangedTotalIsReadAgainFirst) {
    open();
    auto* choice = child<QComboBox>(w, "StatusChoice");
    click(w, "EditButton");
    choice->setCurrentIndex(2);
    click(w, "SaveButton");
    click(w, "EditButton");
    // The second save has to be checked against the status just written, 2, and not against the 0
    // that was first listed; otherwise the window would refuse its own change.
    EXPECT_EQ(choice->currentIndex(), 2); // the job's status as now saved
    choice->setCurrentIndex(1);
    click(w, "SaveButton");
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
    for (const char* no : {"S0011000001", "S0011000002", "S0011000003"})
        EXPECT_EQ(status(no), 1) << no;

    auto other = db->db->connect();
    // Back to 0, because a job with status 1 is left out of the list, as S0011000006 is.
    other->exec("UPDATE service SET fg_ok = 0 WHERE serv_no IN ('S0011000001', 'S0011000002', 'S0011000003')");
    click(w, "ProcessButton");
    // Only the total changes here and the status stays 0, so it is the amount alone that must make
    // the save fail.
    other->exec("UPDATE service SET total = 642 WHERE serv_no = 'S0011000001'");
    click(w, "EditButton");
    choice->setCurrentIndex(1);
    click(w, "SaveButton");
    EXPECT_EQ(messages.last(), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
    EXPECT_EQ(status("S0011000001"), 0);
    EXPECT_EQ(status("S0011000003"), 0);
    // The figures after the bill is read again: 642 + 200 + 50.
    EXPECT_EQ(text(w, "BillTotal"), QStringLiteral("892.00"));
    EXPECT_EQ(text(w, "GrandTotal"), QStringLiteral("892.00"));
    click(w, "EditButton");
    choice->setCurrentIndex(1);
    click(w, "SaveButton");
    for (const char* no : {"S0011000001", "S0011000002", "S0011000003"})
        EXPECT_EQ(status(no), 1) << no;
}

// A job total the bill cannot hold (a labour line of 1e15) is refused, never wrapped into a
// negative amount: no sum is shown and nothing that would print it is offered.
TEST_P(Billing, AnAmountTheBillCannotHoldIsRefused) {
    // Two sizes of excess: 1e15 is still an ordinary number for a double, while 1e308 lies close
    // to the largest a double can hold.
    job("S0011000010", "067031C0009", "C0009", "Big", "12/03/2567", 1e15, 0, 0);
    job("S0011000011", "067031C0008", "C0008", "Huge", "12/03/2567", 1e308, 0, 0);
    open();
    // One message for the whole processing, although two bills are too large.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ตัวเลข...ไม่ถูกต้อง ")});
    EXPECT_EQ(text(w, "GrandTotal"), QString());
    EXPECT_FALSE(enabled(w, "ReportButton"));
    EXPECT_EQ(text(w, "BillTotal"), QString()); // the bill in focus is the big one
    EXPECT_FALSE(enabled(w, "BillNoteButton"));
    EXPECT_FALSE(enabled(w, "ReceiptButton"));
    auto* grid = child<QTableView>(w, "BillGrid");
    // The refusal belongs to the bill: the first row is the ordinary one, and moving to it brings
    // back its sum and its print.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    EXPECT_EQ(text(w, "BillTotal"), QStringLiteral("350.13"));
    EXPECT_TRUE(enabled(w, "BillNoteButton"));
}

TEST_P(Billing, PrintsCarryTheBillNumberTheWordsAndTheCustomerAddress) {
    // The spaces around the name show the trimming: the print drops the leading one and keeps the
    // trailing one.
    shared().OfficeName = " ร้านทำรา ";
    shared().OfficeFax = "02-222";
    open();
    TReceiptServ receipt(w->printData(true));
    const auto& doc = receipt.layout();
    // Asserted, not just expected, because the lines below read the first page and would have none
    // to read if the layout failed.
    ASSERT_TRUE(doc.ok()) << doc.error.toStdString();
    const auto& page = doc.pages.at(0);
    EXPECT_EQ(page.find("bill_no")->text, QStringLiteral("0-67-03-1-C0001"));
    EXPECT_EQ(page.find("shop_name")->text, QStringLiteral("ร้านทำรา "));
    EXPECT_EQ(page.find("shop_contact")->text, QStringLiteral(" Fax. 02-222"));
    EXPECT_EQ(page.find("cust_address")->text, QStringLiteral("เลขที่ 1 กรุงเทพฯ 10200"));
    EXPECT_EQ(page.find("bill_total")->text, QStringLiteral("350.13"));
    EXPECT_TRUE(page.find("words")->text.startsWith("<") && page.find("words")->text.endsWith(">"));
    // The billed job of the same key is not printed; it would make a fourth line.
    EXPECT_EQ(page.texts("serv_no").size(), 3);

    TprnBill1Serv note(w->printData(false));
    // The bill note splits the job number after its fourth and fifth characters: S0011000001
    // becomes S001-1-000001.
    EXPECT_EQ(note.layout().pages.at(0).texts("serv_no").value(0), QStringLiteral("S001-1-000001"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, Billing, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

TEST(BillingTexts, RunReportNamesTheFocusMonthAndPrintsSmallAmountsWithoutALeadingZero) {
    tamra::report::RowSet bills({"pbill", "cust_name", "amount"});
    bills.append({"067021A", "A", 0.5});
    bills.append({"067031B", "B", 1200});
    // The first argument is the key in focus. Its month 02 gives February in the heading although
    // the second bill is from March, and the grand total is handed in with the rows.
    TrBillREServ r("067021A", std::move(bills), 1200.5);
    const auto& page = r.layout().pages.at(0);
    EXPECT_EQ(page.find("period")->text, QStringLiteral("เดือน กุมภาพันธ์ พ.ศ. 2567"));
    EXPECT_EQ(page.texts("amount"), (QStringList{".50", "1,200.00"}));
    EXPECT_EQ(page.find("grand_total")->text, QStringLiteral("1,200.50"));
}

// Compares the text and the bound values only and needs no server. The SUBSTRING parts turn a due
// date such as 15/03/2567 into 25670315, which can be compared as text, and ROUND stands inside
// SUM so that each job is rounded before it is added.
TEST(BillingTexts, MsSqlBillListIsOneGroupedQueryWithBoundValues) {
    BillFilter f{"25670301", "25670331", "1", 0};
    const auto q = billListQuery(DbKind::MsSql, kJobBilling, f);
    EXPECT_EQ(q.sql, QStringLiteral(
                         "SELECT pbill, MIN(cust_no) AS cust_no, MAX(cust_name) AS cust_name, SUM(CASE WHEN "
                         "COALESCE(FG_BILL, 0) <> 1 THEN ROUND(total, 2) ELSE 0 END) AS amount FROM service WHERE "
                         "(SUBSTRING(due_date, 7, 4) + SUBSTRING(due_date, 4, 2) + SUBSTRING(due_date, 1, 2)) "
                         "BETWEEN ? AND ? AND SUBSTRING(serv_no, 5, 1) = ? AND fg_ok = ? GROUP BY pbill ORDER BY pbill"));
    EXPECT_EQ(q.params, (QVariantList{"25670301", "25670331", "1", 0}));
    // QVariant equality converts between number types, so the list comparison above would accept a
    // 0 of another numeric type. This line holds the status to int.
    EXPECT_EQ(q.params[3].typeId(), QMetaType::Int);
}

} // namespace
