// Point-of-sale slips on SQLite and PostgreSQL: the bands by slip and generation, the rows of
// the summary, the cash rows only when handed over, the VAT slips' title, rate and header
// height by the document's kind and its customer's address, purchases from their own tables,
// and a number with no document.
#include "trade/prints/posslips.h"

#include "core/documents/printrules.h"
#include "core/helpers.h"
#include "core/sharedstate.h"
#include "platform/clock.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace tamra::test;
using namespace tamra::trade;
using namespace tamra::report;

namespace {

// Each test writes its documents straight into the tables, builds a slip for a number and looks up
// the placed items of its first page by name, checking text, position or absence.
class PosSlips : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        // Leaves SetUp before the database is created, so this check has to come first.
        if (skipWithoutServer(GetParam()))
            GTEST_SKIP();
        tamra::resetShared();
        database = TestDatabase::create(GetParam());
        c = database->connect();
        // PRN_TOP 3 and PRN_LEFT 2 shift the slip and come back as the 3 and 2 added in the
        // position checks. With TYPE_VAT '0' the tax is put on top of the prices.
        c->exec("UPDATE Sorvigsys SET OF_NAME = ?, OF_ADD1 = ?, OF_ADD2 = '', OF_ADD4 = ?, OF_ZIP = '10100', "
                "OF_TEL = '021234567', OF_TAXID = '0105551234567', LINE4 = '0', PRN_TOP = 3, PRN_LEFT = 2, "
                "TYPE_VAT = '0', OF_NO = '000'",
                {QStringLiteral("ร้านทดสอบ"), QStringLiteral("1 ถนนหนึ่ง"), QStringLiteral("กรุงเทพ")});
        c->exec("INSERT INTO customer (cust_no, cust_name, cust_add1, cust_tel, cust_card) VALUES ('C1', "
                "'A', ?, '0811', '3100')",
                {QStringLiteral("2 ซอยสอง")});
        // C2 has no address, which gives the VAT slip its shorter header; C1 and S1 have one.
        c->exec("INSERT INTO customer (cust_no, cust_name) VALUES ('C2', 'B')");
        c->exec("INSERT INTO supply (cust_no, cust_name, cust_add1) VALUES ('S1', 'Supplier', ?)",
                {QStringLiteral("3 ถนนสาม")});
    }
    // A table name cannot be a bound parameter, so it is set into the text; this lets invoice and
    // order0 share the helper. The totals are stored as given, even where they do not fit the
    // lines, which lets a test tell stored figures from computed ones.
    void addDocument(const char* table, const char* number, const char* partner, double taxRate, double total,
                     double discount, double tax, double sumTotal) {
        c->exec(QStringLiteral(
                    "INSERT INTO %1 (inv_no, of_no, inv_date, cust_no, cust_name, tax_rate, total, discount, "
                    "tax, sum_total) VALUES (?, '000', '05/01/2568', ?, ?, ?, ?, ?, ?, ?)")
                    .arg(table),
                {number, partner, QStringLiteral("ลูกค้าหน้าร้าน"), taxRate, total, discount, tax, sumTotal});
    }
    // The line's price is stored as quantity times unit price with a discount of 0, so 2 at 300
    // prints as 600.00.
    void addLine(const char* table, const char* number, const QString& name, double qty, double unit,
                 double rate) {
        c->exec(
            QStringLiteral(
                "INSERT INTO %1 (inv_no, pro_no, pro_name, pro_qty, unit_price, discount, price, tax_rate) "
                "VALUES (?, 'P', ?, ?, ?, 0, ?, ?)")
                .arg(table),
            {number, name, qty, unit, qty * unit, rate});
    }
    // The cash received and the change keep their defaults, under which no cash rows are printed;
    // a test that wants them fills them in.
    TradePrintRequest request(const char* number) {
        TradePrintRequest r;
        r.number = number;
        r.connectionString = database->connectionString();
        r.dbKind = GetParam();
        r.appPath = QCoreApplication::applicationDirPath() + "/";
        return r;
    }
    // The page belongs to the slip's model, so the slip must outlive the reference. EXPECT is used
    // because a failing ASSERT returns without a value, which a function with a result does not
    // allow.
    const PlacedPage& page(PosSlip& slip) {
        const Document& d = slip.pageModel();
        EXPECT_TRUE(d.ok()) << d.error.toStdString();
        return d.pages.at(0);
    }
    static QString textOf(const PlacedPage& p, const char* name) {
        const PlacedItem* it = p.find(name);
        return it ? it->text : QStringLiteral("<none>");
    }

    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<tamra::db::Connection> c;
    ScriptedMessages messages;
};

} // namespace

