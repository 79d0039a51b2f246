// The repair lines reports: moments on the end days, branch, technician and kind filters, the
// discount total over the range's jobs, cost and margin, layouts and the CSV file.
#include "service/tests/repairfixture.h"

#include "platform/report/report.h"
#include "service/reports/trservice_name.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFontMetrics>
#include <QPointer>
#include <QTableView>
#include <QTimeEdit>

using namespace tamra::test;
using namespace tamra::service;
using tamra::shared;

namespace {

// One repair line as the fixture stores it. The amounts go into service1 exactly as written here,
// so the test data must agree with itself: the first line's total is its sum plus its tax, 180 +
// 12.6 = 192.6.
struct Line {
    const char* servNo;
    const char* time;
    const char* ofNo;
    double qty, price, cost, disc, sum, tax, total;
};

// Fixture for the two line reports, Trservice_name and Trservice_budget, run once per database
// kind. SetUp fills the jobs and lines, open() shows a report over March 2567, and the tests press
// its buttons and read the result, the totals, the page layouts or the CSV file. The expected
// figures in the tests are worked out from the rows below, so changing one row can shift several
// tests.
class ServiceLines : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        // Leaving here keeps db null. TearDown still works then, because deleting a null pointer
        // and resetting an empty unique_ptr do nothing.
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RepairDb>(GetParam());
        // Selects the job series by the fifth character of the job number: "0" finds S0011..., "1"
        // finds S0012....
        shared().HaveVat = "0";
        shared().OfficeNo = "001";
        //          job            intake        branch  technician  job discount
        addJob("S0011000001", "01/03/2567", "001", "M1", 10);
        // The one job of branch 002. Its line falls on the last second of the last day, so it
        // tests the upper end of the range as well as the branch filter.
        addJob("S0011000002", "31/03/2567", "002", "M2", 5);
        addJob("S0011000003", "15/03/2567", "001", "M1", 7); // no lines
        // Its cost and selling amounts are stored under its own technician, M2, so the code filter
        // for M1 must drop it.
        addJob("S0011000006", "15/03/2567", "001", "M2", 0);
        addJob("S0012000001", "15/03/2567", "001", "M1", 100); // a VAT job
        // This job and the next lie outside March. Their discounts of 1000 would show at once in a
        // total of 22 if the day range let them in.
        addJob("S0011000004", "01/04/2567", "001", "M1", 1000);
        addJob("S0011000005", "28/02/2567", "001", "M1", 1000);
        // Within a job the lines are expected back in the order listed here, since the report
        // sorts by job number and then by service1.auto.
        const Line lines[] = {
            {"S0011000001", "00:00:00", "001", 2, 100, 40, 10, 180, 12.6, 192.6},
            {"S0011000001", "12:00:00", "001", 1, 50, 60, 0, 50, 3.5, 53.5},
            {"S0011000002", "23:59:59", "002", 1, 30, 10, 0, 30, 0, 30},
            {"S0011000006", "23:59:59", "001", 3, 10, 5, 0, 30, 0, 30},
            {"S0012000001", "10:00:00", "001", 1, 1000, 500, 0, 1000, 70, 1070},
            {"S0011000004", "00:00:00", "001", 1, 1, 1, 0, 1, 0, 1},
            {"S0011000005", "23:59:59", "001", 1, 1, 1, 0, 1, 0, 1},
        };
        // Values are bound by position, so the list in braces must keep the order of the column
        // names.
        for (const Line& l : lines)
            db->c->exec("INSERT INTO service1 (serv_no, serv_time, of_no, qty, p_peru, b_price, disc, sum, tax, total, "
                        "descrip, u_name, spr_no) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)",
                        {l.servNo, l.time, l.ofNo, l.qty, l.price, l.cost, l.disc, l.sum, l.tax, l.total,
                         QString("อะไหล่"), QString("ชิ้น"), QString("P01")});
        // Branches come from the sales documents.
        db->c->exec("INSERT INTO invoice (inv_no, of_no) VALUES ('X1', '002')");
        db->c->exec("INSERT INTO invoice (inv_no, of_no) VALUES ('X2', '001')");
    }
    void TearDown() override {
        // The window goes before the database it reads from. The QPointer is null if no window was
        // opened or it is already gone, and the delete then does nothing.
        delete w.data();
        db.reset();
    }
    // Adds a job head without lines. The sdisc value is the job discount that the report adds up
    // per job, apart from the disc of a single line; the discount column stays 0.
    void addJob(const char* no, const char* date, const char* ofNo, const char* maker, double sdisc) {
        db->c->exec("INSERT INTO service (serv_no, serv_date, of_no, maker_no, maker_name, sdisc, cust_no, cust_name, "
                    "discount) VALUES (?,?,?,?,?,?,?,?,?)",
                    {no, date, ofNo, maker, QString("ช่าง ") + maker, sdisc, QString("C1"), QString("สมชาย"), 0});
    }
    // Opens report W in place of the window of an earlier call and sets the range to 1 to 31 March
    // 2567, a Buddhist year (2024). Nothing is searched yet: a test must press ProcessButton
    // itself. Shared settings such as HaveVat and LangCode are set before this call.
    template <typename W> W* open() {
        delete w.data();
        auto* window = new W;
        w = window;
        showActive(window);
        child<QDateEdit>(window, "DateTimePicker1")->setDate(be(1, 3, 2567));
        child<QDateEdit>(window, "DateTimePicker2")->setDate(be(31, 3, 2567));
        return window;
    }
    // Lists the result as "job@time" in row order, so one comparison checks which lines were found
    // and how they are sorted. It reads the result set and not the grid's formatted text.
    QStringList lines() {
        QStringList out;
        for (int r = 0; r < w->result().rowCount(); ++r)
            out << w->result().value(r, "SERV_NO").toString() + "@" + w->result().value(r, "Serv_Time").toString();
        return out;
    }

    std::unique_ptr<RepairDb> db;
    ScriptedMessages messages;
    // Base class pointer, so the same helpers serve both reports.
    QPointer<ServiceLinesReport> w;
};

