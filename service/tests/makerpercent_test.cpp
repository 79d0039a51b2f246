// The technician performance report: returned jobs of the intake range, one technician, the
// technician list, the orders, totals, both layouts and the CSV file.
#include "service/tests/repairfixture.h"

#include "platform/report/report.h"
#include "service/reports/tmaker_percent.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QPointer>

using namespace tamra::test;
using namespace tamra::service;
using tamra::shared;

namespace {

// Runs the report window against a seeded database, once for each database kind. SetUp stores six
// jobs, of which four are returned (status 4) and taken in during March 2567; the other two each
// fail one of those conditions. Tests call open, press the window's own buttons, then compare its
// rows, totals, print and file with sums worked out from the seeds.
class MakerPercent : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        // When the kind is skipped, db and w stay null, which TearDown tolerates: deleting null
        // does nothing.
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RepairDb>(GetParam());
        db->c->exec("UPDATE servsys SET catagory = '2'");
        //          job            intake        status  technician  sum  commission
        addJob("S0011000001", "20/03/2567", 4, "สมศักดิ์", 1000, 10, 100);
        addJob("S0011000002", "05/03/2567", 4, "วิชัย", 500.5, 5, 25.25);
        addJob("S0011000003", "10/03/2567", 4, "สมศักดิ์", 200, 10, 20);
        addJob("S0011000004", "11/03/2567", 3, "สมศักดิ์", 900, 10, 90);  // not returned yet
        addJob("S0011000005", "28/02/2567", 4, "วิชัย", 700, 5, 35);      // taken in before the range
        addJob("S0011000006", "31/03/2567", 4, "", 50, 0, 0);              // no technician
        db->c->exec("UPDATE service SET type = ' โทรทัศน์ ', brand = 'Sony', model = 'X1', recv_date = '02/04/2567' "
                    "WHERE serv_no = 'S0011000001'");
    }
    // The window goes before the database, so it never outlives the data it reads. QPointer turns
    // null once the window is deleted.
    void TearDown() override {
        delete w.data();
        db.reset();
    }
    void addJob(const char* no, const char* date, int process, const char* maker, double sum, double perc,
                double commission) {
        db->c->exec("INSERT INTO service (serv_no, serv_date, process, maker_name, sum, maker_perc, for_maker) "
                    "VALUES (?,?,?,?,?,?,?)",
                    {no, date, process, QString::fromUtf8(maker), sum, perc, commission});
    }
    // Can be called again, as it drops the previous window first. It sets the range to March 2567
    // but runs nothing: a test must click ProcessButton to get rows.
    void open() {
        delete w.data();
        w = new Tmaker_percent;
        showActive(w);
        child<QDateEdit>(w, "DateTimePicker1")->setDate(be(1, 3, 2567));
        child<QDateEdit>(w, "DateTimePicker2")->setDate(be(31, 3, 2567));
    }
    QStringList jobs() {
        QStringList out;
        for (int r = 0; r < w->result().rowCount(); ++r)
            out << w->result().value(r, "SERV_NO").toString();
        return out;
    }

    std::unique_ptr<RepairDb> db;
    ScriptedMessages messages;
    QPointer<Tmaker_percent> w;
};

TEST_P(MakerPercent, ReturnedJobsOfTheIntakeRangeInEachOrderWithTheirTotals) {
    open();
    EXPECT_EQ(text(w, "FromCaption"), QStringLiteral("วันที่รับซ่อมตั้งแต่"));
    EXPECT_FALSE(enabled(w, "ReportButton"));
    const struct {
        const char* order;
        QStringList expected;
    } cases[] = {
        {"Order0", {"S0011000001", "S0011000002", "S0011000003", "S0011000006"}},
        {"Order1", {"S0011000002", "S0011000003", "S0011000001", "S0011000006"}}, // by the date's key
        {"Order3", {"S0011000006", "S0011000003", "S0011000002", "S0011000001"}},
    };
    for (const auto& c : cases) {
        click(w, c.order);
        click(w, "ProcessButton");
        EXPECT_EQ(jobs(), c.expected) << c.order;
    }
    // 1000 + 500.50 + 200 + 50 = 1750.50, and commission 100 + 25.25 + 20 + 0 = 145.25. The job
    // without a technician counts in the sum.
    EXPECT_DOUBLE_EQ(w->sumTotal(), 1750.5);
    EXPECT_DOUBLE_EQ(w->commissionTotal(), 145.25);
    EXPECT_EQ(text(w, "CommissionTotal"), QStringLiteral("145.25"));
    EXPECT_TRUE(enabled(w, "ReportButton"));
    // Each name once, in the order it first occurs; the job without a technician adds none.
    auto* list = child<QComboBox>(w, "TechnicianList");
    // The last run was Order3: its first row has no technician and its second is S0011000003,
    // whose name therefore leads. The Order1 rows would have put the other name first.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), QStringLiteral("สมศักดิ์"));
    EXPECT_EQ(list->itemText(1), QStringLiteral("วิชัย"));
    click(w, "Order0");
    click(w, "ProcessButton");
    // The grid keeps the blanks stored around the type, while the print trims them.
    EXPECT_EQ(gridText(w, 0, 2), QStringLiteral(" โทรทัศน์  / Sony / X1 / "));
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
}

