// The price-level steps window and the mixed-item groups window, on each database kind.
#include "registers/tests/registerfixture.h"

#include "registers/pricescales.h"
#include "registers/registerrules.h"
#include "registers/tfscale.h"
#include "registers/tfscale_mix.h"

#include <QPointer>
#include <QTableWidget>

using namespace tamra::test;
using tamra::registers::Tfscale;
using tamra::registers::Tfscale_mix;
using tamra::ui::Answer;

namespace {

// The tests compare these texts whole with the recorded message, so a changed space counts too:
// kSaveFailed ends in one.
const QString kIncomplete = QStringLiteral("ข้อมูลไม่ครบ ไม่สามารถบันทึกได้");
const QString kSaveFailed = QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
const QString kDuplicate = QStringLiteral("รหัสข้อมูลซ้ำ ...");
const QString kOutOfOrder = QStringLiteral("ข้อมูลจะต้องเท่ากับ หรือมากว่าระดับก่อนหน้านี้...");

// Each test runs once per database kind. It opens the window it needs after preparing rows, then
// compares the window's fields, the recorded messages and the stored rows.
class PriceScales : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        // A skip returns before db is made. GoogleTest still calls TearDown then, which copes
        // because the window pointers and db are all null.
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RegisterDb>(GetParam());
    }
    void TearDown() override {
        // The windows go before the database whose rows they show. Deleting a null QPointer does
        // nothing, so a test may open one window or neither.
        delete scale.data();
        delete mix.data();
        db.reset();
    }
    Tfscale* openScale() {
        scale = new Tfscale;
        showActive(scale);
        return scale;
    }
    Tfscale_mix* openMix() {
        mix = new Tfscale_mix;
        showActive(mix);
        return mix;
    }
    // The three prices are fixed at 10, 9 and 8, and later checks rely on them. The code is
    // inserted as given, so a test can store the same one twice.
    void addGroup(const char* code, double q1, double q2, double q3, const char* name = "G") {
        db->c->exec(QStringLiteral("INSERT INTO scale_mix (pro_mix, pro_qty1, pro_qty2, pro_qty3, pro_price1, "
                                   "pro_price2, pro_price3, attrib) VALUES (?, ?, ?, ?, 10, 9, 8, ?)"),
                    {QString::fromUtf8(code), q1, q2, q3, QString::fromUtf8(name)});
    }
    // Reads one row. A missing row gives an empty list, which can't equal five expected values, so
    // the comparison fails instead of passing on zeros.
    QStringList storedLevels() {
        QSqlQuery q = db->c->exec(QStringLiteral("SELECT SCALE1, SCALE2, SCALE3, SCALE4, SCALE5 FROM scale"));
        QStringList out;
        if (q.next())
            for (int i = 0; i < 5; ++i)
                out << tamra::registers::numberText(q.value(i).toDouble());
        return out;
    }
    // Needs openScale() first and at least five values. The temporary name buffer lives until the
    // setText call ends, so passing its constData() is valid.
    void typeLevels(const QStringList& values) {
        for (int i = 0; i < 5; ++i)
            setText(scale, QStringLiteral("DBEdit%1").arg(i + 1).toLatin1().constData(), values.at(i));
    }
    QStringList groupCodes() {
        QSqlQuery q = db->c->exec(QStringLiteral("SELECT pro_mix FROM scale_mix ORDER BY pro_mix"));
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    }

    std::unique_ptr<RegisterDb> db;
    ScriptedMessages messages;
    // QPointer turns null if the window is destroyed earlier, so TearDown can't delete it twice.
    QPointer<Tfscale> scale;
    QPointer<Tfscale_mix> mix;
};

