// The repair documents: their rules, and each member laid out on a job.
#include "service/tests/repairdocfixture.h"

#include "core/helpers.h"
#include "tests/support/printink.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

using namespace tamra::service;
using namespace tamra::documents;
using namespace tamra::report;
using namespace tamra::test;

namespace {

// Looks on the first page and gives null for a missing item or a document without pages. The
// pointer leads into d and lasts no longer than d does.
const PlacedItem* find(const Document& d, const QString& name) {
    return d.pages.empty() ? nullptr : d.pages[0].find(name);
}
// The marker keeps an item that was not placed apart from one placed with an empty text; the
// caption tables below rely on both results.
QString text(const Document& d, const QString& name) {
    const PlacedItem* it = find(d, name);
    return it ? it->text : QStringLiteral("<absent>");
}
// An item with an empty text still counts as shown; what matters is that it was placed.
bool shown(const Document& d, const QString& name) {
    return find(d, name) != nullptr;
}

} // namespace

TEST(RepairDocRules, AddressAndContactJoins) {
    // Spaced sets one blank before each filled part, the first included. The empty second part
    // leaves no trace, and the blanks given around the road do not add up with the separator.
    EXPECT_EQ(joinShopAddress(AddressJoin::Spaced, " 12 Road ", "", "Chiang Mai", "50000"), " 12 Road Chiang Mai 50000");
    // DoubleSpaced keeps the separator of an empty part: two blanks before it and two after it
    // make the four between the road and the town.
    EXPECT_EQ(joinShopAddress(AddressJoin::DoubleSpaced, "12 Road", "", "Chiang Mai", "50000"),
              "12 Road    Chiang Mai  50000");
    // Plain begins without a blank and drops the empty first and third parts together with their
    // separators.
    EXPECT_EQ(joinShopAddress(AddressJoin::Plain, "", "Soi 3", "", "50000"), "Soi 3 50000");
    // Each filled part brings its own label and leading blank, so a shop with no contact data gets
    // an empty line and not a row of bare labels.
    EXPECT_EQ(shopContactLine("", "", ""), "");
    EXPECT_EQ(shopContactLine("", " 02-2 ", ""), " Fax. 02-2");
    EXPECT_EQ(shopContactLine("1", "2", "a@b"), " Tel. 1 Fax. 2 Email : a@b");
    EXPECT_EQ(shopTaxIdLine(""), "");
    EXPECT_EQ(shopTaxIdLine("123"), QStringLiteral("เลขประจำตัวผู้เสียภาษี  123"));
    EXPECT_EQ(customerLine1("a1 ", " a2"), "a1  a2");
    // The separator before the postcode stays although the province is empty.
    EXPECT_EQ(customerLine2("", "50200", "081", ""), "  50200 Tel. 081"); // begins with two blanks
    // False as the last argument leaves out the fax, although a number is given.
    EXPECT_EQ(customerLine2("CM", "", "", "02", false), "CM");
    // An empty contact name prints no brackets, even when the name is asked for; a name that is
    // given prints only with the flag on.
    EXPECT_EQ(returnCustomerContact("", "02", "", true), " Fax. 02");
    EXPECT_EQ(returnCustomerContact("1", "", "Dang", true), " Tel. 1 (Dang)");
    EXPECT_EQ(returnCustomerContact("1", "", "Dang", false), " Tel. 1");
    EXPECT_EQ(customerOneLine("a1", "a2", "CM", "50", "1", "", "Dang", true), "a1  a2  CM  50 Tel. 1 (Dang)");
    // With the flag off the name is left out, and the empty second address line leaves one blank
    // before CM, not two. The customer line of TrIn8 has the same shape.
    EXPECT_EQ(customerOneLine("a1", "", "CM", "50", "", "9", "Dang", false), "a1 CM  50 Fax. 9");
}

TEST(RepairDocRules, AppointmentNumberWordsAndMargins) {
    // A mask of blanks and slashes counts as no date, and without a date the time and purpose are
    // not printed either.
    EXPECT_EQ(appointmentLine("  /  /    ", "10:00", "x"), "");
    EXPECT_EQ(appointmentLine("", "", ""), "");
    EXPECT_EQ(appointmentLine("05/04/2567", "10:00", QStringLiteral("ล้างแอร์")),
              QStringLiteral("*** นัดครั้งต่อไป วันที่ 05/04/2567  เวลา 10:00  เพื่อ ล้างแอร์"));
    // The number is cut after its letter prefix and again after the first digit: TSRV, 2 and
    // 000123.
    EXPECT_EQ(dashedNumber("TSRV2000123"), "TSRV-2-000123");
    EXPECT_EQ(moneyText(1234567.5), "1,234,567.50");
    EXPECT_TRUE(amountInWords(130).startsWith('<') && amountInWords(130).endsWith('>'));
    // The expected bottom margin is a fixed amount less the top one: 12.5 - 0 = 12.5 for Letter
    // and 22 - 10 = 12 for HalfLetter. Design ignores the top and returns the value passed last.
    EXPECT_DOUBLE_EQ(bottomMargin(BottomRule::Letter, 0, 9.9), 12.5);
    EXPECT_DOUBLE_EQ(bottomMargin(BottomRule::HalfLetter, 10, 9.9), 12);
    EXPECT_DOUBLE_EQ(bottomMargin(BottomRule::Letter, 20, 9.9), -7.5); // never clamped
    EXPECT_DOUBLE_EQ(bottomMargin(BottomRule::Design, 20, 9.9), 9.9);
}

// A picture takes the free rectangle that holds its largest copy, proportions kept, clear of
// everything taken by the gap; with no free room it takes none.
TEST(RepairDocRules, PictureRoom) {
    // A 2:1 picture in a 10 x 10 area is limited by the width: 10 wide, so 5 high, set at the top
    // left.
    EXPECT_EQ(pictureRoom({2, 1}, {0, 0, 10, 10}, {}), QRectF(0, 0, 10, 5));
    // The left half is taken up to 10. The default gap of 1 moves the picture to 11, which leaves
    // 9 of width and so 4.5 of height.
    EXPECT_EQ(pictureRoom({2, 1}, {0, 0, 20, 10}, {{0, 0, 10, 10}}), QRectF(11, 0, 9, 4.5));
    // Beside a title over two shop lines: the tall strip left of them beats the gap beside the title.
    const QRectF room = pictureRoom({1, 1}, {0, 0, 40, 28}, {{18, 0, 90, 9}, {18, 16, 140, 6}, {18, 22, 140, 6}});
    // The boxes start at 18, so the strip beside them is 18 - 1 = 17 wide and 28 high. A square is
    // limited by the 17.
    EXPECT_EQ(room, QRectF(0, 0, 17, 17));
    EXPECT_TRUE(pictureRoom({1, 1}, {0, 0, 10, 10}, {{-5, -5, 30, 30}}).isEmpty());
    // A picture without a size has no proportions to keep, so it gets an empty room as well.
    EXPECT_TRUE(pictureRoom({0, 0}, {0, 0, 10, 10}, {}).isEmpty());
}

