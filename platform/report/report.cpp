/*
 * Turns a report's bands and rows into a Document of pages with items placed in millimetres, which
 * the painting code then draws without any layout of its own. Callers describe the page and add
 * bands with items; Report::layout() runs the prepare hook, lets Engine walk the rows once and
 * keeps the result. Engine works on a copy of each band per print, so the design stays unchanged,
 * while running totals are tied to the design's items. Errors thrown on the way end up as the
 * document's error text, and such a document has no pages.
 */
#include "platform/report/report.h"

#include "platform/db.h"
#include "platform/report/mask.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextDocument>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace tamra::report {

// ---------------------------------------------------------------- page set-up

PageSetup PageSetup::letter() {
    return custom(215.9, 279.4);
}
PageSetup PageSetup::a4() {
    return custom(210, 297);
}
PageSetup PageSetup::halfLetter() {
    return custom(inches(8.5), inches(5.5));
}

// The size is that of the unturned paper; landscape is a separate flag, and pageSize() swaps the
// sides.
PageSetup PageSetup::custom(double widthMm, double heightMm) {
    PageSetup p;
    p.paper = QSizeF(widthMm, heightMm);
    return p;
}

PageSetup PageSetup::envelope9Landscape() {
    // Given with the short side first. The landscape flag makes the page 8.875 inches wide and
    // 3.875 high.
    PageSetup p = custom(inches(3.875), inches(8.875));
    p.landscape = true;
    return p;
}

// The design height decides where the layout breaks pages, while printerPaper leaves the paper
// size to the printer when printing.
PageSetup PageSetup::rollPaper(double widthMm, double designHeightMm) {
    PageSetup p = custom(widthMm, designHeightMm);
    p.printerPaper = true;
    return p;
}

// Takes the margins in the order top, left, bottom, right. It changes this object and returns it
// for chaining, so a result built on a temporary must be copied and not held by reference.
PageSetup& PageSetup::withMargins(double top, double left, double bottom, double right) {
    margins = {top, left, bottom, right};
    return *this;
}

QSizeF PageSetup::pageSize() const {
    return landscape ? paper.transposed() : paper;
}

// The area the bands are laid out in. Negative margins widen it beyond the paper: on A4 with left
// -5 and right 10 it starts at -5 and is 205 mm wide.
QRectF PageSetup::printable() const {
    const QSizeF s = pageSize();
    return QRectF(margins.left, margins.top, s.width() - margins.left - margins.right,
                  s.height() - margins.top - margins.bottom);
}

// ---------------------------------------------------------------- rows

RowSet::RowSet(QStringList columns, std::vector<QVariantList> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows)) {}

RowSet RowSet::fromQuery(tamra::db::Connection& connection, const QString& sql, const QVariantList& params) {
    QSqlQuery q = connection.exec(sql, params);
    RowSet set;
    // The column names come from the record and not from the first row, so an empty result still
    // knows its columns.
    const QSqlRecord record = q.record();
    for (int i = 0; i < record.count(); ++i)
        set.m_columns << record.fieldName(i);
    while (q.next()) {
        QVariantList row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            row << q.value(i);
        set.m_rows.push_back(std::move(row));
    }
    return set;
}

// One row without columns, for a report with no data behind it: detail bands print once, and a
// lookup in the row gives an invalid value.
RowSet RowSet::single() {
    return RowSet({}, {QVariantList{}});
}

// The row's length is not checked against the columns; value() answers an invalid QVariant for a
// cell that is not there.
void RowSet::append(const QVariantList& row) {
    m_rows.push_back(row);
}

