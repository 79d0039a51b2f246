// The register window's behaviour that every people register shares, run on each register
// and each database kind.
#include "registers/tests/registerfixture.h"

#include "registers/envelope.h"
#include "registers/registerrules.h"
#include "registers/tref_cust_sql.h"
#include "registers/tref_maker_sql.h"
#include "registers/tref_sale_sql.h"
#include "registers/tref_supply_sql.h"
#include "service/jobs/tref_cust_serv.h"

#include <QPointer>

using namespace tamra::test;
using tamra::registers::RegisterWindow;
using tamra::ui::Answer;

namespace {

// The tests compare these texts in full, so the trailing spaces in some of them matter.
const QString kMissingCode = QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... ");
const QString kDuplicate = QStringLiteral("รหัสข้อมูลซ้ำ ...");
const QString kSaveFailed = QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
const QString kCancelled = QStringLiteral("ข้อมูล ถูกยกเลิก... ");
const QString kDeleteQuestion = QStringLiteral("ต้องการลบข้อมูลนี้ ?");

// Holds what differs between the registers, so that one test body can serve them all. A new
// register joins the suite by adding an entry to registerCases().
struct RegisterCase {
    std::string label;
    std::function<RegisterWindow*()> make;
    QString table;
    QString prefix; // column prefix: cust_, sale_, mak_
    bool hasTelephoneKey;
    bool searchListGrid;     // the grid holds a search list (else the register rows)
    bool opensAtLast;        // technicians
    QStringList zeroColumns; // numeric columns a plain Add + Save stores as 0
    // Null means the register has no such field to test, as with the supplier;
    // RefusedSaveKeepsTheTypedValues then stops before its number part.
    const char* badNumberField;
    // The first name must be the field that has the focus after Add. Enter in the last one goes on
    // to Button8 while adding.
    QStringList enterOrder;
    QString col(const char* name) const { return prefix + QLatin1String(name); }
};

// Table and prefix do not identify a register: customer and service_customer share both, yet
// differ in their grid and in the Enter order, where only customer has Edit3. The supplier has its
// own table with cust_ columns.
std::vector<RegisterCase> registerCases() {
    const QStringList customerOrder = {"DBEdit1", "Edit2",       "DBEdit2",  "Edit3",   "DBEdit3",
                                       "DBEdit4", "DBEdit6",     "DBEdit11", "DBEdit9", "DBEdit5",
                                       "Edit1",   "DBComboBox1", "DBEdit8",  "DBEdit7", "Memo1"};
    return {
        {"customer",
         [] { return new tamra::registers::TRef_Cust_Sql; },
         "customer",
         "cust_",
         true,
         true,
         false,
         {"cust_disc"},
         "DBEdit8",
         customerOrder},
        {"supplier",
         [] { return new tamra::registers::TRef_Supply_Sql; },
         "supply",
         "cust_",
         false,
         true,
         false,
         {"cust_disc"},
         nullptr,
         {"DBEdit1", "Edit2", "DBEdit2", "Edit3", "DBEdit3", "DBEdit4", "DBEdit6", "DBEdit11", "DBEdit9",
          "DBEdit5", "DBComboBox1", "DBEdit7"}},
        {"staff",
         [] { return new tamra::registers::TRef_Sale_Sql; },
         "sale",
         "sale_",
         false,
         true,
         false,
         {"salary", "sale_com"},
         "DBEdit8",
         {"DBEdit1", "DBEdit2", "DBEdit3", "DBEdit4", "DBEdit6", "DBEdit11", "DBEdit9", "Edit1", "DBEdit8",
          "DBEdit7"}},
        {"technician",
         [] { return new tamra::registers::TRef_Maker_Sql; },
         "maker",
         "mak_",
         false,
         false,
         true,
         {"salary", "mak_com"},
         "DBEdit7",
         {"DBEdit1", "DBEdit2", "DBEdit3", "DBEdit4", "DBEdit6", "DBEdit11", "DBEdit9", "DBEdit8",
          "DBEdit7"}},
        {"service_customer",
         [] { return new tamra::service::TRef_Cust_Serv; },
         "customer",
         "cust_",
         true,
         false,
         false,
         {"cust_disc"},
         "DBEdit8",
         {"DBEdit1", "Edit2", "DBEdit2", "DBEdit3", "DBEdit4", "DBEdit6", "DBEdit11", "DBEdit9", "DBEdit5",
          "Edit1", "DBComboBox1", "DBEdit8", "DBEdit7", "Memo1"}},
    };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RegisterCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const RegisterCase& c, std::ostream* os) {
    *os << c.label;
}

using Param = std::tuple<DbKind, RegisterCase>;

// Prepares a database with three records for one pair of database kind and register. The window is
// not opened here but by open(), so that a test can first change the data the window will read.
class RegisterTemplate : public testing::TestWithParam<Param> {
protected:
    void SetUp() override {
        if (tamra::test::skipWithoutServer(std::get<0>(GetParam())))
            return;
        db = std::make_unique<RegisterDb>(std::get<0>(GetParam()));
        const RegisterCase& c = rc();
        // Code order A1, B2, C3; name order B2 (Alpha), C3 (Bravo), A1 (Cobra).
        const QList<QStringList> rows = {
            {"A1", "Cobra", "0811"}, {"B2", "Alpha", "0822"}, {"C3", "Bravo", "0833"}};
        // Table and column names cannot be bound as SQL parameters, so they are put into the text,
        // while the values are bound. The single arg() call with all eight strings replaces %1 to
        // %8 in one pass.
        for (const auto& r : rows)
            db->c->exec(
                QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7, %8) VALUES (?, ?, ?, ?, ?, ?, ?)")
                    .arg(c.table, c.col("no"), c.col("name"), c.col("tel"), c.col("add1"), c.col("add2"),
                         c.col("add4"), c.col("zip")),
                {r[0], r[1], r[2], QStringLiteral("1 Main Rd ") + r[0], QStringLiteral("Soi 3"),
                 QStringLiteral("Bangkok"), QStringLiteral("10110")});
        if (c.prefix == QLatin1String("cust_"))
            db->c->exec(QStringLiteral("UPDATE %1 SET cust_cre = ?").arg(c.table), {QStringLiteral("30 ว.")});
    }
    // The window goes before the database it was working on. w is still null when the set-up was
    // skipped or the test did not reach open().
    void TearDown() override {
        if (w)
            delete w.data();
        db.reset();
    }
    const RegisterCase& rc() const { return std::get<1>(GetParam()); }
    RegisterWindow* open() {
        w = rc().make();
        showActive(w);
        return w;
    }
    QString code() const { return text(w, "DBEdit1"); }
    // Walks with the navigator from the first record, at most five steps. The ASSERT returns only
    // from this helper: after a miss the calling test records the failure and carries on with the
    // wrong record.
    void goTo(const QString& c) {
        click(w, "First");
        for (int i = 0; i < 5 && code() != c; ++i)
            click(w, "Next");
        ASSERT_EQ(code(), c);
    }