TEST_P(ServiceLines, RangeOfMomentsBranchTechnicianAndTheDiscountOfTheRangesJobs) {
    open<Trservice_name>();
    EXPECT_EQ(text(w, "ComboBox1"), QStringLiteral("ทั้งหมด"));
    // The two branches come from the invoice rows of SetUp, plus one entry for all of them.
    EXPECT_EQ(child<QComboBox>(w, "ComboBox1")->count(), 3); // all, 001, 002
    EXPECT_FALSE(enabled(w, "Report1Button"));
    click(w, "ProcessButton");
    // Both ends of the day range with their 00:00:00 and 23:59:59 moments; not the VAT job.
    EXPECT_EQ(lines(), (QStringList{"S0011000001@00:00:00", "S0011000001@12:00:00", "S0011000002@23:59:59",
                                    "S0011000006@23:59:59"}));
    // H counts the job without lines and leaves out the VAT job and those outside the days.
    EXPECT_DOUBLE_EQ(w->totals().value(w->totals().sum), 290);
    // 10 + 5 + 7 + 0 over the four jobs of the series in March. Adding the discount per line
    // instead would count job 1 twice and miss the job without lines.
    EXPECT_DOUBLE_EQ(w->totals().value(w->totals().discount), 22);
    // Net is sum less job discounts plus tax: 290 - 22 + 16.1 = 284.10, where 16.1 is the 12.6 and
    // 3.5 of job 1. The tax counts even though TotalVat is hidden.
    EXPECT_DOUBLE_EQ(w->totals().net(), 290 - 22 + 16.1);
    EXPECT_EQ(text(w, "TotalSum"), QStringLiteral("290.00"));
    EXPECT_EQ(text(w, "TotalDiscount"), QStringLiteral("22.00"));
    EXPECT_EQ(text(w, "TotalNet"), QStringLiteral("284.10"));
    EXPECT_FALSE(child<QWidget>(w, "TotalVat")->isVisible()); // lump-sum business
    EXPECT_FALSE(child<QWidget>(w, "TotalAfterDiscount")->isVisible());
    EXPECT_TRUE(enabled(w, "Report1Button"));
    EXPECT_EQ(gridText(w, 0, 8), QStringLiteral("200.00")); // qty x price, before the line discount
    EXPECT_EQ(gridText(w, 0, 10), QStringLiteral("180.00"));

    // Other time texts narrow the end days only, not every day between.
    child<QTimeEdit>(w, "FromTime")->setTime(QTime(0, 0, 1));
    child<QTimeEdit>(w, "ToTime")->setTime(QTime(12, 0, 0));
    pressEnter(child<QTimeEdit>(w, "ToTime"));
    // The range is now 1 March 00:00:01 to 31 March 12:00:00. Job 1's midnight line and job 2's
    // last-second line drop out, while the 23:59:59 line of 15 March stays because its day lies
    // between the ends.
    EXPECT_EQ(lines(), (QStringList{"S0011000001@12:00:00", "S0011000006@23:59:59"}));
    child<QTimeEdit>(w, "FromTime")->setTime(QTime(0, 0, 0));
    child<QTimeEdit>(w, "ToTime")->setTime(QTime(23, 59, 59));

    // One technician: the discounts of every technician's jobs still count.
    click(w, "TechnicianCode");
    EXPECT_TRUE(child<QWidget>(w, "TechnicianText")->isVisible());
    setText(w, "TechnicianText", "M1");
    pressEnter(child<QWidget>(w, "TechnicianText"));
    EXPECT_EQ(lines(), (QStringList{"S0011000001@00:00:00", "S0011000001@12:00:00"}));
    // The lines are now those of M1, yet the 5 of M2's job is still in the 22, because the
    // discount query has no technician condition.
    EXPECT_DOUBLE_EQ(w->totals().value(w->totals().discount), 22);
    // Row 0 belongs to M1, so the click must leave M1 in the technician box.
    clickGridCell(w, 0, 0);
    EXPECT_EQ(text(w, "TechnicianText"), QStringLiteral("M1"));
    click(w, "TechnicianAll");
    EXPECT_FALSE(child<QWidget>(w, "TechnicianText")->isVisible());

    // The branch stays with the window; the branch new documents take is left alone.
    child<QComboBox>(w, "ComboBox1")->setEditText(" 002 ");
    // ProcessButton takes the branch from the list's text and trims it: " 002 " filters as "002".
    click(w, "ProcessButton");
    EXPECT_EQ(lines(), (QStringList{"S0011000002@23:59:59"}));
    // Unlike the technician, the branch does narrow the discount: job 2's 5 is what remains.
    EXPECT_DOUBLE_EQ(w->totals().value(w->totals().discount), 5);
    EXPECT_EQ(w->branchFilter(), QStringLiteral("002"));
    EXPECT_EQ(shared().OfficeNo, QStringLiteral("001"));
    // Enter runs with the branch of the last run, not the list's new text.
    child<QComboBox>(w, "ComboBox1")->setEditText("ทั้งหมด");
    pressEnter(child<QTimeEdit>(w, "FromTime"));
    EXPECT_EQ(lines(), (QStringList{"S0011000002@23:59:59"}));
    click(w, "ProcessButton");
    EXPECT_EQ(lines().size(), 4);
    // The entry for all branches is held as an empty filter, not as its caption.
    EXPECT_EQ(w->branchFilter(), QString());
    EXPECT_EQ(shared().OfficeNo, QStringLiteral("001"));

    // A From date after the To date finds nothing.
    child<QDateEdit>(w, "DateTimePicker1")->setDate(be(1, 4, 2567));
    click(w, "ProcessButton");
    // An empty result is no error: the totals become 0.00, export is turned off and no message
    // appears.
    EXPECT_EQ(w->result().rowCount(), 0);
    EXPECT_EQ(text(w, "TotalSum"), QStringLiteral("0.00"));
    EXPECT_FALSE(enabled(w, "ExportButton"));
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
}

