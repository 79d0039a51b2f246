// Products bought and sold: the lines of one side with their products, the totals with the VAT
// the lines hold, the narrowing by a clicked cell and the grouped layouts.
#include "reports/tests/tradefixture.h"

#include "platform/report/report.h"
#include "reports/trpro.h"

#include <QTableView>

using namespace tamra::test;
using namespace tamra::reports;
using tamra::shared;

namespace {

// Opens the window on March 2567 over five documents, four of them in that month. Expected figures
// in the test come from the lines entered here.
class ProductLines : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<TradeDb>(GetParam());
        for (const char* p : {"P1", "P8", "P9"})
            db->c->exec("INSERT INTO product (pro_no, pro_name) VALUES (?, ?)", {p, QString("สินค้า ") + p});
        // The fifth character of the number is the kind digit: 3 and 4 are purchases, 1 and 2
        // sales. Each side has one document with tax and one without.
        db->addDoc("order0", {"P0013000001", "05/03/2567", "08:00:00", "001", "", "", 0});
        db->addDoc("order0", {"P0014000001", "06/03/2567", "08:00:00", "001", "", "", 0});
        db->addDoc("invoice", {"I0011000001", "07/03/2567", "08:00:00", "001", "", "", 0});
        db->addDoc("invoice", {"I0012000001", "08/03/2567", "08:00:00", "001", "", "", 0});
        // Dated in April, outside the range set below. Its 9 pieces would show at once in the
        // quantity total if the range were ignored.
        db->addDoc("order0", {"P0014000002", "08/04/2567", "08:00:00", "001", "", "", 0});
        db->addLine("order1", {"P0013000001", "001", "P9", "", "", "", 2, 100, 0, 200, 0, 200});
        db->addLine("order1", {"P0014000001", "001", "P8", "", "", "", 1, 100, 0, 100, 7, 107});
        db->addLine("order1", {"P0014000001", "001", "P9", "", "", "", 2, 25, 0, 50, 3.5, 53.5});
        db->addLine("order1", {"P0014000002", "001", "P9", "", "", "", 9, 1, 0, 9, 0, 9});
        db->addLine("invoice1", {"I0011000001", "001", "P1", "", "", "", 1, 100, 0, 100, 0, 100});
        db->addLine("invoice1", {"I0012000001", "001", "P1", "", "", "", 1, 100, 0, 100, 7, 107});
        w = new TrPro;
        showActive(w);
        setRange(w, be(1, 3, 2567), be(31, 3, 2567));
    }
    // Deletes the window while db is still alive, since the members are destroyed only after
    // TearDown.
    void TearDown() override { delete w.data(); }
    std::unique_ptr<TradeDb> db;
    ScriptedMessages messages;
    QPointer<TrPro> w;
};

// One long walk through a single window: process, narrow by a cell, print, widen, regroup and
// change side. The steps depend on each other, so a new one must leave the state that the next
// expects.
TEST_P(ProductLines, TotalsNarrowingAndLayouts) {
    EXPECT_FALSE(enabled(w, "Report1Button"));
    click(w, "ProcessButton");
    // An ASSERT, because the lines after it read row 0 of the result.
    ASSERT_EQ(w->shownRows(), 3);
    EXPECT_EQ(w->result().value(0, "inv_no").toString(), QStringLiteral("P0014000001")); // newest first
    EXPECT_EQ(w->result().value(0, "Pro_Name").toString(), QStringLiteral("สินค้า P8"));
    // Quantities 2, 1 and 2 make 5. Tax is 7 plus 3.5, and the amount is 200 + 107 + 53.5, which
    // is 360.50.
    EXPECT_EQ(text(w, "QtyTotal"), QStringLiteral("5.00"));
    EXPECT_EQ(text(w, "VatTotal"), QStringLiteral("10.50"));
    EXPECT_EQ(text(w, "AmountTotal"), QStringLiteral("360.50"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("รายงาน  สินค้าที่ ซื้อ ในช่วงเวลาที่กำหนด  "));
    EXPECT_TRUE(enabled(w, "Report1Button"));
    // This layout becomes available only after the rows have been narrowed, as checked below.
    EXPECT_FALSE(enabled(w, "Report2Button"));

    // A click on a quantity of 2 keeps the rows with that quantity, and the totals follow.
    clickGridCell(w, 1, 4);
    EXPECT_EQ(text(w, "ConditionCaption"), QStringLiteral("จำนวน ="));
    EXPECT_EQ(w->shownRows(), 2);
    // The P8 line with quantity 1 drops out, which leaves 200 + 53.5.
    EXPECT_EQ(text(w, "AmountTotal"), QStringLiteral("253.50"));
    EXPECT_TRUE(enabled(w, "Report2Button"));
    {
        const auto report = w->buildReport(1);
        const auto& page = report->layout().pages.at(0);
        // The report prints the narrowed rows, not everything that was processed.
        EXPECT_EQ(page.texts("inv_no").size(), 2);
        EXPECT_EQ(page.find("total_amount")->text, QStringLiteral("253.50"));
    }
    click(w, "FilterOff");
    // Taking the filter off brings back all three rows without processing again.
    EXPECT_EQ(w->shownRows(), 3);
    EXPECT_FALSE(enabled(w, "SummaryButton"));

    // By product code: one group per product.
    click(w, "OrderCode");
    {
        const auto report = w->buildReport(3);
        const auto& page = report->layout().pages.at(0);
        // Three rows give two groups, because P9 was bought in two documents. This layout prints
        // the groups without their lines, hence no document numbers.
        EXPECT_EQ(page.texts("group_pro_no"), (QStringList{"P8", "P9"}));
        EXPECT_TRUE(page.texts("inv_no").isEmpty());
    }
    // Changing side refreshes the rows with no new click on ProcessButton: 100 + 107 is 207, of
    // which 7 is tax.
    click(w, "KindSale");
    EXPECT_EQ(w->shownRows(), 2);
    EXPECT_EQ(text(w, "VatTotal"), QStringLiteral("7.00"));
    EXPECT_EQ(text(w, "AmountTotal"), QStringLiteral("207.00"));
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProductLines, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