// Ignores case and returns the first match, so of two columns with the same name only the first
// can be reached by name.
int RowSet::column(const QString& name) const {
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// An unknown column, a row outside the set (such as -1 for "no rows") or a short row gives an
// invalid QVariant and not an error.
QVariant RowSet::value(int row, const QString& column) const {
    const int c = this->column(column);
    if (row < 0 || row >= count() || c < 0 || c >= m_rows[row].size())
        return {};
    return m_rows[row][c];
}

// ---------------------------------------------------------------- bands

QVariant BandContext::value(const QString& column) const {
    return rows.value(row, column);
}

// Throws for an unknown name. From a beforePrint hook the exception ends in layout(), where it
// becomes the document's error, so a misspelt name fails the whole report.
Item& BandContext::item(const QString& name) {
    if (Item* i = band.find(name))
        return *i;
    throw std::out_of_range("no report item named " + name.toStdString());
}

Item& Band::add(Item item) {
    items.push_back(std::move(item));
    return items.back();
}

namespace {
Item make(ItemKind kind, const QString& name, const QRectF& mm, const QString& text = {},
          const QString& field = {}) {
    Item i;
    i.kind = kind;
    i.name = name;
    i.rect = mm;
    i.text = text;
    i.field = field;
    return i;
}
} // namespace

Item& Band::text(const QString& name, const QRectF& mm, const QString& text) {
    return add(make(ItemKind::Text, name, mm, text));
}

Item& Band::richText(const QString& name, const QRectF& mm, const QString& text) {
    // Rich text always wraps; textHeightMm() and paintText() both lay it out to the width of the
    // item.
    return add(make(ItemKind::RichText, name, mm, text)).withWrap();
}

Item& Band::field(const QString& name, const QRectF& mm, const QString& column) {
    return add(make(ItemKind::Field, name, mm, {}, column));
}

// The format travels in the item's text. prepareBand() replaces it with the finished number in the
// copy only, so the design keeps its format for the next print.
Item& Band::lineNumber(const QString& name, const QRectF& mm, const QString& format) {
    return add(make(ItemKind::LineNumber, name, mm, format));
}

Item& Band::pageNumber(const QString& name, const QRectF& mm, const QString& format) {
    return add(make(ItemKind::PageNumber, name, mm, format));
}

Item& Band::sum(const QString& name, const QRectF& mm, const QString& column) {
    return add(make(ItemKind::Sum, name, mm, {}, column));
}

Item& Band::count(const QString& name, const QRectF& mm) {
    return add(make(ItemKind::Count, name, mm));
}

// A line is a rect without height; paintPage draws it from the top left to the bottom right
// corner.
Item& Band::hline(const QString& name, double leftMm, double topMm, double lengthMm) {
    return add(make(ItemKind::Line, name, QRectF(leftMm, topMm, lengthMm, 0)));
}

Item& Band::vline(const QString& name, double leftMm, double topMm, double lengthMm) {
    return add(make(ItemKind::Line, name, QRectF(leftMm, topMm, 0, lengthMm)));
}

Item& Band::frame(const QString& name, const QRectF& mm) {
    return add(make(ItemKind::Rect, name, mm));
}

// Only the path is kept here. The file is read during layout, and one that cannot be read fails
// the report there.
Item& Band::image(const QString& name, const QRectF& mm, const QString& path) {
    Item i = make(ItemKind::Image, name, mm);
    i.imagePath = path;
    return add(std::move(i));
}

// The code is a fixed text unless the item is also given a field, which then supplies it for each
// row. Digits are shown from the start only for EAN-13.
Item& Band::barcode(const QString& name, const QRectF& mm, Symbology symbology, const QString& code) {
    Item i = make(ItemKind::Barcode, name, mm);
    i.symbology = symbology;
    i.text = code;
    i.showDigits = symbology == Symbology::Ean13;
    return add(std::move(i));
}

// Returns the first item with exactly this name, or null; item names are case-sensitive, unlike
// column names.
Item* Band::find(const QString& name) {
    for (Item& i : items)
        if (i.name == name)
            return &i;
    return nullptr;
}

// ---------------------------------------------------------------- page model

const PlacedItem* PlacedPage::find(const QString& name) const {
    for (const PlacedItem& i : items)
        if (i.name == name)
            return &i;
    return nullptr;
}

// The pointers lead into this page's items and are good only as long as the page is neither
// changed nor destroyed.
std::vector<const PlacedItem*> PlacedPage::all(const QString& name) const {
    std::vector<const PlacedItem*> out;
    for (const PlacedItem& i : items)
        if (i.name == name)
            out.push_back(&i);
    return out;
}

QStringList PlacedPage::texts(const QString& name) const {
    QStringList out;
    for (const PlacedItem& i : items)
        if (i.name == name)
            out << i.text;
    return out;
}

// ---------------------------------------------------------------- layout

namespace {

// Text is measured at a fixed resolution so that stretching does not depend on the output.
constexpr int kMeasureDpi = 1200;

// One pixel is enough, because only the resolution counts for font metrics. Built on first use and
// shared from then on; 1200 dpi is 47244 dots per metre.
const QImage& measureDevice() {
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_ARGB32);
        img.setDotsPerMeterX(int(kMeasureDpi / 0.0254 + 0.5));
        img.setDotsPerMeterY(int(kMeasureDpi / 0.0254 + 0.5));
        return img;
    }();
    return device;
}

