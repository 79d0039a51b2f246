// The purchase and sales histories by product, partner and group: the lines each one keeps,
// the fixed-point totals, the item choice from a row click, the CSV file and the printed list.
#include "registers/tests/registerfixture.h"

#include "platform/report/report.h"
#include "reports/histories.h"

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

TEST(HistorySql, MsSqlServerTextByPartner) {
    HistorySearch s;
    s.by = HistoryBy::Partner;
    s.sales = true;
    s.fromKey = "25560101";
    s.toKey = "25560131";
    s.branch = "002";
    s.order = HistoryOrder::Price;
    const ReportQuery q = HistoryQuery(DbKind::MsSql, s);
    // Product data comes from the product table, so a line whose code has no product is not
    // listed. Date and partner come from the document. Giving a branch adds the condition on
    // l.of_no, which tests the branch of the line and not of the document.
    EXPECT_EQ(q.sql,
              "SELECT p.pro_no AS pro_no, p.pro_name AS pro_name, l.attrib AS attrib, l.of_no AS of_no, "
              "l.pro_qty AS pro_qty, l.price AS price, l.total AS total, l.inv_no AS inv_no, l.tax_rate AS tax_rate, "
              "h.inv_no AS inv_no_1, h.inv_date AS inv_date, h.cust_name AS cust_name, h.cust_no AS cust_no, "
              "h.cust_disc AS cust_disc, l.total AS m_price FROM product p JOIN invoice1 l ON l.pro_no = p.pro_no "
              "JOIN invoice h ON h.inv_no = l.inv_no WHERE (SUBSTRING(h.inv_date, 7, 4) + SUBSTRING(h.inv_date, 4, 2) "
              "+ SUBSTRING(h.inv_date, 1, 2)) BETWEEN ? AND ? AND l.of_no = ? AND h.cust_name <> ? AND l.stk_post = ? "
              "ORDER BY l.price");
    // The values follow the placeholders from left to right. The final 1 is the stk_post of a
    // sales line; the purchase line of the fixture below carries 2.
    EXPECT_EQ(q.params, (QVariantList{"25560101", "25560131", "002", "1zx952", 1}));
    // The false asks for the purchase name; the file name depends on both the kind and the
    // grouping.
    EXPECT_EQ(historyCsvFile(HistoryBy::Group, false), "รายการซื้อโดยกลุ่มสินค้า.csv");
}