// The setting is a position in a list, not the number in the member's name: 3 gives TrIn4 and 5
// gives TrIn3. Positions outside 1 to 8 give an empty name.
TEST(RepairDocRules, LayoutChoices) {
    EXPECT_EQ(intakeLayoutName(1), "TrIn1");
    EXPECT_EQ(intakeLayoutName(3), "TrIn4");
    EXPECT_EQ(intakeLayoutName(5), "TrIn3");
    EXPECT_EQ(intakeLayoutName(0), "");
    EXPECT_EQ(intakeLayoutName(9), "");
    EXPECT_EQ(returnLayoutName(5), "TrOut4_sum");
    EXPECT_EQ(returnLayoutName(8), "TPrnCreNote");
    EXPECT_EQ(returnLayoutName(9), "");
    EXPECT_EQ(jobSheetLayoutName("0"), "Trjob1");
    EXPECT_EQ(jobSheetLayoutName("1"), "Trjob2");
    // Ties the two lists to the layouts: a position whose name has no layout behind it would fail
    // here before a user could choose it.
    for (int i = 1; i <= 8; ++i) {
        EXPECT_TRUE(repairLayout(intakeLayoutName(i))) << i;
        EXPECT_TRUE(repairLayout(returnLayoutName(i))) << i;
    }
}

// Each row gives a rule, the blank and VAT switches, the tax and the discount, and then which of
// the four totals lines print. The outcome depends on the combination, so a changed rule should be
// checked against each of its rows.
TEST(RepairDocRules, TotalsLinesMatrix) {
    struct Case {
        TotalsRule rule;
        bool blank, vat;
        double tax, discount;
        TotalsLines expected; // sum, discount, net, vat
    };
    // Long drops its discount line in the first row despite a discount of 10, yet prints it in the
    // next two at 0. Short prints nothing without VAT and discount, where ShortSum still prints
    // the sum if blank is set. In the last row a discount of -5 brings no discount or net line.
    const Case cases[] = {
        {TotalsRule::Long, true, true, 7, 10, {true, false, false, true}},
        {TotalsRule::Long, true, false, 0, 0, {true, true, false, false}},
        {TotalsRule::Long, false, true, 7, 0, {true, true, false, true}},
        {TotalsRule::Short, true, false, 0, 0, {false, false, false, false}},
        {TotalsRule::Short, true, false, 0, 20, {true, true, true, false}},
        {TotalsRule::Short, false, true, 7, 0, {true, false, false, true}},
        {TotalsRule::ShortSum, true, false, 0, 0, {true, false, false, false}},
        {TotalsRule::ShortSum, false, false, 0, 0, {false, false, false, false}},
        {TotalsRule::Form, false, false, 0, 5, {true, true, true, false}},
        {TotalsRule::Form, true, true, 7, -5, {true, false, false, true}},
    };
    for (const Case& c : cases) {
        const TotalsLines t = totalsLines(c.rule, c.blank, c.vat, c.tax, c.discount);
        EXPECT_EQ(t, c.expected) << int(c.rule) << c.blank << c.vat << c.tax << c.discount;
    }
}

// The names come from the layout list itself, so a member added there runs through the EveryMember
// tests with no change here.
std::vector<QString> memberNames() {
    const QStringList names = repairLayoutNames();
    return {names.begin(), names.end()};
}

// Holds no state of its own. Each test body builds a new RepairDocDb, so what one member's run
// changes in the database does not reach the next.
class EveryMember : public testing::TestWithParam<QString> {};

// Each member lays out its page with the job's data, and a picture of it is left in the build
// folder for a person to look at.
TEST_P(EveryMember, LaysOutOnePageAndRendersIt) {
    RepairDocDb f;
    // The amounts belong together: 7 % of 150 is 10.5, which gives 160.5. Tax system "1" makes it
    // a VAT job.
    RepairPrintValues v = f.values();
    v.category = QStringLiteral("3");
    v.lineSum = 150;
    v.vatSum = 10.5;
    v.grandTotal = 160.5;
    v.taxSystem = QStringLiteral("1");
    // The quotation reads its own tables, which the fixture leaves without rows, so the job is
    // copied there before the layout.
    if (GetParam() == "TrQuotation")
        f.copyJobToQuotation();
    const Document& d = f.layout(GetParam(), v);
    ASSERT_TRUE(d.ok()) << d.error.toStdString();
    ASSERT_EQ(d.pages.size(), 1u);
    // Members print the number either as it is stored, under serv_no, or with dashes, under jobNo;
    // one of the two must be on the page.
    EXPECT_EQ(text(d, "serv_no") == "TSRV1000001" || text(d, "jobNo") == "TSRV-1-000001", true);
    const QString folder = QCoreApplication::applicationDirPath() + "/repair-documents";
    QDir().mkpath(folder);
    // The member's name is the file name, so the members do not overwrite each other's picture.
    EXPECT_TRUE(f.doc->report().savePng(0, folder + "/" + GetParam() + ".png", 100));
}

// Every one-line text has a box as tall as a line of its font, also where the short slips set
// their lines closer: a box cut lower would clip the vowels below the line, so that "หมู่"
// printed as "หม่" and "คุณ" as "คณ".
TEST_P(EveryMember, TextBoxesKeepTheVowelsBelowTheLine) {
    RepairDocDb f;
    // A discount and VAT together bring more of the totals lines onto the page to be measured: 150
    // - 20 + 10.5 = 140.5.
    RepairPrintValues v = f.values();
    v.lineSum = 150;
    v.billDiscount = 20;
    v.vatSum = 10.5;
    v.grandTotal = 140.5;
    if (GetParam() == "TrQuotation")
        f.copyJobToQuotation();
    // The job row gets the same discount as the print values, so that both sources agree.
    f.c->exec("UPDATE service SET discount = 20");
    const Document& d = f.layout(GetParam(), v);
    ASSERT_TRUE(d.ok()) << d.error.toStdString();
    // Counts the boxes really measured. Without the check after the loop, a page on which each
    // item was skipped would pass.
    int checked = 0;
    for (const PlacedItem& it : d.pages.at(0).items) {
        const bool oneLine =
            it.kind == ItemKind::Text || it.kind == ItemKind::Field || it.kind == ItemKind::LineNumber;
        // Wrapped texts have boxes of several lines, unclipped ones may draw beyond their box, and
        // blank ones have no ink to lose, so none of these can be judged by the height of one
        // line.
        if (!oneLine || it.wordWrap || !it.clip || it.text.trimmed().isEmpty())
            continue;
        // The 0.2 mm allows for small differences between the box and the measured ink.
        EXPECT_GE(it.rect.height() + 0.2, belowVowelsInkMm(it.font))
            << it.name.toStdString() << " \"" << it.text.toStdString() << "\"";
        ++checked;
    }
    EXPECT_GT(checked, 10);
    // Nine is the length of the expected text in UTF-16 units: the vowel below and the tone mark
    // count one each. Members without this item are passed over.
    if (d.pages.at(0).find("custAddress"))
        EXPECT_EQ(text(d, "custAddress").left(9), QStringLiteral("99 หมู่ 2"));
}

