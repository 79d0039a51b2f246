// Lays out and renders to PDF a 100-line, 4-page document; prints the times.
#include "platform/report/report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tamra::report;

namespace {

// Lays out the same report seven times, exports it to PDF and prints the median times. describe
// fills a new Report with its bands and 100 rows; main then asks for the layout, writes the PDF to
// a temporary folder and reads one running clock after each step. The exit status is 0 for four
// pages, 1 when an export fails and 2 for another page count.
void describe(Report& r) {
    // Letter paper is 215.9 mm wide, so margins of 10 leave the 195.9 that the horizontal rules
    // span.
    r.page = PageSetup::letter().withMargins(10, 10, 10, 10);
    Band& h = r.addBand(BandKind::PageHeader, 20);
    h.text("title", {0, 0, 120, 9}, "ใบส่งสินค้า/ใบกำกับภาษี").withFont({"EucrosiaUPC", 20, true});
    h.pageNumber("page", {150, 0, 45, 6}, "หน้า %1").withAlign(Align::Right);
    h.hline("rule", 0, 18, 195.9);
    Band& c = r.addBand(BandKind::ColumnHeader, 10);
    c.text("c1", {0, 2, 12, 6}, "ลำดับ").withFont({"EucrosiaUPC", 12, true});
    c.text("c2", {14, 2, 100, 6}, "รายการ").withFont({"EucrosiaUPC", 12, true});
    c.text("c3", {150, 2, 45, 6}, "จำนวนเงิน").withFont({"EucrosiaUPC", 12, true}).withAlign(Align::Right);
    // This height sets the page count: 279.4 less 20 of margins, 30 of headers and 15 of footer
    // leaves 214.4, or 26 rows of 8.2. Three pages take 78 rows and the fourth the other 22.
    Band& d = r.addBand(BandKind::Detail, 8.2);
    d.lineNumber("no", {0, 1, 12, 6}).withFont({"CordiaUPC", 14});
    d.field("name", {14, 1, 100, 6}, "name").withFont({"EucrosiaUPC", 14});
    d.field("amount", {150, 1, 45, 6}, "amount").withMask("##,###,##0.00").withAlign(Align::Right);
    d.hline("dots", 0, 7.8, 195.9).withPen(0.1, Qt::DotLine);
    Band& f = r.addBand(BandKind::PageFooter, 15);
    f.sum("pagesum", {150, 2, 45, 6}, "amount").withMask("##,###,##0.00").withAlign(Align::Right).withReset();
    r.addBand(BandKind::Summary, 10)
        .sum("total", {150, 2, 45, 6}, "amount")
        .withMask("##,###,##0.00")
        .withAlign(Align::Right);
    RowSet rows({"name", "amount"});
    for (int i = 0; i < 100; ++i)
        rows.append({QStringLiteral("น้ำยาล้างแอร์ ขนาด 500 มล. รุ่นที่ %1").arg(i + 1), 125.5 * (i + 1)});
    r.setRows(rows);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    std::vector<double> layoutMs, totalMs;
    int pages = 0;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer t;
        t.start();
        Report r;
        describe(r);
        pages = int(r.layout().pages.size());
        // The clock runs on after this reading, so the total taken below includes the layout.
        layoutMs.push_back(t.nsecsElapsed() / 1e6);
        if (!r.exportPdf(dir.filePath(QStringLiteral("bench%1.pdf").arg(run))))
            return 1;
        totalMs.push_back(t.nsecsElapsed() / 1e6);
    }
    // The first run pays for loading the fonts once per process.
    const double first = totalMs.front();
    // Sorting loses the order of the runs, which is why the first time is copied out beforehand.
    std::sort(layoutMs.begin(), layoutMs.end());
    std::sort(totalMs.begin(), totalMs.end());
    std::printf("report: 100 lines, %d pages: layout %.1f ms, layout + PDF %.1f ms (median of 7), first run "
                "%.1f ms\n",
                pages, layoutMs[3], totalMs[3], first);
    return pages == 4 ? 0 : 2;
}
