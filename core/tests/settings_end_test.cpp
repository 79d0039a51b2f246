// Windows that end the program (the system settings offer and the database-kind chooser) do it
// through the main window's close path, without its quit question.
#include "core/modules.h"
#include "core/rights.h"
#include "core/settingsmodules.h"
#include "core/sharedstate.h"
#include "core/tchoose_database.h"
#include "core/tmain.h"
#include "core/tref_sys_sql.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace tamra;
using tamra::test::ScriptedMessages;
using tamra::test::TempInstallation;
using tamra::ui::Answer;

namespace {

// Runs the real main window on a temporary installation, with each message box answered from
// messages. Members are destroyed in reverse order, and main is released by hand in TearDown, so
// the window goes while the installation folder still exists.
class ProgramEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(inst.ok()) << inst.error().toStdString();
        // The modules are registered before the main window is made, and so before a menu item is
        // triggered.
        registerSettingsModules();
        main = std::make_unique<TMAIN>(inst.workingFolder());
        // Every right is granted, so that no test depends on what a particular user may open.
        rights::Rights all;
        all.fill(true);
        main->applyUserRights(all);
        // Messages from the start-up are dropped; the tests compare the whole list of texts.
        messages.clear();
    }
    void TearDown() override {
        // The window goes first, while the modules and the shared state it works with are still
        // there.
        main.reset();
        modules::clear();
        resetShared();
    }
    // Triggers the menu item and returns the widget of the last subwindow, which in Qt's default
    // order is the one created last. Null when no subwindow is open.
    QWidget* openItem(const char* item) {
        main->menuItem(item)->trigger();
        const auto subs = main->mdiArea()->subWindowList();
        return subs.isEmpty() ? nullptr : subs.last()->widget();
    }
    // A closing window may go through queued events and a deferred delete. The wait runs the
    // former and sendPostedEvents forces the latter, so the count holds no window that is already
    // on its way out.
    int children() {
        QTest::qWait(20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return int(main->mdiArea()->subWindowList().size());
    }
    QString kindFile() {
        QFile f(inst.appPath() + "App_Database.txt");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
    }
    static void click(QWidget* w, const char* name) {
        QAbstractButton* b = w->findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }

    ScriptedMessages messages;
    TempInstallation inst;
    std::unique_ptr<TMAIN> main;
};

} // namespace

TEST_F(ProgramEnd, SystemSettingsYesEndsTheProgramNoKeepsIt) {
    QWidget* w = openItem("mmref_sys");
    ASSERT_NE(w, nullptr);
    openItem("mmCheck_Head");
    // Two windows are now open, and the settings window is made the active one again before its
    // save.
    main->mdiArea()->setActiveSubWindow(main->mdiArea()->subWindowList().first());
    click(w, "EditButton");
    messages.answers = {Answer::No};
    click(w, "SaveButton");
    EXPECT_EQ(messages.last(), TRef_Sys_Sql::RestartQuestion);
    EXPECT_EQ(children(), 2);

    click(w, "EditButton");
    messages.clear();
    messages.answers = {Answer::Yes};
    click(w, "SaveButton");
    EXPECT_EQ(messages.texts(), QStringList{TRef_Sys_Sql::RestartQuestion}); // no quit question
    EXPECT_EQ(children(), 0);
}

TEST_F(ProgramEnd, ChooserWritesTheKindAndEndsTheProgram) {
    const QString dialect = shared().DbDialect;
    ASSERT_EQ(kindFile(), "3");
    auto* w = qobject_cast<TChoose_Database*>(openItem("mmchoose_database"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->selectedItem(), 3); // "SqLITE"

    // The reserved item cannot be saved.
    click(w, "Item3");
    click(w, "SaveButton");
    EXPECT_EQ(messages.texts(), (QStringList{TChoose_Database::Reserved, TChoose_Database::ChooseAgain}));
    EXPECT_EQ(kindFile(), "3");
    EXPECT_EQ(children(), 1);

    messages.clear();
    click(w, "Item1");
    click(w, "SaveButton");
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral("คุณเลือกใช้ฐานข้อมูล PostgreSQL "), TChoose_Database::WillRestart}));
    EXPECT_EQ(kindFile(), "4");
    EXPECT_EQ(shared().DbDialect, dialect); // the new kind waits for the restart
    EXPECT_EQ(children(), 0);
}

TEST_F(ProgramEnd, ChooserCancelEndsWithoutWritingAndAMissingFileOpensNothing) {
    QWidget* w = openItem("mmchoose_database");
    ASSERT_NE(w, nullptr);
    click(w, "Item2");
    click(w, "CloseButton");
    EXPECT_EQ(kindFile(), "3");
    EXPECT_EQ(children(), 0);

    EXPECT_EQ(TChoose_Database::itemForDigit("2"), 1);
    EXPECT_EQ(TChoose_Database::itemForDigit("9"), 3);
    // Without the file there is no kind to show: create() gives null and exactly one message.
    ASSERT_TRUE(QFile::remove(inst.appPath() + "App_Database.txt"));
    messages.clear();
    EXPECT_EQ(TChoose_Database::create(), nullptr);
    EXPECT_EQ(messages.texts().size(), 1);
}