// Customer codes are read whole in the lines grid: a walk-in customer's eight digits and the
// ten characters a code may have.
TEST_P(ServiceLines, CustomerCodesShowWhole) {
    // The two jobs get codes of different lengths, so the column has to fit the longer one.
    db->c->exec("UPDATE service SET cust_no = '00000124' WHERE serv_no = 'S0011000001'");
    db->c->exec("UPDATE service SET cust_no = 'CUST012345' WHERE serv_no = 'S0011000002'");
    open<Trservice_name>();
    click(w, "ProcessButton");
    auto* grid = child<QTableView>(w, "DBGrid1");
    const QFontMetrics fm(grid->font());
    QStringList seen;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            // Cells are searched by their text, so the test does not depend on the position of the
            // customer column.
            const QString shown = grid->model()->index(r, c).data().toString();
            if (shown != QLatin1String("00000124") && shown != QLatin1String("CUST012345"))
                continue;
            seen << shown;
            // The 6 pixels are room for the cell's margins; a column just as wide as the text
            // could still cut it.
            EXPECT_GE(grid->columnWidth(c), fm.horizontalAdvance(shown) + 6) << shown.toStdString();
        }
    // Without this check the loop would pass on a grid that shows neither code.
    EXPECT_TRUE(seen.contains(QStringLiteral("00000124")) && seen.contains(QStringLiteral("CUST012345")));
}

