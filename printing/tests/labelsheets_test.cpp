// The barcode label sheets and the usage sticker sheet on the shared label grid: the labels at
// their places per sheet, the positions left blank, the name strips, lines and offsets, a code
// the bars cannot carry, and the rendered bars read back.
#include "printing/barcodesheets.h"
#include "printing/usagestickers.h"

#include "core/sharedstate.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace tamra::printing;
using namespace tamra::report;

namespace {

// The expected geometry of one sheet, in millimetres. Columns, rows and lines are measured from
// the margins to the item, so the margin in force is added when they are compared.
struct SheetCase {
    const char* name;
    QSizeF paper;
    int positions;
    // True when the sheet takes its margins from the offsets; false when it keeps margins of 10
    // and ignores them.
    bool offsets;
    double firstColumn, lastColumn, firstRow, lastRow;
    QSizeF image;
    int lines;
    double firstLine, lastLine;
};

// The last digit is the check digit: the first twelve weigh 13 + 3 x 9 = 40, a full ten, which
// gives 0.
const QString kEan = QStringLiteral("8850000000010");
// The same number without its check digit, which leaves twelve digits.
const QString kCode128 = QStringLiteral("885000000001");

// The sheet name decides the code: names ending in ean13 get the thirteen digits, the others the
// twelve.
BarcodeLabelValues valuesFor(const SheetCase& c) {
    BarcodeLabelValues v;
    v.code = QString::fromLatin1(c.name).endsWith("ean13") ? kEan : kCode128;
    v.name = QStringLiteral("สาย HDMI");
    v.positions.assign(size_t(c.positions), true);
    v.positions[1] = false; // position 2 stays blank
    // The offsets are handed to every sheet, also to those that must ignore them, and they differ
    // so that a swap would show.
    v.offsetTop = 3;
    v.offsetLeft = 7;
    v.lines = true;
    v.names = true;
    return v;
}

class BarcodeSheets : public testing::TestWithParam<SheetCase> {};

} // namespace

// Compares the corners of the grid, first and last label, rather than each label. With one
// position cleared, the remaining labels must stay where they are and not move up to fill the gap.
TEST_P(BarcodeSheets, LabelsAtTheirPlacesAndTheBlankPositionLeftOut) {
    const SheetCase& c = GetParam();
    BarcodeLabelSheet sheet(QString::fromLatin1(c.name), valuesFor(c));
    const Document& doc = sheet.pageModel();
    ASSERT_TRUE(doc.ok()) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_NEAR(doc.page.pageSize().width(), c.paper.width(), 1e-9);
    EXPECT_NEAR(doc.page.pageSize().height(), c.paper.height(), 1e-9);
    // On Tbarcode_a9_ean13 the margins become 3 and 7, so the first bars stand at 7 + 4.8 = 11.8
    // from the left and 3 + 2.4 = 5.4 from the top.
    const double top = c.offsets ? 3 : 10, left = c.offsets ? 7 : 10;
    EXPECT_NEAR(doc.page.margins.top, top, 1e-9);
    EXPECT_NEAR(doc.page.margins.left, left, 1e-9);

    const PlacedPage& page = doc.pages[0];
    const auto bars = page.all("barcode");
    // An assertion that ends the test, because front, back and index 1 are read next and need the
    // labels to exist.
    ASSERT_EQ(int(bars.size()), c.positions - 1);
    EXPECT_NEAR(bars.front()->rect.left(), left + c.firstColumn, 1e-9);
    EXPECT_NEAR(bars.front()->rect.top(), top + c.firstRow, 1e-9);
    // Labels run three across. With position 2 missing, the second bars on the page belong to
    // position 3, in the last column.
    EXPECT_NEAR(bars[1]->rect.left(), left + c.lastColumn, 1e-9) << "position 2 left blank";
    EXPECT_NEAR(bars.back()->rect.left(), left + c.lastColumn, 1e-9);
    EXPECT_NEAR(bars.back()->rect.top(), top + c.lastRow, 1e-9);
    EXPECT_NEAR(bars.back()->rect.width(), c.image.width(), 1e-9);
    EXPECT_NEAR(bars.back()->rect.height(), c.image.height(), 1e-9);
    const bool ean = valuesFor(c).code == kEan;
    for (const PlacedItem* b : bars) {
        EXPECT_EQ(b->symbology, ean ? Symbology::Ean13 : Symbology::Code128);
        EXPECT_TRUE(b->showDigits);
    }

    const auto names = page.all("name");
    // The name strip follows its label: the cleared position loses its name as well as its bars.
    ASSERT_EQ(int(names.size()), c.positions - 1);
    for (const PlacedItem* n : names) {
        EXPECT_EQ(n->text, QStringLiteral("สาย HDMI"));
        EXPECT_TRUE(n->opaque);
        EXPECT_EQ(n->align, Align::Center);
        EXPECT_EQ(n->font.family, "EucrosiaUPC");
        EXPECT_NEAR(n->rect.height(), 5.3, 1e-9);
    }

    const auto lines = page.all("line");
    // The separator lines do not depend on the positions, so their number is fixed per sheet.
    ASSERT_EQ(int(lines.size()), c.lines);
    EXPECT_NEAR(lines.front()->rect.top(), top + c.firstLine, 1e-9);
    EXPECT_NEAR(lines.back()->rect.top(), top + c.lastLine, 1e-9);
    EXPECT_EQ(lines.front()->penStyle, Qt::DotLine);
}