// A job number with a Thai prefix and a Thai serial in category "3" cannot be barcoded: the slip
// prints without those barcodes and says once which values they were. With the logo on, the
// picture has a room of its own that nothing else on the page covers.
TEST_P(EveryMember, PrintsThaiNumbersWithoutTheirBarcodesAndTheLogoInItsOwnRoom) {
    RepairDocDb f;
    // Must exist before the layout and the preview, as it collects the messages they show.
    ScriptedMessages messages;
    const QString no = QStringLiteral("ซม.1000001"), serial = QStringLiteral("เครื่อง๑๒");
    // The number changes in the job, its lines and its tasks alike, otherwise the lines and tasks
    // would no longer belong to the job. The quotation copy comes after this, so it carries the
    // new number too.
    for (const char* table : {"service", "service1", "job"})
        f.c->exec(QStringLiteral("UPDATE %1 SET serv_no = ?").arg(QLatin1String(table)), {no});
    f.c->exec("UPDATE service SET ser_no1 = ?", {serial});
    if (GetParam() == "TrQuotation")
        f.copyJobToQuotation();
    f.servsys("logo = 1, prn_barcode = '1'");
    // 300 x 120 is a ratio of 2.5, which the placed picture is measured against below.
    QImage logo(300, 120, QImage::Format_RGB32); // a wide logo
    logo.fill(Qt::darkGreen);
    ASSERT_TRUE(logo.save(f.dir.path() + "/logo.bmp", "BMP"));
    RepairPrintValues v = f.values(no);
    // Category "3" brings out the item barcode, so that the serial is tried as well as the job
    // number.
    v.category = QStringLiteral("3");
    const Document& d = f.layout(GetParam(), v);
    ASSERT_TRUE(d.ok()) << d.error.toStdString();
    const PlacedPage& page = d.pages.at(0);
    for (const PlacedItem& it : page.items)
        EXPECT_NE(it.kind, ItemKind::Barcode) << it.name.toStdString();
    bool barcoded = false; // the member would print a barcode of the job or the item
    // Searches the report's bands, not the placed page, because a barcode that could not be
    // encoded is missing from the page. A member with a visible barcode in its design must leave a
    // note, and one without must leave none.
    for (const auto& band : f.doc->report().bands())
        for (const Item& it : band->items)
            barcoded = barcoded || (it.kind == ItemKind::Barcode && it.visible);
    EXPECT_EQ(d.notes.isEmpty(), !barcoded);
    // Each note has to name one of the two values, so that the user can tell which number was not
    // encoded.
    for (const QString& note : d.notes)
        EXPECT_TRUE(note.contains(no) || note.contains(serial)) << note.toStdString();
    if (shown(d, "serv_no"))
        EXPECT_EQ(text(d, "serv_no"), no);

    const PlacedItem* pic = page.find("logo");
    ASSERT_TRUE(pic);
    EXPECT_FALSE(pic->image.isNull());
    EXPECT_GT(pic->rect.width(), 10);
    EXPECT_NEAR(pic->rect.width() / pic->rect.height(), 2.5, 0.01); // its proportions kept
    const QRectF paper(QPointF(0, 0), d.page.pageSize());
    EXPECT_TRUE(paper.contains(pic->rect));
    for (const PlacedItem& it : page.items) {
        if (&it == pic)
            continue;
        // The rectangle of a line can have no height, and an intersection with it would then be
        // empty. Widening it by 0.1 above and below lets a rule that crosses the logo be noticed.
        const QRectF both = pic->rect.intersected(it.kind == ItemKind::Line ? it.rect.adjusted(0, -0.1, 0, 0.1) : it.rect);
        // Both sides must exceed a tiny amount, so items that merely touch the logo's edge are
        // accepted.
        EXPECT_FALSE(both.width() > 1e-6 && both.height() > 1e-6)
            << "the logo lies under " << it.name.toStdString() << " \"" << it.text.toStdString() << "\"";
    }

    // The preview says once which values could not be barcoded, and shows the slip.
    ASSERT_TRUE(f.doc->preview(nullptr));
    if (d.notes.isEmpty()) {
        EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
    } else {
        // However many values failed, they come together in one message.
        ASSERT_EQ(messages.shown.size(), 1u);
        for (const QString& note : d.notes)
            EXPECT_TRUE(messages.last().contains(note));
    }
    // The preview is not returned to the caller, so it is looked up by class name among the
    // top-level windows. The guarded pointers turn null if a window goes away before its turn, and
    // deleting null does nothing.
    QList<QPointer<QWidget>> previews;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QPrintPreviewDialog"))
            previews << w;
    EXPECT_EQ(previews.size(), 1);
    // Closes the preview before the next member runs; a window left open would be counted there
    // and break the expected number of one.
    for (const QPointer<QWidget>& w : previews)
        delete w.data();
    // A folder of its own keeps these pictures from replacing those of the plain run.
    const QString folder = QCoreApplication::applicationDirPath() + "/repair-documents-logo";
    QDir().mkpath(folder);
    EXPECT_TRUE(f.doc->report().savePng(0, folder + "/" + GetParam() + ".png", 100));
}

