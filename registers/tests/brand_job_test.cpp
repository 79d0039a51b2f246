// The brand and job registers: their departures from the register template.
#include "registers/tests/registerfixture.h"

#include "registers/tref_brand.h"
#include "registers/tref_job.h"

#include <QPointer>
#include <QTableView>

using namespace tamra::test;
using tamra::registers::RegisterWindow;
using tamra::ui::Answer;

namespace {

// Drives the brand and job windows through their widgets, once for each database kind, and
// compares the messages, the entry fields and the stored rows. Every test starts from the same
// three brands and three jobs, written over the fixture's own connection. That connection also
// reads the tables back and plays the other workstation, so the checks see what was really stored
// rather than what the window shows.
const QString kSaveFailed = QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");

class SmallRegisters : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        // Returning here leaves db and w null; TearDown copes, since deleting a null pointer and
        // resetting an empty unique_ptr do nothing.
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RegisterDb>(GetParam());
        // The tests rely on these names: "Alpha" is a prefix of "Alphabet", and the three sort as
        // Alphabet, Beta, Gamma, so one press of Next reaches Beta.
        for (const char* b : {"Alphabet", "Beta", "Gamma"})
            db->c->exec(QStringLiteral("INSERT INTO brand (brand) VALUES (?)"), {QString::fromLatin1(b)});
        for (const char* j : {"J1", "J2", "K9"})
            db->c->exec(QStringLiteral("INSERT INTO job_table (job_no, job_name) VALUES (?, ?)"),
                        {QString::fromLatin1(j), QStringLiteral("งาน ") + QString::fromLatin1(j)});
    }
    void TearDown() override {
        // The window has a database connection of its own, so it goes before the RegisterDb. A
        // test may already have deleted it; the QPointer is then null and nothing is deleted
        // twice.
        delete w.data();
        db.reset();
    }
    // Takes over the window for TearDown to delete. The fixture tracks one window at a time, so a
    // test that opens a second must delete the first, or it would leak.
    RegisterWindow* open(RegisterWindow* window) {
        w = window;
        showActive(w);
        return w;
    }
    QString gridCurrent() {
        auto* grid = child<QTableView>(w, "DBGrid2");
        const QModelIndex i = grid->currentIndex();
        // Reads column 0 of the current row, whichever column is current, and gives an empty
        // string when the grid has no current row.
        return i.isValid() ? grid->model()->index(i.row(), 0).data().toString() : QString();
    }
    QStringList brands() {
        QSqlQuery q = db->c->exec(QStringLiteral("SELECT brand FROM brand ORDER BY brand"));
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    }

    std::unique_ptr<RegisterDb> db;
    ScriptedMessages messages;
    QPointer<RegisterWindow> w;
};

