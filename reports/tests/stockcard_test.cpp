// The stock card: the balance brought forward (repair parts before the range included), the
// receipt, issue and running-balance columns in each balance mode, the order of the rows, two
// cards open at once, a failed run, the CSV bytes and the printed card's page model.
#include "reports/tests/stockfixture.h"

#include "platform/codepage.h"
#include "platform/report/report.h"
#include "reports/stockcard.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>

using namespace tamra::test;
using namespace tamra::reports;
using tamra::shared;

namespace {

const QString kCode = QStringLiteral("8850000000013"); // a 13-digit code stays whole

// Fixture with one product moving before, during and after February 2556, and a second product
// without movements that tests can fill. Two window pointers allow two cards at once.
class StockCard : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<StockDb>(GetParam());
        // Balance mode "1" is the starting point: receipts and issues in their own columns, with a
        // running balance.
        db->setPack(QStringLiteral("1"));
        db->addProduct(kCode, QStringLiteral("สินค้าหลัก"));
        db->addProduct(QStringLiteral("P2"), QStringLiteral("สินค้ารอง"));
        // Before February 2556: 10 in, 3 out, and one repair part.
        db->purchase({"TREC3000001", "05/01/2556", kCode, 10});
        db->sale({"TINV1000001", "06/01/2556", kCode, 3});
        db->part({"TSRV1000001", "07/01/2556", kCode, 1});
        // February 2556.
        db->purchase({"TREC3000002", "01/02/2556", kCode, 5, "", 0, "09:00:00", 250});
        db->sale({"TINV1000002", "02/02/2556", kCode, 2, "", 0, "10:00:00", 120});
        // A repair part is an issue just like a sale, though it comes from a service document.
        db->part({"TSRV1000002", "03/02/2556", kCode, 1, "", 0, "11:00:00", 80});
        db->sale({"TINV2000003", "04/02/2556", kCode, -1, "", 0, "12:00:00", -60}); // a credit note
        // March: outside the range.
        db->purchase({"TREC3000004", "01/03/2556", kCode, 100});
    }
    // Both cards are deleted before the database. Pointers that were never filled are null, and
    // deleting them does nothing.
    void TearDown() override {
        delete w.data();
        delete w2.data();
        db.reset();
    }
    // Opens a card for February 2556 and runs it at once. The pointer passed in is overwritten
    // without deleting a card it already holds, so a caller that reuses it must delete the old
    // card first.
    TrStock_Card* open(const QString& code, QPointer<TrStock_Card>& into) {
        into = new TrStock_Card;
        showActive(into);
        child<QDateEdit>(into, "DateTimePicker1")->setDate(be(1, 2, 2556));
        child<QDateEdit>(into, "DateTimePicker2")->setDate(be(28, 2, 2556));
        // The code is typed in rather than picked, so codes missing from the list can be tried as
        // well.
        child<QComboBox>(into, "ComboBox1")->setEditText(code);
        click(into, "ProcessButton");
        return into;
    }
    // Reads numbers from the result, where a missing value also becomes "0". A test that has to
    // tell blank from zero must read the grid text instead.
    QStringList column(TrStock_Card* card, const char* field) {
        QStringList out;
        for (int r = 0; r < card->result().rowCount(); ++r)
            out << QString::number(card->result().value(r, field).toDouble());
        return out;
    }

    std::unique_ptr<StockDb> db;
    ScriptedMessages messages;
    QPointer<TrStock_Card> w, w2;
};

