// Plain rules of the product register: the EAN-13 check digit, the order of the save checks and
// the picture file of a code.
#include "registers/productrules.h"

#include <gtest/gtest.h>

using namespace tamra::registers;

TEST(ProductRules, Ean13CheckDigitRewrite) {
    struct Case {
        const char* typed;
        const char* rewritten;
        bool valid; // a label may print it as EAN-13
    };
    for (const Case& c : {
             Case{"885000111222", "8850001112224", false},  // 12: the digit appended
             Case{"8850001112220", "8850001112224", false}, // 13: a wrong 13th replaced
             Case{"8850001112224", "8850001112224", true},
             Case{"4006381333931", "4006381333931", true},
             Case{"0000000000000", "0000000000000", true},
             Case{"88500011122", "88500011122", false}, // shorter: as typed
             Case{"88500011122245", "88500011122245", false},
             Case{"88500A1112224", "88500A1112224", false}, // a letter among the first twelve
             Case{"885000111222X", "8850001112224", false},
             Case{"", "", false},
         }) {
        EXPECT_EQ(withEan13CheckDigit(c.typed), QString(c.rewritten)) << c.typed;
        EXPECT_EQ(isValidEan13(c.typed), c.valid) << c.typed;
    }
    EXPECT_FALSE(isValidEan13(QStringLiteral("885000111222٤"))); // a digit, but not 0-9
}

TEST(ProductRules, SaveChecksInTheirOrder) {
    using C = ProductSaveCheck;
    EXPECT_EQ(checkProductSave(true, "10", ""), C::DuplicateCode); // before the tax rate and the code
    EXPECT_EQ(checkProductSave(false, "10", ""), C::WrongTaxRate); // before the empty code
    for (const char* bad : {"7.0", "10", "", " 7", "07"})
        EXPECT_EQ(checkProductSave(false, bad, "A1"), C::WrongTaxRate) << bad;
    EXPECT_EQ(checkProductSave(false, "7", ""), C::MissingCode);
    EXPECT_EQ(checkProductSave(false, "0", "   "), C::MissingCode);
    EXPECT_EQ(checkProductSave(false, "0", "A1"), C::Passed);
    EXPECT_EQ(checkProductSave(false, "7", "A1"), C::Passed);
}

TEST(ProductRules, PictureNamesOfCodes) {
    EXPECT_EQ(productPictureName("8850001112224"), "8850001112224.jpg");
    EXPECT_EQ(productPictureName(QStringLiteral("สาย-01")), QStringLiteral("สาย-01.jpg"));
    EXPECT_EQ(productPictureName("A.1"), "A.1.jpg");
    EXPECT_EQ(productPictureName("CONE"), "CONE.jpg");
    EXPECT_EQ(productPictureName(""), "temp.jpg");
    for (const char* unsafe :
         {"../x", "a/b", "a\\b", "..",  "a..b", "C:x",     "a<b",  "a>b",  "a\"b", "a|b", "a?",
          "a*",   "a.",  "a ",   "CON", "con",  "nul.txt", "LPT1", "com9", "AUX",  "a\tb"})
        EXPECT_TRUE(productPictureName(unsafe).isEmpty()) << unsafe;
    EXPECT_TRUE(productPictureName(QString("a") + QChar(0x85)).isEmpty()); // a control character
}
