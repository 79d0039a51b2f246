// Billing of documents: the billing key, money sums that refuse what they cannot hold, the
// bill texts, and on each database kind the bill list and status save over a trade table.
#include "core/documents/billing.h"
#include "core/documents/billtexts.h"
#include "core/documents/money.h"
#include "core/tests/documentsfixture.h"

#include <limits>

using namespace tamra::documents;
using tamra::test::DbKind;

TEST(BillingKey, FromTheDateTheKindDigitAndThePartner) {
    EXPECT_EQ(billingKey("15/03/2567", "SV012000001", "C001"), "067032C001");
    EXPECT_EQ(billingKey("  /  /    ", "SV011000001", "C001"), "0    1C001");
    EXPECT_EQ(billingKey("", "SV011000001", "C001"), "0    1C001");
    EXPECT_EQ(billingKey("30/04/2568", "TINV2000005", "CUST012345"), "068042CUST012345");
}

// Amounts are rounded to two decimals and summed exactly; an amount or a sum beyond what a
// document holds (or not finite) is refused, never wrapped or counted as 0.
TEST(MoneySums, RefuseWhatTheyCannotRepresent) {
    EXPECT_EQ(moneyUnits(100.125), 1001300);
    EXPECT_EQ(moneyUnits(-0.005), -100);
    EXPECT_EQ(moneyUnits(MaxMoney), 9'999'999'999'999'900);
    const double inf = std::numeric_limits<double>::infinity();
    for (double bad : {1e15, 1e308, -1e308, inf, -inf, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(moneyUnits(bad), std::nullopt) << bad;

    MoneySum sum;
    EXPECT_TRUE(sum.add(100.125));
    EXPECT_TRUE(sum.add(200));
    EXPECT_NEAR(sum.value(), 300.13, 1e-9);
    EXPECT_FALSE(sum.add(1e15)); // a labour line of 1e15 bills nothing, not a negative amount
    EXPECT_FALSE(sum.ok());
    EXPECT_FALSE(sum.add(1)); // refused for good
    EXPECT_EQ(sum.value(), 0);

    MoneySum big;
    EXPECT_TRUE(big.add(MaxMoney));
    EXPECT_FALSE(big.add(0.01)); // the sum beyond what a bill holds
    MoneySum infinite;
    EXPECT_FALSE(infinite.add(inf));
}

TEST(BillTexts, BillNumberAndMonthNames) {
    EXPECT_EQ(printedBillNumber("0670311234567 8"), QStringLiteral("0-67-03-1-12345"));
    const struct {
        const char* month;
        const char* name;
    } months[] = {{"01", "มกราคม"}, {"03", "มีนาคม"}, {"11", "พฤศจิกายน"}, {"12", "ธันวาคม"}, {"13", "ธันวาคม"}, {"", "ธันวาคม"}};
    for (const auto& m : months)
        EXPECT_EQ(thaiMonthName(m.month), QString::fromUtf8(m.name)) << m.month;
    EXPECT_EQ(billPeriodLine("0670311234"), QStringLiteral("เดือน มีนาคม พ.ศ. 2567"));
}

namespace {

class TradeBilling : public tamra::test::DocumentsDb {
protected:
    void SetUp() override {
        if (!open())
            return;
        doc("TINV1000001", "067031A1", "A1", "10/03/2567", 100.125, 0, 0);
        doc("TINV1000002", "067031A1", "A1", "20/03/2567", 200, 0, 1); // billed
        doc("TINV1000003", "067031A1", "A1", "31/03/2567", 50, 0, 0);
        doc("TINV2000004", "067032A1", "A1", "15/03/2567", 10, 0, 0);  // the VAT kind
        doc("TINV1000005", "067031B2", "B2", "15/03/2567", 70, 1, 0);  // received
    }
    void doc(const QString& no, const QString& key, const QString& cust, const QString& due, double total, int fgOk,
             int fgBill) {
        c->exec("INSERT INTO invoice (inv_no, p_bill, cust_no, cust_name, inv_date, due_date, sum_total, fg_ok, "
                "fg_bill) VALUES (?,?,?,?,?,?,?,?,?)",
                {no, key, cust, cust + QStringLiteral(" name"), due, due, total, fgOk, fgBill});
    }
    QStringList column(const tamra::ReportQuery& q, int col = 0) {
        QStringList out;
        QSqlQuery r = c->exec(q.sql, q.params);
        while (r.next())
            out << r.value(col).toString();
        return out;
    }
    int status(const char* no) { return c->scalar("SELECT fg_ok FROM invoice WHERE inv_no = ?", {no}).toInt(); }

    const BillingTable invoices{"invoice", "p_bill", "inv_no", "inv_date", "sum_total"};
    const BillFilter march{"25670301", "25670331", "1", 0};
};

TEST_P(TradeBilling, TheBillListAndItsDocumentsOverAnotherKey) {
    EXPECT_EQ(column(billListQuery(GetParam(), invoices, march)), QStringList{"067031A1"});
    EXPECT_NEAR(column(billListQuery(GetParam(), invoices, march), 3).value(0).toDouble(), 150.13, 1e-9);
    const auto docs = billJobsQuery(GetParam(), invoices, "067031A1", march);
    EXPECT_EQ(column(docs), (QStringList{"TINV1000001", "TINV1000003"}));
    EXPECT_EQ(column(docs, 1), (QStringList{"10/03/2567", "31/03/2567"}));
}

// A document whose total changed after it was listed (a line added at another workstation)
// refuses the whole save; so does one whose status changed. Listed as it stands, it saves.
TEST_P(TradeBilling, TheStatusSaveRefusesADocumentChangedSinceItWasListed) {
    std::vector<ListedDocument> listed = {{"TINV1000001", 0, 100.125}, {"TINV1000003", 0, 50}};
    c->exec("UPDATE invoice SET sum_total = 642 WHERE inv_no = 'TINV1000003'");
    EXPECT_EQ(saveBillStatus(*c, invoices, listed, 1), BillStatusSave::TotalChanged);
    EXPECT_EQ(status("TINV1000001"), 0);
    EXPECT_EQ(status("TINV1000003"), 0);

    listed[1].total = 642;
    listed[0].status = 2;
    EXPECT_EQ(saveBillStatus(*c, invoices, listed, 1), BillStatusSave::StatusChanged);
    EXPECT_EQ(status("TINV1000003"), 0);

    listed[0] = {"TINV1000001", 0, 100.13}; // the listed figure as the bill rounds it
    EXPECT_EQ(saveBillStatus(*c, invoices, listed, 1), BillStatusSave::Saved);
    EXPECT_EQ(status("TINV1000001"), 1);
    EXPECT_EQ(status("TINV1000003"), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TradeBilling, testing::ValuesIn(tamra::test::testedKinds()),
                         tamra::test::kindName);

} // namespace
