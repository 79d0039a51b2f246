// The inspection and service charges report: the item-code prefix, the intake-date range, the
// print with its running numbers and sum, and the prefix set back at each activation.
#include "service/tests/repairfixture.h"

#include "platform/report/report.h"
#include "service/reports/trep_service.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QPointer>

using namespace tamra::test;
using namespace tamra::service;

namespace {

class ServiceItems : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RepairDb>(GetParam());
        db->addJob({"S0011000001", "01/03/2567", "A1", "สมชาย"});
        db->addLine("S0011000001", "01-CHECK", 1, 200, 200, 0);
        db->addLine("S0011000001", "00-FEE", 1, 100, 100, 0);
        db->addLine("S0011000001", "P100", 1, 500, 500, 0); // a part, not a service item
        db->addJob({"S0011000002", "31/03/2567", "B2", "Beta"});
        db->addLine("S0011000002", "01-CLEAN", 2, 75.25, 150.5, 0);
        db->addJob({"S0011000003", "01/04/2567", "B2", "Beta"}); // outside the range
        db->addLine("S0011000003", "01-CHECK", 1, 999, 999, 0);
    }
    void TearDown() override {
        delete w.data();
        db.reset();
    }
    void open() {
        w = new Trep_service;
        showActive(w);
        child<QDateEdit>(w, "DateTimePicker1")->setDate(be(1, 3, 2567));
        child<QDateEdit>(w, "DateTimePicker2")->setDate(be(31, 3, 2567));
    }
    std::unique_ptr<RepairDb> db;
    ScriptedMessages messages;
    QPointer<Trep_service> w;
};

TEST_P(ServiceItems, ThePrefixAndTheRangeChooseTheLinesPrintedByItemCode) {
    open();
    EXPECT_EQ(w->prefix(), QStringLiteral("00"));
    click(w, "Prefix01");
    auto report = w->buildReport();
    ASSERT_TRUE(report);
    const auto& doc = report->layout();
    ASSERT_TRUE(doc.ok()) << doc.error.toStdString();
    const auto& page = doc.pages.at(0);
    EXPECT_EQ(page.texts("spr_no"), (QStringList{"01-CHECK", "01-CLEAN"}));
    EXPECT_EQ(page.texts("no"), (QStringList{"1", "2"}));
    EXPECT_EQ(page.texts("serv_no"), (QStringList{"S0011000001", "S0011000002"}));
    EXPECT_EQ(page.texts("serv_date"), (QStringList{"01/03/2567", "31/03/2567"}));
    EXPECT_EQ(page.texts("sum"), (QStringList{"200.00", "150.50"}));
    EXPECT_EQ(page.find("sum_caption")->text, QStringLiteral("รวม"));
    EXPECT_EQ(page.find("sum_total")->text, QStringLiteral("350.50"));
    EXPECT_EQ(page.find("title")->text, QStringLiteral("รายงานค่าตรวจซ่อม / บริการ"));
    EXPECT_EQ(page.find("head_descrip")->text, QStringLiteral("ค่าตรวจซ่อม /  บริการ"));
    EXPECT_EQ(page.find("page")->text, QStringLiteral("หน้า 1"));

    // No line with the prefix: an empty report with a sum of 0.00.
    click(w, "Prefix09");
    report = w->buildReport();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->layout().pages.at(0).find("sum_total")->text, QStringLiteral("0.00"));
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
}

TEST_P(ServiceItems, TheReportButtonPreviewsAndComingBackSetsThePrefixToZeroZero) {
    open();
    click(w, "Prefix01");
    click(w, "ReportButton");
    // The preview is a window of its own: the report window stays usable while it is shown.
    const auto previews = previewsOf(w);
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(previews[0]->windowTitle(), QStringLiteral("รายงานค่าตรวจซ่อม / บริการ"));
    previews[0]->close();
    QWidget other;
    showActive(&other);
    showActive(w);
    EXPECT_EQ(w->prefix(), QStringLiteral("00"));

    // Picking a From date in the calendar moves To to the end of that month; tabbing through
    // From moves nothing.
    auto* from = child<QDateEdit>(w, "DateTimePicker1");
    auto* to = child<QDateEdit>(w, "DateTimePicker2");
    to->setDate(be(15, 3, 2567));
    from->setFocus();
    to->setFocus();
    EXPECT_EQ(to->date(), be(15, 3, 2567));
    from->setDate(be(10, 2, 2567));
    emit from->calendarWidget()->clicked(be(10, 2, 2567));
    EXPECT_EQ(child<QDateEdit>(w, "DateTimePicker2")->date(), be(29, 2, 2567));

    db->c->exec("DROP TABLE service1");
    EXPECT_FALSE(w->buildReport());
    ASSERT_EQ(messages.shown.size(), 1u);
    // A plain message: the database's own text (its table names) is not for the user.
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่สามารถดำเนินการได้...")) << messages.last().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, ServiceItems, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

TEST(ServiceItemQuery, MsSqlText) {
    const auto q = ServiceItemQuery(DbKind::MsSql, "25670301", "25670331", "01");
    EXPECT_EQ(q.sql,
              "SELECT l.auto, l.serv_no, l.spr_no, l.descrip, l.attrib, l.qty, l.u_name, l.warn_term, "
              "l.warn_date, l.p_peru, l.disc, l.sum, l.stk_post, l.tax_rate, l.cut_stock, s.serv_no AS "
              "serv_no_1, s.serv_date FROM service1 l INNER JOIN service s ON s.serv_no = l.serv_no WHERE "
              "(SUBSTRING(s.serv_date, 7, 4) + SUBSTRING(s.serv_date, 4, 2) + SUBSTRING(s.serv_date, 1, 2)) "
              "BETWEEN ? AND ? AND SUBSTRING(l.spr_no, 1, 2) = ? ORDER BY l.spr_no, (SUBSTRING(s.serv_date, "
              "7, 4) + SUBSTRING(s.serv_date, 4, 2) + SUBSTRING(s.serv_date, 1, 2)), l.serv_no, l.auto")
        << q.sql.toStdString();
    EXPECT_EQ(q.params, (QVariantList{"25670301", "25670331", "01"}));
}

} // namespace
