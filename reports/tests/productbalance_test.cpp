// The product balance reports and the received products: the grouped balance routine against
// the per-product one, the re-order point list read again at each run, the product register's
// search modes and balances, the barcode list bytes, the received products with their lots, and
// the printed lists' page models.
#include "reports/tests/stockfixture.h"

#include "platform/codepage.h"
#include "platform/report/report.h"
#include "registers/productstock.h"
#include "reports/productbalancereceived.h"
#include "reports/productbalancewindows.h"
#include "reports/searchmode.h"

#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

using namespace tamra::test;
using namespace tamra::reports;
using namespace tamra::registers;
using tamra::shared;

namespace {

class BalanceReports : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            return;
        // addProduct takes the code, name, carried quantity, re-order point, group and price. A01
        // thus carries 0, is re-ordered below 5, belongs to G1 and costs 10.
        db = std::make_unique<StockDb>(GetParam());
        // A: nothing carried, 10 bought and posted, 5 sold and posted; a repair part of 1.
        db->addProduct("A01", "Alpha", 0, 5, "G1", 10);
        db->purchase({"TREC3000001", "01/01/2556", "A01", 10, "L1"});
        db->sale({"TINV1000001", "02/01/2556", "A01", 5, "L1"});
        db->part({"TSRV1000001", "03/01/2556", "A01", 1, "L1"});
        // B: 7 carried; 10 (posted) and 3 (another stock flag) bought, 5 sold, one part.
        db->addProduct("B02", "Beta", 7, 0, "G2", 12.5);
        db->purchase({"TREC3000002", "01/01/2556", "B02", 10, "X"});
        // The last value is the stock flag. The register balance leaves these 3 out (7 + 10 - 5 -
        // 1 - 1 = 10), but the received products count them (10 + 3 - 5 - 1 = 7), so a change to
        // this line moves the two lists differently.
        db->purchase({"TREC4000003", "02/01/2556", "B02", 3, "Y", 3});
        db->sale({"TINV2000002", "03/01/2556", "B02", 5, "X"});
        db->part({"TSRV1000002", "04/01/2556", "B02", 1, "X"});
        // C: a register product that was never bought; "b02" on a line of another letter case.
        db->addProduct("C03", "Alphabet", 0, 1, "G1", 99.5);
        // The re-order list and the register listing count this sale against B02 in spite of its
        // letter case. The received products and the traded form, which go by the code on the
        // line, do not.
        db->sale({"TINV1000004", "05/01/2556", "b02", 1, "X"});
    }
    void TearDown() override {
        // Each test opens one window at most and the other pointers stay null, so all three can be
        // deleted. They go before the database they read.
        delete point.data();
        delete listing.data();
        delete received.data();
        db.reset();
    }
    QStringList column(tamra::ResultModel& m, const char* field) {
        QStringList out;
        for (int r = 0; r < m.rowCount(); ++r)
            out << m.value(r, field).toString();
        return out;
    }
    // Going through double gives the same text whatever type a database returns for a sum: 4, 4.0
    // and "4.00" all become "4".
    QStringList numbers(tamra::ResultModel& m, const char* field) {
        QStringList out;
        for (int r = 0; r < m.rowCount(); ++r)
            out << QString::number(m.value(r, field).toDouble());
        return out;
    }

    std::unique_ptr<StockDb> db;
    ScriptedMessages messages;
    QPointer<TPoint> point;
    QPointer<Texport_product> listing;
    QPointer<Tfind_product_true> received;
};

