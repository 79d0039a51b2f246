// The branch code window: the code kept in "data_tamra.abs", and the program end after a save.
#include "core/modules.h"
#include "core/rights.h"
#include "core/sharedstate.h"
#include "core/tmain.h"
#include "registers/modules.h"
#include "registers/tref_branch.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace tamra;
using tamra::registers::TRef_Branch;
using tamra::test::ScriptedMessages;
using tamra::test::TempInstallation;

namespace {

// Runs the branch code window "N18" inside a real TMAIN on a temporary installation and checks
// what a save writes, shows and closes. SetUp registers the modules before it builds TMAIN and
// grants every right; TearDown destroys TMAIN first, then clears the module list and the shared
// state, so no window outlives what it was made from. The tests press buttons by object name and
// read the stored code back through TRef_Branch::readCode(), independent of the text on screen.
class Branch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(inst.ok()) << inst.error().toStdString();
        registers::registerModules();
        main = std::make_unique<TMAIN>(inst.workingFolder());
        rights::Rights all;
        all.fill(true);
        main->applyUserRights(all);
        messages.clear();
    }
    void TearDown() override {
        main.reset();
        modules::clear();
        resetShared();
    }
    // The menu item never becomes enabled; the window is opened as the item's handler would.
    QWidget* open() {
        QWidget* w = modules::create(QStringLiteral("N18"), main.get());
        if (!w)
            return nullptr;
        QMdiSubWindow* sub = main->mdiArea()->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        return w;
    }
    int children() {
        // A sub-window with WA_DeleteOnClose is deleted through a deferred delete, which waits for
        // an event loop that the test doesn't run. Delivering those events here keeps a closed
        // window from being counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return int(main->mdiArea()->subWindowList().size());
    }
    static void click(QWidget* w, const char* name) { w->findChild<QAbstractButton*>(name)->click(); }
    static bool enabled(QWidget* w, const char* name) {
        return w->findChild<QAbstractButton*>(name)->isEnabled();
    }
    static QLineEdit* entry(QWidget* w) { return w->findChild<QLineEdit*>("BranchCode"); }

    ScriptedMessages messages;
    TempInstallation inst;
    std::unique_ptr<TMAIN> main;
};

} // namespace

TEST_F(Branch, SaveStoresTheCodeAndEndsTheProgram) {
    const QString before = TRef_Branch::readCode();
    QWidget* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(entry(w)->text(), before);
    EXPECT_TRUE(enabled(w, "EditButton"));
    EXPECT_FALSE(enabled(w, "SaveButton"));

    // Cancel keeps the typed character on screen and stores nothing.
    click(w, "EditButton");
    entry(w)->setText("7");
    click(w, "CancelButton");
    EXPECT_EQ(entry(w)->text(), "7");
    EXPECT_EQ(TRef_Branch::readCode(), before);

    click(w, "EditButton");
    entry(w)->selectAll();
    // The selection makes insert() replace the "7" kept from the cancelled edit. Of " 2 " just the
    // first character fits, a blank, and it is not trimmed away.
    entry(w)->insert(" 2 "); // one character
    EXPECT_EQ(entry(w)->text(), " ");
    entry(w)->setText("2");
    click(w, "SaveButton");
    EXPECT_EQ(messages.texts(), QStringList{TRef_Branch::savedMessage("2")});
    EXPECT_EQ(TRef_Branch::readCode(), "2");
    EXPECT_EQ(children(), 0); // no quit question, every window closed

    // The next run shows it; an empty entry stores the empty text.
    main = std::make_unique<TMAIN>(inst.workingFolder());
    // This TMAIN is a new object on the same folder, so it needs the rights that SetUp gave the
    // first one. The old window went with the old TMAIN, hence the fresh open() below.
    rights::Rights all;
    all.fill(true);
    main->applyUserRights(all);
    w = open();
    EXPECT_EQ(entry(w)->text(), "2");
    click(w, "EditButton");
    entry(w)->clear();
    click(w, "SaveButton");
    EXPECT_EQ(TRef_Branch::readCode(), "");
}

TEST_F(Branch, FailedSaveKeepsTheProgramRunning) {
    QWidget* w = open();
    ASSERT_NE(w, nullptr);
    // The data file goes after the window has opened, so the save is what meets the missing file.
    // ASSERT, because with the file still there the save could succeed and the checks below would
    // mean nothing.
    ASSERT_TRUE(QFile::remove(TRef_Branch::filePath()));
    click(w, "EditButton");
    entry(w)->setText("3");
    click(w, "SaveButton");
    EXPECT_EQ(messages.texts(), QStringList{TRef_Branch::SaveFailed});
    // The window is still in the MDI area, so the failed save did not end the program, and Save
    // stays enabled for another try.
    EXPECT_EQ(children(), 1);
    EXPECT_TRUE(enabled(w, "SaveButton"));
}