// The same document is printed twice, first as it stands and then with cash and in English, so the
// cash rows and the captions can be compared against one set of amounts.
TEST_P(PosSlips, DetailSlipPrintsTheLinesAndTheStoredTotals) {
    addDocument("invoice", "ABCD1000001", "C1", 0, 1000, 20, 0, 980);
    addLine("invoice1", "ABCD1000001", QStringLiteral("สายชาร์จ"), 2, 300, 0);
    addLine("invoice1", "ABCD1000001", QStringLiteral("หูฟัง"), 1, 400, 0);
    // The time is printed on the slip, so the clock stands still while page() lays it out and is
    // released right after.
    tamra::clock::setFixed(QDateTime(QDate(2025, 1, 5), QTime(14, 30, 5)));
    PosSlip slip(*posSlipMember("TfPos_Slip_Detail"), request("ABCD1000001"));
    const PlacedPage& p = page(slip);
    tamra::clock::setFixed({});
    EXPECT_EQ(textOf(p, "time"), "14:30:05");
    EXPECT_EQ(textOf(p, "number"), "ABCD1000001") << "as stored, without dashes";
    EXPECT_EQ(textOf(p, "officeAddress"), QStringLiteral("1 ถนนหนึ่ง กรุงเทพ 10100"));
    EXPECT_EQ(textOf(p, "taxId"), QStringLiteral("เลขประจำตัวผู้เสียภาษี  0105551234567"));
    EXPECT_EQ(p.texts("pro_name"), QStringList({QStringLiteral("สายชาร์จ"), QStringLiteral("หูฟัง")}));
    EXPECT_EQ(p.texts("price"), QStringList({"600.00", "400.00"}));
    EXPECT_EQ(p.texts("pro_qty"), QStringList({"2", "1"}));
    // Detail lines 16 units apart under a title band of 164.
    const auto names = p.all("pro_name");
    EXPECT_NEAR(names[1]->rect.top() - names[0]->rect.top(), units(16), 1e-6);
    // The margins are added as they stand, while distances of the layout go through units().
    EXPECT_NEAR(names[0]->rect.top(), 3 + units(164), 1e-6);
    EXPECT_NEAR(names[0]->rect.left(), 2 + units(39), 1e-6);
    EXPECT_EQ(textOf(p, "totalCaption"), QStringLiteral("รวมเงิน"));
    EXPECT_EQ(textOf(p, "total"), "1,000.00");
    EXPECT_EQ(textOf(p, "secondCaption"), QStringLiteral("ส่วนลด"));
    EXPECT_EQ(textOf(p, "second"), "20.00");
    EXPECT_EQ(textOf(p, "grand"), "980.00");
    EXPECT_EQ(p.find("cash"), nullptr) << "no cash handed over: no cash rows";
    EXPECT_EQ(p.find("changeCaption"), nullptr);
    EXPECT_EQ(p.find(tamra::documents::LogoItem.toLatin1().constData()), nullptr);
    EXPECT_EQ(textOf(p, "notTaxInvoice"), QStringLiteral("< ใบเสร็จรับเงิน ไม่ใช่ใบกำกับภาษี >"));

    // 1000 handed over for 980 leaves 20. Both amounts come with the request and are not stored in
    // the document.
    TradePrintRequest paid = request("ABCD1000001");
    paid.cashReceived = 1000;
    paid.change = 20;
    paid.english = true;
    PosSlip english(*posSlipMember("TfPos_Slip_Detail"), paid);
    const PlacedPage& e = page(english);
    EXPECT_EQ(textOf(e, "cashCaption"), "Cash.");
    EXPECT_EQ(textOf(e, "cash"), "1,000.00");
    EXPECT_EQ(textOf(e, "change"), "20.00");
    EXPECT_EQ(textOf(e, "secondCaption"), "Discount");
    EXPECT_EQ(textOf(e, "notTaxInvoice"), "< Not TaxInvoice >");
    EXPECT_EQ(textOf(e, "taxId"), "Tax Id.  0105551234567");
    // Looking up placed items does not draw anything; saving the page as a picture runs the
    // drawing as well.
    ASSERT_TRUE(
        english.report().savePng(0, QCoreApplication::applicationDirPath() + "/slip_detail.png", 200));
}

