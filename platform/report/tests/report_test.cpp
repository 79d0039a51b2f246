/*
 * Runs reports from their band design to the page model and on to PDF, images, printer set-up and
 * preview windows. The layout tests read positions and texts from the Document that layout()
 * returns, so they need no painting. The output tests go through the public calls and look at
 * files, pixels, windows and the messages caught by ScriptedMessages. Layout happens once per
 * Report and is kept, so bands, rows and hooks have to be in place before the first layout() or
 * output call. Checks that rely on poppler's command line tools are left out when those are not
 * installed.
 */
#include "platform/report/report.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tamra::report;

namespace {

// Amounts are 1, 2, 3 and so on up to n, so a sum over the first k rows is k * (k + 1) / 2 and
// expected totals can be worked out by hand.
RowSet amounts(int n, const QString& group = {}) {
    RowSet rows({"name", "amount", "grp"});
    for (int i = 0; i < n; ++i)
        rows.append(
            {QStringLiteral("รายการ %1").arg(i + 1), double(i + 1), group.isEmpty() ? QString() : group});
    return rows;
}

// Folds neighbouring items of the same band kind into one entry, so eighteen detail lines count as
// one Detail. A band that places no item does not appear at all.
std::vector<BandKind> bandOrder(const PlacedPage& page) {
    std::vector<BandKind> out;
    for (const PlacedItem& it : page.items)
        if (out.empty() || out.back() != it.band)
            out.push_back(it.band);
    return out;
}

// Letter, 10 mm margins: 259.4 mm of printable height, 15 mm kept for the page footer.
void describeList(Report& r) {
    r.page = PageSetup::letter().withMargins(10, 10, 10, 10);
    r.addBand(BandKind::PageHeader, 20).pageNumber("pg", {150, 2, 40, 6}, "หน้า %1");
    r.addBand(BandKind::Title, 30)
        .text("title", {0, 0, 100, 8}, "รายการขาย")
        .withFont({"EucrosiaUPC", 16, true});
    r.addBand(BandKind::ColumnHeader, 10).text("cap", {0, 0, 30, 6}, "จำนวนเงิน");
    Band& d = r.addBand(BandKind::Detail, 10);
    d.lineNumber("no", {0, 0, 10, 6});
    d.field("name", {12, 0, 60, 6}, "name");
    d.field("amount", {80, 0, 30, 6}, "amount").withMask("##,###,##0.00").withAlign(Align::Right);
    d.sum("running", {120, 0, 30, 6}, "amount").withMask("#,##0");
    Band& f = r.addBand(BandKind::PageFooter, 15);
    f.sum("pagesum", {80, 0, 30, 6}, "amount").withMask("##,###,##0.00").withReset();
    f.count("pagecount", {120, 0, 20, 6}).withReset();
    // Added after the page footer but printed before it: the kind of a band decides its place on
    // the page, not the order of the addBand calls.
    r.addBand(BandKind::Summary, 12).sum("total", {80, 0, 30, 6}, "amount").withMask("##,###,##0.00");
}

} // namespace

