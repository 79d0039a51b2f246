/*
 * Holds the label sheet designs as data and turns a chosen one into a report page. labelGrid finds
 * a design by class name, buildGrid lays out its empty items row by row, and fillGrid later writes
 * one print's values into them. The two share no index: fillGrid recognises an item by its name
 * and counts the items of that name to learn its label, so it needs a report that buildGrid made
 * from the same grid, with the item order unchanged. previewSheet shows the report, through a
 * replaceable function when one is set.
 */
#include "printing/labelgrid.h"

namespace tamra::printing {

using namespace tamra::report;

namespace {

const Font kHeading{QStringLiteral("EucrosiaUPC"), 14};
const Font kPrice{QStringLiteral("CordiaUPC"), 11};
Font eucrosia(double size, bool bold = false) {
    return Font{QStringLiteral("EucrosiaUPC"), size, bold};
}

// The sheets' page set-ups (millimetres): top, left, bottom, right.
PageSetup stock160x220(double bottom) {
    return PageSetup::custom(160, 220).withMargins(0, 0, bottom, 1);
}

// The barcode and the name strip of the barcode label sheets.
std::vector<CellItem> barcodeCells(QSizeF image, double nameTop, std::vector<double> nameTops = {},
                                   std::vector<double> rowFontSizes = {}) {
    CellItem bars{"barcode", true, QRectF(QPointF(0, 0), image)};
    CellItem name{"name", false, QRectF(0, nameTop, image.width(), 5.3)};
    name.tops = std::move(nameTops);
    name.font = eucrosia(12);
    name.opaque = true;
    name.alignable = true;
    name.optional = true;
    name.rowFontSizes = std::move(rowFontSizes);
    // Bars first: items are added in this order, and the opaque strip has to come later to lie
    // over them.
    return {bars, name};
}

LabelGrid priceEan13() {
    LabelGrid g{"Tpbarcode13", PageSetup::letter().withMargins(10, 10, 10, 10)};
    g.columns = {11.4, 71.2, 131.0};
    g.rows = {22.2, 43.7, 65.1, 86.5, 108.0, 129.4, 150.8, 172.2, 193.9, 215.4};
    // Distances from the left margin, one for each column. They replace column edge plus
    // rect.left(), so the second price strip starts at 70.9 mm and not at 71.2.
    const std::vector<double> strips{10.8, 70.9, 130.7};
    CellItem name{"name", false, {0, -0.2, 31.0, 4.5}, strips, {}, eucrosia(9), Align::Center, true};
    // The price sits below the bars, beside the digits.
    CellItem price{"price", false, {0, 14.3, 29.9, 5.6}, strips, {}, kPrice, Align::Right};
    g.cells = {{"barcode", true, {0, 0, 29.9, 15.1}}, name, price};
    g.hasHeading = true;
    g.heading = {11.9, 13.0, 100.5, 6.3};
    g.lineLeft = 8.7;
    g.lineLength = 178.3;
    g.lineTops = {20.1, 41.5, 63.0, 84.4, 105.8, 127.3, 148.7, 170.1, 191.6, 213.3, 234.7};
    g.linesAlways = true;
    return g;
}

LabelGrid priceCode39() {
    // The bars carry no digits of their own here; the code cell below prints the code as text.
    LabelGrid g{"Tpbarcode128", PageSetup::letter().withMargins(10, 10, 10, 10), false, Symbology::Code39,
                false};
    g.columns = {4.5, 68.3, 131.0};
    g.rows = {24.3, 45.8, 67.2, 88.6, 110.1, 131.5, 152.9, 174.4, 196.1, 217.5};
    CellItem name{"name", false, {0, -1.3, 58.7, 5.6}, {}, {}, eucrosia(11), Align::Center, true};
    // Code and price lie over the lower part of the bars.
    CellItem code{"code", false, {0, 10.9, 29.6, 5.6}, {}, {}, eucrosia(11), Align::Left, true};
    CellItem price{"price", false, {0, 10.9, 29.9, 5.6}, {33.3, 97.1, 159.8}, {}, kPrice, Align::Right, true};
    g.cells = {{"barcode", true, {0, 0, 58.7, 15.9}}, name, code, price};
    g.hasHeading = true;
    g.heading = {4.5, 13.0, 100.5, 6.3};
    g.lineLeft = 4.2;
    g.lineLength = 185.5;
    g.lineTops = {19.3, 40.7, 62.2, 83.6, 105.0, 126.5, 147.9, 169.3, 190.8, 212.5, 233.9};
    g.linesAlways = true;
    return g;
}

LabelGrid a4Ean13() {
    LabelGrid g{"Tbarcode_a4_ean13", PageSetup::letter().withMargins(10, 10, 10, 10)};
    g.columns = {6.9, 66.7, 126.5};
    g.rows = {10.6, 32.0, 53.4, 74.9, 96.3, 117.7, 139.2, 160.6, 182.3, 203.7};
    g.cells = barcodeCells({29.9, 15.1}, 0);
    g.lineLeft = 4.2;
    g.lineLength = 178.3;
    g.lineTops = evenlySpread(5.8, 220.4, 11);
    return g;
}

LabelGrid a4Code128() {
    LabelGrid g{"Tbarcode_a4_128", PageSetup::a4().withMargins(10, 10, 10, 10), false, Symbology::Code128};
    g.columns = {1.3, 61.1, 120.9};
    g.rows = {1.1, 22.5, 43.9, 65.4, 86.8, 107.7, 129.1, 150.5, 172.2, 193.7};
    // One font size for each of the ten rows: 12 for the first two, 11 for the rest.
    g.cells = barcodeCells({31.8, 13.2}, 0, {}, {12, 12, 11, 11, 11, 11, 11, 11, 11, 11});
    g.lineLeft = 1.3;
    g.lineLength = 178.3;
    g.lineTops = evenlySpread(17.2, 188.1, 9);
    // The last line is 21.2 mm below the ninth, while the even step is 21.3625 mm, so it is added
    // apart.
    g.lineTops.push_back(209.3);
    return g;
}

LabelGrid a9Ean13() {
    LabelGrid g{"Tbarcode_a9_ean13", stock160x220(0), true};
    g.columns = {4.8, 59.0, 113.2};
    g.rows = {2.4, 24.1, 46.6, 68.8, 90.8, 113.0, 134.9, 157.4, 179.4, 201.1};
    g.cells = barcodeCells({29.9, 14.6}, 0);
    g.lineLeft = 2.0;
    g.lineLength = 144.5;
    g.lineTops = evenlySpread(19.3, 197.1, 9);
    return g;
}

LabelGrid a9Code128() {
    LabelGrid g{"Tbarcode_a9_128", stock160x220(1), true, Symbology::Code128};
    g.columns = {4.8, 57.9, 112.4};
    g.rows = {2.4, 24.1, 46.0, 68.3, 90.0, 112.7, 134.9, 156.4, 178.9, 201.1};
    g.cells = barcodeCells({31.8, 14.6}, 0);
    g.lineLeft = 2.0;
    g.lineLength = 144.5;
    g.lineTops = evenlySpread(18.8, 197.1, 9);
    return g;
}

LabelGrid a10Ean13() {
    LabelGrid g{"Tbarcode_a10_ean13", stock160x220(1), true};
    // The design's middle and right edges wander by a millimetre from row to row; the labels
    // stand at the sheet's pitch of 53.3 mm.
    g.columns = {6.1, 59.4, 112.7};
    // Eight row tops, so the list of strip tops below needs eight entries too; the first strip, at
    // 2.6 mm, starts 5.1 mm above its bars.
    g.rows = {7.7, 34.9, 63.2, 91.0, 118.8, 147.6, 175.7, 202.9};
    // The name strips stand directly above the bars.
    g.cells = barcodeCells({29.9, 14.3}, 0, {2.6, 30.2, 58.2, 86.0, 113.8, 142.6, 170.7, 197.9});
    g.lineLeft = 2.0;
    g.lineLength = 144.5;
    g.lineTops = evenlySpread(25.4, 194.2, 7);
    return g;
}

LabelGrid a10Code128() {
    LabelGrid g{"Tbarcode_a10_128", stock160x220(0), true, Symbology::Code128};
    g.columns = {6.1, 59.3, 112.7};
    g.rows = {5.3, 32.8, 60.9, 87.8, 116.4, 144.5, 174.1, 199.8};
    // The name strips overlap the upper part of the bars.
    g.cells = barcodeCells({31.8, 15.1}, -2.1);
    g.lineLeft = 2.0;
    g.lineLength = 144.5;
    g.lineTops = evenlySpread(25.1, 193.9, 7);
    return g;
}

// Usage stickers, 2 across and 6 down: five lines each.
LabelGrid a12Stickers() {
    LabelGrid g{"Tbarcode_a12", PageSetup::custom(160, 220).withMargins(0, 0, 1, 1), true};
    g.columns = {4.0, 86.0};
    g.rows = {2.1, 38.6, 76.7, 113.2, 150.6, 186.3};
    const auto line = [](const char* name, double top, double height, bool bold, Align align) {
        return CellItem{name, false, {0, top, 60.9, height}, {}, {}, eucrosia(12, bold), align, true};
    };
    // From the second line on, each top is the one before plus the line height of 5.3 mm, so these
    // white-grounded strips meet without covering each other.
    g.cells = {line("shop", 0, 5.6, true, Align::Center), line("usageType", 6.6, 5.3, false, Align::Center),
               line("product", 11.9, 5.3, false, Align::Left), line("usage", 17.2, 5.3, false, Align::Left),
               line("usageLast", 22.5, 5.3, false, Align::Left)};
    return g;
}

} // namespace

// Empty until a caller assigns through the returned reference; previewSheet then uses the assigned
// function in place of openPreview.
SheetPreviewer& sheetPreviewer() {
    static SheetPreviewer previewer;
    return previewer;
}

bool previewSheet(Report& r, QWidget* parent) {
    if (sheetPreviewer())
        return sheetPreviewer()(r, parent);
    return r.openPreview(parent) != nullptr;
}

QString failureMessage(const tamra::db::DbError& e, const QString& otherwise) {
    const QString reason = tamra::db::failureText(e.failure());
    return reason.isEmpty() ? otherwise : reason;
}

std::vector<double> evenlySpread(double first, double last, int n) {
    std::vector<double> out;
    // The n == 1 case avoids a division by zero, and an n of 0 or less gives an empty list. From
    // 19.3 to 197.1 with n = 9 the step is 22.225 mm: 19.3, 41.525 and so on.
    for (int i = 0; i < n; ++i)
        out.push_back(n == 1 ? first : first + (last - first) * i / (n - 1));
    return out;
}

const LabelGrid* labelGrid(const QString& className) {
    // Built on the first call and kept until the program ends, so the returned pointers, and
    // references made from them, stay valid.
    static const std::vector<LabelGrid> sheets{priceEan13(), priceCode39(), a4Ean13(),
                                               a4Code128(),  a9Ean13(),     a9Code128(),
                                               a10Ean13(),   a10Code128(),  a12Stickers()};
    for (const LabelGrid& g : sheets)
        if (className == QLatin1String(g.className))
            return &g;
    return nullptr;
}

void buildGrid(Report& r, const LabelGrid& grid) {
    r.page = grid.page;
    Band& b = r.addBand(BandKind::Detail, r.page.printable().height());
    if (grid.hasHeading)
        b.text(QStringLiteral("heading"), grid.heading, {}).withFont(kHeading);
    // Row by row, left to right: this order gives a label its number, row * columns + column. On a
    // sheet of three columns, row 2, column 1 (both from 0) is label 7.
    for (size_t row = 0; row < grid.rows.size(); ++row) {
        for (size_t column = 0; column < grid.columns.size(); ++column) {
            for (const CellItem& cell : grid.cells) {
                // A list of own left edges has to hold an entry for every column, and one of own
                // tops or font sizes an entry for every row, since they are indexed directly.
                const double left =
                    cell.lefts.empty() ? grid.columns[column] + cell.rect.left() : cell.lefts[column];
                const double top = cell.tops.empty() ? grid.rows[row] + cell.rect.top() : cell.tops[row];
                const QRectF rect(QPointF(left, top), cell.rect.size());
                const QString name = QString::fromLatin1(cell.name);
                if (cell.barcode) {
                    b.barcode(name, rect, grid.symbology, {}).withDigits(grid.digitsUnderBars);
                    continue;
                }
                Font font = cell.font;
                if (!cell.rowFontSizes.empty())
                    font.size = cell.rowFontSizes[row];
                Item& it = b.text(name, rect, {}).withFont(font).withAlign(cell.align);
                if (cell.opaque)
                    it.withFill(Qt::white);
            }
        }
    }
    // Drawn last, so that no strip hides them.
    for (double top : grid.lineTops)
        b.hline(QStringLiteral("line"), grid.lineLeft, top, grid.lineLength).withPen(0.2, Qt::DotLine);
}

void fillGrid(Report& r, const LabelGrid& grid, const GridValues& values) {
    // A sheet without offsets keeps the margins of its own page set-up.
    if (grid.offsets) {
        r.page.margins.top = values.offsetTop;
        r.page.margins.left = values.offsetLeft;
    }
    QHash<QString, int> seen; // items of each name so far: the label they belong to
    QHash<QString, const CellItem*> cells;
    for (const CellItem& cell : grid.cells)
        cells.insert(QString::fromLatin1(cell.name), &cell);
    for (Item& it : r.bands().front()->items) {
        // Separator lines and the heading belong to no label and are handled before the counting;
        // their two names are therefore not free for cells.
        if (it.name == QLatin1String("line")) {
            it.visible = grid.linesAlways || values.lines;
            continue;
        }
        if (it.name == QLatin1String("heading")) {
            it.text = values.texts.value(it.name);
            continue;
        }
        const CellItem* cell = cells.value(it.name);
        if (!cell)
            continue;
        // Each name has its own count, so the fifth barcode and the fifth name strip both get
        // label 4.
        const int label = seen[it.name]++;
        // Labels past the end of positions count as chosen: with 6 flags, label 7 is used whatever
        // the flags say, and an empty list uses the full sheet.
        const bool used = label >= int(values.positions.size()) || values.positions[size_t(label)];
        it.visible = used && (!cell->optional || values.optionalItems);
        // A barcode takes the text under "code" whatever its cell is called; a name missing from
        // texts gives an empty text.
        it.text = values.texts.value(cell->barcode ? QStringLiteral("code") : it.name);
        // Strips not marked alignable keep the alignment buildGrid gave them.
        if (cell->alignable)
            it.align = values.align;
    }
}

} // namespace tamra::printing
