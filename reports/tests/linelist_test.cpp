// The purchase and sales line lists: kind digit by the tax system, branch and second serial
// filters, the documents' discounts under the same filters, the grand total in both VAT modes,
// the layouts' page models and the CSV export's messages.
#include "reports/tests/tradefixture.h"

#include "platform/report/report.h"
#include "reports/trbuy_sale_lod.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>

using namespace tamra::test;
using namespace tamra::reports;
using tamra::shared;

namespace {

class LineList : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<TradeDb>(GetParam());
        shared().OfficeNo = "001";
        //                 document       date          time        branch salesperson      discount
        db->addDoc("invoice", {"I0011000001", "01/03/2567", "09:00:00", "001", "S1", "สมชาย", 10});
        db->addDoc("invoice", {"I0011000002", "15/03/2567", "18:30:00", "002", "S2", "สมหญิง", 5});
        // The last second of the last day. It has to be listed, so the upper bound must cover the
        // whole day.
        db->addDoc("invoice", {"I0011000003", "31/03/2567", "23:59:59", "001", "S2", "สมหญิง", 3});
        // Within the period and in branch 001, so only its kind digit 2 keeps it and its discount
        // of 100 out of the lump-sum lists.
        db->addDoc("invoice", {"I0012000001", "15/03/2567", "10:00:00", "001", "S1", "สมชาย", 100});
        // This document and the next lie just outside the period on either side. Their discounts
        // of 1000 would be obvious in a total that ignored the dates.
        db->addDoc("invoice", {"I0011000004", "01/04/2567", "09:00:00", "001", "S1", "สมชาย", 1000});
        db->addDoc("invoice", {"I0011000005", "28/02/2567", "09:00:00", "001", "S1", "สมชาย", 1000});
        db->addDoc("order0", {"P0013000001", "05/03/2567", "08:00:00", "003", "", "", 2});
        // In the first row 2 pieces at 100 make 200, and the line discount brings the price to
        // 180. The last value, where given, tells whether the price includes its VAT: "0" no, "1"
        // yes.
        const LineRow sales[] = {
            {"I0011000001", "001", "P1", "สินค้า ก", "L1", "A", 2, 100, 10, 180, 0, 180},
            {"I0011000001", "001", "P2", "สินค้า ข", "L2", "B", 1, 50, 0, 50, 0, 50},
            {"I0011000002", "002", "P1", "สินค้า ก", "L1", "A", 1, 100, 0, 100, 0, 100},
            {"I0011000003", "001", "P3", "สินค้า ค", "L3", "", 3, 10, 0, 30, 0, 30},
            // VAT added to the price, and a price that includes its VAT.
            {"I0012000001", "001", "P1", "สินค้า ก", "L1", "", 1, 1000, 0, 1000, 70, 1070, 0, "0"},
            {"I0012000001", "001", "P2", "สินค้า ข", "L2", "", 1, 107, 0, 107, 7, 107, 0, "1"},
            {"I0011000004", "001", "P1", "สินค้า ก", "L1", "", 1, 1, 0, 1, 0, 1},
            {"I0011000005", "001", "P1", "สินค้า ก", "L1", "", 1, 1, 0, 1, 0, 1},
        };
        for (const LineRow& l : sales)
            db->addLine("invoice1", l);
        db->addLine("order1", {"P0013000001", "003", "P9", "วัตถุดิบ", "", "", 10, 20, 0, 200, 0, 200});
    }
    void TearDown() override { delete w.data(); }

    // Deletes an earlier window first, so a case may call it again. The kind goes through shared
    // state before the construction: "0" opens purchases, "1" sales.
    Trbuy_sale_lod* open(const char* kind) {
        delete w.data();
        shared().BuySaleListKind = kind;
        w = new Trbuy_sale_lod;
        showActive(w);
        setRange(w, be(1, 3, 2567), be(31, 3, 2567));
        return w;
    }
    // Not sorted, so comparisons with it also check the order of the result.
    QStringList docs() {
        QStringList out;
        for (int r = 0; r < w->result().rowCount(); ++r)
            out << w->result().value(r, "inv_no").toString() + "/" + w->result().value(r, "PRO_NO").toString();
        return out;
    }

    std::unique_ptr<TradeDb> db;
    ScriptedMessages messages;
    QPointer<Trbuy_sale_lod> w;
};

