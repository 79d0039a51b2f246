// The monthly VAT listings: month and year rules, the documents each listing keeps, the
// partner columns from the register, the fixed-point totals and the printed pages.
#include "registers/tests/registerfixture.h"

#include "platform/report/report.h"
#include "reports/taxreports.h"

#include <QComboBox>
#include <QPushButton>

using namespace tamra::test;
using namespace tamra::reports;
using tamra::ReportQuery;
using tamra::shared;

namespace {

// Blanks around the text are dropped and one or two digits from 1 to 12 pass, padded to two, so "
// 9 " becomes "09". A null second member marks input that must be refused; "001" fails on length
// although its value is 1.
TEST(TaxMonthYear, OnlyRealMonthsAndFourDigitYearsPass) {
    const std::pair<const char*, const char*> months[] = {
        {"1", "01"}, {" 9 ", "09"}, {"01", "01"}, {"12", "12"}, {"13", nullptr}, {"0", nullptr},
        {"00", nullptr}, {"001", nullptr}, {"1a", nullptr}, {"", nullptr}, {"-1", nullptr}};
    for (const auto& [typed, want] : months) {
        const auto got = taxMonthText(QString::fromLatin1(typed));
        EXPECT_EQ(got.has_value(), want != nullptr) << typed;
        // A failed EXPECT does not end the test, so both sides are checked before either is
        // dereferenced.
        if (got && want)
            EXPECT_EQ(*got, QString::fromLatin1(want)) << typed;
    }
    for (const char* ok : {"2556", " 2570 "})
        EXPECT_TRUE(taxYearText(QString::fromLatin1(ok))) << ok;
    for (const char* bad : {"56", "25566", "25a6", ""})
        EXPECT_FALSE(taxYearText(QString::fromLatin1(bad))) << bad;
    // The argument is the last year offered and the list starts at a fixed 2539.
    const QStringList years = taxYearItems(2570);
    EXPECT_EQ(years.first(), "2539");
    EXPECT_EQ(years.last(), "2570");
}

// Compares the whole statement as text, so it needs no server. Any change to a column, alias or
// condition has to be made here too.
TEST(TaxQuerySql, MsSqlServerText) {
    const ReportQuery q = TaxQuery(DbKind::MsSql, TaxReport::Repairs, "01", "2556", "002");
    EXPECT_EQ(q.sql,
              "SELECT h.serv_date AS doc_date, h.serv_no AS doc_no, h.cust_no AS cust_no, h.cust_name AS cust_name, "
              "h.sum AS doc_value, h.stax AS doc_vat, COALESCE(p.cust_attn, '') AS mcust_attn, "
              "COALESCE(p.cust_card, '') AS mcust_card FROM service h LEFT JOIN customer p ON p.cust_no = h.cust_no "
              "WHERE SUBSTRING(h.serv_date, 7, 4) = ? AND SUBSTRING(h.serv_date, 4, 2) = ? "
              "AND SUBSTRING(h.serv_no, 5, 1) = ? AND h.of_no = ? ORDER BY h.serv_no");
    // The values follow the placeholders: year, month, kind digit, branch. The year comes first
    // although the function takes the month first.
    EXPECT_EQ(q.params, (QVariantList{"2556", "01", "2", "002"}));
}

// Runs each test once per database kind, against a fresh database holding one office, one customer
// and one supplier. Documents are added by the tests themselves.
class TaxReports : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        // Returning here leaves db and w null. TearDown still works then, because deleting a null
        // pointer and resetting an empty unique_ptr do nothing.
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RegisterDb>(GetParam());
        db->c->exec("UPDATE Sorvigsys SET OF_NAME = ?, OF_TAXID = ?", {"ร้านทดสอบ", "0105550000001"});
        db->c->exec("INSERT INTO customer (cust_no, cust_name, cust_attn, cust_card) VALUES (?,?,?,?)",
                    {"C01", "ลูกค้าหนึ่ง", "สำนักงานใหญ่", "1234567890123"});
        db->c->exec("INSERT INTO supply (cust_no, cust_name, cust_attn, cust_card) VALUES (?,?,?,?)",
                    {"S01", "ผู้ขายหนึ่ง", "สาขา 1", "9876543210987"});
    }
    void TearDown() override {
        // The window goes before the database it reads from. If a test has already deleted it, the
        // QPointer is null and this line does nothing.
        delete w.data();
        db.reset();
    }
    // The name stored on the document, "ชื่อ C01", differs on purpose from the register's
    // "ลูกค้าหนึ่ง". The expected rows show the document's name beside the register's branch and
    // card number, which proves where each column comes from.
    void header(const char* table, const QString& no, const QString& date, const QString& cust, const QString& branch,
                double total, double tax) {
        db->c->exec(QStringLiteral("INSERT INTO %1 (inv_no, inv_date, cust_no, cust_name, of_no, total, tax) "
                                   "VALUES (?,?,?,?,?,?,?)")
                        .arg(QString::fromLatin1(table)),
                    {no, date, cust, QStringLiteral("ชื่อ ") + cust, branch, total, tax});
    }
    // Like header, but for repairs, whose number, date, amount and tax columns have other names.
    // The branch is fixed at 000.
    void job(const QString& no, const QString& date, const QString& cust, double sum, double stax, int process) {
        db->c->exec("INSERT INTO service (serv_no, serv_date, cust_no, cust_name, of_no, sum, stax, process) "
                    "VALUES (?,?,?,?,?,?,?,?)",
                    {no, date, cust, QStringLiteral("ชื่อ ") + cust, "000", sum, stax, process});
    }
    // Remembers the window so that TearDown can delete it. Only the last one opened is remembered,
    // so a test that opens two must delete the first itself.
    TsTax* open(TsTax* win) {
        w = win;
        showActive(w);
        return win;
    }
    void process(const QString& month, const QString& year, const QString& branch = {}) {
        w->findChild<QComboBox*>("MonthBox")->setCurrentText(month);
        w->findChild<QComboBox*>("YearBox")->setCurrentText(year);
        // A null branch, the default, leaves the box as it stands; any other text is typed into
        // it, blanks included.
        if (!branch.isNull())
            w->findChild<QComboBox*>("BranchBox")->setCurrentText(branch);
        click(w, "ProcessButton");
    }
    // Joins the seven cells of each row with bars, so one string compares a whole row. A partner
    // missing from the register leaves two empty cells, seen as three bars in a row.
    QStringList rows() {
        QStringList out;
        for (int r = 0; r < w->result().rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 7; ++c)
                cells << gridText(w, r, c);
            out << cells.join("|");
        }
        return out;
    }
    QString label(const char* name) { return w->findChild<QLabel*>(name)->text(); }

    std::unique_ptr<RegisterDb> db;
    ScriptedMessages messages;
    // Becomes null by itself when the window is deleted, so TearDown cannot delete it twice.
    QPointer<TsTax> w;
};