TEST(ReportLayout, BandsRepeatInOrderOverSeveralPages) {
    Report r;
    describeList(r);
    r.setRows(amounts(50));
    const Document& doc = r.layout();
    ASSERT_TRUE(doc.ok()) << doc.error.toStdString();
    // On page one 259.4 - 15 for the footer - 60 for header, title and captions leaves 184.4 mm,
    // room for 18 lines of 10 mm. Later pages have no title, so 214.4 mm take 21. That leaves 50 -
    // 18 - 21 = 11 lines for page three, where the summary still fits.
    ASSERT_EQ(doc.pages.size(), 3u);

    using K = BandKind;
    EXPECT_EQ(bandOrder(doc.pages[0]),
              (std::vector<K>{K::PageHeader, K::Title, K::ColumnHeader, K::Detail, K::PageFooter}));
    EXPECT_EQ(bandOrder(doc.pages[1]),
              (std::vector<K>{K::PageHeader, K::ColumnHeader, K::Detail, K::PageFooter}));
    EXPECT_EQ(bandOrder(doc.pages[2]),
              (std::vector<K>{K::PageHeader, K::ColumnHeader, K::Detail, K::Summary, K::PageFooter}));

    // 18 lines fit under header, title and column captions; 21 on the later pages.
    EXPECT_EQ(doc.pages[0].all("name").size(), 18u);
    EXPECT_EQ(doc.pages[1].all("name").size(), 21u);
    EXPECT_EQ(doc.pages[2].all("name").size(), 11u);
    // Tops add up from the margin: 10 + 20 of page header gives 30 for the title, 30 more the
    // captions at 60, and 10 more the first line at 70.
    EXPECT_DOUBLE_EQ(doc.pages[0].find("title")->rect.top(), 30);
    EXPECT_DOUBLE_EQ(doc.pages[0].find("cap")->rect.top(), 60);
    EXPECT_DOUBLE_EQ(doc.pages[0].find("name")->rect.top(), 70);
    EXPECT_DOUBLE_EQ(doc.pages[1].find("cap")->rect.top(), 30);
    EXPECT_EQ(doc.pages[1].find("title"), nullptr);

    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(doc.pages[p].find("pg")->text, QStringLiteral("หน้า %1").arg(p + 1));
        // The footer is fixed to the bottom of the printable area and does not follow the last
        // band. On page three the summary ends at 162 mm, yet the footer still starts at 254.4.
        EXPECT_DOUBLE_EQ(doc.pages[p].find("pagesum")->rect.top(), 10 + 259.4 - 15); // at the page's foot
    }
    // Line numbers run on across pages; masks apply to data fields.
    EXPECT_EQ(doc.pages[1].texts("no").first(), "19");
    EXPECT_EQ(doc.pages[2].texts("no").last(), "50");
    EXPECT_EQ(doc.pages[0].texts("amount").first(), "1.00");
    EXPECT_EQ(doc.pages[0].texts("name").first(), "รายการ 1");
}

TEST(ReportLayout, RunningSumsCountsAndResets) {
    Report r;
    describeList(r);
    r.setRows(amounts(50));
    const Document& doc = r.layout();
    ASSERT_EQ(doc.pages.size(), 3u);
    // Running sum of 1..n in the detail band.
    EXPECT_EQ(doc.pages[0].texts("running")[2], "6");
    // Each sum item keeps a total of its own: the resets of the page footer's sum leave this one
    // and the summary's total running on to 50 * 51 / 2 = 1275.
    EXPECT_EQ(doc.pages[2].texts("running").last(), "1,275");
    // Page footers sum their own page (reset after print): 1..18, 19..39, 40..50.
    EXPECT_EQ(doc.pages[0].find("pagesum")->text, "171.00");
    EXPECT_EQ(doc.pages[1].find("pagesum")->text, "609.00");
    EXPECT_EQ(doc.pages[2].find("pagesum")->text, "495.00");
    EXPECT_EQ(doc.pages[1].find("pagecount")->text, "21");
    EXPECT_EQ(doc.pages[2].find("total")->text, "1,275.00");
}