// With HaveVat "1" the report finds the other job series and shows the tax total in place of the
// discount total. The net still takes the hidden discount off.
TEST_P(ServiceLines, VatBusinessShowsTheTaxAndStillSubtractsTheDiscounts) {
    shared().HaveVat = "1";
    open<Trservice_name>();
    click(w, "ProcessButton");
    EXPECT_EQ(lines(), (QStringList{"S0012000001@10:00:00"}));
    EXPECT_EQ(text(w, "TotalNet"), QStringLiteral("970.00")); // 1000 - 100 + 70
    EXPECT_TRUE(child<QWidget>(w, "TotalVat")->isVisible());
    EXPECT_FALSE(child<QWidget>(w, "TotalDiscount")->isVisible());
    auto report = w->buildReport(1, false);
    const auto& page = report->layout().pages.at(0);
    EXPECT_EQ(page.find("total_vat")->text, QStringLiteral("70.00"));
    EXPECT_EQ(page.find("total_net")->text, QStringLiteral("970.00"));
    // A total that does not apply is left out of the page altogether, not printed empty.
    EXPECT_EQ(page.find("total_discount"), nullptr);
}

// Checks the cost report. Cost is quantity times b_price, selling is the line's sum after its own
// discount, and margin is selling less cost. Job discounts and tax take no part: the selling total
// stays 290.
TEST_P(ServiceLines, CostMarginWithTheLineDiscountAndANegativeMargin) {
    open<Trservice_budget>();
    EXPECT_FALSE(child<QWidget>(w, "FromTime")->isVisible());
    EXPECT_FALSE(child<QWidget>(w, "Report2Button")->isVisible());
    click(w, "ProcessButton");
    ASSERT_EQ(w->result().rowCount(), 4);
    // Row 0: cost 2 x 40 = 80, selling 180 and not 200, margin 100. Row 1 sells at 50 what cost
    // 60, and its -10 must stay negative and lower the total: 100 - 10 + 20 + 15 = 125.
    const struct {
        double cost, selling, margin;
    } expected[] = {{80, 180, 100}, {60, 50, -10}, {10, 30, 20}, {15, 30, 15}};
    for (int r = 0; r < 4; ++r) {
        EXPECT_DOUBLE_EQ(w->result().value(r, "total_budget").toDouble(), expected[r].cost) << r;
        EXPECT_DOUBLE_EQ(w->result().value(r, "Total_Price").toDouble(), expected[r].selling) << r;
        EXPECT_DOUBLE_EQ(w->result().value(r, "Total_all").toDouble(), expected[r].margin) << r;
    }
    EXPECT_EQ(text(w, "TotalCost"), QStringLiteral("165.00"));
    EXPECT_EQ(text(w, "TotalSelling"), QStringLiteral("290.00"));
    EXPECT_EQ(text(w, "TotalMargin"), QStringLiteral("125.00"));
    EXPECT_TRUE(grid(w)->isColumnHidden(2));
    EXPECT_FALSE(grid(w)->isColumnHidden(10));

    auto summary = w->buildReport(1, true);
    const auto& page = summary->layout().pages.at(0);
    EXPECT_EQ(page.texts("job_serv_no"), (QStringList{"S0011000001", "S0011000002", "S0011000006"}));
    // Job 1 nets its two lines, 100 - 10 = 90.
    EXPECT_EQ(page.texts("job_total_all"), (QStringList{"90.00", "20.00", "15.00"}));
    EXPECT_TRUE(page.texts("descrip").isEmpty());
    EXPECT_EQ(page.find("head_u_name"), nullptr);
    EXPECT_EQ(page.find("total_margin")->text, QStringLiteral("125.00"));
}

