// The salesperson performance list: commission at the staff rate, the date basis for the
// documents and the name list, one salesperson or all, the totals, the prints.
#include "registers/tests/registerfixture.h"

#include "platform/report/report.h"
#include "reports/salesperformance.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace tamra::test;
using namespace tamra::reports;
using tamra::shared;

namespace {

// Three staff rows with rates and six invoices placed so that document date and due date select
// different sets. One invoice has a salesperson without a staff row and one has no salesperson.
class SalesPerformance : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RegisterDb>(GetParam());
        // The first std::tuple fixes the element type for the braced rows after it, so the rates
        // must stay written as doubles.
        for (const auto& [no, name, com, tel] :
             {std::tuple{"S1", "สมชาย", 3.0, "081"}, {"S2", "อนงค์", 2.5, "082"}, {"S3", "ไม่มีงาน", 0.0, "083"}})
            db->c->exec("INSERT INTO sale (sale_no, sale_name, sale_com, sale_tel) VALUES (?,?,?,?)",
                        {no, name, com, tel});
        doc("TINV2000001", "05/01/2556", "20/01/2556", "S1", "สมชาย", 1000);
        doc("TINV1000002", "06/01/2556", "06/01/2556", "S2", "อนงค์", 333.32);
        doc("TINV1000003", "07/01/2556", "07/01/2556", "S9", "คนนอก", 500); // no staff row
        doc("TINV1000004", "08/01/2556", "08/01/2556", "", "", 100);          // no salesperson
        doc("TINV2000005", "31/01/2556", "15/02/2556", "S1", "สมชาย", 200);   // due next month
        doc("TINV2000006", "20/12/2555", "10/01/2556", "S2", "ผู้ช่วย", 400); // dated last month, due now
    }
    // The window goes first, then the database it was opened on. Both steps are harmless when
    // SetUp was skipped and the pointers are null.
    void TearDown() override {
        delete w.data();
        db.reset();
    }
    // The salesperson's name is stored on the invoice itself and need not match the staff row:
    // TINV2000006 carries S2 with another name.
    void doc(const QString& no, const QString& date, const QString& due, const QString& saleNo, const QString& name,
             double total) {
        db->c->exec("INSERT INTO invoice (inv_no, inv_date, due_date, sale_no, sale_name, total, cust_name) "
                    "VALUES (?,?,?,?,?,?,?)",
                    {no, date, due, saleNo, name, total, "ลูกค้า"});
    }
    // The pickers work in Gregorian years and the stored texts in Buddhist ones, 543 higher, so
    // January 2013 covers 01/2556.
    void open() {
        w = new TfSaleR;
        showActive(w);
        w->findChild<QDateEdit*>("DateTimePicker1")->setDate(QDate(2013, 1, 1));
        w->findChild<QDateEdit*>("DateTimePicker2")->setDate(QDate(2013, 1, 31));
    }
    QStringList column(const char* field) {
        QStringList out;
        for (int r = 0; r < w->result().rowCount(); ++r)
            out << w->result().value(r, field).toString();
        return out;
    }
    QStringList names() {
        QStringList out;
        auto* b = w->findChild<QComboBox*>("NameList");
        for (int i = 0; i < b->count(); ++i)
            out << b->itemText(i);
        return out;
    }
    std::unique_ptr<RegisterDb> db;
    ScriptedMessages messages;
    QPointer<TfSaleR> w;
};

