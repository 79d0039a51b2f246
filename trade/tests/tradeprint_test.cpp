// The trade document layouts: their totals and titles, and each member laid out on a document
// of the business database, on its page model.
#include "core/documents/printrules.h"
#include "core/helpers.h"
#include "core/sharedstate.h"
#include "tests/support/testsupport.h"
#include "trade/prints/tradelayouts.h"
#include "trade/prints/tradeprint.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tamra::trade;
using namespace tamra::report;
using namespace tamra::test;

// GoogleTest looks this printer up through the namespace of its argument's type, so it stands at
// global scope beside QString. Inside the anonymous namespace below, that lookup would not find
// it, and failed comparisons would not print the text as a quoted string.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Builds the line rows for the pure totals rules without a database. Each inner list must give its
// values in the column order quantity, unit price, discount percent, tax rate, because they are
// appended by position. An empty list gives a set that has the columns but no rows, which the
// fixed-point test then fills itself.
RowSet lineRows(std::initializer_list<QVariantList> rows) {
    RowSet r({"pro_qty", "unit_price", "discount", "tax_rate"});
    for (const QVariantList& row : rows)
        r.append(row);
    return r;
}

// A business database with the shop, a customer, a supplier, and documents to print.
class PrintDb {
public:
    // Every test starts from this shop: LINE1 '1', LINE4 '0', VAT mode '0', a left margin of 5.08
    // and a top margin of 0. A test that needs something else changes it with settings() before it
    // calls layout().
    explicit PrintDb(DbKind kind = DbKind::Sqlite) {
        db = TestDatabase::create(kind);
        c = db->connect();
        // An UPDATE without a WHERE clause, so it relies on a new database already holding a
        // settings row and would rewrite several rows alike. The branch test therefore adds its
        // second row only after this has run.
        c->exec("UPDATE Sorvigsys SET OF_NO = '000', OF_NAME = ?, OF_ADD1 = ?, OF_ADD2 = '', OF_ADD4 = ?, "
                "OF_ZIP = '50000', OF_TEL = '053-111', OF_FAX = '', OF_EMAIL = 'shop@example.com', "
                "OF_TAXID = '0105551234567', LINE1 = '1', LINE4 = '0', VIEW1 = '0', HIDE_DATE = '1', PRN_TOP "
                "= 0, "
                "PRN_LEFT = 5.08, TYPE_VAT = '0'",
                {QStringLiteral("ร้านช่างดี"), QStringLiteral("12 ถนนช้างคลาน"), QStringLiteral("เชียงใหม่")});
        // The register name differs from the name that header() stores in the document, so a test
        // can tell which of the two a layout prints. The second address part and the fax are empty
        // to show how the joined address lines treat blank parts.
        c->exec("INSERT INTO customer (cust_no, cust_name, cust_card, cust_attn, cust_add1, cust_add2, "
                "cust_add4, "
                "cust_zip, cust_tel, cust_fax) VALUES ('C001', ?, '3100', ?, ?, '', ?, '50200', '081-1', '')",
                {QStringLiteral("สมชาย ใจดี"), QStringLiteral("สำนักงานใหญ่"), QStringLiteral("99 หมู่ 2"),
                 QStringLiteral("เชียงใหม่")});
        // The supplier has a name and one address part only, so a purchase that prints this
        // address must have read the supply table and not the customer table.
        c->exec("INSERT INTO supply (cust_no, cust_name, cust_add1) VALUES ('S001', ?, ?)",
                {QStringLiteral("บริษัท ส่งของ"), QStringLiteral("1 ถนนหลวง")});
    }

    // Stores one document header. The fifth character of the number decides the tax rate, so a
    // number needs at least five characters: ABCD2000123 has '2' there and gets 7, ABCD1000001 has
    // '1' and gets 0. Only the table order0 gets supplier S001; all other tables, tmpord included,
    // get customer C001. The extra text is an SQL assignment list that is applied after the insert
    // and can override any of these values.
    void header(const QString& no, const QString& extra = {}, const QVariantList& params = {},
                const QString& table = QStringLiteral("invoice")) {
        c->exec("INSERT INTO " + table +
                    " (inv_no, of_no, inv_date, due_date, cust_no, cust_name, sale_no, cust_cre, ref_order, "
                    "tax_rate, "
                    "discount, cust_disc) VALUES (?, '000', '01/03/2568', '31/03/2568', ?, ?, 'E01', '30', "
                    "'PO-9', ?, 0, 0)",
                {no, table == "order0" ? "S001" : "C001", QStringLiteral("คุณสมชาย"),
                 no[4] == '2' || no[4] == '4' ? 7 : 0});
        // The caller's values fill the placeholders inside the extra text, and the document number
        // is appended last for the WHERE clause. Another order would bind the number to the wrong
        // placeholder.
        if (!extra.isEmpty())
            c->exec("UPDATE " + table + " SET " + extra + " WHERE inv_no = ?", QVariantList(params) << no);
    }
    // Stores one document line. The stored price already has the line discount taken off: 1 x 200
    // at 10 percent is stored as 180. A negative discount counts as 0, and a negative quantity, as
    // on a credit note, gives a negative price.
    void line(const QString& no, const QString& product, double qty, double price, double discount = 0,
              double rate = 0, const QString& attrib2 = {}, const QString& table = QStringLiteral("invoice1"),
              const QString& ref = {}) {
        // Kept in a variable because the stored price uses it twice, once as the amount and once
        // as the base of the discount percentage.
        const double gross = qty * price;
        c->exec("INSERT INTO " + table +
                    " (inv_no, pro_no, pro_name, attrib, attrib2, pro_qty, pro_unit, unit_price, discount, "
                    "price, "
                    "tax_rate) VALUES (?, ?, ?, 'LOT-1', ?, ?, ?, ?, ?, ?, ?)",
                {no, product, QStringLiteral("สินค้า ") + product, QString(attrib2.isNull() ? "" : attrib2),
                 qty, QStringLiteral("ชิ้น"), price, discount, gross - gross * std::max(0.0, discount) / 100,
                 rate});
        // The reference to a credited invoice is added by number and product together, so two
        // lines of one document with the same product would both end up with the reference given
        // last.
        if (!ref.isEmpty())
            c->exec("UPDATE " + table +
                        " SET inv_ref = ?, inv_date = '01/03/2568' WHERE inv_no = ? AND pro_no = ?",
                    {ref, no, product});
    }
    // Takes an SQL assignment list and applies it to every settings row. The values are read when
    // a layout is built, so a call made after layout() does not change the document already laid
    // out.
    void settings(const QString& set, const QVariantList& params = {}) {
        c->exec("UPDATE Sorvigsys SET " + set, params);
    }

    // Fills the print request the way the tests need it: the document kind is the digit in fifth
    // place, so ORD05000001 gives 5 and QUO08000003 gives 8. Language and VAT registration keep
    // their defaults, and a test sets them on the returned copy.
    TradePrintValues values(const QString& no, int variant = 1) const {
        TradePrintValues v;
        v.number = no;
        v.kind = QString(no[4]).toInt();
        v.variant = variant;
        // The path ends with a slash and names the temporary folder, so a logo.bmp that a test
        // saves there is the one the layouts find, and without such a file the logo is missing.
        v.appPath = dir.path() + QLatin1Char('/');
        v.connectionString = db->connectionString();
        v.dbKind = db->kind();
        return v;
    }
    // Builds the document and returns its page model by reference. The next call of either
    // overload replaces doc and destroys the former document, so finish all checks on one result
    // before asking for another layout, or copy out the text that is still needed.
    const Document& layout(const char* name, const TradePrintValues& v) {
        const TradeLayout* l = tradeLayout(QLatin1String(name));
        EXPECT_TRUE(l) << name;
        doc = std::make_unique<TradeDocument>(*l, v);
        return doc->pageModel();
    }
    const Document& layout(const char* name, const QString& no, int variant = 1) {
        return layout(name, values(no, variant));
    }

    // Members are destroyed in reverse order: the laid-out document first, then the temporary
    // folder, then the connection, and the database last. Keep this order so that nothing outlives
    // what it was built from.
    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<tamra::db::Connection> c;
    QTemporaryDir dir;
    std::unique_ptr<TradeDocument> doc;
};

// Returns a marker for an item that was not placed, which keeps it apart from an item placed with
// empty text. Many expectations depend on that difference. A page index past the end also gives
// the marker, so a document without pages can be asked safely for its title.
QString text(const Document& d, const QString& name, int page = 0) {
    const PlacedItem* it = d.pages.size() > std::size_t(page) ? d.pages[page].find(name) : nullptr;
    return it ? it->text : QStringLiteral("<absent>");
}
// The layouts print the amount in words between angle brackets. The amount is passed as text
// without thousands separators or sign, for example 299.60.
QString words(const char* amount) {
    return "<" + tamra::BahtTextThai(QLatin1String(amount)) + ">";
}
// Looks at the first page only and is false when there is no page. An item with empty text still
// counts as shown; use text() to tell the two apart.
bool shown(const Document& d, const QString& name) {
    return !d.pages.empty() && d.pages[0].find(name) != nullptr;
}

const char* const kSales[] = {"TPrnDO8",  "TPrnDO9",  "TfPrnDO8",  "TfPrnDO9",
                              "TPrnDO9s", "TPrnDO4s", "TfprnDO9s", "TfprnDO4s"};

} // namespace

// ---------------------------------------------------------------- pure rules