// The A10 sheets hold 24 labels in eight rows, the others 30 in ten. The sheet name also serves as
// the test name, which works because it has only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sheets, BarcodeSheets,
    testing::Values(
        SheetCase{"Tbarcode_a4_ean13",
                  {215.9, 279.4},
                  30,
                  false,
                  6.9,
                  126.5,
                  10.6,
                  203.7,
                  {29.9, 15.1},
                  11,
                  5.8,
                  220.4},
        SheetCase{
            "Tbarcode_a4_128", {210, 297}, 30, false, 1.3, 120.9, 1.1, 193.7, {31.8, 13.2}, 10, 17.2, 209.3},
        SheetCase{
            "Tbarcode_a9_ean13", {160, 220}, 30, true, 4.8, 113.2, 2.4, 201.1, {29.9, 14.6}, 9, 19.3, 197.1},
        SheetCase{
            "Tbarcode_a9_128", {160, 220}, 30, true, 4.8, 112.4, 2.4, 201.1, {31.8, 14.6}, 9, 18.8, 197.1},
        SheetCase{
            "Tbarcode_a10_ean13", {160, 220}, 24, true, 6.1, 112.7, 7.7, 202.9, {29.9, 14.3}, 7, 25.4, 194.2},
        SheetCase{
            "Tbarcode_a10_128", {160, 220}, 24, true, 6.1, 112.7, 5.3, 199.8, {31.8, 15.1}, 7, 25.1, 193.9}),
    [](const auto& info) { return std::string(info.param.name); });

// The distance from strip to bars is not the same for each row of a sheet: on Tbarcode_a10_ean13
// it is 30.2 - 34.9 = -4.7 at label 3 and 197.9 - 202.9 = -5.0 at label 23. A negative value puts
// the strip above the top of the bars.
TEST(BarcodeSheet, NameStripsPlacedPerSheetAndAlignedAsChosen) {
    struct Strip {
        const char* sheet;
        int label;          // 0-based position
        double topFromBars; // name strip top minus the bars' top
        double fontSize;
    };
    for (const Strip& s :
         {Strip{"Tbarcode_a4_ean13", 0, 0, 12}, Strip{"Tbarcode_a4_128", 6, 0, 11},
          Strip{"Tbarcode_a10_ean13", 3, 30.2 - 34.9, 12}, Strip{"Tbarcode_a10_ean13", 23, 197.9 - 202.9, 12},
          Strip{"Tbarcode_a10_128", 4, -2.1, 12}}) {
        // No positions are set, which prints every label, so the label index is also the index
        // among the placed items.
        BarcodeLabelValues v;
        v.code = QString::fromLatin1(s.sheet).endsWith("ean13") ? kEan : kCode128;
        v.name = "x";
        v.names = true;
        BarcodeLabelSheet sheet(QString::fromLatin1(s.sheet), v);
        const PlacedPage& page = sheet.pageModel().pages.at(0);
        const PlacedItem* bars = page.all("barcode").at(size_t(s.label));
        const PlacedItem* name = page.all("name").at(size_t(s.label));
        EXPECT_NEAR(name->rect.top() - bars->rect.top(), s.topFromBars, 1e-9) << s.sheet << " " << s.label;
        EXPECT_NEAR(name->rect.left(), bars->rect.left(), 1e-9);
        EXPECT_EQ(name->font.size, s.fontSize) << s.sheet << " " << s.label;
    }
    // The name position counts 0, 1, 2 for left, centre and right.
    for (const auto& [position, align] : {std::pair{0, Align::Left}, {1, Align::Center}, {2, Align::Right}}) {
        BarcodeLabelValues v;
        v.code = kEan;
        v.name = "x";
        v.names = true;
        v.namePosition = position;
        BarcodeLabelSheet sheet(QStringLiteral("Tbarcode_a9_ean13"), v);
        EXPECT_EQ(sheet.pageModel().pages.at(0).find("name")->align, align) << position;
    }
}