constexpr double kPxPerMm = kMeasureDpi / 25.4;

bool isTextKind(ItemKind k) {
    switch (k) {
    case ItemKind::Text:
    case ItemKind::Field:
    case ItemKind::RichText:
    case ItemKind::LineNumber:
    case ItemKind::PageNumber:
    case ItemKind::Sum:
    case ItemKind::Count:
        return true;
    default:
        return false;
    }
}

// The height that the text needs at the item's width. Empty text needs none, so a stretching item
// then keeps its design height.
double textHeightMm(const Item& item) {
    if (item.text.isEmpty())
        return 0;
    const QFont font = qtFont(item.font);
    if (item.kind == ItemKind::RichText) {
        QTextDocument doc;
        doc.documentLayout()->setPaintDevice(const_cast<QImage*>(&measureDevice()));
        doc.setDefaultFont(font);
        doc.setDocumentMargin(0);
        if (Qt::mightBeRichText(item.text))
            doc.setHtml(item.text);
        else
            doc.setPlainText(item.text);
        doc.setTextWidth(item.rect.width() * kPxPerMm);
        return doc.size().height() / kPxPerMm;
    }
    const QFontMetricsF fm(font, &measureDevice());
    const int flags = Qt::AlignLeft | Qt::AlignTop | (item.wordWrap ? Qt::TextWordWrap : 0);
    // The rect is made very high so that only the width limits the text; the height of the result
    // is what the lines really take.
    const QRectF r = fm.boundingRect(QRectF(0, 0, item.rect.width() * kPxPerMm, 1e6), flags, item.text);
    return r.height() / kPxPerMm;
}

QString numberText(double value, const Item& item, const QString& format) {
    const QString number =
        item.mask.isEmpty() ? QString::number(value, 'g', 15) : formatFloat(value, item.mask);
    return format.contains(QLatin1String("%1")) ? QString(format).replace(QLatin1String("%1"), number)
                                                : format + number;
}

// Stops the layout with a message for the user. The text goes out as UTF-8 and layout() reads it
// back as UTF-8, so Thai messages survive.
class Abandon : public std::runtime_error {
public:
    explicit Abandon(const QString& why) : std::runtime_error(why.toStdString()) {}
};

struct Accumulator {
    double sum = 0;
    int count = 0;
};

// Lays out one document: run() decides which band comes next, printBand() handles page breaks and
// counting, prepareBand() fills in a copy, and placeItems() puts it on the page. m_y is the
// cursor, measured from the top of the printable area. An engine is meant for a single run.
class Engine {
public:
    // The page footers' design heights are added up in advance, because the body has to stop above
    // them on each page.
    Engine(Report& report, Document& doc) : m_report(report), m_doc(doc), m_rows(report.rows()) {
        m_area = report.page.printable();
        for (const auto& b : report.bands())
            if (b->kind == BandKind::PageFooter)
                m_footerReserve += b->height;
    }

