// Closing the main program: the questions, the backup copy by the day of the month, the advice,
// and the end asked for by another window.
#include "core/backup.h"
#include "core/closequery.h"
#include "core/modules.h"
#include "core/rights.h"
#include "core/sharedstate.h"
#include "core/tmain.h"
#include "platform/clock.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <filesystem>
#include <functional>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace tamra;
using tamra::test::ScriptedMessages;
using tamra::test::TempInstallation;
using tamra::ui::Answer;

namespace {

// Pins the program's clock to 18:00 on the given day, so that the day number in the name of the
// copy is known beforehand. Fixtures call setFixed({}) in TearDown so that the date does not carry
// over into the next test.
void onDay(int year, int month, int day) {
    tamra::clock::setFixed(QDateTime(QDate(year, month, day), QTime(18, 0)));
}

// Opening the file as a database and counting its rows proves more than that it exists: a copy
// that is cut short or empty fails here.
int saleRows(const QString& file) {
    auto c = db::Connection::openLocal(file, true);
    return c->scalar(QStringLiteral("SELECT COUNT(*) FROM sale")).toInt();
}

// Folders are left out, a missing folder gives an empty list, and the names come in text order.
QStringList backupFolder(const QString& appPath) {
    return QDir(appPath + "backup").entryList(QDir::Files);
}

// Tests that call makeCopy directly and pass the date in. Each test has its own installation, so
// the copies of one are never seen by another.
class Backup : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(inst.ok()) << inst.error().toStdString(); }
    void TearDown() override { tamra::clock::setFixed({}); }
    void addSale(const QString& no) {
        inst.connect()->exec(QStringLiteral("INSERT INTO sale (sale_no, sale_name) VALUES (?, 'x')"), {no});
    }
    TempInstallation inst;
};

} // namespace

TEST_F(Backup, CopyIsNamedByTheDayAndReplacesLastMonths) {
    const QString app = inst.appPath();
    ASSERT_TRUE(QDir().mkpath(app + "backup"));
    addSale("001");
    // The result converts to true on success. Of the date, just the day goes into the name,
    // without a leading zero: 5 March gives tamraservice5.s3db.
    EXPECT_TRUE(backup::makeCopy(app, "3", QDate(2024, 3, 5)));
    const QString copy = app + "backup/tamraservice5.s3db";
    EXPECT_EQ(backup::copyPath(app, QDate(2024, 3, 5)), copy);
    EXPECT_EQ(saleRows(copy), 1);

    addSale("002");
    // 5 April leads to the same path as 5 March. The count going from 1 to 2 shows that the old
    // copy was replaced and not kept.
    EXPECT_TRUE(backup::makeCopy(app, "3", QDate(2024, 4, 5)));
    EXPECT_EQ(saleRows(copy), 2);
    EXPECT_TRUE(backup::makeCopy(app, "3", QDate(2024, 4, 30)));
    // The order is that of text, not of numbers: "30" comes before "5" because '3' sorts before
    // '5'.
    EXPECT_EQ(backupFolder(app), (QStringList{"tamraservice30.s3db", "tamraservice5.s3db"}));
}

