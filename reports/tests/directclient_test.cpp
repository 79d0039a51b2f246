// The products bought and sold: the two kinds of a table, totals from the lines' stored tax,
// narrowing by a clicked cell with typed equality, and the three prints.
#include "registers/tests/registerfixture.h"

#include "platform/report/report.h"
#include "reports/directclient.h"

#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace tamra::test;
using namespace tamra::reports;

namespace {

TEST(LineFilterMatch, NumbersAsNumbersTextsAsTexts) {
    // The filter holds the double 2.0 and the cell an integer 2, so the comparison has to be by
    // value and not by variant type.
    EXPECT_TRUE((LineFilter{"Pro_Qty", 2.0}.matches(QVariant(2))));
    EXPECT_FALSE((LineFilter{"Pro_Qty", 2.0}.matches(QVariant(2.5))));
    // A text that merely starts with the number is no match: "2x" must not be read as 2.
    EXPECT_FALSE((LineFilter{"Pro_Qty", 2.0}.matches(QVariant("2x"))));
    EXPECT_TRUE((LineFilter{"pro_no", "A01"}.matches(QVariant("A01"))));
    // Texts are compared exactly, so a trailing blank makes a different value.
    EXPECT_FALSE((LineFilter{"pro_no", "A01"}.matches(QVariant("A01 "))));
}

class DirectClient : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RegisterDb>(GetParam());
        // The lines below are stored with the name "x", while the window is expected to show Alpha
        // and Beta: the displayed name comes from the product table.
        for (const auto& [code, name] : {std::pair{"A01", "Alpha"}, {"B02", "Beta"}})
            db->c->exec("INSERT INTO product (pro_no, pro_name) VALUES (?,?)", {code, name});
        doc("TINV2000001", "05/01/2556");
        doc("TINV1000002", "06/01/2556");
        doc("TINV2000003", "07/02/2556"); // next month
        // Dated within the period, so only its fifth character, 9, keeps it out: sales are taken
        // from the series 1 and 2.
        doc("TINV9000004", "07/01/2556"); // another series
        line("TINV2000001", "A01", 2, 100, 7);
        line("TINV2000001", "B02", 1, 50, 3.5);
        line("TINV1000002", "A01", 2, 100, 0);
        line("TINV2000003", "A01", 9, 900, 63);
        line("TINV9000004", "A01", 1, 10, 0);
    }
    void TearDown() override {
        delete w.data();
        db.reset();
    }
    void doc(const QString& no, const QString& date) {
        db->c->exec("INSERT INTO invoice (inv_no, inv_date) VALUES (?,?)", {no, date});
    }
    void line(const QString& no, const QString& code, double qty, double total, double tax) {
        db->c->exec("INSERT INTO invoice1 (inv_no, pro_no, pro_name, pro_qty, total, tax) VALUES (?,?,?,?,?,?)",
                    {no, code, "x", qty, total, tax});
    }
    // shownRows() gives row numbers of the full result, in display order and after the filter. The
    // values are therefore read from the result through them, not by grid position.
    QStringList shown(const char* field) {
        QStringList out;
        for (int r : w->shownRows())
            out << w->result().value(r, field).toString();
        return out;
    }
    std::unique_ptr<RegisterDb> db;
    ScriptedMessages messages;
    QPointer<TrPro> w;
};

TEST_P(DirectClient, TotalsFromStoredTaxAndNarrowingByACell) {
    w = new TrPro;
    showActive(w);
    // The stored dates carry Buddhist-era years; January 2013 here is 01/2556 there.
    w->findChild<QDateEdit*>("DateTimePicker1")->setDate(QDate(2013, 1, 1));
    w->findChild<QDateEdit*>("DateTimePicker2")->setDate(QDate(2013, 1, 31));
    w->findChild<QRadioButton*>("Kind1")->click();
    w->findChild<QRadioButton*>("Order1")->click();
    click(w, "ProcessButton");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(shown("inv_no"), (QStringList{"TINV2000001", "TINV1000002", "TINV2000001"}));
    EXPECT_EQ(shown("Pro_Name"), (QStringList{"Alpha", "Alpha", "Beta"}));
    // Totals are integers in ten-thousandths: 2 + 2 + 1 = 5 pieces give 50000, and the stored tax
    // 7 + 0 + 3.50 = 10.50 gives 105000. The line without tax stays at zero; nothing is computed
    // from a rate.
    EXPECT_EQ(w->totals().quantity, 50000);
    EXPECT_EQ(w->totals().vat, 105000);
    EXPECT_EQ(w->totals().amount, 2605000); // 107 + 100 + 53.50
    EXPECT_EQ(w->findChild<QLabel*>("AmountTotal")->text(), "260.50");

    // The clicked cell supplies both the field and the value of the filter. Beta's line has
    // quantity 1 and drops out, which leaves 107 + 100 = 207, or 2070000.
    clickGridCell(w, 0, 4); // quantity 2
    EXPECT_EQ(shown("inv_no"), (QStringList{"TINV2000001", "TINV1000002"}));
    EXPECT_EQ(w->findChild<QLabel*>("FilterCaption")->text(), "จำนวน =");
    EXPECT_EQ(w->totals().amount, 2070000);
    EXPECT_TRUE(w->findChild<QPushButton*>("SummaryButton")->isEnabled());
    w->findChild<QRadioButton*>("Order2")->click(); // re-sorting keeps the filter
    EXPECT_EQ(shown("pro_no"), (QStringList{"A01", "A01"}));

    // The print takes the narrowed rows, not the whole result, so its total is 207.00 and Beta's
    // group is absent.
    auto r = w->buildReport(2);
    const auto& page = r->layout().pages.at(0);
    EXPECT_EQ(page.texts("group_name"), QStringList{"Alpha"});
    EXPECT_EQ(page.texts("total_amount"), QStringList{"207.00"});
    // Layout 3 prints no document numbers, as it has no rows for single lines.
    auto s = w->buildReport(3);
    EXPECT_TRUE(s->layout().pages.at(0).texts("inv_no").isEmpty());

    // Taking the filter off brings back the three lines without another run.
    w->findChild<QRadioButton*>("Filter1")->click();
    EXPECT_EQ(w->shownRows().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DirectClient, testing::ValuesIn(testedKinds()),
                         [](const auto& info) { return kindLabel(info.param); });

} // namespace
