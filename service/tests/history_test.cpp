// The repair history window: its searches, date ranges and branch filter on each database
// kind, the bill details, the printed list and the CSV file.
#include "service/tests/repairfixture.h"

#include "core/frames/reportframe.h"
#include "platform/desktop.h"
#include "platform/report/report.h"
#include "service/reports/historyquery.h"
#include "service/reports/thistory_na.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QUrl>

using namespace tamra::test;
using tamra::shared;
using tamra::service::Thistory_na;

namespace {

// Each test runs once per database kind on a RepairDb filled anew in SetUp. A test opens the
// window over those rows, sets the filters through its real controls with range() and choose(),
// and reads the outcome back with jobs(). The fixture owns both the database and the window, and
// TearDown removes the window first.
class History : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        // When this returns true, db is never made. TearDown still runs after a skipped SetUp, so
        // it has to cope with a null db and a null w; delete and reset() both accept null.
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RepairDb>(GetParam());
        db->addCustomer("A1", "สมชาย", "081-111");
        db->addCustomer("B2", "Beta", "02-222");
        // Dates are stored as dd/mm/yyyy text in Buddhist years, 2567 being 2024. This is the one
        // job whose two later dates are filled, both in March, so it is the one a search by return
        // date can find.
        db->addJob({"S0011000001", "01/03/2567", "A1", "สมชาย", "000", 4, "04/03/2567", "05/03/2567", 1070, "SN-1",
                    "ช่างเอ"});
        // A walk-in job: no customer row.
        db->addJob({"S0011000002", "31/03/2567", "W9", "ลูกค้า หน้าร้าน", "001", 1, "", "", 0, "SN-2", "ช่างบี"});
        // These two jobs lie one day outside March, at either end, so a boundary that is off by
        // one shows up. As plain text "29/02/2567" sorts between "01/03/2567" and "31/03/2567", so
        // comparing the stored text directly would wrongly take in the February job.
        db->addJob({"S0011000003", "01/04/2567", "A1", "สมชาย", "000", 0});
        db->addJob({"S0011000004", "29/02/2567", "B2", "Beta", "000", 0});
        db->addLine("S0011000001", "P-01", 2, 100, 200);
    }
    void TearDown() override {
        // The window goes before the database it reads. The QPointer is null if the window was
        // never opened or is already destroyed, so nothing is deleted twice.
        delete w.data();
        db.reset();
    }
    Thistory_na* open() {
        w = new Thistory_na;
        showActive(w);
        return w;
    }
    void range(QDate from, QDate to) {
        child<QDateEdit>(w, "DateTimePicker1")->setDate(from);
        child<QDateEdit>(w, "DateTimePicker2")->setDate(to);
    }
    void choose(const char* radio) { child<QAbstractButton>(w, radio)->click(); }
    QStringList jobs() {
        QStringList out;
        // The list loads its rows in portions and rowCount() counts just the loaded ones, so the
        // rest must be fetched before the loop.
        w->list().fetchAll();
        for (int r = 0; r < w->list().rowCount(); ++r)
            out << w->list().value(r, "SERV_NO").toString();
        // Sorting makes the comparison independent of the row order, so expected lists have to be
        // written in ascending job number.
        out.sort();
        return out;
    }

    std::unique_ptr<RepairDb> db;
    ScriptedMessages messages;
    QPointer<Thistory_na> w;
};

TEST_P(History, ViewAllTakesBothEndsOfTheRangeAndKeepsJobsWithoutACustomerRow) {
    open();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->pos(), w->screen()->availableGeometry().topLeft() + QPoint(2, 5)); // its own window
    EXPECT_FALSE(enabled(w, "PrintButton"));
    EXPECT_EQ(text(w, "ComboBox1"), QStringLiteral("ทั้งหมด"));
    // Both dates are inclusive: 31 March to 31 March still finds the job of that day. A reversed
    // range is an empty result, not an error, and the widest range adds the two neighbouring days.
    const struct {
        QDate from, to;
        QStringList expected;
    } cases[] = {
        {be(1, 3, 2567), be(31, 3, 2567), {"S0011000001", "S0011000002"}},
        {be(31, 3, 2567), be(31, 3, 2567), {"S0011000002"}},
        {be(31, 3, 2567), be(1, 3, 2567), {}}, // reversed
        {be(29, 2, 2567), be(1, 4, 2567), {"S0011000001", "S0011000002", "S0011000003", "S0011000004"}},
    };
    for (const auto& c : cases) {
        range(c.from, c.to);
        click(w, "ViewAllButton");
        // S0011000002 belongs to customer W9, who has no customer row; an inner join would drop it
        // here.
        EXPECT_EQ(jobs(), c.expected) << c.from.toString().toStdString();
        // The buttons must follow each new result: off after the empty reversed range, then on
        // again for the last case.
        EXPECT_EQ(enabled(w, "ExportButton"), !c.expected.isEmpty());
        EXPECT_EQ(enabled(w, "PrintButton"), !c.expected.isEmpty());
    }
    // The empty result of the reversed range raises no message either.
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
    EXPECT_EQ(shared().OfficeNo, QString());
}

