// The report frame's pure rules: branch filter, date keys and their SQL per database kind.
#include "core/reportframe.h"

#include <gtest/gtest.h>

using tamra::db::DbKind;

TEST(ReportFrame, BranchFilterFromTextGivesEmptyForAllAndTheTrimmedTextOtherwise) {
    const struct {
        const char* text;
        const char* filter;
    } cases[] = {{"ทั้งหมด", ""}, {"All", ""}, {" 001 ", "001"}, {"001", "001"}, {"all", "all"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(tamra::BranchFilterFromText(QString::fromUtf8(c.text)), QString::fromUtf8(c.filter)) << c.text;
    EXPECT_FALSE(tamra::BranchFilterFromText(QStringLiteral("All")).isNull()); // bound as '' not NULL
}

TEST(ReportFrame, DateKeyIsYearMonthDayOfTheBuddhistText) {
    EXPECT_EQ(tamra::DateKeyFromText(QStringLiteral("05/03/2567")), QStringLiteral("25670305"));
    EXPECT_EQ(tamra::DateKeyFromDate(QDate(2024, 3, 5)), QStringLiteral("25670305"));
    // Keys order as dates: the last day of a month before the first of the next.
    EXPECT_LT(tamra::DateKeyFromText(QStringLiteral("31/01/2567")), tamra::DateKeyFromText(QStringLiteral("01/02/2567")));
}

TEST(ReportFrame, DateKeyRangeIsWrittenPerDatabaseKind) {
    EXPECT_EQ(tamra::dateKeyBetween(DbKind::MsSql, "s.serv_date"),
              QStringLiteral("(SUBSTRING(s.serv_date, 7, 4) + SUBSTRING(s.serv_date, 4, 2) + "
                             "SUBSTRING(s.serv_date, 1, 2)) BETWEEN ? AND ?"));
    EXPECT_EQ(tamra::dateKeyBetween(DbKind::Sqlite, "d"),
              QStringLiteral("(substr(d, 7, 4) || substr(d, 4, 2) || substr(d, 1, 2)) BETWEEN ? AND ?"));
    EXPECT_EQ(tamra::dateKeyBetween(DbKind::Postgres, "d"), tamra::dateKeyBetween(DbKind::Sqlite, "d"));
    EXPECT_TRUE(tamra::dateKeyBetween(DbKind::MySql, "d").startsWith(QStringLiteral("CONCAT(SUBSTRING(d, 7, 4)")));
}