// At the widest top and left margins the print settings take, and at none, every member keeps
// all it prints on its paper, and no barcode touches the paper's edge.
TEST_P(EveryMember, StaysOnItsPaperAtEveryMarginTheSettingsTake) {
    RepairDocDb f;
    if (GetParam() == "TrQuotation")
        f.copyJobToQuotation();
    // Fills the appointment and the discount so that lines which are otherwise empty or left out
    // also have to stay on the paper.
    f.c->exec("UPDATE service SET next_date = '10/04/2567', next_time = '09:30', next_serv = 'x', discount = 5");
    f.servsys("prn_barcode = '1'");
    RepairPrintValues v = f.values();
    // With the item barcode there is one more barcode to hold to the edge distance.
    v.category = QStringLiteral("3");
    v.billDiscount = 5;
    // Covers no margin, both at their limit, and the top alone at its limit. The first pair fixes
    // the type that the other two braces take.
    for (const auto& [top, left] : {std::pair{0.0, 0.0}, {MaxPrintTop, MaxPrintLeft}, {MaxPrintTop, 0.0}}) {
        f.servsys("prn_top = ?, prn_left = ?", {top, left});
        const Document& d = f.layout(GetParam(), v);
        ASSERT_TRUE(d.ok()) << d.error.toStdString();
        const QRectF paper(QPointF(0, 0), d.page.pageSize());
        int barcodes = 0;
        for (const PlacedPage& page : d.pages)
            for (const PlacedItem& it : page.items) {
                // Normalizing puts the corners in order first, so an item with a negative width or
                // height is compared by its true edges. The 1e-6 below absorbs rounding.
                const QRectF r = it.rect.normalized();
                EXPECT_TRUE(r.left() >= -1e-6 && r.top() >= -1e-6 && r.right() <= paper.right() + 1e-6 &&
                            r.bottom() <= paper.bottom() + 1e-6)
                    << it.name.toStdString() << " at top " << top << " left " << left << ": " << r.left() << ", "
                    << r.top() << " - " << r.right() << ", " << r.bottom();
                if (it.kind == ItemKind::Barcode) {
                    ++barcodes;
                    // A barcode keeps 1.5 from the top and right edges, a stricter limit than the
                    // one for other items.
                    EXPECT_GE(r.top(), 1.5) << it.name.toStdString();
                    EXPECT_LE(r.right(), paper.right() - 1.5) << it.name.toStdString();
                }
            }
        // These four members print no barcode even with the setting on. The others must have at
        // least one, otherwise the edge checks above would pass without checking anything.
        EXPECT_EQ(barcodes > 0, GetParam() != "TrIN55form" && GetParam() != "TrQuotation" && GetParam() != "TrIn7" &&
                                    GetParam() != "TrOut55form")
            << barcodes;
    }
}

// The member's name becomes part of the test's name. GoogleTest accepts only letters, digits and
// underscores there and wants each name once, so layout names must keep to that.
INSTANTIATE_TEST_SUITE_P(Members, EveryMember, testing::ValuesIn(memberNames()),
                         [](const auto& info) { return info.param.toStdString(); });

// The margins move the whole content: the bottom margin follows the top one, so the footer
// keeps its place relative to the body, and nothing is clamped.
TEST(RepairDocs, MarginsShiftTheContent) {
    RepairDocDb f;
    struct Case {
        const char* member;
        double top, left, bottom;
    };
    // TrIn1 follows 12.5 less the top: 10 gives 2.5 and 20 gives -7.5. TrOut4 and Trjob2 follow 22
    // less the top: 20 gives 2. TPrnDOPart5 keeps its designed 9.906 even with a top of 20.
    const Case cases[] = {{"TrIn1", 0, 0, 12.5},   {"TrIn1", 10, 3, 2.5}, {"TrIn1", 20, 0, -7.5},
                          {"TrOut4", 10, 0, 12},   {"TrOut4", 20, 5, 2},  {"Trjob2", 0, 0, 22},
                          {"TPrnDOPart5", 20, 4, 9.906}};
    for (const Case& c : cases) {
        f.servsys("prn_top = ?, prn_left = ?", {c.top, c.left});
        const Document& d = f.layout(c.member);
        ASSERT_TRUE(d.ok()) << d.error.toStdString();
        EXPECT_DOUBLE_EQ(d.page.margins.top, c.top) << c.member;
        EXPECT_DOUBLE_EQ(d.page.margins.left, c.left) << c.member;
        EXPECT_DOUBLE_EQ(d.page.margins.bottom, c.bottom) << c.member << " " << c.top;
        // The right margin is the same in each case; neither setting moves it.
        EXPECT_DOUBLE_EQ(d.page.margins.right, 5.08);
        const PlacedItem* no = find(d, "capNo");
        ASSERT_TRUE(no);
        // The caption stands 150 from the left margin on each of these members, so it must move by
        // just the amount of the setting.
        EXPECT_NEAR(no->rect.left(), c.left + 150, 1e-6) << c.member;
    }
    // The tag of layout 1 stays the same height above the printable bottom whatever the top.
    f.servsys("prn_top = 0, prn_left = 0");
    // The position is copied out as a number because the next layout releases the document that
    // the item belongs to.
    const double tag0 = find(f.layout("TrIn1"), "tagTitle")->rect.top();
    f.servsys("prn_top = 10");
    // With the top at 10 the bottom margin falls from 12.5 to 2.5, so the footer moves down by the
    // same 10 as the body.
    EXPECT_NEAR(find(f.layout("TrIn1"), "tagTitle")->rect.top(), tag0 + 10, 1e-6);
}

TEST(RepairDocs, BarcodesCarryTheJobAndItemNumbers) {
    RepairDocDb f;
    RepairPrintValues v = f.values();
    v.category = QStringLiteral("3");
    const Document& d = f.layout("TrIn1", v);
    ASSERT_TRUE(d.ok()) << d.error.toStdString();
    const PlacedItem* job = find(d, "barcode");
    ASSERT_TRUE(job);
    EXPECT_EQ(job->symbology, Symbology::Code39);
    EXPECT_EQ(job->encoded, "TSRV1000001");
    // The number is not printed under the bars.
    EXPECT_FALSE(job->showDigits);
    EXPECT_EQ(find(d, "tagBarcode")->encoded, "TSRV1000001");
    const PlacedItem* item = find(d, "itemBarcode");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->symbology, Symbology::Code128);
    EXPECT_EQ(item->encoded, "SN-778");

    // The next layout releases the document that job and item point into, so the checks on them
    // have to stand above this line.
    v.category = QStringLiteral("2");
    EXPECT_FALSE(shown(f.layout("TrIn1", v), "itemBarcode"));
    // TrIn4 encodes the job number in Code 128, where TrIn1 uses Code 39.
    EXPECT_EQ(find(f.layout("TrIn4", v), "barcode")->symbology, Symbology::Code128);
    EXPECT_FALSE(shown(f.layout("TrIN55form", v), "barcode"));

    // The return side follows prn_barcode on TrOut2 and prints it always on TrOut4.
    f.servsys("prn_barcode = '0'");
    EXPECT_FALSE(shown(f.layout("TrOut2"), "barcode"));
    EXPECT_EQ(find(f.layout("TrOut4"), "barcode")->encoded, "TSRV1000001");
}

