// The cheque layouts: texts in figures and words, the date whole or in its boxes, the crossing,
// the strike over the bearer clause at the bank's height, the pages and the offsets.
#include "printing/chequelayout.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace tamra::printing;
using namespace tamra::report;

namespace {

// A day and month below ten show that the leading zeros are kept, and a whole amount gives the
// closing word for no satang. Crossing, strike and offsets keep their defaults until a test sets
// them.
ChequeValues sample() {
    ChequeValues v;
    v.date = QDate(2025, 1, 9);
    v.payee = QStringLiteral("บริษัท ตัวอย่าง จำกัด");
    v.amount = 2500;
    return v;
}

} // namespace

// Covers the text helpers alone, without laying out a page. The words are checked at their ends
// and for the satang part, not in full.
TEST(ChequeTexts, AmountsInFiguresAndWordsAndTheDateDigits) {
    EXPECT_EQ(chequeFigures(2500), "***2,500.00***");
    EXPECT_TRUE(chequeWords(2500).startsWith("***"));
    EXPECT_TRUE(chequeWords(2500).endsWith(QStringLiteral("ถ้วน***")));
    EXPECT_TRUE(chequeWords(10.25).contains(QStringLiteral("สตางค์"))) << chequeWords(10.25).toStdString();
    // The year is written in the Buddhist era: 2025 + 543 = 2568, after day 09 and month 01.
    EXPECT_EQ(chequeDateDigits(QDate(2025, 1, 9)), "09012568");
    // The accepted range runs from 0.01 to 999999999.99. Blanks around the figure are allowed, but
    // a thousands comma is not, unlike in the price label reader.
    for (const auto& [text, ok] : std::vector<std::pair<const char*, bool>>{{"2500", true},
                                                                            {" 10.25 ", true},
                                                                            {"999999999.99", true},
                                                                            {"0.01", true},
                                                                            {"0", false},
                                                                            {"-1", false},
                                                                            {"abc", false},
                                                                            {"", false},
                                                                            {"1,000", false},
                                                                            {"1000000000", false},
                                                                            {"inf", false}})
        EXPECT_EQ(chequeAmount(QString::fromLatin1(text)).has_value(), ok) << text;
}

// Each case lays out a whole cheque and checks what is printed and also what is left out, since an
// item that is switched off must be missing from the page.
TEST(ChequeLayouts, CrossingStrikeAndDateAsChosen) {
    // One choice of layout and options with the result it must give. The two positions are in
    // millimetres from the margins, so the offsets are added to them below.
    struct Case {
        int layout;
        Crossing crossing;
        // The flag high moves the strike up the page: from 21.2 to 17.7 on layout 1, and from 19.8
        // to 16.9 on layout 2.
        bool strike, high, boxes;
        bool lines;
        const char* crossText;
        double strikeTop;
        double boxLeft3;
    };
    for (const Case& c :
         {Case{1, Crossing::None, false, false, false, false, "", 21.2, 131.8},
          Case{1, Crossing::Lines, true, false, true, true, "", 21.2, 131.8},
          Case{1, Crossing::Company, true, true, true, true, "&CO", 17.7, 131.8},
          Case{2, Crossing::PayeeOnly, true, false, true, true, "A/C PAYEE ONLY", 19.8, 132.3},
          Case{2, Crossing::Lines, true, true, false, true, "", 16.9, 132.3}}) {
        ChequeValues v = sample();
        v.crossing = c.crossing;
        v.strikeBearer = c.strike;
        v.bearerHigh = c.high;
        v.dateInBoxes = c.boxes;
        // The two offsets differ so that a swap of top and left would show. The figures on layout
        // 1, for example, must stand at 2 + 36.3 = 38.3 from the top.
        v.offsetTop = 2;
        v.offsetLeft = 3;
        ChequeLayout cheque(c.layout, v);
        const Document& doc = cheque.pageModel();
        ASSERT_TRUE(doc.ok()) << doc.error.toStdString();
        const PlacedPage& p = doc.pages.at(0);
        const std::string label = std::to_string(c.layout) + "/" + std::to_string(int(c.crossing));
        // Both lines or neither: each crossing used here other than None draws the pair, also when
        // it carries a text.
        EXPECT_EQ(p.all("crossTop").size() + p.all("crossBottom").size(), c.lines ? 2u : 0u) << label;
        if (c.lines) {
            EXPECT_NEAR(p.find("crossBottom")->rect.top() - p.find("crossTop")->rect.top(), 9.3, 1e-9);
            EXPECT_NEAR(p.find("crossTop")->rect.top(), 2 + 2.9, 1e-9);
        }
        // A missing text item is compared as an empty string, which is what None and Lines expect.
        EXPECT_EQ(p.find("crossText") ? p.find("crossText")->text : QString(),
                  QString::fromLatin1(c.crossText))
            << label;
        EXPECT_EQ(p.find("strike") != nullptr, c.strike) << label;
        if (c.strike) {
            EXPECT_NEAR(p.find("strike")->rect.top(), 2 + c.strikeTop, 1e-9) << label;
            EXPECT_NEAR(p.find("strike")->rect.left(), 3 + 151.1, 1e-9);
            EXPECT_EQ(p.find("strike")->text, "/  /  /  /  /  / ");
        }
        if (c.boxes) {
            EXPECT_EQ(p.texts("dateBox"), QStringList({"0", "9", "0", "1", "2", "5", "6", "8"})) << label;
            // Index 2 is the third box, the first digit of the month. On layout 1 it stands at 3 +
            // 131.8 = 134.8.
            EXPECT_NEAR(p.all("dateBox")[2]->rect.left(), 3 + c.boxLeft3, 1e-9);
            EXPECT_EQ(p.find("date"), nullptr);
        } else {
            EXPECT_TRUE(p.all("dateBox").empty());
            EXPECT_EQ(p.find("date")->text, "09/01/2568");
        }
        EXPECT_EQ(p.find("figures")->text, "***2,500.00***");
        EXPECT_EQ(p.find("payee")->text, v.payee);
        EXPECT_NEAR(p.find("payee")->rect.left(), 3 + 27.0, 1e-9);
        EXPECT_NEAR(p.find("figures")->rect.top(), 2 + (c.layout == 1 ? 36.3 : 36.0), 1e-9);
        // Only layout 2 turns the page; the right margin is 9.9 on both and does not follow the
        // left offset.
        EXPECT_EQ(doc.page.landscape, c.layout == 2);
        EXPECT_NEAR(doc.page.margins.right, 9.9, 1e-9);
    }
    // Values without offsets leave the top margin at zero, so the cheque is measured from the
    // corner of the paper.
    ChequeLayout portrait(1, sample());
    EXPECT_NEAR(portrait.pageModel().page.pageSize().width(), 225.3, 1e-9);
    EXPECT_NEAR(portrait.pageModel().page.pageSize().height(), 98.55, 1e-9);
    EXPECT_NEAR(portrait.pageModel().page.margins.top, 0, 1e-9) << "no offsets: from the page's corner";
}

// Only the saving is checked. The two images, drawn at 150 dots per inch, are left beside the test
// program for a person to look at.
TEST(ChequeLayouts, PagesRenderedForALook) {
    const QString dir = QCoreApplication::applicationDirPath();
    ChequeValues v = sample();
    v.crossing = Crossing::PayeeOnly;
    v.strikeBearer = true;
    v.dateInBoxes = true;
    ChequeLayout one(1, v), two(2, v);
    EXPECT_TRUE(one.report().savePng(0, dir + "/cheque_1.png", 150));
    EXPECT_TRUE(two.report().savePng(0, dir + "/cheque_2.png", 150));
}
