// The parts usage reports: each line's VAT at its own rate on its amount after the line
// discount, a job's discount counted once, the kind and range filters, the totals panel, the
// printed layouts and the CSV file.
#include "service/tests/repairfixture.h"

#include "platform/codepage.h"
#include "platform/report/report.h"
#include "service/reports/trpart_service.h"

#include <QDateEdit>
#include <QFile>
#include <QPointer>

using namespace tamra::test;
using namespace tamra::service;
using tamra::shared;

namespace {

// Drives both parts usage windows through one base pointer, on a database seeded anew for each
// test. The fifth character of a job number tells its series: 2 in S0012000001 is the VAT series,
// 1 in S0011000003 the lump-sum one. The run helper picks the tax settings, builds the window and
// processes March 2567; tests then compare rows, totals, print and file with amounts worked out
// from the seeds.
class PartsUsage : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RepairDb>(GetParam());
        // VAT series, March.
        db->addJob({"S0012000001", "01/03/2567", "A1", "สมชาย", "000", 4, "", "", 0, "", "Boon"});
        // The arguments after the part code are quantity, price, line amount, VAT rate and
        // discount per cent: 2 x 100 less 10 % is 180.
        db->addLine("S0012000001", "P01", 2, 100, 180, 7, 10); // line discount 10 %
        db->addLine("S0012000001", "P02", 1, 50, 50, 0);       // VAT-exempt
        // This job and S0012000001 sit on the last and first day of the range, so losing either
        // end of it would drop their lines.
        db->addJob({"S0012000002", "31/03/2567", "B2", "Beta", "000", 4, "", "", 0, "", "Anan"});
        db->addLine("S0012000002", "P03", 1, 107, 107, 7);
        // Numbered after Anan's job but done by Boon, like S0012000001, so sorting by technician
        // gives another order than sorting by job number.
        db->addJob({"S0012000005", "15/03/2567", "B2", "Beta", "000", 4, "", "", 0, "", "Boon"});
        db->addLine("S0012000005", "P04", 3, 10, 30, 7);
        // Lump-sum series, March: three lines under one job discount of 50.
        db->addJob({"S0011000003", "15/03/2567", "C3", "Gamma", "000", 4, "", "", 0, "", "Anan"});
        db->c->exec("UPDATE service SET discount = 50 WHERE serv_no = 'S0011000003'");
        // Smaller than the job discount of 50, so this line's net falls below zero.
        db->addLine("S0011000003", "S01", 1, 30, 30, 0);
        db->addLine("S0011000003", "S02", 1, 100, 100, 0);
        db->addLine("S0011000003", "S03", 2, 10, 20, 0);
        // VAT series, April: outside the range.
        db->addJob({"S0012000004", "01/04/2567", "A1", "สมชาย", "000", 4});
        db->addLine("S0012000004", "P09", 1, 1000, 1000, 7);
    }
    void TearDown() override {
        delete w.data();
        db.reset();
    }
    // Window must derive from PartsUsageWindow. The tax settings are shared by the whole program,
    // so they are set before the window is built and run: haveVat "1" selects the VAT series and
    // "0" the lump-sum one; vatType "0" adds VAT on top and "1" takes it out of the price. A
    // second call replaces the first window.
    template <typename Window> PartsUsageWindow* run(const char* haveVat, const char* vatType) {
        delete w.data();
        shared().HaveVat = QString::fromLatin1(haveVat);
        shared().VatType = QString::fromLatin1(vatType);
        w = new Window;
        showActive(w);
        child<QDateEdit>(w, "DateTimePicker1")->setDate(be(1, 3, 2567));
        child<QDateEdit>(w, "DateTimePicker2")->setDate(be(31, 3, 2567));
        click(w, "ProcessButton");
        return w;
    }
    // Reads the unrounded result, whereas gridText gives the cell as displayed with two decimals.
    // That is why the tests compare the one with a tolerance and the other as text.
    double value(int row, const char* field) { return w->result().value(row, field).toDouble(); }
    QStringList column(const char* field) {
        QStringList out;
        for (int r = 0; r < w->result().rowCount(); ++r)
            out << w->result().value(r, field).toString();
        return out;
    }
    // Asks whether the widget itself was hidden; isVisible would also depend on its parents being
    // on screen.
    bool shown(const char* name) { return !child<QWidget>(w, name)->isHidden(); }

    std::unique_ptr<RepairDb> db;
    ScriptedMessages messages;
    QPointer<PartsUsageWindow> w;
};

