/*
 * Checks the EAN-13 check digit and the encoder for three symbologies: what goes into the bars,
 * whether digits appear beneath them, and how a code that does not fit is refused. Results are
 * compared as encoded text and as shape data, so nothing is painted. A refused code comes back
 * with a reason in its error and no shape, so a caller has to look at the result flag before using
 * the shape.
 */
#include "platform/report/barcode.h"

#include <gtest/gtest.h>

using namespace tamra::report;

// Digits are weighted 1, 3, 1, 3 from the left and the check digit fills the sum up to a multiple
// of ten: 400638133393 gives 20 + 3 * 23 = 89, hence 1. Eleven digits or a letter among twelve
// give -1.
TEST(Barcode, Ean13CheckDigitIsComputedFromTheFirstTwelveDigits) {
    EXPECT_EQ(ean13CheckDigit("885000000001"), 0);
    EXPECT_EQ(ean13CheckDigit("400638133393"), 1);
    EXPECT_EQ(ean13CheckDigit("12345678901"), -1);
    EXPECT_EQ(ean13CheckDigit("12345678901A"), -1);

    const EncodedBarcode twelve = encodeBarcode(Symbology::Ean13, "400638133393", true);
    ASSERT_TRUE(twelve.ok) << twelve.error.toStdString();
    EXPECT_EQ(twelve.encoded, "4006381333931");
    // A wrong 13th digit is replaced by the computed one.
    const EncodedBarcode wrong = encodeBarcode(Symbology::Ean13, "4006381333939", true);
    ASSERT_TRUE(wrong.ok);
    EXPECT_EQ(wrong.encoded, "4006381333931");
    ASSERT_TRUE(wrong.shape);
    EXPECT_GT(wrong.shape->bars.size(), 20);
    EXPECT_FALSE(wrong.shape->texts.isEmpty()); // digits under the bars
    EXPECT_TRUE(encodeBarcode(Symbology::Ean13, "4006381333931", false).shape->texts.isEmpty());
}

TEST(Barcode, CodesASymbologyCannotCarryAreRefusedWithAReason) {
    // ABCDEFGHIJKLM has the thirteen characters of a full EAN-13, so it is refused for its letters
    // and not for its length.
    for (const auto& [symbology, code] : std::vector<std::pair<Symbology, QString>>{
             {Symbology::Ean13, "12345"},
             {Symbology::Ean13, "ABCDEFGHIJKLM"},
             {Symbology::Code39, "ก001"},
             {Symbology::Code39, "A_1"},
             {Symbology::Code128, "สินค้า"},
             {Symbology::Code128, ""},
         }) {
        const EncodedBarcode b = encodeBarcode(symbology, code, false);
        EXPECT_FALSE(b.ok) << code.toStdString();
        EXPECT_TRUE(b.error.contains(symbologyName(symbology))) << b.error.toStdString();
        EXPECT_FALSE(b.shape);
    }
    const EncodedBarcode c39 = encodeBarcode(Symbology::Code39, "P-0012", false);
    ASSERT_TRUE(c39.ok) << c39.error.toStdString();
    EXPECT_EQ(c39.encoded, "P-0012");
    EXPECT_TRUE(c39.shape->texts.isEmpty());
    EXPECT_TRUE(encodeBarcode(Symbology::Code128, "ab12", true).ok);
    // Code 39 has no small letters: the bars carry the capitals, as the page model says.
    const EncodedBarcode lower = encodeBarcode(Symbology::Code39, "ab-1", false);
    ASSERT_TRUE(lower.ok) << lower.error.toStdString();
    EXPECT_EQ(lower.encoded, "AB-1");
    EXPECT_EQ(lower.shape->bars, encodeBarcode(Symbology::Code39, "AB-1", false).shape->bars);
}