    void run() {
        startPage();
        // Without rows the title still prints, with row -1, so its fields come out as invalid
        // values.
        for (Band* b : bandsOf(BandKind::Title))
            printBand(*b, m_rows.count() > 0 ? 0 : -1);
        for (Band* b : bandsOf(BandKind::ColumnHeader))
            printBand(*b, contextRow());

        QStringList levels; // group columns, outermost first
        for (const auto& b : m_report.bands())
            if ((b->kind == BandKind::GroupHeader || b->kind == BandKind::GroupFooter) &&
                !b->groupField.isEmpty() && !levels.contains(b->groupField, Qt::CaseInsensitive))
                levels << b->groupField;

        for (int r = 0; r < m_rows.count(); ++r) {
            m_currentRow = r;
            // The outermost level whose value changed; levels.size() means none did. With levels
            // region and customer, a new customer gives 1 and a new region gives 0, which restarts
            // both. The first row opens all of them.
            int changed = r == 0 ? 0 : int(levels.size());
            for (int l = 0; r > 0 && l < levels.size(); ++l)
                if (m_rows.value(r, levels[l]) != m_rows.value(r - 1, levels[l])) {
                    changed = l;
                    break;
                }
            // Footers close from the innermost level outwards and get the previous row, the last
            // of the group that ends. They must print before the new row's detail is counted, or
            // its amounts would enter the old group's sums.
            if (r > 0)
                for (int l = int(levels.size()) - 1; l >= changed; --l)
                    printGroup(BandKind::GroupFooter, levels[l], r - 1);
            for (int l = changed; l < levels.size(); ++l)
                printGroup(BandKind::GroupHeader, levels[l], r);
            for (Band* b : bandsOf(BandKind::Detail))
                printBand(*b, r);
        }
        // The last row has no successor to show a change, so the groups still open are closed
        // here.
        if (m_rows.count() > 0)
            for (int l = int(levels.size()) - 1; l >= 0; --l)
                printGroup(BandKind::GroupFooter, levels[l], m_rows.count() - 1);
        for (Band* b : bandsOf(BandKind::Summary))
            printBand(*b, m_rows.count() > 0 ? m_rows.count() - 1 : -1);
        endPage(true);
    }

private:
    // Bands of one kind come in the order in which they were added, and that is the order they
    // print in.
    std::vector<Band*> bandsOf(BandKind kind) {
        std::vector<Band*> out;
        for (const auto& b : m_report.bands())
            if (b->kind == kind)
                out.push_back(b.get());
        return out;
    }

    void printGroup(BandKind kind, const QString& column, int row) {
        for (Band* b : bandsOf(kind))
            if (b->groupField.compare(column, Qt::CaseInsensitive) == 0)
                printBand(*b, row);
    }

    // The row that headers and footers take their fields from; -1 when there are no rows.
    int contextRow() const { return m_rows.count() > 0 ? std::min(m_currentRow, m_rows.count() - 1) : -1; }

    void startPage() {
        // The page is added first because the page number is the count of pages so far.
        m_doc.pages.emplace_back();
        m_y = 0;
        const bool first = m_doc.pages.size() == 1;
        if (!first || m_report.firstPageHeader)
            for (Band* b : bandsOf(BandKind::PageHeader))
                place(*b, contextRow());
        if (!first) // on the first page the column header follows the title
            for (Band* b : bandsOf(BandKind::ColumnHeader))
                place(*b, contextRow());
        // Marks where the body begins below the headers; printBand() compares with it to see
        // whether anything has been printed on this page yet.
        m_bodyStart = m_y;
    }

    void endPage(bool last) {
        if (last && !m_report.lastPageFooter)
            return;
        // Footers sit at the bottom even on a half-empty page: with an area 277 high and a reserve
        // of 12 they start at 265. If the body ran past that point, they follow it instead.
        m_y = std::max(m_y, m_area.height() - m_footerReserve);
        for (Band* b : bandsOf(BandKind::PageFooter))
            place(*b, contextRow());
    }

    // Prepares this print of a band: resolves values, runs the hook, stretches. False: skipped.
    bool prepareBand(const Band& design, int row, Band& copy) {
        // Starts from the design each time, so what the hook changes or stretching adds does not
        // carry over to the next row.
        copy = design;
        copy.beforePrint = nullptr;
        const int page = int(m_doc.pages.size());
        for (std::size_t i = 0; i < copy.items.size(); ++i) {
            Item& it = copy.items[i];
            // Looked up by the design's item and not the copy's, whose address means nothing after
            // this print. An item without totals so far gets zeros.
            const Accumulator& acc = m_acc[&design.items[i]];
            switch (it.kind) {
            case ItemKind::Field:
                it.text = formatValue(m_rows.value(row, it.field), it.mask);
                break;
            case ItemKind::LineNumber:
                it.text = numberText(m_lineNumber, it, it.text);
                break;
            case ItemKind::PageNumber:
                it.text = numberText(page, it, it.text);
                break;
            case ItemKind::Sum:
                it.text = numberText(acc.sum, it, it.text);
                break;
            case ItemKind::Count:
                it.text = numberText(acc.count, it, it.text);
                break;
            case ItemKind::Barcode:
                if (!it.field.isEmpty())
                    it.text = m_rows.value(row, it.field).toString();
                break;
            default:
                break;
            }
        }
        // The hook sees values already filled in and may change them; stretching comes afterwards
        // so that it measures the hook's text.
        if (design.beforePrint) {
            BandContext ctx{copy, m_rows, row, page, m_lineNumber};
            if (!design.beforePrint(ctx))
                return false;
        }
        for (Item& it : copy.items) {
            if (!it.visible || !it.stretch || !isTextKind(it.kind))
                continue;
            // Items and bands only grow. An item at top 2 whose text needs 10 ends at 12, so a
            // band 8 high becomes 12. The other items in the band are not moved down.
            it.rect.setHeight(std::max(it.rect.height(), textHeightMm(it)));
            copy.height = std::max(copy.height, it.rect.bottom());
        }
        return true;
    }