TEST_P(PartsUsage, VatAddedIsTakenOnEachLineAfterItsDiscountAtTheLineRate) {
    run<Trpart_service>("1", "0");
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
    EXPECT_EQ(column("spr_no"), (QStringList{"P01", "P02", "P03", "P04"})); // VAT series, March only
    // 2 x 100.00 less 10 %: VAT on 180.00, not on 200.00.
    EXPECT_NEAR(value(0, "TT_price"), 200, 1e-9);
    EXPECT_NEAR(value(0, "total_price"), 180, 1e-9);
    EXPECT_NEAR(value(0, "Total_rate_vat"), 12.6, 1e-9);
    EXPECT_NEAR(value(0, "Total_vat"), 192.6, 1e-9);
    // The VAT-exempt line carries no VAT.
    EXPECT_NEAR(value(1, "Total_rate_vat"), 0, 1e-9);
    EXPECT_NEAR(value(1, "Total_vat"), 50, 1e-9);
    EXPECT_EQ(gridTitles(w), (QStringList{"เลขใบสำคัญ", "วันที่", "ลูกค้า", "รายการสินค้า", "จำนวน", "หน่วยนับ",
                                          "เป็นเงิน", "ลด%", "รวม", "มูลค่าภาษี", "รวมสุทธิ"}));
    EXPECT_EQ(gridText(w, 0, 6), QStringLiteral("200.00"));
    EXPECT_EQ(gridText(w, 0, 10), QStringLiteral("192.60"));
    // The unit column is hidden but keeps its index, so the columns after it are still 6 to 10.
    EXPECT_TRUE(grid(w)->isColumnHidden(5));

    // 180 + 50 + 107 + 30 = 367; VAT 12.60 + 0 + 7.49 + 2.10 = 22.19.
    EXPECT_EQ(text(w, "Sum"), QStringLiteral("367.00"));
    EXPECT_EQ(text(w, "Vat"), QStringLiteral("22.19"));
    // 367.00 + 22.19. With VAT added the net is the sum plus VAT, and the panel shows VAT in place
    // of the discount fields.
    EXPECT_EQ(text(w, "Net"), QStringLiteral("389.19"));
    EXPECT_TRUE(shown("VatCaption"));
    EXPECT_FALSE(shown("DiscountCaption"));
    EXPECT_FALSE(shown("AfterDiscount"));
    EXPECT_TRUE(shown("Report1Button"));
    EXPECT_TRUE(shown("Report2Button"));
    EXPECT_TRUE(enabled(w, "ExportButton"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("รายการใช้งานอะไหล่"));
}

TEST_P(PartsUsage, VatIncludedSplitsTheLineAmountAtTheLineRate) {
    run<Trpart_service>("1", "1");
    ASSERT_EQ(w->result().rowCount(), 4);
    // 107.00 with VAT: 7.00 VAT, 100.00 before VAT.
    EXPECT_NEAR(value(2, "Total_rate_vat"), 7, 1e-9);
    // With VAT included, Total_vat holds the amount before VAT: 107 x 100 / 107 = 100. With VAT
    // added the same field holds the amount including VAT.
    EXPECT_NEAR(value(2, "Total_vat"), 100, 1e-9);
    EXPECT_EQ(gridText(w, 2, 6), QStringLiteral("100.00"));
    EXPECT_EQ(gridText(w, 2, 10), QStringLiteral("107.00"));
    // The discounted line's net is its amount after the discount, VAT and all.
    EXPECT_EQ(gridText(w, 0, 10), QStringLiteral("180.00"));
    EXPECT_NEAR(value(1, "Total_rate_vat"), 0, 1e-9);
    // VAT 180 - 180 / 1.07 + 0 + 7 + 30 - 30 / 1.07 = 20.7383...
    EXPECT_EQ(text(w, "Vat"), QStringLiteral("20.74"));
    // 367 - 20.7383 = 346.2617. The parts are rounded for display, and 346.26 + 20.74 still gives
    // the net of 367.00.
    EXPECT_EQ(text(w, "Sum"), QStringLiteral("346.26"));
    EXPECT_EQ(text(w, "Net"), QStringLiteral("367.00"));
}

TEST_P(PartsUsage, LumpSumCountsTheJobDiscountOnceAndKeepsANegativeNet) {
    run<Trpart_service>("0", "0");
    EXPECT_EQ(column("spr_no"), (QStringList{"S01", "S02", "S03"}));
    // In the lump-sum series Total_rate_vat carries the job's discount instead of VAT, on the
    // job's first line and zero on the others. Repeated on all three lines it would add up to 150
    // instead of 50.
    EXPECT_NEAR(value(0, "Total_rate_vat"), 50, 1e-9);
    EXPECT_NEAR(value(1, "Total_rate_vat"), 0, 1e-9);
    EXPECT_NEAR(value(2, "Total_rate_vat"), 0, 1e-9);
    EXPECT_EQ(gridText(w, 0, 10), QStringLiteral("-20.00")); // 30.00 less the job's 50.00
    // 30 + 100 + 20 = 150, then 150 - 50 = 100 after the discount. No VAT follows, so the net is
    // the same 100.
    EXPECT_EQ(text(w, "Sum"), QStringLiteral("150.00"));
    EXPECT_EQ(text(w, "Discount"), QStringLiteral("50.00"));
    EXPECT_EQ(text(w, "AfterDiscount"), QStringLiteral("100.00"));
    EXPECT_EQ(text(w, "Net"), QStringLiteral("100.00"));
    EXPECT_TRUE(shown("DiscountCaption"));
    EXPECT_TRUE(shown("AfterDiscountCaption"));
    EXPECT_FALSE(shown("Vat"));
}

TEST_P(PartsUsage, AnEmptyRangeHidesTheReportsAndAFailedRunShowsTheDatabaseMessage) {
    run<Trpart_service>("1", "0");
    // The same window is run again after a run with rows, so this also checks that the report and
    // export buttons are withdrawn. May has no jobs at all.
    child<QDateEdit>(w, "DateTimePicker1")->setDate(be(1, 5, 2567));
    child<QDateEdit>(w, "DateTimePicker2")->setDate(be(31, 5, 2567));
    click(w, "ProcessButton");
    EXPECT_EQ(w->result().rowCount(), 0);
    EXPECT_FALSE(shown("Report1Button"));
    EXPECT_FALSE(shown("Report2Button"));
    EXPECT_FALSE(enabled(w, "ExportButton"));
    EXPECT_EQ(text(w, "Net"), QStringLiteral("0.00"));
    EXPECT_TRUE(messages.shown.empty());

    // One day, both ends on it.
    child<QDateEdit>(w, "DateTimePicker1")->setDate(be(31, 3, 2567));
    child<QDateEdit>(w, "DateTimePicker2")->setDate(be(31, 3, 2567));
    // Both ends of the range are inclusive: 31/03/2567 to 31/03/2567 still finds the job of that
    // day.
    click(w, "ProcessButton");
    EXPECT_EQ(column("spr_no"), QStringList{"P03"});

    // From after To: nothing either.
    child<QDateEdit>(w, "DateTimePicker1")->setDate(be(31, 3, 2567));
    child<QDateEdit>(w, "DateTimePicker2")->setDate(be(1, 3, 2567));
    click(w, "ProcessButton");
    EXPECT_EQ(w->result().rowCount(), 0);

    // Removing the table makes the next query fail, unlike the earlier runs, which succeeded
    // without rows.
    db->c->exec("DROP TABLE service1");
    click(w, "ProcessButton");
    // Exactly one message also proves that the reversed range before it stayed silent.
    ASSERT_EQ(messages.shown.size(), 1u);
    // A plain message: the database's own text (its table names) is not for the user.
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่สามารถดำเนินการได้...")) << messages.last().toStdString();
    EXPECT_FALSE(enabled(w, "ExportButton"));
}

TEST_P(PartsUsage, TheTechnicianReportKeepsEachTechniciansLinesTogetherAndWritesItsCsv) {
    run<Trpart_maker>("1", "0");
    // Technician comes first, then job number and line: Anan's S0012000002 precedes Boon's
    // S0012000001 and S0012000005.
    EXPECT_EQ(column("MAKER_NAME"), (QStringList{"Anan", "Boon", "Boon", "Boon"}));
    EXPECT_EQ(column("spr_no"), (QStringList{"P03", "P01", "P02", "P04"}));
    EXPECT_EQ(gridTitles(w).mid(0, 7),
              (QStringList{"เลขใบสำคัญ", "วันที่", "ลูกค้า", "ชื่อช่าง", "รายการสินค้า", "จำนวน", "รวมสุทธิ"}));
    // The customer's name, not the code B2 stored with the job.
    EXPECT_EQ(gridText(w, 0, 2), QStringLiteral("Beta"));
    EXPECT_EQ(gridText(w, 1, 6), QStringLiteral("192.60"));
    // Hidden although there are rows: this report offers one layout, where the other window shows
    // two buttons.
    EXPECT_FALSE(shown("Report2Button"));

    click(w, "ExportButton");
    EXPECT_EQ(messages.last(), QStringLiteral("ดำเนินการสร้างแฟ้ม ") + shared().AppPath +
                                   QStringLiteral("CSV/รายการใช้อะไหล่.csv เรียบร้อยแล้ว..."));
    QFile f(shared().AppPath + "CSV/รายการใช้อะไหล่.csv");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is written in the Thai code page 874, so it has to be decoded before its Thai text
    // can be compared.
    const QStringList lines = tamra::codepage::fromWindows874(f.readAll()).split("\r\n");
    ASSERT_EQ(lines.size(), 6); // head, four lines, and the end of the last one
    EXPECT_EQ(
        lines[0].toLower(),
        QStringLiteral("'serv_no','serv_date','cust_no','tax','discount','auto','spr_no','descrip','attrib',"
                       "'qty','u_name','warn_term','warn_date','p_peru','disc','sum','stk_post','tax_rate',"
                       "'cut_stock','tt_price','total_rate_vat','total_vat','total_price','cust_name',"
                       "'maker_name'"));
    // Index 2 is the second data line: after the heading comes Anan's P03, then P01. Splitting at
    // commas works because no value in this row contains one.
    const QStringList first = lines[2].split(',');
    ASSERT_EQ(first.size(), 25);
    EXPECT_EQ(first[0], QStringLiteral("'S0012000001'"));
    EXPECT_EQ(first[7], QStringLiteral("'อะไหล่ P01'"));
    // Fields 19 to 22 are the amount before discount, the VAT, the amount with VAT and the amount
    // after discount, written as plain numbers without the two fixed decimals of the grid.
    EXPECT_EQ(first.mid(19, 4), (QStringList{"'200'", "'12.6'", "'192.6'", "'180'"}));
    EXPECT_EQ(first[23], QStringLiteral("'สมชาย'"));
    EXPECT_TRUE(lines[5].isEmpty());

    // The lines went away since the run: the export says it could not, never that it did.
    db->c->exec("DELETE FROM service1");
    // Drops the success message of the first export, which would otherwise make the next check
    // fail.
    messages.clear();
    click(w, "ExportButton");
    EXPECT_FALSE(messages.texts().join("|").contains(QStringLiteral("เรียบร้อยแล้ว")))
        << messages.texts().join("|").toStdString();
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่สามารถดำเนินการได้..."));
}

TEST_P(PartsUsage, PrintedLayoutsCarryTheLinesTheirSumsAndTheTotalsOfTheBusiness) {
    run<Trpart_service>("1", "0");
    {
        // Layout 1 is upright and layout 2 lies across the page. The block ends the report's life
        // before a later run deletes the window that built it.
        auto report = w->buildReport(1);
        const auto& doc = report->layout();
        ASSERT_TRUE(doc.ok()) << doc.error.toStdString();
        EXPECT_FALSE(doc.page.landscape);
        const auto& page = doc.pages.at(0);
        EXPECT_EQ(page.find("title")->text, QStringLiteral("รายการใช้งานอะไหล่"));
        EXPECT_EQ(page.texts("total_rate_vat"), (QStringList{"12.60", "0.00", "7.49", "2.10"}));
        EXPECT_EQ(page.texts("total_vat"), (QStringList{"192.60", "50.00", "114.49", "32.10"}));
        EXPECT_EQ(page.find("sums_caption")->text, QStringLiteral("รวม "));
        // 2 + 1 + 1 + 3 = 7 units. Before discounts the lines make 200 + 50 + 107 + 30 = 387; the
        // 20 taken off P01 leaves 367.
        EXPECT_EQ(page.find("sum_qty")->text, QStringLiteral("7.00"));
        EXPECT_EQ(page.find("sum_tt_price")->text, QStringLiteral("387.00"));
        EXPECT_EQ(page.find("sum_total_price")->text, QStringLiteral("367.00"));
        EXPECT_EQ(page.find("sum_total_vat")->text, QStringLiteral("389.19"));
        // Line discounts are percentages, so a sum of them would mean nothing and none is printed.
        EXPECT_EQ(page.find("sum_disc"), nullptr);
        EXPECT_EQ(page.find("totals_vat_caption")->text, QStringLiteral("ภาษี"));
        EXPECT_EQ(page.find("totals_net")->text, QStringLiteral("389.19"));
        EXPECT_EQ(page.find("totals_discount_caption"), nullptr); // hidden with VAT
        EXPECT_EQ(page.find("totals_after_discount"), nullptr);
        EXPECT_EQ(page.find("page")->text, QStringLiteral("หน้า 1"));
    }
    {
        auto report = w->buildReport(2);
        const auto& doc = report->layout();
        EXPECT_TRUE(doc.page.landscape);
        const auto& page = doc.pages.at(0);
        EXPECT_EQ(page.texts("cust_no"), (QStringList{"A1", "A1", "B2", "B2"}));
        EXPECT_EQ(page.find("head_cust_no")->text, QStringLiteral("ลูกค้า"));
        EXPECT_EQ(page.find("sums_caption"), nullptr); // no row of sums in layout 2
        EXPECT_EQ(page.find("totals_sum")->text, QStringLiteral("367.00"));
    }
    // Replaces the VAT window with the technician one on the lump-sum series, so the totals now
    // print the discount fields and leave out VAT.
    run<Trpart_maker>("0", "0");
    auto report = w->buildReport(1);
    const auto& page = report->layout().pages.at(0);
    EXPECT_EQ(page.texts("maker_name"), (QStringList{"Anan", "Anan", "Anan"}));
    // The job discount falls on its first line: 30 - 50 = -20. The column then adds up to -20 +
    // 100 + 20 = 100, which equals the net.
    EXPECT_EQ(page.texts("total_vat"), (QStringList{"-20.00", "100.00", "20.00"}));
    EXPECT_EQ(page.find("sum_total_vat")->text, QStringLiteral("100.00"));
    EXPECT_EQ(page.find("totals_discount_caption")->text, QStringLiteral("ส่วนลดรวม"));
    EXPECT_EQ(page.find("totals_discount")->text, QStringLiteral("50.00"));
    EXPECT_EQ(page.find("totals_after_discount_caption")->text, QStringLiteral("หลังส่วนลดรวม"));
    EXPECT_EQ(page.find("totals_vat_caption"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PartsUsage, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

TEST(PartsUsageQuery, MsSqlTextOfTheVatAddedLines) {
    // The last flag asks for the technician order, which puts maker_name ahead of the job number
    // in the sort below.
    PartsUsageSearch s{"25670301", "25670331", "1", PartsPricing::VatAdded, true};
    const auto q = PartsUsageQuery(DbKind::MsSql, s);
    // An empty quantity or price counts as 0. A discount that is null, zero or negative fails the
    // > 0 test and leaves the full amount.
    const QString amount =
        "(CASE WHEN l.disc > 0 THEN (COALESCE(l.qty, 0) * COALESCE(l.p_peru, 0)) - l.disc * "
        "(COALESCE(l.qty, 0) * COALESCE(l.p_peru, 0)) / 100.0 ELSE (COALESCE(l.qty, 0) * "
        "COALESCE(l.p_peru, 0)) END)";
    // VAT is built on the discounted amount, not on TT_price: 180 x 7 / 100 = 12.60.
    const QString vat = "(" + amount + " * COALESCE(l.tax_rate, 0) / 100.0)";
    // The whole text is compared, so a change of spacing, column order or letter case in the query
    // fails here too.
    EXPECT_EQ(q.sql,
              "SELECT s.serv_no, s.serv_date, s.cust_no, s.tax, s.discount, l.auto, l.spr_no, l.descrip, "
              "l.attrib, l.qty, l.u_name, l.warn_term, l.warn_date, l.p_peru, l.disc, l.sum, l.stk_post, "
              "l.tax_rate, l.cut_stock, (COALESCE(l.qty, 0) * COALESCE(l.p_peru, 0)) AS TT_price, " +
                  vat + " AS Total_rate_vat, (" + amount + " + " + vat + ") AS Total_vat, " + amount +
                  " AS total_price, s.CUST_NAME, s.MAKER_NAME FROM service1 l INNER JOIN service s ON "
                  "s.serv_no = l.serv_no WHERE (SUBSTRING(s.serv_date, 7, 4) + SUBSTRING(s.serv_date, 4, 2) "
                  "+ SUBSTRING(s.serv_date, 1, 2)) BETWEEN ? AND ? AND SUBSTRING(s.serv_no, 5, 1) = ? "
                  "ORDER BY s.maker_name, s.serv_no, l.auto")
        << q.sql.toStdString();
    // The tax setting "1" is bound as series "2", the value compared with the fifth character of
    // the job number.
    EXPECT_EQ(q.params, (QVariantList{"25670301", "25670331", "2"}));
}

TEST(PartsUsageTotals, CaptionsAndValuesByTaxSystem) {
    // The third input is the discount in the lump-sum series and the VAT otherwise. From 150 and
    // 50: lump sum gives 150 - 50 = 100, VAT added 150 + 50 = 200, and VAT included shows 150 - 50
    // = 100 as the sum with a net of 150. Without VAT the second setting makes no difference.
    const struct {
        const char *haveVat, *vatType;
        double sum, discount, after, vat, net;
        bool showDiscount, showVat;
    } cases[] = {
        {"0", "0", 150, 50, 100, 0, 100, true, false},
        {"0", "1", 150, 50, 100, 0, 100, true, false},
        {"1", "0", 150, 0, 0, 50, 200, false, true},
        {"1", "1", 100, 0, 0, 50, 150, false, true},
    };
    for (const auto& c : cases) {
        const auto t = partsUsageTotals(partsPricing(c.haveVat, c.vatType), 150, 50);
        // Names the pair of settings in a failure message, as the checks below are the same for
        // all four cases.
        SCOPED_TRACE(std::string(c.haveVat) + c.vatType);
        EXPECT_DOUBLE_EQ(t.sum, c.sum);
        EXPECT_DOUBLE_EQ(t.discount, c.discount);
        EXPECT_DOUBLE_EQ(t.afterDiscount, c.after);
        EXPECT_DOUBLE_EQ(t.vat, c.vat);
        EXPECT_DOUBLE_EQ(t.net, c.net);
        EXPECT_EQ(t.showDiscount, c.showDiscount);
        // The amount after discount is shown or hidden together with the discount itself, so one
        // flag in the table serves both.
        EXPECT_EQ(t.showAfterDiscount, c.showDiscount);
        EXPECT_EQ(t.showVat, c.showVat);
    }
}

} // namespace
