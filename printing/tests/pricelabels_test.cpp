/*
 * Checks the two price label sheets from their values to the scanned page. A parameterised test
 * compares the label places of both sheets with fixed figures, and further tests cover what
 * differs between them, the strips and the printed code. The remaining tests feed good and bad
 * values and look at the message and the missing page, then render the sheets and read the bars
 * back when a scanner is installed. The message language is shared state, so the test that changes
 * it sets it back.
 */
#include "printing/pricelabels.h"

#include "core/sharedstate.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace tamra::printing;
using namespace tamra::report;

namespace {

// A valid code and a price with one decimal, which the labels must print with two.
const PriceLabelValues kProduct{"8850000000010", QStringLiteral("น้ำยาล้างแอร์ 500 มล."), "2500.5"};

// The expected geometry of one sheet, in millimetres from the margins.
struct SheetCase {
    const char* label;
    // A function rather than a reference: the cases are built while the program starts, and the
    // sheet table is then asked for only when the test runs.
    const PriceSheetLayout& (*sheet)();
    double firstColumn, lastColumn, firstRow, lastRow;
    QSizeF barcode;
    double lineLeft, lineLength, firstLine, lastLine;
};

class PriceSheets : public testing::TestWithParam<SheetCase> {};

} // namespace

// Both sheets have the same page, label count and texts; only the positions and the size of the
// bars come from the case.
TEST_P(PriceSheets, ThirtyLabelsAtTheirPlacesOnALetterPage) {
    const SheetCase& c = GetParam();
    PriceLabelSheet sheet(c.sheet(), {"8850000000010", QStringLiteral("ชื่อสินค้า"), "2500.5"});
    const Document& doc = sheet.pageModel();
    ASSERT_TRUE(doc.ok()) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_NEAR(doc.page.pageSize().width(), 215.9, 1e-9);
    EXPECT_NEAR(doc.page.pageSize().height(), 279.4, 1e-9);
    const PlacedPage& page = doc.pages[0];

    const auto bars = page.all("barcode");
    // Ends the test on a wrong count, since the loop below reads all thirty entries by index.
    ASSERT_EQ(bars.size(), 30u);
    const PriceSheetLayout& layout = c.sheet();
    for (int i = 0; i < 30; ++i) { // numbered row by row, three across; 10 mm margins
        // Label 4, for example, takes column 4 % 3 = 1 and row 4 / 3 = 1, the middle label of the
        // second row.
        const QRectF expected(10 + layout.columns[i % 3], 10 + layout.rows[i / 3], c.barcode.width(),
                              c.barcode.height());
        EXPECT_NEAR(bars[i]->rect.left(), expected.left(), 1e-9) << i;
        EXPECT_NEAR(bars[i]->rect.top(), expected.top(), 1e-9) << i;
        EXPECT_NEAR(bars[i]->rect.width(), expected.width(), 1e-9);
        EXPECT_NEAR(bars[i]->rect.height(), expected.height(), 1e-9);
    }
    // The loop takes its expected places from the same table that builds the sheet. These four
    // fixed figures tie the table itself to known measures.
    EXPECT_NEAR(bars[0]->rect.left(), 10 + c.firstColumn, 1e-9);
    EXPECT_NEAR(bars[29]->rect.left(), 10 + c.lastColumn, 1e-9);
    EXPECT_NEAR(bars[0]->rect.top(), 10 + c.firstRow, 1e-9);
    EXPECT_NEAR(bars[29]->rect.top(), 10 + c.lastRow, 1e-9);

    const auto lines = page.all("line");
    // Ten rows need eleven lines, one above the first row, one below the last and nine between.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_NEAR(lines.front()->rect.top(), 10 + c.firstLine, 1e-9);
    EXPECT_NEAR(lines.back()->rect.top(), 10 + c.lastLine, 1e-9);
    EXPECT_NEAR(lines.front()->rect.left(), 10 + c.lineLeft, 1e-9);
    EXPECT_NEAR(lines.front()->rect.width(), c.lineLength, 1e-9);
    EXPECT_EQ(lines.front()->penStyle, Qt::DotLine);

    // The product name appears once more as the page heading, apart from the thirty name strips.
    const PlacedItem* heading = page.find("heading");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->text, QStringLiteral("ชื่อสินค้า"));
    EXPECT_EQ(heading->font.family, "EucrosiaUPC");
    EXPECT_EQ(heading->font.size, 14);
    EXPECT_NEAR(heading->rect.top(), 23.0, 1e-9);
    EXPECT_EQ(page.texts("name"), QStringList(30, QStringLiteral("ชื่อสินค้า")));
    EXPECT_EQ(page.texts("price"), QStringList(30, QStringLiteral("ราคา  2,500.50")));
    // The strip is opaque because it lies over the top of the bars; without a background the bars
    // would run through the name.
    for (const PlacedItem* name : page.all("name")) {
        EXPECT_TRUE(name->opaque);
        EXPECT_EQ(name->align, Align::Center);
    }
    for (const PlacedItem* price : page.all("price")) {
        EXPECT_EQ(price->font.family, "CordiaUPC");
        EXPECT_EQ(price->align, Align::Right);
    }
}