// buildReport takes the layout number and whether to print one row per job instead of one per
// line. Texts named job_... belong to the job rows, so each mode is checked both for what it
// prints and for what it must leave out.
TEST_P(ServiceLines, LayoutsInDetailAndSummaryMode) {
    open<Trservice_name>();
    click(w, "ProcessButton");
    {
        auto r = w->buildReport(1, false);
        const auto& page = r->layout().pages.at(0);
        EXPECT_FALSE(r->page.landscape);
        EXPECT_EQ(page.texts("serv_no").size(), 4);
        // Quantity times price before the line discount: 2 x 100 = 200 for the first line.
        EXPECT_EQ(page.texts("tt_price"), (QStringList{"200.00", "50.00", "30.00", "30.00"}));
        EXPECT_TRUE(page.texts("job_serv_no").isEmpty()); // no job rows in detail mode
        EXPECT_EQ(page.find("head_descrip")->text, QStringLiteral("รายการ"));
        EXPECT_EQ(page.find("total_sum")->text, QStringLiteral("290.00"));
        EXPECT_EQ(page.find("total_discount")->text, QStringLiteral("22.00"));
        // 290 - 22. The tax is not part of this figure.
        EXPECT_EQ(page.find("total_after_discount")->text, QStringLiteral("268.00"));
        EXPECT_EQ(page.find("total_vat"), nullptr);
        EXPECT_EQ(page.find("title")->text, QStringLiteral("รายงานการขายตามวันที่ - เวลา และ ช่าง"));
    }
    {
        auto r = w->buildReport(1, true);
        const auto& page = r->layout().pages.at(0);
        EXPECT_TRUE(page.texts("serv_no").isEmpty());
        EXPECT_EQ(page.texts("job_serv_no"), (QStringList{"S0011000001", "S0011000002", "S0011000006"}));
        // Job 1 adds the sums of its two lines, 180 + 50 = 230. The job without lines gets no row,
        // although its discount is in the total.
        EXPECT_EQ(page.texts("job_total_price"), (QStringList{"230.00", "30.00", "30.00"}));
        // Includes the tax: 192.60 + 53.50 = 246.10.
        EXPECT_EQ(page.texts("job_total"), (QStringList{"246.10", "30.00", "30.00"}));
        EXPECT_TRUE(page.texts("job_tt_price").isEmpty());
        for (const char* hidden : {"head_descrip", "head_qty", "head_tt_price", "head_disc"})
            EXPECT_EQ(page.find(hidden), nullptr) << hidden;
    }
    {
        auto r = w->buildReport(2, true);
        const auto& page = r->layout().pages.at(0);
        EXPECT_TRUE(r->page.landscape);
        EXPECT_EQ(page.texts("job_tt_price"), (QStringList{"250.00", "30.00", "30.00"}));
        // Job 1 has lines at 00:00:00 and 12:00:00; its job row shows the later one, which is also
        // its last.
        EXPECT_EQ(page.texts("job_serv_time"), (QStringList{"12:00:00", "23:59:59", "23:59:59"}));
        // 200 + 50 + 30 + 30, before line discounts, so it is 20 above the 290 of the sums.
        EXPECT_EQ(page.find("sum_tt_price")->text, QStringLiteral("310.00"));
        EXPECT_EQ(page.find("sum_caption")->text, QStringLiteral("รวมทั้งสิ้น"));
        for (const char* hidden : {"head_cust_no", "head_serv_no", "head_serv_time", "head_descrip"})
            EXPECT_EQ(page.find(hidden), nullptr) << hidden;
        EXPECT_NE(page.find("head_total_price"), nullptr);
    }
}

// The file follows the result's fields, not the visible grid columns. The order of the heads is
// part of the check, so a new field in the query changes the expected text below.
TEST_P(ServiceLines, CsvHoldsEveryFieldOfTheResultWithTheComputedOnesLast) {
    open<Trservice_name>();
    click(w, "ProcessButton");
    click(w, "ExportButton");
    ASSERT_FALSE(messages.shown.empty());
    const QString path = shared().AppPath + "CSV/สรุปการซ่อมตามวันที่-เวลา และช่าง.csv";
    EXPECT_EQ(messages.last(), "ดำเนินการสร้างแฟ้ม " + path + " เรียบร้อยแล้ว...");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Splitting at the line feed leaves a carriage return at the end of each row, which is why the
    // expected heads end in \r.
    const QList<QByteArray> rows = bytes.split('\n');
    ASSERT_EQ(rows.size(), 6); // heads, four lines, the end after the last CRLF
    // Compared in lower case, so the spelling of the field names in the result does not matter. A
    // name found in both tables gets the ending _1 the second time, as in serv_no_1.
    EXPECT_EQ(rows[0].toLower(),
              QByteArray("'serv_no','serv_date','of_no','cust_no','cust_name','discount','maker_no','maker_name','auto',"
                         "'serv_no_1','spr_no','descrip','attrib','qty','u_name','warn_term','warn_date','p_peru',"
                         "'b_price','disc','sum','tax_rate','tax','total','cut_stock','stk_post','pbill','serv_date_1',"
                         "'serv_time','of_no_1','tt_price','total_price','t_price','total_rate_vat'\r"));
    EXPECT_TRUE(rows[1].startsWith("'S0011000001','01/03/2567','001','C1',")) << rows[1].toStdString();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
}