TEST_P(BalanceReports, TheGroupedFormGivesWhatTheOneProductRoutineGives) {
    for (const char* code : {"A01", "B02", "C03"}) {
        SCOPED_TRACE(code);
        GroupedBalance g;
        g.code = QString::fromLatin1(code);
        const auto s = groupedBalanceSql(GetParam(), g);
        QSqlQuery q = db->c->exec(s.sql, s.params);
        // A query that returns no row counts as 0, so a product without movements can still be
        // compared with the one-product routine.
        const double grouped = q.next() ? q.value("balance").toDouble() : 0;
        EXPECT_DOUBLE_EQ(grouped, ProductBalance(*db->c, g.code));
        // Per lot, with its receipts and issues apart.
        g.byLot = true;
        // The same request is used again with the lot switched on. Each returned row names its lot
        // in attrib, and that name is passed to the one-lot routine for the comparison.
        const auto lots = groupedBalanceSql(GetParam(), g);
        QSqlQuery l = db->c->exec(lots.sql, lots.params);
        while (l.next())
            EXPECT_DOUBLE_EQ(l.value("balance").toDouble(),
                             ProductLotBalance(*db->c, g.code, l.value("attrib").toString()));
    }
    // Purchases less sales of the lot, no repair parts: X of B02 is 10 - 5.
    GroupedBalance traded;
    traded.kind = BalanceKind::Traded;
    traded.byLot = true;
    traded.code = QStringLiteral("B02");
    const auto t = groupedBalanceSql(GetParam(), traded);
    // The ORDER BY is added to the end of the generated statement, so groupedBalanceSql must
    // return text that can still take one. It puts lot X before lot Y for the steps below.
    QSqlQuery q = db->c->exec(t.sql + " ORDER BY attrib", t.params);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value("attrib").toString(), QStringLiteral("X"));
    EXPECT_DOUBLE_EQ(q.value("receipts").toDouble(), 10);
    // Lot X has 5 issues, not 7: neither the repair part nor the "b02" sale of the same lot is
    // counted.
    EXPECT_DOUBLE_EQ(q.value("issues").toDouble(), 5);
    ASSERT_TRUE(q.next());
    // The second row is lot Y, with 3 bought and none sold.
    EXPECT_DOUBLE_EQ(q.value("balance").toDouble(), 3);
    // The carried 7 belongs to no lot and adds no row of its own.
    EXPECT_FALSE(q.next());
}

TEST_P(BalanceReports, TheReorderPointListSubtractsPartsAndReadsItsSumsAgainAtEachRun) {
    point = new TPoint;
    showActive(point);
    // buildReport runs the query itself: nothing was clicked before, and the result model is
    // filled afterwards.
    auto r = point->buildReport();
    ASSERT_TRUE(r);
    // A: 0 + 10 - 5 - 1 = 4 < 5; B: 7 + 10 - 5 - 1 - 1 ("b02") = 10, not below 0; C: 0 < 1.
    EXPECT_EQ(column(point->result(), "pro_no"), (QStringList{"A01", "C03"}));
    EXPECT_EQ(numbers(point->result(), "m_pro_total"), (QStringList{"4", "0"}));
    const auto& page = r->layout().pages.at(0);
    EXPECT_EQ(page.find("title")->text, QStringLiteral("รายงานสินค้าถึงจุดสั่งซื้อ"));
    EXPECT_EQ(page.texts("head_pro_rorder"), QStringList{"จำนวนต่ำสุด"});
    // The page prints two decimals where the model holds the plain number.
    EXPECT_EQ(page.texts("m_pro_total"), (QStringList{"4.00", "0.00"}));
    EXPECT_EQ(page.texts("pro_rorder"), (QStringList{"5.00", "1.00"}));

    // A purchase made meanwhile on another workstation counts at the next run; by name.
    db->purchase({"TREC3000009", "10/01/2556", "A01", 1, "L1"});
    point->findChild<QRadioButton*>("SortName")->click();
    point->buildReport();
    EXPECT_EQ(column(point->result(), "pro_no"), (QStringList{"C03"}));
}

TEST_P(BalanceReports, TheReorderPointReportSpeaksEnglishWhenAsked) {
    // The language is set before the window is built, so that its captions and the printed
    // headings both come out in English.
    shared().LangCode = QStringLiteral("1");
    point = new TPoint;
    showActive(point);
    EXPECT_EQ(point->windowTitle(), QStringLiteral("Product lower limit"));
    EXPECT_EQ(text(point, "ReportButton"), QStringLiteral("&Report"));
    auto r = point->buildReport();
    const auto& page = r->layout().pages.at(0);
    EXPECT_EQ(page.find("title")->text, QStringLiteral("Limit Number to buy"));
    EXPECT_EQ(page.texts("head_m_pro_total"), QStringList{"Balance"});
}