class Histories : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RegisterDb>(GetParam());
        shared().AppPath = dir.path() + "/";
        for (const auto& [code, name, group] : {std::tuple{"A01", "Alpha", "G1"}, {"B02", "Beta", "G2"}})
            db->c->exec("INSERT INTO product (pro_no, pro_name, pro_group) VALUES (?,?,?)", {code, name, group});
        doc("invoice", "TINV2000001", "05/01/2556", "ลูกค้า ก", "000");
        doc("invoice", "TINV2000002", "06/01/2556", "ลูกค้า ข", "002");
        doc("invoice", "TINV2000003", "07/01/2556", "ลูกค้า ก", "000"); // a credit note
        doc("invoice", "TINV2000004", "07/02/2556", "ลูกค้า ก", "000"); // next month
        doc("order0", "TREC4000001", "08/01/2556", "ผู้ขาย ก", "001");
        // The quantity 0.3333 occurs three times so that the total shows whether four decimals are
        // kept: rounding each line to two would give 0.99 instead of 0.9999.
        line("invoice1", "TINV2000001", "A01", "000", 0.3333, 100, 1);
        line("invoice1", "TINV2000001", "B02", "000", 0.3333, 50, 1);
        line("invoice1", "TINV2000002", "A01", "002", 0.3333, 70, 1);
        line("invoice1", "TINV2000003", "A01", "000", -0.1, -20, 1);
        line("invoice1", "TINV2000003", "B02", "000", 9, 900, 0); // not a stock line of the sale
        line("invoice1", "TINV2000004", "A01", "000", 5, 500, 1);
        // The one purchase, in order1 under a document of order0. It is what the windows list
        // until Kind1 is chosen.
        line("order1", "TREC4000001", "A01", "001", 10, 400, 2);
    }
    void TearDown() override {
        delete w.data();
        db.reset();
    }
    // Every document gets the partner code P1, so a choice that separates ลูกค้า ก from ลูกค้า ข
    // has to go by the name.
    void doc(const char* table, const QString& no, const QString& date, const QString& name, const QString& branch) {
        db->c->exec(QStringLiteral("INSERT INTO %1 (inv_no, inv_date, cust_no, cust_name, of_no) VALUES (?,?,?,?,?)")
                        .arg(QString::fromLatin1(table)),
                    {no, date, "P1", name, branch});
    }
    // The line's own name, such as "line B02", differs from the product's "Beta", so a test can
    // tell which one the window shows. The price is stored equal to the total.
    void line(const char* table, const QString& no, const QString& code, const QString& branch, double qty,
              double total, int post) {
        db->c->exec(QStringLiteral("INSERT INTO %1 (inv_no, pro_no, pro_name, of_no, pro_qty, price, total, stk_post) "
                                   "VALUES (?,?,?,?,?,?,?,?)")
                        .arg(QString::fromLatin1(table)),
                    {no, code, "line " + code, branch, qty, total, total, post});
    }
    // W must derive from HistoryWindow, the type of the pointer that keeps it. An earlier window
    // is not deleted here; a case that opens a second one does that itself.
    template <typename W> void open() {
        w = new W;
        showActive(w);
        w->findChild<QDateEdit*>("DateTimePicker1")->setDate(QDate(2013, 1, 1));
        w->findChild<QDateEdit*>("DateTimePicker2")->setDate(QDate(2013, 1, 31));
    }
    // click() emits the button's clicked signal as a user would; setChecked() would emit only
    // toggled.
    void choose(const char* name) { w->findChild<QRadioButton*>(name)->click(); }
    QStringList column(const char* field) {
        QStringList out;
        for (int r = 0; r < w->result().rowCount(); ++r)
            out << w->result().value(r, field).toString();
        return out;
    }
    std::unique_ptr<RegisterDb> db;
    ScriptedMessages messages;
    QTemporaryDir dir;
    QPointer<HistoryWindow> w;
};

TEST_P(Histories, SalesByProductTotalsInTenThousandths) {
    open<Trep_history_pro>();
    EXPECT_EQ(w->windowTitle(), " ประวัติการซื้อ (โดยชื่อสินค้า)");
    choose("Kind1");
    // The title and the partner column's heading change with the kind at once, before any run.
    EXPECT_EQ(w->windowTitle(), " ประวัติการขาย (โดยชื่อสินค้า)");
    EXPECT_EQ(gridTitles(w).value(2), "ชื่อลูกค้า");
    click(w, "ProcessButton");
    EXPECT_TRUE(messages.shown.empty());
    // Four lines remain. The February line is outside the period, and the line with stk_post 0 is
    // left out in spite of its date.
    EXPECT_EQ(column("inv_no_1"), (QStringList{"TINV2000001", "TINV2000001", "TINV2000002", "TINV2000003"}));
    // Each 0.3333 is kept as 3333, so the sum is 9999 - 1000 = 8999. Rounding happens only for
    // display: 0.8999 appears as 0.90.
    EXPECT_EQ(w->totals().quantity, 3 * 3333 - 1000); // 0.3333 three times, less the credit note
    // 100 + 50 + 70 - 20 = 200, in ten-thousandths.
    EXPECT_EQ(w->totals().amount, 2000000);
    EXPECT_EQ(w->findChild<QLabel*>("QuantityTotal")->text(), "0.90");
    EXPECT_EQ(w->findChild<QLabel*>("AmountTotal")->text(), "200.00");

    choose("Item1"); // one product before any row was clicked: nothing
    click(w, "ProcessButton");
    EXPECT_EQ(messages.last(), "ไม่พบข้อมูลที่ค้นหา...");
    EXPECT_FALSE(w->findChild<QPushButton*>("ReportButton")->isEnabled());
    // Back to all items, since the empty result has no row to click. Row 1 is then Beta's line of
    // the first document.
    choose("Item0");
    click(w, "ProcessButton");
    clickGridCell(w, 1, 0); // Beta
    EXPECT_EQ(w->findChild<QLineEdit*>("ItemText")->text(), "Beta");
    choose("Item1");
    click(w, "ProcessButton");
    // Beta has two lines in January, but the one with stk_post 0 stays out under the item filter
    // too.
    EXPECT_EQ(column("pro_no"), QStringList{"B02"});

    w->findChild<QComboBox*>("BranchBox")->setCurrentText("002");
    choose("Item0");
    click(w, "ProcessButton");
    // The branch filter works together with the item choice: with all items again, only the line
    // of branch 002 remains.
    EXPECT_EQ(column("of_no"), QStringList{"002"});
}

