// The envelope's sender line and page model, and the plain rules behind the registers.
#include "registers/envelope.h"
#include "registers/registerrules.h"
#include "tests/support/printink.h"

#include <gtest/gtest.h>

using namespace tamra::registers;

namespace {

// Checks the texts an envelope carries and where they land on the page, along with the small rules
// for credit terms and numbers. A source record goes through envelopeText, which picks the
// language and builds the lines, then through envelopeReport, whose finished layout is searched by
// item name. Positions are compared in millimetres on the page. The layout has to be sound and
// hold a page before an item is looked up, so those checks stop the test when they fail.
TEST(EnvelopeSenderLine, JoinsTheFilledParts) {
    struct Case {
        const char *add1, *add2, *add4, *zip, *expected;
    };
    // The expected texts follow one rule: a part that is empty or all blanks is skipped, and a
    // part after the first brings its own leading blank. So " 12 Road " + " " + "Bangkok " has two
    // blanks in the middle, and a missing first part leaves one at the start.
    const Case cases[] = {
        {"", "", "", "", ""},
        {"  ", " ", "", "", ""},
        {"12 Road", "Soi 3", "Bangkok", "10110", "12 Road Soi 3 Bangkok 10110"},
        {"", "Soi 3", "", "10110", " Soi 3 10110"},              // line B begins with a blank
        {" 12 Road ", "", "Bangkok ", "", " 12 Road  Bangkok "}, // values go in untrimmed
    };
    for (const Case& c : cases)
        EXPECT_EQ(envelopeSenderLineB(c.add1, c.add2, c.add4, c.zip), QString::fromUtf8(c.expected))
            << c.expected;
}

TEST(EnvelopeLayout, PlacesTheBlocksInMillimetres) {
    EnvelopeSource s;
    s.name = QStringLiteral("บริษัท ทดสอบ จำกัด");
    s.address1 = "99 Moo 1";
    s.address2 = "Tambon A";
    s.province = QStringLiteral("เชียงใหม่");
    s.postcode = "50000";
    // The blanks around the office name test trimming: senderName comes out without them, while
    // address parts keep theirs. With officeAdd1 left empty, senderB below is " Road 2", leading
    // blank included.
    s.officeName = QStringLiteral("  ร้านตัวอย่าง  ");
    s.officeAdd2 = "Road 2";
    const EnvelopeText t = envelopeText(s, false);
    EXPECT_EQ(t.senderName, QStringLiteral("ร้านตัวอย่าง"));
    EXPECT_EQ(t.line3, QStringLiteral("เชียงใหม่ 50000"));
    EXPECT_EQ(envelopeText(s, true).heading, "TO");

    auto report = envelopeReport(t);
    const auto& doc = report->layout();
    ASSERT_TRUE(doc.ok()) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_DOUBLE_EQ(doc.page.paper.width(), 210);
    EXPECT_DOUBLE_EQ(doc.page.paper.height(), 297);
    const auto& page = doc.pages[0];

    struct Expect {
        const char* name;
        double left, top, width, height;
        const char* family;
        double size;
        bool wraps;
        QString text;
    };
    // Left and top count from the corner of the band, not of the paper: senderA's 6.9 and 4.2 are
    // looked for at 16.9 and 14.2 on the page.
    const Expect expected[] = {
        {"senderA", 6.9, 4.2, 178.6, 4.5, "Microsoft Sans Serif", 10, false, QStringLiteral("ร้านตัวอย่าง")},
        {"senderB", 6.9, 9.5, 184.9, 3.7, "Microsoft Sans Serif", 8, false, " Road 2"},
        {"name", 48.7, 32.3, 142.1, 6.6, "Microsoft Sans Serif", 12, true, QStringLiteral("บริษัท ทดสอบ จำกัด")},
        {"line1", 48.7, 42.1, 142.3, 6.6, "Microsoft Sans Serif", 12, true, "99 Moo 1"},
        {"line2", 48.7, 52.1, 142.3, 6.6, "Microsoft Sans Serif", 12, true, "Tambon A"},
        {"line3", 48.4, 62.2, 142.6, 6.6, "Microsoft Sans Serif", 12, true, QStringLiteral("เชียงใหม่ 50000")},
    };
    for (const Expect& e : expected) {
        const auto* item = page.find(e.name);
        ASSERT_NE(item, nullptr) << e.name;
        // The band starts at the 10 mm margins.
        EXPECT_NEAR(item->rect.left(), 10 + e.left, 1e-6) << e.name;
        EXPECT_NEAR(item->rect.top(), 10 + e.top, 1e-6) << e.name;
        EXPECT_NEAR(item->rect.width(), e.width, 1e-6) << e.name;
        EXPECT_NEAR(item->rect.height(), e.height, 1e-6) << e.name;
        EXPECT_EQ(item->font.family, e.family) << e.name;
        EXPECT_EQ(item->font.size, e.size) << e.name;
        EXPECT_EQ(item->wordWrap, e.wraps) << e.name;
        EXPECT_EQ(item->text, e.text) << e.name;
    }
    const auto* heading = page.find("heading");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text, QStringLiteral("กรุณาส่ง"));
    // These are page coordinates already, so no 10 is added as in the loop above. The width is
    // held only between two bounds, not to an exact figure.
    EXPECT_NEAR(heading->rect.left(), 43.9, 1e-6);
    EXPECT_NEAR(heading->rect.top(), 28.8, 1e-6);
    EXPECT_EQ(heading->font.family, "MS Sans Serif");
    EXPECT_EQ(heading->font.size, 14);
    EXPECT_TRUE(heading->font.bold && heading->font.italic);
    EXPECT_GT(heading->rect.width(), 5);
    EXPECT_LT(heading->rect.width(), 60);
}