TEST_P(SmallRegisters, BrandInsertShowsTheSavedBrandAndRefusesOneAlreadyThere) {
    open(new tamra::registers::TRef_Brand);
    EXPECT_FALSE(child<QLineEdit>(w, "DBEdit1")->isReadOnly());
    EXPECT_FALSE(child<QWidget>(w, "SpeedButton9")->isVisible());
    EXPECT_EQ(gridCurrent(), "Alphabet");
    click(w, "SpeedButton1");
    EXPECT_EQ(text(w, "DBEdit1"), "");
    click(w, "Button8");
    EXPECT_EQ(messages.last(), QStringLiteral("ข้อมูลไม่ครบ ...."));
    QTest::keyClicks(child<QLineEdit>(w, "DBEdit1"), "Alpha");
    pressEnter(child<QWidget>(w, "DBEdit1"));
    EXPECT_EQ(focusName(), "Button8");
    pressEnter(child<QWidget>(w, "Button8")); // Enter on Save saves
    EXPECT_EQ(w->registerMode(), "normal");
    EXPECT_EQ(text(w, "DBEdit1"), "Alpha"); // not "Alphabet", the first that begins with it
    EXPECT_EQ(gridCurrent(), "Alpha");

    click(w, "SpeedButton1");
    QTest::keyClicks(child<QLineEdit>(w, "DBEdit1"), "BETA");
    child<QWidget>(w, "SpeedButton6")->setFocus(); // leaving the entry checks nothing
    // The one message is the incomplete-data one from the empty save above; moving the focus to
    // Cancel added none.
    EXPECT_TRUE(messages.texts().size() == 1);
    // "BETA" differs from the stored "Beta" in case alone, which is enough for the save to be
    // refused.
    click(w, "Button8");
    EXPECT_EQ(messages.last(), kSaveFailed);
    EXPECT_EQ(brands(), (QStringList{"Alpha", "Alphabet", "Beta", "Gamma"}));
    messages.clear();
    click(w, "SpeedButton6"); // Cancel says nothing
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_P(SmallRegisters, BrandDeleteAndEditWorkOnTheCurrentBrand) {
    open(new tamra::registers::TRef_Brand);
    click(w, "Next");
    ASSERT_EQ(text(w, "DBEdit1"), "Beta");
    setText(w, "DBEdit1", QStringLiteral("Gamma")); // typed over while browsing
    // Delete goes by the current record, not by the text in the entry: Beta disappears although
    // the field reads "Gamma".
    click(w, "SpeedButton4");
    EXPECT_EQ(brands(), (QStringList{"Alphabet", "Gamma"}));
    EXPECT_EQ(text(w, "DBEdit1"), "Gamma"); // the last

    setText(w, "DBEdit1", QStringLiteral("typed"));
    // Edit reloads the stored brand, so text typed while browsing is dropped before editing
    // begins.
    click(w, "SpeedButton3");
    EXPECT_EQ(text(w, "DBEdit1"), "Gamma");
    EXPECT_EQ(focusName(), "DBEdit1");
    setText(w, "DBEdit1", QStringLiteral("Gamma2"));
    click(w, "Button8");
    EXPECT_EQ(brands(), (QStringList{"Alphabet", "Gamma2"}));

    // A brand renamed or deleted at another workstation meanwhile: the save fails.
    click(w, "SpeedButton3");
    // The row vanishes over the fixture's connection while the window is in its edit state. The
    // save must then fail, keep that state and not bring the brand back as a new "Gamma3" row.
    db->c->exec(QStringLiteral("DELETE FROM brand WHERE brand = 'Gamma2'"));
    setText(w, "DBEdit1", QStringLiteral("Gamma3"));
    click(w, "Button8");
    EXPECT_EQ(messages.last(), kSaveFailed);
    EXPECT_EQ(w->registerMode(), "edit");
    EXPECT_EQ(brands(), (QStringList{"Alphabet"}));
}

// One code, one record: a brand renamed onto another (in any letter case) is refused and nothing
// is written; Save stays usable after a refusal, so the corrected brand is saved at once. The
// job register refuses a code of another job in another case on Edit alike.
TEST_P(SmallRegisters, RenamedOntoAnotherIsRefusedAndSaveStaysUsable) {
    open(new tamra::registers::TRef_Brand);
    click(w, "Next");
    ASSERT_EQ(text(w, "DBEdit1"), "Beta");
    click(w, "SpeedButton3");
    setText(w, "DBEdit1", QStringLiteral("GAMMA"));
    click(w, "Button8");
    EXPECT_EQ(messages.texts(), QStringList{kSaveFailed});
    EXPECT_EQ(w->registerMode(), "edit");
    EXPECT_EQ(brands(), (QStringList{"Alphabet", "Beta", "Gamma"}));
    EXPECT_TRUE(enabled(w, "Button8"));
    setText(w, "DBEdit1", QStringLiteral("Delta"));
    click(w, "Button8");
    EXPECT_EQ(w->registerMode(), "normal");
    EXPECT_EQ(brands(), (QStringList{"Alphabet", "Delta", "Gamma"}));
    // Its own name in another case is no other brand.
    click(w, "SpeedButton3");
    setText(w, "DBEdit1", QStringLiteral("DELTA"));
    click(w, "Button8");
    EXPECT_EQ(w->registerMode(), "normal");
    EXPECT_EQ(brands(), (QStringList{"Alphabet", "DELTA", "Gamma"}));

    messages.clear();
    click(w, "SpeedButton1");
    setText(w, "DBEdit1", QStringLiteral("alphabet"));
    click(w, "Button8");
    EXPECT_EQ(messages.texts(), QStringList{kSaveFailed});
    EXPECT_TRUE(enabled(w, "Button8"));
    setText(w, "DBEdit1", QStringLiteral("Omega"));
    click(w, "Button8");
    EXPECT_EQ(w->registerMode(), "normal");
    EXPECT_EQ(brands(), (QStringList{"Alphabet", "DELTA", "Gamma", "Omega"}));

    // The job window replaces the brand window in w, so the brand window has to be deleted first.
    delete w.data();
    open(new tamra::registers::TRef_Job);
    messages.clear();
    click(w, "SpeedButton3"); // J1
    setText(w, "DBEdit1", QStringLiteral("k9"));
    click(w, "Button8");
    EXPECT_EQ(messages.texts(), QStringList{kSaveFailed});
    EXPECT_EQ(db->count("job_table", "job_no = 'J1'"), 1);
    // LOWER matches both "K9" and "k9"; a count of one shows that J1 was not turned into a second
    // record for the same code.
    EXPECT_EQ(db->count("job_table", "LOWER(job_no) = 'k9'"), 1);
}

TEST_P(SmallRegisters, BrandSearchFindsTheFirstThatBeginsWithTheText) {
    open(new tamra::registers::TRef_Brand);
    click(w, "BitBtn1");
    EXPECT_FALSE(child<QWidget>(w, "RadioGroup1")->isVisible());
    EXPECT_EQ(text(w, "Label101"), QStringLiteral("ชื่อสินค้าที่ต้องการค้นหา"));
    // The lower-case "ga" finds "Gamma", so the brand search ignores case. Enter then just moves
    // the focus to the return button; the panel stays open until that is clicked.
    QTest::keyClicks(child<QLineEdit>(w, "Edit101"), "ga");
    EXPECT_EQ(text(w, "DBEdit1"), "Gamma");
    pressEnter(child<QWidget>(w, "Edit101"));
    EXPECT_EQ(focusName(), "BitBtn4");
    click(w, "BitBtn4");
    EXPECT_FALSE(child<QWidget>(w, "Panel3")->isVisible());
    EXPECT_EQ(text(w, "DBEdit1"), "Gamma");
}

TEST_P(SmallRegisters, JobCodesAreOneWhateverTheirCase) {
    open(new tamra::registers::TRef_Job);
    EXPECT_EQ(text(w, "DBEdit1"), "J1");
    click(w, "SpeedButton1");
    QTest::keyClicks(child<QLineEdit>(w, "DBEdit1"), "j1");
    // Enter leaves the code field, which runs the duplicate check: "j1" meets the stored "J1", and
    // Save is switched off.
    pressEnter(child<QWidget>(w, "DBEdit1"));
    EXPECT_EQ(messages.last(), QStringLiteral("รหัสข้อมูลซ้ำ ..."));
    EXPECT_FALSE(enabled(w, "Button8"));
    EXPECT_EQ(db->count("job_table"), 3);

    setText(w, "DBEdit1", QStringLiteral("  "));
    // Calls the slot by name, so the blank-code check is reached whatever state Button8 is in. Two
    // blanks count as no code.
    QMetaObject::invokeMethod(w, "Button8Click");
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่มีข้อมูลรหัสงาน ... "));

    setText(w, "DBEdit1", QStringLiteral("J3"));
    setText(w, "DBEdit2", QStringLiteral("ล้างเครื่อง"));
    click(w, "Button8");
    EXPECT_EQ(text(w, "DBEdit1"), "J3");
    EXPECT_TRUE(enabled(w, "SpeedButton11"));
    // The codes are now J1, J2, J3 and K9, so Refresh moves from the new J3 to K9.
    click(w, "SpeedButton11"); // Refresh: the last task
    EXPECT_EQ(text(w, "DBEdit1"), "K9");

    click(w, "SpeedButton3");
    messages.clear();
    // Unlike the brand window, the job window reports a cancelled entry.
    click(w, "SpeedButton6");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ข้อมูล ถูกยกเลิก... ")});
    EXPECT_EQ(text(w, "DBEdit1"), "K9");
}

TEST_P(SmallRegisters, JobCancelWithAUsedCodeTypedCancels) {
    open(new tamra::registers::TRef_Job);
    click(w, "SpeedButton1");
    auto* code = child<QLineEdit>(w, "DBEdit1");
    QTest::keyClicks(code, "j1");
    ASSERT_TRUE(code->hasFocus());
    // The focus taken away from the whole window (a message box over a deactivated sub-window
    // clears it) is no leaving of the code field.
    code->clearFocus();
    EXPECT_TRUE(messages.texts().isEmpty());
    click(w, "SpeedButton6");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ข้อมูล ถูกยกเลิก... ")});
    EXPECT_EQ(w->registerMode(), "normal");
    EXPECT_EQ(db->count("job_table"), 3);

    // Leaving it for another field of the window still checks the code.
    click(w, "SpeedButton1");
    QTest::keyClicks(code, "J2");
    messages.clear();
    // The focus moves as if DBEdit2 had been clicked. The check refuses "J2" and takes the focus
    // back to the code field.
    child<QWidget>(w, "DBEdit2")->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("รหัสข้อมูลซ้ำ ...")});
    EXPECT_TRUE(code->hasFocus());
    EXPECT_FALSE(enabled(w, "Button8"));
}