TEST_P(MakerPercent, OneTechnicianNeedsARunWithJobsAndPrintsUnderTheirName) {
    open();
    click(w, "Show1");
    // Before a run there are no names to choose from, so the choice is refused with a message and
    // falls back to Show0.
    EXPECT_EQ(messages.last(), QStringLiteral("ประมวลผลทั้งหมดก่อน หากพบข้อมูลจึงสามารถเลือกเฉพาะรายได้."));
    EXPECT_TRUE(child<QAbstractButton>(w, "Show0")->isChecked());
    EXPECT_FALSE(child<QWidget>(w, "TechnicianPanel")->isVisible());
    click(w, "ProcessButton");
    click(w, "Show1");
    EXPECT_TRUE(child<QWidget>(w, "TechnicianPanel")->isVisible());
    child<QComboBox>(w, "TechnicianList")->setCurrentIndex(1);

    // Without a new run the print holds the last run's rows under one technician's heading.
    {
        auto r = w->buildReport();
        const auto& page = r->layout().pages.at(0);
        EXPECT_EQ(page.texts("serv_no").size(), 4);
        EXPECT_EQ(page.find("maker_name"), nullptr);
        // The list now stands on the second name, yet the heading carries the technician of the
        // last run's first row, S0011000001.
        EXPECT_EQ(page.find("maker_name_head")->text, QStringLiteral("สมศักดิ์"));
    }
    click(w, "ProcessButton");
    // The technician filter joins the date filter: the same technician's S0011000005, taken in on
    // 28/02/2567, stays out.
    EXPECT_EQ(jobs(), (QStringList{"S0011000002"}));
    auto* list = child<QComboBox>(w, "TechnicianList");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentText(), QStringLiteral("วิชัย"));

    click(w, "Show0");
    EXPECT_FALSE(child<QWidget>(w, "TechnicianPanel")->isVisible());
    const size_t before = messages.shown.size();
    // Going back to Show0 does not run the report again, so row 0 is still S0011000002 from the
    // one-technician run.
    clickGridCell(w, 0, 0);
    ASSERT_EQ(messages.shown.size(), before + 1);
    EXPECT_EQ(messages.last(), QStringLiteral("หมายเลขใบรับเครื่อง = S0011000002"));
}

TEST_P(MakerPercent, AllTechniciansLayoutAndCsv) {
    open();
    click(w, "ProcessButton");
    auto r = w->buildReport();
    const auto& page = r->layout().pages.at(0);
    // The first three rows are compared; the fourth belongs to the job without a technician.
    EXPECT_EQ(page.texts("maker_name").mid(0, 3), (QStringList{"สมศักดิ์", "วิชัย", "สมศักดิ์"}));
    EXPECT_EQ(page.texts("desc").value(0), QStringLiteral("โทรทัศน์ / Sony / X1 / ")); // each part trimmed
    EXPECT_EQ(page.texts("for_maker").value(1), QStringLiteral("25.25"));
    EXPECT_EQ(page.find("total_sum")->text, QStringLiteral("1,750.50"));
    EXPECT_EQ(page.find("total_for_maker")->text, QStringLiteral("145.25"));
    EXPECT_EQ(page.find("maker_name_head"), nullptr);

    click(w, "ExportButton");
    const QString path = shared().AppPath + "CSV/รายงานผลงานช่าง.csv";
    EXPECT_EQ(messages.last(), "ดำเนินการสร้างแฟ้ม " + path + " เรียบร้อยแล้ว...");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = f.readAll().split('\n');
    // Heading, four jobs and the empty piece after the last line feed make six. Splitting at the
    // line feed leaves the carriage return on the rows, hence the \r expected in the heading.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0].toLower(), QByteArray("'serv_no','serv_date','recv_date','type','brand','model','ser_no1','locate',"
                                            "'sum','total','process','maker_name','maker_perc','for_maker','mdesp'\r"));
    EXPECT_TRUE(rows[1].startsWith("'S0011000001','20/03/2567','02/04/2567',")) << rows[1].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, MakerPercent, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

TEST(MakerPercentQuery, MsSqlTextComparesTheStatusAsANumberAndSortsDatesByTheirKey) {
    // The range is given as year, month, day keys in the Buddhist era, the form that the date
    // expression below yields.
    MakerSearch s{"25670301", "25670331", true, "วิชัย", MakerOrder::IntakeDate};
    const auto q = MakerPercentQuery(DbKind::MsSql, s);
    // Dates are stored as day/month/year text, which does not sort by calendar. Rearranged,
    // 20/03/2567 becomes 25670320, so comparing text gives date order.
    const QString key = "(SUBSTRING(serv_date, 7, 4) + SUBSTRING(serv_date, 4, 2) + SUBSTRING(serv_date, 1, 2))";
    EXPECT_TRUE(q.sql.endsWith("FROM service WHERE " + key + " BETWEEN ? AND ? AND process = ? AND maker_name = ? "
                               "ORDER BY " + key + ", serv_no"))
        << q.sql.toStdString();
    EXPECT_TRUE(q.sql.contains("SUBSTRING((COALESCE(type, '') + ' / ' + COALESCE(brand, '')")) << q.sql.toStdString();
    // The values follow the order of the question marks; the status is bound as the number 4, not
    // as text.
    EXPECT_EQ(q.params, (QVariantList{"25670301", "25670331", 4, "วิชัย"}));
}

} // namespace