// Covers a run by document date. TINV2000005 counts although it falls due in February, and
// TINV2000006 does not, being dated in December.
TEST_P(SalesPerformance, CommissionAtTheStaffRateAndFixedPointTotals) {
    open();
    EXPECT_FALSE(w->findChild<QPushButton*>("ReportButton")->isEnabled());
    // Choosing one salesperson needs a found list to choose from. Without it the window shows a
    // message and goes back to everyone.
    w->findChild<QRadioButton*>("Show1")->click(); // nothing found yet
    EXPECT_EQ(messages.last(), "ประมวลผลทั้งหมดก่อน หากพบข้อมูลจึงสามารถเลือกเฉพาะรายได้.");
    EXPECT_TRUE(w->findChild<QRadioButton*>("Show0")->isChecked());
    click(w, "ProcessButton");
    EXPECT_EQ(column("INV_NO"),
              (QStringList{"TINV1000002", "TINV1000003", "TINV1000004", "TINV2000001", "TINV2000005"}));
    std::vector<double> commission;
    for (const QString& v : column("Value_Com"))
        commission.push_back(v.toDouble());
    // Total times rate: 333.32 at 2.5% is 8.333, 1000 at 3% is 30 and 200 at 3% is 6. Without a
    // staff row the commission is 0, not an empty value.
    EXPECT_EQ(commission, (std::vector<double>{8.333, 0, 0, 30, 6}));
    EXPECT_EQ(column("SALE_NAME_1").value(1), ""); // no staff row
    EXPECT_DOUBLE_EQ(w->salesTotal(), 2133.32);
    // 8.333 + 30 + 6 = 44.333. The sum keeps the third decimal, and rounding happens just for the
    // label.
    EXPECT_DOUBLE_EQ(w->commissionTotal(), 44.333);
    EXPECT_EQ(w->findChild<QLabel*>("CommissionTotal")->text(), "44.33");
    // Names from the found invoices, each once and sorted. The blank name is left out, and so is
    // the third staff member, who has no invoice.
    EXPECT_EQ(names(), (QStringList{"คนนอก", "สมชาย", "อนงค์"}));

    w->findChild<QRadioButton*>("Show1")->click();
    w->findChild<QComboBox*>("NameList")->setCurrentText("สมชาย");
    click(w, "ProcessButton");
    EXPECT_EQ(column("INV_NO"), (QStringList{"TINV2000001", "TINV2000005"}));
    // 30 + 6, the two invoices of S1.
    EXPECT_DOUBLE_EQ(w->commissionTotal(), 36);
}

// By due date the two borderline invoices change places: TINV2000006 (due 10/01) comes in and
// TINV2000005 (due 15/02) drops out. The name list follows the same basis and gains the name on
// TINV2000006.
TEST_P(SalesPerformance, DueDateBasisListsDocumentsAndNamesByTheirDueDate) {
    open();
    w->findChild<QRadioButton*>("Basis1")->click();
    EXPECT_EQ(w->findChild<QLabel*>("FromCaption")->text(), "วันที่ครบชำระตั้งแต่");
    click(w, "ProcessButton");
    EXPECT_EQ(column("INV_NO"),
              (QStringList{"TINV1000002", "TINV1000003", "TINV1000004", "TINV2000001", "TINV2000006"}));
    EXPECT_EQ(names(), (QStringList{"คนนอก", "ผู้ช่วย", "สมชาย", "อนงค์"}));
    w->findChild<QRadioButton*>("Show1")->click();
    // A new basis can make the chosen name invalid, so the choice returns to everyone.
    w->findChild<QRadioButton*>("Basis0")->click(); // back to everyone
    EXPECT_TRUE(w->findChild<QRadioButton*>("Show0")->isChecked());
}

// Seventy more invoices of 10 force a second page. They add 700 to the sales, 2,133.32 + 700 =
// 2,833.32, and 21 to the commission, 44.333 + 21 = 65.333.
TEST_P(SalesPerformance, PrintsCarryTheWholeListTotals) {
    for (int i = 10; i < 80; ++i)
        doc(QStringLiteral("TINV20000%1").arg(i), "10/01/2556", "10/01/2556", "S1", "สมชาย", 10);
    open();
    click(w, "ProcessButton");
    auto r = w->buildReport();
    // This name hides the fixture's doc() from here on, so further invoices would have to be added
    // above.
    const auto& doc = r->layout();
    ASSERT_GE(doc.pages.size(), 2u);
    // Each page must show the totals of the whole list exactly once, not a subtotal of its own
    // rows.
    for (const auto& page : doc.pages) {
        EXPECT_EQ(page.texts("sales_total"), QStringList{"2,833.32"});
        EXPECT_EQ(page.texts("commission_total"), QStringList{"65.33"});
        EXPECT_EQ(page.texts("period"), QStringList{"วันที่ส่งของ ตั้งแต่วันที่ 01/01/2556 ถึงวันที่  31/01/2556"});
    }
    // The staff list is built straight from the connection, without a window. It includes the
    // third member, who sold nothing.
    auto staff = TrepSale::buildReport(*db->c);
    const auto& page = staff->layout().pages.at(0);
    EXPECT_EQ(page.texts("SALE_NAME"), (QStringList{"สมชาย", "อนงค์", "ไม่มีงาน"}));
    EXPECT_EQ(page.texts("no"), (QStringList{"1", "2", "3"}));
}

// The generic lambda takes whatever parameter info googletest passes and returns the kind's label
// as the name suffix.
INSTANTIATE_TEST_SUITE_P(Kinds, SalesPerformance, testing::ValuesIn(testedKinds()),
                         [](const auto& info) { return kindLabel(info.param); });

} // namespace
