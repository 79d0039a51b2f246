// The best sellers: ranks by quantity or amount over the lines' own dates and the kind digit of
// the tax system, the all-time sums, the CSV file and the printed list.
#include "registers/tests/registerfixture.h"

#include "core/frames/reportwidgets.h"
#include "platform/codepage.h"
#include "platform/report/report.h"
#include "reports/bestsellers.h"

#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace tamra::test;
using namespace tamra::reports;
using tamra::ReportQuery;
using tamra::shared;

namespace {

// The second argument is the tax-system setting: "1" selects digit 4 for purchases and 2 for
// sales, "0" selects 3 and 1.
TEST(BestSellersSql, KindDigitFollowsTheTaxSystem) {
    EXPECT_EQ(bestKindDigit(BestKind::Bought, "0"), "3");
    EXPECT_EQ(bestKindDigit(BestKind::Bought, "1"), "4");
    EXPECT_EQ(bestKindDigit(BestKind::Sold, "0"), "1");
    EXPECT_EQ(bestKindDigit(BestKind::Sold, "1"), "2");
    // An empty setting gives an empty digit, not a default one. KindsFollowTheTaxSystem shows the
    // effect: the kind condition drops out and both purchase series are listed together.
    EXPECT_EQ(bestKindDigit(BestKind::Sold, ""), "");
}

TEST(BestSellersSql, MsSqlServerText) {
    const ReportQuery q = BestQuery(DbKind::MsSql, BestKind::Sold, "25560101", "25560131", "2", BestOrder::Amount);
    // Dates are stored as dd/mm/yyyy text, which does not sort by time. The key puts year, month
    // and day in that order, so 05/01/2556 compares as 25560105 and BETWEEN on text selects a true
    // date range.
    const QString key = "(SUBSTRING(l.inv_date, 7, 4) + SUBSTRING(l.inv_date, 4, 2) + SUBSTRING(l.inv_date, 1, 2))";
    // The kind digit is the fifth character of the document number: TINV2000001 gives 2.
    const QString where = key + " BETWEEN ? AND ? AND SUBSTRING(l.inv_no, 5, 1) = ?";
    // The same condition stands twice. Inside the IN it only picks the product codes, whose
    // all-time sums then run over the whole table; outside it limits the lines that are ranked.
    // Grouping by name as well as code gives a renamed product two rows.
    EXPECT_EQ(q.sql, "SELECT l.pro_no AS pro_no, l.pro_name AS pro_name, SUM(l.pro_qty) AS sqty, SUM(l.total) AS st, "
                     "a.msum_pro_qty AS msum_pro_qty, a.msum_total AS msum_total FROM invoice1 l LEFT JOIN "
                     "(SELECT pro_no, SUM(pro_qty) AS msum_pro_qty, SUM(total) AS msum_total FROM invoice1 WHERE "
                     "pro_no IN (SELECT l.pro_no FROM invoice1 l WHERE " +
                         where + ") GROUP BY pro_no) a ON a.pro_no = l.pro_no WHERE " + where +
                         " GROUP BY l.pro_no, l.pro_name, a.msum_pro_qty, a.msum_total ORDER BY st DESC");
    // Placeholders are filled by position, so the three values are repeated for the second copy of
    // the condition.
    EXPECT_EQ(q.params, (QVariantList{"25560101", "25560131", "2", "25560101", "25560131", "2"}));
}

class BestSellers : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        // A skipped case still runs TearDown, with neither window nor database made. Deleting a
        // null pointer and resetting an empty unique_ptr do nothing, so that path needs no check.
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RegisterDb>(GetParam());
        // The export appends "CSV/" and the file name to this path, so the closing slash is
        // needed. The temporary directory keeps each case's file apart and removes it afterwards.
        shared().AppPath = dir.path() + "/";
        shared().HaveVat = "1";
        // Sales lines; the header of a line plays no part.
        line("invoice1", "TINV2000001", "05/01/2556", "A01", "Alpha", 5, 500);
        line("invoice1", "TINV2000002", "06/01/2556", "B02", "Beta", 8, 160);
        line("invoice1", "TINV2000003", "07/01/2556", "A01", "Alpha", 4, 400);
        // The negative line is netted, not skipped: Alpha has 5 + 4 - 2 = 7 pieces and 500 + 400 -
        // 200 = 700 in January.
        line("invoice1", "TINV2000004", "08/01/2556", "A01", "Alpha", -2, -200); // a credit note
        // With HaveVat "1" the digit 1 keeps this line out of the ranking, but it still counts in
        // Beta's all-time sums: 8 + 100 = 108 pieces.
        line("invoice1", "TINV1000005", "08/01/2556", "B02", "Beta", 100, 2000); // lump-sum series
        line("invoice1", "TINV2000006", "01/02/2556", "A01", "Alpha", 30, 3000); // next month
        line("invoice1", "TINV2000007", "09/01/2556", "C03", "Gamma", 1, 900);
        // The same code under a second name, so C03 takes two rows in the grid while its all-time
        // sums stay common to both.
        line("invoice1", "TINV2000008", "09/01/2556", "C03", "Gamma 2", 1, 50); // renamed
        line("order1", "TREC4000001", "10/01/2556", "A01", "Alpha", 50, 2500);
        line("order1", "TREC3000002", "10/01/2556", "B02", "Beta", 70, 700);
    }
    void TearDown() override {
        // The window goes before the database it reads from. The QPointer turns null when its
        // window is deleted, so a case that has already deleted it does no harm here.
        delete w.data();
        db.reset();
    }
    void line(const char* table, const QString& no, const QString& date, const QString& code, const QString& name,
              double qty, double total) {
        db->c->exec(QStringLiteral("INSERT INTO %1 (inv_no, inv_date, pro_no, pro_name, pro_qty, total) "
                                   "VALUES (?,?,?,?,?,?)")
                        .arg(QString::fromLatin1(table)),
                    {no, date, code, name, qty, total});
    }
    void open(int kind) {
        // The kind reaches the window through shared state, so it is set before the window is
        // constructed: 0 lists the bought lines of order1, 1 the sold lines of invoice1.
        shared().BestReportKind = kind;
        w = new TBest_Buy;
        showActive(w);
        w->findChild<QDateEdit*>("DateTimePicker1")->setDate(be(1, 1, 2556));
        w->findChild<QDateEdit*>("DateTimePicker2")->setDate(be(31, 1, 2556));
    }
    // Joins the first four grid columns as displayed, so the comparisons cover the formatting too:
    // 2500 appears as 2,500.00.
    QStringList rows() {
        QStringList out;
        for (int r = 0; r < w->result().rowCount(); ++r)
            out << QStringList{gridText(w, r, 0), gridText(w, r, 1), gridText(w, r, 2), gridText(w, r, 3)}.join("|");
        return out;
    }
    // Takes a Buddhist-era year, which is 543 ahead of the Gregorian one QDate expects: 2556
    // becomes 2013.
    static QDate be(int d, int m, int y) { return QDate(y - 543, m, d); }

    std::unique_ptr<RegisterDb> db;
    ScriptedMessages messages;
    QTemporaryDir dir;
    QPointer<TBest_Buy> w;
};