    std::unique_ptr<RegisterDb> db;
    ScriptedMessages messages;
    // Becomes null by itself if the window is destroyed during a test, so TearDown cannot delete
    // it twice.
    QPointer<RegisterWindow> w;
};

TEST_P(RegisterTemplate, AddSavesTheRecordAndShowsIt) {
    open();
    EXPECT_EQ(code(), rc().opensAtLast ? "C3" : "A1");
    EXPECT_FALSE(enabled(w, "Button8"));
    EXPECT_FALSE(enabled(w, "SpeedButton6"));

    click(w, "SpeedButton1");
    EXPECT_EQ(w->registerMode(), "add");
    EXPECT_EQ(code(), "");
    EXPECT_EQ(text(w, "DBEdit2"), "");
    for (const char* b : {"SpeedButton1", "SpeedButton3", "SpeedButton4", "SpeedButton11", "SpeedButton9",
                          "SpeedButton2", "BitBtn1", "DBNavigator1"})
        EXPECT_FALSE(enabled(w, b)) << b;
    EXPECT_TRUE(enabled(w, "Button8"));
    EXPECT_EQ(focusName(), "DBEdit1");

    // In text order B10 falls between A1 and B2. The new record is therefore neither first nor
    // last, and seeing its code after the save shows that the window went looking for it.
    QTest::keyClicks(child<QLineEdit>(w, "DBEdit1"), "B10");
    setText(w, "DBEdit2", QStringLiteral("สมศรี ใจดี"));
    click(w, "Button8");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|").toStdString();

    EXPECT_EQ(w->registerMode(), "normal");
    EXPECT_EQ(code(), "B10");
    EXPECT_EQ(text(w, "DBEdit2"), QStringLiteral("สมศรี ใจดี"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                            .arg(rc().col("name"), rc().table, rc().col("no")),
                        {"B10"})
                  .toString(),
              QStringLiteral("สมศรี ใจดี"));
    for (const QString& col : rc().zeroColumns)
        EXPECT_EQ(
            db->value(
                  QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 'B10'").arg(col, rc().table, rc().col("no")))
                .toDouble(),
            0.0)
            << col.toStdString();
    EXPECT_TRUE(enabled(w, "SpeedButton1"));
    EXPECT_FALSE(enabled(w, "Button8"));
}

// The name is filled in and only the code is left out, so the refusal can be put down to the code
// alone. The focus goes to the code field and the add stays open for a correction.
TEST_P(RegisterTemplate, SaveWithoutCodeIsRefused) {
    open();
    click(w, "SpeedButton1");
    setText(w, "DBEdit2", QStringLiteral("Nobody"));
    click(w, "Button8");
    EXPECT_EQ(messages.texts(), QStringList{kMissingCode});
    EXPECT_EQ(focusName(), "DBEdit1");
    EXPECT_EQ(w->registerMode(), "add");
    EXPECT_EQ(db->count(rc().table), 3);
}

TEST_P(RegisterTemplate, UsedCodeIsRefusedOnLeavingTheFieldAndAtSave) {
    open();
    click(w, "SpeedButton1");
    QTest::keyClicks(child<QLineEdit>(w, "DBEdit1"), "B2");
    // Moving the focus away is what triggers the check. A used code brings the focus back and
    // disables Save, so Save stays out of reach until another code is entered.
    child<QWidget>(w, "DBEdit2")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(messages.texts(), QStringList{kDuplicate});
    EXPECT_FALSE(enabled(w, "Button8"));
    EXPECT_EQ(focusName(), "DBEdit1");

    setText(w, "DBEdit1", "N2");
    child<QWidget>(w, "DBEdit2")->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(enabled(w, "Button8"));
    // The free code N2 enables Save again and adds no second message.
    EXPECT_EQ(messages.texts().size(), 1);

    // Back to a used code, saved without leaving the field (the accelerator key).
    setText(w, "DBEdit1", "C3");
    // The focus is still in the code field, so the check on leaving it has not run for C3. The
    // refusal that follows has to come from the check made at the save.
    ASSERT_EQ(focusName(), "DBEdit1");
    click(w, "Button8");
    EXPECT_EQ(messages.texts(), (QStringList{kDuplicate, kDuplicate}));
    EXPECT_FALSE(enabled(w, "Button8"));
    EXPECT_EQ(w->registerMode(), "add");
    EXPECT_EQ(db->count(rc().table), 3);
    EXPECT_EQ(db->count(rc().table, rc().col("no") + " = 'C3'"), 1);
}

// The update has to find its row by the old code, B2, while writing the new one. The checks show
// that the row was renamed and not copied, that its address came along, and that A1 was not
// touched.
TEST_P(RegisterTemplate, EditCanChangeTheCode) {
    open();
    goTo("B2");
    click(w, "SpeedButton3");
    EXPECT_EQ(w->registerMode(), "edit");
    setText(w, "DBEdit1", "B9");
    click(w, "Button8");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(db->count(rc().table, rc().col("no") + " = 'B2'"), 0);
    EXPECT_EQ(db->value(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 'B9'")
                            .arg(rc().col("add1"), rc().table, rc().col("no")))
                  .toString(),
              "1 Main Rd B2");
    EXPECT_EQ(db->count(rc().table), 3);
    EXPECT_EQ(db->value(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 'A1'")
                            .arg(rc().col("name"), rc().table, rc().col("no")))
                  .toString(),
              "Cobra");
    EXPECT_EQ(code(), "B9"); // back at the remembered position
    EXPECT_EQ(w->registerMode(), "normal");
}

TEST_P(RegisterTemplate, DeleteAsksAndShowsTheLastRecord) {
    open();
    goTo("A1");
    // One answer is scripted, for the first question. The second click finds none left, and the
    // record is deleted, so an unscripted question counts as Yes here.
    messages.answers = {Answer::No};
    click(w, "SpeedButton4");
    EXPECT_EQ(messages.texts(), QStringList{kDeleteQuestion});
    EXPECT_EQ(db->count(rc().table), 3);

    click(w, "SpeedButton4"); // Yes
    EXPECT_EQ(db->count(rc().table, rc().col("no") + " = 'A1'"), 0);
    EXPECT_EQ(db->count(rc().table), 2);
    // After A1 is gone the window shows the last record, C3, and not the neighbouring B2.
    EXPECT_EQ(code(), "C3");
}

TEST_P(RegisterTemplate, CancelWritesNothing) {
    open();
    goTo("A1");
    click(w, "SpeedButton1");
    QTest::keyClicks(child<QLineEdit>(w, "DBEdit1"), "Z9");
    click(w, "SpeedButton6");
    EXPECT_EQ(messages.texts(), QStringList{kCancelled});
    EXPECT_EQ(w->registerMode(), "normal");
    EXPECT_EQ(db->count(rc().table), 3);
    // Cancelling returns the entry fields to browsing, where the code can be read but not typed
    // over.
    EXPECT_TRUE(child<QLineEdit>(w, "DBEdit1")->isReadOnly());
    // Technicians: no position remembered yet, so the current record (A1) stays; others: the last.
    EXPECT_EQ(code(), rc().opensAtLast ? "A1" : "C3");
}

TEST_P(RegisterTemplate, RefusedSaveKeepsTheTypedValues) {
    open();
    goTo("B2");
    click(w, "SpeedButton3");
    setText(w, "DBEdit2", "Changed");
    // Another workstation deletes the record meanwhile.
    db->c->exec(QStringLiteral("DELETE FROM %1 WHERE %2 = 'B2'").arg(rc().table, rc().col("no")));
    // The UPDATE finds no row any more, which the database does not treat as an error. The window
    // must notice it, stay in edit mode and not insert the record anew; the count of 2 checks the
    // last point.
    click(w, "Button8");
    EXPECT_EQ(messages.texts(), QStringList{kSaveFailed});
    EXPECT_EQ(w->registerMode(), "edit");
    EXPECT_EQ(text(w, "DBEdit2"), "Changed");
    EXPECT_EQ(db->count(rc().table), 2);
    // No moving to another record over the typed values.
    EXPECT_FALSE(enabled(w, "DBNavigator1"));
    EXPECT_TRUE(enabled(w, "Button8"));

    if (!rc().badNumberField)
        return;
    // The edit has to be cancelled before Add can be used. Cancelling shows a message of its own,
    // which is cleared so that the checks below see only those of the saves.
    click(w, "SpeedButton6");
    messages.clear();
    click(w, "SpeedButton1");
    setText(w, "DBEdit1", "N5");
    // No number, no finite number, or one that the field could not show back in full (the
    // record would be cut short by its next display and edit).
    QStringList bad = {"1x", "inf", "nan"};
    // This probes how many characters the field takes. If fewer than six remain, 1e5 and .1234
    // still fit as typed, but written out as 100000 and 0.1234 they need six, so the field could
    // not show them in full.
    setText(w, rc().badNumberField, "1234567");
    if (text(w, rc().badNumberField).size() < 6)
        bad << "1e5"
            << ".1234";
    // N5 is entered once and serves all the passes, because each refused save leaves the window in
    // add mode with its typed values.
    for (const QString& typed : bad) {
        messages.clear();
        setText(w, rc().badNumberField, typed);
        click(w, "Button8");
        EXPECT_EQ(messages.texts(), QStringList{kSaveFailed}) << typed.toStdString();
        EXPECT_EQ(w->registerMode(), "add");
        EXPECT_EQ(text(w, rc().badNumberField), typed);
        EXPECT_EQ(db->count(rc().table, rc().col("no") + " = 'N5'"), 0) << typed.toStdString();
    }
}

TEST_P(RegisterTemplate, AddOrEditFromTheSearchPanelTypesOnTheRecordPage) {
    open();
    goTo("B2");
    // Both ways into typing are tried from the open panel. The cancel at the end of each pass
    // restores browsing, so that the next pass can open the panel again.
    for (const char* button : {"SpeedButton1", "SpeedButton3"}) {
        SCOPED_TRACE(button);
        click(w, "BitBtn1");
        ASSERT_TRUE(child<QWidget>(w, "Panel3")->isVisible());
        click(w, button);
        // The panel's return button would put the toolbar back to browsing in the middle of
        // the add or edit: the panel goes, the fields to type in show.
        EXPECT_FALSE(child<QWidget>(w, "Panel3")->isVisible());
        EXPECT_TRUE(child<QWidget>(w, "DBEdit2")->isVisible());
        EXPECT_FALSE(enabled(w, "SpeedButton1"));
        EXPECT_TRUE(enabled(w, "SpeedButton6"));
        click(w, "SpeedButton6");
    }
    // The loop only cancels, so this last run checks that an add begun from the panel also reaches
    // the database.
    click(w, "BitBtn1");
    click(w, "SpeedButton1");
    setText(w, "DBEdit1", "N9");
    setText(w, "DBEdit2", "Typed");
    click(w, "Button8");
    EXPECT_EQ(w->registerMode(), "normal");
    EXPECT_EQ(db->value(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 'N9'")
                            .arg(rc().col("name"), rc().table, rc().col("no")))
                  .toString(),
              "Typed");
}

TEST_P(RegisterTemplate, OpenGridOfTheRowsFollowsADelete) {
    // Only the technician and service_customer cases go further, since their grid shows the
    // register rows themselves.
    if (rc().searchListGrid)
        return; // a search list is read when a key is chosen
    open();
    goTo("B2");
    click(w, "BitBtn1");
    messages.answers = {Answer::Yes};
    click(w, "SpeedButton4");
    // A1 and C3 remain, so C3 moves up to grid row 1. The window's own count and that of the
    // grid's model are checked separately, as both have to follow the delete.
    ASSERT_EQ(w->rowCount(), 2);
    ASSERT_EQ(grid(w)->model()->rowCount(), 2);
    EXPECT_EQ(gridText(w, 1, 0), "C3");
    // A click on a row makes that very record current.
    clickGridCell(w, 0, 0);
    EXPECT_EQ(code(), "A1");
}

// One code names one record whatever its letter case: the window refuses the twin, and so does
// the database (for a save that slips past the window, such as an Edit that renames).
TEST_P(RegisterTemplate, CodesThatDifferOnlyInCaseAreOneCode) {
    open();
    click(w, "SpeedButton1");
    setText(w, "DBEdit1", "a1");
    child<QWidget>(w, "DBEdit2")->setFocus(); // leaving the code field
    EXPECT_EQ(messages.texts(), QStringList{kDuplicate});
    EXPECT_FALSE(enabled(w, "Button8"));
    messages.clear();
    setText(w, "DBEdit1", "b2");
    click(w, "SpeedButton6");
    messages.clear();

    // Spaces alone count as no code, just like an empty field.
    for (const QString& blank : {QStringLiteral("   "), QStringLiteral("")}) {
        click(w, "SpeedButton1");
        setText(w, "DBEdit1", blank);
        child<QAbstractButton>(w, "Button8")->setEnabled(true); // as the accelerator reaches it
        click(w, "Button8");
        EXPECT_EQ(messages.texts(), QStringList{kMissingCode}) << blank.size();
        EXPECT_EQ(focusName(), "DBEdit1");
        EXPECT_EQ(w->registerMode(), "add");
        click(w, "SpeedButton6");
        messages.clear();
    }

    goTo("B2");
    click(w, "SpeedButton3");
    setText(w, "DBEdit1", "c3");
    click(w, "Button8");
    // The refused rename is reported as kSaveFailed and not as kDuplicate, unlike the same clash
    // while adding. The record keeps its old code B2, and the edit stays open.
    EXPECT_EQ(messages.texts(), QStringList{kSaveFailed});
    EXPECT_EQ(w->registerMode(), "edit");
    EXPECT_EQ(db->count(rc().table), 3);
    EXPECT_EQ(db->count(rc().table, rc().col("no") + " = 'B2'"), 1);
    // This insert bypasses the window, which shows that the database itself takes a1 and A1 for
    // the same code. It has to hold on each database kind under test.
    EXPECT_THROW(db->c->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES ('a1')").arg(rc().table, rc().col("no"))),
                 tamra::db::DbError);
}

// Entry limits count characters and never split one; a NUL, which would cut the text on its
// way to the database, is refused; a stored text longer than its entry is shown and kept whole.
TEST_P(RegisterTemplate, TextReachesTheDatabaseUnchanged) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    // This ten-character code is longer than the window lets anyone type, so it is inserted
    // directly, and before open() so that the window reads it.
    db->c->exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES ('D123456789', 'Long')")
                    .arg(rc().table, rc().col("no"), rc().col("name")));
    // The UPDATE of the set-up ran before this row existed. Without a WHERE clause it now gives
    // the new row the same cust_cre as the others.
    if (rc().prefix == QLatin1String("cust_"))
        db->c->exec(QStringLiteral("UPDATE %1 SET cust_cre = ?").arg(rc().table), {QStringLiteral("30 ว.")});
    open();
    click(w, "SpeedButton1");
    // The code field takes eight characters: seven letters and the emoji fit, and the X is cut.
    // Counted in UTF-16 units the text would already have nine before the X, and a cut after eight
    // would leave half of the emoji.
    setText(w, "DBEdit1", QStringLiteral("ABCDEFG") + emoji + QStringLiteral("X"));
    EXPECT_EQ(text(w, "DBEdit1"), QStringLiteral("ABCDEFG") + emoji);
    QTest::keyClicks(child<QLineEdit>(w, "DBEdit1"), "Y"); // full: typing adds nothing
    EXPECT_EQ(text(w, "DBEdit1"), QStringLiteral("ABCDEFG") + emoji);

    setText(w, "DBEdit2", QStringLiteral("Before") + QChar(0) + QStringLiteral("After"));
    click(w, "Button8");
    EXPECT_EQ(messages.texts(), QStringList{kSaveFailed});
    // The focus moves to the field that holds the NUL, so the user can see which text was refused.
    EXPECT_EQ(focusName(), "DBEdit2");
    EXPECT_EQ(w->registerMode(), "add");
    messages.clear();
    setText(w, "DBEdit2", QStringLiteral("Smile ") + emoji);
    click(w, "Button8");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(db->value(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(rc().col("name"), rc().table,
                                                                           rc().col("no")),
                        {QStringLiteral("ABCDEFG") + emoji})
                  .toString(),
              QStringLiteral("Smile ") + emoji);
    EXPECT_EQ(text(w, "DBEdit1"), QStringLiteral("ABCDEFG") + emoji);

    // A NUL in the code is a code that cannot be stored.
    click(w, "SpeedButton1");
    setText(w, "DBEdit1", QStringLiteral("Z") + QChar(0) + QStringLiteral("9"));
    child<QAbstractButton>(w, "Button8")->setEnabled(true);
    click(w, "Button8");
    // The message is the one for a missing code, not the general save failure that a NUL in the
    // name gives.
    EXPECT_EQ(messages.texts(), QStringList{kMissingCode});
    click(w, "SpeedButton6");
    messages.clear();

    // A ten-character code (written by another program) survives an edit of its record.
    click(w, "First");
    for (int i = 0; i < 10 && code() != "D123456789"; ++i)
        click(w, "Next");
    ASSERT_EQ(code(), "D123456789");
    click(w, "SpeedButton3");
    setText(w, "DBEdit2", "Longer");
    click(w, "Button8");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|").toStdString();
    // The condition needs the full ten-character code and the new name in the same row, so it
    // fails if the edit shortened the code to the eight characters the field takes.
    EXPECT_EQ(db->count(rc().table, rc().col("no") + " = 'D123456789' AND " + rc().col("name") + " = 'Longer'"),
              1);
}

