#pragma once
// Banded report layouts: page set-up, bands and items, a data source, the page model,
// and the outputs (a preview window of its own, print at once, PDF, page images).
//
// All lengths are millimetres (double). The original layouts give many places in layout units
// of 1/96 inch: write them as units(px). Item rectangles are relative to their band's top-left
// corner; the band's left edge is the left margin. Placed items in the page model are in mm from
// the top-left corner of the paper.
//
// Usage: one layout object per preview or print, released when it goes out of scope.
//
//   using namespace tamra::report;
//   Report r;
//   r.page = PageSetup::a4().withMargins(10, 10, 10, 10);              // top, left, bottom, right
//   Band& head = r.addBand(BandKind::PageHeader, 20);                    // repeated on every page
//   head.text("title", {10, 2, 100, 8}, "รายชื่อผู้ใช้").withFont({"EucrosiaUPC", 16, true});
//   head.pageNumber("page", {160, 2, 30, 6}, "หน้า %1").withAlign(Align::Right);
//   Band& line = r.addBand(BandKind::Detail, units(20));                 // one per row
//   line.lineNumber("no", {0, 0, 10, 5});
//   line.field("name", {12, 0, 80, 5}, "emp_name").withWrap().withStretch();
//   line.field("amount", {100, 0, 30, 5}, "amount").withMask("##,###,##0.00").withAlign(Align::Right);
//   line.beforePrint = [](BandContext& c) {                              // this print's copy
//       c.item("amount").visible = c.value("amount").toDouble() != 0;
//       return true;                                                     // false skips the band
//   };
//   Band& total = r.addBand(BandKind::Summary, 8);
//   total.sum("total", {100, 1, 30, 5}, "amount").withMask("##,###,##0.00").withAlign(Align::Right);
//   r.setRows(RowSet::fromQuery(connection, "select emp_name, amount from staff where ...", {param}));
//   r.openPreview(parentWidget);      // or print(), exportPdf(path); layout() gives the page model
//
// Failures (a code that a barcode cannot encode, a missing picture, a database error thrown from
// prepare) abandon the report: layout() returns a Document whose error says why, and openPreview(),
// print() and exportPdf() show that error through tamra::ui and return nullptr / false without any
// output.
// A barcode marked optional() is left out instead when its code cannot be encoded: the report
// prints without it, and the outputs say once which code that was (Document::notes).
#include "platform/report/barcode.h"
#include "platform/report/fonts.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace tamra::db {
class Connection;
}

namespace tamra::report {

// Layout units of the original layouts (1/96 inch) and inches, to millimetres.
constexpr double units(double px) {
    return px * 25.4 / 96.0;
}
constexpr double inches(double in) {
    return in * 25.4;
}

// ---------------------------------------------------------------- page set-up

struct Margins {
    double top = 0, left = 0, bottom = 0, right = 0; // mm; negative values are kept as given
};

struct PageSetup {
    QSizeF paper{215.9, 279.4}; // portrait width x height, mm
    bool landscape = false;
    Margins margins;
    // Roll paper: printing uses the printer's own paper; preview, PDF and page model use `paper`.
    bool printerPaper = false;

    static PageSetup letter();     // 215.9 x 279.4
    static PageSetup a4();         // 210 x 297
    static PageSetup halfLetter(); // 8.5 x 5.5 in
    static PageSetup custom(double widthMm, double heightMm);
    static PageSetup envelope9Landscape(); // No. 9 envelope, 3 7/8 x 8 7/8 in, landscape
    static PageSetup rollPaper(double widthMm, double designHeightMm = 297);

    PageSetup& withMargins(double top, double left, double bottom, double right);
    QSizeF pageSize() const;  // as oriented, mm
    QRectF printable() const; // inside the margins, mm from the paper's top-left corner
};

// ---------------------------------------------------------------- items

enum class ItemKind {
    Text,       // fixed caption, or a text the layout fills in a hook
    Field,      // value of a data field, through its mask
    RichText,   // several lines (plain text with line breaks, or HTML)
    LineNumber, // detail number, running on across pages
    PageNumber, // page number
    Sum,        // running SUM of a field over the detail rows printed so far
    Count,      // running COUNT of the detail rows printed so far
    Line,       // a line from the rect's top-left to its bottom-right (height 0: horizontal)
    Rect,       // a frame, optionally filled
    Image,      // a picture file stretched to the rect
    Barcode,    // EAN-13, Code 39 or Code 128
};

enum class Align { Left, Center, Right };

struct Item {
    QString name; // to find the item in hooks and in the page model
    ItemKind kind = ItemKind::Text;
    QRectF rect; // mm, relative to the band