TEST(ReportLayout, HooksChangeThisPrintOnlyAndSkippedBandsCountForNothing) {
    Report r;
    r.page = PageSetup::a4().withMargins(10, 10, 10, 10);
    Band& d = r.addBand(BandKind::Detail, 8);
    d.lineNumber("no", {0, 0, 10, 5});
    d.field("name", {12, 0, 60, 5}, "name");
    d.text("note", {80, 0, 40, 5}, "ปกติ");
    // Runs before each print of the band with a fresh copy of the design. The false for row 1
    // takes the row out of numbering, sum and page space; the changes for row 2 are gone again by
    // row 3.
    d.beforePrint = [](BandContext& c) {
        if (c.row == 1)
            return false; // skipped: no line number, no sum
        if (c.row == 2) {
            c.item("note").text = "พิเศษ";
            c.item("name").visible = false;
            c.band.height = 20;
        }
        return true;
    };
    r.addBand(BandKind::Summary, 8).sum("total", {0, 0, 30, 5}, "amount");
    r.setRows(amounts(4));
    const Document& doc = r.layout();
    ASSERT_EQ(doc.pages.size(), 1u);
    const PlacedPage& p = doc.pages[0];
    // Numbers count printed lines and not data rows: row 2 gets number 2 because row 1 was
    // skipped.
    EXPECT_EQ(p.texts("no"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(p.texts("note"), (QStringList{"ปกติ", "พิเศษ", "ปกติ"}));
    // Row 1 is absent because its band was skipped, row 2 because its name item was hidden; a
    // hidden item is not placed in the page model.
    EXPECT_EQ(p.texts("name"), (QStringList{"รายการ 1", "รายการ 4"}));
    // The third printed line is row 3. It starts below row 0 at 8 mm and row 2 at the 20 mm set in
    // the hook, so the new height moved what follows and the skipped row took no space.
    EXPECT_DOUBLE_EQ(p.all("note")[2]->rect.top(), 10 + 8 + 20);
    EXPECT_EQ(p.find("total")->text, "8"); // 1 + 3 + 4
}

TEST(ReportLayout, ARowWithSeveralDetailBandsCountsOnce) {
    Report r;
    r.page = PageSetup::a4().withMargins(10, 10, 10, 10);
    Band& line = r.addBand(BandKind::Detail, 6);
    line.lineNumber("no", {0, 0, 10, 5});
    line.field("name", {12, 0, 60, 5}, "name");
    // Row 2 loses its first band but still prints the second, which is enough for it to be
    // numbered and summed.
    line.beforePrint = [](BandContext& c) { return c.row != 2; }; // the second band still prints row 2
    Band& more = r.addBand(BandKind::Detail, 5);
    more.lineNumber("no2", {0, 0, 10, 5});
    more.sum("running", {80, 0, 20, 5}, "amount");
    more.count("n", {110, 0, 20, 5});
    r.addBand(BandKind::Summary, 8).sum("total", {0, 0, 30, 5}, "amount");
    r.setRows(amounts(4));
    const PlacedPage& p = r.layout().pages.at(0);
    // The first band jumps from 2 to 4, since number 3 went to the row whose first band was
    // skipped and shows only in no2.
    EXPECT_EQ(p.texts("no"), (QStringList{"1", "2", "4"}));
    EXPECT_EQ(p.texts("no2"), (QStringList{"1", "2", "3", "4"}));
    // The two detail bands of a row share one step of the running values. Added per band, the
    // first row would already show 2 here instead of 1.
    EXPECT_EQ(p.texts("running"), (QStringList{"1", "3", "6", "10"}));
    EXPECT_EQ(p.texts("n"), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(p.find("total")->text, "10");
}

TEST(ReportLayout, StretchingFieldsGrowTheirBand) {
    Report r;
    r.page = PageSetup::a4().withMargins(10, 10, 10, 10);
    Band& d = r.addBand(BandKind::Detail, 6);
    // withStretch() also turns word wrap on, so the text breaks at the 30 mm width and the item
    // grows downwards.
    d.field("name", {0, 0, 30, 6}, "name").withStretch().withFont({"Tahoma", 10});
    d.field("amount", {40, 0, 20, 6}, "amount");
    RowSet rows({"name", "amount"});
    rows.append({"สั้น", 1});
    rows.append({QStringLiteral("ชื่อสินค้าที่ยาวมาก ยาวจนต้องขึ้นบรรทัดใหม่หลายบรรทัด และยาวต่อไปอีก"), 2});
    rows.append({"short", 3});
    r.setRows(rows);
    const Document& doc = r.layout();
    const auto names = doc.pages[0].all("name");
    ASSERT_EQ(names.size(), 3u);
    // The design height is the minimum: a text that needs less room keeps the 6 mm.
    EXPECT_DOUBLE_EQ(names[0]->rect.height(), 6);
    EXPECT_GT(names[1]->rect.height(), 12);
    // The band grew together with its stretched item, so the next row begins exactly where the
    // long text ends and does not print over it.
    EXPECT_DOUBLE_EQ(names[2]->rect.top(), names[1]->rect.bottom());
    EXPECT_DOUBLE_EQ(doc.pages[0].all("amount")[1]->rect.height(), 6); // fixed items keep their size
}

TEST(ReportLayout, GroupHeadersAndFooters) {
    Report r;
    r.page = PageSetup::a4();
    Band& gh = r.addBand(BandKind::GroupHeader, 6);
    gh.groupField = "grp";
    gh.field("head", {0, 0, 40, 5}, "grp");
    r.addBand(BandKind::Detail, 5).field("name", {0, 0, 40, 5}, "name");
    Band& gf = r.addBand(BandKind::GroupFooter, 6);
    gf.groupField = "grp";
    // The reset makes this a sum per group. Without it the footer of group B would show 8, the 3
    // of group A included.
    gf.sum("gsum", {0, 0, 30, 5}, "amount").withReset();
    RowSet rows({"grp", "name", "amount"});
    rows.append({"A", "a1", 1});
    rows.append({"A", "a2", 2});
    rows.append({"B", "b1", 5});
    r.setRows(rows);
    const PlacedPage& p = r.layout().pages.at(0);
    QStringList seq;
    for (const PlacedItem& it : p.items)
        seq << it.name + "=" + it.text;
    // A change from A to B closes the old group before the new one opens, and the end of the data
    // closes the last group. Groups are found by comparing neighbouring rows, so rows have to
    // arrive ordered by the group column.
    EXPECT_EQ(seq, (QStringList{"head=A", "name=a1", "name=a2", "gsum=3", "head=B", "name=b1", "gsum=5"}));
}

TEST(ReportLayout, MarginsAreTakenAsGivenNegativeOnesIncluded) {
    // Top 20 with the bottom margin moving against it: 12.5 - 20 = -7.5.
    Report r;
    r.page = PageSetup::letter().withMargins(20, -3, 12.5 - 20, 5.08);
    // A negative bottom margin adds height: 279.4 - 20 + 7.5 = 266.9. That is room for 26 lines of
    // 10 mm, which leaves 4 of the 30 for the second page.
    EXPECT_NEAR(r.page.printable().height(), 266.9, 1e-9);
    Band& d = r.addBand(BandKind::Detail, 10);
    d.field("name", {0, 0, 50, 6}, "name");
    r.setRows(amounts(30));
    const Document& doc = r.layout();
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(doc.pages[0].all("name").size(), 26u);
    // Items start at the negative left margin itself, beyond the paper's edge; it is not raised to
    // zero.
    EXPECT_DOUBLE_EQ(doc.pages[0].find("name")->rect.left(), -3);
    EXPECT_DOUBLE_EQ(doc.pages[0].find("name")->rect.top(), 20);

    Report up;
    up.page = PageSetup::halfLetter().withMargins(-4, 2, 22 + 4, 5.08);
    up.addBand(BandKind::Title, 5).text("t", {1, 1, 10, 3}, "x");
    const Document& d2 = up.layout();
    // The margin of -4 and the item's own offset of 1 give -3, above the paper's top edge.
    EXPECT_DOUBLE_EQ(d2.pages[0].find("t")->rect.top(), -3);
    EXPECT_DOUBLE_EQ(d2.pages[0].find("t")->rect.left(), 3);
    EXPECT_NEAR(up.page.pageSize().height(), 139.7, 1e-9);
    EXPECT_NEAR(PageSetup::envelope9Landscape().pageSize().width(), 225.425, 1e-9);
}

TEST(ReportLayout, BarcodeItemsCarryTheirEncodedData) {
    Report r;
    r.page = PageSetup::a4();
    Band& d = r.addBand(BandKind::Detail, 20);
    // The code argument stays empty because field names the column that supplies the code for each
    // row.
    d.barcode("ean", {0, 0, 30, 15}, Symbology::Ean13, {}).field = "code";
    d.barcode("c39", {40, 0, 50, 15}, Symbology::Code39, "JOB-01");
    RowSet rows({"code"});
    rows.append({"885000000001"});
    rows.append({"8850000000019"});
    r.setRows(rows);
    const Document& doc = r.layout();
    ASSERT_TRUE(doc.ok()) << doc.error.toStdString();
    const auto eans = doc.pages[0].all("ean");
    ASSERT_EQ(eans.size(), 2u);
    EXPECT_EQ(eans[0]->encoded, "8850000000010");
    // The wrong final 9 is replaced: 8 + 3 * 8 + 5 + 3 * 1 = 40 is already a multiple of ten, so
    // the check digit is 0. The item's text still shows the code as it was handed in.
    EXPECT_EQ(eans[1]->encoded, "8850000000010");
    EXPECT_EQ(eans[1]->text, "8850000000019");
    EXPECT_TRUE(eans[0]->showDigits);
    // No withDigits() is called on either item: the barcode() builder picks the default from the
    // symbology, digits for EAN-13 and none for Code 39.
    EXPECT_FALSE(doc.pages[0].find("c39")->showDigits);
    EXPECT_EQ(doc.pages[0].find("c39")->encoded, "JOB-01");
}

TEST(ReportOutput, AReportThatCannotBeLaidOutShowsWhyAndProducesNothing) {
    tamra::test::ScriptedMessages messages;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("out.pdf");

    Report bad;
    bad.addBand(BandKind::Title, 20).barcode("b", {0, 0, 30, 15}, Symbology::Code39, "รหัสไทย");
    EXPECT_FALSE(bad.layout().ok());
    EXPECT_TRUE(bad.layout().pages.empty());
    EXPECT_FALSE(bad.exportPdf(pdf));
    EXPECT_EQ(bad.openPreview(), nullptr);
    EXPECT_FALSE(QFile::exists(pdf));
    // The two messages come from exportPdf() and openPreview(). The layout() calls before them
    // only return the error, so code that reads the page model has to look at it itself.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.last().contains("Code 39"));

    messages.clear();
    Report noLogo;
    noLogo.addBand(BandKind::Title, 20).image("logo", {0, 0, 20, 20}, dir.filePath("logo.bmp"));
    EXPECT_FALSE(noLogo.exportPdf(pdf));
    EXPECT_TRUE(messages.last().contains("logo.bmp"));

    messages.clear();
    Report refused;
    // False from prepare ends the report without a message from the outputs; a second one would
    // repeat what the hook has already told the user.
    refused.prepare = [](Report&) { return false; }; // it shows its own message
    refused.addBand(BandKind::Title, 20);
    EXPECT_FALSE(refused.exportPdf(pdf));
    EXPECT_TRUE(messages.shown.empty());

    // A file that cannot be written is a failure, not a report printed.
    Report good;
    good.addBand(BandKind::Title, 20).text("t", {0, 0, 50, 6}, "ตัวอย่าง");
    const QString nowhere = dir.filePath("no such folder/out.pdf");
    EXPECT_FALSE(good.exportPdf(nowhere));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.last().contains("out.pdf")) << messages.last().toStdString();
    // The failed write did not spoil the report: the same layout goes out to a path that can be
    // written.
    EXPECT_TRUE(good.exportPdf(pdf));
}

// An optional barcode whose code cannot be encoded is left out; the rest prints, and the outputs
// say once which codes they were, however many items and outputs carried them.
TEST(ReportOutput, AnOptionalBarcodeThatCannotBeEncodedIsLeftOutAndSaidOnce) {
    tamra::test::ScriptedMessages messages;
    QTemporaryDir dir;
    Report r;
    Band& b = r.addBand(BandKind::Detail, 20);
    // The job and tag items read the same column, so one bad number fails in two barcodes of the
    // same row. That is the case the single note per code is about.
    b.barcode("job", {0, 0, 40, 10}, Symbology::Code39, {}).optional().field = "no";
    b.barcode("tag", {50, 0, 40, 10}, Symbology::Code39, {}).optional().field = "no";
    b.barcode("item", {100, 0, 40, 10}, Symbology::Code128, {}).optional().field = "serial";
    b.field("text", {0, 12, 40, 6}, "no");
    r.setRows(RowSet({"no", "serial"}, {{QStringLiteral("ซม.1000001"), QStringLiteral("SN-1")},
                                         {QStringLiteral("JOB-2"), QStringLiteral("เครื่อง 7")}}));
    const Document& doc = r.layout();
    ASSERT_TRUE(doc.ok()) << doc.error.toStdString();
    const PlacedPage& page = doc.pages.at(0);
    EXPECT_EQ(page.texts("text"), (QStringList{QStringLiteral("ซม.1000001"), "JOB-2"}));
    EXPECT_EQ(page.texts("job"), QStringList{"JOB-2"});
    EXPECT_EQ(page.texts("item"), QStringList{"SN-1"});
    // Three barcodes were left out but only two codes were at fault: job and tag share the first
    // note, item has the second.
    ASSERT_EQ(doc.notes.size(), 2);
    EXPECT_TRUE(doc.notes[0].contains(QStringLiteral("ซม.1000001")) && doc.notes[0].contains("Code 39"));
    EXPECT_TRUE(doc.notes[1].contains(QStringLiteral("เครื่อง 7")) && doc.notes[1].contains("Code 128"));
    EXPECT_TRUE(messages.shown.empty()); // the page model says nothing

    EXPECT_TRUE(r.exportPdf(dir.filePath("a.pdf")));
    EXPECT_TRUE(r.exportPdf(dir.filePath("b.pdf")));
    // Two exports, one message holding both notes. It is remembered per Report, so a new Report
    // with the same data would say it again.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.last().contains(QStringLiteral("ซม.1000001")));
    EXPECT_TRUE(messages.last().contains(QStringLiteral("เครื่อง 7")));
}

// The preview window of its own does not block: the call returns with the window shown, the
// report may go at once, each call opens another window, and closing the owner closes them.
TEST(ReportOutput, AnOwnPreviewWindowIsNotModalAndClosesWithItsOwner) {
    tamra::test::ScriptedMessages messages;
    QWidget owner;
    owner.show();
    // A QPointer turns null when its widget is destroyed, which is how the checks below tell a
    // deleted window from one that is merely hidden.
    QPointer<QWidget> first, second;
    {
        Report r;
        r.title = QStringLiteral("ใบรับซ่อม  TSRV1000001");
        r.addBand(BandKind::Title, 20).text("t", {0, 0, 50, 6}, "ตัวอย่าง");
        first = r.openPreview(&owner);
        second = r.openPreview(&owner);
    }
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.data(), second.data());
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("ใบรับซ่อม  TSRV1000001"));
    QCoreApplication::processEvents(); // it paints its pages from its own copy
    second->close();
    // Closed windows are deleted through a posted event. No event loop is running here, so the
    // event has to be delivered by hand before the pointers can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(second);
    EXPECT_TRUE(first);
    // The owner lives on the stack and is only closed, so the first window has to go because of
    // the close and not because its parent was destroyed.
    owner.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);

    Report bad;
    bad.addBand(BandKind::Title, 20).barcode("b", {0, 0, 30, 15}, Symbology::Code39, "รหัสไทย");
    EXPECT_EQ(bad.openPreview(&owner), nullptr);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST(ReportOutput, PrepareRunsOnceAndImagesAreStretchedFromFiles) {
    QTemporaryDir dir;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(dir.filePath("logo.bmp")));
    Report r;
    int prepared = 0;
    r.prepare = [&](Report& self) {
        ++prepared;
        // Rows may be set inside prepare because it runs before the bands are placed. One row
        // without columns is enough to print the detail band once.
        self.setRows(RowSet::single());
        return true;
    };
    r.addBand(BandKind::Detail, 30).image("logo", {5, 5, 20, 20}, dir.filePath("logo.bmp"));
    ASSERT_TRUE(r.exportPdf(dir.filePath("a.pdf")));
    // Export and page image share one layout, so prepare is still counted once after both.
    const QImage page = r.renderPage(0, 96);
    EXPECT_EQ(prepared, 1);
    // With no margins the picture covers 5 to 25 mm both ways, so 15 mm is its centre; at 96 dpi
    // that is pixel 56.
    EXPECT_EQ(QColor(page.pixel(int(15 / 25.4 * 96), int(15 / 25.4 * 96))), QColor(Qt::red));
}

