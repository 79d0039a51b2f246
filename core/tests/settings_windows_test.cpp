// The business data, system settings and sales print settings windows, driven through their
// controls on each database kind.
#include "core/frames/settingswindow.h"
#include "core/sharedstate.h"
#include "core/tref_office_sql.h"
#include "core/tref_print.h"
#include "core/tref_sys_sql.h"
#include "platform/desktop.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace tamra;
using namespace tamra::settingswindow;
using tamra::test::ScriptedMessages;
using tamra::test::TestDatabase;
using tamra::ui::Answer;

// GoogleTest finds this printer by the argument's namespace. QString is in the global one, so the
// function must stand here and not in the anonymous namespace below. With it, a failed comparison
// prints the text itself.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

using Row = QHash<QString, QString>;

// Opens one settings window at a time on a database of its own and works it through its named
// controls. The checks look past the window, at the table rows and at App_Cash.txt. A window finds
// its database and folder through the shared state, so SetUp fills that before any window opens.
class SettingsWindows : public ::testing::TestWithParam<db::DbKind> {
protected:
    void SetUp() override {
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        // The shared state outlives a single test, so it is cleared before each one as well as
        // after.
        resetShared();
        database = TestDatabase::create(GetParam());
        c = database->connect();
        // A second connection stands for another workstation: it changes rows behind the window's
        // back.
        other = database->connect();
        SharedState& s = shared();
        s.DbConnectionString = database->connectionString();
        s.DbDialect = db::kindText(GetParam());
        s.LangCode = QStringLiteral("0");
        // Points the windows at the folder where writeCash and cashFile work. The slash at the end
        // is part of the value.
        s.AppPath = dir.path() + QStringLiteral("/");
        writeCash("2");
    }
    void TearDown() override {
        // The window goes before the shared state is reset. If the test has deleted it already,
        // the QPointer is null and the delete does nothing.
        delete window;
        resetShared();
    }
    // WriteOnly truncates, so the text replaces whatever the file held.
    void writeCash(const QByteArray& text) {
        QFile f(dir.filePath("App_Cash.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QString cashFile() {
        QFile f(dir.filePath("App_Cash.txt"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed()
                                           : QStringLiteral("<none>");
    }
    // Takes the first row only, as texts under lower-case column names, so the expected names are
    // the same whatever case a database kind reports. A NULL and an empty text compare equal here.
    // The result is empty when the table has no row.
    Row row(const QString& table) {
        Row out;
        QSqlQuery q = c->exec(QStringLiteral("SELECT * FROM ") + table);
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                out.insert(q.record().fieldName(i).toLower(), q.value(i).toString());
        return out;
    }
    QString value(const char* sql) { return c->scalar(QString::fromLatin1(sql)).toString(); }

    // The fixture remembers one window only, so a test deletes the previous one before it opens
    // the next. The window is made active because some tests depend on keyboard focus.
    template <typename W> W* open() {
        auto* w = new W;
        window = w;
        w->show();
        QApplication::setActiveWindow(w);
        return w;
    }
    // Looks only inside the current window. It reports a missing name with EXPECT, as ASSERT
    // cannot be used in a function that returns a value; the null still goes back to the caller.
    template <typename T = QWidget> T* find(const char* name) {
        T* t = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    void click(const char* name) { find<QAbstractButton>(name)->click(); }
    // Empties the box and inserts the text as an edit, so the box's own length limit applies:
    // ABCDE put into a box of four leaves ABCD.
    void type(const char* name, const QString& text) {
        QLineEdit* e = find<QLineEdit>(name);
        e->selectAll();
        e->del();
        e->insert(text);
    }
    QString boxText(const char* name) { return find<QLineEdit>(name)->text(); }
    bool checked(const char* name) { return find<QAbstractButton>(name)->isChecked(); }

    // The columns whose values differ between two copies of a row.
    static QStringList changed(const Row& before, const Row& after) {
        QStringList out;
        // Walks the columns of the first copy; a column found only in the second would not be
        // listed.
        for (auto it = before.constBegin(); it != before.constEnd(); ++it)
            if (after.value(it.key()) != it.value())
                out << it.key();
        // A QHash has no fixed order. Sorting makes the result comparable, so the expected lists
        // must be in alphabetical order.
        out.sort();
        return out;
    }

    QTemporaryDir dir;
    std::unique_ptr<TestDatabase> database;
    // Declared after database, so both connections are destroyed before it.
    std::unique_ptr<db::Connection> c, other;
    ScriptedMessages messages;
    // Becomes null by itself when a test deletes the window, which is why TearDown can delete it
    // without asking.
    QPointer<QWidget> window;
};

} // namespace

// Runs three windows through the same steps: copy both rows, edit, save, then compare. The changed
// columns must match the list exactly, so one column too many fails just like one too few.
TEST_P(SettingsWindows, EachSaveWritesExactlyItsColumns) {
    struct Case {
        const char* name;
        // Held as functions so that each window is created on its own turn, after the case before
        // it has saved and closed.
        std::function<QWidget*()> open;
        std::function<void()> change;
        QStringList sorvigsys, servsys; // the columns expected to change
    };
    const std::vector<Case> cases{
        {"business data",
         [&] { return open<TRef_Office_Sql>(); },
         [&] {
             type("OfficeName", QStringLiteral("ร้านใหม่"));
             // One box, three columns: of_no and of_branch in Sorvigsys, and of_no in servsys.
             type("OfficeNo", QStringLiteral("002"));
             type("OfficeEmail", QStringLiteral("shop@example.com"));
         },
         {"of_branch", "of_email", "of_name", "of_no"},
         {"of_no"}},
        {"system settings",
         [&] { return open<TRef_Sys_Sql>(); },
         [&] {
             // Prefix5 also fills prefix6, and Prefix7 below also fills prefix8, so two boxes give
             // four changed columns.
             type("Prefix5", QStringLiteral("PO01"));
             type("Prefix7", QStringLiteral("QT01"));
             type("ServicePrefix2", QStringLiteral("SV02"));
             click("HaveVat_1");
             click("LangQue_1");
             // The chosen index goes both to com_port and to the drawer file, as checked after the
             // loop.
             find<QComboBox>("CashPort")->setCurrentIndex(4);
             click("RepairCategory_3");
         },
         {"com_port", "have_vat", "langque", "prefix5", "prefix6", "prefix7", "prefix8"},
         {"catagory", "f_per1", "prefix2"}},
        {"sales print settings",
         [&] { return open<TRef_Print>(); },
         [&] {
             click("TradeLayout_9");
             click("PrintDestination_2");
             click("HideDate_0");
             type("BillTop", QStringLiteral("12.5"));
             type("ChequeLeft", QStringLiteral("3"));
             type("QuotationRemark", QStringLiteral("ราคานี้ยืนราคา 30 วัน"));
         },
         {"foot1", "hide_date", "line5", "prn_c_left", "prn_top", "view1"},
         {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Copied anew for each case, because the earlier cases have already changed the same rows.
        const Row s0 = row("Sorvigsys"), v0 = row("servsys");
        k.open();
        click("EditButton");
        k.change();
        // The system settings save ends with the restart question. No keeps the window open, so
        // that its buttons can be checked below.
        messages.answers = {Answer::No};
        click("SaveButton");
        EXPECT_EQ(changed(s0, row("Sorvigsys")), k.sorvigsys);
        EXPECT_EQ(changed(v0, row("servsys")), k.servsys);
        // A finished save leaves edit mode: Edit can be pressed again and Save cannot.
        EXPECT_TRUE(find<QAbstractButton>("EditButton")->isEnabled());
        EXPECT_FALSE(find<QAbstractButton>("SaveButton")->isEnabled());
        // The next open() would otherwise replace the only pointer to this window.
        delete window;
        messages.clear();
    }
    // These are read after all three windows have saved, so they also show that a later save did
    // not undo an earlier one.
    EXPECT_EQ(value("SELECT OF_BRANCH FROM Sorvigsys"), "002");
    EXPECT_EQ(value("SELECT PREFIX6 FROM Sorvigsys"), "PO01");
    EXPECT_EQ(value("SELECT PREFIX8 FROM Sorvigsys"), "QT01");
    EXPECT_EQ(value("SELECT f_per1 FROM servsys"), "1");
    EXPECT_EQ(value("SELECT COM_PORT FROM Sorvigsys"), "4");
    EXPECT_EQ(cashFile(), "4");
    EXPECT_EQ(value("SELECT LINE5 FROM Sorvigsys"), "9");
    EXPECT_EQ(value("SELECT VIEW1 FROM Sorvigsys"), "2");
    // The margin was typed as text but is stored as a number, so it is compared as one.
    EXPECT_DOUBLE_EQ(c->scalar("SELECT PRN_TOP FROM Sorvigsys").toDouble(), 12.5);

    // Opening again shows what was stored.
    open<TRef_Print>();
    EXPECT_TRUE(checked("TradeLayout_9"));
    EXPECT_TRUE(checked("HideDate_0"));
    EXPECT_EQ(boxText("QuotationRemark"), QStringLiteral("ราคานี้ยืนราคา 30 วัน"));
}

// Each case makes the save fail at a different point. In all three the window shows its own
// message once, both rows and the drawer file stay as they were, and the window remains in edit
// mode.
TEST_P(SettingsWindows, FailedSaveShowsTheWindowsMessageAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<void()> change;
        // Runs after the edit has begun, so the window has already read its row when the change
        // comes.
        std::function<void()> breakIt; // makes the save fail
        QString message;
    };
    const std::vector<Case> cases{
        {"office: the servsys row is gone, the Sorvigsys update is rolled back",
         [&] { open<TRef_Office_Sql>(); }, [&] { type("OfficeName", QStringLiteral("ไม่ควรบันทึก")); },
         [&] { other->exec("UPDATE servsys SET of_id = 7"); },
         QStringLiteral("ยังไม่สามารถบันทึกข้อมูลได้ ขณะนี้...")},
        {"print: a margin that is no number", [&] { open<TRef_Print>(); },
         [&] {
             click("TradeLayout_3");
             type("BillLeft", QStringLiteral("สิบ"));
         },
         [] {}, QStringLiteral("ไม่สามารถบันทึกข้อมูลได้  ต้องดำเนินการใหม่อีกครั้ง...")},
        {"system: the settings row was re-keyed meanwhile", [&] { open<TRef_Sys_Sql>(); },
         [&] { click("HaveVat_1"); }, [&] { other->exec("UPDATE Sorvigsys SET OF_ID = 9"); },
         QStringLiteral("ไม่สามารถบันทึกข้อมูลได้  ต้องดำเนินการใหม่อีกครั้ง...")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.open();
        click("EditButton");
        k.change();
        k.breakIt();
        // Taken after breakIt, so the rows are compared with their state just before the save and
        // the damage itself does not count as a change.
        const Row s0 = row("Sorvigsys"), v0 = row("servsys");
        const QString cash = cashFile();
        click("SaveButton");
        EXPECT_EQ(messages.texts(), QStringList{k.message});
        EXPECT_EQ(row("Sorvigsys"), s0);
        EXPECT_EQ(row("servsys"), v0);
        EXPECT_EQ(cashFile(), cash); // the drawer file follows only a committed save
        // The user stays in the edit and can try again with what was typed.
        EXPECT_EQ(qobject_cast<SettingsWindow*>(window.data())->mode(), "edit");
        // Puts the row keys back to 1 for the next case. A case that did not touch them is not
        // affected.
        other->exec("UPDATE servsys SET of_id = 1");
        other->exec("UPDATE Sorvigsys SET OF_ID = 1");
        delete window;
        messages.clear();
    }
}

// The save must notice that the row is no longer the one read at Edit. If it wrote its columns
// regardless, the old PREFIX1 would replace NEW1.
TEST_P(SettingsWindows, ARowChangedAtAnotherWorkstationDuringTheEditIsNotReverted) {
    open<TRef_Sys_Sql>();
    click("EditButton");
    click("LangQue_1");
    // The order matters: this comes after Edit has read the row and before Save compares it.
    other->exec("UPDATE Sorvigsys SET PREFIX1 = 'NEW1'");
    click("SaveButton");
    EXPECT_EQ(messages.texts(), QStringList{ChangedMeanwhile.thai});
    EXPECT_EQ(value("SELECT PREFIX1 FROM Sorvigsys"), "NEW1");
    // The refusal covers the whole save: the user's own change to LANGQUE is not written either.
    EXPECT_EQ(value("SELECT LANGQUE FROM Sorvigsys"), "0");
    EXPECT_EQ(cashFile(), "2");

    // Edit reads the row again; the save then goes through.
    click("CancelButton");
    click("EditButton");
    // The other workstation's value now stands in the box, so the next save writes NEW1 back and
    // not the older prefix.
    EXPECT_EQ(boxText("Prefix1"), "NEW1");
    click("LangQue_1");
    messages.clear();
    messages.answers = {Answer::No};
    click("SaveButton");
    EXPECT_EQ(value("SELECT LANGQUE FROM Sorvigsys"), "1");
    EXPECT_EQ(value("SELECT PREFIX1 FROM Sorvigsys"), "NEW1");
    EXPECT_EQ(messages.texts(), QStringList{TRef_Sys_Sql::RestartQuestion});
}

// One unreadable setting must not keep the others from being filled. A missing drawer file counts
// as port 0, and a choice whose stored text names no item has no button checked.
TEST_P(SettingsWindows, MissingCashFileAndBadChoiceValuesFillTheRest) {
    QFile::remove(dir.filePath("App_Cash.txt"));
    other->exec("UPDATE Sorvigsys SET LANGQUE = 'x', AUTO_PILOT = '', HAVE_VAT = '1'");
    open<TRef_Sys_Sql>();
    EXPECT_EQ(shared().CashDrawerPort, "0");
    EXPECT_EQ(find<QComboBox>("CashPort")->currentText(), "0");
    EXPECT_TRUE(checked("HaveVat_1")); // after the bad columns, still filled
    EXPECT_FALSE(checked("LangQue_0"));
    EXPECT_FALSE(checked("LangQue_1"));
    click("EditButton");
    messages.answers = {Answer::No};
    click("SaveButton");
    // With nothing chosen, a stored text such as x or an empty one goes back as it was. A digit
    // without an item is treated differently: it stops the save.
    EXPECT_EQ(value("SELECT LANGQUE FROM Sorvigsys"), "x"); // written back unchanged
    EXPECT_EQ(value("SELECT AUTO_PILOT FROM Sorvigsys"), "");
    EXPECT_EQ(value("SELECT HAVE_VAT FROM Sorvigsys"), "1");
    EXPECT_EQ(value("SELECT COM_PORT FROM Sorvigsys"), "0");
    // The file removed at the start is there again, written by the save with the port that was
    // shown.
    EXPECT_EQ(cashFile(), "0");
}

TEST_P(SettingsWindows, SaveIsRefusedWhileAChoiceNamesNoItem) {
    // The digit 7 names none of the VIEW1 buttons, so nothing is checked and the save has no value
    // to write.
    other->exec("UPDATE Sorvigsys SET VIEW1 = '7'");
    // Meant for the second half: the system settings window takes its drawer port from this file.
    writeCash("x");
    open<TRef_Print>();
    click("EditButton");
    click("SaveButton");
    ASSERT_EQ(messages.texts().size(), 1);
    // Only the beginning is compared, as the message may go on after the fixed text.
    EXPECT_TRUE(messages.last().startsWith(ChoiceMissing.thai));
    EXPECT_EQ(value("SELECT VIEW1 FROM Sorvigsys"), "7");
    delete window;

    // The drawer port is a choice too.
    messages.clear();
    open<TRef_Sys_Sql>();
    click("EditButton");
    click("SaveButton");
    EXPECT_TRUE(messages.last().startsWith(ChoiceMissing.thai));
    // Choosing a port is enough to clear the refusal; the save then goes through and writes 1 to
    // the file.
    find<QComboBox>("CashPort")->setCurrentIndex(1);
    messages.clear();
    messages.answers = {Answer::No};
    click("SaveButton");
    EXPECT_EQ(cashFile(), "1");
}

TEST_P(SettingsWindows, PrefixRules) {
    open<TRef_Sys_Sql>();
    // Outside edit mode the two boxes differ: Prefix1 is read-only while Prefix5 is not.
    EXPECT_TRUE(find<QLineEdit>("Prefix1")->isReadOnly());
    EXPECT_FALSE(find<QLineEdit>("Prefix5")->isReadOnly());
    click("EditButton");
    for (const char* box : {"Prefix1", "Prefix5", "ServicePrefix2"}) {
        SCOPED_TRACE(box);
        // The old text is put back after each round, so that only one box at a time is too short.
        const QString before = boxText(box);
        type(box, QStringLiteral("ABC"));
        messages.clear();
        click("SaveButton");
        EXPECT_EQ(messages.texts(), QStringList{TRef_Sys_Sql::PrefixLength});
        type(box, before);
    }
    type("Prefix1", QStringLiteral("ABCDE")); // the box takes four
    EXPECT_EQ(boxText("Prefix1"), "ABCD");
    // Four characters again, so that the length check does not stop the save below.
    type("Prefix1", QStringLiteral("TINV"));

    // Unchanged prefixes: no prefix message; a changed quotation prefix: the message.
    messages.clear();
    messages.answers = {Answer::No};
    click("SaveButton");
    EXPECT_EQ(messages.texts(), QStringList{TRef_Sys_Sql::RestartQuestion});
    click("EditButton");
    type("Prefix7", QStringLiteral("QQ01"));
    messages.clear();
    messages.answers = {Answer::No};
    click("SaveButton");
    // The order counts: first the notice about the changed prefix, then the restart question.
    EXPECT_EQ(messages.texts(), (QStringList{TRef_Sys_Sql::PrefixChanged, TRef_Sys_Sql::RestartQuestion}));
    EXPECT_EQ(value("SELECT PREFIX8 FROM Sorvigsys"), "QQ01");
}

TEST_P(SettingsWindows, OfficeWindowRules) {
    open<TRef_Office_Sql>();
    EXPECT_TRUE(find<QLineEdit>("OfficeName")->isReadOnly());
    click("EditButton");
    EXPECT_FALSE(find<QLineEdit>("OfficeName")->isReadOnly());

    // An empty name stops the save; blanks count as a name.
    type("OfficeName", QString());
    click("SaveButton");
    EXPECT_EQ(messages.texts(), QStringList{TRef_Office_Sql::NameMissing});
    // Focus can be checked only if the platform made the window active; without that the second
    // half lets the line pass.
    EXPECT_TRUE(find<QLineEdit>("OfficeTaxId")->hasFocus() || !window->isActiveWindow());

    // Leaving the office number with other than three characters says so and comes back.
    QLineEdit* no = find<QLineEdit>("OfficeNo");
    // The box must have the focus first, as the length rule is applied when the focus leaves it.
    no->setFocus();
    type("OfficeNo", QStringLiteral("01"));
    messages.clear();
    QLineEdit* next = find<QLineEdit>("OfficeTaxId");
    next->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(messages.texts(), QStringList{TRef_Office_Sql::OfficeNoLength});
    EXPECT_TRUE(no->hasFocus());
    // Focus taken from the whole window is no leaving of the box.
    no->clearFocus();
    // The list was not cleared, so this is still the one message from before; a second would show
    // here.
    EXPECT_EQ(messages.texts(), QStringList{TRef_Office_Sql::OfficeNoLength});
    no->setFocus();
    type("OfficeNo", QStringLiteral("000"));
    messages.clear();
    next->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(messages.shown.empty());

    // Cancel keeps what was typed; the next save writes it.
    type("OfficeName", QStringLiteral("  "));
    type("OfficeTel", QStringLiteral("02-123-4567"));
    click("CancelButton");
    EXPECT_EQ(boxText("OfficeTel"), "02-123-4567");
    click("EditButton");
    EXPECT_EQ(boxText("OfficeTel"), "02-123-4567");
    messages.clear();
    click("SaveButton");
    EXPECT_TRUE(messages.shown.empty()); // same office number: no message
    // The two blanks are stored as typed, without trimming.
    EXPECT_EQ(value("SELECT OF_NAME FROM Sorvigsys"), "  ");
    EXPECT_EQ(value("SELECT OF_TEL FROM Sorvigsys"), "02-123-4567");

    // A new office number: every table holds it, and the other workstations are told.
    click("EditButton");
    type("OfficeNo", QStringLiteral("005"));
    click("SaveButton");
    EXPECT_EQ(messages.texts(), QStringList{TRef_Office_Sql::OtherWorkstationsRestart.thai});
    EXPECT_EQ(value("SELECT OF_NO FROM Sorvigsys"), "005");
    EXPECT_EQ(value("SELECT OF_BRANCH FROM Sorvigsys"), "005");
    EXPECT_EQ(value("SELECT of_no FROM servsys"), "005");
}

TEST_P(SettingsWindows, StockCheckWarningAndHelpVideo) {
    QStringList opened;
    // Catches the request to open a file and records its local path, so no player starts.
    // Returning true reports it as opened.
    tamra::desktop::setOpener([&](const QUrl& u) {
        opened << u.toLocalFile();
        return true;
    });
    open<TRef_Sys_Sql>();
    click("PosCheckStock_1");
    EXPECT_TRUE(messages.shown.empty());
    click("PosCheckStock_0");
    EXPECT_EQ(messages.texts(), QStringList{TRef_Sys_Sql::NoStockCheckWarning});
    click("HelpImage");
    // The opener refers to the local list, so it is removed before the test ends. It is done ahead
    // of the ASSERT, which would leave the function early on a failure.
    tamra::desktop::setOpener({});
    ASSERT_EQ(opened.size(), 1);
    // Only the end is compared, because the folder in front is a temporary one.
    EXPECT_TRUE(opened.first().endsWith("help_tamraservice/kvl_ref_sys.mp4"));
}

// The pattern also serves a window of the repair settings row alone, keyed by the office
// number read at start-up, with layouts numbered from 1.
TEST_P(SettingsWindows, ServsysRowKeyedByTheStartOfficeNumber) {
    // Built once and shared by the runs for each database kind. The write function captures
    // nothing and asks the shared state for the office number at the moment of saving.
    static const SettingsDefinition def = [] {
        SettingsDefinition d;
        d.className = "ServiceSettingsProbe";
        d.caption = QStringLiteral("probe");
        ControlDefinition paper{"Paper", ControlKind::Choice,      Table::Servsys,
                                "paper", QStringLiteral("layout"), {"1", "2", "3", "4", "5", "6", "7", "8"}};
        // Items count from 0 but are stored from 1: the stored 3 checks Paper_2, and choosing
        // Paper_7 stores 8.
        paper.firstItemValue = 1;
        d.controls = {
            {"Remark1", ControlKind::Text, Table::Servsys, "remark1", QStringLiteral("remark"), {}, 100},
            paper};
        d.servsysColumns = {"remark1", "paper"};
        d.servsysRow = ServsysRow::StartOfficeNo;
        d.saveFailed = {QStringLiteral("failed")};
        d.write = [](db::Connection& c, const Values& v) {
            // The row is addressed by the office number from start-up. When no row has that
            // number, the save fails and the window shows saveFailed.
            c.execOne("UPDATE servsys SET remark1 = ?, paper = ? WHERE of_no = ?",
                      {v.value("Remark1"), v.value("Paper").toInt(), shared().StartOfficeNo});
        };
        return d;
    }();
    // Set before the window is made, since the number decides which servsys row it reads.
    shared().StartOfficeNo = QStringLiteral("000");
    c->exec("UPDATE servsys SET paper = 3, remark1 = 'old'");
    // Made directly and not with open(), which can only build a window without arguments.
    window = new SettingsWindow(def);
    window->show();
    EXPECT_TRUE(checked("Paper_2"));
    EXPECT_EQ(boxText("Remark1"), "old");
    click("EditButton");
    click("Paper_7");
    type("Remark1", QStringLiteral("รับประกัน 30 วัน"));
    click("SaveButton");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(c->scalar("SELECT paper FROM servsys").toInt(), 8);
    EXPECT_EQ(value("SELECT remark1 FROM servsys"), QStringLiteral("รับประกัน 30 วัน"));

    // The office number changed since start-up: no row is the window's, and the save says so.
    c->exec("UPDATE servsys SET of_no = '001'");
    click("EditButton");
    // The start number is still 000 while the row now holds 001, so the update matches no row.
    click("SaveButton");
    EXPECT_EQ(messages.texts(), QStringList{"failed"});
}

TEST_P(SettingsWindows, EnterMovesThroughTheOfficeBoxesAndWraps) {
    open<TRef_Office_Sql>();
    (void)QTest::qWaitForWindowActive(window, 2000);
    click("EditButton");
    // The order Enter must follow, which is also the list of boxes the loop expects to find
    // focused.
    const char* order[] = {"OfficeName",     "OfficeNo",  "OfficeTaxId", "OfficeAddr1", "OfficeAddr2",
                           "OfficeProvince", "OfficeZip", "OfficeTel",   "OfficeFax",   "OfficeEmail"};
    find<QLineEdit>("OfficeName")->setFocus();
    // Ten boxes, ten presses: the last one, in OfficeEmail, must bring the focus back to
    // OfficeName.
    for (int i = 0; i < 10; ++i) {
        QWidget* now = QApplication::focusWidget();
        // ASSERT ends the test at the first wrong box, as every later key press would go astray
        // too.
        ASSERT_EQ(now, find<QLineEdit>(order[i])) << order[i];
        QTest::keyClick(now, Qt::Key_Return);
    }
    EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>("OfficeName"));
    EXPECT_TRUE(messages.shown.empty());
}

// The rules behind the choice controls, checked without a window or a database.
TEST(SettingsRules, ChoiceValues) {
    struct Case {
        int chosen;
        QString stored;
        // No value at all means that the save has to be refused.
        std::optional<QString> written;
    };
    // A chosen item wins over the stored text. With none chosen, x and the empty text are kept,
    // while 7 and a null text give no value. Empty and null are different inputs here.
    const std::vector<Case> cases{
        {1, "0", QString("1")},  {-1, "x", QString("x")},       {-1, "", QString("")},
        {-1, "7", std::nullopt}, {-1, QString(), std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stored.toStdString());
        EXPECT_EQ(choiceValue(k.chosen, k.stored), k.written);
    }
    // The second argument is the number of items: with 10 items 9 is the last index, and with 2
    // items the index 2 is already too high.
    EXPECT_EQ(choiceIndex("9", 10), 9);
    EXPECT_EQ(choiceIndex("2", 2), -1);
    // A longer text is no choice, even though 12 is below 20; the blank in the next line rules its
    // text out in the same way.
    EXPECT_EQ(choiceIndex("12", 20), -1);
    EXPECT_EQ(choiceIndex(" 1", 2), -1);
    // With layouts stored from 1, the text 8 is index 8 - 1 = 7, and 0 lies below the first item.
    EXPECT_EQ(choiceIndex("8", 8, 1), 7); // layouts stored from 1
    EXPECT_EQ(choiceIndex("0", 8, 1), -1);
    // The way back: index 0 plus the first value 1 is written as 1.
    EXPECT_EQ(choiceValue(0, "3", 1), QString("1"));
}

// Also covers the test that follows, as GoogleTest combines tests and parameters only when the
// program starts.
INSTANTIATE_TEST_SUITE_P(Kinds, SettingsWindows, ::testing::ValuesIn(tamra::test::testedKinds()),
                         [](const auto& info) { return tamra::test::kindLabel(info.param); });

namespace {

// A stored text longer than its box (a province of 45 characters in a box of 40) is shown and
// kept whole by an edit; a box counts characters, and a NUL is refused with the window's message.
TEST_P(SettingsWindows, StoredTextsKeptWholeAndBoxesCountCharacters) {
    const QString province = QString(45, u'จ');
    other->exec(QStringLiteral("UPDATE Sorvigsys SET OF_ADD4 = ?"), {province});
    open<TRef_Office_Sql>();
    // The limit of the box applies to what is typed, not to what is loaded: all 45 characters are
    // there.
    EXPECT_EQ(boxText("OfficeProvince"), province);
    click("EditButton");
    type("OfficeTel", QStringLiteral("02-000-0000"));
    click("SaveButton");
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
    // Only the telephone number was edited, and the long province went through the save uncut.
    EXPECT_EQ(value("SELECT OF_ADD4 FROM Sorvigsys"), province);

    // One character in four UTF-8 bytes, which a QString holds as two units.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x93\xB1");
    click("EditButton");
    // 39 letters and the emoji make 40 characters, so only the x is cut. Counted in QString units
    // the emoji would end at 41 and would not fit.
    type("OfficeProvince", QString(39, u'ก') + emoji + QStringLiteral("x"));
    EXPECT_EQ(boxText("OfficeProvince"), QString(39, u'ก') + emoji);
    type("OfficeTel", QStringLiteral("02") + QChar(0) + QStringLiteral("99"));
    click("SaveButton");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ยังไม่สามารถบันทึกข้อมูลได้ ขณะนี้...")});
    // The refused save left the number from the first save in place.
    EXPECT_EQ(value("SELECT OF_TEL FROM Sorvigsys"), "02-000-0000");
    messages.clear();
    type("OfficeTel", QStringLiteral("02-111-1111"));
    // The window is still in the same edit, so this save also writes the province typed before the
    // refusal.
    click("SaveButton");
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(value("SELECT OF_ADD4 FROM Sorvigsys"), QString(39, u'ก') + emoji);
}

} // namespace