    QString text;  // Text / RichText: the text; LineNumber, PageNumber, Sum, Count: a template
                   // with %1 (empty: the number alone). Field / Sum / Count: filled before the hook.
    QString field; // Field, Sum, Barcode (when the code comes from a field)
    QString mask;  // display mask (platform/report/mask.h)
    Font font;
    Align align = Align::Left;
    bool wordWrap = false;
    bool clip = true;    // text outside the rect is cut off
    bool opaque = false; // fill the rect with `fill` before drawing
    QColor fill = Qt::white;
    bool visible = true;
    bool stretch = false;         // grows downwards to fit its text (the band grows with it)
    bool resetAfterPrint = false; // Sum / Count: start again from zero once printed

    double penWidth = 0.2;                 // mm, lines and frames
    Qt::PenStyle penStyle = Qt::SolidLine; // Qt::DotLine for dotted lines

    Symbology symbology = Symbology::Ean13;
    bool showDigits = true; // human-readable line under the bars
    bool optionalCode = false; // a code it cannot encode leaves the barcode out (noted), not the report

    QString imagePath;

    Item& withFont(const Font& f) {
        font = f;
        return *this;
    }
    Item& withAlign(Align a) {
        align = a;
        return *this;
    }
    Item& withMask(const QString& m) {
        mask = m;
        return *this;
    }
    Item& withWrap(bool on = true) {
        wordWrap = on;
        return *this;
    }
    Item& withClip(bool on) {
        clip = on;
        return *this;
    }
    Item& withStretch(bool on = true) {
        stretch = on;
        wordWrap = wordWrap || on;
        return *this;
    }
    Item& withFill(const QColor& c = Qt::white) {
        opaque = true;
        fill = c;
        return *this;
    }
    Item& withPen(double widthMm, Qt::PenStyle style = Qt::SolidLine) {
        penWidth = widthMm;
        penStyle = style;
        return *this;
    }
    Item& withDigits(bool on) {
        showDigits = on;
        return *this;
    }
    Item& withReset(bool on = true) {
        resetAfterPrint = on;
        return *this;
    }
    Item& hidden(bool on = true) {
        visible = !on;
        return *this;
    }
    Item& optional(bool on = true) {
        optionalCode = on;
        return *this;
    }
};

// ---------------------------------------------------------------- data

// Rows of named columns (names compared without case), read from a query or filled in memory.
class RowSet {
public:
    RowSet() = default;
    RowSet(QStringList columns, std::vector<QVariantList> rows = {});
    // Reads every row of the statement; values reach SQL only as the bound params. Throws db::DbError.
    static RowSet fromQuery(tamra::db::Connection& connection, const QString& sql,
                            const QVariantList& params = {});
    static RowSet single(); // one row without columns: a detail band printed once

    void append(const QVariantList& row);
    int count() const { return int(m_rows.size()); }
    const QStringList& columns() const { return m_columns; }
    int column(const QString& name) const; // -1 when there is no such column
    QVariant value(int row, const QString& column) const;

private:
    QStringList m_columns;
    std::vector<QVariantList> m_rows;
};

// ---------------------------------------------------------------- bands

enum class BandKind {
    Title,
    PageHeader,
    ColumnHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    Summary,
    PageFooter
};

struct Band;

// What a before-print hook sees and may change: the band is this print's copy of the design,
// so changes to height, texts and visibility hold for this print of the band only.
struct BandContext {
    Band& band;
    const RowSet& rows;
    int row;        // current data row (the first one before the details start), -1 without rows
    int pageNumber; // 1-based
    int lineNumber; // detail number of the current row, 1-based (0 before the first detail)

    QVariant value(const QString& column) const; // the current row's value (invalid without a row)
    Item& item(const QString& name);             // throws std::out_of_range for an unknown name
};

using BeforePrint = std::function<bool(BandContext&)>; // return false to skip the band this time

struct Band {
    BandKind kind = BandKind::Detail;
    double height = 0;  // mm
    QString groupField; // GroupHeader / GroupFooter: a new group starts where this column changes
    BeforePrint beforePrint;
    std::vector<Item> items;