TEST_P(Histories, PartnerAndGroupChooseTheirItems) {
    open<Trep_history_na>();
    EXPECT_EQ(w->windowTitle(), "ประวัติการซื้อ-ขายสินค้า (โดยชื่อลูกค้า)");
    click(w, "ProcessButton");
    // The window starts with purchases, so the only partner listed is the supplier.
    EXPECT_EQ(column("cust_name"), QStringList{"ผู้ขาย ก"});
    choose("Kind1");
    choose("Order1");
    click(w, "ProcessButton");
    // Order1 sorts by quantity upwards, which puts the credit note's -0.1 first.
    EXPECT_EQ(column("pro_qty").first().toDouble(), -0.1);
    clickGridCell(w, 0, 0);
    choose("Item1");
    click(w, "ProcessButton");
    // The clicked row belongs to ลูกค้า ก, so the next run keeps that customer's three lines: two
    // of the first document and the credit note. The line of ลูกค้า ข is gone.
    EXPECT_EQ(column("cust_name"), (QStringList{"ลูกค้า ก", "ลูกค้า ก", "ลูกค้า ก"}));
    EXPECT_EQ(column("inv_no_1").first(), "TINV2000003");
    // The pointer is about to be reused for another window type, and TearDown deletes only the
    // last one.
    delete w.data();

    open<Trep_history_group>();
    choose("Kind1");
    choose("Item1");
    auto* box = w->findChild<QLineEdit*>("ItemText");
    box->setText("G2");
    // Enter in the item box starts the run by itself; ProcessButton is not clicked in this part.
    pressEnter(box);
    EXPECT_EQ(column("pro_no"), QStringList{"B02"});
    EXPECT_EQ(column("pro_group"), QStringList{"G2"});
}

TEST_P(Histories, CsvAndPrintFollowTheKind) {
    open<Trep_history_group>();
    click(w, "ProcessButton");
    click(w, "ExportButton");
    const QString path = dir.path() + "/CSV/รายการซื้อโดยกลุ่มสินค้า.csv";
    EXPECT_EQ(messages.last(), "ดำเนินการสร้างแฟ้ม " + path + " เรียบร้อยแล้ว...");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Only the start of the header is compared, so this check does not cover the rest of the line.
    // Group mode adds pro_group, a column that the partner query above lacks.
    EXPECT_TRUE(f.readLine().startsWith("'pro_no','pro_name','attrib','of_no','pro_group','pro_qty','price','total',"
                                        "'inv_no','tax_rate','inv_no_1','inv_date','cust_disc','cust_name','m_price'"));
    auto r = w->buildReport();
    const auto& page = r->layout().pages.at(0);
    EXPECT_EQ(page.texts("title"), QStringList{" ประวัติการซื้อ"});
    // The pickers hold 2013, but the printed range is in Buddhist-era years, like the stored
    // dates.
    EXPECT_EQ(page.texts("range"), QStringList{" ประวัติการซื้อ ระหว่างวันที่ 01/01/2556 ถึงวันที่ 31/01/2556"});
    // One purchase line falls in the period, so the print has the single group G1 and a total of
    // 400.00.
    EXPECT_EQ(page.texts("pro_group"), QStringList{"G1"});
    EXPECT_EQ(page.texts("total_amount"), QStringList{"400.00"});
}

INSTANTIATE_TEST_SUITE_P(Kinds, Histories, testing::ValuesIn(testedKinds()),
                         [](const auto& info) { return kindLabel(info.param); });

} // namespace