TEST(RegisterRules, CreditTermsAndNumbers) {
    EXPECT_EQ(creditTerms(false).size(), 16);
    EXPECT_EQ(creditTerms(false).first(), QStringLiteral("สด"));
    EXPECT_EQ(creditTerms(true).first(), "Cash");
    // The flag picks the list a term is looked up in, so an English term fails against the Thai
    // list even when its number of days is on offer there.
    EXPECT_TRUE(isCreditTerm(QStringLiteral("120 ว."), false));
    EXPECT_FALSE(isCreditTerm("120 D.", false));
    EXPECT_TRUE(isCreditTerm("6 M.", true));
    EXPECT_FALSE(isCreditTerm("7 M.", true));

    EXPECT_EQ(parseNumber(" 2.5 "), 2.5);
    EXPECT_EQ(parseNumber("0"), 0.0);
    // Text that is not wholly a number gives a false result, unlike "0", which gives 0.0. A
    // thousands comma counts as malformed too.
    EXPECT_FALSE(parseNumber(""));
    EXPECT_FALSE(parseNumber("1x"));
    EXPECT_FALSE(parseNumber("1,000"));
    // "1e999" is well formed but too large for a double, so it must be refused like a written
    // infinity.
    for (const char* notFinite : {"inf", "-inf", "nan", "1e999"})
        EXPECT_FALSE(parseNumber(notFinite)) << notFinite;
    EXPECT_EQ(numberText(5), "5");
    EXPECT_EQ(numberText(2.5), "2.5");
}

// A sender with vowels below its lines ("ร้านคุณหมู่", "สุขุมวิท") prints them whole: each line's
// ink stays inside what the page shows of it and above the next item.
TEST(EnvelopeLayout, TheSenderLinesKeepTheVowelsBelowThem) {
    EnvelopeSource s;
    s.name = QStringLiteral("คุณสุภาพ ใจบุญ");
    s.address1 = QStringLiteral("12 หมู่ 3");
    s.officeName = QStringLiteral("ร้านคุณหมู่ ซ่อมดี");
    s.officeAdd1 = QStringLiteral("12 หมู่ 3 ถนนสุขุมวิท");
    auto report = envelopeReport(envelopeText(s, false));
    const auto& doc = report->layout();
    ASSERT_TRUE(doc.ok()) << doc.error.toStdString();
    const auto& page = doc.pages.at(0);
    for (const char* name : {"senderA", "senderB", "heading", "name", "line1", "line2", "line3"}) {
        const auto* item = page.find(name);
        ASSERT_NE(item, nullptr) << name;
        const double inkBottom = item->rect.top() + tamra::test::belowVowelsInkMm(item->font);
        // An item that does not clip may draw below its own rectangle, so the test applies to
        // clipped ones, with 0.2 mm of tolerance.
        if (item->clip)
            EXPECT_LE(inkBottom, item->rect.bottom() + 0.2) << name;
    }
    // The loop above has already asserted that these names exist, so the results of find can be
    // used directly. Here no tolerance is given: the ink must end above the next item's top.
    EXPECT_LT(page.find("senderA")->rect.top() + tamra::test::belowVowelsInkMm(page.find("senderA")->font),
              page.find("senderB")->rect.top());
    EXPECT_LT(page.find("senderB")->rect.top() + tamra::test::belowVowelsInkMm(page.find("senderB")->font),
              page.find("heading")->rect.top());
}

} // namespace