TEST(TradePrintRules, DocumentTotals) {
    // One call of the totals rules with its expected result. The expected values are given in
    // member order: subtotal, discount, amount after discount, tax, grand total.
    struct Case {
        const char* what;
        int kind;
        const char* typeVat;
        double headerDiscount;
        RowSet lines;
        bool afterDiscount;
        DocumentTotals expected; // sub, discount, after, tax, grand
    };
    // Included VAT is taken out of the line: 107 x 7 / 107 = 7 leaves 100. Added VAT goes on top:
    // 100 + 7 = 107. In the line-discount case -1 x 50 less 10 percent is -45, and two
    // undiscounted lines of 10 bring it to -25. In the case with a rate per line only the first
    // 100 is taxed, so the total is 207.
    const Case cases[] = {
        {"VAT included", 2, "1", 0, lineRows({{1, 107.0, 0, 7}}), true, {100, 0, 100, 7, 107}},
        {"VAT added", 2, "0", 0, lineRows({{1, 100.0, 0, 7}}), true, {100, 0, 100, 7, 107}},
        {"header discount of a sale",
         1,
         "0",
         50,
         lineRows({{2, 300.0, 0, 0}, {1, 400.0, 0, 0}}),
         true,
         {1000, 50, 950, 0, 950}},
        {"VAT kind ignores the header discount",
         2,
         "0",
         30,
         lineRows({{1, 100.0, 0, 7}}),
         true,
         {100, 0, 100, 7, 107}},
        {"line discount; none when 0 or negative",
         1,
         "0",
         0,
         lineRows({{-1, 50.0, 10, 0}, {1, 10.0, 0, 0}, {1, 10.0, -5, 0}}),
         true,
         {-25, 0, -25, 0, -25}},
        {"rate per line, none at 0",
         4,
         "0",
         0,
         lineRows({{1, 100.0, 0, 7}, {1, 100.0, 0, 0}}),
         true,
         {200, 0, 200, 7, 207}},
        {"unknown VAT mode: no tax", 2, "2", 0, lineRows({{1, 100.0, 0, 7}}), true, {100, 0, 100, 0, 100}},
        {"half page leaves the amount after discount 0",
         2,
         "0",
         0,
         lineRows({{1, 100.0, 0, 7}}),
         false,
         {100, 0, 0, 7, 107}},
        {"other kinds add nothing", 7, "0", 10, lineRows({{1, 100.0, 0, 7}}), true, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const DocumentTotals t =
            ComputeDocumentTotals(c.kind, c.typeVat, c.headerDiscount, c.lines, c.afterDiscount);
        // The double calculation is compared within a small tolerance because its results need not
        // be exact. The fixed-point test below compares for equality instead.
        EXPECT_NEAR(t.Subtotal, c.expected.Subtotal, 1e-9) << c.what;
        EXPECT_NEAR(t.Discount, c.expected.Discount, 1e-9) << c.what;
        EXPECT_NEAR(t.AfterDiscount, c.expected.AfterDiscount, 1e-9) << c.what;
        EXPECT_NEAR(t.TaxTotal, c.expected.TaxTotal, 1e-9) << c.what;
        EXPECT_NEAR(t.GrandTotal, c.expected.GrandTotal, 1e-9) << c.what;
    }
}

// The fixed-point totals run exactly in ten-thousandths where double precision drifts, and
// round each step to the nearest ten-thousandth, halves to even.
TEST(TradePrintRules, FixedPointTotals) {
    RowSet tenths = lineRows({});
    // Ten lines of 0.1 add up to slightly less than 1 in binary floating point. The same rows go
    // through both calculations, so the pair of expectations shows the drift and its absence on
    // equal input.
    for (int i = 0; i < 10; ++i)
        tenths.append({1, 0.1, 0, 0});
    // Leaving out the last argument selects the double calculation. This expectation would fail if
    // the default were changed to fixed point.
    EXPECT_NE(ComputeDocumentTotals(1, "0", 0, tenths, true).Subtotal, 1.0);
    EXPECT_EQ(ComputeDocumentTotals(1, "0", 0, tenths, true, TotalsMoney::FixedPoint).Subtotal, 1.0);
    const DocumentTotals included =
        ComputeDocumentTotals(2, "1", 0, lineRows({{1, 100.0, 0, 7}}), true, TotalsMoney::FixedPoint);
    // 100 x 7 / 107 is 6.54205..., rounded to 6.5421. The subtotal is the rest, 100 - 6.5421 =
    // 93.4579, so the two parts add up exactly to the 100 charged.
    EXPECT_EQ(included.TaxTotal, 6.5421);
    EXPECT_EQ(included.Subtotal, 93.4579);
    EXPECT_EQ(included.GrandTotal, 100.0);
    // 0.00005 rounds down to the even 0, 0.00015 up to the even 0.0002.
    const DocumentTotals halves = ComputeDocumentTotals(
        2, "0", 0, lineRows({{1, 0.0001, 0, 50}, {1, 0.0003, 0, 50}}), true, TotalsMoney::FixedPoint);
    // Each line's tax is rounded before it is added: 0 + 0.0002. Rounding halves up would give
    // 0.0001 + 0.0002 = 0.0003 and fail here.
    EXPECT_EQ(halves.TaxTotal, 0.0002);
    // A line discount rounded to the ten-thousandth: 3 x 33.3333 less 10 % = 89.9999 (89.99991).
    const DocumentTotals sale = ComputeDocumentTotals(
        1, "0", 12.5, lineRows({{3, 33.3333, 10, 0}, {-1, 10, 0, 0}}), true, TotalsMoney::FixedPoint);
    // The first line contributes 89.9999 and the returned one takes off 10, which leaves 79.9999.
    // The header discount of 12.5 then gives 67.4999.
    EXPECT_EQ(sale.Subtotal, 79.9999);
    EXPECT_EQ(sale.GrandTotal, 67.4999);
}

TEST(TradePrintRules, Titles) {
    // The flag named set tells whether the rules decide a title at all. When it is false the title
    // and subtitle are not compared, so their empty strings in the table are only fillers.
    struct Case {
        bool half;
        Generation g;
        bool english;
        int kind, variant;
        bool fullTax;
        bool set;
        const char *title, *subtitle;
    };
    const Generation O = Generation::Older, N = Generation::Newer;
    // An empty title that is set differs from one that is not set. On the older full page, kind 2
    // with variant 0 sets an empty title, while kind 1 with variant 0 sets none. The full-tax flag
    // matters in the newer generation: without it the Thai tax-invoice title gets the ending for
    // the abbreviated form, while the older generation prints the full title even without the
    // flag.
    const Case cases[] = {
        {false, O, false, 1, 1, false, true, "ใบส่งของ", "DELIVERY ORDER"},
        {false, O, true, 1, 2, false, true, "ใบเสร็จรับเงิน", "RECEIPT"}, // older ignores the language
        {false, O, false, 2, 1, false, true, "ใบส่งสินค้า/ใบกำกับภาษี", "TAX INVOICE"},
        {false, N, false, 2, 1, false, true, "ใบส่งสินค้า/ใบกำกับภาษีอย่างย่อ", "TAX INVOICE"},
        {false, N, false, 2, 2, true, true, "ใบเสร็จรับเงิน/ใบกำกับภาษี", "RECEIPT/TAX INVOICE"},
        {false, N, true, 2, 2, false, true, "RECEIPT/TAX INVOICE", ""},
        {false, N, true, 1, 1, false, true, "DELIVERY ORDER", ""},
        {false, O, false, 2, 0, false, true, "", ""},
        {false, O, false, 1, 0, false, false, "", ""},
        {false, N, false, 3, 2, false, true, "ใบสั่งซื้อ", ""},
        {false, N, false, 7, 1, false, false, "", ""},
        {true, O, false, 1, 1, false, true, "ใบส่งของชั่วคราว", ""},
        {true, N, true, 1, 1, false, true, "DELIVERY ORDER", ""},
        {true, O, false, 2, 2, false, true, "ใบเสร็จรับเงิน/ใบกำกับภาษี", ""},
        {true, N, false, 2, 1, false, true, "ใบส่งสินค้า/ใบกำกับภาษีอย่างย่อ", ""},
        {true, N, false, 2, 1, true, true, "ใบส่งสินค้า/ใบกำกับภาษี", ""},
        {true, N, true, 2, 1, true, true, "TAX INVOICE", ""},
        {true, O, false, 4, 0, false, true, "ใบสั่งซื้อ", ""},
        {true, O, false, 1, 0, false, false, "", ""},
    };
    for (const Case& c : cases) {
        // Full and half page have separate rules that take the same arguments. They differ for the
        // same input: kind 1, variant 1 is a delivery note on the full page and a temporary
        // delivery note on the half page.
        const Title t = c.half ? halfPageTitle(c.g, c.english, c.kind, c.variant, c.fullTax)
                               : fullPageTitle(c.g, c.english, c.kind, c.variant, c.fullTax);
        const std::string what = (c.half ? "half " : "full ") + std::to_string(int(c.g)) + " en" +
                                 std::to_string(c.english) + " " + std::to_string(c.kind) + "x" +
                                 std::to_string(c.variant);
        EXPECT_EQ(t.set, c.set) << what;
        if (c.set) {
            // The table holds UTF-8 bytes, so the Thai text is decoded explicitly before the
            // comparison.
            EXPECT_EQ(t.title, QString::fromUtf8(c.title)) << what;
            EXPECT_EQ(t.subtitle, QString::fromUtf8(c.subtitle)) << what;
        }
    }
}

TEST(TradePrintRules, BuiltLayouts) {
    // The older and newer names differ in the case of their letters as well as in their prefix, as
    // in TPrnDO9s and TfprnDO9s, so they have to be spelled exactly as listed.
    for (const char* name : kSales)
        EXPECT_TRUE(tradeLayoutBuilt(QLatin1String(name))) << name;
    EXPECT_TRUE(tradeLayoutBuilt("TfprnNOTE8_1_1"));
    for (const char* name : {"TfPos_Slip_Sum", "TfPos_Slip_Detail", "TfPos_Slip_Detail_Vat", "tPos_Slip_Detail_Vat"})
        EXPECT_TRUE(tradeLayoutBuilt(QLatin1String(name))) << name; // the point-of-sale slips
    // The lookup respects case: the all-lower-case spelling of a name that exists is not found,
    // and neither is an empty name.
    for (const char* name : {"tfprndo8", ""})
        EXPECT_FALSE(tradeLayoutBuilt(QLatin1String(name))) << name;
}

// ---------------------------------------------------------------- laid out on a document

class TradePrint : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        // The check comes before the database is created, because a server kind may have no server
        // to reach on this machine. The skip leaves SetUp at once with f still null, and
        // GoogleTest then does not run the test body.
        if (skipWithoutServer(GetParam()))
            GTEST_SKIP();
        f = std::make_unique<PrintDb>(GetParam());
    }
    // Made anew for each test, so changed settings, emptied customer fields and saved logos belong
    // to one test only. The message recorder next to it is built with the fixture, before SetUp
    // runs, and so it is in place before the first layout.
    std::unique_ptr<PrintDb> f;
    ScriptedMessages messages;
};