TEST(ReportOutput, ThaiTextReachesThePdfAsText) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    const QString pdffonts = QStandardPaths::findExecutable("pdffonts");
    if (pdftotext.isEmpty() || pdffonts.isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    QTemporaryDir dir;
    Report r;
    r.page = PageSetup::letter().withMargins(10, 10, 10, 10);
    Band& t = r.addBand(BandKind::Title, 30);
    t.text("a", {0, 0, 120, 10}, "ราคา บาท").withFont({"CordiaUPC", 20});
    t.text("b", {0, 12, 120, 10}, "กรุณาส่ง").withFont({"EucrosiaUPC", 20});
    const QString pdf = dir.filePath("thai.pdf");
    ASSERT_TRUE(r.exportPdf(pdf));

    QProcess text;
    text.start(pdftotext, {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains("ราคา")) << out.toStdString(); // words without tone marks come back whole
    EXPECT_TRUE(out.contains("บาท"));
    // The word is compared without its ending, because the letter that follows carries a tone
    // mark.
    EXPECT_TRUE(out.contains("กรุณาส")); // (stack note: tone marks may drop out of the text layer)

    QProcess fonts;
    fonts.start(pdffonts, {pdf});
    ASSERT_TRUE(fonts.waitForFinished(20000));
    const QString list = QString::fromUtf8(fonts.readAllStandardOutput());
    // The families in the PDF are the installed ones that mapFont() puts in place of the two
    // requested; the FontTable test lists the pairs.
    EXPECT_TRUE(list.contains("Umpush")) << list.toStdString();
    EXPECT_TRUE(list.contains("Kinnari")) << list.toStdString();

    // The page as poppler draws it, kept in the build folder for a look.
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty())
        return;
    const QString png = QCoreApplication::applicationDirPath() + "/report_thai";
    QProcess raster;
    // With -singlefile no page number is added to the name, so the picture is found at the given
    // path plus .png.
    raster.start(pdftoppm, {"-png", "-r", "100", "-singlefile", pdf, png});
    ASSERT_TRUE(raster.waitForFinished(20000));
    const QImage image(png + ".png");
    ASSERT_FALSE(image.isNull());
    int ink = 0;
    // The window from 20 to 40 mm down and 10 to 60 mm across, at 100 dpi, holds only the second
    // text, whose box starts at 10 + 12 = 22 mm. Dark pixels there show that its glyphs were drawn
    // and not just stored as text.
    for (int y = int(20 / 25.4 * 100); y < int(40 / 25.4 * 100); ++y)
        for (int x = int(10 / 25.4 * 100); x < int(60 / 25.4 * 100); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(ink, 200);
}

TEST(ReportData, RowsFromAQueryWithBoundParameters) {
    auto db = tamra::test::TestDatabase::create(tamra::db::DbKind::Sqlite, false);
    auto c = db->connect();
    c->exec("create table t (code varchar(10), amount double precision)");
    c->exec("insert into t values (?, ?)", {"A1", 10.5});
    c->exec("insert into t values (?, ?)", {"ข1", 2});
    const RowSet rows =
        RowSet::fromQuery(*c, "select code, amount from t where amount > ? order by code", {1});
    ASSERT_EQ(rows.count(), 2);
    // Column names are compared without case, so a layout may write a name differently from the
    // query.
    EXPECT_EQ(rows.value(0, "CODE").toString(), "A1");
    EXPECT_DOUBLE_EQ(rows.value(0, "amount").toDouble(), 10.5);
    EXPECT_EQ(rows.value(1, "code").toString(), "ข1");
    // A row past the end and an unknown column both give an invalid QVariant instead of an error,
    // so a misspelt column name passes silently here.
    EXPECT_FALSE(rows.value(2, "code").isValid());
    EXPECT_FALSE(rows.value(0, "nope").isValid());
}

TEST(ReportOutput, PreviewShowsAWindowAndPrintingNeedsAKnownPrinter) {
    tamra::test::ScriptedMessages messages;
    Report r;
    r.addBand(BandKind::Title, 20).text("t", {0, 0, 50, 6}, "ตัวอย่าง");
    QPointer<QWidget> window = r.openPreview();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    window->close();
    // Delivers the deferred deletion that closing the window has posted; until then the pointer
    // would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);

    // A name that matches no printer is refused with a message naming it; the job does not fall
    // back to the default printer.
    EXPECT_FALSE(r.print("no such printer here"));
    EXPECT_TRUE(messages.last().contains("no such printer here"));
}

TEST(ReportOutput, PaperSizesReachThePdfAndThePrinterAsGiven) {
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    struct Paper {
        const char* label;
        PageSetup page;
        double width, height; // mm, as oriented
    };
    // Wide sheets come in two ways: the cheque gives its longer side directly as the width, while
    // the envelope is a portrait size turned by landscape. Width and height here are what has to
    // come out after turning.
    const std::vector<Paper> papers{
        {"letter", PageSetup::letter(), 215.9, 279.4},
        {"a4", PageSetup::a4(), 210, 297},
        {"half letter", PageSetup::halfLetter(), 215.9, 139.7},
        {"label stock", PageSetup::custom(160, 220), 160, 220},
        {"cheque", PageSetup::custom(225.3, 98.55), 225.3, 98.55},
        {"envelope 9 landscape", PageSetup::envelope9Landscape(), 225.425, 98.425},
    };
    QTemporaryDir dir;
    for (const Paper& p : papers) {
        Report r;
        r.page = p.page;
        r.addBand(BandKind::Title, 5).text("t", {0, 0, 20, 5}, "x");
        EXPECT_NEAR(r.page.pageSize().width(), p.width, 1e-9) << p.label;
        EXPECT_NEAR(r.page.pageSize().height(), p.height, 1e-9) << p.label;

        QPrinter printer(QPrinter::HighResolution);
        r.setupPrinter(printer);
        const QRectF full = printer.pageLayout().fullRect(QPageLayout::Millimeter);
        // Page sizes in whole points can be off by half a point, 0.18 mm, so 0.2 mm is allowed. A
        // swap of width and height would miss by far more.
        EXPECT_NEAR(full.width(), p.width, 0.2) << p.label;
        EXPECT_NEAR(full.height(), p.height, 0.2) << p.label;

        const QImage image = r.renderPage(0, 100);
        // Pixel sizes are rounded to the nearest: 210 mm at 100 dpi is 826.8, which gives 827.
        EXPECT_EQ(image.width(), int(p.width / 25.4 * 100 + 0.5)) << p.label;
        EXPECT_EQ(image.height(), int(p.height / 25.4 * 100 + 0.5)) << p.label;

        if (pdfinfo.isEmpty())
            continue;
        const QString pdf = dir.filePath(QString::fromLatin1(p.label) + ".pdf");
        ASSERT_TRUE(r.exportPdf(pdf));
        QProcess info;
        info.start(pdfinfo, {pdf});
        ASSERT_TRUE(info.waitForFinished(20000));
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        const QRegularExpressionMatch m =
            QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(out);
        ASSERT_TRUE(m.hasMatch()) << out.toStdString();
        // The tool reports points of 1/72 inch: 595 points for A4 come back as 209.9 mm.
        EXPECT_NEAR(m.captured(1).toDouble() * 25.4 / 72, p.width, 0.2) << p.label;
        EXPECT_NEAR(m.captured(2).toDouble() * 25.4 / 72, p.height, 0.2) << p.label;
    }
}

TEST(ReportOutput, ClippingCutsTextAtItsRectOnlyWhenAsked) {
    // A long text in a 10 mm box: clipped, nothing shows right of the box; not clipped, it runs on.
    const auto inkRightOfBox = [](bool clip) {
        Report r;
        r.page = PageSetup::a4();
        r.addBand(BandKind::Title, 20)
            .text("t", {10, 5, 10, 8}, "WWWWWWWWWWWWWWWWWWWW")
            .withFont({"Tahoma", 14})
            .withClip(clip);
        const QImage page = r.renderPage(0, 100);
        int ink = 0;
        // The box ends at 20 mm and counting starts at 21, so softened glyph edges on the border
        // do not count as ink outside it.
        for (int y = int(5 / 25.4 * 100); y < int(13 / 25.4 * 100); ++y)
            for (int x = int(21 / 25.4 * 100); x < int(60 / 25.4 * 100); ++x)
                ink += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        return ink;
    };
    EXPECT_EQ(inkRightOfBox(true), 0);
    EXPECT_GT(inkRightOfBox(false), 100);
}

TEST(FontTable, WindowsFamiliesPrintWithInstalledThaiFonts) {
    struct Case {
        const char* windows;
        const char* installed;
    };
    // The lower-case entry shows that names are matched without case, and the last one that an
    // unknown family gets a fallback instead of an error.
    for (const Case& c : std::vector<Case>{{"EucrosiaUPC", "Kinnari"},
                                           {"cordiaupc", "Umpush"},
                                           {"Cordia New", "Umpush"},
                                           {"AngsanaUPC", "Kinnari"},
                                           {"BrowalliaUPC", "Garuda"},
                                           {"Tahoma", "Loma"},
                                           {"MS Sans Serif", "Loma"},
                                           {"Courier New", "Tlwg Mono"},
                                           {"Some Unknown Font", "Loma"}}) {
        const MappedFont m = mapFont(c.windows);
        EXPECT_EQ(m.family, c.installed) << c.windows;
        // Qt silently substitutes a family that is not installed, so a correct mapping alone would
        // not show which font really prints.
        EXPECT_TRUE(QFontDatabase::hasFamily(m.family)) << m.family.toStdString();
        // Thai text must not fall back to another family for want of glyphs.
        const QFont f = qtFont({c.windows, 12});
        EXPECT_TRUE(QFontMetricsF(f).inFontUcs4(U'ก')) << c.windows;
    }
    const QFont upc = qtFont({"EucrosiaUPC", 14, true, false, true});
    // The mapped font is drawn at the requested size times a scale from the mapping, so the point
    // size set on the QFont may differ from the 14 in the layout.
    EXPECT_NEAR(upc.pointSizeF(), 14 * mapFont("EucrosiaUPC").scale, 1e-9);
    EXPECT_TRUE(upc.bold());
    EXPECT_TRUE(upc.underline());
    EXPECT_FALSE(upc.italic());
}
