// Printed layouts of the repair lines reports: layout 1 (portrait) and layout 2 (landscape) of
// Trservice_name and the layout of Trservice_budget, each in detail mode (one line per result
// row) or summary mode (one row per job).
#include "core/helpers.h"
#include "core/frames/reportwidgets.h"
#include "core/sharedstate.h"
#include "platform/clock.h"
#include "platform/report/mask.h"
#include "platform/report/report.h"
#include "service/reports/trservice_name.h"

namespace tamra::service {

using namespace tamra::report;

namespace {

// One mask for the money of the line, the job sums and the closing totals, so they print alike:
// 1234.5 gives 1,234.50 and zero gives 0.00.
const QString kPrintMoney = QStringLiteral("##,###,##0.00");

// One column of a layout: its head, the line's field, and what the job row shows under it
// (a sum of a field, a field, or the caption "รวม ").
struct LayoutColumn {
    // Stem of the item names: "qty" becomes head_qty, qty, job_qty or sum_qty. buildReport also
    // compares it by text to pick the alignment and the tt_price exception, so a renamed key
    // changes the print.
    const char* key;
    const char* thai;
    const char* english;
    // Must be spelled as an alias of ServiceLinesQuery, such as Tt_price or total_budget, since
    // the row values are looked up under it.
    const char* field;
    // Millimetres from the left margin. The last column has to end within the printable width: in
    // kName1, 176 + 19.9 = 195.9.
    double left, width;
    bool money;
    // Affects the head alone; the line's own items are all hidden in summary mode whatever this
    // says.
    bool hiddenInSummary;
    enum JobRow { None, Field, Sum, TotalCaption } jobRow;
};

using C = LayoutColumn;
// Layout 1 of Trservice_name: portrait, 195.9 mm between the margins.
const LayoutColumn kName1[] = {
    {"serv_no", "เลขใบสำคัญ", "Bill No.", "SERV_NO", 0, 24, false, false, C::Field},
    {"serv_date", "วันที่", "Date", "SERV_DATE", 24, 18, false, false, C::Field},
    {"maker_no", "ช่าง", "Sales", "MAKER_NO", 42, 16, false, false, C::Field},
    {"descrip", "รายการ", "Descript", "DESCRIP", 58, 45, false, true, C::TotalCaption},
    {"qty", "จำนวน", "Qty", "QTY", 103, 12, false, true, C::None},
    {"tt_price", "เป็นเงิน", "Price", "Tt_price", 115, 18, true, true, C::Sum},
    {"disc", "ลด %", "Disc%", "DISC", 133, 10, false, true, C::None},
    {"total_price", "รวม", "Sub Total", "Total_Price", 143, 18, true, false, C::Sum},
    {"total_rate_vat", "ภาษี", "Tax", "Total_rate_vat", 161, 15, true, false, C::Sum},
    {"total", "รวมสุทธิ", "Total", "TOTAL", 176, 19.9, true, false, C::Sum},
};
// Layout 2 of Trservice_name: landscape, 259.4 mm between the margins. Its job row carries its
// own captions, so summary mode hides the heads above them.
const LayoutColumn kName2[] = {
    {"serv_no", "เลขใบสำคัญ", "Bill No.", "SERV_NO", 0, 24, false, true, C::None},
    {"serv_date", "วันที่", "Date", "SERV_DATE", 24, 18, false, true, C::None},
    {"serv_time", "เวลา", "Time", "Serv_Time", 42, 16, false, true, C::None},
    {"maker_no", "ช่าง", "Sales", "MAKER_NO", 58, 16, false, true, C::None},
    {"cust_no", "ลูกค้า", "Cust.", "CUST_NO", 74, 18, false, true, C::None},
    {"descrip", "รายการ", "Descript", "DESCRIP", 92, 55, false, true, C::None},
    {"qty", "จำนวน", "Qty", "QTY", 147, 14, false, true, C::None},
    {"tt_price", "เป็นเงิน", "Price", "Tt_price", 161, 20, true, false, C::Sum},
    {"disc", "ลด %", "Disc%", "DISC", 181, 12, false, true, C::None},
    {"total_price", "รวม", "Sub Total", "Total_Price", 193, 22, true, false, C::Sum},
    {"total_rate_vat", "ภาษี", "Tax", "Total_rate_vat", 215, 20, true, false, C::Sum},
    {"total", "รวมสุทธิ", "Total", "TOTAL", 235, 24.4, true, false, C::Sum},
};
// The layout of Trservice_budget: portrait.
const LayoutColumn kCost1[] = {
    {"serv_no", "เลขใบสำคัญ", "Bill No.", "SERV_NO", 0, 24, false, false, C::Field},
    {"serv_date", "วันที่", "Date", "SERV_DATE", 24, 18, false, false, C::Field},
    {"maker_no", "ช่าง", "Sales", "MAKER_NO", 42, 16, false, false, C::Field},
    {"descrip", "รายการ", "Descript", "DESCRIP", 58, 48, false, true, C::TotalCaption},
    {"qty", "จำนวน", "Qty", "QTY", 106, 12, false, true, C::None},
    {"u_name", "หน่วยนับ", "Unit", "U_NAME", 120, 14, false, true, C::None},
    {"total_budget", "รวมค้นทุน", "Price", "total_budget", 134, 20, true, false, C::Sum},
    {"total_price", "รวมจำหน่าย", "Sub Total", "Total_Price", 154, 20, true, false, C::Sum},
    {"total_all", "รวมส่วนต่าง", "Total", "Total_all", 174, 21.9, true, false, C::Sum},
};

// The Thai literals are UTF-8 bytes, so they go through fromUtf8; a Latin-1 conversion would
// garble them.
QString pick(bool english, const char* thai, const char* en) {
    return english ? QString::fromUtf8(en) : QString::fromUtf8(thai);
}

} // namespace

// Lays the chosen column table over a detail band and a job footer, then adds the closing totals
// and the page number. Summary mode keeps the same bands but blanks the lines and lets the job row
// print.
std::unique_ptr<Report> ServiceLinesReport::buildReport(int layout, bool summary) {
    const bool en = english();
    const bool names = m_which == ServiceLinesKind::ByTechnician;
    // The cost report has a single layout, so a request for 2 falls back to 1; landscape then
    // stays false and the portrait branches below apply.
    if (!names)
        layout = 1;
    const bool landscape = layout == 2;
    // The tables differ in length, so the choice is kept as a begin and end pair. Both expressions
    // must test the same conditions in the same order, or the loops would run across two different
    // arrays.
    const LayoutColumn* first = !names ? std::begin(kCost1) : landscape ? std::begin(kName2) : std::begin(kName1);
    const LayoutColumn* last = !names ? std::end(kCost1) : landscape ? std::end(kName2) : std::end(kName1);

    auto r = std::make_unique<Report>();
    const QString title = names ? pick(en, "รายงานการขายตามวันที่ - เวลา และ ช่าง", "Product out stock by Date/Time and Sale")
                                : QStringLiteral("รายงานต้นทุนการซ่อม");
    r->title = title;
    r->page = PageSetup::letter().withMargins(10, 10, 10, 10);
    r->page.landscape = landscape;
    // Read after the orientation is set, because it depends on it: letter paper less 10 mm on
    // either side leaves 215.9 - 20 = 195.9 upright and 279.4 - 20 = 259.4 landscape, the widths
    // the column tables are drawn for.
    const double width = r->page.printable().width();
    const Font head{QStringLiteral("Angsana New"), 18, true};
    const Font body{QStringLiteral("Angsana New"), 12, false};
    const Font bold{QStringLiteral("Angsana New"), 12, true};

    Band& h = r->addBand(BandKind::PageHeader, 20);
    h.text("title", {0, 0, width, 9}, title).withFont(head).withAlign(Align::Center);
    // Read once, so the printed date and time belong to the same moment even around midnight.
    const QDateTime now = tamra::clock::now();
    h.text("printed", {width - 60, 2, 60, 6},
           DateToThaiText(now.date()) + QStringLiteral(" ") + now.time().toString(QStringLiteral("HH:mm:ss")))
        .withFont(body)
        .withAlign(Align::Right);
    // The two rules frame the column heads, which stand from 12 to 18 mm in this 20 mm band.
    h.hline("head_line_top", 0, 11.5, width);
    h.hline("head_line", 0, 19, width);

    // Zero height in summary mode, so the hidden lines leave no gaps between the job rows.
    Band& d = r->addBand(BandKind::Detail, summary ? 0 : 6);
    Band& job = r->addBand(BandKind::GroupFooter, 7);
    // A job ends where SERV_NO changes from one row to the next. This relies on the query ordering
    // by job number; scattered lines of one job would give several job rows with partial sums.
    job.groupField = QStringLiteral("SERV_NO");
    for (const LayoutColumn* c = first; c != last; ++c) {
        const QString key = QString::fromLatin1(c->key);
        // QByteArray makes these comparisons by text; == on two plain char pointers would compare
        // addresses. Quantity and percentage are right-aligned like money but get no mask.
        const Align align = c->money || QByteArray(c->key) == "qty" || QByteArray(c->key) == "disc" ? Align::Right : Align::Left;
        h.text(QStringLiteral("head_") + key, {c->left, 12, c->width, 6}, pick(en, c->thai, c->english))
            .withFont(bold)
            .withAlign(align)
            .hidden(summary && c->hiddenInSummary);
        Item& line = d.field(key, {c->left, 0, c->width, 6}, QString::fromLatin1(c->field)).withFont(body).withAlign(align);
        if (c->money)
            line.withMask(kPrintMoney);
        line.hidden(summary);
        switch (c->jobRow) {
        case C::Field:
            // Suits values that are the same on all lines of a job, such as number, date and
            // technician, which the query takes from the job's own record.
            job.field(QStringLiteral("job_") + key, {c->left, 0.5, c->width, 6}, QString::fromLatin1(c->field)).withFont(bold);
            break;
        case C::TotalCaption:
            job.text(QStringLiteral("job_caption"), {c->left, 0.5, c->width, 6}, pick(en, "รวม ", "Total")).withFont(bold);
            break;
        // withReset starts the sum again for the next job; without it the row would show a running
        // total of the jobs so far.
        case C::Sum:
            // Layout 1 of Trservice_name leaves the job's amount before discount out of the summary.
            if (!(summary && names && !landscape && QByteArray(c->key) == "tt_price"))
                job.sum(QStringLiteral("job_") + key, {c->left, 0.5, c->width, 6}, QString::fromLatin1(c->field))
                    .withMask(kPrintMoney)
                    .withFont(bold)
                    .withAlign(Align::Right)
                    .withReset();
            break;
        case C::None:
            break;
        }
    }
    // In kName2 just the money columns put something in the job row, so the space left of the
    // first sum at 161 mm is free; these captions and values end at 140 mm.
    if (landscape) {
        // The job row of layout 2 names its values itself.
        job.text("job_cap_serv_no", {0, 0.5, 18, 6}, pick(en, "เลขใบสำคัญ", "Bill No.")).withFont(bold);
        job.field("job_serv_no", {18, 0.5, 24, 6}, "SERV_NO").withFont(bold);
        job.text("job_cap_serv_date", {42, 0.5, 10, 6}, pick(en, "วันที่", "Date")).withFont(bold);
        job.field("job_serv_date", {52, 0.5, 18, 6}, "SERV_DATE").withFont(bold);
        job.field("job_serv_time", {70, 0.5, 16, 6}, "Serv_Time").withFont(bold);
        job.text("job_cap_maker_no", {86, 0.5, 8, 6}, pick(en, "ช่าง", "Sales")).withFont(bold);
        job.field("job_maker_no", {94, 0.5, 20, 6}, "MAKER_NO").withFont(bold);
        job.text("job_caption", {120, 0.5, 20, 6}, pick(en, "รวม ", "Total")).withFont(bold);
    }
    job.hline("job_line", 0, 6.8, width).withPen(0.1, Qt::DotLine);
    // The job row prints in summary mode and is skipped in detail mode. The flag is captured by
    // value because the report runs this after buildReport has returned.
    job.beforePrint = [summary](BandContext&) { return summary; };

    // Captions are 35 mm wide and values 40 mm, so the block ends at the right margin: at 195.9 mm
    // width they start at 120.9 and 155.9.
    const double capLeft = width - 75, valueLeft = width - 40;
    // Layout 2 adds up its totals from the printed rows, under their own columns. The portrait
    // layouts instead print the figures already held in m_totals as ready text.
    if (names && landscape) {
        Band& s = r->addBand(BandKind::Summary, 8);
        s.hline("sum_line", 0, 0.5, width);
        s.text("sum_caption", {120, 1, 40, 6}, pick(en, "รวมทั้งสิ้น", "Sum")).withFont(bold);
        // No withReset here, unlike in the job row, so these sums run over the whole report.
        for (const LayoutColumn* c = first; c != last; ++c)
            if (c->jobRow == C::Sum)
                s.sum(QStringLiteral("sum_") + QString::fromLatin1(c->key), {c->left, 1, c->width, 6},
                      QString::fromLatin1(c->field))
                    .withMask(kPrintMoney)
                    .withFont(bold)
                    .withAlign(Align::Right);
    } else {
        struct Total {
            const char* key;
            QString caption;
            double value;
        };
        std::vector<Total> totals;
        const ServiceLinesTotals& t = m_totals;
        if (names) {
            // With HaveVat "0" the block shows sum, discount, after discount and net, four lines;
            // otherwise sum, tax and net, three lines.
            const bool lumpSum = shared().HaveVat == QStringLiteral("0");
            totals.push_back({"sum", pick(en, "รวม", "Sum"), t.value(t.sum)});
            if (lumpSum) {
                totals.push_back({"discount", pick(en, "ส่วนลดรวม", "Discount"), t.value(t.discount)});
                totals.push_back({"after_discount", pick(en, "หลังส่วนลดรวม", "After Disc"), t.afterDiscount()});
            } else {
                totals.push_back({"vat", pick(en, "ภาษี", "Tax"), t.value(t.vat)});
            }
            totals.push_back({"net", pick(en, "รวมสุทธิ", "Grand Total"), t.net()});
        } else {
            totals.push_back({"cost", pick(en, "รวมต้นทุน", "Price"), t.value(t.cost)});
            totals.push_back({"selling", pick(en, "รวมจำหน่าย", "Sub Total"), t.value(t.selling)});
            totals.push_back({"margin", pick(en, "รวมส่วนต่าง", "Total"), t.value(t.margin)});
        }
        // The height follows the number of lines: four give 2 + 26 = 28 mm, and the last one,
        // starting at 1.5 + 3 * 6.5 = 21, ends at 27. A changed line step must be changed here and
        // in the loop.
        Band& s = r->addBand(BandKind::Summary, 2 + 6.5 * double(totals.size()));
        s.hline("sum_line", capLeft, 0.5, width - capLeft);
        double y = 1.5;
        for (const Total& tt : totals) {
            const QString key = QString::fromLatin1(tt.key);
            s.text(QStringLiteral("caption_") + key, {capLeft, y, 35, 6}, tt.caption).withFont(bold);
            s.text(QStringLiteral("total_") + key, {valueLeft, y, 40, 6}, formatFloat(tt.value, kPrintMoney))
                .withFont(bold)
                .withAlign(Align::Right);
            y += 6.5;
        }
    }

    Band& f = r->addBand(BandKind::PageFooter, 8);
    f.hline("foot_line", 0, 0.5, width);
    // The %1 in either caption is where the page number goes, so a translation has to keep it.
    f.pageNumber("page", {width - 40, 1, 40, 6}, pick(en, "หน้า %1", "Page %1")).withFont(body).withAlign(Align::Right);

    // Until here the bands hold field names without data; this ties them to the rows of the
    // current result.
    setReportRows(*r, *m_result);
    return r;
}

} // namespace tamra::service