TEST_P(SmallRegisters, SearchPanelsOpenWithinTheWindow) {
    // Both windows are created before the first pass, so the job window already exists while the
    // brand window is tested. Each pass deletes its own.
    for (RegisterWindow* r : {static_cast<RegisterWindow*>(new tamra::registers::TRef_Brand),
                              static_cast<RegisterWindow*>(new tamra::registers::TRef_Job)}) {
        open(r);
        const QSize before = w->size();
        click(w, "BitBtn1");
        // Lets pending layout and resize events run, so that a window growing to fit the panel
        // would show up in the size comparison.
        QCoreApplication::processEvents();
        EXPECT_TRUE(child<QWidget>(w, "Panel3")->isVisible());
        EXPECT_EQ(w->size(), before) << r->metaObject()->className();
        // With the panel open the smallest usable height must still fit the earlier one, or the
        // layout would push the window taller.
        EXPECT_TRUE(w->minimumSizeHint().height() <= before.height());
        delete w.data();
    }
}

TEST_P(SmallRegisters, JobSearchByCodeIgnoresCaseAndByNameTakesAPrefix) {
    open(new tamra::registers::TRef_Job);
    click(w, "BitBtn1");
    EXPECT_EQ(text(w, "Label101"), QStringLiteral("ชื่อที่ต้องการค้นหา"));
    // The search starts on the name: the seeded names are "งาน " plus the code, so "งาน K" is a
    // prefix of K9's name alone.
    setText(w, "Edit101", QStringLiteral("งาน K"));
    EXPECT_EQ(text(w, "DBEdit1"), "K9");
    // Switches the search key to the code, where "j2" finds "J2".
    click(w, "RadioGroup1_0");
    setText(w, "Edit101", QStringLiteral("j2"));
    EXPECT_EQ(text(w, "DBEdit1"), "J2");
    // In a search by code, Enter closes the panel at once and keeps the record found, whereas the
    // brand search waits for the return button.
    pressEnter(child<QWidget>(w, "Edit101"));
    EXPECT_FALSE(child<QWidget>(w, "Panel3")->isVisible());
    EXPECT_EQ(text(w, "DBEdit1"), "J2");
}

// Repeats each test for every kind that testedKinds() returns, with the kind's label in the test
// name so a failure tells which database it came from.
INSTANTIATE_TEST_SUITE_P(Kinds, SmallRegisters, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