TEST_P(LineList, SalesOfTheLumpSumKindWithBranchAndSerialFiltersAndTheirDiscounts) {
    open("1");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("รายการขาย-จำหน่าย"));
    EXPECT_EQ(child<QComboBox>(w, "ComboBox1")->count(), 3); // all, 001, 002 of the sales
    EXPECT_FALSE(enabled(w, "Report1Button"));
    click(w, "ProcessButton");
    // Kind 1 within March: the kind 2 document and those of 28/02 and 01/04 are absent.
    EXPECT_EQ(docs(), (QStringList{"I0011000001/P1", "I0011000001/P2", "I0011000002/P1", "I0011000003/P3"}));
    EXPECT_DOUBLE_EQ(w->result().value(0, "tt_price").toDouble(), 200); // before the line discount
    // The lines' prices after their own discounts: 180 + 50 + 100 + 30 = 360.
    EXPECT_EQ(text(w, "TotalSum"), QStringLiteral("360.00"));
    // A discount belongs to the document, not to its lines: 10 + 5 + 3 = 18. I0011000001 has two
    // lines, and summing over them would count its 10 twice and give 28.
    EXPECT_EQ(text(w, "TotalDiscount"), QStringLiteral("18.00"));
    EXPECT_EQ(text(w, "TotalAfterDiscount"), QStringLiteral("342.00"));
    EXPECT_EQ(text(w, "TotalNet"), QStringLiteral("342.00"));
    EXPECT_TRUE(child<QWidget>(w, "TotalDiscount")->isVisible());
    // A lump-sum business shows no VAT figure, so the net equals the sum after discount.
    EXPECT_FALSE(child<QWidget>(w, "TotalVat")->isVisible());
    for (const char* b : {"Report1Button", "Report5Button", "ExportButton"})
        EXPECT_TRUE(enabled(w, b)) << b;

    // The branch of the lines; the discounts of that branch's documents only.
    child<QComboBox>(w, "ComboBox1")->setEditText(" 001 ");
    click(w, "ProcessButton");
    // The blanks typed around the branch are trimmed before it is used, as the result and
    // branchFilter() both show.
    EXPECT_EQ(docs(), (QStringList{"I0011000001/P1", "I0011000001/P2", "I0011000003/P3"}));
    // 10 + 3 = 13: the 5 of the document of branch 002 is gone together with its line.
    EXPECT_EQ(text(w, "TotalDiscount"), QStringLiteral("13.00"));
    EXPECT_EQ(w->branchFilter(), QStringLiteral("001"));
    EXPECT_EQ(shared().OfficeNo, QStringLiteral("001"));

    // One second serial text: the discounts are those of the documents it leaves.
    child<QComboBox>(w, "ComboBox1")->setCurrentIndex(0);
    click(w, "SerialOne");
    EXPECT_TRUE(child<QWidget>(w, "SerialText")->isVisible());
    setText(w, "SerialText", "A");
    click(w, "ProcessButton");
    // Matches the second serial field only, the "A" of the two P1 lines. The first document loses
    // its P2 line but stays in the list.
    EXPECT_EQ(docs(), (QStringList{"I0011000001/P1", "I0011000002/P1"}));
    // 180 + 100 = 280. The discounts are 10 + 5 = 15: the first document keeps its whole discount
    // although one of its lines is filtered out, and the third one's 3 drops out with it.
    EXPECT_EQ(text(w, "TotalSum"), QStringLiteral("280.00"));
    EXPECT_EQ(text(w, "TotalDiscount"), QStringLiteral("15.00"));
    // A row without a second serial text empties the box, and the next run lists every line.
    click(w, "SerialAll");
    // List everything again, so that row 3 exists: I0011000003, whose second serial is empty.
    click(w, "ProcessButton");
    click(w, "SerialOne");
    clickGridCell(w, 3, 1);
    EXPECT_EQ(text(w, "SerialText"), QString());
    // An empty serial text means no filter, not a search for lines without a serial, which would
    // leave one row.
    click(w, "ProcessButton");
    EXPECT_EQ(w->result().rowCount(), 4);

    // A range that starts after it ends.
    setRange(w, be(1, 4, 2567), be(31, 3, 2567));
    // From 1 April to 31 March nothing can match. This counts as an empty result, not an error:
    // the totals return to zero, the export goes off and no message appears.
    click(w, "ProcessButton");
    EXPECT_EQ(w->result().rowCount(), 0);
    EXPECT_EQ(text(w, "TotalNet"), QStringLiteral("0.00"));
    EXPECT_FALSE(enabled(w, "ExportButton"));
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
}