// Follows the balance from the opening through four movements, then checks how a click and an
// unknown code affect the window.
TEST_P(StockCard, OpeningCountsPartsBeforeTheRangeAndTheRunningBalanceFollowsEachRow) {
    open(kCode, w);
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
    // 10 - 3 - 1 (the part before the range is subtracted too).
    EXPECT_EQ(text(w, "Opening"), QStringLiteral("6.00"));
    // Stops the test if rows are missing, since the checks below read fixed rows.
    ASSERT_EQ(w->result().rowCount(), 4);
    EXPECT_EQ(gridText(w, 0, 4), kCode);
    EXPECT_EQ(column(w, "min"), (QStringList{"5", "0", "0", "0"}));
    // The credit note stays in the issue column as -1 rather than moving to the receipts.
    EXPECT_EQ(column(w, "mout"), (QStringList{"0", "2", "1", "-1"}));
    // From the opening 6: + 5 = 11, - 2 = 9, - 1 = 8, and the credit - (-1) = 9. The last value is
    // also the closing balance.
    EXPECT_EQ(column(w, "mbalance"), (QStringList{"11", "9", "8", "9"}));
    EXPECT_EQ(text(w, "Closing"), QStringLiteral("9.00"));
    EXPECT_EQ(gridTitles(w).mid(0, 10), (QStringList{"เลขใบสำคัญ", "วันที่", "เวลา", "ชื่อ", "รหัสสินค้า", "ชื่อสินค้า",
                                                     "เข้า", "ออก", "คงเหลือ", "เป็นเงิน"}));
    EXPECT_EQ(gridText(w, 1, 7), QStringLiteral("2.00"));
    // The grid has more columns than the ten titles checked above, and the next one is kept from
    // view.
    EXPECT_TRUE(grid(w)->isColumnHidden(10));
    for (const char* b : {"PreviewButton", "PrintButton", "ExportButton"})
        EXPECT_TRUE(enabled(w, b)) << b;

    // A row clicked gives its code to the product selector.
    child<QComboBox>(w, "ComboBox1")->setEditText(QString());
    clickGridCell(w, 2, 0);
    EXPECT_EQ(text(w, "ComboBox1"), kCode);

    // A code no line holds: nothing, and the outputs are off.
    child<QComboBox>(w, "ComboBox1")->setEditText(QStringLiteral("NONE"));
    click(w, "ProcessButton");
    EXPECT_EQ(w->result().rowCount(), 0);
    // The opening of the earlier product must not linger when a run finds nothing.
    EXPECT_EQ(text(w, "Opening"), QStringLiteral("0.00"));
    EXPECT_FALSE(enabled(w, "PreviewButton"));
    EXPECT_FALSE(enabled(w, "ExportButton"));
}