// First a good run with English captions, then a run that must fail. The failure comes last
// because it removes a table the report needs.
TEST_P(ServiceLines, EnglishCaptionsAndAFailedRunShowsTheDatabasesMessage) {
    shared().LangCode = "1";
    open<Trservice_name>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Product out stock by Date/Time and Sale"));
    EXPECT_EQ(text(w, "ComboBox1"), QStringLiteral("All"));
    EXPECT_TRUE(child<QWidget>(w, "TechnicianName")->isVisible());
    EXPECT_EQ(gridTitles(w).mid(0, 3), (QStringList{"Bill No", "Date", "Time"}));
    click(w, "TechnicianName");
    setText(w, "TechnicianText", "ช่าง M");
    click(w, "ProcessButton");
    // The name filter matches a part: the text fits both M1 and M2, so all four lines stay.
    EXPECT_EQ(lines().size(), 4);
    EXPECT_EQ(w->buildReport(2, false)->layout().pages.at(0).find("sum_caption")->text, QStringLiteral("Sum"));

    db->c->exec("DROP TABLE service1");
    click(w, "ProcessButton");
    // The four rows of the good run must not remain on screen after the failure, or they could be
    // taken for the new result.
    EXPECT_EQ(w->result().rowCount(), 0);
    // Exactly one message also shows that the successful run before it reported nothing.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(enabled(w, "ExportButton"));
}

// Runs each TEST_P of the fixture once for every kind in testedKinds(), with the kind's label in
// the test name.
INSTANTIATE_TEST_SUITE_P(Kinds, ServiceLines, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

// Checks the SQL Server text and its values without a connection, so it runs where no server is
// available.
TEST(ServiceLinesQuery, MsSqlTextJoinsTheDateKeyAndTheLineTime) {
    ServiceLinesSearch s;
    s.fromKey = "25670301";
    s.toKey = "25670331";
    s.branch = "002";
    s.taxSystem = "1";
    s.person = TechnicianChoice::Code;
    s.personText = "M1";
    const auto q = ServiceLinesQuery(DbKind::MsSql, ServiceLinesKind::ByTechnician, s);
    // Turns dd/mm/yyyy text into yyyymmdd, so that comparing text also compares dates: 01/03/2567
    // becomes 25670301.
    const QString key = "(SUBSTRING(service.serv_date, 7, 4) + SUBSTRING(service.serv_date, 4, 2) + "
                        "SUBSTRING(service.serv_date, 1, 2))";
    // The day range stands beside the moment range, which joins the date key and the line's time
    // into one text. Both parts have a fixed width, so 2567030100:00:00 sorts before
    // 2567030112:00:00.
    EXPECT_TRUE(q.sql.endsWith("FROM service INNER JOIN service1 ON service.serv_no = service1.serv_no WHERE " + key +
                               " BETWEEN ? AND ? AND (" + key +
                               " + service1.serv_time) BETWEEN ? AND ? AND service1.of_no = ? AND "
                               "SUBSTRING(service.serv_no, 5, 1) = ? AND service.maker_no = ? "
                               "ORDER BY service.serv_no, service1.auto"))
        << q.sql.toStdString();
    // The order must follow the question marks in the text. No times were set in the search, so
    // the whole first and last day are covered, and tax system "1" becomes series "2".
    EXPECT_EQ(q.params, (QVariantList{"25670301", "25670331", "2567030100:00:00", "2567033123:59:59", "002", "2", "M1"}));
    const auto h = ServiceDiscountQuery(DbKind::MsSql, s);
    EXPECT_EQ(h.sql, "SELECT COALESCE(SUM(sdisc), 0) FROM service WHERE (SUBSTRING(serv_date, 7, 4) + "
                     "SUBSTRING(serv_date, 4, 2) + SUBSTRING(serv_date, 1, 2)) BETWEEN ? AND ? AND of_no = ? AND "
                     "SUBSTRING(serv_no, 5, 1) = ?");
    // Made from the same search, but neither the technician nor the times reach it: discounts
    // belong to whole jobs, picked by day, branch and series.
    EXPECT_EQ(h.params, (QVariantList{"25670301", "25670331", "002", "2"}));
}

} // namespace
