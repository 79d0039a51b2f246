/*
 * Turns a ListLayout and its rows into a printable Report. The bands are created first, then a
 * single pass over the columns places the title, detail and sum items of each one at a running
 * left edge, and the rows are attached at the end. Callers find items again by the names given
 * here: the plain column name in the detail band, and "head_" or "sum_" before it elsewhere.
 */
#include "reports/productbalancelayout.h"

#include "core/frames/reportwidgets.h"
#include "core/helpers.h"

#include <QDate>

namespace tamra::reports {

using namespace tamra::report;

std::unique_ptr<Report> productListReport(const ListLayout& layout, RowSet rows) {
    auto r = std::make_unique<Report>();
    r->title = layout.title;
    r->page = PageSetup::letter().withMargins(10, 10, 10, 10);
    // Letter is 215.9 mm wide, which leaves 195.9 mm between the margins. The widths in a column
    // table should add up to no more than this, as nothing here scales them.
    const double width = r->page.pageSize().width() - 20;
    const Font body{QStringLiteral("EucrosiaUPC"), 14, false};
    const Font head{QStringLiteral("EucrosiaUPC"), layout.titleSize, true};
    const QString mask = QStringLiteral("###,###,##0.00");

    // Each further line takes 7 mm, so two head lines make the page header 26 mm high.
    const double lines = 7.0 * layout.headLines.size();
    Band& h = r->addBand(BandKind::PageHeader, 12 + lines);
    h.text("title", {0, 0, width, 9}, layout.title).withFont(head).withAlign(Align::Center);
    if (layout.printDate)
        h.text("printed", {width - 40, 0, 40, 7}, DateToThaiText(QDate::currentDate()))
            .withFont(body)
            .withAlign(Align::Right);
    for (int i = 0; i < layout.headLines.size(); ++i)
        h.text(QStringLiteral("head_line%1").arg(i + 1), {0, 10 + 7.0 * i, width, 7}, layout.headLines[i]).withFont(body);

    Band& c = r->addBand(BandKind::ColumnHeader, 9);
    c.hline("titles_top", 0, 0.5, width);
    Band& d = r->addBand(BandKind::Detail, 7);
    Band* s = nullptr;
    if (layout.summary) {
        s = &r->addBand(BandKind::Summary, 9);
        s->hline("sum_top", 0, 0.5, width);
        s->hline("sum_bottom", 0, 8.5, width);
    }
    double left = 0;
    bool captioned = false;
    for (const ListColumn& col : layout.columns) {
        const QString name = QString::fromLatin1(col.name);
        const Align align = col.number ? Align::Right : Align::Left;
        // The cell is 1 mm narrower than its column, which keeps a right-aligned number apart from
        // the text that follows it.
        const QRectF cell(left, 0, col.width - 1, 7);
        c.text(QStringLiteral("head_") + name, cell.translated(0, 1), QString::fromUtf8(col.title))
            .withFont(body)
            .withAlign(align);
        // An empty field name selects the running number; the number flag then only sets the
        // alignment.
        if (!*col.field)
            d.lineNumber(name, cell).withFont(body).withAlign(align);
        else if (col.number)
            d.field(name, cell, QLatin1String(col.field)).withFont(body).withAlign(align).withMask(mask);
        else
            d.field(name, cell, QLatin1String(col.field)).withFont(body);
        if (s && col.summed) {
            // The caption ends 1 mm before the first summed column: with that column at 80 mm it
            // covers 50 to 79. It needs at least 30 mm of columns to its left.
            if (!captioned) // "รวม" in the column before the first sum
                s->text("sum_caption", {left - 30, 1, 29, 7}, QStringLiteral("รวม")).withFont(body).withAlign(Align::Right);
            captioned = true;
            s->sum(QStringLiteral("sum_") + name, cell.translated(0, 1), QLatin1String(col.field))
                .withFont(body)
                .withAlign(Align::Right)
                .withMask(mask);
        }
        left += col.width;
    }
    c.hline("titles_bottom", 0, 8.5, width);
    Band& f = r->addBand(BandKind::PageFooter, 8);
    if (layout.pageNumber) {
        f.hline("foot_line", 0, 0.5, width);
        f.pageNumber("page", {0, 1, 40, 6}, QStringLiteral("หน้า %1")).withFont(body);
    }
    // Callers that pass an empty RowSet attach their model's rows afterwards with setReportRows.
    r->setRows(std::move(rows));
    whiteBands(*r);
    return r;
}

} // namespace tamra::reports