TEST_P(RegisterTemplate, EnterMovesThroughTheFieldsInOrder) {
    open();
    click(w, "SpeedButton1");
    const QStringList& order = rc().enterOrder;
    ASSERT_EQ(focusName(), order.first());
    for (int i = 1; i < order.size(); ++i) {
        // Enter goes to whichever widget has the focus, not to the expected one. One wrong step
        // therefore also shifts the steps after it, and the first failure reported is the one to
        // look at.
        pressEnter(QApplication::focusWidget());
        EXPECT_EQ(focusName(), order[i]) << "after " << order[i - 1].toStdString();
    }
    pressEnter(QApplication::focusWidget());
    EXPECT_EQ(focusName(), "Button8");

    // While browsing the last field keeps the focus.
    click(w, "SpeedButton6");
    // The byte array from toLatin1() lives until the end of the full expression, so the pointer is
    // valid for the whole call.
    child<QWidget>(w, order.last().toLatin1().constData())->setFocus();
    pressEnter(QApplication::focusWidget());
    EXPECT_EQ(focusName(), order.last());
}

// The grid reads its rows a page at a time: over several pages, a located row is the one the
// grid selects, rows without a name come first, and letter case only matters for the order.
TEST_P(RegisterTemplate, SearchFindsTheRightRowOverManyPages) {
    struct Row {
        QString code;
        QVariant name;
    };
    // Kept in code order: the three records of the set-up, then R000 to R259 as they are inserted.
    // The grids that show the register rows are compared with this list.
    std::vector<Row> rows = {{"A1", "Cobra"}, {"B2", "Alpha"}, {"C3", "Bravo"}};
    {
        tamra::db::Transaction tx(*db->c);
        for (int i = 0; i < 260; ++i) {
            const QString code = QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0'));
            // The numbers run against the codes: R000 is "name 259" and R001 is "Name 258". Code
            // order and name order thus differ widely, and a row located in the wrong order is
            // noticed.
            QVariant name = QStringLiteral("%1 %2").arg(i % 2 ? "Name" : "name").arg(259 - i, 3, 10,
                                                                                      QLatin1Char('0'));
            // R007, R107 and R207 get no name.
            if (i % 100 == 7)
                name = QVariant(QMetaType::fromType<QString>()); // NULL
            db->c->exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                            .arg(rc().table, rc().col("no"), rc().col("name")),
                        {code, name});
            rows.push_back({code, name});
        }
        tx.commit();
    }
    // The list order: NULL names first, then by name (byte order here), then by code.
    std::vector<Row> byName = rows;
    // Upper case sorts before lower case in this comparison, so all "Name" rows come before the
    // "name" rows. Equal names, such as the three NULL ones, are ordered by code.
    std::sort(byName.begin(), byName.end(), [](const Row& a, const Row& b) {
        if (a.name.isNull() != b.name.isNull())
            return a.name.isNull();
        const int c = a.name.toString().compare(b.name.toString());
        return c != 0 ? c < 0 : a.code < b.code;
    });
    // The two lists give different answers for the same prefix. For "NAME 01" the first match by
    // name is "Name 010" of R249, while in code order it is "name 019" of R240. NULL names are
    // passed over.
    auto firstMatch = [](const std::vector<Row>& in, const QString& prefix) {
        for (const Row& r : in)
            if (!r.name.isNull() && r.name.toString().startsWith(prefix, Qt::CaseInsensitive))
                return r.code;
        return QString();
    };
    open();
    click(w, "BitBtn1"); // name key
    QAbstractItemModel* m = grid(w)->model();
    // The three records of the set-up and the 260 added ones. The model has to report the full
    // number at once although it reads by pages, and the last row is therefore 262.
    ASSERT_EQ(m->rowCount(), 263);
    const char* back = rc().searchListGrid ? "Button4" : "BitBtn4";
    for (const QString& prefix : {QStringLiteral("NAME 01"), QStringLiteral("name 25"), QStringLiteral("bra")}) {
        SCOPED_TRACE(prefix.toStdString());
        setText(w, "Edit101", prefix);
        const QString expected = rc().searchListGrid ? firstMatch(byName, prefix) : firstMatch(rows, prefix);
        const int row = grid(w)->currentIndex().row();
        ASSERT_GE(row, 0);
        EXPECT_EQ(gridText(w, row, 0), expected);
        // The rows around it are the grid's neighbours in its order.
        const std::vector<Row>& order = rc().searchListGrid ? byName : rows;
        // The row below the match is read next, from the grid and from the list, so it has to
        // exist. The row above is compared only when there is one.
        ASSERT_LT(row + 1, int(order.size()));
        EXPECT_EQ(order[row].code, expected);
        EXPECT_EQ(gridText(w, row + 1, 0), order[row + 1].code);
        if (row > 0)
            EXPECT_EQ(gridText(w, row - 1, 0), order[row - 1].code);
        click(w, back);
        EXPECT_EQ(code(), expected);
        click(w, "BitBtn1");
    }
    if (rc().searchListGrid) {
        EXPECT_EQ(gridText(w, 0, 1), ""); // a NULL name, first
        // The three rows without a name lead the list, and R007 has the lowest code among them.
        EXPECT_EQ(gridText(w, 0, 0), "R007");
        // The last name is "name 259", which belongs to R000, the first of the added codes.
        EXPECT_EQ(gridText(w, 262, 0), byName.back().code);
    } else {
        EXPECT_EQ(gridText(w, 262, 0), "R259");
    }
}

