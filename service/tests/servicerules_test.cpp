// The job form's plain rules: numbering, first-number answers, totals, commission, billing key.
#include "service/jobs/servicerules.h"

#include <gtest/gtest.h>

using namespace tamra::service;
using Kind = FirstNumberAnswer::Kind;
using Failure = NumberingOutcome::Failure;

TEST(ServiceNumbering, NextNumberOfASeries) {
    const FirstNumberAnswer none;
    const FirstNumberAnswer taken{Kind::Taken, QStringLiteral("001007")};
    struct Case {
        bool hasJobs;
        std::optional<qint64> highest;
        FirstNumberAnswer answer;
        QString number;
        Failure failure;
    };
    const std::vector<Case> cases = {
        {true, 10, none, "SV011000011", Failure::None},
        {true, 0, none, "SV011000001", Failure::None},
        {true, 999998, none, "SV011999999", Failure::None},
        {true, 999999, none, "", Failure::Exhausted},
        {true, std::nullopt, none, "", Failure::Unreadable},
        {false, std::nullopt, taken, "SV011001007", Failure::None},
        {false, std::nullopt, {Kind::NotANumber, {}}, "", Failure::NotANumber},
        {false, std::nullopt, {Kind::Rejected, {}}, "", Failure::Rejected},
        // a series that has jobs ignores the answer
        {true, 41, taken, "SV011000042", Failure::None},
    };
    for (const auto& c : cases) {
        const auto out = nextNumber("SV011", c.hasJobs, c.highest, c.answer);
        EXPECT_EQ(out.number, c.number);
        EXPECT_EQ(out.failure, c.failure) << c.number.toStdString();
    }
}

TEST(ServiceNumbering, FirstNumberAnswers) {
    struct Case {
        std::optional<QString> typed;
        Kind kind;
        QString running;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("000250"), Kind::Taken, "000250"},
        {std::nullopt, Kind::Taken, "000001"}, // box closed without OK
        {QStringLiteral("123"), Kind::Rejected, ""},
        {QStringLiteral("1234567"), Kind::Rejected, ""},
        {QStringLiteral("-12345"), Kind::Rejected, ""},
        {QStringLiteral("12a456"), Kind::NotANumber, ""},
        {QStringLiteral(""), Kind::NotANumber, ""},
    };
    for (const auto& c : cases) {
        const auto a = checkFirstNumberAnswer(c.typed);
        EXPECT_EQ(a.kind, c.kind) << c.typed.value_or("<cancel>").toStdString();
        EXPECT_EQ(a.running, c.running);
    }
}

TEST(ServiceNumbering, RunningNumbersAndRanges) {
    EXPECT_EQ(runningNumberOf("SV011000010"), 10);
    EXPECT_EQ(runningNumberOf("SV0119"), 9);
    EXPECT_EQ(runningNumberOf("SV01100A010"), std::nullopt);
    EXPECT_EQ(runningNumberOf("SV011"), std::nullopt);
    EXPECT_EQ(composeJobNumber("SV011", 1000000), std::nullopt);
    EXPECT_EQ(seriesEnd("SV011"), "SV012");
    EXPECT_EQ(seriesHead("SV01", 2), "SV012");
    EXPECT_EQ(jobSeriesForTaxSystem("0"), 1);
    EXPECT_EQ(jobSeriesForTaxSystem("1"), 2);
}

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

    EXPECT_DOUBLE_EQ(RecalcServiceTotals(vat, "", "0").grandTotal, 0);
    EXPECT_DOUBLE_EQ(RecalcServiceTotals(lumpSum, "0", "abc").grandTotal, 150);
    t = RecalcServiceTotals({}, "1", "0");
    EXPECT_EQ(moneyText(t.grandTotal), "0.00");
    EXPECT_EQ(moneyText(1234567.5), "1,234,567.50");
}

TEST(ServiceTotals, CommissionBillingKeyAndPaymentStatus) {
    EXPECT_DOUBLE_EQ(serviceCommission(1200, 5), 60);
    EXPECT_DOUBLE_EQ(serviceCommission(1200, 0), 0);
    EXPECT_DOUBLE_EQ(serviceCommission(1200, -3), 0);

    EXPECT_EQ(serviceBillingKey("15/03/2567", "SV012000001", "C001"), "067032C001");
    EXPECT_EQ(serviceBillingKey("  /  /    ", "SV011000001", "C001"), "0    1C001");
    EXPECT_EQ(serviceBillingKey("", "SV011000001", "C001"), "0    1C001");

    EXPECT_EQ(paymentStatusForTerm(QStringLiteral("สด")), 1);
    EXPECT_EQ(paymentStatusForTerm(QStringLiteral("30 ว.")), 0);
    EXPECT_EQ(paymentStatusForTerm(QStringLiteral("Cash")), 0);
}

TEST(ServiceLabels, FollowTheRepairCategory) {
    EXPECT_EQ(categoryLabels("0", false).other, QStringLiteral("เลขไมล์"));
    EXPECT_EQ(categoryLabels("1", false).item, QString()); // keeps the design caption
    EXPECT_EQ(categoryLabels("3", true).number, "IMEI:");
    EXPECT_EQ(categoryLabels("2", true).returnedDate, "Return date");
    EXPECT_TRUE(categoryLabels("9", false).number.isEmpty());
    EXPECT_EQ(numberSearchPrompt("3"), QStringLiteral("ค้นหาเลข IMEI"));
    EXPECT_EQ(numberSearchPrompt("0"), QStringLiteral("ค้นหาเลขทะเบียน"));
    EXPECT_EQ(numberSearchPrompt("2"), QStringLiteral("ค้นหาเลข S/N"));
}