// With prices that include VAT the line total already holds it: the grand total is the lines'
// totals less the discounts, 1177 - 100, not 1107 - 100 + 77.
TEST_P(LineList, VatBusinessCountsTheVatOnceInBothPriceModes) {
    // The settings have to be stored before the window opens. With them the list takes the kind 2
    // documents in place of kind 1.
    db->setSettings("1", "1");
    open("1");
    click(w, "ProcessButton");
    EXPECT_EQ(docs(), (QStringList{"I0012000001/P1", "I0012000001/P2"}));
    // The prices as entered, 1000 without VAT and 107 with it. The second line's 7 is therefore in
    // this sum and in the 77 of VAT as well, so 1107 - 100 + 77 = 1084 would exceed the true net
    // by 7.
    EXPECT_EQ(text(w, "TotalSum"), QStringLiteral("1,107.00"));
    EXPECT_EQ(text(w, "TotalVat"), QStringLiteral("77.00"));
    EXPECT_EQ(text(w, "TotalNet"), QStringLiteral("1,077.00"));
    EXPECT_TRUE(child<QWidget>(w, "TotalVat")->isVisible());
    EXPECT_FALSE(child<QWidget>(w, "TotalDiscount")->isVisible());
    EXPECT_FALSE(child<QWidget>(w, "TotalAfterDiscount")->isVisible());
    const auto report = w->buildReport(1, 1);
    const auto& page = report->layout().pages.at(0);
    EXPECT_EQ(page.find("total_vat")->text, QStringLiteral("77.00"));
    EXPECT_EQ(page.find("total_net")->text, QStringLiteral("1,077.00"));
    // The discount of 100 is taken off the net but has no field of its own on this print, just as
    // its box is hidden in the window.
    EXPECT_EQ(page.find("total_discount"), nullptr);
}

TEST_P(LineList, PurchasesTakeTheirOwnTablesBranchesAndCaptions) {
    // A purchase of kind 4 in the same month and branch, which the lump-sum list must leave out.
    db->addDoc("order0", {"P0014000001", "06/03/2567", "08:00:00", "003", "", "", 0});
    db->addLine("order1", {"P0014000001", "003", "P8", "วัตถุดิบ", "", "", 1, 5, 0, 5, 0.35, 5.35});
    open("0");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("รายการซื้อ-นำเข้า"));
    // The first branch after the entry for all is 003, which occurs in order0 and in none of the
    // sales.
    EXPECT_EQ(child<QComboBox>(w, "ComboBox1")->itemText(1), QStringLiteral("003"));
    EXPECT_EQ(gridTitles(w).at(3), QStringLiteral("ผู้ขาย"));
    click(w, "ProcessButton");
    EXPECT_EQ(docs(), (QStringList{"P0013000001/P9"})); // kind 3 of a lump-sum business
    // 200 less the purchase document's discount of 2.
    EXPECT_EQ(text(w, "TotalNet"), QStringLiteral("198.00"));
    const auto report = w->buildReport(2, 1);
    const auto& page = report->layout().pages.at(0);
    EXPECT_EQ(page.find("head_cust_no")->text, QStringLiteral("ผู้ขาย"));
    EXPECT_EQ(page.find("title")->text, QStringLiteral("รายงานรายการซื้อ - นำเข้า"));
}