// The second row of the totals depends on the document: the sale without VAT above shows its
// discount there, this one its stored tax of 7.
TEST_P(PosSlips, DetailSlipOfAVatSaleCarriesTheStoredTaxAndTheSumSlipNoLines) {
    addDocument("invoice", "ABCD2000001", "C1", 7, 100, 0, 7, 107);
    addLine("invoice1", "ABCD2000001", QStringLiteral("พัดลม"), 1, 100, 7);
    PosSlip detail(*posSlipMember("TfPos_Slip_Detail"), request("ABCD2000001"));
    EXPECT_EQ(textOf(page(detail), "secondCaption"), QStringLiteral("ภาษี"));
    EXPECT_EQ(textOf(page(detail), "second"), "7.00");

    TradePrintRequest r = request("ABCD2000001");
    r.cashReceived = 200;
    PosSlip sum(*posSlipMember("TfPos_Slip_Sum"), r);
    const PlacedPage& p = page(sum);
    EXPECT_TRUE(p.all("pro_name").empty());
    // The sum slip's total is the stored sum_total of 107, not the 100 before tax.
    EXPECT_EQ(textOf(p, "total"), "107.00");
    EXPECT_EQ(textOf(p, "cash"), "200.00");
    // 200 for 107 would leave 93, but the request sets no change: the slip prints the change it is
    // given and works out none.
    EXPECT_EQ(p.find("change"), nullptr);
    EXPECT_EQ(p.find("taxId"), nullptr);
    EXPECT_NEAR(p.find("totalCaption")->rect.top(), 3 + units(131 + 4), 1e-6);
    ASSERT_TRUE(sum.report().savePng(0, QCoreApplication::applicationDirPath() + "/slip_sum.png", 200));
}

