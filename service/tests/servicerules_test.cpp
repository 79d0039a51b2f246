// The job form's plain rules: the tax series, totals, commission, payment status, labels.
#include "service/jobs/servicerules.h"

#include <gtest/gtest.h>

using namespace tamra::service;

// The result is the digit looked for as the fifth character of a job number, so S0012000001
// belongs to tax system "1".
TEST(ServiceNumbering, TaxSeriesOfTheWindow) {
    EXPECT_EQ(jobSeriesForTaxSystem("0"), 1);
    EXPECT_EQ(jobSeriesForTaxSystem("1"), 2);
}

// Each line holds its amount and its tax. System "0" takes the bill discount off, 150 - 20 = 130;
// system "1" adds the tax, 300 + 21 = 321.
TEST(ServiceTotals, ByTaxSystem) {
    const std::vector<ServiceLineAmounts> lumpSum = {{100, 0}, {50, 0}};
    auto t = RecalcServiceTotals(lumpSum, "0", "20");
    EXPECT_DOUBLE_EQ(t.subtotal, 150);
    EXPECT_DOUBLE_EQ(t.vat, 0);
    EXPECT_DOUBLE_EQ(t.grandTotal, 130);

    const std::vector<ServiceLineAmounts> vat = {{100, 7}, {200, 14}};
    t = RecalcServiceTotals(vat, "1", "20");
    EXPECT_DOUBLE_EQ(t.subtotal, 300);
    EXPECT_DOUBLE_EQ(t.vat, 21);
    EXPECT_DOUBLE_EQ(t.grandTotal, 321); // the bill discount is not applied

    // An empty tax system gives a grand total of 0 even with lines present.
    EXPECT_DOUBLE_EQ(RecalcServiceTotals(vat, "", "0").grandTotal, 0);
    // Discount text that is not a number counts as 0.
    EXPECT_DOUBLE_EQ(RecalcServiceTotals(lumpSum, "0", "abc").grandTotal, 150);
    t = RecalcServiceTotals({}, "1", "0");
    EXPECT_EQ(moneyText(t.grandTotal), "0.00");
    EXPECT_EQ(moneyText(1234567.5), "1,234,567.50");
}

// Commission is a percentage, 1200 x 5 / 100 = 60, and a negative rate gives 0 instead of a
// deduction.
TEST(ServiceTotals, CommissionAndPaymentStatus) {
    EXPECT_DOUBLE_EQ(serviceCommission(1200, 5), 60);
    EXPECT_DOUBLE_EQ(serviceCommission(1200, 0), 0);
    EXPECT_DOUBLE_EQ(serviceCommission(1200, -3), 0);

    EXPECT_EQ(paymentStatusForTerm(QStringLiteral("สด")), 1);
    EXPECT_EQ(paymentStatusForTerm(QStringLiteral("30 ว.")), 0);
    // The match is on the Thai word for cash; the English word does not count as paid.
    EXPECT_EQ(paymentStatusForTerm(QStringLiteral("Cash")), 0);
}

TEST(ServiceLabels, FollowTheRepairCategory) {
    EXPECT_EQ(categoryLabels("0", false).other, QStringLiteral("เลขไมล์"));
    EXPECT_EQ(categoryLabels("1", false).item, QString()); // keeps the design caption
    EXPECT_EQ(categoryLabels("3", true).number, "IMEI:");
    EXPECT_EQ(categoryLabels("2", true).returnedDate, "Return date");
    // An unknown category gives an empty label, not an error.
    EXPECT_TRUE(categoryLabels("9", false).number.isEmpty());
    EXPECT_EQ(numberSearchPrompt("3"), QStringLiteral("ค้นหาเลข IMEI"));
    EXPECT_EQ(numberSearchPrompt("0"), QStringLiteral("ค้นหาเลขทะเบียน"));
    EXPECT_EQ(numberSearchPrompt("2"), QStringLiteral("ค้นหาเลข S/N"));
}