TEST_P(RegisterTemplate, SearchByEachKey) {
    open();
    goTo("A1");
    struct Step {
        int key;
        QString typed;
        QString found;
    };
    // The numbers are those of the radio buttons: 0 searches by code, 1 by name and 2 by
    // telephone. With the register rows "b2" is typed in lower case to find B2.
    std::vector<Step> steps = {{0, rc().searchListGrid ? "B" : "b2", "B2"}, {1, "Br", "C3"}};
    if (rc().hasTelephoneKey)
        steps.push_back({2, "0822", "B2"});
    const char* back = rc().searchListGrid ? "Button4" : "BitBtn4";
    for (const Step& s : steps) {
        click(w, "BitBtn1");
        ASSERT_TRUE(child<QWidget>(w, "Panel3")->isVisible());
        child<QAbstractButton>(w, QStringLiteral("RadioGroup1_%1").arg(s.key).toLatin1().constData())
            ->click();
        const QString before = code();
        // A text without a match must leave the current record where it is, in both kinds of grid.
        QTest::keyClicks(child<QLineEdit>(w, "Edit101"), "zz"); // matches nothing
        EXPECT_EQ(code(), before);
        setText(w, "Edit101", s.typed);
        // A search list leaves the entry fields alone until the return button.
        if (rc().searchListGrid)
            EXPECT_EQ(code(), before);
        else
            EXPECT_EQ(code(), s.found) << s.key;
        click(w, back);
        EXPECT_FALSE(child<QWidget>(w, "Panel3")->isVisible());
        EXPECT_EQ(code(), s.found) << s.key;
        // Starts the next key from A1, which none of the searches looks for, so a search that does
        // nothing cannot pass by already standing on its target.
        click(w, "First");
    }
}