TEST_P(BestSellers, RanksTheCountedLinesOfThePeriodByQuantityOrAmount) {
    open(1);
    EXPECT_EQ(w->windowTitle(), " สินค้าที่ขายดี");
    EXPECT_FALSE(w->findChild<QPushButton*>("ReportButton")->isEnabled());
    click(w, "ProcessButton");
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
    // The two Gamma rows tie on quantity: the database orders them.
    EXPECT_EQ(rows().mid(0, 2), (QStringList{"B02|Beta|8|160.00", "A01|Alpha|7|700.00"}));
    EXPECT_EQ(rows().mid(2).size(), 2);
    // The total covers the listed rows, not the all-time sums: 160 + 700 + 900 + 50 = 1810.
    EXPECT_DOUBLE_EQ(w->amountTotal(), 1810);
    EXPECT_EQ(w->findChild<QLabel*>("AmountTotal")->text(), "1,810.00");
    EXPECT_TRUE(w->findChild<QPushButton*>("ExportButton")->isEnabled());

    w->findChild<QRadioButton*>("Order1")->setChecked(true);
    click(w, "ProcessButton");
    // The amounts 900, 700, 160 and 50 are all different, so here the complete order can be
    // compared, unlike the tie on quantity above.
    EXPECT_EQ(rows(), (QStringList{"C03|Gamma|1|900.00", "A01|Alpha|7|700.00", "B02|Beta|8|160.00",
                                   "C03|Gamma 2|1|50.00"}));
}