// A job number without a row prints the designed page empty, without a barcode to encode.
TEST(RepairDocs, UnknownJobPrintsAnEmptyPage) {
    RepairDocDb f;
    // One intake slip, one return slip and one job sheet stand for the three kinds.
    for (const char* member : {"TrIn1", "TrOut2", "Trjob1"}) {
        const Document& d = f.layout(member, f.values("TSRV1999999"));
        ASSERT_TRUE(d.ok()) << member << d.error.toStdString();
        // The item is placed with an empty text and not left out, and the missing row is no layout
        // error.
        EXPECT_EQ(text(d, "serv_no"), "") << member;
        EXPECT_FALSE(shown(d, "barcode"));
    }
}

TEST(RepairDocs, IntakeCaptionsByCategoryAndLanguage) {
    RepairDocDb f;
    struct Case {
        const char* member;
        const char* lang;
        const char* category;
        const char* item;
        QString expected;
    };
    // The captions depend on member, language and category together. Category 0 speaks of vehicles
    // and category 3 of IMEI numbers, while a category without texts of its own, such as 7, keeps
    // the designed caption. An expected "<absent>" means that the item is not placed, an empty
    // text that it is placed without words.
    const Case cases[] = {
        {"TrIn1", "0", "3", "capNumber", "IMEI"},
        {"TrIn1", "1", "3", "capNumber", QStringLiteral("เลข IMEI")},
        {"TrIn1", "0", "0", "capStaff", QStringLiteral("พนักงานรับรถ")},
        {"TrIn1", "0", "0", "capTagNote", QStringLiteral(" ตัดส่วนนี้ติดไว้กับรถ")},
        {"TrIn1", "0", "0", "capOther", QStringLiteral("เลขไมล์")},
        {"TrIn1", "1", "2", "capTagNote", "cut and peast on product"},
        {"TrIn1", "1", "1", "capCust", "Cust name"},
        {"TrIn1", "2", "2", "capNumber", "NO-S/N"}, // category 2: English for any language but Thai
        {"TrIn1", "2", "0", "capNumber", QStringLiteral("หมายเลข")}, // other languages keep the design
        {"TrIn1", "0", "7", "capNumber", QStringLiteral("หมายเลข")},
        {"TrIn2", "1", "3", "capNumber", QStringLiteral("เลข IMEI")}, // Thai texts only
        {"TrIn3", "0", "0", "capTagNote", "<absent>"},
        {"TrIn3", "0", "1", "capStaff", QStringLiteral("พนักงานรับแจ้ง")},
        {"TrIn4", "0", "2", "capStaff", QStringLiteral("พนักงานรับเครื่อง")},
        {"TrIn4", "0", "9", "capStaff", QStringLiteral("พนักงานรับสินค้า")},
        {"TrIn7", "0", "1", "capOther", "BTU."},
        {"TrIn8", "0", "0", "capNumber", QStringLiteral("เลขทะเบียน")},
        {"TrIn8", "0", "0", "capStaff", QStringLiteral("พนักงานรับเครื่อง")},
        {"TrIN55form", "0", "3", "capNumber", QStringLiteral("เลข IMIE:")},
        {"TrIN55form", "1", "1", "capDate", QStringLiteral("วันที่")},
        {"TrIN55form", "1", "1", "capGrand", "<absent>"}, // blank paper: no totals row
        {"TrIN55form", "1", "1", "capCust", "Cust name"},
        {"TrIN55form", "1", "1", "sigOfficer", "Officer"},
        {"TrIN55form", "1", "1", "sigSenderShort", "Customer"},
        {"TrIN55form", "0", "1", "sigSenderShort", QStringLiteral("ผู้ส่งซ่อม")},
        {"TrIn7", "0", "7", "capDamage", QStringLiteral("อาการที่รับแจ้ง")},
        {"TrIn1", "0", "7", "capDamage", QStringLiteral("อาการที่รับแจ้ง")},
        {"TrIn5", "0", "7", "capDamage", QStringLiteral("อาการ")},
        {"TrIn2", "0", "7", "capCondition", QStringLiteral("สภาพ/อุปกรณ์อื่น ๆ")},
        {"TrIn7", "0", "7", "capCondition", QStringLiteral("เงื่อนไขในการเข้าซ่อม-บริการ")},
        {"TrIn8", "0", "7", "capDate", ""}, // the date, symptom and condition without captions
        {"TrIn8", "0", "7", "capDamage", ""},
        {"TrIn8", "0", "7", "capCustNo", "<absent>"},
    };
    for (const Case& c : cases) {
        // Each case starts from new values, so no language or category is carried over from the
        // case before; the database stays the same throughout.
        RepairPrintValues v = f.values();
        v.langCode = QString::fromLatin1(c.lang);
        v.category = QString::fromLatin1(c.category);
        const Document& d = f.layout(c.member, v);
        ASSERT_TRUE(d.ok());
        EXPECT_EQ(text(d, c.item), c.expected) << c.member << " lang " << c.lang << " cat " << c.category << " " << c.item;
    }
}

TEST(RepairDocs, BlankFormSwitch) {
    RepairDocDb f;
    struct Case {
        const char* member;
        int blank;
        bool captions;
    };
    // The value 2 divides the members: TrIn1, TrIn2, TrIn5 and TPrnDOPart5 still print their
    // captions, while TrIn3, TrIn4, TrIn7, TrIn8 and TrOut2 leave them out. With 1 the members
    // tried here drop them.
    const Case cases[] = {{"TrIn1", 0, true}, {"TrIn1", 1, false}, {"TrIn1", 2, true}, {"TrIn2", 2, true},
                          {"TrIn5", 2, true}, {"TrIn3", 2, false}, {"TrIn4", 2, false}, {"TrIn7", 2, false},
                          {"TrIn8", 2, false}, {"TrOut2", 2, false}, {"TPrnDOPart5", 2, true},
                          {"TPrnDOPart5", 1, false}, {"Trjob1", 1, false}};
    for (const Case& c : cases) {
        f.servsys("blank = ?", {c.blank});
        const Document& d = f.layout(c.member);
        ASSERT_TRUE(d.ok()) << c.member << " " << d.error.toStdString();
        EXPECT_EQ(shown(d, "capNo"), c.captions) << c.member << " blank " << c.blank;
        // The shop name and the title stay whatever the setting, also where the captions go.
        EXPECT_TRUE(shown(d, "shopName")) << c.member;
        EXPECT_TRUE(shown(d, "title")) << c.member;
    }
    // On the pre-printed delivery-note form the payment block and three signature captions stay.
    f.servsys("blank = 1");
    const Document& p5 = f.layout("TPrnDOPart5");
    for (const char* kept : {"payTitle", "sigReceiver", "sigSender", "sigAuthority", "footerRemark"})
        EXPECT_TRUE(shown(p5, kept)) << kept;
    EXPECT_FALSE(shown(p5, "capPayee"));
    EXPECT_FALSE(shown(p5, "signLine0"));
    // The short pre-printed intake form prints "-" in each totals cell and keeps its footer captions.
    const Document& s = f.layout("TrIN55form");
    EXPECT_EQ(text(s, "totalGrand"), "-");
    QStringList dashes; // each of the six value cells of the totals row
    // Taking the footer band alone keeps a dash in some other part of the slip out of the list.
    // The comparison also fixes the order in which the cells are placed.
    for (const PlacedItem& it : s.pages[0].items)
        if (it.band == BandKind::PageFooter && it.text == "-")
            dashes << it.name;
    EXPECT_EQ(dashes, (QStringList{"totalSum", "totalDiscount", "totalNet", "vatRate", "totalVat", "totalGrand"}));
    EXPECT_FALSE(shown(s, "capGrand"));
    EXPECT_TRUE(shown(s, "sigOfficer"));
    EXPECT_TRUE(shown(s, "promisedBox"));
    EXPECT_FALSE(shown(s, "capColName"));
}