TEST_P(RegisterTemplate, GridKeysMoveTheSearchRow) {
    open();
    goTo("A1");
    click(w, "BitBtn1"); // name key
    QTableView* grid = tamra::test::grid(w);
    grid->setFocus();
    // One step down from the top row means Bravo (C3) in a list by name but B2 among the register
    // rows, so the same key press tells the two kinds of grid apart.
    QTest::keyClick(grid, Qt::Key_Down);
    if (rc().searchListGrid) {
        // List by name: Alpha (B2), Bravo (C3), Cobra (A1); Enter copies the row the keys reached.
        EXPECT_EQ(code(), "A1");
        pressEnter(grid);
        EXPECT_EQ(text(w, "Edit101"), "Bravo");
        click(w, "Button4");
        EXPECT_EQ(code(), "C3");
    } else {
        // The register rows themselves: the record follows at once.
        EXPECT_EQ(code(), "B2");
        click(w, "BitBtn4");
        EXPECT_EQ(code(), "B2");
    }
}

TEST_P(RegisterTemplate, FailedRefreshKeepsTheRows) {
    open();
    goTo("B2");
    // Without its table the next read fails with a real database error. The window must report it
    // once and keep showing what it had already read.
    db->c->exec(QStringLiteral("DROP TABLE %1").arg(rc().table));
    click(w, "SpeedButton11");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].message.icon, tamra::ui::Icon::Critical);
    EXPECT_EQ(code(), "B2"); // the record shown stays
}