    void printBand(const Band& design, int row) {
        // A row counts once, with its first detail band that prints (a row may have several).
        const bool counts = design.kind == BandKind::Detail && row != m_countedRow;
        // Taken before counting, so that a band that is skipped or moved to the next page can be
        // undone as if it had not been tried.
        const auto savedAcc = m_acc;
        const int savedLine = m_lineNumber;
        const int savedCounted = m_countedRow;
        const auto undo = [&](const std::map<const Item*, Accumulator>& acc) {
            m_acc = acc;
            m_lineNumber = savedLine;
            m_countedRow = savedCounted;
        };
        // Counted before the values are filled in, so the line number and running sums in the band
        // include its own row.
        if (counts)
            accumulate(row);
        Band copy;
        if (!prepareBand(design, row, copy)) {
            undo(savedAcc);
            return;
        }
        const double room = m_area.height() - m_footerReserve;
        // The small tolerance absorbs rounding, so a band that fits exactly stays. The second test
        // prints a band taller than the page at the top of a page, where a further break would
        // gain nothing.
        if (m_y + copy.height > room + 1e-9 && m_y > m_bodyStart + 1e-9) {
            // The row moves to the next page: this page's footer does not count it, and its
            // hook runs again with the new page's number.
            undo(savedAcc);
            endPage(false);
            startPage();
            // The closed page's footer may have reset its sums. The row is added to the totals as
            // they stand now, and a skip goes back to these and not to those from before the
            // break.
            const auto pageAcc = m_acc;
            if (counts)
                accumulate(row);
            if (!prepareBand(design, row, copy)) {
                undo(pageAcc);
                return;
            }
        }
        placeItems(design, copy, row);
    }

    // A detail row counts for line numbers and running sums from the moment its band prints.
    void accumulate(int row) {
        m_countedRow = row;
        ++m_lineNumber;
        // Totals grow in every band, wherever it stands, so a page footer or a summary already
        // holds its sum when it prints. A value that is not a number adds 0.
        for (const auto& b : m_report.bands())
            for (const Item& it : b->items)
                if (it.kind == ItemKind::Sum && !it.field.isEmpty())
                    m_acc[&it].sum += m_rows.value(row, it.field).toDouble();
                else if (it.kind == ItemKind::Count)
                    m_acc[&it].count += 1;
    }

    // Header and footer bands: placed where the cursor is, no page break.
    void place(const Band& design, int row) {
        Band copy;
        // A band refused by its hook takes no room: the cursor stays where it is.
        if (prepareBand(design, row, copy))
            placeItems(design, copy, row);
    }