TEST_F(Backup, MissingFolderIsCreatedAndTheCopyIsOwnerOnly) {
    const QString app = inst.appPath();
    ASSERT_FALSE(QFileInfo::exists(app + "backup"));
    // The folder is missing in the first pass only; the second finds it in place but without a
    // copy.
    for (const char* kind : {"3", "4"}) {
        SCOPED_TRACE(kind);
        const backup::CopyResult r = backup::makeCopy(app, kind, QDate(2024, 3, 5));
        EXPECT_TRUE(r) << r.detail.toStdString();
        const QString copy = app + "backup/tamraservice5.s3db";
        EXPECT_EQ(saleRows(copy), 0);
        namespace fs = std::filesystem;
        // Compared for equality, so one extra bit for group or others fails the test.
        EXPECT_EQ(fs::status(copy.toStdString()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(backupFolder(app), QStringList{"tamraservice5.s3db"});
        // Removed so that the next kind has to create the file itself and cannot inherit the
        // permissions of this one.
        ASSERT_TRUE(QFile::remove(copy));
    }
}

TEST_F(Backup, EveryFailureSaysWhatAndWhy) {
    const QString app = inst.appPath();
    // The cases share one installation and build on each other, so their order matters. The first
    // leaves a file called "backup", the second removes it and puts a folder in the way of the
    // copy, and the third deletes the database with that folder still there. NoSource in the last
    // case therefore also shows that a missing source is reported ahead of a blocked target.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        backup::CopyFailure failure;
        QString named;
    };
    const std::vector<Case> cases{
        {"a file where the folder should be",
         [&] {
             QFile f(app + "backup");
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         backup::CopyFailure::NoFolder, app + "backup"},
        {"a folder in place of the day's copy",
         [&] {
             QFile::remove(app + "backup");
             // The inner folder keeps the obstacle from being empty, so neither a rename over it
             // nor a plain remove can clear it.
             ASSERT_TRUE(QDir().mkpath(app + "backup/tamraservice5.s3db/inside"));
         },
         backup::CopyFailure::NotWritten, app + "backup/tamraservice5.s3db"},
        {"no database file",
         [&] { ASSERT_TRUE(QFile::remove(app + "tamraservice.s3db")); },
         backup::CopyFailure::NoSource, app + "tamraservice.s3db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        const backup::CopyResult r = backup::makeCopy(app, "3", QDate(2024, 3, 5));
        EXPECT_EQ(r.failure, c.failure);
        for (bool thai : {true, false}) {
            const QString text = backup::copyFailedMessage(r, thai);
            EXPECT_TRUE(text.startsWith(thai ? "สำรองข้อมูลไม่สำเร็จ" : "Backup failed")) << text.toStdString();
            EXPECT_TRUE(text.contains(c.named)) << text.toStdString();
        }
        // The line break in detail separates the reason from what comes before it. NoSource is
        // exempt from having one.
        if (c.failure != backup::CopyFailure::NoSource)
            EXPECT_TRUE(r.detail.contains('\n')) << "no reason given: " << r.detail.toStdString();
        EXPECT_TRUE(backupFolder(app).isEmpty()); // no temporary file is left behind
    }
}

TEST_F(Backup, UnwritableFolderIsReported) {
    // Root may write whatever the mode says, so the copy would succeed and the test would prove
    // nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "file modes do not stop root";
    const QString app = inst.appPath();
    ASSERT_TRUE(QDir().mkpath(app + "backup"));
    // Read and execute without write: the folder can be entered and listed, but no file can be
    // created in it.
    QFile::setPermissions(app + "backup", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const backup::CopyResult r = backup::makeCopy(app, "3", QDate(2024, 3, 5));
    // Write access is given back before the checks, so the folder does not stay locked when one of
    // them fails.
    QFile::setPermissions(app + "backup", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(r.failure, backup::CopyFailure::NotWritten);
    EXPECT_TRUE(r.detail.contains('\n'));
}

TEST_F(Backup, FailedCopyKeepsTheOldOne) {
    const QString app = inst.appPath();
    ASSERT_TRUE(QDir().mkpath(app + "backup"));
    addSale("001");
    ASSERT_TRUE(backup::makeCopy(app, "3", QDate(2024, 3, 7)));
    // The database file is damaged: the snapshot fails and last month's copy stays whole.
    QFile f(app + "tamraservice.s3db");
    // 8192 bytes of 'z' carry no SQLite header, so the file is there but cannot be read as a
    // database.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(8192, 'z'));
    f.close();
    // Day 7 again, so this attempt aims at the March copy. The one sale still in it and the single
    // file name show that it was neither overwritten nor joined by a partial file.
    EXPECT_FALSE(backup::makeCopy(app, "3", QDate(2024, 4, 7)));
    EXPECT_EQ(saleRows(app + "backup/tamraservice7.s3db"), 1);
    EXPECT_EQ(backupFolder(app), QStringList{"tamraservice7.s3db"});
}

TEST_F(Backup, OtherKindsCopyTheFileAsItIs) {
    const QString app = inst.appPath();
    ASSERT_TRUE(QDir().mkpath(app + "backup"));
    EXPECT_TRUE(backup::makeCopy(app, "4", QDate(2024, 1, 31)));
    QFile a(app + "tamraservice.s3db"), b(app + "backup/tamraservice31.s3db");
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Kind "4" is held to equal bytes, which is stricter than the row counts used for kind "3".
    EXPECT_EQ(a.readAll(), b.readAll());
}

namespace {

// A window inside the frame that may refuse the end.
class Busy : public QWidget, public CloseQuery {
public:
    // Set by a test to make mayClose answer no; asked counts the calls, so a test can tell that
    // the window was consulted exactly once.
    bool refuse = false;
    int asked = 0;
    bool mayClose() override {
        ++asked;
        return !refuse;
    }
};

// Starts each test with a real main window, one Busy window open inside it and the date fixed at
// the 5th, so a copy would be tamraservice5.s3db.
class Closing : public ::testing::Test {
protected:
    void SetUp() override {
        resetShared();
        ASSERT_TRUE(inst.ok());
        ASSERT_TRUE(QDir().mkpath(inst.appPath() + "backup"));
        main = std::make_unique<TMAIN>(inst.workingFolder());
        // The shared state was reset above, so this path can only have been filled in while the
        // main window was built.
        ASSERT_EQ(shared().AppPath, inst.appPath());
        messages.clear();
        onDay(2024, 6, 5);
        // Must be registered before the menu item is triggered. The lambda holds this fixture,
        // which is why TearDown clears the registry.
        tamra::modules::registerFactory("mmservice",
                                        [this](QWidget*) -> QWidget* { return child = new Busy; });
        // A QAction that is disabled ignores trigger(), so the rights are granted before the item
        // is used.
        rights::Rights all;
        all.fill(true);
        main->applyUserRights(all);
        main->menuItem("mmservice")->trigger();
        ASSERT_EQ(main->mdiArea()->subWindowList().size(), 1);
    }
    void TearDown() override {
        // The window goes first, while the factories, the clock and the shared state it may use
        // are still in place.
        main.reset();
        tamra::modules::clear();
        tamra::clock::setFixed({});
        resetShared();
    }
    bool copied() { return QFileInfo::exists(inst.appPath() + "backup/tamraservice5.s3db"); }
    int children() {
        // No event loop runs here, so closed subwindows would wait for their deferred delete and
        // still be counted. After this call the child pointer may dangle if its window was closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return main->mdiArea()->subWindowList().size();
    }

    ScriptedMessages messages;
    TempInstallation inst;
    std::unique_ptr<TMAIN> main;
    Busy* child = nullptr;
};

} // namespace

TEST_F(Closing, NoKeepsTheProgramAndItsWindows) {
    struct Case {
        const char* lang;
        QString question;
    };
    for (const Case& c : {Case{"0", backup::QuitQuestionThai}, Case{"1", backup::QuitQuestionEnglish}}) {
        SCOPED_TRACE(c.lang);
        shared().LangCode = QString::fromLatin1(c.lang);
        messages.clear();
        // A single answer is enough: No ends the closing at the first question, and the same
        // window serves the next language.
        messages.answers = {Answer::No};
        EXPECT_FALSE(main->close());
        EXPECT_EQ(messages.texts(), QStringList{c.question});
        EXPECT_EQ(children(), 1);
        EXPECT_FALSE(copied());
    }
}

TEST_F(Closing, YesThenBackupQuestionThenAdvice) {
    struct Case {
        const char* lang;
        Answer backup;
        QStringList shown;
        bool copy;
    };
    // The first answer is Yes in every case, the second is the one in the table. With "0" and No,
    // three texts appear and nothing is copied; with "1" and Yes, the copy is made; with "2"
    // neither answer is used and just the advice is shown.
    const std::vector<Case> cases{
        {"0",
         Answer::No,
         {backup::QuitQuestionThai, backup::backupQuestionThai(inst.appPath()), backup::BackupAdvice},
         false},
        {"1",
         Answer::Yes,
         {backup::QuitQuestionEnglish, backup::BackupQuestionEnglish, backup::BackupAdvice},
         true},
        {"2", Answer::Yes, {backup::BackupAdvice}, false}, // no question in another language
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // The first pass uses the window from SetUp. Later ones need a new window, because each
        // pass ends by destroying its own.
        if (!main) {
            main = std::make_unique<TMAIN>(inst.workingFolder());
            rights::Rights all;
            all.fill(true);
            main->applyUserRights(all);
            main->menuItem("mmservice")->trigger();
        }
        // Case "1" leaves a copy behind, which would make case "2" look as if it had copied.
        QFile::remove(inst.appPath() + "backup/tamraservice5.s3db");
        // Set after the window is built, since building it writes to the shared state.
        shared().LangCode = QString::fromLatin1(c.lang);
        messages.clear();
        messages.answers = {Answer::Yes, c.backup};
        EXPECT_TRUE(main->close());
        EXPECT_EQ(messages.texts(), c.shown);
        EXPECT_EQ(copied(), c.copy);
        EXPECT_EQ(children(), 0);
        main.reset();
    }
}

TEST_F(Closing, AWindowThatRefusesStopsEverything) {
    child->refuse = true;
    EXPECT_FALSE(main->close());
    // No message at all means that the inner windows are asked before the quit question.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(children(), 1);
    EXPECT_EQ(child->asked, 1);
    // The end asked for by program skips the questions but still respects a refusal.
    main->requestProgramEnd();
    EXPECT_EQ(children(), 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Closing, EndAskedByAWindowSkipsTheQuestions) {
    tamra::requestProgramEnd();
    // Read before children(), which carries out the deferred deletes and would leave child
    // dangling.
    EXPECT_EQ(child->asked, 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(children(), 0);
    EXPECT_FALSE(copied());
}

TEST_F(Closing, ExitItemGoesThroughTheSameClose) {
    messages.answers = {Answer::No};
    main->menuItem("EXIT1")->trigger();
    EXPECT_EQ(messages.texts(), QStringList{backup::QuitQuestionThai});
    EXPECT_EQ(children(), 1);
}

TEST_F(Closing, BackupQuestionNamesThisInstallationsFolder) {
    const QString q = backup::backupQuestionThai(inst.appPath());
    // The letters xx stand in the text as they are; the day is not filled in.
    EXPECT_TRUE(q.contains(QDir::toNativeSeparators(inst.appPath() + "backup/tamraservicexx.s3db")));
    EXPECT_FALSE(q.contains("c:\\tamraservice50"));
    EXPECT_TRUE(q.startsWith("ต้องการสำรองข้อมูลนี้ตอนนี้ หรือไม่ ? (เฉพาะฐานข้อมูล SQlite เท่านั้น) ข้อมูลจะเก็บอยู่ที่ "));
    EXPECT_TRUE(q.endsWith(" อักษร xx คือวันที่ ที่ Backup เวลานำกลับมา Restore จะต้องลบ xx ออกก่อนจึงจะใช้ได้ "));
}

TEST_F(Closing, BackupWithoutItsFolderAndWithOneThatCannotBeWritten) {
    ASSERT_TRUE(QDir(inst.appPath() + "backup").removeRecursively());
    messages.answers = {Answer::Yes, Answer::Yes};
    EXPECT_TRUE(main->close());
    EXPECT_TRUE(copied());
    // Quit question, backup question and advice: a missing folder is created without a message of
    // its own.
    EXPECT_EQ(messages.shown.size(), 3u);

    // "backup" is taken by a file: the failure is shown, with the folder, before the advice.
    ASSERT_TRUE(QDir(inst.appPath() + "backup").removeRecursively());
    QFile blocker(inst.appPath() + "backup");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    main = std::make_unique<TMAIN>(inst.workingFolder());
    messages.clear();
    messages.answers = {Answer::Yes, Answer::Yes};
    EXPECT_TRUE(main->close());
    // The warning comes third, between the backup question and the advice, and a failed backup
    // does not keep the program open. ASSERT guards the indexes used below.
    ASSERT_EQ(messages.shown.size(), 4u);
    EXPECT_EQ(messages.shown[2].message.icon, tamra::ui::Icon::Warning);
    EXPECT_TRUE(messages.texts()[2].startsWith("สำรองข้อมูลไม่สำเร็จ"));
    EXPECT_TRUE(messages.texts()[2].contains(QDir::toNativeSeparators(inst.appPath() + "backup")));
    EXPECT_EQ(messages.texts()[3], backup::BackupAdvice);
}