TEST_P(RegisterTemplate, EnvelopeOfTheCurrentRecord) {
    // The sender's data is set before the window opens. The padded name and the blank first
    // address line are there to test how spaces are treated.
    db->c->exec(
        QStringLiteral("UPDATE Sorvigsys SET OF_NAME = '  Shop  ', OF_ADD1 = ' ', OF_ADD2 = 'Road 2', "
                       "OF_ADD4 = 'Bangkok', OF_ZIP = '10110'"));
    open();
    goTo("B2");
    const auto t = w->envelopeForCurrent();
    EXPECT_EQ(t.heading, QStringLiteral("กรุณาส่ง"));
    EXPECT_EQ(t.senderName, "Shop");
    // The sender's name loses its outer spaces, but the blank first address part still leaves one
    // space at the front of this line. Trimming the finished line would break the check.
    EXPECT_EQ(t.senderLine, " Road 2 Bangkok 10110");
    EXPECT_EQ(t.name, "Alpha");
    EXPECT_EQ(t.line1, "1 Main Rd B2");
    EXPECT_EQ(t.line2, "Soi 3");
    // The fourth address column and the postcode share the last line, separated by a space.
    EXPECT_EQ(t.line3, "Bangkok 10110");
}

// Runs each test for each pairing of database kind and register. The label follows the kind in the
// test name, which is why service_customer is written with an underscore: GoogleTest allows no
// spaces or hyphens there.
INSTANTIATE_TEST_SUITE_P(Registers, RegisterTemplate,
                         testing::Combine(testing::ValuesIn(testedKinds()),
                                          testing::ValuesIn(registerCases())),
                         [](const testing::TestParamInfo<Param>& i) {
                             return kindLabel(std::get<0>(i.param)) + "_" + std::get<1>(i.param).label;
                         });

} // namespace