TEST_P(PriceScales, StepsAreSavedWithoutOrderingAndRefusedWhenIncomplete) {
    openScale();
    EXPECT_EQ(text(scale, "DBEdit1"), "1");
    EXPECT_EQ(text(scale, "DBEdit5"), "48");
    EXPECT_TRUE(child<QLineEdit>(scale, "DBEdit1")->isReadOnly());
    EXPECT_FALSE(enabled(scale, "Button8"));

    click(scale, "SpeedButton3");
    EXPECT_EQ(scale->registerMode(), "edit");
    EXPECT_EQ(focusName(), "DBEdit1");
    EXPECT_FALSE(enabled(scale, "SpeedButton2"));
    // Enter runs round the five levels.
    QWidget* last = child<QWidget>(scale, "DBEdit5");
    // Starting from the last level shows the wrap: Enter on level 5 goes back to level 1.
    last->setFocus();
    pressEnter(last);
    EXPECT_EQ(focusName(), "DBEdit1");

    // 10 followed by 5 falls, yet this window stores it without a message. The groups window
    // refuses such an order.
    typeLevels({"10", "5", "1", "1", "1"});
    click(scale, "Button8");
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(storedLevels(), (QStringList{"10", "5", "1", "1", "1"}));
    EXPECT_EQ(scale->registerMode(), "normal");
    EXPECT_TRUE(child<QLineEdit>(scale, "DBEdit3")->isReadOnly());

    click(scale, "SpeedButton3");
    // An empty level and one that is no number fail differently: the first gives kIncomplete,
    // "abc" gives kSaveFailed. Both leave the window in edit mode and the stored row unchanged.
    setText(scale, "DBEdit4", QString());
    click(scale, "Button8");
    EXPECT_EQ(messages.last(), kIncomplete);
    setText(scale, "DBEdit4", QStringLiteral("abc"));
    click(scale, "Button8");
    EXPECT_EQ(messages.last(), kSaveFailed);
    EXPECT_EQ(scale->registerMode(), "edit");
    EXPECT_EQ(storedLevels(), (QStringList{"10", "5", "1", "1", "1"}));

    click(scale, "SpeedButton6"); // cancel shows the stored row again
    EXPECT_EQ(text(scale, "DBEdit4"), "1");
}

TEST_P(PriceScales, StepsSavedOverARowDeletedElsewhereFail) {
    openScale();
    click(scale, "SpeedButton3");
    // The row goes after Edit has been pressed, so the save has nothing to update. That must be
    // reported as a failure, with the typed values still open for editing.
    db->c->exec(QStringLiteral("DELETE FROM scale"));
    typeLevels({"1", "2", "3", "4", "5"});
    click(scale, "Button8");
    EXPECT_EQ(messages.last(), kSaveFailed);
    EXPECT_EQ(scale->registerMode(), "edit");
}