// Runs the same February movements under each stored mode and compares the three columns as the
// grid shows them.
TEST_P(StockCard, TheBalanceModeDecidesTheReceiptIssueAndBalanceColumns) {
    // Mode "0" repeats the quantity in both columns and keeps the balance at 0. An empty text acts
    // like "1", and an unknown mode such as "7" leaves the three columns blank.
    struct Case {
        QVariant pack;
        QStringList min, mout, balance;
    } cases[] = {
        {QString("0"), {"5", "2", "1", "-1"}, {"5", "2", "1", "-1"}, {"0", "0", "0", "0"}},
        {QVariant(), {"5", "0", "0", "0"}, {"0", "2", "1", "-1"}, {"11", "9", "8", "9"}}, // NULL counts as "1"
        {QString(""), {"5", "0", "0", "0"}, {"0", "2", "1", "-1"}, {"11", "9", "8", "9"}},
        {QString("7"), {"", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        // Names the mode in a failure message, with NULL spelled out so that it cannot be confused
        // with the empty text.
        SCOPED_TRACE(c.pack.isNull() ? "NULL" : c.pack.toString().toStdString());
        db->setPack(c.pack);
        // open() puts a new card into the same pointer, so the previous one would be left behind
        // without this.
        delete w.data();
        open(kCode, w);
        QStringList min, mout, balance;
        for (int r = 0; r < w->result().rowCount(); ++r) {
            // Grid text keeps a blank apart from a zero, which the "7" case needs. Dropping ".00"
            // lets "5.00" be compared with "5".
            min << gridText(w, r, 6).remove(".00");
            mout << gridText(w, r, 7).remove(".00");
            balance << gridText(w, r, 8).remove(".00");
        }
        EXPECT_EQ(min, c.min);
        EXPECT_EQ(mout, c.mout);
        EXPECT_EQ(balance, c.balance);
        // The two balances are the card's, whatever the columns show.
        EXPECT_EQ(text(w, "Opening"), QStringLiteral("6.00"));
        // 6 + 5 - 2 - 1 + 1 = 9 in each mode, even where the balance column shows 0 or nothing.
        EXPECT_EQ(text(w, "Closing"), QStringLiteral("9.00"));
    }
}

// Checks the three sort levels with movements that share a day, and two of them a time as well.
TEST_P(StockCard, RowsFollowDateThenTimeThenFillOrder) {
    // On 01/02: a sale at 08:00 before the purchase of 09:00, and a part and a purchase both
    // at 09:00 after it: purchases fill before parts.
    db->sale({"TINV1000005", "01/02/2556", kCode, 1, "", 0, "08:00:00"});
    db->part({"TSRV1000006", "01/02/2556", kCode, 1, "", 0, "09:00:00"});
    open(kCode, w);
    QStringList numbers;
    for (int r = 0; r < w->result().rowCount(); ++r)
        numbers << gridText(w, r, 0);
    EXPECT_EQ(numbers, (QStringList{"TINV1000005", "TREC3000002", "TSRV1000006", "TINV1000002", "TSRV1000002",
                                    "TINV2000003"}));
    // The balance follows the sorted rows, not the order of entry: 6 - 1 = 5, + 5 = 10, - 1 = 9, -
    // 2 = 7, - 1 = 6, + 1 = 7.
    EXPECT_EQ(column(w, "mbalance"), (QStringList{"5", "10", "9", "7", "6", "7"}));
}

// Each card collects its movements in a table called stock. Were that table shared, the second run
// would replace or mix with the rows of the first.
TEST_P(StockCard, TwoCardsOpenAtOnceKeepTheirOwnWorkTables) {
    db->purchase({"TREC3000007", "10/02/2556", "P2", 4});
    open(kCode, w);
    open(QStringLiteral("P2"), w2);
    EXPECT_EQ(w2->result().rowCount(), 1);
    EXPECT_EQ(text(w2, "Closing"), QStringLiteral("4.00"));
    // The first card's table is still its own.
    EXPECT_EQ(w->workDatabase().scalar("SELECT COUNT(*) FROM stock WHERE Pro_No = ?", {kCode}).toInt(), 4);
    // The count without a condition matches the count for the code, so no row of P2 has slipped
    // in.
    EXPECT_EQ(w->workDatabase().scalar("SELECT COUNT(*) FROM stock").toInt(), 4);
    click(w, "ProcessButton");
    // A second run gives four rows again, not eight: the work table is refilled, not added to.
    EXPECT_EQ(w->result().rowCount(), 4);
    // Running the first card again leaves the single row of the second untouched.
    EXPECT_EQ(w2->workDatabase().scalar("SELECT COUNT(*) FROM stock").toInt(), 1);
}

// A good run comes first, so that the checks also show that its rows and totals are cleared by the
// failure.
TEST_P(StockCard, AFailedRunSaysSoAndGivesTheButtonAndCursorBack) {
    open(kCode, w);
    // Repair parts are among the movements a card reads, so without their table the next run
    // fails.
    db->c->exec("DROP TABLE service1");
    click(w, "ProcessButton");
    // Exactly one message, and the list must not be empty before last() is read.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่สามารถดำเนินการได้..."));
    EXPECT_FALSE(child<QWidget>(w, "ProcessButton")->isHidden());
    // Qt stacks override cursors, so null here means that each one set during the run was taken
    // back, on the failing path too.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(w->result().rowCount(), 0);
    EXPECT_EQ(text(w, "Closing"), QStringLiteral("0.00"));
    EXPECT_FALSE(enabled(w, "ExportButton"));
}

TEST_P(StockCard, TheCsvFileHoldsTheMovementsWithTheirColumns) {
    // A fifth movement with price 0. It takes the balance from 9 to 8, which the last line of the
    // file must show.
    db->sale({"TINV1000008", "20/02/2556", kCode, 1, "", 0, "10:00:00", 0});
    open(kCode, w);
    click(w, "ExportButton");
    const QString path = shared().AppPath + QStringLiteral("CSV/รายงานสินค้าและวัตถุดิบคงเหลือ.csv");
    EXPECT_EQ(messages.last(), QStringLiteral("ดำเนินการสร้างแฟ้ม ") + path + QStringLiteral(" เรียบร้อยแล้ว..."));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is in the Thai Windows code page 874 with CR LF line ends. As the last line also
    // ends in CR LF, the split yields one empty piece at the end.
    const QStringList lines = tamra::codepage::fromWindows874(f.readAll()).split("\r\n");
    ASSERT_EQ(lines.size(), 7); // the head, five movements, the end of the last line
    // The heading is compared in lower case, so the letter case of the column names does not
    // matter.
    EXPECT_EQ(lines[0].toLower(),
              QStringLiteral("'inv_no','inv_date','due_date','cust_no','cust_name','sum_total','fg_ok','pro_no',"
                             "'pro_name','pro_qty','pro_unit','price','inv_time','min','mout','mbalance'"));
    // The file repeats the card's own columns: receipt 5, issue 0, balance 6 + 5 = 11. Numbers are
    // quoted and written without trailing decimals.
    EXPECT_EQ(lines[1], QStringLiteral("'TREC3000002','01/02/2556','01/02/2556','P01','คู่ค้า 02','500','1',"
                                       "'8850000000013','สินค้า 8850000000013','5','ชิ้น','250','09:00:00','5','0','11'"));
    EXPECT_EQ(lines[3], QStringLiteral("'TSRV1000002','03/02/2556','03/02/2556','C01','ลูกค้าซ่อม','100','0',"
                                       "'8850000000013','อะไหล่ 8850000000013','1','ชิ้น','80','11:00:00','0','1','8'"));
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("'TINV1000008','20/02/2556'")));
    // Receipt 0, issue 1, balance 8.
    EXPECT_TRUE(lines[5].endsWith(QStringLiteral("'0','1','8'")));
}