// "ดูทั้งหมด" reads a screenful at a time in the order of the date and then the job number,
// the next as the grid scrolls.
TEST_P(History, ViewAllReadsAScreenfulAtATimeAlongTheJobNumber) {
    {
        // The rows are committed before the window opens, so its query finds all of them.
        tamra::db::Transaction tx(*db->c);
        for (int i = 1; i <= 250; ++i)
            db->addJob({QStringLiteral("S0012%1").arg(i, 6, 10, QLatin1Char('0')), "15/03/2567", "A1", "สมชาย"});
        tx.commit();
    }
    open();
    range(be(1, 3, 2567), be(31, 3, 2567));
    click(w, "ViewAllButton");
    ASSERT_EQ(w->list().rowCount(), 100);
    EXPECT_EQ(w->list().value(0, "SERV_NO").toString(), "S0011000001");
    // Row 0 is the job of 1 March and the new jobs of the 15th follow, so row 99 holds number 99
    // and row 100 starts the second portion with number 100.
    EXPECT_EQ(w->list().value(99, "SERV_NO").toString(), "S0012000099");
    w->list().fetchMore(); // as the grid asks when scrolled to its last row
    EXPECT_EQ(w->list().rowCount(), 200);
    EXPECT_EQ(w->list().value(100, "SERV_NO").toString(), "S0012000100");
    // 250 new jobs and the two March jobs from SetUp. A portion that began one row too early or
    // too late would change the count.
    EXPECT_EQ(jobs().size(), 252); // every row once
    EXPECT_EQ(w->list().value(250, "SERV_NO").toString(), "S0012000250");
    // Its number sorts below the S0012 jobs, yet it comes last because the date is compared before
    // the number.
    EXPECT_EQ(w->list().value(251, "SERV_NO").toString(), "S0011000002"); // the last day of the range
}

TEST_P(History, SearchesTheChosenColumnWithTheTextAsTyped) {
    open();
    range(be(1, 3, 2567), be(30, 4, 2567));
    click(w, "SearchButton"); // nothing typed
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่มีข้อมูลที่ค้นหา..."));
    // The refusal comes before any query, so the list has not even been opened.
    EXPECT_FALSE(w->list().isOpen());

    // The blank is found in the walk-in customer's name. "081" comes from the customer row of A1
    // and so finds both of that customer's jobs, and "000003" shows that a part of the job number
    // is enough.
    const struct {
        const char* kind;
        QString text;
        QStringList expected;
    } cases[] = {
        {"SearchKind0", " ", {"S0011000002"}},  // one blank is a search for a blank
        {"SearchKind3", "081", {"S0011000001", "S0011000003"}}, // the register's telephone
        {"SearchKind1", "SN-2", {"S0011000002"}},
        {"SearchKind2", "000003", {"S0011000003"}},
        {"SearchKind4", "ช่างเอ", {"S0011000001"}},
    };
    for (const auto& c : cases) {
        choose(c.kind);
        EXPECT_EQ(text(w, "Edit1"), QString()); // a radio click clears the text
        // The text has to be set after the radio button, whose click would wipe it.
        setText(w, "Edit1", c.text);
        click(w, "SearchButton");
        EXPECT_EQ(jobs(), c.expected) << c.kind;
    }
}

// Enter in the search text goes to "ค้นหา" without searching; Enter there searches.
TEST_P(History, EnterGoesToSearchAndEnterThereSearches) {
    open();
    range(be(1, 3, 2567), be(30, 4, 2567));
    choose("SearchKind1");
    setText(w, "Edit1", "SN-2");
    pressEnter(child<QLineEdit>(w, "Edit1"));
    EXPECT_FALSE(w->list().isOpen());
    ASSERT_EQ(focusName(), "SearchButton");
    QTest::keyClick(child<QWidget>(w, "SearchButton"), Qt::Key_Return);
    EXPECT_EQ(jobs(), QStringList{"S0011000002"});
}