// Tells an empty position list from a cleared one: the empty list prints all 30 labels, while a
// list of false values prints none.
TEST(BarcodeSheet, WithoutNamesLinesOrPositionsThePageIsBlank) {
    BarcodeLabelValues v;
    v.code = kEan;
    v.name = "x";
    BarcodeLabelSheet bare(QStringLiteral("Tbarcode_a9_ean13"), v);
    const PlacedPage& page = bare.pageModel().pages.at(0);
    EXPECT_EQ(page.all("barcode").size(), 30u);
    EXPECT_TRUE(page.all("name").empty());
    EXPECT_TRUE(page.all("line").empty());

    // The list has one entry for each of the 24 labels on the A10 sheet used next.
    v.positions.assign(24, false);
    v.lines = true;
    BarcodeLabelSheet cleared(QStringLiteral("Tbarcode_a10_128"), v);
    const PlacedPage& blank = cleared.pageModel().pages.at(0);
    EXPECT_TRUE(blank.all("barcode").empty());
    EXPECT_EQ(blank.all("line").size(), 7u) << "separator lines only";
}

// One code has a letter among its thirteen characters, the other is Thai text that Code 128 cannot
// encode. The page model and the preview both fail, yet the user sees a single message that quotes
// the code.
TEST(BarcodeSheet, ACodeTheBarsCannotCarryIsSaidAndNothingPrints) {
    for (const auto& [sheetName, code] : std::vector<std::pair<QString, QString>>{
             {"Tbarcode_a4_ean13", "88500000A0010"}, {"Tbarcode_a9_128", QStringLiteral("รหัสไทย")}}) {
        // Created afresh in each round, before the sheet is laid out, so the count of messages
        // belongs to this sheet alone.
        tamra::test::ScriptedMessages messages;
        BarcodeLabelValues v;
        v.code = code;
        BarcodeLabelSheet sheet(sheetName, v);
        EXPECT_FALSE(sheet.pageModel().ok());
        EXPECT_FALSE(sheet.preview());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.last().contains(code)) << messages.last().toStdString();
    }
}

// Draws each sheet, then lets an outside scanner read the image, which proves the bars themselves
// and not just their place in the page model.
TEST(BarcodeSheet, PagesRenderedAndTheBarsReadBack) {
    const QString dir = QCoreApplication::applicationDirPath();
    // The files are collected first and scanned afterwards, so every sheet is still rendered on a
    // machine without the scanner.
    std::vector<std::pair<QString, QString>> scans;
    for (const QString& name : barcodeSheetNames()) {
        BarcodeLabelValues v;
        v.code = name.endsWith("ean13") ? kEan : kCode128;
        v.name = QStringLiteral("น้ำยาล้างแอร์");
        v.names = true;
        v.lines = true;
        // Thirty entries are given to the 24-label sheets as well. Index 4 is position 5, the
        // middle label of the second row, which exists on every sheet.
        v.positions.assign(30, false);
        v.positions[4] = true; // one label: the scanner reads one symbol
        BarcodeLabelSheet sheet(name, v);
        const QString file = dir + "/" + name + ".png";
        // Drawn at 300 dots per inch, twice the resolution of the pages made only for viewing.
        ASSERT_TRUE(sheet.report().savePng(0, file, 300)) << name.toStdString();
        // The scanner puts the kind of symbol before the data, so a sheet that prints the right
        // number in the wrong kind of bars fails too.
        scans.emplace_back(file, (name.endsWith("ean13") ? "EAN-13:" : "CODE-128:") + v.code);
    }
    const QString zbarimg = QStandardPaths::findExecutable("zbarimg");
    if (zbarimg.isEmpty())
        GTEST_SKIP() << "zbar-tools not installed";
    for (const auto& [file, expected] : scans) {
        QProcess scan;
        // The -q option keeps the scanner's summary away, leaving just the decoded symbol to
        // compare.
        scan.start(zbarimg, {"-q", file});
        ASSERT_TRUE(scan.waitForFinished(20000));
        EXPECT_EQ(QString::fromUtf8(scan.readAllStandardOutput()).trimmed(), expected) << file.toStdString();
    }
}
