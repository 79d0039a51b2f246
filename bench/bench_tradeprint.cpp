// Lays out a sale of 100 lines with each trade document member and renders it to PDF, seven
// times after a first run; prints the median and the slowest of the later runs per member, and
// the median of the lay-out alone (the rest is the PDF output).
#include "bench/benchsupport.h"
#include "trade/prints/tradeprint.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tamra::trade;

// Everything is printed to standard output. The slowest median is only reported against the target
// and does not change the exit code, which is 0 once every member has been exported.
int main(int argc, char** argv) {
    // The platform has to be chosen before QApplication is constructed, because Qt loads its
    // platform plugin there. Offscreen is used only when neither variable is set, so an explicit
    // choice or a real display wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto db = tamra::test::TestDatabase::create(tamra::db::DbKind::Sqlite);
    auto c = db->connect();
    c->exec(QStringLiteral("UPDATE Sorvigsys SET OF_NAME = ?, LINE1 = '1', LINE4 = '0', TYPE_VAT = '0'"),
            {QStringLiteral("ร้านช่างดี")});
    c->exec(QStringLiteral("INSERT INTO customer (cust_no, cust_name, cust_add1, cust_add4, cust_zip) "
                           "VALUES ('C001', ?, ?, ?, '50200')"),
            {QStringLiteral("สมชาย ใจดี"), QStringLiteral("99 หมู่ 2"), QStringLiteral("เชียงใหม่")});
    c->exec(QStringLiteral("INSERT INTO invoice (inv_no, of_no, inv_date, cust_no, cust_name, tax_rate) "
                           "VALUES ('ABCD2000001', '', '01/03/2568', 'C001', ?, 7)"),
            {QStringLiteral("สมชาย ใจดี")});
    // Product numbers run from P0000 to P0099. Every fifth line (i = 0, 5, 10...) also gets a
    // serial text, so 20 of the 100 lines carry it. Quantity 2 at 50 gives the stored price of
    // 100.
    for (int i = 0; i < 100; ++i)
        c->exec(QStringLiteral(
                    "INSERT INTO invoice1 (inv_no, pro_no, pro_name, attrib2, pro_qty, pro_unit, "
                    "unit_price, price, tax_rate, inv_ref) VALUES ('ABCD2000001', ?, ?, ?, 2, ?, 50, 100, "
                    "7, 'ABCD2000001')"),
                {QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("สินค้าทดสอบ %1").arg(i),
                 i % 5 == 0 ? QStringLiteral("S/N %1").arg(i) : QString(""), QStringLiteral("ชิ้น")});
    // The PDFs go here, one per member, overwritten on each run; the folder is removed when main
    // returns.
    QTemporaryDir dir;
    TradePrintValues v;
    v.number = QStringLiteral("ABCD2000001");
    v.kind = 2;
    v.variant = 1;
    v.appPath = dir.path() + QLatin1Char('/');
    v.connectionString = db->connectionString();
    v.dbKind = db->kind();
    double worst = 0;
    std::printf("%-16s %6s %10s %10s %10s %10s\n", "member", "pages", "first ms", "median ms", "max ms",
                "layout ms");
    for (const QString& name : tradeLayoutNames()) {
        std::vector<double> ms, layoutMs;
        double first = 0;
        int pages = 0;
        // Run 0 goes to first and the other seven to ms, so the cold start does not affect the
        // median or the maximum. layoutMs takes all eight runs.
        for (int run = 0; run < 8; ++run) {
            // The outer timing covers building the document, laying it out and exporting it; the
            // inner one covers only the page model. A new TradeDocument is built each time, so
            // every run pays for its own construction.
            const double e = tamra::bench::millisecondsFor([&] {
                TradeDocument doc(*tradeLayout(name), v);
                layoutMs.push_back(
                    tamra::bench::millisecondsFor([&] { pages = int(doc.pageModel().pages.size()); }));
                if (!doc.report().exportPdf(dir.filePath(name + QStringLiteral(".pdf"))))
                    std::exit(1);
            });
            if (run == 0)
                first = e;
            else
                ms.push_back(e);
        }
        std::sort(ms.begin(), ms.end());
        std::sort(layoutMs.begin(), layoutMs.end());
        // With seven sorted values index 3 is the true median. worst keeps the largest median over
        // the members, not the largest single run.
        worst = std::max(worst, ms[ms.size() / 2]);
        std::printf("%-16s %6d %10.1f %10.1f %10.1f %10.1f\n", qPrintable(name), pages, first,
                    ms[ms.size() / 2], ms.back(), layoutMs[layoutMs.size() / 2]);
    }
    std::printf("slowest median of any member, 100 lines to PDF: %.1f ms (target under 50 ms)\n", worst);
    return 0;
}
