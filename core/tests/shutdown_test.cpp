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

#include <gtest/gtest.h>

using namespace tamra;
using tamra::test::ScriptedMessages;
using tamra::test::TempInstallation;
using tamra::ui::Answer;

namespace {

void onDay(int year, int month, int day) {
    tamra::clock::setFixed(QDateTime(QDate(year, month, day), QTime(18, 0)));
}

int saleRows(const QString& file) {
    auto c = db::Connection::openLocal(file, true);
    return c->scalar(QStringLiteral("SELECT COUNT(*) FROM sale")).toInt();
}

QStringList backupFolder(const QString& appPath) {
    return QDir(appPath + "backup").entryList(QDir::Files);
}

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
    EXPECT_TRUE(backup::makeCopy(app, "3", QDate(2024, 3, 5)));
    const QString copy = app + "backup/tamraservice5.s3db";
    EXPECT_EQ(backup::copyPath(app, QDate(2024, 3, 5)), copy);
    EXPECT_EQ(saleRows(copy), 1);

    addSale("002");
    EXPECT_TRUE(backup::makeCopy(app, "3", QDate(2024, 4, 5)));
    EXPECT_EQ(saleRows(copy), 2);
    EXPECT_TRUE(backup::makeCopy(app, "3", QDate(2024, 4, 30)));
    EXPECT_EQ(backupFolder(app), (QStringList{"tamraservice30.s3db", "tamraservice5.s3db"}));
}

TEST_F(Backup, NothingIsWrittenWithoutTheFolderOrTheFile) {
    const QString app = inst.appPath();
    EXPECT_FALSE(backup::makeCopy(app, "3", QDate(2024, 3, 5)));
    EXPECT_FALSE(QFileInfo::exists(app + "backup"));
    ASSERT_TRUE(QDir().mkpath(app + "backup"));
    ASSERT_TRUE(QFile::remove(app + "tamraservice.s3db"));
    EXPECT_FALSE(backup::makeCopy(app, "3", QDate(2024, 3, 5)));
    EXPECT_TRUE(backupFolder(app).isEmpty());
}

TEST_F(Backup, FailedCopyKeepsTheOldOne) {
    const QString app = inst.appPath();
    ASSERT_TRUE(QDir().mkpath(app + "backup"));
    addSale("001");
    ASSERT_TRUE(backup::makeCopy(app, "3", QDate(2024, 3, 7)));
    // The database file is damaged: the snapshot fails and last month's copy stays whole.
    QFile f(app + "tamraservice.s3db");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(8192, 'z'));
    f.close();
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
    EXPECT_EQ(a.readAll(), b.readAll());
}

namespace {

// A window inside the frame that may refuse the end.
class Busy : public QWidget, public CloseQuery {
public:
    bool refuse = false;
    int asked = 0;
    bool mayClose() override {
        ++asked;
        return !refuse;
    }
};

class Closing : public ::testing::Test {
protected:
    void SetUp() override {
        resetShared();
        ASSERT_TRUE(inst.ok());
        ASSERT_TRUE(QDir().mkpath(inst.appPath() + "backup"));
        main = std::make_unique<TMAIN>(inst.workingFolder());
        ASSERT_EQ(shared().AppPath, inst.appPath());
        messages.clear();
        onDay(2024, 6, 5);
        tamra::modules::registerFactory("mmservice",
                                        [this](QWidget*) -> QWidget* { return child = new Busy; });
        rights::Rights all;
        all.fill(true);
        main->applyUserRights(all);
        main->menuItem("mmservice")->trigger();
        ASSERT_EQ(main->mdiArea()->subWindowList().size(), 1);
    }
    void TearDown() override {
        main.reset();
        tamra::modules::clear();
        tamra::clock::setFixed({});
        resetShared();
    }
    bool copied() { return QFileInfo::exists(inst.appPath() + "backup/tamraservice5.s3db"); }
    int children() {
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
    const std::vector<Case> cases{
        {"0",
         Answer::No,
         {backup::QuitQuestionThai, backup::BackupQuestionThai, backup::BackupAdvice},
         false},
        {"1",
         Answer::Yes,
         {backup::QuitQuestionEnglish, backup::BackupQuestionEnglish, backup::BackupAdvice},
         true},
        {"2", Answer::Yes, {backup::BackupAdvice}, false}, // no question in another language
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        if (!main) {
            main = std::make_unique<TMAIN>(inst.workingFolder());
            rights::Rights all;
            all.fill(true);
            main->applyUserRights(all);
            main->menuItem("mmservice")->trigger();
        }
        QFile::remove(inst.appPath() + "backup/tamraservice5.s3db");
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
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(children(), 1);
    EXPECT_EQ(child->asked, 1);
    main->requestProgramEnd();
    EXPECT_EQ(children(), 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Closing, EndAskedByAWindowSkipsTheQuestions) {
    tamra::requestProgramEnd();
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
