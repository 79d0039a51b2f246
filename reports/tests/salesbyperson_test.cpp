// Sales by period and salesperson: moments to the second on the end days, the salesperson by
// code or name beginning, the discounts of the listed documents only, layouts and captions.
#include "reports/tests/tradefixture.h"

#include "platform/report/report.h"
#include "reports/trbuy_sale_name.h"

#include <QComboBox>
#include <QTimeEdit>

using namespace tamra::test;
using namespace tamra::reports;
using tamra::shared;

namespace {

// Six documents over two days, with times, salespersons, branches and discounts chosen so that
// each filter picks a different set. The window is opened by the tests themselves and deleted in
// TearDown.
class SalesByPerson : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<TradeDb>(GetParam());
        // Shared state that outlives a window, so the starting value is set here. "0" lists the
        // I0011 documents and "1" the I0012 one.
        shared().HaveVat = "0";
        const struct {
            DocRow doc;
            double amount;
        } docs[] = {
            {{"I0011000001", "01/01/2554", "18:00:00", "001", "S1", "สมชาย", 10}, 100},
            {{"I0011000002", "01/01/2554", "09:00:00", "001", "S2", "สมหญิง", 5}, 50},
            {{"I0011000003", "02/01/2554", "09:00:00", "002", "S1", "สมชาย", 3}, 30},
            {{"I0011000004", "02/01/2554", "18:00:00", "001", "S2", "สมหญิง", 1}, 20},
            {{"I0011000005", "02/01/2554", "08:59:59", "001", "S3", "มานะ", 2}, 7},
            {{"I0012000001", "02/01/2554", "08:00:00", "001", "S1", "สมชาย", 50}, 500}, // a VAT document
        };
        for (const auto& d : docs) {
            db->addDoc("invoice", d.doc);
            // One line of quantity 1 carries the whole amount, so a document's sum equals its
            // amount. The line also takes the document's branch, which the branch filter looks at.
            db->addLine("invoice1", {d.doc.invNo, d.doc.ofNo, "P1", "สินค้า", "", "", 1, d.amount, 0, d.amount, 0, d.amount});
        }
    }
    // Runs after a skipped SetUp as well, when w is still null and the delete does nothing.
    // Otherwise it removes the window before db is destroyed.
    void TearDown() override { delete w.data(); }

    // Kept out of SetUp so that a test can change the shared language or VAT value before the
    // window is built.
    void open() {
        w = new Trbuy_sale_name;
        showActive(w);
        setRange(w, be(1, 1, 2554), be(2, 1, 2554));
    }
    // Shortens each number to its last digit for easy comparison. I0011000001 and I0012000001 both
    // give "1", so a test that must tell them apart has to read the full number.
    QStringList docs() {
        QStringList out;
        for (int r = 0; r < w->result().rowCount(); ++r)
            out << w->result().value(r, "inv_no").toString().right(1);
        return out;
    }

    std::unique_ptr<TradeDb> db;
    ScriptedMessages messages;
    QPointer<Trbuy_sale_name> w;
};

// Runs one window through time, salesperson and branch filters in turn. Settings carry over from
// step to step, so moving a step changes what the later ones find.
TEST_P(SalesByPerson, MomentsSalespersonsAndTheirOwnDiscounts) {
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("รายงานการขายตามวันที่ - เวลา และพนักงาน"));
    EXPECT_TRUE(child<QWidget>(w, "SalespersonName")->isVisible()); // offered in Thai as well
    EXPECT_FALSE(child<QWidget>(w, "SalespersonText")->isVisible());
    click(w, "ProcessButton");
    EXPECT_EQ(docs(), (QStringList{"1", "2", "3", "4", "5"}));
    // 10 + 5 + 3 + 1 + 2 = 21. The discount of 50 on the VAT document is left out with its
    // document.
    EXPECT_EQ(text(w, "TotalDiscount"), QStringLiteral("21.00"));

    // The evening of the first day and the morning of the second; 08:59:59 sorts before 09:00:00.
    child<QTimeEdit>(w, "FromTime")->setTime(QTime(18, 0, 0));
    child<QTimeEdit>(w, "ToTime")->setTime(QTime(9, 0, 0));
    // The search follows the time fields at once, before any run.
    EXPECT_EQ(w->currentSearch().toTime, QStringLiteral("09:00:00"));
    pressEnter(child<QTimeEdit>(w, "ToTime"));
    // The times bound the first and last moment, not every day. From 01/01 18:00:00 to 02/01
    // 09:00:00 both ends count, so 1 and 3 are in, 2 is too early and 4 too late.
    EXPECT_EQ(docs(), (QStringList{"1", "3", "5"}));
    // 100 + 30 + 7 = 137, discounts 10 + 3 + 2 = 15, net 122.
    EXPECT_EQ(text(w, "TotalSum"), QStringLiteral("137.00"));
    EXPECT_EQ(text(w, "TotalDiscount"), QStringLiteral("15.00"));
    EXPECT_EQ(text(w, "TotalNet"), QStringLiteral("122.00"));

    // One salesperson: the discounts of that salesperson's documents, not everyone's.
    click(w, "SalespersonCode");
    setText(w, "SalespersonText", "S1");
    pressEnter(child<QWidget>(w, "SalespersonText"));
    // The time limits still hold here. Both S1 documents lie within them, and their discounts are
    // 10 + 3 = 13.
    EXPECT_EQ(docs(), (QStringList{"1", "3"}));
    EXPECT_EQ(text(w, "TotalDiscount"), QStringLiteral("13.00"));
    setText(w, "SalespersonText", "");
    pressEnter(child<QWidget>(w, "SalespersonText"));
    EXPECT_TRUE(docs().isEmpty()); // no document has an empty code

    // Names that begin with the text; a click copies the row's name.
    child<QTimeEdit>(w, "FromTime")->setTime(QTime(0, 0, 0));
    // The whole of both days again, so that the name search is not narrowed by the evening and
    // morning limits.
    child<QTimeEdit>(w, "ToTime")->setTime(QTime(23, 59, 59));
    click(w, "SalespersonName");
    setText(w, "SalespersonText", "สม");
    pressEnter(child<QWidget>(w, "SalespersonText"));
    // The text begins the names of S1 and S2 but not that of S3, which drops document 5.
    EXPECT_EQ(docs(), (QStringList{"1", "2", "3", "4"}));
    clickGridCell(w, 1, 0);
    // Row 1 is document 2, so the text receives the name on that document.
    EXPECT_EQ(text(w, "SalespersonText"), QStringLiteral("สมหญิง"));
    setText(w, "SalespersonText", "");
    pressEnter(child<QWidget>(w, "SalespersonText"));
    // An empty beginning fits every name, whereas an empty code above matched nothing.
    EXPECT_EQ(docs().size(), 5);

    // The branch of the lines, kept by the window; Enter keeps the branch of the last run.
    click(w, "SalespersonAll");
    child<QComboBox>(w, "ComboBox1")->setEditText("002");
    pressEnter(child<QTimeEdit>(w, "FromTime"));
    // The newly typed branch is not applied by Enter, so the five documents of the earlier choice
    // remain.
    EXPECT_EQ(docs().size(), 5);
    // The button takes over the typed branch. Document 3 is the one with a line in 002, and its
    // discount is 3.
    click(w, "ProcessButton");
    EXPECT_EQ(docs(), (QStringList{"3"}));
    EXPECT_EQ(text(w, "TotalDiscount"), QStringLiteral("3.00"));
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
}