// Checks the printed card by element name in the page model, so no printer or picture is involved.
TEST_P(StockCard, ThePrintedCardCarriesTheRangesTaxMonthAndTheBroughtForwardRow) {
    db->c->exec("UPDATE Sorvigsys SET OF_NAME = ?, OF_TAXID = ?",
                {QStringLiteral("ร้านทดสอบ"), QStringLiteral("0105500000001")});
    // The branch on the print is expected to be this shared value, set before the card opens.
    shared().StartOfficeNo = QStringLiteral("002");
    open(kCode, w);
    auto r = w->buildReport();
    const tamra::report::Document& doc = r->layout();
    // A layout error ends the test with its own text before any page is read.
    ASSERT_TRUE(doc.ok()) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u);
    const tamra::report::PlacedPage& p = doc.pages[0];
    EXPECT_EQ(p.find("title")->text, QStringLiteral("รายงานสินค้าและวัตถุดิบ"));
    EXPECT_EQ(p.find("tax_month")->text, QStringLiteral("เดือนภาษี  02    ปี  2556"));
    EXPECT_EQ(p.find("establishment")->text, QStringLiteral("ชื่อสถานประกอบการ  ร้านทดสอบ"));
    EXPECT_EQ(p.find("tax_id")->text, QStringLiteral("0105500000001"));
    EXPECT_EQ(p.find("branch")->text, QStringLiteral("002"));
    EXPECT_EQ(p.find("product")->text, QStringLiteral("ชื่อสินค้า/วัตถุดิบ  สินค้า 8850000000013"));
    // The brought-forward row carries the first day of the range and the opening balance, 6.00.
    EXPECT_EQ(p.find("forward_date")->text, QStringLiteral("01/02/2556"));
    EXPECT_EQ(p.find("forward_balance")->text, QStringLiteral("6.00"));
    EXPECT_EQ(p.texts("Inv_No"), (QStringList{"TREC3000002", "TINV1000002", "TSRV1000002", "TINV2000003"}));
    EXPECT_EQ(p.texts("mbalance"), (QStringList{"11.00", "9.00", "8.00", "9.00"}));
    EXPECT_EQ(p.texts("mout"), (QStringList{"0.00", "2.00", "1.00", "-1.00"}));
    // With several rows placed, the value expected here is that of the first one, the purchase.
    EXPECT_EQ(p.find("Cust_Name")->text, QStringLiteral("คู่ค้า 02"));
    // 0.39 inch at 25.4 mm to the inch gives 9.906 mm. The comparison allows for floating-point
    // rounding.
    const double margin = 0.39 * 25.4;
    EXPECT_NEAR(doc.page.margins.left, margin, 1e-9);
    EXPECT_NEAR(doc.page.margins.top, margin, 1e-9);
    EXPECT_EQ(p.find("title")->font.family, QStringLiteral("EucrosiaUPC"));
}