// Of five invoices only two pass: the others fail by kind digit, month or year. The kind digit is
// the fifth character of the number, so TINV2000002 has 2 and TINV1000003 has 1.
TEST_P(TaxReports, SalesListingKeepsTaxInvoicesOfTheMonthWithRegisterColumns) {
    // The higher number is inserted first, so the expected order comes from sorting and not from
    // the order of insertion.
    header("invoice", "TINV2000002", "15/01/2556", "C01", "000", 600, 42);
    header("invoice", "TINV2000001", "03/01/2556", "X99", "002", 400, 28); // no register row
    header("invoice", "TINV1000003", "10/01/2556", "C01", "000", 900, 0);  // lump-sum series
    header("invoice", "TINV2000004", "10/02/2556", "C01", "000", 500, 35); // next month
    header("invoice", "TINV2000005", "10/01/2555", "C01", "000", 500, 35); // last year
    // Chooses the side for TsTax, 1 for sales and 0 for purchases. It is set before the window is
    // made.
    shared().TaxReportKind = 1;
    open(new TsTax);
    EXPECT_EQ(w->windowTitle(), "รายงานภาษีขาย");
    EXPECT_EQ(gridTitles(w).value(2), "ชื่อผู้ซื้อสินค้า");
    process("1", "2556"); // a single digit counts as its month
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
    EXPECT_EQ(rows(), (QStringList{"03/01/2556|TINV2000001|ชื่อ X99|||400.00|28.00",
                                   "15/01/2556|TINV2000002|ชื่อ C01|สำนักงานใหญ่|1234567890123|600.00|42.00"}));
    // The totals cover the listed rows only: 400 + 600 is 1,000, 28 + 42 is 70, and both together
    // make 1,070.
    EXPECT_EQ(label("ValueTotal"), "1,000.00");
    EXPECT_EQ(label("VatTotal"), "70.00");
    EXPECT_EQ(label("GrandTotal"), "1,070.00");

    // The blanks around 002 must be ignored, or the branch would match no document.
    process("01", "2556", " 002 ");
    EXPECT_EQ(rows().size(), 1);
    EXPECT_TRUE(rows().value(0).contains("TINV2000001"));
    // The entry for all branches comes first, then each branch once, although four of the five
    // invoices share 000.
    const QStringList branches = [&] {
        QStringList l;
        auto* b = w->findChild<QComboBox*>("BranchBox");
        for (int i = 0; i < b->count(); ++i)
            l << b->itemText(i);
        return l;
    }();
    EXPECT_EQ(branches, (QStringList{"ทั้งหมด", "000", "002"}));
}