TEST_P(BalanceReports, TheRegisterListingSearchesByEachModeWithTheBalance) {
    listing = new Texport_product;
    showActive(listing);
    EXPECT_FALSE(enabled(listing, "PrintButton"));
    EXPECT_FALSE(enabled(listing, "BarcodeButton"));
    // Mode 0 needs the whole name, so Alpha does not find Alphabet. Mode 1 goes by the beginning,
    // so "lpha" finds nothing. In "_0%" the underscore stands for one character, which fits A01,
    // B02 and C03 alike.
    const struct {
        int mode;
        const char* text;
        QStringList codes;
        const char* caption;
    } cases[] = {
        {0, "Alpha", {"A01"}, "ชื่อสินค้า ที่ต้องการค้นหา"},
        {1, "Alpha", {"A01", "C03"}, "ส่วนหนึ่งของชื่อสินค้า ที่ต้องการค้นหา"}, // names that begin with it
        {1, "lpha", {}, "ส่วนหนึ่งของชื่อสินค้า ที่ต้องการค้นหา"},
        {2, "B02", {"B02"}, "รหัสสินค้า ที่ต้องการค้นหา"},
        {3, "_0%", {"A01", "B02", "C03"}, "ส่วนหนึ่งของรหัสสินค้า ที่ต้องการค้นหา"}, // typed wildcards
        {4, "G1", {"A01", "C03"}, "กลุ่มสินค้า ที่ต้องการค้นหา"},
        {5, "whatever", {"A01", "B02", "C03"}, "สินค้าทั้งหมด"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + c.text);
        listing->searchMode().choose(c.mode);
        EXPECT_EQ(text(listing, "SearchCaption"), QString::fromUtf8(c.caption));
        // Printing is allowed as soon as a mode is chosen, before the search has run. Export
        // follows the result instead and is off when no product was found.
        EXPECT_TRUE(enabled(listing, "PrintButton"));
        setText(listing, "Edit1", QString::fromUtf8(c.text));
        listing->findChild<QRadioButton*>("SortCode")->click();
        click(listing, "ProcessButton");
        EXPECT_EQ(column(listing->result(), "pro_no"), c.codes);
        EXPECT_EQ(enabled(listing, "ExportButton"), !c.codes.isEmpty());
    }
    // Every product: A 0 + 10 - 5 - 1, B 7 + 10 - 5 - 1 - 1, C nothing.
    EXPECT_EQ(numbers(listing->result(), "m_pro_total"), (QStringList{"4", "10", "0"}));
    // The model gives 4 for this balance; the grid shows it with two decimals.
    EXPECT_EQ(gridText(listing, 0, 3), QStringLiteral("4.00"));
    // By group, then code.
    listing->findChild<QRadioButton*>("SortGroup")->click();
    click(listing, "ProcessButton");
    // A01 and C03 share G1, so B02 moves to the last row. The clicks below depend on this order
    // when they take row 2 as Beta.
    EXPECT_EQ(column(listing->result(), "pro_no"), (QStringList{"A01", "C03", "B02"}));

    // A click fills the search box: the name, the group, else the code.
    clickGridCell(listing, 2, 1);
    EXPECT_EQ(text(listing, "Edit1"), QStringLiteral("Beta"));
    clickGridCell(listing, 2, 2);
    EXPECT_EQ(text(listing, "Edit1"), QStringLiteral("G2"));
    clickGridCell(listing, 2, 5);
    EXPECT_EQ(text(listing, "Edit1"), QStringLiteral("B02"));

    // The printed list with its sums.
    auto r = listing->buildReport();
    const auto& page = r->layout().pages.at(0);
    EXPECT_EQ(page.find("title")->text, QStringLiteral("ทะเบียนสินค้า"));
    // The page keeps the order of the last search, by group, so the 0 of C03 comes before the 10
    // of B02.
    EXPECT_EQ(page.texts("m_pro_total"), (QStringList{"4.00", "0.00", "10.00"}));
    EXPECT_EQ(page.find("sum_m_pro_total")->text, QStringLiteral("14.00"));
    // Each amount is half the price given in SetUp: 10 / 2, 99.5 / 2 and 12.5 / 2.
    EXPECT_EQ(page.find("sum_pro_bprice")->text, QStringLiteral("61.00")); // 5 + 49.75 + 6.25
    EXPECT_EQ(page.find("sum_caption")->text, QStringLiteral("รวม"));
    EXPECT_TRUE(page.find("page"));

    click(listing, "ExportButton");
    EXPECT_EQ(messages.last(), QStringLiteral("ดำเนินการสร้างแฟ้ม ") + shared().AppPath +
                                   QStringLiteral("CSV/รายการทะเบียนสินค้า.csv เรียบร้อยแล้ว..."));
}

