// Host publishing: the connection string shown masked and saved whole, and the snapshot of the
// open repair jobs that replaces the host's rows all or nothing.
#include "core/hostpublish.h"
#include "core/settings.h"
#include "core/sharedstate.h"
#include "core/tadmin_report.h"
#include "core/tsend_report.h"
#include "schema/installation.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTableView>

#include <gtest/gtest.h>

using namespace tamra;
using tamra::test::ScriptedMessages;
using tamra::test::TempInstallation;
using tamra::test::TestDatabase;
using tamra::ui::Answer;

// GoogleTest looks this printer up by argument-dependent lookup, so it has to stand in the global
// namespace, where QString itself lives. With it, a failed comparison prints the quoted text and
// not raw contents.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Three rules are checked on plain strings, with no database: what is shown, what goes back to the
// settings after an edit, and which database kind the driver names.
TEST(HostConnectionString, PasswordsAreMaskedAndKeptThroughTheMask) {
    using hostpublish::PasswordMask;
    // In an ODBC string braces quote a value and "}}" stands for one "}", so this password is
    // se;c}ret. Masking that merely cut at the first semicolon would leave c}}ret} in view.
    const QString stored = QStringLiteral("DRIVER={PostgreSQL Unicode};Server=h;Uid=u;PWD={se;c}}ret};");
    EXPECT_EQ(hostpublish::maskedConnectionString(stored),
              QStringLiteral("DRIVER={PostgreSQL Unicode};Server=h;Uid=u;PWD=") + PasswordMask + ";");
    // The long keyword counts as well as PWD, in any letter case. The masked result gains a
    // closing semicolon that the input lacked.
    EXPECT_EQ(hostpublish::maskedConnectionString("Driver=x;password=abc"),
              QStringLiteral("Driver=x;password=") + PasswordMask + ";");
    // Without a password field the text comes back as it went in.
    EXPECT_EQ(hostpublish::maskedConnectionString("DRIVER={SQLite3};Database=/a/host.s3db;"),
              "DRIVER={SQLite3};Database=/a/host.s3db;");

    // In the first two rows the key keeps its edited spelling and place, while the value comes
    // from the stored string in its quoted form. The mask is recognised even when braces are put
    // around it.
    struct Case {
        QString edited, saved;
    } cases[] = {
        // The mask left as it was: the stored password, whatever else changed.
        {"DRIVER={PostgreSQL Unicode};Server=other;Uid=u;pwd=" + PasswordMask + ";",
         "DRIVER={PostgreSQL Unicode};Server=other;Uid=u;pwd={se;c}}ret};"},
        {"Password={" + PasswordMask + "};Server=h", "Password={se;c}}ret};Server=h;"},
        // A password typed anew, or none: as typed.
        {"Server=h;Pwd=new", "Server=h;Pwd=new"},
        {"Server=h;Uid=u", "Server=h;Uid=u"},
    };
    // The stored string is the same for each row, so only the edited text decides whether the old
    // password is put back.
    for (const Case& k : cases)
        EXPECT_EQ(hostpublish::connectionStringToSave(k.edited, stored), k.saved) << k.edited.toStdString();
    // A masked password where none was stored: no password.
    EXPECT_EQ(hostpublish::connectionStringToSave("Server=h;PWD=" + PasswordMask, "Server=h"), "Server=h;");

    // The kind follows the driver name, not the server or the path. The key may be in lower case,
    // FreeTDS means MsSql, and a string with no driver is Unknown.
    EXPECT_EQ(hostpublish::hostKind(stored), db::DbKind::Postgres);
    EXPECT_EQ(hostpublish::hostKind("driver={SQLite3};Database=x"), db::DbKind::Sqlite);
    EXPECT_EQ(hostpublish::hostKind("DRIVER={FreeTDS};Server=x"), db::DbKind::MsSql);
    EXPECT_EQ(hostpublish::hostKind("Server=x"), db::DbKind::Unknown);
}

class HostAdmin : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes GoogleTest leave out the test body, so no window opens on a
    // broken installation. The shared state is reset first, because the windows read AppPath from
    // it.
    void SetUp() override {
        ASSERT_TRUE(inst.ok()) << inst.error().toStdString();
        resetShared();
        shared().AppPath = inst.appPath();
        shared().LangCode = "0";
    }
    void TearDown() override { resetShared(); }
    TempInstallation inst;
    ScriptedMessages messages;
};

