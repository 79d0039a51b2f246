// Period totals (purchases, repairs, sales and the difference, in fixed-point money) and the
// line profit before VAT: cost, net selling value and margin per line, filters and totals.
#include "reports/tests/tradefixture.h"

#include "platform/report/report.h"
#include "reports/tprofit.h"
#include "reports/trep_profit.h"

#include <QComboBox>

using namespace tamra::test;
using namespace tamra::reports;
using tamra::shared;

namespace {

// Fixture for one database kind per run. Each test gets its own TradeDb and message collector, so
// a test can end by checking that no message was shown. LineProfit builds on it.
class PeriodTotals : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        // Returning early leaves db null. LineProfit::SetUp tests for that before it adds rows.
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<TradeDb>(GetParam());
    }
    std::unique_ptr<TradeDb> db;
    ScriptedMessages messages;
};

// The March jobs come to 100.25 + 50 + 30 = 180.25 and the one purchase to 40, so the difference
// is 140.25. The job of 01/04 (999) and the invoice of 05/02 (77) fall outside the period and must
// not count.
TEST_P(PeriodTotals, RepairsLessPurchasesByTheHeadersBranchAndTheVatModeStaysPut) {
    const struct {
        const char* no;
        const char* date;
        const char* ofNo;
        double total;
    } jobs[] = {{"S0011000001", "01/03/2567", "001", 100.25},
                {"S0012000001", "31/03/2567", "001", 50},
                {"S0011000002", "15/03/2567", "002", 30},
                {"S0011000003", "01/04/2567", "001", 999}};
    for (const auto& j : jobs)
        db->c->exec("INSERT INTO service (serv_no, serv_date, of_no, total) VALUES (?,?,?,?)",
                    {j.no, j.date, j.ofNo, j.total});
    db->addDoc("order0", {"P0013000001", "05/03/2567", "08:00:00", "001", "", "", 0, 40});
    db->addDoc("invoice", {"I0011000001", "05/02/2567", "08:00:00", "002", "", "", 0, 77}); // before the period
    db->setSettings("1", "1");
    // The shared value is set apart from the mode the window is expected to report, so the two
    // checks after opening show that the window keeps its own mode and does not write it into the
    // shared state.
    shared().VatType = "0";
    Tprofit w;
    showActive(&w);
    EXPECT_EQ(shared().VatType, QStringLiteral("0"));
    EXPECT_EQ(w.vatType(), QStringLiteral("1"));
    EXPECT_EQ(text(&w, "Difference"), QStringLiteral("0.00"));
    // Both end days belong to the period: the jobs of 01/03 and 31/03 are part of the expected
    // total.
    setRange(&w, be(1, 3, 2567), be(31, 3, 2567));
    click(&w, "ProcessButton");
    EXPECT_EQ(text(&w, "PurchasesTotal"), QStringLiteral("40.00"));
    EXPECT_EQ(text(&w, "RepairsTotal"), QStringLiteral("180.25"));
    EXPECT_EQ(text(&w, "SalesTotal"), QStringLiteral("0.00"));
    EXPECT_EQ(text(&w, "Difference"), QStringLiteral("140.25"));
    // The figure is the fixed-point value behind the text, scaled by 10,000: 140.25 is held as
    // 1402500.
    EXPECT_EQ(w.figure(3), 1402500);
    // Branch 001 loses the job of 30 from branch 002: 100.25 + 50 = 150.25, less the purchase of
    // 40, gives 110.25.
    child<QComboBox>(&w, "ComboBox1")->setEditText("001");
    click(&w, "ProcessButton");
    EXPECT_EQ(text(&w, "RepairsTotal"), QStringLiteral("150.25"));
    EXPECT_EQ(text(&w, "Difference"), QStringLiteral("110.25"));
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
}