// First the VAT document alone, then the same window switched back to the other documents for both
// print layouts and the export.
TEST_P(SalesByPerson, VatDocumentsAndTheLayouts) {
    shared().HaveVat = "1";
    open();
    click(w, "ProcessButton");
    EXPECT_EQ(docs(), (QStringList{"1"}));
    // The last digit alone would also fit I0011000001, hence the full number.
    EXPECT_EQ(w->result().value(0, "inv_no").toString(), QStringLiteral("I0012000001"));
    EXPECT_FALSE(child<QWidget>(w, "TotalDiscount")->isVisible());
    // 500 less the discount of 50. The net still takes the discount off although its own field is
    // hidden.
    EXPECT_EQ(text(w, "TotalNet"), QStringLiteral("450.00"));

    // Changed while the window is open: the next run reads the shared value afresh, so no new
    // window is needed.
    shared().HaveVat = "0";
    click(w, "ProcessButton");
    {
        const auto report = w->buildReport(1, true);
        const auto& page = report->layout().pages.at(0);
        EXPECT_EQ(page.texts("job_sale_no"), (QStringList{"S1", "S2", "S1", "S2", "S3"}));
        EXPECT_EQ(page.texts("job_total_price"), (QStringList{"100.00", "50.00", "30.00", "20.00", "7.00"}));
        EXPECT_TRUE(page.texts("job_tt_price").isEmpty());
        // find gives null for an element the layout does not have, and texts gives an empty list.
        // Layout 1 is recognised here by what it lacks.
        EXPECT_EQ(page.find("head_sale_no"), nullptr);
        EXPECT_EQ(page.find("title")->text, QStringLiteral("รายงานการขายตามวันที่ - เวลา และพนักงาน"));
        EXPECT_EQ(page.find("total_discount")->text, QStringLiteral("21.00"));
    }
    {
        auto r = w->buildReport(2, true);
        const auto& page = r->layout().pages.at(0);
        EXPECT_TRUE(r->page.landscape);
        // Listed by document, not by time: 18:00:00 comes before the 09:00:00 of the same day.
        EXPECT_EQ(page.texts("job_inv_time"), (QStringList{"18:00:00", "09:00:00", "09:00:00", "18:00:00", "08:59:59"}));
        EXPECT_EQ(page.find("job_cap_sale_no")->text, QStringLiteral("พนักงาน"));
        // 100 + 50 + 30 + 20 + 7 = 207, before discounts.
        EXPECT_EQ(page.find("sum_tt_price")->text, QStringLiteral("207.00"));
    }
    click(w, "ExportButton");
    EXPECT_EQ(messages.last(), "ดำเนินการสร้างแฟ้ม " + shared().AppPath +
                                   "CSV/สรุปการขายตามวันที่-เวลา และพนักงาน.csv เรียบร้อยแล้ว...");
}

TEST_P(SalesByPerson, EnglishCaptions) {
    // Set before open() so that the window is built with the English captions.
    shared().LangCode = "1";
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Product out stock by Date/Time and Sale"));
    EXPECT_EQ(text(w, "ComboBox1"), QStringLiteral("All"));
    EXPECT_EQ(gridTitles(w).mid(0, 4), (QStringList{"Bill No", "Date", "Time", "Cust."}));
    click(w, "ProcessButton");
    // The branch box now shows "All" in English, and a run with that text must still mean no
    // branch filter.
    EXPECT_EQ(docs().size(), 5);
    const auto report = w->buildReport(1, false);
    const auto& page = report->layout().pages.at(0);
    EXPECT_EQ(page.find("caption_after_discount")->text, QStringLiteral("After Disc"));
}

// Repeats the suite for each database kind under test, with the kind's label in the test name.
INSTANTIATE_TEST_SUITE_P(Kinds, SalesByPerson, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