// The whole path of an edit: the page shows the mask, the edit is made on the masked text, and the
// settings end up with the real password and the new server.
TEST_F(HostAdmin, SavingKeepsTheMaskedPasswordAndNeverShowsIt) {
    QString secret = QStringLiteral("DRIVER={PostgreSQL Unicode};Server=h;Uid=u;Pwd=s3cr3t;");
    settings::writeHostConnectionString(inst.appPath(), secret);
    // The window deletes itself after the save, and QPointer then turns null, which the last line
    // checks. A plain pointer would dangle.
    QPointer<Tadmin_report> w = new Tadmin_report;
    w->show();
    auto* box = w->findChild<QPlainTextEdit*>("ProviderBox");
    EXPECT_FALSE(box->toPlainText().contains("s3cr3t"));
    EXPECT_TRUE(box->isReadOnly());
    w->findChild<QAbstractButton*>("EditButton")->click();
    EXPECT_FALSE(box->isReadOnly());
    box->setPlainText(box->toPlainText().replace("Server=h", "Server=h2"));
    w->findChild<QAbstractButton*>("SaveButton")->click();
    // replace() changes secret in place and returns it, so the expected text is the original with
    // Server=h2 and Pwd=s3cr3t, not the mask.
    EXPECT_EQ(settings::readHostConnectionString(inst.appPath()), secret.replace("Server=h", "Server=h2"));
    EXPECT_EQ(messages.texts(), (QStringList{Tadmin_report::WillRestart, Tadmin_report::ClosingAdvice}));
    for (const QString& t : messages.texts())
        EXPECT_FALSE(t.contains("s3cr3t") || t.contains("Server="));
    // A deferred delete waits for the event loop, which does not run in a test. Sending the posted
    // events of that type carries it out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

TEST_F(HostAdmin, ASaveThatChangesNoRowFailsAndDoesNotRestart) {
    // The row is removed through a connection of its own, so the save finds nothing to update and
    // must report that as a failure.
    auto control = db::Connection::openLocal(inst.appPath() + "data_control.abs");
    control->exec("DELETE FROM Provider_Report");
    auto* w = new Tadmin_report;
    w->show();
    EXPECT_TRUE(w->findChild<QPlainTextEdit*>("ProviderBox")->toPlainText().isEmpty());
    w->findChild<QAbstractButton*>("EditButton")->click();
    w->findChild<QPlainTextEdit*>("ProviderBox")->setPlainText("DRIVER={SQLite3};Database=x;");
    w->findChild<QAbstractButton*>("SaveButton")->click();
    EXPECT_EQ(messages.texts(), QStringList{Tadmin_report::SaveFailed});
    EXPECT_TRUE(w->isVisible());
    // Cleared so that the final check sees only what closing shows.
    messages.clear();
    w->findChild<QAbstractButton*>("CancelButton")->click();
    w->findChild<QAbstractButton*>("CloseButton")->click();
    EXPECT_EQ(messages.texts(), QStringList{Tadmin_report::ClosingAdvice});
}

// The business database of a temporary installation, the host a database of the kind tested.
class HostPublish : public ::testing::TestWithParam<db::DbKind> {
protected:
    // When the server is not available, SetUp returns early and host stays null. The tests of this
    // class therefore check host before anything else.
    void SetUp() override {
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        ASSERT_TRUE(inst.ok()) << inst.error().toStdString();
        resetShared();
        shared().AppPath = inst.appPath();
        shared().DbConnectionString = inst.businessConnectionString();
        shared().DbDialect = "3";
        shared().LangCode = "0";
        business = inst.connect();
        // Job i has process i, so the five jobs cover 0 to 4 and just the last counts as returned.
        // The apostrophe in the name would break SQL put together from unescaped text.
        for (int i = 0; i < 5; ++i)
            business->exec("INSERT INTO service (serv_no, cust_name, process, fini_date, total) VALUES (?, ?, ?, ?, ?)",
                           {QStringLiteral("TSRV100000%1").arg(i), QStringLiteral("O'Brien %1").arg(i), i,
                            QStringLiteral("0%1/12/2569").arg(i + 1), 100.5 * i});
        hostDb = TestDatabase::create(GetParam(), false);
        host = hostDb->connect();
        host->execScript(install::hostSchema(GetParam()));
        // A row that no job matches: it must survive a refused or failed publish and vanish after
        // a good one.
        host->exec("INSERT INTO send_report (serv_no, process) VALUES ('OLD0000001', 4)");
        settings::writeHostConnectionString(inst.appPath(), hostDb->connectionString());
    }
    void TearDown() override { resetShared(); }
    // Flattens each row to one text, sorted so that lists compare directly. A NULL reads as empty
    // text or 0, which is why the old row appears as OLD0000001||4||0.
    QStringList hostRows() {
        QSqlQuery q = host->exec("SELECT serv_no, cust_name, process, fini_date, total FROM send_report ORDER BY serv_no");
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                            q.value(3).toString(), QString::number(q.value(4).toDouble()));
        return out;
    }
    static void click(QWidget* w, const char* name) { w->findChild<QAbstractButton*>(name)->click(); }

    TempInstallation inst;
    std::unique_ptr<db::Connection> business;
    std::unique_ptr<TestDatabase> hostDb;
    // Members are destroyed in reverse order, so each connection closes before the database or
    // installation it was opened on.
    std::unique_ptr<db::Connection> host;
    ScriptedMessages messages;
};