// The supplier's details must come from supply and the customer's from customer. S01 exists only
// in the first and C01 only in the second, so reading the wrong register would leave the cells
// empty.
TEST_P(TaxReports, PurchaseAndRepairListingsReadTheirOwnTablesAndRegisters) {
    // The amounts are chosen to tell display from storage. The tax of 70.035 shows as 70.04 in the
    // grid, while the total keeps all four decimals.
    header("order0", "TREC4000001", "05/03/2556", "S01", "000", 1000.5, 70.035);
    header("order0", "TREC3000002", "05/03/2556", "S01", "000", 300, 0); // without VAT
    shared().TaxReportKind = 0;
    open(new TsTax);
    EXPECT_EQ(w->windowTitle(), "รายงานภาษีซื้อ");
    process("03", "2556");
    EXPECT_EQ(rows(), (QStringList{"05/03/2556|TREC4000001|ชื่อ S01|สาขา 1|9876543210987|1,000.50|70.04"}));
    // Totals are whole numbers of ten-thousandths: 1000.5 times 10,000 is 10005000.
    EXPECT_EQ(w->totals().value, 10005000);
    EXPECT_EQ(w->totals().vat, 700350); // ten-thousandths kept
    // open replaces w, and TearDown deletes only what w holds, so the first window has to go here.
    delete w.data();

    job("TSRV2000001", "20/03/2556", "C01", 200, 14, 1); // any status
    job("TSRV2000002", "21/03/2556", "C01", 100, 7, 4);
    job("TSRV1000003", "21/03/2556", "C01", 100, 0, 4);
    // TsvTax lists repairs even though the shared kind still says purchases.
    shared().TaxReportKind = 0;
    open(new TsvTax);
    EXPECT_EQ(w->windowTitle(), "รายงานภาษีซ่อม");
    EXPECT_EQ(gridTitles(w).value(2), "ชื่อลูกค้า");
    process("3", "2556");
    EXPECT_EQ(rows(), (QStringList{"20/03/2556|TSRV2000001|ชื่อ C01|สำนักงานใหญ่|1234567890123|200.00|14.00",
                                   "21/03/2556|TSRV2000002|ชื่อ C01|สำนักงานใหญ่|1234567890123|100.00|7.00"}));
    EXPECT_EQ(label("GrandTotal"), "321.00");
}

// A refusal must also leave the window empty: no rows, a zero total and no report to print.
TEST_P(TaxReports, BadMonthOrYearIsRefusedAndListsNothing) {
    header("invoice", "TINV2000001", "03/01/2556", "C01", "000", 400, 28);
    shared().TaxReportKind = 1;
    open(new TsTax);
    const std::pair<const char*, const char*> cases[] = {{"13", "2556"}, {"ม.ค.", "2556"}, {"01", "56"}};
    for (const auto& [month, year] : cases) {
        // Cleared for each case, so exactly one message is counted every time and an earlier
        // refusal cannot stand in for a missing one.
        messages.clear();
        process(QString::fromUtf8(month), QString::fromLatin1(year));
        EXPECT_EQ(messages.shown.size(), 1u) << month << year;
        EXPECT_EQ(w->result().rowCount(), 0);
        EXPECT_FALSE(w->findChild<QPushButton*>("ReportButton")->isEnabled());
        EXPECT_EQ(label("GrandTotal"), "0.00");
    }
}

TEST_P(TaxReports, EveryPageFooterCarriesTheMonthTotals) {
    // The counter is padded to six digits, so 7 gives TINV2000007. The fifth character stays 2 and
    // text order equals number order.
    for (int i = 1; i <= 90; ++i)
        header("invoice", QStringLiteral("TINV2%1").arg(i, 6, 10, QLatin1Char('0')), "02/01/2556", "C01", "000", 10,
               0.7);
    shared().TaxReportKind = 1;
    open(new TsTax);
    process("01", "2556");
    // Keep r in scope for as long as doc and its pages are read.
    auto r = w->buildReport();
    const auto& doc = r->layout();
    // With a single page the loop below would prove nothing about later ones, so the test stops
    // here if the lines fit on one.
    ASSERT_GE(doc.pages.size(), 2u);
    for (const auto& page : doc.pages) {
        EXPECT_EQ(page.texts("total_value"), QStringList{"900.00"});
        EXPECT_EQ(page.texts("total_vat"), QStringList{"63.00"});
        EXPECT_EQ(page.texts("office_name"), QStringList{"ร้านทดสอบ"});
        EXPECT_EQ(page.texts("title"), QStringList{"เอกสารอ้างอิงบัญชีรายงานภาษีขาย"});
    }
    // Adding up the lines of all pages checks that no page break drops or repeats one.
    int lines = 0;
    for (const auto& page : doc.pages)
        lines += page.texts("doc_no").size();
    EXPECT_EQ(lines, 90);
}

// Each case is named after its database kind, so a failure shows which one it concerns.
INSTANTIATE_TEST_SUITE_P(Kinds, TaxReports, testing::ValuesIn(testedKinds()),
                         [](const auto& info) { return kindLabel(info.param); });

} // namespace