// The Code 39 bars are nearly twice as wide as the EAN-13 ones, 58.7 against 29.9, on the same
// three by ten grid.
INSTANTIATE_TEST_SUITE_P(
    Sheets, PriceSheets,
    testing::Values(
        SheetCase{
            "ean13", &ean13SheetLayout, 11.4, 131.0, 22.2, 215.4, {29.9, 15.1}, 8.7, 178.3, 20.1, 234.7},
        SheetCase{
            "code39", &code39SheetLayout, 4.5, 131.0, 24.3, 217.5, {58.7, 15.9}, 4.2, 185.5, 19.3, 233.9}),
    [](const auto& info) { return std::string(info.param.label); });

// The encoded text is compared with the stored code in full, check digit included.
TEST(Tpbarcode13, BarsCarryTheStoredCode) {
    Tpbarcode13 sheet(kProduct);
    const PlacedPage& page = sheet.pageModel().pages.at(0);
    const auto bars = page.all("barcode");
    for (const PlacedItem* b : bars) {
        EXPECT_EQ(b->symbology, Symbology::Ean13);
        EXPECT_EQ(b->encoded, "8850000000010");
        EXPECT_TRUE(b->showDigits);
    }
    // Name strips over the top of the bars, price strips on their foot.
    EXPECT_NEAR(page.all("name")[1]->rect.left(), 10 + 70.9, 1e-9);
    // The strip begins 0.2 above the bars, at 32.0.
    EXPECT_NEAR(page.all("name")[1]->rect.top(), 10 + 22.2 - 0.2, 1e-9);
    EXPECT_NEAR(page.all("price")[2]->rect.left(), 10 + 130.7, 1e-9);
    // The price strip starts at 46.5. The bars are 15.1 high and end at 47.3, so the strip covers
    // their last 0.8.
    EXPECT_NEAR(page.all("price")[2]->rect.top(), 10 + 22.2 + 14.3, 1e-9);
    EXPECT_EQ(page.all("name")[0]->font.size, 9);
    // The digits already stand under the bars here, so this sheet places no separate code text.
    EXPECT_TRUE(page.all("code").empty());
}

// This sheet hides the digits under the bars and prints the code as its own text on the line of
// the price. A price of zero is a number and prints as 0.00.
TEST(Tpbarcode128, Code39BarsWithTheCodeBesideThePrice) {
    Tpbarcode128 sheet({"885000000001", QStringLiteral("สาย HDMI"), "0"}); // 12 digits print here
    const PlacedPage& page = sheet.pageModel().pages.at(0);
    for (const PlacedItem* b : page.all("barcode")) {
        EXPECT_EQ(b->symbology, Symbology::Code39);
        EXPECT_EQ(b->encoded, "885000000001");
        EXPECT_FALSE(b->showDigits);
    }
    EXPECT_EQ(page.texts("code"), QStringList(30, "885000000001"));
    EXPECT_EQ(page.texts("price"), QStringList(30, QStringLiteral("ราคา  0.00")));
    const PlacedItem* code = page.all("code")[4]; // row 2, column 2
    const PlacedItem* price = page.all("price")[4];
    EXPECT_NEAR(code->rect.left(), 10 + 68.3, 1e-9);
    // Index 4 lies in the second row, whose bars start at 45.8. Code and price share the line at
    // 10 + 45.8 + 10.9 = 66.7.
    EXPECT_NEAR(code->rect.top(), 10 + 45.8 + 10.9, 1e-9);
    EXPECT_NEAR(price->rect.left(), 10 + 97.1, 1e-9);
    EXPECT_NEAR(price->rect.top(), code->rect.top(), 1e-9);
    EXPECT_NEAR(page.all("name")[4]->rect.top(), 10 + 45.8 - 1.3, 1e-9);
    EXPECT_EQ(page.all("name")[4]->font.size, 11);
}

// Reading and writing are checked together: blanks and the comma go, and the third decimal is
// rounded into the second. The whole text must be a number, so "12a" is refused and not read as
// 12.
TEST(PriceSheetValues, PricesReadAsNumbers) {
    EXPECT_EQ(priceLine(2500.5), QStringLiteral("ราคา  2,500.50"));
    EXPECT_EQ(priceLine(0), QStringLiteral("ราคา  0.00"));
    EXPECT_EQ(priceLine(*priceFromText(" 1,250.755 ")), QStringLiteral("ราคา  1,250.76"));
    for (const char* bad : {"", "  ", "abc", "12a", "1.2.3"})
        EXPECT_FALSE(priceFromText(bad)) << bad;
}