TEST_P(HostPublish, OpenJobsReplaceTheHostsRowsAndTheViewShowsThem) {
    if (!host)
        return;
    auto* send = new Tsend_report;
    send->show();
    EXPECT_FALSE(send->findChild<QAbstractButton*>("SendButton")->isEnabled());
    click(send, "ProcessButton");
    // Five jobs exist, and the one with process 4 is left out.
    EXPECT_EQ(send->findChild<QTableView*>("JobGrid")->model()->rowCount(), 4);
    // One scripted No for the first click. The next click has no scripted answer and goes ahead.
    messages.answers = {Answer::No};
    click(send, "SendButton");
    EXPECT_EQ(messages.last(), HostJobsWindow::NotDone);
    EXPECT_EQ(hostRows(), QStringList{"OLD0000001||4||0"});
    click(send, "SendButton");
    EXPECT_EQ(messages.last(), HostJobsWindow::Done);
    const QStringList published{"TSRV1000000|O'Brien 0|0|01/12/2569|0", "TSRV1000001|O'Brien 1|1|02/12/2569|100.5",
                                "TSRV1000002|O'Brien 2|2|03/12/2569|201", "TSRV1000003|O'Brien 3|3|04/12/2569|301.5"};
    EXPECT_EQ(hostRows(), published);
    click(send, "SendButton"); // twice over: one copy each
    EXPECT_EQ(hostRows(), published);

    // Every job returned: publishing the empty list empties the host.
    business->exec("UPDATE service SET process = 4");
    click(send, "ProcessButton");
    EXPECT_TRUE(send->findChild<QAbstractButton*>("SendButton")->isEnabled());
    click(send, "SendButton");
    EXPECT_TRUE(hostRows().isEmpty());
    delete send;

    // One open and one returned row are put in directly, so the view has to filter what it reads:
    // B is shown, A is not.
    host->exec("INSERT INTO send_report (serv_no, cust_name, process) VALUES ('B', 'x''y', 1), ('A', '', 4)");
    auto* view = new Tview_report;
    view->show();
    click(view, "ProcessButton");
    const QAbstractItemModel* grid = view->findChild<QTableView*>("JobGrid")->model();
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->index(0, 1).data().toString(), "x'y");
    delete view;
}

TEST_P(HostPublish, AFailedSnapshotKeepsTheHostsRows) {
    if (!host)
        return;
    std::vector<hostpublish::Job> jobs;
    // i % 5 spreads 900 jobs evenly, 180 for each process value. Dropping process 4 leaves 720.
    for (int i = 0; i < 900; ++i)
        jobs.push_back({QStringLiteral("J%1").arg(i), "n", i % 5, "", 1});
    // The callback lets the report of 400 pass and throws at 720, when rows have already been
    // written. The old row can return only if the delete and the inserts share one transaction.
    EXPECT_THROW(hostpublish::publishJobs(*host, jobs, [](int n) {
                     if (n > 400)
                         throw db::DbError("failed");
                 }),
                 db::DbError);
    EXPECT_EQ(hostRows(), QStringList{"OLD0000001||4||0"});
    std::vector<int> progress;
    hostpublish::publishJobs(*host, jobs, [&](int n) { progress.push_back(n); });
    EXPECT_EQ(host->scalar("SELECT COUNT(*) FROM send_report").toInt(), 720); // no status 4
    EXPECT_EQ(host->scalar("SELECT COUNT(*) FROM send_report WHERE process >= 4").toInt(), 0);
    // Progress is a running total: one report at 400 and one at the end, not one for each job.
    EXPECT_EQ(progress, (std::vector<int>{400, 720}));

    // The host table missing: refused inside the transaction.
    host->exec("DROP TABLE send_report");
    auto* send = new Tsend_report;
    send->show();
    click(send, "ProcessButton");
    click(send, "SendButton");
    EXPECT_EQ(messages.last(), HostJobsWindow::Failed);
    delete send;
    // The host cannot be reached.
    settings::writeHostConnectionString(inst.appPath(), "DRIVER={SQLite3};Database=/nonexistent/x.s3db;");
    // The folder does not exist, so SQLite cannot create the file and connecting itself fails,
    // which has its own message apart from Failed.
    send = new Tsend_report;
    click(send, "ProcessButton");
    click(send, "SendButton");
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่สามารถ Connect Host ได้..."));
    delete send;
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostPublish, ::testing::ValuesIn(tamra::test::testedKinds()),
                         [](const auto& info) { return tamra::test::kindLabel(info.param); });

} // namespace