// The stored sums of these documents are 0, so the tax and the grand total expected below can come
// only from the lines.
TEST_P(PosSlips, VatSlipsByKindGenerationAndAddress) {
    // The stored discount of 50 plays no part in the result: 100 at 10 % gives 10.00 and 110.00.
    addDocument("invoice", "ABCD2000002", "C1", 10, 0, 50, 0, 0);
    addLine("invoice1", "ABCD2000002", QStringLiteral("แอร์"), 1, 100, 10);
    addDocument("invoice", "ABCD2000003", "C2", 7, 0, 0, 0, 0);
    addLine("invoice1", "ABCD2000003", QStringLiteral("แอร์"), 2, 50, 7);
    // Kind 1 carries no tax even though its line has a rate of 7: the amount stays blank and the
    // sum is 100.00. The caption shows the document's own rate, 0.
    addDocument("invoice", "ABCD1000002", "C1", 0, 0, 0, 0, 0);
    addLine("invoice1", "ABCD1000002", QStringLiteral("แอร์"), 1, 100, 7);
    // The number leads to order0 and order1 instead of the sales tables, and to the supplier as
    // partner; 1000 at 7 % gives 70 and 1,070.
    addDocument("order0", "PUR04000001", "S1", 7, 0, 0, 0, 0);
    addLine("order1", "PUR04000001", QStringLiteral("คอมเพรสเซอร์"), 1, 1000, 7);
    struct Case {
        const char* slip;
        const char* number;
        const char* title;
        const char* partnerCaption;
        // Height of the page header in layout units: 266 for a partner with an address, 207 for
        // one without.
        double headerUnits;
        const char* taxCaption;
        const char* tax;
        const char* grand;
    };
    // The first two cases print one document through both slips, and the title is the one
    // expectation that differs between them.
    for (const Case& k : {
             Case{"TfPos_Slip_Detail_Vat", "ABCD2000002", "ใบส่งสินค้า/ใบกำกับภาษี", "ลูกค้า", 266, "ภาษี 10 %",
                  "10.00", "110.00"},
             Case{"tPos_Slip_Detail_Vat", "ABCD2000002", "ใบกำกับภาษี/ใบเสร็จรับเงิน", "ลูกค้า", 266, "ภาษี 10 %",
                  "10.00", "110.00"},
             Case{"TfPos_Slip_Detail_Vat", "ABCD2000003", "ใบส่งสินค้า/ใบกำกับภาษี", "ลูกค้า", 207, "ภาษี 7 %",
                  "7.00", "107.00"},
             Case{"TfPos_Slip_Detail_Vat", "ABCD1000002", "-----", "ลูกค้า", 266, "ภาษี 0 %", "", "100.00"},
             Case{"tPos_Slip_Detail_Vat", "PUR04000001", "ใบสั่งซื้อ", "ผู้ขาย", 266, "ภาษี 7 %", "70.00",
                  "1,070.00"},
         }) {
        PosSlip slip(*posSlipMember(k.slip), request(k.number));
        const PlacedPage& p = page(slip);
        // Names the slip and the number in a failure, since the cases share the checks below.
        const std::string label = std::string(k.slip) + " " + k.number;
        EXPECT_EQ(textOf(p, "title"), QString::fromUtf8(k.title)) << label;
        EXPECT_EQ(textOf(p, "partnerCaption"), QString::fromUtf8(k.partnerCaption)) << label;
        // The column captions follow the page header: its height by the address.
        EXPECT_NEAR(p.find("qtyCaption")->rect.top() - p.find("title")->rect.top(), units(k.headerUnits + 5),
                    1e-6)
            << label;
        EXPECT_EQ(textOf(p, "secondCaption"), QString::fromUtf8(k.taxCaption)) << label;
        EXPECT_EQ(textOf(p, "second"), QString::fromUtf8(k.tax)) << label;
        EXPECT_EQ(textOf(p, "grand"), QString::fromUtf8(k.grand)) << label;
        EXPECT_TRUE(textOf(p, "words").startsWith('<') && textOf(p, "words").endsWith('>')) << label;
    }
    PosSlip newer(*posSlipMember("TfPos_Slip_Detail_Vat"), request("ABCD2000002"));
    const PlacedPage& p = page(newer);
    // Here the address ends with the telephone, where the detail slip ends it with the postcode.
    EXPECT_EQ(textOf(p, "officeAddress"), QStringLiteral("1 ถนนหนึ่ง  กรุงเทพ โทร. 021234567"));
    EXPECT_EQ(textOf(p, "partnerAddress"), QStringLiteral("2 ซอยสอง โทร. 0811"));
    EXPECT_EQ(textOf(p, "partnerTaxId"), QStringLiteral("เลขประจำตัวผู้เสียภาษี  3100"));
    // The words are expected from the same 110.00 that the grand total prints.
    EXPECT_EQ(textOf(p, "words"), "<" + tamra::BahtTextThai("110.00") + ">");
    ASSERT_TRUE(
        newer.report().savePng(0, QCoreApplication::applicationDirPath() + "/slip_vat_newer.png", 200));
    PosSlip older(*posSlipMember("tPos_Slip_Detail_Vat"), request("ABCD2000003"));
    const PlacedPage& o = page(older);
    // C2 has no address, so the rule that closes the header stands 196 under the title, inside the
    // short header of 207.
    EXPECT_NEAR(o.find("closingRule")->rect.top() - o.find("title")->rect.top(), units(196), 1e-6);
    ASSERT_TRUE(
        older.report().savePng(0, QCoreApplication::applicationDirPath() + "/slip_vat_older.png", 200));
}