TEST_P(History, ReturnDateBasisSkipsJobsNotReturned) {
    open();
    range(be(1, 3, 2567), be(31, 3, 2567));
    // Job 2 was received on 31 March, inside the range, but its later dates are empty, so on this
    // basis it drops out.
    choose("DateBasis1");
    click(w, "ViewAllButton");
    EXPECT_EQ(jobs(), QStringList{"S0011000001"});
}

TEST_P(History, ATypedBranchLimitsTheListAndStaysWithTheWindow) {
    // The program's branch differs from the one typed below, so a window that wrote its filter
    // into the shared state would be noticed at the end.
    shared().StartOfficeNo = "000";
    shared().OfficeNo = "000";
    open();
    range(be(1, 3, 2567), be(31, 3, 2567));
    // The leading blank must not matter: job 2 is stored under "001" and is still found, while job
    // 1 of branch "000" is left out.
    child<QComboBox>(w, "ComboBox1")->setEditText(" 001");
    click(w, "ViewAllButton");
    EXPECT_EQ(jobs(), QStringList{"S0011000002"});
    setText(w, "Edit1", "ลูกค้า");
    click(w, "SearchButton");
    EXPECT_EQ(jobs(), QStringList{"S0011000002"});
    w->close();
    EXPECT_EQ(shared().OfficeNo, QStringLiteral("000")); // new documents keep the program's branch
    EXPECT_EQ(shared().StartOfficeNo, QStringLiteral("000"));
}

TEST_P(History, BillDetailsShowTheJobsPartsAndADoubleClickListsTheCustomersJobsOfEveryDate) {
    open();
    click(w, "BillButton");
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่มีข้อมูล..."));
    // The range covers a single day on purpose. The customer's other job is of 1 April, so it can
    // appear after the double click only if the dates are no longer applied.
    range(be(1, 3, 2567), be(1, 3, 2567));
    choose("SearchKind1");
    setText(w, "Edit1", "SN-1");
    click(w, "SearchButton");
    click(w, "BillButton");
    auto* pages = child<QStackedWidget>(w, "PageControl1");
    EXPECT_EQ(pages->currentIndex(), 1);
    auto* parts = child<QTableView>(w, "DBGrid3");
    // SetUp gave this job one line, 2 at 100, so there is one row and its amount reads 200.00.
    ASSERT_EQ(parts->model()->rowCount(), 1);
    EXPECT_EQ(parts->model()->index(0, 0).data().toString(), QStringLiteral("P-01"));
    EXPECT_EQ(parts->model()->index(0, 4).data().toString(), QStringLiteral("200.00"));
    EXPECT_EQ(child<QTableView>(w, "DBGrid2")->model()->index(0, 3).data().toString(), QStringLiteral("081-111"));

    // The signal is emitted directly, without a mouse event. Its handler goes back to the first
    // page, puts the customer's name in the search text and runs the search itself.
    emit parts->doubleClicked(parts->model()->index(0, 0));
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(text(w, "Edit1"), QStringLiteral("สมชาย"));
    EXPECT_EQ(jobs(), (QStringList{"S0011000001", "S0011000003"}));
}

TEST_P(History, ARefusedQueryShowsTheDatabaseMessageAndLeavesTheListEmpty) {
    open();
    // The table goes after the window is open, so it is the query of the button that fails. The
    // database is made anew for each test, so no other test misses the table.
    db->c->exec("DROP TABLE customer");
    click(w, "ViewAllButton");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].message.icon, tamra::ui::Icon::Critical);
    EXPECT_FALSE(w->list().isOpen());
    EXPECT_FALSE(enabled(w, "ExportButton"));
}