// Adds invoices with lines to the period fixture and opens the line profit window on March 2567.
// Each line stands for one pricing case: discount, missing cost, full discount, included VAT,
// credit, negative discount, missing name.
class LineProfit : public PeriodTotals {
protected:
    void SetUp() override {
        PeriodTotals::SetUp();
        // Without a database there is nothing to fill, and w stays null for TearDown.
        if (!db)
            return;
        db->addDoc("invoice", {"I0011000001", "01/03/2567", "09:00:00", "001", "S1", "สมชาย", 0});
        db->addDoc("invoice", {"I0011000002", "02/03/2567", "09:00:00", "002", "S1", "สมชาย", 0});
        db->addDoc("invoice", {"I0011000003", "02/04/2567", "09:00:00", "001", "S1", "สมชาย", 0});
        //   doc            branch product name      lot      sn2 qty up   disc  price tax total cost  vat mode
        const LineRow lines[] = {
            {"I0011000001", "001", "P1", "ABC", "L1-01", "", 2, 100, 10, 180, 0, 180, 60},
            {"I0011000001", "001", "P2", "ABCD", "L2", "", 1, 50, 0, 50, 0, 50, 0},
            {"I0011000001", "001", "P3", "XYZ", "L1-02", "", 1, 40, 100, 0, 0, 0, 10},
            {"I0011000001", "001", "P4", "VAT IN", "", "", 1, 107, 0, 107, 7, 107, 50, "1"},
            {"I0011000001", "001", "P1", "ABC", "L1-01", "", -1, 100, 0, -100, 0, -100, 60}, // a credit line
            {"I0011000001", "001", "P5", "NEG", "", "", 1, 20, -5, 20, 0, 20, 5},
            {"I0011000002", "002", "P1", "ABC", "L1-03", "", 1, 100, 0, 100, 0, 100, 60},
            {"I0011000001", "001", "P6", "", "", "", 1, 10, 0, 10, 0, 10, 0},
            {"I0011000003", "001", "P1", "ABC", "L1-01", "", 1, 100, 0, 100, 0, 100, 60},
        };
        for (const LineRow& l : lines)
            db->addLine("invoice1", l);
        // No cost at all, and a line without a name or lot.
        db->c->exec("UPDATE invoice1 SET s_price = NULL WHERE pro_no = 'P2'");
        db->c->exec("UPDATE invoice1 SET pro_name = NULL, attrib = NULL WHERE pro_no = 'P6'");
        // The window opens once the rows are in place. Its range leaves out I0011000003 of 02/04,
        // so eight of the nine lines can be listed.
        w = new Trep_profit;
        showActive(w);
        setRange(w, be(1, 3, 2567), be(31, 3, 2567));
    }
    // googletest runs TearDown before it destroys the members, so the window goes while db still
    // exists. After a skipped SetUp the pointer is null, and deleting null does nothing.
    void TearDown() override { delete w.data(); }
    // Turns each row into product=margin in result order, such as "P1=60". A product sold on
    // several lines gives several entries, so both order and duplicates are checked.
    QStringList margins() {
        QStringList out;
        for (int r = 0; r < w->result().rowCount(); ++r)
            out << w->result().value(r, "pro_no").toString() + "=" +
                       QString::number(w->result().value(r, "mbalance").toDouble());
        return out;
    }
    QPointer<Trep_profit> w;
};