// Both ways in are tried: the model reports that it is not ok, and runPosSlip returns false and
// shows the message. Clearing the messages for each slip makes sure that the last one belongs to
// the slip under test.
TEST_P(PosSlips, ANumberWithoutADocumentPrintsNothingAndSaysWhy) {
    for (const char* slip :
         {"TfPos_Slip_Detail", "TfPos_Slip_Sum", "TfPos_Slip_Detail_Vat", "tPos_Slip_Detail_Vat"}) {
        messages.clear();
        // Confirms that the slip itself is known, so the failures that follow come from the
        // number.
        EXPECT_TRUE(posSlipBuilt(slip));
        PosSlip p(*posSlipMember(slip), request("ABCD1999999"));
        EXPECT_FALSE(p.pageModel().ok()) << slip;
        EXPECT_FALSE(runPosSlip(slip, request("ABCD1999999"), nullptr)) << slip;
        // ASSERT ends the test when nothing was shown, as last() needs an entry to return.
        ASSERT_FALSE(messages.shown.empty()) << slip;
        EXPECT_EQ(messages.last(), QStringLiteral("ไม่พบเอกสารเลขที่ ABCD1999999 ยังไม่ได้พิมพ์")) << slip;
    }
    EXPECT_FALSE(posSlipBuilt("TPrnDO8"));
}

TEST(PosSlipTotals, VatAddedOrHeldAndNoTaxOnOtherKinds) {
    struct Case {
        int kind;
        const char* typeVat;
        // Reads as quantity, unit price, discount and tax rate. The discount goes off the line
        // once, not off each unit: 2 x 50 - 10 = 90, and 10 % of that gives 9 and 99.
        SlipLine line;
        double subtotal, tax, grand;
    };
    // With typeVat 1 the tax is inside the price, 107 / 1.07 = 100 and 7; with 0 it is added, 100
    // and 7 to make 107. A discount of -5 counts as none, so the subtotal stays at 100. Kind 1 has
    // no tax in spite of the line's rate of 7.
    for (const Case& c :
         {Case{2, "1", {1, 107, 0, 7}, 100, 7, 107}, Case{2, "0", {1, 100, 0, 7}, 100, 7, 107},
          Case{4, "0", {2, 50, 10, 10}, 90, 9, 99}, Case{2, "0", {1, 100, -5, 7}, 100, 7, 107},
          Case{1, "0", {1, 100, 0, 7}, 100, 0, 100}, Case{2, "", {1, 100, 0, 7}, 100, 0, 100}}) {
        const SlipTotals t = slipTotals(c.kind, QString::fromLatin1(c.typeVat), {c.line});
        // The tolerance takes up the rounding of a division such as 107 / 1.07; kind and typeVat
        // in the message tell which case failed.
        EXPECT_NEAR(t.subtotal, c.subtotal, 1e-9) << c.kind << c.typeVat;
        EXPECT_NEAR(t.tax, c.tax, 1e-9) << c.kind << c.typeVat;
        EXPECT_NEAR(t.grandTotal, c.grand, 1e-9) << c.kind << c.typeVat;
    }
}

// Runs the PosSlips tests once for each database kind under test; the totals test needs no
// database and runs once.
INSTANTIATE_TEST_SUITE_P(Kinds, PosSlips, testing::ValuesIn(testedKinds()),
                         [](const auto& info) { return kindLabel(info.param); });