// A card with one receipt and no issue must open a preview without a message. The purchase is
// added after the first, empty run, so the same window also has to pick up new rows.
TEST_P(StockCard, ACardWithReceiptsOnlyStillPreviews) {
    open(QStringLiteral("P2"), w); // nothing yet
    db->purchase({"TREC3000009", "11/02/2556", "P2", 3});
    click(w, "ProcessButton");
    // The preview needs a row to show, so the test stops here if the second run found none.
    ASSERT_EQ(w->result().rowCount(), 1);
    click(w, "PreviewButton");
    EXPECT_EQ(previewsOf(w).size(), 1);
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
}

// The code that was sold but never registered must be missing from the list: the selector reads
// the product register, not the movements.
TEST_P(StockCard, TheProductSelectorListsTheRegister) {
    db->sale({"TINV1000010", "11/02/2556", "UNREGISTERED", 3});
    // The window is not shown or run, so the codes and dates must be in place after construction.
    w = new TrStock_Card;
    auto* box = child<QComboBox>(w, "ComboBox1");
    QStringList codes;
    for (int i = 0; i < box->count(); ++i)
        codes << box->itemText(i);
    EXPECT_EQ(codes, (QStringList{kCode, "P2"}));
    // Nothing is preselected, although the list has entries.
    EXPECT_EQ(box->currentText(), QString());
    EXPECT_EQ(child<QDateEdit>(w, "DateTimePicker1")->date().day(), 1);
    // The day after the end date is the first of a month, which proves a month end whatever the
    // length of the month.
    EXPECT_EQ(child<QDateEdit>(w, "DateTimePicker2")->date().addDays(1).day(), 1);
}

// Runs every StockCard test once per database kind, named by the kind's label.
INSTANTIATE_TEST_SUITE_P(Kinds, StockCard, testing::ValuesIn(testedKinds()),
                         [](const auto& info) { return kindLabel(info.param); });

// A plain function test without database or window, so it stands outside the parameterised suite.
TEST(StockCardRules, TheTaxMonthLineNamesTheRangesMonths) {
    // One month is named once (02), two months of a year as a span (01 - 03) with the year once,
    // and a range across the new year names both years (12 - 01, 2555 - 2556).
    const struct {
        const char *from, *to, *line;
    } cases[] = {
        {"01/02/2556", "28/02/2556", "เดือนภาษี  02    ปี  2556"},
        {"15/01/2556", "10/03/2556", "เดือนภาษี  01 - 03    ปี  2556"},
        {"01/12/2555", "31/01/2556", "เดือนภาษี  12 - 01    ปี  2555 - 2556"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(taxMonthLine(QString::fromUtf8(c.from), QString::fromUtf8(c.to)), QString::fromUtf8(c.line));
}

} // namespace
