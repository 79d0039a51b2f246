// The front desk's repair history: four search options, no technician in the grid or on paper.
#include "service/tests/repairfixture.h"

#include "core/frames/reportframe.h"
#include "platform/report/report.h"
#include "service/reports/thistory_na.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>

using namespace tamra::test;
using tamra::service::HistoryVariant;
using tamra::service::Thistory_na;

namespace {

// Runs the history window in its front-desk variant against a small repair database, once for each
// tested database kind. The two jobs differ in customer, telephone, serial number and state, so a
// search can be seen to pick one of them.
class FrontDeskHistory : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        // After a skip neither the database nor the window exists; TearDown copes, since deleting
        // a null pointer and resetting an empty one do nothing.
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RepairDb>(GetParam());
        db->addCustomer("A1", "สมชาย", "081-111-22");
        db->addCustomer("B2", "Beta", "02-222");
        db->addJob({"S0011000001", "01/03/2567", "A1", "สมชาย", "000", 4, "04/03/2567", "05/03/2567", 1070, "SN-1",
                    "ช่างเอ"});
        db->addJob({"S0011000002", "10/03/2567", "B2", "Beta", "000", 0, "", "", 0, "SN-2", "ช่างบี"});
        w = new Thistory_na(nullptr, HistoryVariant::FrontDesk);
        showActive(w);
        // The range of 1 to 31 March 2567 covers both intake dates, the 1st and the 10th, so the
        // dates filter out neither job.
        child<QDateEdit>(w, "DateTimePicker1")->setDate(be(1, 3, 2567));
        child<QDateEdit>(w, "DateTimePicker2")->setDate(be(31, 3, 2567));
    }
    void TearDown() override {
        // The window goes first because it works on the database. The QPointer turns null if the
        // window was already deleted, which avoids a second delete.
        delete w.data();
        db.reset();
    }
    QStringList column(const char* field) {
        QStringList out;
        // Loads the remaining rows first, so that the count below covers the whole result.
        w->list().fetchAll();
        for (int r = 0; r < w->list().rowCount(); ++r)
            out << w->list().value(r, field).toString();
        return out;
    }
    void clickRow(int row) {
        auto* grid = child<QTableView>(w, "DBGrid1");
        const QModelIndex i = grid->model()->index(row, 0);
        // Setting the current cell does not send the clicked signal, so it is emitted by hand,
        // after the row has become current, as with a real click.
        grid->setCurrentIndex(i);
        emit grid->clicked(i);
    }

    std::unique_ptr<RepairDb> db;
    ScriptedMessages messages;
    QPointer<Thistory_na> w;
};

TEST_P(FrontDeskHistory, FourSearchOptionsAndATelephoneSearchKeepsTheTypedDigits) {
    // The options are numbered from 0, so SearchKind4 would be a fifth.
    EXPECT_EQ(w->findChild<QAbstractButton*>("SearchKind4"), nullptr);
    child<QAbstractButton>(w, "SearchKind3")->click();
    auto* text = child<QLineEdit>(w, "Edit1");
    text->setText("111");
    click(w, "SearchButton");
    // "111" occurs in 081-111-22 and not in 02-222, which leaves the first job alone.
    EXPECT_EQ(column("SERV_NO"), QStringList{"S0011000001"});
    clickRow(0);
    // The clicked job's full number must not replace the typed part.
    EXPECT_EQ(text->text(), QStringLiteral("111"));

    // Options 0 to 2 take the clicked job's value.
    const struct {
        const char* option;
        const char* value;
    } cases[] = {{"SearchKind0", "สมชาย"}, {"SearchKind1", "SN-1"}, {"SearchKind2", "S0011000001"}};
    // The search button is not pressed again, so row 0 is still the first job, and each expected
    // value is one of its own.
    for (const auto& c : cases) {
        child<QAbstractButton>(w, c.option)->click();
        clickRow(0);
        EXPECT_EQ(text->text(), QString::fromUtf8(c.value)) << c.option;
    }
}

TEST_P(FrontDeskHistory, NoTechnicianInTheGridAndNeitherTechnicianNorCustomerOnPaper) {
    click(w, "ViewAllButton");
    EXPECT_EQ(column("SERV_NO").size(), 2);
    auto* model = child<QTableView>(w, "DBGrid1")->model();
    QStringList titles;
    for (int c = 0; c < model->columnCount(); ++c)
        titles << model->headerData(c, Qt::Horizontal).toString();
    // Compares the complete list in order, so an added technician column would fail here as surely
    // as a missing one.
    EXPECT_EQ(titles, (QStringList{"ชื่อลูกค้า", "เบอร์โทร.", "เลขทะเบียน / SN:", "เลขที่ใบสำคัญ", "วันที่ซ่อม",
                                   "วันที่ซ่อมเสร็จ", "วันที่ส่งคืน"}));
    auto report = w->buildReport();
    const auto& doc = report->layout();
    // Stops the test on a failed layout, before the first page is accessed.
    ASSERT_TRUE(doc.ok()) << doc.error.toStdString();
    const auto& page = doc.pages.at(0);
    // Two texts per field, one for each job, show that the detail lines were printed, so the empty
    // results below mean more than an empty page.
    EXPECT_EQ(page.texts("serv_no").size(), 2);
    EXPECT_EQ(page.texts("ser_no1").size(), 2);
    EXPECT_TRUE(page.texts("maker_name").isEmpty());
    EXPECT_TRUE(page.texts("cust_name").isEmpty());
    // The headings are checked apart from the values, since a heading could remain over an empty
    // column.
    EXPECT_EQ(page.find("head_maker_name"), nullptr);
    EXPECT_EQ(page.find("head_cust_name"), nullptr);
}

// The label becomes part of the test name, so a failure shows which database kind it belongs to.
INSTANTIATE_TEST_SUITE_P(Kinds, FrontDeskHistory, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