// The logo is read only when it is printed; a missing one is named and the slip prints without it.
TEST(RepairDocs, LogoSwitch) {
    RepairDocDb f;
    // Catches the notice about the missing picture, and its count shows that the other layouts
    // give none.
    ScriptedMessages messages;
    const Document& off = f.layout("TrIn1");
    ASSERT_TRUE(off.ok());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(shown(off, "logo"));
    EXPECT_NEAR(find(off, "shopName")->rect.left(), 5.08 - 5.08 + units(68), 1e-6);

    f.servsys("logo = 1");
    const Document& missing = f.layout("TrIn1");
    ASSERT_TRUE(missing.ok()) << missing.error.toStdString();
    // The missing file costs one message that names its full path; the layout itself still
    // succeeds.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.last().contains(f.dir.path() + "/logo.bmp"));
    EXPECT_FALSE(shown(missing, "logo"));

    // The file is written between two layouts, with the setting left on, so its presence is the
    // one thing that changes.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(f.dir.path() + "/logo.bmp", "BMP"));
    const Document& with = f.layout("TrIn1");
    ASSERT_TRUE(find(with, "logo"));
    EXPECT_FALSE(find(with, "logo")->image.isNull());
    // The logo pushes the shop name from 68 to 161 units on TrIn1 while the address stays at 68.
    // On TrIn3 the address moves too, from 47 to 139.
    EXPECT_NEAR(find(with, "shopName")->rect.left(), units(161), 1e-6);
    EXPECT_NEAR(find(with, "shopAddress")->rect.left(), units(68), 1e-6);
    EXPECT_NEAR(find(f.layout("TrIn3"), "shopAddress")->rect.left(), units(139), 1e-6);
    f.servsys("logo = 0");
    EXPECT_NEAR(find(f.layout("TrIn3"), "shopAddress")->rect.left(), units(47), 1e-6);
    // Still the one message from the missing file: neither the layouts with the picture nor the
    // one with the logo off added any.
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST(RepairDocs, ShopAndCustomerBlocks) {
    RepairDocDb f;
    const Document& in1 = f.layout("TrIn1");
    // The shop's empty second address part leaves the four blanks in the middle, as in the
    // double-spaced join above.
    EXPECT_EQ(text(in1, "shopAddress"), QStringLiteral("12 ถนนช้างคลาน    เชียงใหม่  50000"));
    EXPECT_EQ(text(in1, "shopContact"), " Tel. 053-111 Email : shop@example.com");
    EXPECT_EQ(text(in1, "custLine1"), QStringLiteral("99 หมู่ 2"));
    EXPECT_EQ(text(in1, "custLine2"), QStringLiteral("เชียงใหม่  50200 Tel. 081-1"));
    EXPECT_EQ(text(in1, "location"), QStringLiteral("หน้าตลาด"));
    EXPECT_EQ(text(in1, "remark"), QStringLiteral("รับประกันงานซ่อม 30 วัน"));
    EXPECT_EQ(text(in1, "tagTitle"), QStringLiteral("ใบรับซ่อม TSRV1000001"));
    EXPECT_EQ(text(f.layout("TrIn2"), "shopAddress"), QStringLiteral(" 12 ถนนช้างคลาน เชียงใหม่ 50000"));
    const Document& p5 = f.layout("TPrnDOPart5");
    // The same contact line as on TrIn1, but without the leading blank.
    EXPECT_EQ(text(p5, "shopContact"), "Tel. 053-111 Email : shop@example.com");
    EXPECT_EQ(text(p5, "jobNo"), "TSRV-1-000001");
    EXPECT_EQ(text(p5, "shopTaxId"), QStringLiteral("เลขประจำตัวผู้เสียภาษี  0105551234567"));
    EXPECT_EQ(text(p5, "cust_card"), "3100");
    const Document& o2 = f.layout("TrOut2");
    EXPECT_EQ(text(o2, "serv_no"), "TSRV1000001");
    EXPECT_EQ(text(o2, "custAddress"), QStringLiteral("99 หมู่ 2  เชียงใหม่  50200"));
    // The name in brackets is the customer's contact person. TrOut3 prints the phone alone for the
    // same customer.
    EXPECT_EQ(text(o2, "custContact"), QStringLiteral(" Tel. 081-1 (คุณแดง)"));
    EXPECT_EQ(text(f.layout("TrOut3"), "custContact"), " Tel. 081-1");
    EXPECT_EQ(text(f.layout("TrIN55form"), "custLine"), QStringLiteral("99 หมู่ 2  เชียงใหม่  50200 Tel. 081-1 (คุณแดง)"));
    // The fixture's two lines have quantities 2 and 1; the slip prints 2, not their sum of 3.
    EXPECT_EQ(text(f.layout("TrIN55form"), "qty"), "2");
    EXPECT_EQ(text(f.layout("TrIn8"), "custLine1"), QStringLiteral("99 หมู่ 2 เชียงใหม่  50200 Tel. 081-1"));

    // An empty intake remark leaves the remark empty; the short slip's line says so too.
    f.servsys("remark1 = ''");
    EXPECT_EQ(text(f.layout("TrIn1"), "remark"), "");
    EXPECT_EQ(text(f.layout("TrIN55form"), "remark"), "");
    // A job without part lines has an empty quantity on the short pre-printed slip.
    f.c->exec("DELETE FROM service1");
    EXPECT_EQ(text(f.layout("TrIN55form"), "qty"), "");
}

TEST(RepairDocs, ReturnTitlesVatAndTotals) {
    RepairDocDb f;
    // The rate is printed from the job row, while the amounts come from the print values. The
    // tests set both, and they have to fit: 7 % of 300 is 21, which gives 321.
    f.c->exec("UPDATE service SET tax = 7, discount = 0");
    RepairPrintValues vat = f.values();
    vat.taxSystem = "1";
    vat.lineSum = 300;
    vat.vatSum = 21;
    vat.grandTotal = 321;
    const Document& o2 = f.layout("TrOut2", vat);
    EXPECT_EQ(text(o2, "title"), QStringLiteral("ใบเสร็จ/ใบกำกับ"));
    EXPECT_EQ(text(o2, "totalVat"), "21.00");
    EXPECT_EQ(text(o2, "taxRate"), "7");
    // 321.00 is printed although the stored lines add up to 150: the totals are taken as passed
    // and not added up again.
    EXPECT_EQ(text(o2, "totalGrand"), "321.00");
    EXPECT_TRUE(shown(o2, "capVat"));
    EXPECT_FALSE(shown(o2, "totalDiscount"));
    // The words are built from the same formatted amount as the printed total, so the two cannot
    // name different sums.
    EXPECT_EQ(text(o2, "words"), "<" + tamra::BahtTextThai("321.00") + ">");

    // A lump-sum job with a bill discount on TrOut4: discount and net lines, no VAT line.
    f.c->exec("UPDATE service SET tax = 0, discount = 20");
    // 150 - 20 = 130. Without VAT the net and the grand total are equal.
    RepairPrintValues lump = f.values();
    lump.lineSum = 150;
    lump.billDiscount = 20;
    lump.grandTotal = 130;
    const Document& o4 = f.layout("TrOut4", lump);
    EXPECT_EQ(text(o4, "title"), QStringLiteral("ใบส่งคืน"));
    EXPECT_EQ(text(o4, "totalDiscount"), "20.00");
    EXPECT_EQ(text(o4, "totalNet"), "130.00");
    EXPECT_EQ(text(o4, "totalGrand"), "130.00");
    EXPECT_FALSE(shown(o4, "totalVat"));

    // TrOut7 uses test H on blank paper; TPrnDOPart5 test F from the repair settings.
    EXPECT_EQ(text(f.layout("TrOut7", vat), "title"), QStringLiteral("ใบเสร็จ/ใบกำกับ"));
    // The job row is the same for both TrOut7 layouts, with tax 0, so it is the passed values that
    // decide between the two titles.
    EXPECT_EQ(text(f.layout("TrOut7", lump), "title"), QStringLiteral("ใบส่งคืน"));
    EXPECT_EQ(text(f.layout("TPrnDOPart5", vat), "title"), QStringLiteral("ใบส่งคืน"));
    f.servsys("f_per1 = '1'");
    // With f_per1 set, the delivery note takes the VAT title even for values without VAT; before
    // that it kept the other title even for values with VAT.
    EXPECT_EQ(text(f.layout("TPrnDOPart5", lump), "title"), QStringLiteral("ใบเสร็จ/ใบกำกับ"));
    // The credit note has a title of its own and takes neither of the two from the settings.
    EXPECT_EQ(text(f.layout("TPrnCreNote", lump), "title"), QStringLiteral("ใบแจ้งหนี้"));
    EXPECT_FALSE(shown(f.layout("TPrnCreNote", lump), "remark"));

    // Lines print on the itemised members; TrOut4_sum prints none; TPrnDOPart5_sum its summary row.
    EXPECT_EQ(f.layout("TrOut2").pages[0].texts("descrip").size(), 2u);
    EXPECT_TRUE(f.layout("TrOut4_sum").pages[0].texts("descrip").isEmpty());
    // The summary row carries the job's type and its sum of 150.00.
    EXPECT_EQ(text(f.layout("TPrnDOPart5_sum"), "summaryType"), QStringLiteral("แอร์บ้าน"));
    EXPECT_EQ(text(f.layout("TPrnDOPart5_sum"), "summarySum"), "150.00");
}

TEST(RepairDocs, ReturnCategoryCaptionsAndAppointment) {
    RepairDocDb f;
    RepairPrintValues v = f.values();
    // Category "0" calls the serial number a registration number, in keeping with the vehicle
    // captions on the intake side.
    v.category = "0";
    EXPECT_EQ(text(f.layout("TrOut2", v), "capSerial"), QStringLiteral("เลขทะเบียน"));
    EXPECT_EQ(text(f.layout("TrOut2", v), "capDate"), QStringLiteral("วันที่ส่งคืน"));
    v.category = "1";
    EXPECT_EQ(text(f.layout("TrOut4", v), "capDate"), QStringLiteral("วันที่"));
    EXPECT_EQ(text(f.layout("TrOut7", v), "capDate"), QStringLiteral("วันที่"));
    v.category = "3";
    EXPECT_EQ(text(f.layout("TrOut2", v), "capDate"), QStringLiteral("วันที่คืน"));
    EXPECT_EQ(text(f.layout("TrOut2", v), "capSerial"), QStringLiteral("เลขเครื่อง/SN:"));

    // The fixture's job has a blank date mask, so the item is placed but empty. The row is filled
    // in next, and the same member then prints the line.
    EXPECT_EQ(text(f.layout("TrOut2"), "appointment"), "");
    f.c->exec("UPDATE service SET next_date = '10/04/2567', next_time = '09:30', next_serv = ?",
              {QStringLiteral("ล้างแอร์")});
    const QString line = QStringLiteral("*** นัดครั้งต่อไป วันที่ 10/04/2567  เวลา 09:30  เพื่อ ล้างแอร์");
    EXPECT_EQ(text(f.layout("TrOut2"), "appointment"), line);
    EXPECT_EQ(text(f.layout("TPrnDOPart5"), "appointment"), line);
    // TrOut4 has no place for the line, even though the job now has an appointment.
    EXPECT_FALSE(shown(f.layout("TrOut4"), "appointment"));
}

TEST(RepairDocs, JobSheets) {
    RepairDocDb f;
    const Document& j1 = f.layout("Trjob1");
    ASSERT_TRUE(j1.ok());
    EXPECT_EQ(text(j1, "title"), QStringLiteral("ใบงาน"));
    // The brackets belong to the printed text and stay when the name is empty, which is why the
    // later pages show "()".
    EXPECT_EQ(text(j1, "technician"), QStringLiteral("(ช่างเอก)"));
    EXPECT_EQ(j1.pages[0].texts("job_name"), QStringList{QStringLiteral("ตรวจเช็คระบบ")});
    // The top margin is 0 here, so the full 22 remains at the bottom.
    EXPECT_DOUBLE_EQ(j1.page.margins.bottom, 22);
    EXPECT_TRUE(shown(j1, "capTechnicianSign"));
    const Document& j2 = f.layout("Trjob2");
    EXPECT_EQ(text(j2, "custLine2"), QStringLiteral("เชียงใหม่  50200 Tel. 081-1"));
    // The two sheets share the job data, but the technician's signature caption is on Trjob1
    // alone.
    EXPECT_FALSE(shown(j2, "capTechnicianSign"));

    // Many tasks run on over further pages, each with its header and footer; no technician: "()".
    f.c->exec("UPDATE service SET maker_name = ''");
    // With the fixture's own task this makes 41, more than one page can hold.
    for (int i = 0; i < 40; ++i)
        f.c->exec("INSERT INTO job (serv_no, job_no, job_name) VALUES ('TSRV1000001', ?, 'task')", {QString::number(i)});
    const Document& many = f.layout("Trjob1");
    ASSERT_GT(many.pages.size(), 1u);
    for (const PlacedPage& p : many.pages) {
        EXPECT_TRUE(p.find("serv_no"));
        EXPECT_EQ(p.find("technician")->text, "()");
    }
}

TEST(RepairDocs, QuotationKinds) {
    RepairDocDb f;
    // The two quotations differ in nothing but the digit after the prefix, so a difference in
    // their VAT lines must come from the number.
    f.c->exec("INSERT INTO quo_serv (serv_no, cust_no, cust_name, discount, tax) VALUES ('TSRV1000002', 'C001', 'x', 5, 7)");
    f.c->exec("INSERT INTO quo_serv (serv_no, cust_no, cust_name, discount, tax) VALUES ('TSRV2000002', 'C001', 'x', 5, 7)");
    f.c->exec("UPDATE Sorvigsys SET OF_TAXID = ''");
    RepairPrintValues v = f.values("TSRV1000002");
    // The discount line follows this value and not the 5 stored in the row: 10 prints it, and 0
    // further down removes even its caption.
    v.billDiscount = 10;
    const Document& seven = f.layout("TrQuotation", v);
    ASSERT_TRUE(seven.ok()) << seven.error.toStdString();
    EXPECT_EQ(text(seven, "title"), QStringLiteral("ใบเสนอราคา"));
    // With an empty tax number the whole line is left out, label included.
    EXPECT_FALSE(shown(seven, "shopTaxId"));
    EXPECT_TRUE(shown(seven, "totalDiscount"));
    EXPECT_FALSE(shown(seven, "discountPercent"));
    EXPECT_FALSE(shown(seven, "totalVat"));
    EXPECT_EQ(text(seven, "remark"), QStringLiteral("ราคานี้ยืนยัน 15 วัน"));
    v.billDiscount = -1; // a negative discount leaves the design
    EXPECT_TRUE(shown(f.layout("TrQuotation", v), "discountPercent"));
    v.billDiscount = 0;
    EXPECT_FALSE(shown(f.layout("TrQuotation", v), "capDiscount"));
    // A 2 after the prefix gives the kind with VAT: the line and the rate of 7 print, where the
    // quotation numbered with a 1 has no VAT line for the same stored rate.
    const Document& eight = f.layout("TrQuotation", f.values("TSRV2000002"));
    EXPECT_FALSE(shown(eight, "totalDiscount"));
    EXPECT_TRUE(shown(eight, "totalVat"));
    EXPECT_EQ(text(eight, "taxRate"), "7");
}

TEST(RepairDocs, MapPictureFallsBackToTemp) {
    RepairDocDb f;
    QImage pic(30, 20, QImage::Format_RGB32);
    pic.fill(Qt::blue);
    // Laid out before the customer's own picture exists, so that the fallback is tried first. The
    // item's text holds the path of the picture that was used.
    const Document& d = f.layout("TrIn5");
    ASSERT_TRUE(d.ok()) << d.error.toStdString();
    EXPECT_EQ(text(d, "map"), f.dir.path() + "/map/temp.jpg");
    // The file is named after the customer number; once it is there, it is preferred to the common
    // picture.
    ASSERT_TRUE(pic.save(f.dir.path() + "/map/C001.jpg", "JPG"));
    EXPECT_EQ(text(f.layout("TrIn5"), "map"), f.dir.path() + "/map/C001.jpg");
}

// Two documents of one member are independent: releasing the first leaves the second whole.
TEST(RepairDocs, TwoInstancesAreIndependent) {
    RepairDocDb f;
    // Built directly and not through layout(), which keeps a single document and would release the
    // first one when the second was made.
    auto a = std::make_unique<RepairDocument>(*repairLayout("TrIn1"), f.values());
    RepairDocument b(*repairLayout("TrIn1"), f.values());
    ASSERT_TRUE(a->pageModel().ok());
    // The first document has been laid out by now and goes before the second is asked for its
    // pages, so anything the two shared would be missing then.
    a.reset();
    ASSERT_TRUE(b.pageModel().ok());
    EXPECT_EQ(b.pageModel().pages[0].find("serv_no")->text, "TSRV1000001");
}

// The preview is titled with the document's own title and the job number.
TEST(RepairDocs, PreviewCarriesTheDocumentsTitleAndNumber) {
    RepairDocDb f;
    for (const char* member : {"TrIn1", "TPrnDOPart5", "Trjob1"}) {
        RepairDocument doc(*repairLayout(member), f.values());
        ASSERT_TRUE(doc.pageModel().ok()) << member;
        const QString title = doc.report().title;
        EXPECT_TRUE(title.endsWith(QStringLiteral("  TSRV1000001"))) << member << " " << title.toStdString();
        EXPECT_FALSE(title.startsWith(QLatin1String(member))) << member;
        // The window title is the document's title, two blanks and the number. Cutting at the two
        // blanks gives back the first part, which must equal the title on the page without its
        // outer blanks.
        EXPECT_EQ(title.section(QStringLiteral("  "), 0, 0), doc.pageModel().pages[0].find("title")->text.trimmed())
            << member;
    }
}

TEST(RepairDocs, OnPostgres) {
    // Returns before the fixture is built, as creating the database needs a server.
    if (skipWithoutServer(DbKind::Postgres))
        return;
    RepairDocDb f(DbKind::Postgres);
    // An intake slip, a return slip and a job sheet: each kind reads its data from Postgres once,
    // and the Thai customer name must come back unchanged.
    for (const char* member : {"TrIn1", "TrOut2", "Trjob2"}) {
        const Document& d = f.layout(member);
        ASSERT_TRUE(d.ok()) << member << d.error.toStdString();
        EXPECT_EQ(text(d, "cust_name"), QStringLiteral("สมชาย ใจดี")) << member;
    }
}