// Runs each set of values through a real sheet, so the check, the message and the refusal to print
// are tested as one path.
TEST(PriceSheetValues, ValuesThatCannotPrintGiveAMessageAndNoSheet) {
    // The field says holds a part of the expected message, or "ok" for values that must print.
    struct Bad {
        bool ean;
        PriceLabelValues values;
        const char* says;
    };
    // In 885000000001A the last character is a letter: its distance from '0' is 17, which no check
    // digit can equal. The two price cases use codes their sheet accepts, so the price alone
    // causes the refusal.
    const std::vector<Bad> cases{
        {true, {"88500000000", "x", "10"}, "EAN 13"},
        {true, {"885000000001A", "x", "10"}, "EAN 13"},
        {true, {"8850000000019", "x", "10"}, "EAN 13"}, // wrong check digit: never a computed one
        {true, {"885000000001", "x", "10"}, "EAN 13"},
        {true, {"8850000000010", "x", "10"}, "ok"},
        {true, {"ABCDEFGHIJKLM", "x", "10"}, "EAN 13"},
        {false, {QStringLiteral("กข001"), "x", "10"}, "Code 39"},
        {false, {"", "x", "10"}, "Code 39"},
        {true, {"8850000000010", "x", ""}, "ไม่ใช่ตัวเลข"},
        {false, {"A01", "x", "ฟรี"}, "ไม่ใช่ตัวเลข"},
    };
    for (const Bad& c : cases) {
        tamra::test::ScriptedMessages messages;
        // The choice is between two classes, so both branches are wrapped as a pointer to the
        // base, whose virtual destructor frees either one.
        std::unique_ptr<PriceLabelSheet> sheet =
            c.ean ? std::unique_ptr<PriceLabelSheet>(new Tpbarcode13(c.values))
                  : std::unique_ptr<PriceLabelSheet>(new Tpbarcode128(c.values));
        const bool shouldPrint = QString::fromUtf8(c.says) == "ok";
        // The first call lays the page out and shows the message. The later calls on the same
        // sheet must not show it again.
        EXPECT_EQ(sheet->pageModel().ok(), shouldPrint) << c.values.code.toStdString();
        if (shouldPrint)
            continue;
        EXPECT_TRUE(sheet->pageModel().pages.empty());
        EXPECT_FALSE(sheet->preview());
        ASSERT_EQ(messages.shown.size(), 1u) << c.values.code.toStdString(); // once, however often asked
        EXPECT_TRUE(messages.last().contains(QString::fromUtf8(c.says))) << messages.last().toStdString();
    }

    // The sheet picks the language when it is laid out. The setting is shared by the whole
    // program, so it is put back before the next test, and the message already recorded stays in
    // English.
    tamra::shared().LangCode = "1";
    tamra::test::ScriptedMessages messages;
    Tpbarcode13 english({"123", "x", "1"});
    EXPECT_FALSE(english.pageModel().ok());
    tamra::shared().LangCode = "0";
    EXPECT_TRUE(messages.last().startsWith("Code \"123\" cannot be printed as EAN 13"));
}

// Both sheets are alive at once and the second is laid out first, so values kept in a shared place
// would turn up on the wrong page.
TEST(PriceSheetValues, EachSheetKeepsTheValuesItWasCreatedWith) {
    Tpbarcode13 first(kProduct);
    Tpbarcode13 second({"4006381333931", QStringLiteral("อื่น"), "99"});
    EXPECT_EQ(second.pageModel().pages.at(0).find("heading")->text, QStringLiteral("อื่น"));
    EXPECT_EQ(first.pageModel().pages.at(0).find("heading")->text, kProduct.name);
    EXPECT_EQ(first.pageModel().pages.at(0).find("barcode")->encoded, "8850000000010");
}

TEST(PriceSheetValues, PagesRenderedForALook) {
    const QString dir = QCoreApplication::applicationDirPath();
    Tpbarcode13 ean(kProduct);
    // The dashes and letters of this code are in the Code 39 set but could not go on the EAN-13
    // sheet.
    Tpbarcode128 c39({"P-0012-AB", kProduct.name, "149"});
    // These assertions end the test on a failed save, because the files are opened and scanned
    // below.
    ASSERT_TRUE(ean.report().savePng(0, dir + "/price_labels_ean13.png", 150));
    ASSERT_TRUE(c39.report().savePng(0, dir + "/price_labels_code39.png", 150));
    const QImage img(dir + "/price_labels_ean13.png");
    // 215.9 mm is 8.5 inches, and 8.5 x 150 = 1275 dots; adding 0.5 rounds to the nearest dot
    // before the cut to int.
    EXPECT_EQ(img.width(), int(215.9 / 25.4 * 150 + 0.5));

    // The printed bars scan as the codes, with the name strips laid over their tops.
    const QString zbarimg = QStandardPaths::findExecutable("zbarimg");
    if (zbarimg.isEmpty())
        GTEST_SKIP() << "zbar-tools not installed";
    // A page carries thirty equal labels, yet the expected output is a single line holding the
    // kind of symbol and its code.
    for (const auto& [file, expected] :
         std::vector<std::pair<QString, QString>>{{"price_labels_ean13.png", "EAN-13:8850000000010"},
                                                  {"price_labels_code39.png", "CODE-39:P-0012-AB"}}) {
        QProcess scan;
        scan.start(zbarimg, {"-q", dir + "/" + file});
        ASSERT_TRUE(scan.waitForFinished(20000));
        EXPECT_EQ(QString::fromUtf8(scan.readAllStandardOutput()).trimmed(), expected) << file.toStdString();
    }
}