TEST_P(PriceScales, MixAddCopiesLevelsChecksOrderAndShowsTheLastGroup) {
    // A and C leave a gap for B. After B is saved the window shows C, which tells "last by code"
    // apart from "just added".
    addGroup("A", 1, 2, 3);
    addGroup("C", 1, 2, 3);
    openMix();
    EXPECT_EQ(text(mix, "DBEdit1"), "A");
    click(mix, "SpeedButton1");
    EXPECT_EQ(mix->registerMode(), "add");
    EXPECT_EQ(text(mix, "DBEdit2"), "1");
    EXPECT_FALSE(enabled(mix, "DBGrid1"));
    QTest::keyClicks(child<QLineEdit>(mix, "DBEdit1"), "B");
    auto* l1 = child<QLineEdit>(mix, "DBEdit2");
    l1->setFocus();
    l1->selectAll();
    // Typing in level 1 fills the levels after it, so 6 gives 6, 6, 6.
    QTest::keyClicks(l1, "6");
    EXPECT_EQ(text(mix, "DBEdit3"), "6");
    EXPECT_EQ(text(mix, "DBEdit4"), "6");

    // Leaving level 2 below level 1.
    auto* l2 = child<QLineEdit>(mix, "DBEdit3");
    l2->setFocus();
    l2->selectAll();
    // The copy from level 2 reaches level 3, leaving 6, 4, 4, which is out of order.
    QTest::keyClicks(l2, "4");
    EXPECT_EQ(text(mix, "DBEdit4"), "4");
    // Moving the focus on triggers the check, which reports the order and brings the focus back to
    // the level at fault.
    child<QWidget>(mix, "DBEdit5")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(messages.last(), kOutOfOrder);
    EXPECT_EQ(focusName(), "DBEdit3");

    // Save repeats the check: nothing is stored out of order.
    setText(mix, "DBEdit5", QStringLiteral("กลุ่มบี"));
    // Cleared so that the next message can only come from Save, not from leaving the field.
    messages.clear();
    click(mix, "Button8");
    EXPECT_EQ(messages.last(), kOutOfOrder);
    EXPECT_EQ(db->count("scale_mix"), 2);

    // 6, 12, 24 rises, so the same entry can now be saved without starting again.
    setText(mix, "DBEdit3", QStringLiteral("12"));
    setText(mix, "DBEdit4", QStringLiteral("24"));
    click(mix, "Button8");
    EXPECT_EQ(mix->registerMode(), "normal");
    EXPECT_EQ(groupCodes(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(text(mix, "DBEdit1"), "C"); // the last by code
    // A new group gets no prices: the sum is 0, where a row from addGroup would give 10 + 9 + 8 =
    // 27.
    EXPECT_EQ(db->value("SELECT pro_price1 + pro_price2 + pro_price3 FROM scale_mix WHERE pro_mix = 'B'").toDouble(),
              0.0);
    EXPECT_EQ(db->value("SELECT attrib FROM scale_mix WHERE pro_mix = 'B'").toString(), QStringLiteral("กลุ่มบี"));
}

// The group's name counts characters and a NUL in it is refused at the save.
TEST_P(PriceScales, MixNameTakesAnEmojiWholeAndRefusesANul) {
    addGroup("A", 1, 2, 3);
    openMix();
    click(mix, "SpeedButton3");
    // Four UTF-8 bytes make one character, which QString holds as two UTF-16 units. A cut between
    // them would break the comparison at the end.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x93\xB1");
    setText(mix, "DBEdit5", QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"));
    click(mix, "Button8");
    EXPECT_EQ(messages.last(), kSaveFailed);
    EXPECT_EQ(mix->registerMode(), "edit");
    setText(mix, "DBEdit5", QStringLiteral("กลุ่ม ") + emoji);
    click(mix, "Button8");
    EXPECT_EQ(mix->registerMode(), "normal");
    EXPECT_EQ(db->value("SELECT attrib FROM scale_mix WHERE pro_mix = 'A'").toString(), QStringLiteral("กลุ่ม ") + emoji);
}

TEST_P(PriceScales, MixCodesAreOneGroupWhateverTheirCaseOrBlanks) {
    addGroup("A01", 1, 2, 3);
    addGroup("B02", 1, 2, 3);
    openMix();
    // Adding: refused on leaving the code, and again by Save.
    click(mix, "SpeedButton1");
    // "a01" differs from the stored "A01" in case alone and still counts as the same code.
    QTest::keyClicks(child<QLineEdit>(mix, "DBEdit1"), "a01");
    child<QWidget>(mix, "DBEdit2")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(messages.last(), kDuplicate);
    EXPECT_FALSE(enabled(mix, "Button8"));
    setText(mix, "DBEdit5", QStringLiteral("x"));
    messages.clear();
    // Qt ignores a click on a disabled button, so the slot is called by name to reach the check
    // inside the save itself. It must stay invokable under this name.
    QMetaObject::invokeMethod(mix, "Button8Click");
    EXPECT_EQ(messages.last(), kDuplicate);
    // A code of blanks counts as empty, so the answer is kIncomplete and not kDuplicate.
    setText(mix, "DBEdit1", QStringLiteral("   "));
    QMetaObject::invokeMethod(mix, "Button8Click");
    EXPECT_EQ(messages.last(), kIncomplete);
    EXPECT_EQ(db->count("scale_mix"), 2);
    click(mix, "SpeedButton6");

    // Editing another group's code into one in use is refused; keeping its own is not.
    ASSERT_EQ(text(mix, "DBEdit1"), "A01");
    // Row 1 is the second group by code. The asserts around this stop the test before it could
    // edit the wrong group.
    mix->findChild<QTableWidget*>("DBGrid1")->setCurrentCell(1, 0);
    ASSERT_EQ(text(mix, "DBEdit1"), "B02");
    click(mix, "SpeedButton3");
    // The trailing blank is ignored in the comparison, so "A01 " collides with "A01".
    setText(mix, "DBEdit1", QStringLiteral("A01 "));
    messages.clear();
    click(mix, "Button8");
    EXPECT_EQ(messages.last(), kDuplicate);
    EXPECT_EQ(groupCodes(), (QStringList{"A01", "B02"}));
    // B02 is the edited group's own code; the duplicate check must leave out the row being edited.
    setText(mix, "DBEdit1", QStringLiteral("B02"));
    setText(mix, "DBEdit5", QStringLiteral("renamed"));
    click(mix, "Button8");
    EXPECT_EQ(mix->registerMode(), "normal");
    EXPECT_EQ(db->value("SELECT attrib FROM scale_mix WHERE pro_mix = 'B02'").toString(), "renamed");
    // The hidden prices stay as stored.
    EXPECT_EQ(db->value("SELECT pro_price1 FROM scale_mix WHERE pro_mix = 'B02'").toDouble(), 10.0);
    EXPECT_EQ(text(mix, "DBEdit1"), "B02");
}

TEST_P(PriceScales, MixDeleteRemovesTheCurrentRowOnly) {
    addGroup("A01", 1, 2, 3, "first");
    addGroup("A01", 5, 6, 7, "second"); // an older database may hold a code twice
    addGroup("B02", 1, 2, 3);
    // A product that uses the code shows at the end that deleting a group leaves products alone.
    db->c->exec(QStringLiteral("INSERT INTO product (pro_no, pro_name, pro_mix) VALUES ('P1', 'x', 'A01')"));
    openMix();
    ASSERT_EQ(text(mix, "DBEdit5"), "first");
    setText(mix, "DBEdit1", QStringLiteral("B02")); // typed over while browsing: not what is deleted
    // The scripted No covers the first click and all three rows stay. The second click has no
    // scripted answer left and deletes.
    messages.answers = {Answer::No};
    click(mix, "SpeedButton4");
    EXPECT_EQ(db->count("scale_mix"), 3);
    click(mix, "SpeedButton4");
    EXPECT_EQ(db->count("scale_mix"), 2);
    // The two rows left are "second" and B02. Deleting by code would have taken both A01 rows, and
    // deleting by the typed text would have taken B02.
    EXPECT_EQ(db->count("scale_mix", "attrib = 'first'"), 0);
    EXPECT_EQ(db->count("scale_mix", "pro_mix = 'B02'"), 1);
    EXPECT_EQ(text(mix, "DBEdit1"), "B02"); // the last row
    EXPECT_EQ(db->value("SELECT pro_mix FROM product WHERE pro_no = 'P1'").toString(), "A01");
}

TEST_P(PriceScales, MixEditOfAGroupDeletedElsewhereFails) {
    addGroup("A01", 1, 2, 3);
    openMix();
    click(mix, "SpeedButton3");
    db->c->exec(QStringLiteral("DELETE FROM scale_mix"));
    setText(mix, "DBEdit5", QStringLiteral("changed"));
    click(mix, "Button8");
    EXPECT_EQ(messages.last(), kSaveFailed);
    EXPECT_EQ(mix->registerMode(), "edit");
    // The failed save must not put the deleted group back as a new row.
    EXPECT_EQ(db->count("scale_mix"), 0);
}

// Edit puts the focus in the first level with its value selected, as the Enter order does, so
// that what is typed there replaces the value instead of being added to it.
TEST_P(PriceScales, EditTypesOverTheFirstLevel) {
    openScale();
    click(scale, "SpeedButton3");
    ASSERT_EQ(focusName(), "DBEdit1");
    // The keys go to whichever widget has the focus, as from a keyboard. Level 1 starts at 1, so
    // without the selection the result would hold both digits instead of 2.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    click(scale, "Button8");
    EXPECT_EQ(storedLevels(), (QStringList{"2", "6", "12", "24", "48"}));
}

// The label becomes part of the test name, so it must be unique per kind and use letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, PriceScales, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