// A tax invoice on the newer full page: the number, the header as stored, the partner block,
// the totals from the lines (not the header's) and the words.
TEST_P(TradePrint, FullPageTaxInvoice) {
    // The stored totals of 999 contradict the lines on purpose. The lines give 2 x 50 = 100 and
    // 200 less 10 percent = 180, together 280; 7 percent of that is 19.60 and the total 299.60. A
    // layout that read the header's totals would print 999.
    f->header("ABCD2000123", "total = 999, sum_total = 999");
    f->line("ABCD2000123", "P1", 2, 50, 0, 7);
    f->line("ABCD2000123", "P2", 1, 200, 10, 7);
    const Document& d = f->layout("TfPrnDO8", "ABCD2000123", 1);
    ASSERT_TRUE(d.ok()) << d.error.toStdString();
    ASSERT_EQ(d.pages.size(), 1u);
    // The printed number is the stored one split after the fourth and fifth characters: ABCD, 2,
    // 000123.
    EXPECT_EQ(text(d, "docNo"), "ABCD-2-000123");
    EXPECT_EQ(text(d, "title"), QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษี")); // head office and tax id
    EXPECT_EQ(text(d, "subtitle"), "TAX INVOICE");
    // This is the name stored in the header, not the one in the customer register. The address,
    // branch and tax id below do come from the register.
    EXPECT_EQ(text(d, "cust_name"), QStringLiteral("คุณสมชาย"));
    EXPECT_EQ(text(d, "partnerLine1"), QStringLiteral("99 หมู่ 2"));
    EXPECT_EQ(text(d, "partnerLine2"), QStringLiteral(" เชียงใหม่ 50200 Tel. 081-1"));
    EXPECT_EQ(text(d, "partnerAttn"), QStringLiteral("สำนักงานใหญ่"));
    EXPECT_EQ(text(d, "partnerCard"), "3100");
    EXPECT_EQ(text(d, "shopAddress"), QStringLiteral("12 ถนนช้างคลาน  เชียงใหม่ 50000 "));
    EXPECT_EQ(text(d, "shopContact"), " Tel. 053-111 Email : shop@example.com");
    EXPECT_EQ(text(d, "shopTaxId"), QStringLiteral("เลขประจำตัวผู้เสียภาษี  0105551234567"));
    EXPECT_EQ(text(d, "totSub"), "280.00");
    // The discount item is placed but empty, since a header discount does not apply to this kind.
    // If the item were missing, the helper would return its marker and this would fail.
    EXPECT_EQ(text(d, "totDisc"), "");
    EXPECT_EQ(text(d, "totAfter"), "280.00");
    EXPECT_EQ(text(d, "totTax"), "19.60");
    EXPECT_EQ(text(d, "capTotTax"), QStringLiteral("ภาษี"));
    EXPECT_EQ(text(d, "tax_rate"), "7");
    EXPECT_EQ(text(d, "totGrand"), "299.60");
    EXPECT_EQ(text(d, "words"), words("299.60"));
    EXPECT_EQ(d.pages[0].texts("pro_no"), QStringList({"P1", "P2"}));
    EXPECT_EQ(d.pages[0].texts("price"), QStringList({"100.00", "180.00"}));
    // A delivery note: no receiver of the money, no payment block.
    EXPECT_TRUE(shown(d, "signCap1") && shown(d, "signCap2") && shown(d, "signCap4") && shown(d, "ack"));
    EXPECT_FALSE(shown(d, "signCap3") || shown(d, "payTitle") || shown(d, "payCheque"));

    // The same in English; a customer without a tax id gets the abbreviated Thai title.
    f->c->exec("UPDATE customer SET cust_card = ''");
    // The variant changes from 1 to 2, which turns the delivery titles into receipt titles. The
    // same request is used again below with the language switched.
    TradePrintValues v = f->values("ABCD2000123", 2);
    EXPECT_EQ(text(f->layout("TfPrnDO8", v), "title"), QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษีอย่างย่อ"));
    v.english = true;
    // Only the Thai title depends on the customer's tax id. The id is still cleared here, yet the
    // English title carries no abbreviated wording, and the subtitle is empty because the title is
    // already English.
    const Document& e = f->layout("TfPrnDO9", v);
    EXPECT_EQ(text(e, "title"), "RECEIPT/TAX INVOICE");
    EXPECT_EQ(text(e, "subtitle"), "");
    EXPECT_EQ(text(e, "capColFirst"), "No");
    EXPECT_EQ(text(e, "capTotTax"), "Tax");
    EXPECT_EQ(text(e, "signCap3"), "Collector");
    EXPECT_EQ(text(e, "payTitle"), "Being paid for");
    EXPECT_FALSE(shown(e, "payNote"));
    EXPECT_EQ(text(e, "shopTaxId"), "Tax Id.  0105551234567");
    // Only the brackets and the currency word are checked, so this does not fix the exact English
    // wording of the amount.
    EXPECT_TRUE(text(e, "words").startsWith("<") && text(e, "words").contains("Baht"))
        << text(e, "words").toStdString();
    EXPECT_EQ(e.pages[0].texts("lineNo"), QStringList({"1", "2"}));
    // The older generation keeps its Thai captions.
    EXPECT_EQ(text(f->layout("TPrnDO9", v), "capColFirst"), QStringLiteral("ลำดับที่"));
}

// A sale on the full page: the header's cash discount, no tax part; HIDE_DATE "0" hides the dates.
TEST_P(TradePrint, FullPageSaleDiscountAndDates) {
    // 1 x 1000 less the header's 50 gives 950, and with a tax rate of 0 the grand total equals the
    // amount after discount.
    f->header("ABCD1000001", "discount = 50");
    f->line("ABCD1000001", "P1", 1, 1000);
    f->settings("HIDE_DATE = '0'");
    const Document& d = f->layout("TPrnDO8", "ABCD1000001", 2);
    EXPECT_EQ(text(d, "title"), QStringLiteral("ใบเสร็จรับเงิน"));
    EXPECT_EQ(text(d, "totDisc"), "50.00");
    EXPECT_EQ(text(d, "totAfter"), "950.00");
    EXPECT_EQ(text(d, "totGrand"), "950.00");
    // For a plain sale the tax figure is placed with empty text, while its caption and the rate
    // are not placed at all. The next line checks that second half.
    EXPECT_EQ(text(d, "totTax"), "");
    EXPECT_FALSE(shown(d, "capTotTax") || shown(d, "tax_rate"));
    EXPECT_EQ(text(d, "words"), words("950.00"));
    EXPECT_FALSE(shown(d, "inv_date") || shown(d, "due_date"));
    EXPECT_TRUE(shown(d, "payTitle") && shown(d, "signCap3"));
}

// Which parts print on blank paper, on a pre-printed form and for a document set.
TEST_P(TradePrint, VisibilityByPaperAndVariant) {
    f->header("ABCD2000001");
    f->line("ABCD2000001", "P1", 1, 100, 0, 7);
    f->header("ABCD1000001");
    f->line("ABCD1000001", "P1", 1, 100);
    // One paper and variant combination with the groups of items expected on it. Each flag stands
    // for one representative item, or a pair of them, from its group.
    struct Case {
        const char* layout;
        const char* number;
        const char* paper;
        int variant;
        // frame, header caption, column caption, totals caption, title, office, tax-id line,
        // acknowledgement, first signature
        bool frame, capHead, capCol, capTot, title, shop, taxId, ack, sign;
    };
    // Only LINE1 "0" removes frames and captions; "7" acts like "1". Variant 0 removes them as
    // well, even on "1", and the title with them. The tax document then also loses its
    // acknowledgement and signatures, but the plain sale keeps both, which is why that row ends in
    // true, true.
    const Case cases[] = {
        {"TPrnDO8", "ABCD2000001", "1", 1, true, true, true, true, true, true, true, true, true},
        {"TPrnDO8", "ABCD2000001", "0", 1, false, false, false, false, true, true, true, true, true},
        {"TPrnDO8", "ABCD2000001", "7", 1, true, true, true, true, true, true, true, true, true},
        {"TPrnDO8", "ABCD2000001", "1", 0, false, false, false, false, false, true, true, false, false},
        {"TPrnDO8", "ABCD1000001", "1", 0, false, false, false, false, false, true, true, true, true},
        {"TfprnDO4s", "ABCD2000001", "1", 2, true, true, true, true, true, true, true, false, true},
        {"TfprnDO4s", "ABCD2000001", "0", 2, false, false, false, false, true, true, true, false, true},
        {"TfprnDO4s", "ABCD2000001", "1", 0, false, false, false, false, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        f->settings("LINE1 = ?", {c.paper});
        const Document& d = f->layout(c.layout, c.number, c.variant);
        const std::string what = std::string(c.layout) + " " + c.number + " paper " + c.paper + " variant " +
                                 std::to_string(c.variant);
        ASSERT_TRUE(d.ok()) << what;
        // The layouts in the table do not share one frame name, so either one counts as a frame.
        // Where no frame is expected, both have to be absent.
        EXPECT_EQ(shown(d, "frameHeadTop") || shown(d, "frameCust"), c.frame) << what;
        EXPECT_EQ(shown(d, "capHeadNo"), c.capHead) << what;
        EXPECT_EQ(shown(d, "capColName"), c.capCol) << what;
        EXPECT_EQ(shown(d, "capTotSub"), c.capTot) << what;
        EXPECT_EQ(shown(d, "title"), c.title) << what;
        EXPECT_EQ(shown(d, "shopName") && shown(d, "shopAddress"), c.shop) << what;
        EXPECT_EQ(shown(d, "shopTaxId"), c.taxId) << what;
        EXPECT_EQ(shown(d, "ack"), c.ack) << what;
        EXPECT_EQ(shown(d, "signCap1"), c.sign) << what;
        EXPECT_TRUE(shown(d, "docNo") && shown(d, "totGrand")) << what; // data always prints
    }
}

// A document of several pages repeats its header and the whole document's totals on every
// page; the line numbers and the quantity total run on across the pages.
TEST_P(TradePrint, SeveralPages) {
    f->header("ABCD1000002");
    // Fifteen lines have quantity 1.5 and fifteen have 2, which makes 22.5 + 30 = 52.5 pieces and,
    // at 10 each, the total of 525.00 expected on every page.
    for (int i = 0; i < 30; ++i)
        f->line("ABCD1000002", QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')), i % 2 ? 2 : 1.5, 10);
    const Document& d = f->layout("TPrnDO9", "ABCD1000002", 1);
    ASSERT_TRUE(d.ok());
    ASSERT_GE(d.pages.size(), 2u);
    // Both counters run over all pages and are never reset. At the top of a page, lines holds the
    // number of lines on the pages before it, so the page has to begin with lines + 1.
    int lines = 0;
    double quantity = 0;
    for (std::size_t p = 0; p < d.pages.size(); ++p) {
        const PlacedPage& page = d.pages[p];
        EXPECT_EQ(text(d, "title", int(p)), QStringLiteral("ใบส่งของ")) << p;
        EXPECT_EQ(text(d, "docNo", int(p)), "ABCD-1-000002") << p;
        EXPECT_EQ(text(d, "totGrand", int(p)), "525.00") << p;
        EXPECT_EQ(text(d, "words", int(p)), words("525.00")) << p;
        const QStringList numbers = page.texts("lineNo");
        // Stops the test before first() is called on an empty list, which Qt does not allow.
        ASSERT_FALSE(numbers.isEmpty());
        EXPECT_EQ(numbers.first().toInt(), lines + 1) << p;
        lines += int(numbers.size());
        for (const PlacedItem* it : page.all("pro_qty"))
            quantity += it->text.toDouble();
        // The page's own quantities have just been added, so the printed figure has to be the
        // running total up to and including this page, not the page's sum or the document's total.
        // Quantities of 1.5 and 2 are exact in binary, so plain equality works.
        EXPECT_EQ(text(d, "qtyTotal", int(p)).toDouble(), quantity) << p;
    }
    EXPECT_EQ(lines, 30);
    EXPECT_EQ(text(d, "qtyTotal", int(d.pages.size() - 1)), "52.5");
}

// The full page grows a line with a second description to print the lot and that line under
// the name; the half page prints the name and the second description in one line of fixed height.
TEST_P(TradePrint, DetailLines) {
    f->header("ABCD1000003");
    // Only the first line has a second description, while line() stores the lot LOT-1 on all
    // three. The lines after it show the height of a band without extra text.
    f->line("ABCD1000003", "P1", 1, 10, 0, 0, "S/N 2-77");
    f->line("ABCD1000003", "P2", 1, 10);
    f->line("ABCD1000003", "P3", 1, 10);
    // The heights are not read from the layout; they are measured as the distance between the
    // quantities of neighbouring lines. The first distance is the height of the line with a second
    // description, the second that of a plain line.
    struct Case {
        const char* layout;
        double first, second; // band heights, layout units
    };
    for (const Case& c : {Case{"TPrnDO8", 69, 25}, Case{"TfPrnDO9", 64, 20}, Case{"TfPrnDO8b", 67, 22},
                          Case{"TfPrnSTORE8", 64, 20}, Case{"TPrnDO4s", 21, 21}, Case{"TfprnDO9s", 21, 21},
                          Case{"TfPrnSTORE9s", 20, 20}}) {
        const Document& d = f->layout(c.layout, "ABCD1000003", 1);
        ASSERT_TRUE(d.ok()) << c.layout;
        // Three lines have to be found before the distances are taken, because the checks below
        // use the entries 0 to 2 directly.
        const auto qty = d.pages[0].all("pro_qty");
        ASSERT_EQ(qty.size(), 3u) << c.layout;
        EXPECT_NEAR(qty[1]->rect.top() - qty[0]->rect.top(), units(c.first), 1e-6) << c.layout;
        EXPECT_NEAR(qty[2]->rect.top() - qty[1]->rect.top(), units(c.second), 1e-6) << c.layout;
        // Equal heights mark the layouts with one fixed line, unequal ones those whose band grows.
        // The two groups print the descriptions through different items, so each needs its own
        // checks.
        if (c.first != c.second) {
            // LOT-1 appears once although every line has it stored, because these layouts print
            // the lot only on a line that also has a second description.
            EXPECT_EQ(d.pages[0].texts("attrib"), QStringList({"LOT-1"})) << c.layout;
            EXPECT_EQ(d.pages[0].texts("attrib2"), QStringList({"S/N 2-77"})) << c.layout;
        } else {
            // Name and second description are joined with a space, and the space stays when the
            // second part is empty.
            EXPECT_EQ(d.pages[0].texts("description"),
                      QStringList({QStringLiteral("สินค้า P1 S/N 2-77"), QStringLiteral("สินค้า P2 "),
                                   QStringLiteral("สินค้า P3 ")}))
                << c.layout;
            EXPECT_FALSE(shown(d, "attrib")) << c.layout;
        }
    }
}

// The half-page totals row: the discount and tax flags, the net amount never printed.
TEST_P(TradePrint, HalfPageTotals) {
    f->header("ABCD1000004", "discount = 20");
    f->line("ABCD1000004", "P1", 1, 500);
    // This document has a customer discount percentage but a header discount of 0. The percentage
    // is enough to print the discount caption and a figure of 0.00, yet it takes nothing off the
    // 500.00.
    f->header("ABCD1000005", "cust_disc = 5");
    f->line("ABCD1000005", "P1", 1, 500);
    f->header("ABCD2000006");
    f->line("ABCD2000006", "P1", 1, 100, 0, 7);
    struct Case {
        const char* layout;
        const char* number;
        int variant;
        bool haveVat;
        const char *sub, *disc, *tax, *grand;
        bool discCaption, taxCaption, rate, percent;
    };
    // Empty text means a figure that is placed but blank; the absent marker means the item is left
    // out. Variant 0 removes the captions and the percent sign and keeps the tax figure and its
    // rate. In the VAT-registered case the newer page leaves out the discount figure but still
    // subtracts it: 500 - 20 = 480.00.
    const Case cases[] = {
        {"TPrnDO9s", "ABCD1000004", 1, false, "500.00", "20.00", "", "480.00", true, false, false, false},
        {"TPrnDO4s", "ABCD1000005", 1, false, "500.00", "0.00", "", "500.00", true, false, false, false},
        {"TPrnDO9s", "ABCD2000006", 1, false, "100.00", "", "7.00", "107.00", false, true, true, true},
        {"TPrnDO9s", "ABCD2000006", 0, false, "100.00", "", "7.00", "107.00", false, false, true, false},
        // A VAT-registered business: the newer half page never prints the discount.
        {"TfprnDO9s", "ABCD1000004", 1, true, "500.00", "<absent>", "<absent>", "480.00", false, false, false,
         false},
        {"TfprnDO4s", "ABCD2000006", 2, true, "100.00", "<absent>", "7.00", "107.00", false, true, true,
         true},
        {"TfprnDO4s", "ABCD1000004", 2, false, "500.00", "20.00", "<absent>", "480.00", true, false, false,
         false},
    };
    for (const Case& c : cases) {
        TradePrintValues v = f->values(c.number, c.variant);
        // Set for each row because the default from values() does not vary. It is a property of
        // the business, separate from the document kind.
        v.haveVat = c.haveVat;
        const Document& d = f->layout(c.layout, v);
        const std::string what = std::string(c.layout) + " " + c.number + " v" + std::to_string(c.variant);
        ASSERT_TRUE(d.ok()) << what;
        EXPECT_EQ(text(d, "totSub"), c.sub) << what;
        EXPECT_EQ(text(d, "totDisc"), c.disc) << what;
        EXPECT_EQ(text(d, "totTax"), c.tax) << what;
        EXPECT_EQ(text(d, "totGrand"), c.grand) << what;
        EXPECT_EQ(shown(d, "capTotDisc"), c.discCaption) << what;
        EXPECT_EQ(shown(d, "capTotTax"), c.taxCaption) << what;
        EXPECT_EQ(shown(d, "tax_rate"), c.rate) << what;
        EXPECT_EQ(shown(d, "capTotPercent"), c.percent) << what;
        EXPECT_FALSE(shown(d, "capTotNet") || shown(d, "totNet")) << what;
    }
    // The newer half page: the reference, the customer's tax id and its branch text in brackets.
    f->c->exec("UPDATE customer SET cust_attn = ''");
    const Document& d = f->layout("TfprnDO9s", "ABCD1000004", 1);
    // With the branch text cleared the brackets are still printed, empty, after the address.
    EXPECT_EQ(text(d, "partnerLine"), QStringLiteral("99 หมู่ 2 เชียงใหม่ 50200  ()"));
    EXPECT_EQ(text(d, "refLine"), "Ref. PO-9");
    EXPECT_EQ(text(d, "partnerCard"), "3100");
    EXPECT_EQ(text(d, "signCap1"), QStringLiteral("ผู้ส่งของ"));
    EXPECT_EQ(text(d, "shopContact"), "Tel. 053-111 Email : shop@example.com");

    // English captions of the newer half page; the rules of kind and variant set theirs after.
    TradePrintValues v = f->values("ABCD2000006", 1);
    v.english = true;
    v.haveVat = true;
    const Document& e = f->layout("TfprnDO9s", v);
    EXPECT_EQ(text(e, "title"), "TAX INVOICE");
    // The full stop matters. Kind and variant rules replace the first English caption, which has
    // none, with this one. The purchase at the end of this test, which those rules leave alone,
    // still shows the caption without the full stop.
    EXPECT_EQ(text(e, "capHeadCustTaxId"), "Tax ID.");
    EXPECT_EQ(text(e, "capTotTax"), "VAT");
    EXPECT_EQ(text(e, "capColFirst"), "Code");
    EXPECT_EQ(text(e, "capTotGrand"), "Grand Total");
    EXPECT_EQ(text(e, "signCap1"), "Delivered By");
    EXPECT_EQ(text(e, "shopTaxId"), "Tax Id.  0105551234567");
    v.number = "PUR03000009"; // a kind the title rules leave alone keeps the first English twin
    // The request was made for another number, so the kind has to be changed together with it. The
    // header can still be stored afterwards, because nothing is read before layout() runs.
    v.kind = 3;
    f->header("PUR03000009", {}, {}, "order0");
    EXPECT_EQ(text(f->layout("TfprnDO9s", v), "capHeadCustTaxId"), "Tax ID");
}

// Purchases print from the purchase tables with the supplier as partner.
TEST_P(TradePrint, PurchaseFromPurchaseTables) {
    // Stored in order0, so header() gives it the supplier. Kind 3 comes from the fifth character
    // of PUR03000001, and the tax rate is 0, so 4 x 25 prints as 100.00.
    f->header("PUR03000001", {}, {}, "order0");
    f->line("PUR03000001", "P9", 4, 25, 0, 0, {}, "order1");
    // One half page of the older generation and one full page of the newer, so the choice of
    // tables is checked for both page sizes and both generations.
    for (const char* layout : {"TPrnDO9s", "TfPrnDO8"}) {
        TradePrintValues v = f->values("PUR03000001", 2);
        const Document& d = f->layout(layout, v);
        ASSERT_TRUE(d.ok()) << layout;
        EXPECT_EQ(text(d, "title"), QStringLiteral("ใบสั่งซื้อ")) << layout;
        EXPECT_EQ(text(d, "capHeadCustName"), QStringLiteral("ผู้ขาย")) << layout;
        EXPECT_EQ(d.pages[0].texts("pro_no"), QStringList({"P9"})) << layout;
        EXPECT_EQ(text(d, "totGrand"), "100.00") << layout;
    }
    EXPECT_EQ(text(f->layout("TfPrnDO8", "PUR03000001"), "partnerLine1"), QStringLiteral("1 ถนนหลวง"));
}

// The older generation reads its branch's settings row, the first row when its branch has none;
// the newer one reads the first row.
TEST_P(TradePrint, SettingsRowOfTheBranch) {
    f->c->exec("INSERT INTO Sorvigsys (OF_ID, OF_NO, OF_NAME, LINE1, LINE4, TYPE_VAT) VALUES (2, '02', ?, "
               "'1', '0', '1')",
               {QStringLiteral("สาขาสอง")});
    // The office number is stored with a leading space and still has to match the settings row
    // '02', so the comparison cannot be an exact one on the stored text.
    f->header("ABCD2000010", "of_no = ' 02'");
    f->line("ABCD2000010", "P1", 1, 107, 0, 7);
    // No settings row has the office number 009, so this document has to fall back to the first
    // row.
    f->header("ABCD2000011", "of_no = '009'");
    f->line("ABCD2000011", "P1", 1, 107, 0, 7);
    const Document& older = f->layout("TPrnDO8", "ABCD2000010");
    EXPECT_EQ(text(older, "shopName"), QStringLiteral("สาขาสอง"));
    // The second row has VAT mode '1', so the 107 already contains its tax. With the first row's
    // mode '0' the total would be 107 x 1.07 = 114.49, so this also shows that the mode comes from
    // the branch row and not just the name.
    EXPECT_EQ(text(older, "totGrand"), "107.00"); // that row's VAT included in prices
    EXPECT_EQ(text(f->layout("TPrnDO9s", "ABCD2000011"), "shopName"), QStringLiteral("ร้านช่างดี"));
    // The same branch document on the newer layout: the row for branch 02 exists but is passed
    // over in favour of the first.
    EXPECT_EQ(text(f->layout("TfPrnDO8", "ABCD2000010"), "shopName"), QStringLiteral("ร้านช่างดี"));
}

// A number whose header is gone prints nothing and says so; no settings row at all prints the
// empty office block.
TEST_P(TradePrint, MissingHeaderPrintsNothing) {
    // No header with this number is ever stored. The document reports failure, has no pages, and
    // tells the user once, naming the number.
    const Document& d = f->layout("TfPrnDO8", "ABCD2999999");
    EXPECT_FALSE(d.ok());
    EXPECT_TRUE(d.pages.empty());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.last().contains("ABCD2999999")) << messages.last().toStdString();

    // A header without any lines, so the totals are those of an empty row set and the grand total
    // prints as 0.00.
    f->header("ABCD1000012");
    f->c->exec("DELETE FROM Sorvigsys");
    const Document& e = f->layout("TPrnDO8", "ABCD1000012");
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(text(e, "shopName"), "");
    EXPECT_EQ(text(e, "totGrand"), "0.00");
    // With no settings row there is no stored top margin to shift the page, and the bottom margin
    // has its plain value of 12.5.
    EXPECT_DOUBLE_EQ(e.page.margins.bottom, 12.5);
}

// The logo prints only when LINE4 asks for it; a missing file is said once and the document
// prints without it, the office name at the left edge.
TEST_P(TradePrint, LogoSwitchAndMissingLogo) {
    f->header("ABCD1000013");
    // Equal to the PRN_LEFT that the set-up stores. The office name is expected ten layout units
    // to the right of it when there is no logo.
    const double left = 5.08;
    const Document& off = f->layout("TfPrnDO8", "ABCD1000013");
    EXPECT_FALSE(shown(off, "logo"));
    EXPECT_NEAR(off.pages[0].find("shopName")->rect.left(), left + units(10), 1e-6);
    f->settings("LINE4 = '1'");
    const Document& missing = f->layout("TfPrnDO8", "ABCD1000013");
    ASSERT_TRUE(missing.ok());
    EXPECT_FALSE(shown(missing, "logo"));
    EXPECT_NEAR(missing.pages[0].find("shopName")->rect.left(), left + units(10), 1e-6);
    // Two layouts have been built by now, but the first had the logo switched off and so had
    // nothing to report. The single message comes from the second.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.last().contains("logo.bmp"));
    QImage logo(60, 60, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    // Saved into the folder the request names as application path, under the name the message
    // asked for, so the next layouts find it.
    ASSERT_TRUE(logo.save(f->dir.filePath("logo.bmp"), "BMP"));
    for (const char* name : {"TfPrnDO8", "TPrnDO4s"}) {
        const Document& with = f->layout(name, "ABCD1000013");
        ASSERT_TRUE(shown(with, "logo")) << name;
        // With a logo in place the office name moves from the left edge to the right of the
        // picture, so the two do not overlap.
        EXPECT_GT(with.pages[0].find("shopName")->rect.left(), with.pages[0].find("logo")->rect.right())
            << name;
    }
    // The count is unchanged from before, so neither of the layouts that found the file added a
    // message.
    EXPECT_EQ(messages.shown.size(), 1u);
}

// Negative margins are passed on; the bands that would fall off the paper are kept on it.
TEST_P(TradePrint, MarginsPassedOnAndBandsKeptOnPaper) {
    f->header("ABCD1000014");
    f->line("ABCD1000014", "P1", 1, 10);
    // The top margin to store, the bottom margin that has to follow from it, and the height of the
    // paper in millimetres. The half page is 139.7 high, half of 279.4.
    struct Case {
        const char* layout;
        double top, bottom, paper;
    };
    // A larger top margin is taken off the bottom: on the full page 12.5 - 20 = -7.5 and 12.5 + 4
    // = 16.5. A negative result is not cut to 0.
    for (const Case& c : {Case{"TPrnDO8", 20, -7.5, 279.4}, Case{"TfprnDO9s", 30, -8, 139.7},
                          Case{"TfPrnDO9", -4, 16.5, 279.4}}) {
        f->settings("PRN_TOP = ?", {c.top});
        const Document& d = f->layout(c.layout, "ABCD1000014");
        ASSERT_TRUE(d.ok()) << c.layout;
        EXPECT_DOUBLE_EQ(d.page.margins.top, c.top) << c.layout;
        EXPECT_DOUBLE_EQ(d.page.margins.bottom, c.bottom) << c.layout;
        // The margins alone would push some bands over an edge, so each item of the first page is
        // tested against the paper itself. The small tolerance absorbs rounding in the conversion
        // of units.
        for (const PlacedItem& it : d.pages[0].items) {
            EXPECT_GE(it.rect.top(), -1e-6) << c.layout << " " << it.name.toStdString();
            EXPECT_LE(it.rect.bottom(), c.paper + 1e-6) << c.layout << " " << it.name.toStdString();
        }
    }
}

// The credit note: its number, the former value of each credited invoice counted once, the
// credit and its VAT, and the words of the total without its sign.
TEST_P(TradePrint, CreditNote) {
    // The credited invoice is worth 2 x 107 + 50 = 264, its full former value, whatever part of it
    // is credited later. The second one is worth 300.
    f->header("INV12000001");
    f->line("INV12000001", "A", 2, 107, 0, 7);
    f->line("INV12000001", "B", 1, 50, 0, 7);
    f->header("INV12000002");
    f->line("INV12000002", "C", 1, 300, 0, 7);
    // The note has inv_type '0', but its number has '2' in fifth place, so the request is still
    // made for kind 2. No settings row exists for office 777, which tests the fallback to the
    // first row.
    f->header("ABCD2000123", "inv_type = '0', ref_order = ?, of_no = '777'", {QStringLiteral("สินค้าชำรุด")});
    // Lines of two invoices, interleaved as entered.
    f->line("ABCD2000123", "A", -2, 107, 0, 7, {}, "invoice1", "INV12000001");
    // The second invoice's line is stored between the two lines of the first. A layout that added
    // the former value at each change of invoice in stored order would count 264 twice.
    f->line("ABCD2000123", "C", -1, 50, 10, 7, {}, "invoice1", "INV12000002");
    f->line("ABCD2000123", "B", -1, 50, 0, 7, {}, "invoice1", "INV12000001");
    f->settings("TYPE_VAT = '1'");
    const Document& d = f->layout("TfprnNOTE8_1_1", "ABCD2000123", 1);
    ASSERT_TRUE(d.ok()) << d.error.toStdString();
    EXPECT_EQ(text(d, "docNo"), "ABCD-2-000123");
    EXPECT_EQ(text(d, "title"), QStringLiteral("ใบลดหนี้ / ใบกำกับภาษี"));
    EXPECT_EQ(text(d, "shopName"), QStringLiteral("ร้านช่างดี")); // no row for office 777: the first row
    // The references are expected grouped by invoice, not in the order of entry, with the number
    // split by hyphens like the document's own.
    EXPECT_EQ(d.pages[0].texts("refNo"), QStringList({"INV1-2-000001", "INV1-2-000001", "INV1-2-000002"}));
    // Former values 264 + 300; credit -214 - 50 - 45 = -309 with VAT included.
    EXPECT_EQ(text(d, "totOld"), "564.00");
    // The corrected value is the former value plus the negative credit: 564 - 309 = 255.
    EXPECT_EQ(text(d, "totTrue"), "255.00");
    // The tax contained in -309 at 7 percent: -309 + 288.785 = about -20.215. The credit without
    // tax is then about -288.785, and the two add up to -309.00 again.
    const double vat = -309 - -309 / 1.07;
    EXPECT_EQ(text(d, "totTax"), tamra::documents::moneyText(vat));
    EXPECT_EQ(text(d, "totCredit"), tamra::documents::moneyText(-309 - vat));
    EXPECT_EQ(text(d, "totGrand"), "-309.00");
    EXPECT_EQ(text(d, "words"), words("309.00"));
    EXPECT_EQ(text(d, "ref_order"), QStringLiteral("สินค้าชำรุด"));
    EXPECT_EQ(text(d, "shopTaxId"), QStringLiteral("เลขประจำตัวผู้เสียภาษี  0105551234567"));

    // A pre-printed form keeps the title, the office block, the line-date caption, the
    // signature captions and the figures.
    f->settings("LINE1 = '0', TYPE_VAT = '0'");
    // The VAT mode has just been changed to '0' along with the paper, so the same lines now have
    // tax added and the total becomes -309 x 1.07 = -330.63.
    TradePrintValues v = f->values("ABCD2000123", 1);
    v.english = true;
    const Document& e = f->layout("TfprnNOTE8_1_1", v);
    EXPECT_EQ(text(e, "title"), "Credit Note / Tax Invoice");
    EXPECT_EQ(text(e, "capLineDate"), "Date");
    EXPECT_EQ(text(e, "signCap2"), "Delivered");
    for (const char* hidden : {"frameCust", "frameSignBox1", "capHeadCustNo", "capColRef", "capTotOld",
                               "capTotTax", "capTotPercent", "capTotReason"})
        EXPECT_FALSE(shown(e, hidden)) << hidden;
    EXPECT_EQ(text(e, "totGrand"), tamra::documents::moneyText(-309 * 1.07));
    EXPECT_EQ(text(e, "shopTaxId"), "Tax ID 0105551234567");
    EXPECT_TRUE(text(e, "words").contains("Baht")) << text(e, "words").toStdString();
}

// A carried-over note has a positive total and prints its words.
TEST_P(TradePrint, CreditNoteWordsOfPositiveTotal) {
    f->header("ABCD2000124", "inv_type = '0'");
    // The line refers to an invoice that is not stored, so its former value is 0.00 and the note
    // still prints. The quantity is positive and the rate 0, which gives a total of 100.00.
    f->line("ABCD2000124", "A", 1, 100, 0, 0, {}, "invoice1", "INV12000009");
    const Document& d = f->layout("TfprnNOTE8_1_1", "ABCD2000124");
    EXPECT_EQ(text(d, "totGrand"), "100.00");
    EXPECT_EQ(text(d, "words"), words("100.00"));
    EXPECT_EQ(text(d, "totOld"), "0.00");
}

// The Letter-page patches: 8b always prints the full tax-invoice title in 14-pt data without
// the customer's tax id; the letterhead page prints no shop block, no signatures and, for a
// document set, no caption or frame at all.
TEST_P(TradePrint, LetterPagePatches) {
    f->header("ABCD2000020");
    f->line("ABCD2000020", "P1", 1, 100, 0, 7);
    f->c->exec("UPDATE customer SET cust_card = ''");
    const Document& b = f->layout("TfPrnDO8b", "ABCD2000020", 1);
    // The customer has no tax id at this point. TfPrnDO8 would use the abbreviated title in that
    // case; this layout does not.
    EXPECT_EQ(text(b, "title"), QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษี"));
    EXPECT_FALSE(shown(b, "partnerAttn") || shown(b, "capHeadCustTaxId") || shown(b, "partnerCard"));
    EXPECT_EQ(b.pages[0].find("cust_name")->font.size, 14);
    // The control for the line above: the same item of the same document on the unpatched page
    // stays at 12 points. This call replaces the document that b refers to, so b must not be used
    // after it.
    EXPECT_EQ(f->layout("TfPrnDO8", "ABCD2000020", 1).pages[0].find("cust_name")->font.size, 12);

    f->settings("LINE4 = '1'"); // no logo file: the letterhead page does not look for one
    // Variant 1 keeps captions and frames and variant 0 drops them; the figures, the customer name
    // and the branch text are expected in both.
    for (int variant : {1, 0}) {
        const Document& h = f->layout("TfPrnDO8head", "ABCD2000020", variant);
        ASSERT_TRUE(h.ok());
        for (const char* absent :
             {"logo", "title", "subtitle", "shopName", "shopTaxId", "ack", "payTitle", "signCap1"})
            EXPECT_FALSE(shown(h, absent)) << absent;
        EXPECT_EQ(shown(h, "capHeadNo") && shown(h, "frameCust") && shown(h, "capTotSub"), variant == 1);
        EXPECT_EQ(shown(h, "capTotPercent"), variant == 1);
        EXPECT_EQ(text(h, "totTax"), "7.00");
        EXPECT_EQ(text(h, "tax_rate"), "7");
        EXPECT_EQ(text(h, "totGrand"), "107.00");
        EXPECT_EQ(text(h, "partnerAttn"), QStringLiteral("สำนักงานใหญ่"));
        EXPECT_EQ(text(h, "cust_name"), QStringLiteral("คุณสมชาย"));
    }
    // Covers the whole test. The logo was switched on with no file there, so a search for it would
    // have left a message.
    EXPECT_TRUE(messages.shown.empty());
}

// The renewed page: its own titles and signatures, the register's customer name, the shop's tax
// id alone, fixed-point totals, the words of a negative total without its sign, dates always.
TEST_P(TradePrint, RenewedPage) {
    // HIDE_DATE '0' makes other full pages drop their dates. Here both dates are still expected.
    f->settings("TYPE_VAT = '1', HIDE_DATE = '0'");
    f->header("ABCD2000021");
    f->line("ABCD2000021", "P1", 1, 100, 0, 7);
    f->header("ABCD1000022");
    f->line("ABCD1000022", "P1", -2, 125);
    const Document& d = f->layout("TfPrnDO8new", "ABCD2000021", 2);
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(text(d, "totTax"), "6.54");
    EXPECT_EQ(text(d, "totSub"), "93.46");
    EXPECT_EQ(text(d, "totGrand"), "100.00");
    // The page shows two decimals, 6.54 and 93.46, while the totals kept by the document have
    // four. Reading them from the document shows that the fixed-point calculation was used, which
    // the rounded text alone could not.
    EXPECT_EQ(f->doc->totals().TaxTotal, 6.5421);
    EXPECT_EQ(f->doc->totals().Subtotal, 93.4579);
    EXPECT_EQ(text(d, "title"), QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี"));
    EXPECT_EQ(text(d, "subtitle"), "RECEIPT/TAX INVOICE");
    EXPECT_EQ(text(d, "signCap4"), QStringLiteral("ผู้จัดการ"));
    // The register's name, unlike the other pages, which print the name stored in the document
    // header.
    EXPECT_EQ(text(d, "partnerName"), QStringLiteral("สมชาย ใจดี"));
    EXPECT_EQ(text(d, "partnerLine"), QStringLiteral("99 หมู่ 2  เชียงใหม่ 50200 Tel. 081-1"));
    EXPECT_EQ(text(d, "shopTaxId"), "0105551234567");
    EXPECT_EQ(text(d, "inv_date"), "01/03/2568");
    EXPECT_EQ(text(d, "due_date"), "31/03/2568");

    // The plain sale in both languages. Its fourth signature caption differs from that of the tax
    // document above, so the caption depends on the kind as well as on the language.
    struct Case {
        bool english;
        const char *title, *subtitle, *fourth;
    };
    for (const Case& c : {Case{false, "ใบส่งของ", "DELIVERY ORDER", "ผู้มีอำนาจ"},
                          Case{true, "DELIVERY ORDER", "", "Authorized"}}) {
        TradePrintValues v = f->values("ABCD1000022", 1);
        v.english = c.english;
        const Document& e = f->layout("TfPrnDO8new", v);
        EXPECT_EQ(text(e, "title"), QString::fromUtf8(c.title)) << c.english;
        EXPECT_EQ(text(e, "subtitle"), QString::fromUtf8(c.subtitle)) << c.english;
        EXPECT_EQ(text(e, "signCap4"), QString::fromUtf8(c.fourth)) << c.english;
        EXPECT_EQ(text(e, "totGrand"), "-250.00") << c.english;
        // The total is -2 x 125 = -250.00 and keeps its sign as a figure, but the words are made
        // from 250.00.
        EXPECT_EQ(text(e, "words"),
                  c.english ? "<" + tamra::BahtTextEnglish("250.00") + ">" : words("250.00"));
    }
    TradePrintValues english = f->values("ABCD2000021", 1);
    english.english = true;
    const Document& en = f->layout("TfPrnDO8new", english);
    // Two spaces are expected in the shop's caption and one in the customer's on the next line;
    // they are separate texts.
    EXPECT_EQ(text(en, "shopTaxIdCaption"), "Tax  ID.");
    EXPECT_EQ(text(en, "capHeadCustTaxId"), "Tax ID.");
    EXPECT_EQ(text(en, "title"), "TAX INVOICE");
    // A pre-printed form keeps the shop tax-id caption; a document set hides the boxes.
    f->settings("LINE1 = '0'");
    // Pre-printed paper and variant 0 together, the combination that hides the most. The shop's
    // tax-id caption has to survive both.
    const Document& form = f->layout("TfPrnDO8new", "ABCD2000021", 0);
    EXPECT_TRUE(shown(form, "shopTaxIdCaption"));
    for (const char* hidden :
         {"frameNoDate", "frameSale", "frameDue", "capHeadCustTaxId", "title", "ack", "signCap4"})
        EXPECT_FALSE(shown(form, hidden)) << hidden;
}

// The requisitions print items and quantities only, with their own titles and signatures.
TEST_P(TradePrint, Requisitions) {
    // The lines have prices although a requisition prints none, so the checks for absent prices
    // and totals are made on a document that has them.
    f->header("ABCD1000030");
    f->line("ABCD1000030", "P1", 3, 100, 0, 0, "S/N 9");
    f->header("ABCD2000031");
    f->line("ABCD2000031", "P1", 1, 100, 0, 7);
    struct Case {
        const char* number;
        int variant;
        bool english;
        const char *title, *partner, *sign1, *sign2;
    };
    // The two signature captions turn English only in the plain-sale row; the English tax document
    // keeps them in Thai under an English title. Variant 0 leaves out all four captions but not
    // the number, the shop's tax id or the quantities.
    const Case cases[] = {
        {"ABCD1000030", 1, false, "ใบส่งของชั่วคราว", "ชื่อลูกค้า", "เจ้าหน้าที่", "ผู้เบิก"},
        {"ABCD1000030", 2, false, "ใบเบิกสินค้า", "ผู้เบิก", "เจ้าหน้าที่", "ผู้เบิก"},
        {"ABCD1000030", 1, true, "REQUISITION", "Name", "Officer", "Predecessor"},
        {"ABCD2000031", 2, true, "REQUISITION", "Name", "เจ้าหน้าที่", "ผู้เบิก"},
        {"ABCD2000031", 0, false, "<absent>", "<absent>", "<absent>", "<absent>"},
    };
    for (const Case& c : cases) {
        TradePrintValues v = f->values(c.number, c.variant);
        v.english = c.english;
        const Document& d = f->layout("TfPrnSTORE9s", v);
        const std::string what =
            std::string(c.number) + " v" + std::to_string(c.variant) + " en" + std::to_string(c.english);
        ASSERT_TRUE(d.ok()) << what;
        EXPECT_EQ(text(d, "title"), QString::fromUtf8(c.title)) << what;
        EXPECT_EQ(text(d, "capHeadCustName"), QString::fromUtf8(c.partner)) << what;
        EXPECT_EQ(text(d, "signCap1"), QString::fromUtf8(c.sign1)) << what;
        EXPECT_EQ(text(d, "signCap2"), QString::fromUtf8(c.sign2)) << what;
        EXPECT_TRUE(shown(d, "docNo") && shown(d, "shopTaxId") && shown(d, "pro_qty")) << what;
    }
    // The full-page requisition uses signature places 2 and 4, where the half page uses 1 and 2,
    // so it is checked separately.
    TradePrintValues v = f->values("ABCD1000030", 2);
    v.english = true;
    f->settings("HIDE_DATE = '0'");
    const Document& d = f->layout("TfPrnSTORE8", v);
    EXPECT_EQ(text(d, "title"), "REQUISITION");
    EXPECT_EQ(text(d, "capHeadCustName"), "Name");
    EXPECT_EQ(text(d, "signCap2"), "Officer");
    EXPECT_EQ(text(d, "signCap4"), "Predecessor");
    EXPECT_EQ(text(d, "ack"), "** Received above goods in good order and condition");
    // This page obeys the HIDE_DATE switch, unlike the renewed page tested above.
    EXPECT_FALSE(shown(d, "inv_date"));
    EXPECT_FALSE(shown(d, "frameSign1") || shown(d, "signCap1"));
    EXPECT_TRUE(shown(d, "frameSign2") && shown(d, "frameSign4"));
    // Variant 1 is a delivery title, not a requisition title, and even then neither size shows
    // prices, totals, terms or a third signature.
    for (const char* name : {"TfPrnSTORE8", "TfPrnSTORE9s"}) {
        const Document& e = f->layout(name, "ABCD1000030", 1);
        for (const char* absent : {"unit_price", "price", "totSub", "totGrand", "words", "capTotSub",
                                   "due_date", "cust_cre", "signCap3", "frameSign3"})
            EXPECT_FALSE(shown(e, absent)) << name << " " << absent;
    }
}

// The purchase order and the quotation: their own tables, titles and captions by kind,
// generation and language, the totals of their VAT and plain kinds, two signature places.
TEST_P(TradePrint, OrderAndQuotation) {
    // 3 x 200 less 10 percent is 540, and the header discount of 20 leaves 520. header() gives
    // tmpord documents customer C001, so the supplier has to be set with the UPDATE that follows
    // the line.
    f->header("ORD05000001", "discount = 20", {}, "tmpord");
    f->line("ORD05000001", "P1", 3, 200, 10, 0, {}, "tmpord1");
    f->c->exec("UPDATE tmpord SET cust_no = 'S001' WHERE inv_no = 'ORD05000001'");
    // The stored discount of 30 is there to be ignored: this kind carries VAT, so 10 x 100 =
    // 1,000.00 stays whole and 70.00 tax makes 1,070.00.
    f->header("ORD06000002", "discount = 30", {}, "tmpord");
    f->line("ORD06000002", "P1", 10, 100, 0, 7, {}, "tmpord1");
    f->header("QUO08000003", {}, {}, "quotation");
    f->line("QUO08000003", "P1", 1, 100, 0, 7, "S/N 1", "quotation1");
    f->settings("FOOT1 = ?", {QStringLiteral("ราคานี้ยืนยัน 15 วัน")});
    struct Case {
        const char *layout, *number;
        bool english, haveVat;
        const char *title, *tax, *note, *ref, *issuer, *sub, *disc, *after, *taxFigure, *grand;
        bool rate, percent;
    };
    // VAT registration decides the tax caption and percent sign on the newer quotation only:
    // without it the caption is empty, though the rate and the figure 7.00 still print. The older
    // quotation and both purchase orders with VAT show their captions with the flag off. The
    // footer text from the settings appears on the newer quotation and not on the older one.
    const Case cases[] = {
        {"TPrnORD3", "ORD05000001", false, false, "ใบสั่งซื้อ", "", "*** จัดส่งสินค้าตามรายการข้างบนนี้", "อ้างถึง",
         "ผู้สั่งซื้อ", "540.00", "20.00", "520.00", "", "520.00", false, false},
        {"TfPrnORD3", "ORD05000001", false, false, "ใบสั่งซื้อ", "", "*** ", "Ref.", "ผู้สั่งซื้อ", "540.00", "20.00",
         "520.00", "", "520.00", false, false},
        {"TfPrnORD3", "ORD06000002", true, false, "Purchase Order", "VAT", "", "Ref.", "Order by", "1,000.00",
         "", "1,000.00", "70.00", "1,070.00", true, true},
        {"TPrnORD3", "ORD06000002", false, false, "ใบสั่งซื้อ", "ภาษี [VAT]", "*** จัดส่งสินค้าตามรายการข้างบนนี้",
         "อ้างถึง", "ผู้สั่งซื้อ", "1,000.00", "", "1,000.00", "70.00", "1,070.00", true, true},
        {"TfPrnQUO3", "QUO08000003", false, false, "ใบเสนอราคา", "", "ราคานี้ยืนยัน 15 วัน", "Ref.", "ผู้เสนอราคา",
         "100.00", "", "100.00", "7.00", "107.00", true, false},
        {"TfPrnQUO3", "QUO08000003", true, true, "Quotation", "Vat", "ราคานี้ยืนยัน 15 วัน", "Ref.",
         "Quotation by", "100.00", "", "100.00", "7.00", "107.00", true, true},
        {"TPrnQUO3", "QUO08000003", false, false, "ใบเสนอราคา", "ภาษี [VAT]", "", "อ้างถึง", "ผู้เสนอราคา",
         "100.00", "", "100.00", "7.00", "107.00", true, true},
    };
    for (const Case& c : cases) {
        TradePrintValues v = f->values(c.number, 1);
        v.english = c.english;
        v.haveVat = c.haveVat;
        const Document& d = f->layout(c.layout, v);
        const std::string what = std::string(c.layout) + " " + c.number + " en" + std::to_string(c.english);
        ASSERT_TRUE(d.ok()) << what;
        EXPECT_EQ(text(d, "title"), QString::fromUtf8(c.title)) << what;
        EXPECT_EQ(text(d, "subtitle"), "") << what;
        EXPECT_EQ(text(d, "capTotTax"), QString::fromUtf8(c.tax)) << what;
        EXPECT_EQ(text(d, "note"), QString::fromUtf8(c.note)) << what;
        EXPECT_EQ(text(d, "capHeadRef"), QString::fromUtf8(c.ref)) << what;
        EXPECT_EQ(text(d, "signCap1"), QString::fromUtf8(c.issuer)) << what;
        EXPECT_EQ(text(d, "signCap4"), c.english ? "Manager" : QStringLiteral("ผู้จัดการ")) << what;
        EXPECT_FALSE(shown(d, "signCap2") || shown(d, "frameSign3") || shown(d, "payTitle") ||
                     shown(d, "ack"))
            << what;
        EXPECT_EQ(text(d, "totSub"), c.sub) << what;
        EXPECT_EQ(text(d, "totDisc"), c.disc) << what;
        EXPECT_EQ(text(d, "totAfter"), c.after) << what;
        EXPECT_EQ(text(d, "totTax"), c.taxFigure) << what;
        EXPECT_EQ(text(d, "totGrand"), c.grand) << what;
        EXPECT_EQ(shown(d, "tax_rate"), c.rate) << what;
        EXPECT_EQ(shown(d, "capTotPercent"), c.percent) << what;
    }
    // Partners: the supplier register for a purchase order; the newer quotation has no due date
    // and names its term the price validity term.
    const Document& po = f->layout("TfPrnORD3", "ORD05000001");
    // The address comes from the supply table, where the order's partner code S001 is registered.
    EXPECT_EQ(text(po, "partnerLine1"), QStringLiteral("1 ถนนหลวง"));
    EXPECT_EQ(text(po, "capHeadCustName"), QStringLiteral("ชื่อผู้ขาย"));
    EXPECT_FALSE(shown(po, "partnerCard"));
    const Document& quo = f->layout("TfPrnQUO3", "QUO08000003");
    EXPECT_EQ(text(quo, "capHeadTerm"), QStringLiteral("กำหนดยืนราคา"));
    EXPECT_EQ(text(quo, "capHeadSale"), QStringLiteral("ผู้เสนอราคา"));
    // The line does have a second description stored, S/N 1, so its absence is the layout's choice
    // and not missing data.
    EXPECT_FALSE(shown(quo, "due_date") || shown(quo, "attrib2"));
    // The older quotation prints a lot on its own on a band of two lines.
    f->c->exec("UPDATE quotation1 SET attrib2 = ''");
    // The second description has just been cleared, so the lot stands alone. The growing pages in
    // DetailLines leave the lot out in that situation.
    const Document& old = f->layout("TPrnQUO3", "QUO08000003");
    EXPECT_EQ(old.pages[0].texts("attrib"), QStringList({"LOT-1"}));
    EXPECT_FALSE(shown(old, "attrib2"));
    // A pre-printed form keeps the note and the two signature captions, not their lines.
    f->settings("LINE1 = '0'");
    // The VAT order is used here because it normally has a tax caption and percent sign; their
    // absence is therefore due to the paper.
    const Document& form = f->layout("TPrnORD3", "ORD06000002");
    EXPECT_TRUE(shown(form, "note") && shown(form, "signCap1") && shown(form, "signCap4"));
    EXPECT_FALSE(shown(form, "frameSign1") || shown(form, "capTotTax") || shown(form, "capTotPercent"));
}

// The bilingual pages: titles and captions by kind, variant and paper, the number as stored, one
// address line without the fax, the language setting ignored.
TEST_P(TradePrint, BilingualPages) {
    f->header("ABCD2000040");
    f->line("ABCD2000040", "P1", 2, 100, 0, 7, "S/N 4");
    f->header("ABCD1000041");
    f->line("ABCD1000041", "P1", 2, 100);
    f->c->exec("UPDATE customer SET cust_fax = '02-9'");
    struct Case {
        const char *number, *paper;
        int variant;
        const char *title, *subtitle, *rateCaption, *taxCaption;
        bool rate, tax, payment, sender, collector, collectorLine, receiver, frames, capHead;
    };
    // An empty caption and an absent one differ here too. A plain sale in variant 2 has its tax
    // figure and rate left out, but in variant 0 both are placed, even for the plain sale. Variant
    // 0 also gives the plain sale a title of its own and the tax document an empty one. Paper "0"
    // keeps titles and sender and receiver captions but drops frames and bilingual headings.
    const Case cases[] = {
        {"ABCD2000040", "1", 1, "ใบส่งสินค้าและใบกำกับภาษี", "TAX INVOICE", "อัตราภาษี", "ภาษี  [ VAT ]", true, true,
         false, true, false, false, true, true, true},
        {"ABCD1000041", "1", 2, "ใบเสร็จรับเงิน", "RECEIPT", "", "", false, false, true, true, true, true, true,
         true, true},
        {"ABCD2000040", "1", 0, "", "", "<absent>", "<absent>", true, true, false, false, false, false, false,
         false, false},
        {"ABCD1000041", "1", 0, "ใบส่งของชั่วคราว", "", "<absent>", "<absent>", true, true, false, false, false,
         false, false, false, false},
        {"ABCD2000040", "0", 1, "ใบส่งสินค้าและใบกำกับภาษี", "TAX INVOICE", "<absent>", "<absent>", true, true,
         false, true, false, false, true, false, false},
    };
    // One older and one newer page run through the same table, so both generations are held to
    // identical results.
    for (const char* layout : {"TPrnDO2", "TfPrnDO1"})
        for (const Case& c : cases) {
            f->settings("LINE1 = ?", {c.paper});
            TradePrintValues v = f->values(c.number, c.variant);
            v.english = true; // changes nothing here
            const Document& d = f->layout(layout, v);
            const std::string what =
                std::string(layout) + " " + c.number + " paper " + c.paper + " v" + std::to_string(c.variant);
            ASSERT_TRUE(d.ok()) << what;
            EXPECT_EQ(text(d, "title"), QString::fromUtf8(c.title)) << what;
            EXPECT_EQ(text(d, "subtitle"), QString::fromUtf8(c.subtitle)) << what;
            EXPECT_EQ(text(d, "capHeadRate"), QString::fromUtf8(c.rateCaption)) << what;
            EXPECT_EQ(text(d, "capTotTax"), QString::fromUtf8(c.taxCaption)) << what;
            EXPECT_EQ(shown(d, "tax_rate"), c.rate) << what;
            EXPECT_EQ(shown(d, "totTax"), c.tax) << what;
            EXPECT_EQ(shown(d, "payCheque"), c.payment) << what;
            EXPECT_EQ(shown(d, "signCapSender") && shown(d, "signCapSenderEn"), c.sender) << what;
            EXPECT_EQ(shown(d, "signCapCollector"), c.collector) << what;
            EXPECT_EQ(shown(d, "frameSignCollector"), c.collectorLine) << what;
            EXPECT_EQ(shown(d, "signCapReceiver"), c.receiver) << what;
            // Three frames from different parts of the page are joined, so a true expectation
            // needs all of them.
            EXPECT_EQ(shown(d, "frameCust") && shown(d, "frameTerms") && shown(d, "frameSignReceiver"),
                      c.frames)
                << what;
            EXPECT_EQ(shown(d, "capHeadCust") && shown(d, "capHeadCustEn") && shown(d, "capColpro_qtyEn"),
                      c.capHead)
                << what;
            EXPECT_EQ(shown(d, "ack"), c.variant != 0) << what;
            EXPECT_TRUE(shown(d, "shopName") && shown(d, "shopTaxId") && shown(d, "totGrand")) << what;
            if (c.variant == 2)
                EXPECT_EQ(text(d, "signCapCollectorEn"), "COLLECTION") << what;
        }
    const Document& d = f->layout("TfPrnDO2", "ABCD1000041", 1);
    // Printed without hyphens, unlike the number on the other full pages.
    EXPECT_EQ(text(d, "inv_no"), "ABCD1000041");
    // A discount of 0 is printed as a figure here, while the tax item is left out altogether, so
    // the two lines expect different things.
    EXPECT_EQ(text(d, "totDisc"), "0.00");
    EXPECT_EQ(text(d, "totTax"), "<absent>");
    EXPECT_EQ(text(d, "totAfter"), "200.00");
    // The customer has had a fax number since the top of this test, so the line shows that the
    // telephone is printed and the fax left out.
    EXPECT_EQ(text(d, "partnerLine"), QStringLiteral("99 หมู่ 2 เชียงใหม่ 50200 Tel. 081-1"));
    EXPECT_EQ(d.page.margins.right, 0);
    EXPECT_EQ(text(f->layout("TPrnDO2", "ABCD2000040", 1), "description"), QStringLiteral("สินค้า P1 S/N 4"));

    // The line numbers run on across the pages.
    f->header("ABCD1000042");
    for (int i = 0; i < 30; ++i)
        f->line("ABCD1000042", QStringLiteral("Q%1").arg(i), 1, 1);
    const Document& many = f->layout("TPrnDO1", "ABCD1000042", 1);
    ASSERT_GE(many.pages.size(), 2u);
    // The numbers are collected page by page in page order. Thirty entries running from 1 to 30
    // would not come out if a page started counting again.
    QStringList numbers;
    for (const PlacedPage& page : many.pages)
        numbers += page.texts("lineNo");
    ASSERT_EQ(numbers.size(), 30);
    EXPECT_EQ(numbers.first(), "1");
    EXPECT_EQ(numbers.last(), "30");
}

// Repeats each TradePrint test for every database kind that testedKinds() returns. The label
// becomes part of the test name, so it has to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, TradePrint, testing::ValuesIn(testedKinds()),
                         [](const auto& info) { return kindLabel(info.param); });

// ---------------------------------------------------------------- reached by class name

// runTradeLayout previews or prints the member the name gives, with the variant the print
// button set, and releases it when it returns.
TEST(TradeLayoutsByName, PreviewOrPrint) {
    PrintDb f;
    ScriptedMessages messages;
    f.header("ABCD2000200");
    f.line("ABCD2000200", "P1", 1, 100, 0, 7);
    std::vector<QString> calls;
    // The preview and print functions are shared by the whole program, so the current ones are
    // kept and put back at the end. The replacements refer to the local list of calls and must not
    // stay installed after this test returns.
    TradeOutput savedPreview = tradePreviewer(), savedPrint = tradePrinter();
    // Stands in for the preview window: it notes the layout's name and title and returns whether
    // the document was laid out. That result becomes the result of runTradeLayout.
    tradePreviewer() = [&](TradeDocument& d, QWidget*) {
        calls.push_back(QStringLiteral("preview ") + QLatin1String(d.layout().name) + " " +
                        text(d.pageModel(), "title"));
        return d.pageModel().ok();
    };
    tradePrinter() = [&](TradeDocument& d, QWidget*) {
        calls.push_back(QStringLiteral("print ") + QLatin1String(d.layout().name) + " " +
                        text(d.pageModel(), "title"));
        return d.pageModel().ok();
    };
    // The request itself is given no variant; it is taken from this shared value. Variant 2 is
    // what makes the expected titles receipts. It is set back to 0 below for the tests that
    // follow.
    tamra::shared().PrintVariant = 2;
    TradePrintRequest r;
    r.docKind = 2;
    r.number = "ABCD2000200";
    r.appPath = f.dir.path() + "/";
    r.connectionString = f.db->connectionString();
    r.dbKind = f.db->kind();
    // The preview flag has not been touched, so this call also shows that a request previews by
    // default.
    EXPECT_TRUE(runTradeLayout("TPrnDO9s", r, nullptr));
    r.preview = false;
    EXPECT_TRUE(runTradeLayout("TfPrnDO8", r, nullptr));
    // An unknown name returns false and reaches neither function, so it leaves no entry among the
    // expected calls.
    EXPECT_FALSE(runTradeLayout("TfPrnNoSuchLayout", r, nullptr));
    f.header("ORD05000201", {}, {}, "tmpord"); // a purchase order is always previewed
    r.docKind = 5;
    r.number = "ORD05000201";
    // The request still asks for printing, but the expected entry is a preview.
    EXPECT_TRUE(runTradeLayout("TfPrnORD3", r, nullptr));
    r.docKind = 2;
    r.number = "ABCD2000404";
    // No header has this number. The print function is still called, with a document that has no
    // pages, and so the last entry has the absent marker as its title.
    EXPECT_FALSE(runTradeLayout("TfPrnDO8", r, nullptr));
    tradePreviewer() = savedPreview;
    tradePrinter() = savedPrint;
    tamra::shared().PrintVariant = 0;
    // Four entries for five calls, in the order made.
    EXPECT_EQ(calls, (std::vector<QString>{QStringLiteral("preview TPrnDO9s ใบเสร็จรับเงิน/ใบกำกับภาษี"),
                                           QStringLiteral("print TfPrnDO8 ใบเสร็จรับเงิน/ใบกำกับภาษี"),
                                           QStringLiteral("preview TfPrnORD3 ใบสั่งซื้อ"),
                                           QStringLiteral("print TfPrnDO8 <absent>")}));
}

// The parameter is a layout name. A separate fixture from TradePrint, because it runs once per
// layout on the default database kind and not once per kind.
class EveryTradeLayout : public testing::TestWithParam<QString> {};

// Each member lays out one page of a document, and a picture of it is left in the build folder
// for a person to look at.
TEST_P(EveryTradeLayout, RendersOnePage) {
    // Without an argument this uses SQLite, so the test needs no server.
    PrintDb f;
    ScriptedMessages messages;
    QImage logo(120, 120, QImage::Format_RGB32);
    logo.fill(Qt::darkCyan);
    logo.save(f.dir.filePath("logo.bmp"), "BMP");
    f.settings("LINE4 = '1'");
    // One document has to serve every layout: with inv_type '0', a reason text and lines that
    // refer to an invoice it suits the credit note, and it still prints as an ordinary document of
    // kind 2 elsewhere.
    f.header("ABCD2000300", "inv_type = '0', ref_order = ?", {QStringLiteral("คืนสินค้า")});
    // The four lines differ on purpose: quantities from 1 to 4, a second description on the second
    // line and a 5 percent discount on the third, so the picture shows each of these cases.
    for (int i = 0; i < 4; ++i)
        f.line("ABCD2000300", QStringLiteral("P%1").arg(i), i + 1, 120.5, i == 2 ? 5 : 0, 7,
               i == 1 ? QStringLiteral("S/N 55-0912") : QString(), "invoice1", "INV12000001");
    // The temporary byte array lives until the end of this statement, which is long enough because
    // layout() uses the name only during the call.
    const Document& d = f.layout(GetParam().toLatin1().constData(), "ABCD2000300", 2);
    ASSERT_TRUE(d.ok()) << d.error.toStdString();
    ASSERT_EQ(d.pages.size(), 1u);
    const QString folder = QCoreApplication::applicationDirPath() + "/trade-documents";
    // Creates the folder with its parents and also succeeds when it already exists, so repeated
    // runs write over the earlier pictures.
    QDir().mkpath(folder);
    EXPECT_TRUE(f.doc->report().savePng(0, folder + "/" + GetParam() + ".png", 100));
}

// The list is kept in a variable so that begin and end belong to the same object; two calls of
// tradeLayoutNames() could return two separate lists. A layout added to that list gets its test
// without a change here, but its name is used as the test name, so it may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Members, EveryTradeLayout, testing::ValuesIn([] {
                             const QStringList names = tradeLayoutNames();
                             return std::vector<QString>(names.begin(), names.end());
                         }()),
                         [](const auto& info) { return info.param.toStdString(); });