TEST_P(History, ExportWritesTheListAndOnlyAWrittenFileIsReportedDone) {
    open();
    range(be(1, 3, 2567), be(31, 3, 2567));
    click(w, "ViewAllButton");
    click(w, "ExportButton");
    const QString path = shared().AppPath + "CSV/รายงานประวัติการซ่อม.csv";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each line ends in CRLF, so splitting at the line feed leaves a carriage return on every line
    // and an empty last piece: header, two jobs and that piece make 4.
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 4); // header, two jobs, nothing after the last CRLF
    // Compared in upper case, so the case in which a database reports its column names does not
    // matter.
    EXPECT_TRUE(lines[0].toUpper().startsWith("'SERV_NO','PBILL','OF_NO'"));
    EXPECT_TRUE(lines[0].toUpper().endsWith("'FG_BILL','CUST_TEL'\r"));
    EXPECT_EQ(messages.last(), QStringLiteral("ดำเนินการสร้างแฟ้ม ") + path + QStringLiteral(" เรียบร้อยแล้ว..."));
    f.close();

    // The CSV folder is a file: nothing can be written, and no success is claimed.
    QFile::remove(path);
    // rmdir() removes only an empty folder, which is why the exported file is deleted first. A
    // plain file then takes the folder's name.
    QDir(shared().AppPath).rmdir("CSV");
    QFile blocker(shared().AppPath + "CSV");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Without this, the success message of the first export would still be in the texts checked
    // below.
    messages.clear();
    click(w, "ExportButton");
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่สามารถดำเนินการได้..."));
    for (const QString& t : messages.texts())
        EXPECT_FALSE(t.contains(QStringLiteral("เรียบร้อยแล้ว")));
}

TEST_P(History, PrintedListHasOneBandPerJobWithItsFault) {
    open();
    range(be(1, 3, 2567), be(31, 3, 2567));
    click(w, "ViewAllButton");
    // The report is built without a preview, so the placed texts can be read from its layout.
    auto report = w->buildReport();
    const auto& doc = report->layout();
    ASSERT_TRUE(doc.ok()) << doc.error.toStdString();
    const auto& page = doc.pages.at(0);
    EXPECT_EQ(page.find("title")->text, QStringLiteral("ประวัติการซ่อมสินค้า"));
    QStringList jobsPrinted = page.texts("serv_no");
    jobsPrinted.sort();
    EXPECT_EQ(jobsPrinted, (QStringList{"S0011000001", "S0011000002"}));
    EXPECT_EQ(page.texts("damage").value(0), QStringLiteral("จอไม่ติด"));
    EXPECT_NEAR(doc.page.margins.left, 9.906, 1e-9);
}

// The help video is opened from the working folder; one that cannot be opened is named.
TEST_P(History, TheHelpVideoThatCannotBeOpenedIsNamed) {
    open();
    QUrl opened;
    // Returning false plays the part of a desktop that cannot open the file, and the address is
    // kept for the checks.
    tamra::desktop::setOpener([&](const QUrl& u) {
        opened = u;
        return false;
    });
    click(w, "HelpPicture");
    // The opener refers to the local variable "opened", so it must be taken out before the test
    // ends.
    tamra::desktop::setOpener({});
    EXPECT_TRUE(opened.toLocalFile().endsWith("/help_tamraservice/kvl_history_product.mp4")) << opened.toString().toStdString();
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.last().contains("kvl_history_product.mp4")) << messages.last().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, History, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

// The text is built without a connection, so this check needs no server and stands outside the
// per-kind suite.
TEST(HistoryQuery, MsSqlTextJoinsTheCustomerLeftAndBindsEveryValue) {
    tamra::service::HistorySearch s;
    s.searching = true;
    s.searchKind = tamra::service::HistorySearchKind::Telephone;
    // The quote would end a string literal if the text were pasted into the statement.
    s.text = "08'1";
    s.dateBasis = tamra::service::HistoryDateBasis::Return;
    s.fromKey = "25670301";
    s.toKey = "25670331";
    s.officeNo = "001";
    const auto q = tamra::service::BuildHistoryQuery(DbKind::MsSql, s);
    // The date is turned into a sortable key: "05/03/2567" gives "2567" + "03" + "05" =
    // "25670305", which lies between the two bounds.
    EXPECT_TRUE(q.sql.contains(" FROM service LEFT JOIN customer ON service.cust_no = customer.cust_no WHERE "
                               "customer.cust_tel LIKE ? AND (SUBSTRING(service.recv_date, 7, 4) + "
                               "SUBSTRING(service.recv_date, 4, 2) + SUBSTRING(service.recv_date, 1, 2)) BETWEEN ? "
                               "AND ? AND service.of_no = ?"))
        << q.sql.toStdString();
    // The values must stand in the order of the question marks: search text, both date keys,
    // branch.
    EXPECT_EQ(q.params, (QVariantList{"%08'1%", "25670301", "25670331", "001"}));
    EXPECT_FALSE(q.sql.contains("08'1"));
}

} // namespace
