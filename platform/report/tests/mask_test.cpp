/*
 * Pins down how display masks turn numbers and field values into printed text. A parameterised
 * table drives formatFloat for numeric masks, and a second test covers applyTextMask and the
 * choice formatValue makes between the two for a QVariant. Expected texts are exact, so a change
 * in grouping, rounding or empty output shows up as a failing row.
 */
#include "platform/report/mask.h"

#include <gtest/gtest.h>

using tamra::report::applyTextMask;
using tamra::report::formatFloat;
using tamra::report::formatValue;

struct MaskCase {
    double value;
    const char* mask;
    const char* expected;
};

class MaskTable : public testing::TestWithParam<MaskCase> {};

TEST_P(MaskTable, FormatsAsThePrintedLayoutsDo) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(formatFloat(c.value, QString::fromUtf8(c.mask)), QString::fromUtf8(c.expected))
        << c.value << " with " << c.mask;
}

// Several rows separate decimal from binary rounding: 2.675 is stored slightly below its written
// value, so rounding the raw double would give 2.67, not 2.68. A negative that rounds to zero
// loses its sign, and a mask made only of # prints nothing for 0.
INSTANTIATE_TEST_SUITE_P(
    Masks, MaskTable,
    testing::Values(
        // Amounts
        MaskCase{2500.5, "###,###,##0.00", "2,500.50"}, MaskCase{0, "###,###,##0.00", "0.00"},
        MaskCase{1234567.891, "##,###,##0.00", "1,234,567.89"},
        MaskCase{999.995, "##,###,##0.00", "1,000.00"}, MaskCase{-1234.5, "##,###,##0.00", "-1,234.50"},
        MaskCase{123456789012.0, "##,###,##0.00", "123,456,789,012.00"},
        MaskCase{0.07, "##,###,##0.00", "0.07"},
        // Rounding: half away from zero on the decimal value as written
        MaskCase{2.675, "##,###,##0.00", "2.68"}, MaskCase{1.005, "#######0.00", "1.01"},
        MaskCase{0.125, "#######0.00", "0.13"}, MaskCase{-0.125, "#######0.00", "-0.13"},
        MaskCase{1.0049, "#######0.00", "1.00"}, MaskCase{0.1 + 0.2, "#######0.00", "0.30"},
        MaskCase{1.15 * 3, "#######0.00", "3.45"}, MaskCase{-0.004, "#######0.00", "0.00"},
        MaskCase{2.5, "0", "3"}, MaskCase{-2.5, "0", "-3"},
        // Words input: no separators
        MaskCase{950, "#######0.00", "950.00"}, MaskCase{1234567.5, "########0.00", "1234567.50"},
        // No leading zero, optional decimals
        MaskCase{0.5, "###,###,###.00", ".50"}, MaskCase{1500, "###,###,###.00", "1,500.00"},
        MaskCase{12.5, "##,###,###.##", "12.5"}, MaskCase{1200, "##,###,###.##", "1,200"},
        MaskCase{0, "##,###,###.##", ""}, MaskCase{7, "##.#", "7"}, MaskCase{6.55, "##.#", "6.6"},
        // Integers
        MaskCase{1234567, "#,##0", "1,234,567"}, MaskCase{0.4, "#,##0", "0"}, MaskCase{12, "0", "12"}));

// A text mask takes one character per # and adds a dash only when more characters follow, so ABCD2
// ends without one; characters beyond the mask are appended. A numeric mask leaves text that is no
// number unchanged.
TEST(TextMask, NumbersOfDocumentsAndValuesOfFields) {
    EXPECT_EQ(applyTextMask("ABCD2000123", "####-#-######"), "ABCD-2-000123");
    EXPECT_EQ(applyTextMask("ABCD2", "####-#-######"), "ABCD-2");
    EXPECT_EQ(applyTextMask("ABCD20001234", "####-#-######"), "ABCD-2-0001234");
    EXPECT_EQ(formatValue(QVariant(QStringLiteral("ABCD2000123")), "####-#-######"), "ABCD-2-000123");
    EXPECT_EQ(formatValue(QVariant(QStringLiteral("1500.5")), "##,###,##0.00"), "1,500.50");
    EXPECT_EQ(formatValue(QVariant(QStringLiteral("ไม่มี")), "##,###,##0.00"), "ไม่มี");
    EXPECT_EQ(formatValue(QVariant(), "##,###,##0.00"), "");
    EXPECT_EQ(formatValue(QVariant(3), ""), "3");
}