TEST_P(BalanceReports, TheBarcodeListIsWrittenInItsOwnFormatAndReplacedEachTime) {
    // The quotation mark in the name has to come out doubled inside the quoted field, and the Thai
    // letters have to pass through the code page.
    db->c->exec("UPDATE product SET pro_name = ? WHERE pro_no = 'B02'", {QStringLiteral("จอ 15\" ใหม่")});
    listing = new Texport_product;
    showActive(listing);
    listing->searchMode().choose(5);
    listing->findChild<QRadioButton*>("SortCode")->click();
    click(listing, "ProcessButton");
    // The second pass expects exactly the same bytes, so a file that was added to instead of
    // replaced would fail with its rows repeated.
    for (int i = 0; i < 2; ++i) {
        click(listing, "BarcodeButton");
        EXPECT_EQ(messages.last(), QStringLiteral("Export ข้อมูล TO : Report_Barcode.csv เรียบร้อยแล้ว..."));
        // The file object lives for one pass only. Its destructor closes the file before the next
        // click writes it again.
        QFile f(listing->barcodeFilePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Prices are written without trailing zeros, the heading has no quotation marks, and two
        // lines of a single space close the file.
        EXPECT_EQ(f.readAll(), tamra::codepage::toWindows874(QStringLiteral(
                                   "รหัส , ชื่อ , ราคา  \r\n"
                                   "\"A01\",\"Alpha\",\"10\"\r\n"
                                   "\"B02\",\"จอ 15\"\" ใหม่\",\"12.5\"\r\n"
                                   "\"C03\",\"Alphabet\",\"99.5\"\r\n"
                                   " \r\n \r\n")));
        EXPECT_EQ(listing->barcodeFilePath(), shared().AppPath + QStringLiteral("Report_Barcode.csv"));
    }
}

TEST_P(BalanceReports, ReceivedProductsShowEveryLineOfTheCodeAndTheLotsTheirOwn) {
    received = new Tfind_product_true;
    showActive(received);
    // The first activation chose mode 1 and searched for an empty name: nothing.
    EXPECT_EQ(received->products().rowCount(), 0);
    EXPECT_FALSE(enabled(received, "ExportButton"));
    // This mode searches at once and takes no text, which is why the box is disabled. The other
    // modes used below wait for Enter in Edit1.
    received->searchMode().choose(4); // all, at once
    EXPECT_FALSE(enabled(received, "Edit1"));
    // C03 was never bought, so it is missing here although the register has it.
    EXPECT_EQ(column(received->products(), "pro_no"), (QStringList{"A01", "B02"})); // by name
    // B: 13 bought - 5 sold - 1 part (the carried 7 does not count, nor the "b02" line).
    EXPECT_EQ(numbers(received->products(), "mtotal"), (QStringList{"4", "7"}));
    // The first product's lots at once; a click shows another's.
    EXPECT_EQ(column(received->lots(), "attrib"), QStringList{"L1"});
    clickGridCell(received, 1, 0);
    EXPECT_EQ(column(received->lots(), "attrib"), (QStringList{"X", "Y"}));
    EXPECT_EQ(numbers(received->lots(), "min"), (QStringList{"10", "3"}));
    EXPECT_EQ(numbers(received->lots(), "mout"), (QStringList{"5", "0"}));
    // Lots leave repair parts out, so X is 10 - 5 = 5 and Y is 3. Together they make 8, one more
    // than the product's 7, which has its part taken off.
    EXPECT_EQ(numbers(received->lots(), "mtotal"), (QStringList{"5", "3"}));

    // Contains: anywhere in the name or the code.
    received->searchMode().choose(1);
    setText(received, "Edit1", QStringLiteral("า B")); // the lines' names: "สินค้า B02"
    pressEnter(child<QLineEdit>(received, "Edit1"));
    EXPECT_EQ(column(received->products(), "pro_no"), QStringList{"B02"});
    received->searchMode().choose(3);
    setText(received, "Edit1", "0");
    pressEnter(child<QLineEdit>(received, "Edit1"));
    // A01 is the first row again after this search, which makes it the product whose lots are
    // printed next.
    EXPECT_EQ(column(received->products(), "pro_no"), (QStringList{"A01", "B02"}));

    // Report 2 prints the lots of the current product, and report 1 further down prints the
    // product list.
    auto r2 = received->buildReport(2);
    const auto& page = r2->layout().pages.at(0);
    EXPECT_EQ(page.find("title")->text, QStringLiteral("รายงานระบุสินค้า จำนวนนำเข้า และจำนวนจำหน่าย"));
    EXPECT_EQ(page.find("head_line1")->text, QStringLiteral("รหัสสินค้า  A01"));
    EXPECT_EQ(page.texts("mtotal"), QStringList{"5.00"}); // L1: 10 - 5, no parts
    EXPECT_EQ(page.texts("pro_unit"), QStringList{"ชิ้น"});
    auto r1 = received->buildReport(1);
    // The products' own balances are added: 4 for A01 and 7 for B02.
    EXPECT_EQ(r1->layout().pages.at(0).find("sum_mtotal")->text, QStringLiteral("11.00"));
}

TEST_P(BalanceReports, LinesWithoutALotListEachDocumentOnceWithoutBalances) {
    db->addProduct("D04", "Delta");
    // No lot is given on these three lines, and two of them share one document number. The list
    // below therefore shows two documents, not three lines.
    db->purchase({"TREC3000005", "01/01/2556", "D04", 2});
    db->purchase({"TREC3000005", "01/01/2556", "D04", 3});
    db->purchase({"TREC3000006", "02/01/2556", "D04", 1});
    received = new Tfind_product_true;
    showActive(received);
    received->searchMode().choose(2);
    setText(received, "Edit1", "D04");
    pressEnter(child<QLineEdit>(received, "Edit1"));
    EXPECT_EQ(column(received->lots(), "inv_no"), (QStringList{"TREC3000005", "TREC3000006"}));
    QTableView* lots = child<QTableView>(received, "DBGrid2");
    // The lots grid stays the same and only hides columns while the product has no lots.
    EXPECT_TRUE(lots->isColumnHidden(3));
    EXPECT_TRUE(lots->isColumnHidden(5));
    auto r = received->buildReport(2);
    const auto& page = r->layout().pages.at(0);
    EXPECT_EQ(page.texts("inv_no"), (QStringList{"TREC3000005", "TREC3000006"}));
    EXPECT_TRUE(page.texts("mtotal").isEmpty());
    // The total is left out of the page altogether, not printed as zero.
    EXPECT_EQ(page.find("sum_mtotal"), nullptr);
    // A product with lots shows them again.
    received->searchMode().choose(4);
    // Showing all products makes A01 the current one again, and its lot L1 brings the column back.
    EXPECT_FALSE(lots->isColumnHidden(3));
}

// Every test above runs once for each database kind in testedKinds, with the kind's label in the
// test name.
INSTANTIATE_TEST_SUITE_P(Kinds, BalanceReports, testing::ValuesIn(testedKinds()),
                         [](const auto& info) { return kindLabel(info.param); });

TEST(SearchModes, EachModeMatchesItsWay) {
    const struct {
        SearchMatch match;
        const char* sql;
        const char* param;
    } cases[] = {
        {SearchMatch::Exact, "c LIKE ?", "a%b"},
        {SearchMatch::Prefix, "c LIKE ?", "a%b%"},
        {SearchMatch::Contains, "c LIKE ?", "%a%b%"},
        {SearchMatch::All, "c NOT LIKE ?", "aา1lสสp2wสากดwp"},
    };
    for (const auto& c : cases) {
        // The typed "a%b" keeps its own wildcard: Prefix adds one % behind it and Contains one on
        // each side. All ignores the text and compares against a fixed string with NOT LIKE, so
        // every mode has one placeholder and one parameter, and callers can bind them alike.
        const auto cond = searchCondition({"x", "y", "c", c.match}, QStringLiteral("a%b"));
        EXPECT_EQ(cond.sql, QString::fromLatin1(c.sql));
        EXPECT_EQ(cond.params, QVariantList{QString::fromUtf8(c.param)});
    }
}

} // namespace