TEST_P(LineList, LayoutsInTheirVariants) {
    open("1");
    click(w, "ProcessButton");
    {
        // Lines, and under each document its sums.
        auto r = w->buildReport(1, 1);
        const auto& page = r->layout().pages.at(0);
        EXPECT_FALSE(r->page.landscape);
        EXPECT_EQ(page.texts("inv_no").size(), 4);
        // Price after line discounts per document, the first being 180 + 50 = 230. job_tt_price is
        // the amount before them, 200 + 50 = 250.
        EXPECT_EQ(page.texts("job_total_price"), (QStringList{"230.00", "100.00", "30.00"}));
        EXPECT_EQ(page.texts("job_tt_price"), (QStringList{"250.00", "100.00", "30.00"}));
        // The line rows already show the number, so the sums below them do not repeat it.
        EXPECT_TRUE(page.texts("job_inv_no").isEmpty());
        EXPECT_EQ(page.find("head_attrib2")->text, QStringLiteral("S/N 2"));
        EXPECT_EQ(page.find("total_after_discount")->text, QStringLiteral("342.00"));
        EXPECT_EQ(page.find("total_vat"), nullptr);
    }
    {
        // One row per document with its number and date.
        const auto report = w->buildReport(1, 2);
        const auto& page = report->layout().pages.at(0);
        // The second argument chooses the variant. Here the line rows are gone, and the document
        // row takes over the number and date.
        EXPECT_TRUE(page.texts("inv_no").isEmpty());
        EXPECT_EQ(page.texts("job_inv_no"), (QStringList{"I0011000001", "I0011000002", "I0011000003"}));
        EXPECT_EQ(page.texts("job_inv_date"), (QStringList{"01/03/2567", "15/03/2567", "31/03/2567"}));
        EXPECT_TRUE(page.texts("job_tt_price").isEmpty());
        // The headings of columns that only line rows would fill have to go too, or they would
        // stand over empty space. find() gives a null pointer for a field that is not on the page.
        for (const char* hidden : {"head_inv_no", "head_pro_name", "head_tt_price", "head_disc"})
            EXPECT_EQ(page.find(hidden), nullptr) << hidden;
        EXPECT_NE(page.find("head_qty"), nullptr);
    }
    {
        auto r = w->buildReport(2, 1);
        const auto& page = r->layout().pages.at(0);
        EXPECT_TRUE(r->page.landscape);
        EXPECT_EQ(page.texts("inv_no").size(), 4);
        EXPECT_TRUE(page.texts("job_total").isEmpty()); // no document rows
        EXPECT_EQ(page.find("head_cust_no")->text, QStringLiteral("ลูกค้า"));
    }
    {
        // Branch and reference, every total.
        const auto report = w->buildReport(3, 1);
        const auto& page = report->layout().pages.at(0);
        EXPECT_EQ(page.texts("ref_order"), (QStringList{"REF", "REF", "REF", "REF"}));
        EXPECT_EQ(page.texts("of_no"), (QStringList{"001", "001", "002", "001"}));
        // Unlike layout 1, this one prints the VAT total for a lump-sum business as well.
        for (const char* total : {"total_sum", "total_discount", "total_after_discount", "total_vat", "total_net"})
            EXPECT_NE(page.find(total), nullptr) << total;
    }
    // Changed after the run, with the window still open: the captions are chosen when the report
    // is built, so neither a new window nor a new run is needed.
    shared().LangCode = "1";
    const auto report = w->buildReport(1, 1);
    const auto& page = report->layout().pages.at(0);
    EXPECT_EQ(page.find("title")->text, QStringLiteral("Report Sale - Out Stock"));
    EXPECT_EQ(page.find("caption_discount")->text, QStringLiteral("Discount"));
}

TEST_P(LineList, ExportSaysSuccessOnlyWhenTheFileWasWritten) {
    open("1");
    click(w, "ProcessButton");
    click(w, "ExportButton");
    const QString path = shared().AppPath + "CSV/รายการขาย.csv";
    EXPECT_EQ(messages.last(), "ดำเนินการสร้างแฟ้ม " + path + " เรียบร้อยแล้ว...");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = f.readAll().split('\n');
    // The header, four lines and the empty piece after the last line feed.
    ASSERT_EQ(rows.size(), 6);
    // Compared in lower case, so the letter case of the column names is left open. Unlike the
    // head-office file, this one uses single quotes and commas and has no separator after the last
    // field.
    EXPECT_EQ(rows[0].toLower(),
              QByteArray("'inv_no','inv_date','of_no','cust_disc','auto','cust_no','pro_no','pro_name','attrib',"
                         "'attrib2','pro_qty','pro_unit','unit_price','price','discount','tt_price','total_price','tax',"
                         "'total_rate_vat','total','ref_order'\r"));
    // The file is closed before it is removed, because Windows does not let an open file be
    // deleted.
    f.close();

    // A file that cannot be written: the failure, never the success.
    QFile::remove(path);
    // A directory of the same name makes opening the file for writing fail on every platform. The
    // file has to be gone first, as mkpath cannot create a directory in its place.
    ASSERT_TRUE(QDir().mkpath(path));
    // Without this the success message of the first export would still be among the texts searched
    // below.
    messages.clear();
    click(w, "ExportButton");
    EXPECT_FALSE(messages.texts().join("|").contains("เรียบร้อยแล้ว")) << messages.texts().join("|").toStdString();
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่สามารถดำเนินการได้..."));
}

TEST_P(LineList, ARefusedRunShowsAPlainMessageAndAnEmptyResult) {
    // With the lines' table gone the query fails in the database itself. The window has to turn
    // that into one message and an empty result instead of letting the error escape.
    db->c->exec("DROP TABLE invoice1");
    open("1");
    click(w, "ProcessButton");
    EXPECT_EQ(w->result().rowCount(), 0);
    // Exactly one message for the whole case, so opening the window reports nothing and the failed
    // run does not report twice.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่สามารถดำเนินการได้..."));
    EXPECT_EQ(text(w, "TotalSum"), QStringLiteral("0.00"));
    // The outputs stay off as after an empty run, so nothing can be printed from a failed one.
    EXPECT_FALSE(enabled(w, "Report1Button"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, LineList, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