TEST_P(BestSellers, KindsFollowTheTaxSystem) {
    // Each case pairs a window kind with a tax setting. Kind 0 with "1" looks for digit 4 and
    // finds only TREC4000001; with "0" it looks for 3 and finds TREC3000002. The empty setting
    // finds both, ranked by quantity, 70 before 50.
    const struct {
        int kind;
        const char* haveVat;
        QStringList codes;
    } cases[] = {{0, "1", {"A01|Alpha|50|2,500.00"}},
                 {0, "0", {"B02|Beta|70|700.00"}},
                 {1, "0", {"B02|Beta|100|2,000.00"}},
                 {0, "", {"B02|Beta|70|700.00", "A01|Alpha|50|2,500.00"}}};
    for (const auto& c : cases) {
        shared().HaveVat = c.haveVat;
        open(c.kind);
        click(w, "ProcessButton");
        EXPECT_EQ(rows(), c.codes) << c.kind << c.haveVat;
        // open() overwrites the pointer without deleting the earlier window, so each round has to
        // remove its own.
        delete w.data();
    }
}

TEST_P(BestSellers, CsvCarriesTheAllTimeSums) {
    open(1);
    w->findChild<QRadioButton*>("Order1")->setChecked(true);
    click(w, "ProcessButton");
    // Forget the messages of the run, so that the last one can only come from the export.
    messages.clear();
    click(w, "ExportButton");
    const QString path = dir.path() + "/CSV/รายงานสินค้าที่ขายดี.csv";
    EXPECT_EQ(messages.last(), "ดำเนินการสร้างแฟ้ม " + path + " เรียบร้อยแล้ว...");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // All-time: every line of the code in the table, whatever its date or kind.
    EXPECT_EQ(bytes, tamra::codepage::toWindows874("'pro_no','pro_name','sqty','st','msum_pro_qty','msum_total'\r\n"
                                                   "'C03','Gamma','1','900','2','950'\r\n"
                                                   "'A01','Alpha','7','700','37','3700'\r\n"
                                                   "'B02','Beta','8','160','108','2160'\r\n"
                                                   "'C03','Gamma 2','1','50','2','950'\r\n"));
}

TEST_P(BestSellers, EmptyPeriodLeavesOutputsOffAndThePrintNumbersItsLines) {
    open(1);
    // The fixture has no line in March, so the run succeeds with nothing to list and the export
    // stays off.
    w->findChild<QDateEdit*>("DateTimePicker1")->setDate(be(1, 3, 2556));
    w->findChild<QDateEdit*>("DateTimePicker2")->setDate(be(31, 3, 2556));
    click(w, "ProcessButton");
    EXPECT_EQ(w->result().rowCount(), 0);
    EXPECT_FALSE(w->findChild<QPushButton*>("ExportButton")->isEnabled());
    EXPECT_EQ(w->findChild<QLabel*>("AmountTotal")->text(), "0.00");

    // The same window then gets a period with lines, which shows that an empty run does not block
    // a later one. The print below needs this second run to have rows.
    w->findChild<QDateEdit*>("DateTimePicker1")->setDate(be(1, 1, 2556));
    w->findChild<QDateEdit*>("DateTimePicker2")->setDate(be(31, 1, 2556));
    click(w, "ProcessButton");
    auto r = w->buildReport();
    const auto& page = r->layout().pages.at(0);
    EXPECT_EQ(page.texts("title"), QStringList{"รายงานสินค้าที่ขายมาก"});
    EXPECT_EQ(page.texts("head_sqty"), QStringList{"จำนวนขาย"});
    // The numbers run over the printed rows, so the two Gamma rows of one code are counted
    // separately.
    EXPECT_EQ(page.texts("no"), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(page.texts("pro_no").mid(0, 2), (QStringList{"B02", "A01"}));
    EXPECT_EQ(page.texts("total_st"), QStringList{"1,810.00"});
}

// Every case above runs once per database kind that testedKinds() returns, with the kind's label
// as the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Kinds, BestSellers, testing::ValuesIn(testedKinds()),
                         [](const auto& info) { return kindLabel(info.param); });

} // namespace