    void placeItems(const Band& design, const Band& copy, int row) {
        PlacedPage& page = m_doc.pages.back();
        const QPointF origin(m_area.left(), m_area.top() + m_y);
        for (std::size_t i = 0; i < copy.items.size(); ++i) {
            const Item& it = copy.items[i];
            // Comes before the visibility test, so a hidden total is reset too. The flag is read
            // from the copy, so the hook can decide it for this print.
            if (it.resetAfterPrint && (it.kind == ItemKind::Sum || it.kind == ItemKind::Count))
                m_acc[&design.items[i]] = Accumulator{};
            if (!it.visible)
                continue;
            PlacedItem p;
            p.name = it.name;
            p.kind = it.kind;
            p.band = design.kind;
            p.row = row;
            p.rect = it.rect.translated(origin);
            p.text = it.text;
            p.font = it.font;
            p.align = it.align;
            p.wordWrap = it.wordWrap;
            p.clip = it.clip;
            p.opaque = it.opaque;
            p.fill = it.fill;
            p.penWidth = it.penWidth;
            p.penStyle = it.penStyle;
            if (it.kind == ItemKind::Barcode) {
                // A code that cannot be encoded fails the whole report, unless the item is marked
                // optionalCode: then only the barcode is left out and a note is kept for ready()
                // to show.
                const EncodedBarcode bc = encodeBarcode(it.symbology, it.text, it.showDigits);
                if (!bc.ok && !it.optionalCode)
                    throw Abandon(bc.error);
                if (!bc.ok) {
                    const QString note = bc.error.section(QLatin1Char('\n'), 0, 0);
                    // Each note is kept once, however many rows cause it.
                    if (!m_doc.notes.contains(note))
                        m_doc.notes << note;
                    continue;
                }
                p.symbology = it.symbology;
                p.showDigits = it.showDigits;
                p.encoded = bc.encoded;
                p.shape = bc.shape;
            } else if (it.kind == ItemKind::Image) {
                p.text = it.imagePath;
                p.image = loadImage(it.imagePath);
            }
            page.items.push_back(std::move(p));
        }
        // Moves on by the stretched height, so the next band starts below the longest text.
        m_y += copy.height;
    }

    // Each file is read once per layout, so a logo in a page header is not loaded again for each
    // page.
    QImage loadImage(const QString& path) {
        auto found = m_images.find(path);
        if (found != m_images.end())
            return found->second;
        QImage img(path);
        if (img.isNull())
            throw Abandon(QStringLiteral("เปิดไฟล์ภาพ \"%1\" ไม่ได้").arg(path));
        m_images.emplace(path, img);
        return img;
    }

    Report& m_report;
    Document& m_doc;
    const RowSet& m_rows;
    QRectF m_area;
    double m_footerReserve = 0;
    double m_y = 0;
    double m_bodyStart = 0;
    int m_currentRow = 0;
    int m_lineNumber = 0;
    int m_countedRow = -1; // the data row that line numbers, sums and counts already hold
    // Keyed by the address of the design's items, so the bands must keep their items in place
    // while a run lasts.
    std::map<const Item*, Accumulator> m_acc;
    std::map<QString, QImage> m_images;
};

} // namespace

Report::Report() = default;
Report::~Report() = default;

// Each band is allocated by itself, so the returned reference stays good when more are added. The
// cached layout is dropped because it lacks the new band.
Band& Report::addBand(BandKind kind, double heightMm) {
    auto band = std::make_unique<Band>();
    band->kind = kind;
    band->height = heightMm;
    m_bands.push_back(std::move(band));
    m_document.reset();
    return *m_bands.back();
}

Band* Report::band(BandKind kind, int index) {
    // The index counts only bands of the asked kind, from 0: index 1 is the second of them.
    for (const auto& b : m_bands)
        if (b->kind == kind && index-- == 0)
            return b.get();
    return nullptr;
}

// Lays out on the first call and returns the stored document afterwards, failed ones included, so
// the prepare hook does not run again for each output. It does not throw for a failed report: look
// at the document's error.
const Document& Report::layout() {
    if (m_document)
        return *m_document;
    Document doc;
    try {
        // Runs before the engine is built, so the hook can still set the page, the bands and the
        // rows. It must not call layout() itself: nothing is stored yet, and the call would come
        // back here without end.
        if (prepare && !prepare(*this)) {
            m_refused = true;
            // This text marks the document as failed; ready() does not show it, because m_refused
            // is set.
            doc.error = QStringLiteral("abandoned");
        } else {
            Engine(*this, doc).run();
        }
    } catch (const tamra::db::DbError& e) {
        doc.error = e.message();
    } catch (const std::exception& e) {
        doc.error = QString::fromUtf8(e.what());
    }
    // A failure midway leaves no half-finished pages behind that could be printed by mistake.
    if (!doc.error.isEmpty()) {
        doc.pages.clear();
        doc.notes.clear();
    }
    // Copied after the hook has run, so renderPage() sizes its image by the set-up that the layout
    // used.
    doc.page = page;
    m_document = std::move(doc);
    return *m_document;
}

} // namespace tamra::report