    Item& add(Item item);
    Item& text(const QString& name, const QRectF& mm, const QString& text);
    Item& richText(const QString& name, const QRectF& mm, const QString& text);
    Item& field(const QString& name, const QRectF& mm, const QString& column);
    Item& lineNumber(const QString& name, const QRectF& mm, const QString& format = {});
    Item& pageNumber(const QString& name, const QRectF& mm, const QString& format = {});
    Item& sum(const QString& name, const QRectF& mm, const QString& column);
    Item& count(const QString& name, const QRectF& mm);
    Item& hline(const QString& name, double leftMm, double topMm, double lengthMm);
    Item& vline(const QString& name, double leftMm, double topMm, double lengthMm);
    Item& frame(const QString& name, const QRectF& mm);
    Item& image(const QString& name, const QRectF& mm, const QString& path);
    Item& barcode(const QString& name, const QRectF& mm, Symbology symbology, const QString& code);
    Item* find(const QString& name);
};

// ---------------------------------------------------------------- page model

struct PlacedItem {
    QString name;
    ItemKind kind = ItemKind::Text;
    BandKind band = BandKind::Detail;
    int row = -1; // data row of the band print, -1 where there is none
    QRectF rect;  // mm from the paper's top-left corner
    QString text; // what is printed (barcodes: the code handed to the item)
    Font font;
    Align align = Align::Left;
    bool wordWrap = false, clip = true, opaque = false;
    QColor fill;
    double penWidth = 0;
    Qt::PenStyle penStyle = Qt::SolidLine;
    // Barcodes
    Symbology symbology = Symbology::Ean13;
    bool showDigits = false;
    QString encoded; // EAN-13: the 13 digits with the computed check digit
    std::shared_ptr<const BarcodeShape> shape;
    // Images
    QImage image;
};

struct PlacedPage {
    std::vector<PlacedItem> items;
    const PlacedItem* find(const QString& name) const; // first one
    std::vector<const PlacedItem*> all(const QString& name) const;
    QStringList texts(const QString& name) const;
};

struct Document {
    PageSetup page;
    std::vector<PlacedPage> pages;
    QString error; // not empty: the report was abandoned, there are no pages
    QStringList notes; // what was left out (optional barcodes that could not be encoded), once each
    bool ok() const { return error.isEmpty(); }
};

// Paints every page of a laid-out document on a printer or PDF writer (set up for its page);
// false when the device cannot be painted on.
bool paintDocument(QPagedPaintDevice& device, const Document& document);
// Paints it on a printer set up for its page, asking a print queue first whether it takes jobs:
// a refusal or a failed print is said and nothing is sent.
bool printDocument(QPrinter& printer, const Document& document);

// Paints one laid-out page; the painter's device gives the resolution. Origin = paper top-left.
void paintPage(QPainter& painter, const Document& document, int pageIndex);

// ---------------------------------------------------------------- the report

class Report {
public:
    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    PageSetup page;
    bool firstPageHeader = true; // page header on the first page too
    bool lastPageFooter = true;  // page footer on the last page too
    QString title;               // preview window title and print job name

    // Runs once, before the first layout: read data, set page values and texts. Return false to
    // abandon (after showing a message); a thrown db::DbError or std::exception abandons with
    // its text as the error.
    std::function<bool(Report&)> prepare;

    Band& addBand(BandKind kind, double heightMm);
    Band* band(BandKind kind, int index = 0);
    std::vector<std::unique_ptr<Band>>& bands() { return m_bands; }

    void setRows(RowSet rows) { m_rows = std::move(rows); }
    const RowSet& rows() const { return m_rows; }

    // Lays out every page once (prepare runs here) and keeps the result: the page model.
    const Document& layout();

    // A preview window of its own that does not block its parent; the user prints from it. It
    // keeps a copy of the laid-out pages (the report may be released at once), returns as soon as
    // it is shown, and closes with its parent. Each call opens another window. nullptr when
    // nothing could be laid out.
    QWidget* openPreview(QWidget* parent = nullptr);
    bool print(const QString& printerName = {}); // at once, no dialog; empty name: default printer
    bool exportPdf(const QString& path);
    QImage renderPage(int pageIndex, int dpi = 150); // null image when there is no such page
    bool savePng(int pageIndex, const QString& path, int dpi = 150);

    // Paints the laid-out pages on a printer or PDF writer set up by setupPrinter / its own page.
    // False when the device cannot be painted on (a PDF file that cannot be written, ...).
    bool paint(QPagedPaintDevice& device);
    void setupPrinter(QPrinter& printer) const;
    // Paints on a printer set up by setupPrinter: the preview's own pages, the printer its print
    // button chose, or print()'s. A print queue is asked first whether it takes jobs; a refusal
    // or a failed print is said and nothing is sent.
    bool printTo(QPrinter& printer);

private:
    bool ready(); // layout() and the error message for outputs; the notes are said once
    std::vector<std::unique_ptr<Band>> m_bands;
    RowSet m_rows;
    std::optional<Document> m_document;
    bool m_refused = false; // prepare said no and showed its own message
    bool m_noted = false;   // the notes have been said
};

} // namespace tamra::report
