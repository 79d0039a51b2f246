#pragma once
// One sheet of labels laid out as a grid: the page and its margins, the column left edges and
// the row tops of the labels, what each label carries (a barcode and text strips, each placed
// from its label's corner or at places of its own), an optional heading and the separator
// lines. Every label sheet of the system (price labels, barcode labels, usage stickers) is one
// row of the sheet table, found by its class name; the sheet is filled from the values it is
// created with, per position.
#include "platform/db.h"
#include "platform/report/report.h"

#include <QHash>

#include <functional>
#include <vector>

class QWidget;

namespace tamra::printing {

// One thing every label carries.
struct CellItem {
    const char* name; // the item name in the page model; the text filled in is keyed by it
    bool barcode = false;
    // Left and top from the label's column edge and row top; the size.
    QRectF rect;
    std::vector<double> lefts; // own left edges per column, in place of column + rect.left()
    std::vector<double> tops;  // own tops per row, in place of row + rect.top()
    tamra::report::Font font = {};
    tamra::report::Align align = tamra::report::Align::Left;
    bool opaque = false;                   // painted on a white ground over what lies below
    bool alignable = false;                // the sheet's values may align it (the name strips)
    bool optional = false;                 // printed only when the values switch it on (the name strips)
    std::vector<double> rowFontSizes = {}; // own font size per row, in place of font.size
};

struct LabelGrid {
    const char* className;
    tamra::report::PageSetup page;
    bool offsets = false; // top and left margins from the values' offsets
    tamra::report::Symbology symbology = tamra::report::Symbology::Ean13;
    bool digitsUnderBars = true;
    std::vector<double> columns; // label left edges, mm inside the margins
    std::vector<double> rows;    // label tops
    std::vector<CellItem> cells;
    bool hasHeading = false; // the name once at the top of the page
    QRectF heading;
    double lineLeft = 0, lineLength = 0; // dotted separator lines
    std::vector<double> lineTops;
    bool linesAlways = false; // else only when the values ask for them

    int positions() const { return int(columns.size() * rows.size()); }
};

// Tops of n lines spread evenly from first to last.
std::vector<double> evenlySpread(double first, double last, int n);

// The sheet of that class name; nullptr for a name that is no label sheet.
const LabelGrid* labelGrid(const QString& className);

// What one print of a sheet fills in.
struct GridValues {
    QHash<QString, QString> texts; // by cell item name; "code" also gives the barcodes' code
    std::vector<bool> positions;   // per label, row by row; missing ones print
    double offsetTop = 0, offsetLeft = 0;
    bool lines = false;
    bool optionalItems = true;
    tamra::report::Align align = tamra::report::Align::Center;
};

// Lays the sheet's design out in the report: one detail band holding every label.
void buildGrid(tamra::report::Report& r, const LabelGrid& grid);
// Fills the built sheet for one print: texts, the positions left blank, the lines, the margins.
void fillGrid(tamra::report::Report& r, const LabelGrid& grid, const GridValues& values);

// How the label, sticker and cheque windows show a sheet: a preview window of its own, from
// which the user prints; tests put their own in place. False when nothing was laid out.
using SheetPreviewer = std::function<bool(tamra::report::Report&, QWidget*)>;
SheetPreviewer& sheetPreviewer();
bool previewSheet(tamra::report::Report& r, QWidget* parent);

// What a window of this folder says of a failed read or write: the plain reason (a lock held,
// no server) when there is one, else its own text; never the database's.
QString failureMessage(const tamra::db::DbError& e, const QString& otherwise);

} // namespace tamra::printing