TEST_P(LineProfit, CostSellingValueAndMarginBeforeVat) {
    // Before the first run there is nothing to report, and the product text stays off until one
    // product is chosen.
    EXPECT_FALSE(enabled(w, "ReportButton"));
    EXPECT_FALSE(enabled(w, "ProductText"));
    click(w, "ProcessButton");
    // P6 was added after the line of I0011000002 but is listed before it: rows are grouped by
    // document, not by the order they were stored.
    EXPECT_EQ(margins(), (QStringList{"P1=60", "P2=50", "P3=-10", "P4=50", "P1=-40", "P5=15", "P6=10", "P1=40"}));
    // Row 0 is 100 less 10% = 90 a unit, cost 2 x 60 = 120, selling 180, margin 60. A NULL cost
    // counts as 0 (row 1), included VAT is taken off (row 3: 107 - 7 = 100), a credit turns cost
    // and selling negative (row 4), and a negative discount does not raise the unit price (row 5).
    const struct {
        int row;
        double unit, cost, selling;
    } lines[] = {{0, 90, 120, 180}, {1, 50, 0, 50}, {2, 0, 10, 0}, {3, 107, 50, 100}, {4, 100, -60, -100}, {5, 20, 5, 20}};
    for (const auto& l : lines) {
        EXPECT_DOUBLE_EQ(w->result().value(l.row, "munit_price").toDouble(), l.unit) << l.row;
        EXPECT_DOUBLE_EQ(w->result().value(l.row, "msum_aver_price_in").toDouble(), l.cost) << l.row;
        EXPECT_DOUBLE_EQ(w->result().value(l.row, "msum_total").toDouble(), l.selling) << l.row;
    }
    // 60 + 50 - 10 + 50 - 40 + 15 + 10 + 40 = 175.
    EXPECT_EQ(text(w, "MarginTotal"), QStringLiteral("175.00"));
    EXPECT_TRUE(enabled(w, "ReportButton"));

    const auto report = w->buildReport();

    const auto& page = report->layout().pages.at(0);
    EXPECT_EQ(page.find("title")->text, QStringLiteral("รายงานกำไร-ขาดทุนเบื้องต้น ( ยอดก่อน Vat )"));
    EXPECT_EQ(page.texts("mbalance").first(), QStringLiteral("60.00"));
    EXPECT_EQ(page.texts("pro_qty").first(), QStringLiteral("2.00"));
    EXPECT_EQ(page.find("total_margin")->text, QStringLiteral("175.00"));
    EXPECT_EQ(page.find("head_attrib")->text, QStringLiteral("Lot No. / S/N"));

    click(w, "ExportButton");
    EXPECT_EQ(messages.last(),
              "ดำเนินการสร้างแฟ้ม " + shared().AppPath + "CSV/รายการกำไร-ขาดทุน.csv เรียบร้อยแล้ว...");
}

// The filters stay set between runs, so each step depends on the ones before it.
TEST_P(LineProfit, ProductPatternLotBeginningBranchAndOrder) {
    click(w, "ProductOne");
    EXPECT_TRUE(enabled(w, "ProductText"));
    // The spaces around the text are ignored, and without a wildcard ABCD does not match.
    setText(w, "ProductText", " ABC ");
    click(w, "ProcessButton");
    EXPECT_EQ(margins(), (QStringList{"P1=60", "P1=-40", "P1=40"})); // exactly ABC
    // The percent sign works as a wildcard and brings in ABCD (P2). Enter in the text runs the
    // list just as the button does.
    setText(w, "ProductText", "ABC%");
    pressEnter(child<QWidget>(w, "ProductText"));
    EXPECT_EQ(margins(), (QStringList{"P1=60", "P2=50", "P1=-40", "P1=40"}));
    // The product filter has to be dropped first, or ABC% would still hide XYZ (P3) from the lot
    // search.
    click(w, "ProductAll");
    click(w, "LotOne");
    setText(w, "LotText", "L1");
    pressEnter(child<QWidget>(w, "LotText"));
    // The lot text matches beginnings: L1-01, L1-02 and L1-03 are found and L2 is not. The total
    // follows the listed rows, 60 - 10 - 40 + 40 = 50.
    EXPECT_EQ(margins(), (QStringList{"P1=60", "P3=-10", "P1=-40", "P1=40"}));
    EXPECT_EQ(text(w, "MarginTotal"), QStringLiteral("50.00"));
    // A click hands the row's name and lot to the two texts.
    clickGridCell(w, 1, 0);
    EXPECT_EQ(text(w, "ProductText"), QStringLiteral("XYZ"));
    EXPECT_EQ(text(w, "LotText"), QStringLiteral("L1-02"));
    // Sorting again empties the lot text; by product.
    click(w, "LotAll");
    click(w, "OrderProduct");
    child<QComboBox>(w, "ComboBox1")->setEditText("001");
    click(w, "ProcessButton");
    EXPECT_EQ(margins().first(), QStringLiteral("P1=60"));
    EXPECT_EQ(margins().last(), QStringLiteral("P6=10"));
    // Seven of the eight March lines belong to branch 001. The eighth, P1=40, is the one branch
    // 002 lists next.
    EXPECT_EQ(margins().size(), 7);
    child<QComboBox>(w, "ComboBox1")->setEditText("002");
    click(w, "ProcessButton");
    EXPECT_EQ(margins(), (QStringList{"P1=40"}));
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, PeriodTotals, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });
// A derived fixture is a suite of its own to googletest, so it needs its own instantiation. The
// PeriodTotals test is not repeated under it.
INSTANTIATE_TEST_SUITE_P(Kinds, LineProfit, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
