// Login, logout and the user administration page, on each database kind.
#include "core/passwords.h"
#include "core/sharedstate.h"
#include "core/tpassword_advance.h"
#include "core/userlist.h"
#include "core/users.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace tamra;
using tamra::test::ScriptedMessages;
using tamra::test::TestDatabase;
using tamra::ui::Answer;

// Covers the stored form and the check against it. The same password hashed twice gives two texts,
// so stored values are to be compared through verify(), never with each other.
TEST(Passwords, SaltedHashOfTheCaseFoldedPassword) {
    const QString a = passwords::hash(QStringLiteral("Secret1"));
    const QString b = passwords::hash(QStringLiteral("Secret1"));
    EXPECT_TRUE(passwords::isHash(a));
    EXPECT_NE(a, b); // a salt of its own
    EXPECT_FALSE(a.contains(QStringLiteral("Secret1"), Qt::CaseInsensitive));
    EXPECT_LE(a.size(), 128);
    // Case is folded on both sides: Secret1 was hashed, and sECRET1 matches it.
    EXPECT_TRUE(passwords::verify(a, QStringLiteral("sECRET1")).ok);
    EXPECT_FALSE(passwords::verify(a, QStringLiteral("Secret2")).ok);
    EXPECT_FALSE(passwords::verify(a, QString()).ok);
    // A current hash asks for no upgrade, so a normal login has no reason to rewrite the row.
    EXPECT_FALSE(passwords::verify(a, QStringLiteral("Secret1")).needsUpgrade);
    // A clear password of an older database: the old comparison, and an upgrade.
    const auto legacy = passwords::verify(QStringLiteral("abc"), QStringLiteral("ABC"));
    EXPECT_TRUE(legacy.ok);
    EXPECT_TRUE(legacy.needsUpgrade);
    EXPECT_FALSE(passwords::verify(QStringLiteral("abc"), QStringLiteral("abd")).ok);
    // A damaged hash never matches.
    EXPECT_FALSE(passwords::verify(QStringLiteral("pbkdf2_sha256$x$$"), QStringLiteral("")).ok);
    // Four characters are missing from the end. A check that compared only the part present would
    // accept this hash.
    EXPECT_FALSE(passwords::verify(a.left(a.size() - 4), QStringLiteral("Secret1")).ok);
}

namespace {

// Each test gets a new database with three employees and drives the real window by the object
// names of its widgets. Two lambdas stand in for the main menu and record what the window's
// signals tell it.
class Login : public ::testing::TestWithParam<db::DbKind> {
protected:
    // On a skip the pointers stay null, which the resets in TearDown accept.
    void SetUp() override {
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        resetShared();
        database = TestDatabase::create(GetParam());
        c = database->connect();
        SharedState& s = shared();
        s.DbConnectionString = database->connectionString();
        s.DbDialect = db::kindText(GetParam());
        s.LangCode = QStringLiteral("0");
        // Codes 001 to 003 are the employees. Tests that need an unknown employee use a code
        // outside this range, such as 099 or 777.
        staff(QStringLiteral("001"), QStringLiteral("สมชาย"));
        staff(QStringLiteral("002"), QStringLiteral("สมหญิง"));
        staff(QStringLiteral("003"), QStringLiteral("Somsak"));
    }
    // The window goes first because its signal handlers write to members of this fixture and it
    // works on the database. The connection is closed before the database it belongs to is
    // dropped.
    void TearDown() override {
        window.reset();
        c.reset();
        database.reset();
        resetShared();
    }

    void staff(const QString& no, const QString& name) {
        c->exec(QStringLiteral("INSERT INTO sale (sale_no, sale_name) VALUES (?, ?)"), {no, name});
    }
    // A user row as an older database may hold it (clear password) or with a hash.
    void user(const QString& perNo, const QString& login, const QString& stored, const QString& type,
              std::initializer_list<int> granted = {}, const QString& name = QStringLiteral("User")) {
        QString cols = QStringLiteral("per_no, usrname, passwd, type_user, name");
        QString marks = QStringLiteral("?, ?, ?, ?, ?");
        // Each granted right adds a column and a literal 1: {1, 9} gives ", ac1, ac9" and ", 1,
        // 1". Rights that are not listed are left to the column's default.
        for (int r : granted) {
            cols += QStringLiteral(", ac%1").arg(r);
            marks += QStringLiteral(", 1");
        }
        c->exec(QStringLiteral("INSERT INTO market (%1) VALUES (%2)").arg(cols, marks),
                {perNo, login, stored, type, name});
    }
    QString hashed(const QString& p) { return passwords::hash(p); }

    // The handlers are connected before show(), because the window sends rightsMenusDisabled as it
    // opens. Connected later, they would miss it and disabled would stay 0.
    void open() {
        window = std::make_unique<Tpassword_advance>();
        QObject::connect(window.get(), &Tpassword_advance::rightsMenusDisabled, [this] {
            ++disabled;
            // An empty menu means that no rights are in force, which differs from a set of rights
            // with none granted.
            menu.reset();
        });
        QObject::connect(window.get(), &Tpassword_advance::userRightsApplied,
                         [this](const rights::Rights& r) { menu = r; });
        window->show();
    }
    // findChild gives null for a wrong name or type and the callers use the result at once, so a
    // renamed widget crashes the test and does not merely fail it.
    template <class W> W* w(const char* name) { return window->findChild<W*>(QString::fromLatin1(name)); }
    // Goes through the fields and the button as a user would, so a second call in one test is a
    // new login in the same window.
    void login(const QString& name, const QString& password) {
        w<QLineEdit>("LoginName")->setText(name);
        w<QLineEdit>("Password")->setText(password);
        w<QPushButton>("btnLogin")->click();
    }
    // Reads the row straight from the database, so it shows what was saved and not what the page
    // displays.
    QString stored(const QString& perNo) {
        return c->scalar(QStringLiteral("SELECT passwd FROM market WHERE per_no = ?"), {perNo}).toString();
    }
    int users() { return c->scalar(QStringLiteral("SELECT COUNT(*) FROM market")).toInt(); }
    // isVisible() is also false for a child of a hidden window, so this says something about the
    // user's level only while the window is open.
    bool adminVisible() { return w<QTabWidget>("adminPages")->isVisible(); }

    ScriptedMessages messages;
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<db::Connection> c;
    std::unique_ptr<Tpassword_advance> window;
    std::optional<rights::Rights> menu; // what the main menu would follow
    int disabled = 0;
};

} // namespace

// The state before any login: the menu is switched off once, the fields are empty, and neither the
// administration page nor the button to enter is offered.
TEST_P(Login, OpeningDisablesTheMenuAndShowsNoDefaults) {
    open();
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" รหัสผ่าน"));
    EXPECT_TRUE(w<QLineEdit>("LoginName")->text().isEmpty());
    EXPECT_TRUE(w<QLineEdit>("Password")->text().isEmpty());
    EXPECT_EQ(w<QLineEdit>("Password")->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(w<QPushButton>("btnEnterWork")->isVisible());
    EXPECT_FALSE(adminVisible());
    // Narrow, in the top left corner, fixed, without a maximise button.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->pos(), window->screen()->availableGeometry().topLeft());
    // Equal minimum and maximum sizes are how Qt expresses a window that cannot be resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_LT(window->width(), 450);
}

// A full administrator login, with name and password typed in the opposite case. It follows the
// values into the shared state, the menu, the labels and the widened window.
TEST_P(Login, LetterCaseIsIgnoredAndTheUserValuesAreSet) {
    // Rights are numbered from 1 in the table and from 0 in the menu, so {1, 9, 21} must appear at
    // indexes 0, 8 and 20.
    user(QStringLiteral("001"), QStringLiteral("Admin"), hashed(QStringLiteral("Pass9")), QStringLiteral("1"),
         {1, 9, 21}, QStringLiteral("คุณแอดมิน"));
    open();
    login(QStringLiteral("aDMIN"), QStringLiteral("pASS9"));
    const SharedState& s = shared();
    EXPECT_EQ(s.UserLevel, 1);
    // This name comes from the employee's row in sale, while the greeting below uses the name in
    // the user's own row.
    EXPECT_EQ(s.LoginSalespersonName, QStringLiteral("สมชาย"));
    // MayEditSales goes with right 9, which this user has. The administrator in the browsing test
    // lacks it and gets false.
    EXPECT_TRUE(s.MayEditSales);
    // Stops here if no rights arrived, since reading an empty optional is undefined.
    ASSERT_TRUE(menu.has_value());
    EXPECT_TRUE((*menu)[0] && (*menu)[8] && (*menu)[20]);
    EXPECT_FALSE((*menu)[1]);
    EXPECT_EQ(w<QLabel>("lblGreeting")->text(), QStringLiteral("Hello คุณแอดมิน"));
    EXPECT_EQ(w<QLabel>("lblStaff")->text(), QStringLiteral("001 : สมชาย"));
    EXPECT_TRUE(w<QPushButton>("btnEnterWork")->isVisible());
    EXPECT_TRUE(w<QPushButton>("btnLogout")->isEnabled());
    EXPECT_TRUE(adminVisible());
    // Widened to the whole administration page: every control inside the window.
    QCoreApplication::processEvents();
    EXPECT_GE(window->width(), window->sizeHint().width());
    auto* save = w<QPushButton>("btnSave");
    // mapTo turns the button's far corner into window coordinates, so the test notices a page that
    // is cut off on the right.
    EXPECT_LE(save->mapTo(window.get(), QPoint(save->width(), save->height())).x(), window->width());
    EXPECT_LE(window->sizeHint().width(), 1000) << "the widened window fits a 1024 by 768 screen";
    EXPECT_LE(window->sizeHint().height(), 740);
    for (const char* name : {"btnSelectAll", "btnAdd", "btnPrior", "btnSave", "btnCancel"}) {
        auto* b = w<QPushButton>(name);
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << name;
    }
    // The button swaps between two captions, so its width must also hold the one that is not
    // showing now.
    auto* toggle = w<QPushButton>("btnSelectAll");
    EXPECT_GE(toggle->width(), toggle->fontMetrics().horizontalAdvance(QStringLiteral("ไม่เลือกทั้งหมด")));
    EXPECT_TRUE(messages.shown.empty());
    // The page never shows a stored password.
    EXPECT_TRUE(w<QLineEdit>("editPassword")->text().isEmpty());

    // Entering work hides the window and empties both fields, so the next person at the screen
    // does not find the last login there.
    w<QPushButton>("btnEnterWork")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(w<QLineEdit>("LoginName")->text().isEmpty());
    EXPECT_TRUE(w<QLineEdit>("Password")->text().isEmpty());
}

// Login names are not unique, and here even the passwords agree, so the order of the rows has to
// settle it.
TEST_P(Login, SameNameAndPasswordTakesTheLowerEmployeeCode) {
    // Code 002 is inserted first on purpose. If the window took rows as they were inserted, it
    // would pick this one.
    user(QStringLiteral("002"), QStringLiteral("shop"), hashed(QStringLiteral("x")), QStringLiteral("2"),
         {5});
    user(QStringLiteral("001"), QStringLiteral("shop"), hashed(QStringLiteral("x")), QStringLiteral("2"),
         {6});
    open();
    login(QStringLiteral("shop"), QStringLiteral("x"));
    EXPECT_EQ(shared().LoginSalespersonName, QStringLiteral("สมชาย"));
    ASSERT_TRUE(menu.has_value());
    // Index 5 is right 6, held by 001. Index 4 is right 5, held by 002, and must not leak in.
    EXPECT_TRUE((*menu)[5]);
    EXPECT_FALSE((*menu)[4]);
    EXPECT_FALSE(adminVisible()); // level 2: the window stays narrow
}

TEST_P(Login, UserWithoutStaffRow) {
    // No employee has code 099, so the user row is valid but has nobody in sale to belong to.
    user(QStringLiteral("099"), QStringLiteral("temp"), hashed(QStringLiteral("t")), QStringLiteral("2"),
         {8});
    open();
    login(QStringLiteral("temp"), QStringLiteral("t"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ยังไม่ได้กำหนดพนักงาน...")});
    // The login still counts: level and rights are set. Only the salesperson's name, the greeting
    // and the way into work are held back, after the message.
    EXPECT_EQ(shared().UserLevel, 2);
    EXPECT_TRUE(shared().LoginSalespersonName.isEmpty());
    EXPECT_FALSE(w<QPushButton>("btnEnterWork")->isVisible());
    EXPECT_TRUE(w<QLabel>("lblGreeting")->text().isEmpty());
    EXPECT_TRUE(w<QLabel>("lblStaff")->text().isEmpty());
    ASSERT_TRUE(menu.has_value());
    EXPECT_TRUE((*menu)[7]);
}

// A failed login must also undo the one before it. Otherwise a wrong password would leave the
// previous user's rights working.
TEST_P(Login, WrongPasswordClearsTheUserAndTheMenuWithoutMessage) {
    user(QStringLiteral("001"), QStringLiteral("boss"), hashed(QStringLiteral("right")), QStringLiteral("1"),
         {9});
    open();
    login(QStringLiteral("boss"), QStringLiteral("right"));
    ASSERT_TRUE(shared().MayEditSales);
    // The count is taken after the good login, so the check sees just what the failed one adds.
    const int before = disabled;
    login(QStringLiteral("boss"), QStringLiteral("wrong"));
    EXPECT_EQ(disabled, before + 1);
    EXPECT_FALSE(menu.has_value());
    EXPECT_EQ(shared().UserLevel, 0);
    EXPECT_FALSE(shared().MayEditSales);
    EXPECT_TRUE(shared().LoginSalespersonName.isEmpty());
    EXPECT_TRUE(w<QLabel>("lblGreeting")->text().isEmpty());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(adminVisible());
    // A name that is not there at all behaves the same.
    login(QStringLiteral("nobody"), QStringLiteral("right"));
    // An unknown name and a wrong password look the same from outside: level 0 and no message.
    EXPECT_EQ(shared().UserLevel, 0);
    EXPECT_TRUE(messages.shown.empty());
}

// The row starts with readable text in passwd. The first good login replaces it with a hash, and
// the later logins run against that hash.
TEST_P(Login, ClearPasswordOfAnOlderDatabaseIsUpgradedAtLogin) {
    user(QStringLiteral("001"), QStringLiteral("old"), QStringLiteral("Legacy"), QStringLiteral("2"), {5});
    open();
    login(QStringLiteral("OLD"), QStringLiteral("lEGACY"));
    EXPECT_EQ(shared().UserLevel, 2);
    // Read after the login, because the login itself writes the new value.
    const QString now = stored(QStringLiteral("001"));
    EXPECT_TRUE(passwords::isHash(now));
    EXPECT_TRUE(passwords::verify(now, QStringLiteral("legacy")).ok);
    // And the hash logs in from then on.
    login(QStringLiteral("old"), QStringLiteral("LEGACY"));
    EXPECT_EQ(shared().UserLevel, 2);
    // One letter short, so it must fail. The level falling from 2 to 0 also shows that a failed
    // login takes effect.
    login(QStringLiteral("old"), QStringLiteral("Legac"));
    EXPECT_EQ(shared().UserLevel, 0);
}

// The row shown on the page and the user who is logged in are separate things. Moving through the
// rows must change only the first.
TEST_P(Login, BrowsingAnotherUserNeverSwitchesTheMenu) {
    user(QStringLiteral("001"), QStringLiteral("admin"), hashed(QStringLiteral("a")), QStringLiteral("1"),
         {1});
    // This user has rights 9 and 30, which the administrator lacks, so a switch would show up both
    // in the menu and in MayEditSales.
    user(QStringLiteral("002"), QStringLiteral("clerk"), hashed(QStringLiteral("c")), QStringLiteral("2"),
         {9, 30});
    open();
    login(QStringLiteral("admin"), QStringLiteral("a"));
    // The page opens on the lowest code, 001, so one step leads to 002.
    w<QPushButton>("btnNext")->click();
    EXPECT_EQ(w<QLineEdit>("editUserName")->text(), QStringLiteral("clerk"));
    EXPECT_TRUE(w<QCheckBox>("ac30")->isChecked()); // the page shows the row
    ASSERT_TRUE(menu.has_value());
    EXPECT_TRUE((*menu)[0]); // the menu keeps the administrator's rights
    EXPECT_FALSE((*menu)[29]);
    EXPECT_FALSE(shared().MayEditSales);
    // Closing the window is not a logout: level and menu stay as they were.
    window->close();
    EXPECT_TRUE((*menu)[0]);
    EXPECT_EQ(shared().UserLevel, 1);
}

// Unlike a plain close, the logout button takes back the menu, the level and the salesperson's
// name before the window goes.
TEST_P(Login, LogoutClearsTheUserAndCloses) {
    user(QStringLiteral("001"), QStringLiteral("boss"), hashed(QStringLiteral("p")), QStringLiteral("1"),
         {9});
    open();
    login(QStringLiteral("boss"), QStringLiteral("p"));
    w<QPushButton>("btnLogout")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(menu.has_value());
    EXPECT_EQ(shared().UserLevel, 0);
    EXPECT_FALSE(shared().MayEditSales);
    EXPECT_TRUE(shared().LoginSalespersonName.isEmpty());
}

TEST_P(Login, AdministratorAddsUsers) {
    user(QStringLiteral("001"), QStringLiteral("admin"), hashed(QStringLiteral("a")), QStringLiteral("1"));
    open();
    login(QStringLiteral("admin"), QStringLiteral("a"));
    // One complete attempt to add a user. It stops after the click on save, so the caller can
    // check the message, the row count and the mode.
    auto add = [&](const QString& code, const QString& name, const QString& p1, const QString& p2) {
        w<QPushButton>("btnAdd")->click();
        w<QLineEdit>("editCode")->setText(code);
        w<QLineEdit>("editStaffName")->setText(QStringLiteral("Somsak"));
        w<QLineEdit>("editUserName")->setText(name);
        w<QLineEdit>("editPassword")->setText(p1);
        w<QLineEdit>("editPassword2")->setText(p2);
        w<QCheckBox>("ac5")->setChecked(true);
        w<QRadioButton>("rbUser")->click();
        w<QPushButton>("btnSave")->click();
    };
    struct Case {
        const char* code;
        const char* name;
        const char* p1;
        const char* p2;
        QString message; // empty: saved, or ended without a message
        int usersAfter;
    };
    // The rows run in order on one database. Four attempts leave the single administrator alone:
    // unknown employee, code already used, empty login name, passwords that differ. The last
    // attempt succeeds and makes it two.
    const std::vector<Case> cases{
        {"777", "ghost", "p", "p", QStringLiteral("ไม่มีรหัสนี้ ใน ทะเบียนพนักงาน..."), 1},
        {"001", "again", "p", "p", QStringLiteral("รหัสพนักงานนี้มีอยู่ใน ทะเบียน Login แล้ว..."), 1},
        {"003", "", "p", "p", QString(), 1},
        {"003", "somsak", "p", "q", QStringLiteral("รหัสไม่เหมือนกัน ลองอีกครั้ง"), 1},
        {"003", "somsak", "Sak3", "Sak3", QString(), 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code + std::string(" ") + k.name);
        messages.clear();
        // A refused save keeps the page in its entry mode with the typed values, so it has to be
        // cancelled before the next attempt can start afresh.
        if (window->mode() != Tpassword_advance::Mode::Normal)
            w<QPushButton>("btnCancel")->click();
        add(QString::fromLatin1(k.code), QString::fromLatin1(k.name), QString::fromLatin1(k.p1),
            QString::fromLatin1(k.p2));
        // The empty login name and the successful save both expect no message at all. The row
        // count tells them apart.
        EXPECT_EQ(messages.texts(), k.message.isEmpty() ? QStringList() : QStringList{k.message});
        EXPECT_EQ(users(), k.usersAfter);
    }
    EXPECT_EQ(window->mode(), Tpassword_advance::Mode::Normal);
    const QString p = stored(QStringLiteral("003"));
    // The new password must be hashed from the start, not at the user's first login.
    EXPECT_TRUE(passwords::isHash(p));
    EXPECT_TRUE(passwords::verify(p, QStringLiteral("sak3")).ok);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT ac5 FROM market WHERE per_no = '003'")).toInt(), 1);
    // rbUser was clicked, so the level stored is 2.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT type_user FROM market WHERE per_no = '003'")).toString(), "2");
    EXPECT_TRUE(w<QLineEdit>("editPassword")->text().isEmpty());
}

TEST_P(Login, EditTouchesOnlyTheShownRowAndKeepsAnEmptyPassword) {
    user(QStringLiteral("001"), QStringLiteral("admin"), hashed(QStringLiteral("a")), QStringLiteral("1"));
    // Login names are not unique: the other "shared" row must stay as it is.
    user(QStringLiteral("002"), QStringLiteral("shared"), hashed(QStringLiteral("two")), QStringLiteral("2"));
    user(QStringLiteral("003"), QStringLiteral("shared"), hashed(QStringLiteral("three")),
         QStringLiteral("2"));
    open();
    login(QStringLiteral("admin"), QStringLiteral("a"));
    w<QPushButton>("btnNext")->click();
    // An ASSERT, because everything below would otherwise edit the wrong row.
    ASSERT_EQ(w<QLineEdit>("editCode")->text(), QStringLiteral("002"));
    // The stored text is compared as a whole. Hashing the same password again would give a
    // different salt, so this also catches a needless rewrite.
    const QString before = stored(QStringLiteral("002"));
    w<QPushButton>("btnEdit")->click();
    EXPECT_FALSE(w<QPushButton>("btnFind")->isEnabled());
    w<QLineEdit>("editStaffName")->setText(QStringLiteral("Renamed"));
    w<QCheckBox>("ac12")->setChecked(true);
    // Both password fields are still empty at this save, which means keep the old password, not
    // set an empty one.
    w<QPushButton>("btnSave")->click();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(stored(QStringLiteral("002")), before);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT name FROM market WHERE per_no = '002'")).toString(),
              "Renamed");
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT ac12 FROM market WHERE per_no = '002'")).toInt(), 1);
    // A save that looked its row up by login name would have renamed this row too, since both are
    // called "shared".
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT name FROM market WHERE per_no = '003'")).toString(), "User");
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT ac12 FROM market WHERE per_no = '003'")).toInt(), 0);

    // A new password, and a changed code without the duplicate check.
    w<QPushButton>("btnEdit")->click();
    // No employee has code 004. Adding a user with such a code is refused, but changing an
    // existing user to it goes through.
    w<QLineEdit>("editCode")->setText(QStringLiteral("004"));
    w<QLineEdit>("editPassword")->setText(QStringLiteral("New"));
    w<QLineEdit>("editPassword2")->setText(QStringLiteral("New"));
    w<QPushButton>("btnSave")->click();
    // The row is now found under its new code, so the save must have used the old code to locate
    // it.
    EXPECT_TRUE(passwords::verify(stored(QStringLiteral("004")), QStringLiteral("new")).ok);
    EXPECT_TRUE(passwords::verify(stored(QStringLiteral("003")), QStringLiteral("three")).ok);
    // Still three, so the changed code moved the row and did not insert another.
    EXPECT_EQ(users(), 3);
}

TEST_P(Login, DeleteKeepsTheLastAdministratorAndRemovesOnlyTheShownRow) {
    user(QStringLiteral("001"), QStringLiteral("admin"), hashed(QStringLiteral("a")), QStringLiteral("1"));
    user(QStringLiteral("002"), QStringLiteral("clerk"), hashed(QStringLiteral("c")), QStringLiteral("2"));
    open();
    login(QStringLiteral("admin"), QStringLiteral("a"));
    // The page shows 001, the only administrator. The refusal comes before any question, so one
    // message is all there is.
    w<QPushButton>("btnDelete")->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                    "ไม่สามารถลบข้อมูลได้...  ผู้ใช้งาน ระดับ Admin (ระดับ 1) มีเพียง USER เดียว ...")});
    EXPECT_EQ(users(), 2);

    // No to the question keeps the row.
    messages.clear();
    w<QPushButton>("btnNext")->click();
    // The one scripted answer, used up by the question this delete asks.
    messages.answers = {Answer::No};
    w<QPushButton>("btnDelete")->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ต้องการลบข้อมูลนี้ ?")});
    EXPECT_EQ(users(), 2);

    // A second administrator may be deleted.
    user(QStringLiteral("003"), QStringLiteral("admin2"), hashed(QStringLiteral("b")), QStringLiteral("1"));
    // Row 003 was inserted behind the window's back. Logging in again makes the page read the rows
    // anew and start at 001, two steps before 003.
    login(QStringLiteral("admin"), QStringLiteral("a"));
    w<QPushButton>("btnNext")->click();
    w<QPushButton>("btnNext")->click();
    ASSERT_EQ(w<QLineEdit>("editCode")->text(), QStringLiteral("003"));
    w<QPushButton>("btnDelete")->click();
    EXPECT_EQ(users(), 2);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM market WHERE per_no = '003'")).toInt(), 0);
    // The deleted row was the last one, so the page falls back to the row that is now last.
    EXPECT_EQ(w<QLineEdit>("editCode")->text(), QStringLiteral("002")); // the last row
}

// Turning the last administrator into a user would have the same result as deleting that row, so
// the save is refused with the same message.
TEST_P(Login, TheLastAdministratorStaysAnAdministrator) {
    user(QStringLiteral("001"), QStringLiteral("admin"), hashed(QStringLiteral("a")), QStringLiteral("1"));
    user(QStringLiteral("002"), QStringLiteral("clerk"), hashed(QStringLiteral("c")), QStringLiteral("2"));
    open();
    login(QStringLiteral("admin"), QStringLiteral("a"));
    w<QPushButton>("btnEdit")->click();
    w<QLineEdit>("editStaffName")->setText(QStringLiteral("Owner"));
    w<QRadioButton>("rbUser")->setChecked(true);
    w<QPushButton>("btnSave")->click();
    // Nobody could keep the users afterwards: refused as the delete is, the typed values kept.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                    "ไม่สามารถลบข้อมูลได้...  ผู้ใช้งาน ระดับ Admin (ระดับ 1) มีเพียง USER เดียว ...")});
    EXPECT_EQ(window->mode(), Tpassword_advance::Mode::Edit);
    EXPECT_EQ(w<QLineEdit>("editStaffName")->text(), QStringLiteral("Owner"));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT type_user FROM market WHERE per_no = '001'")).toString(), "1");

    // Other changes to the last administrator save; with a second one, either may become a user.
    messages.clear();
    // The refused save left the page in Edit mode, so setting the level back and saving again is
    // enough. The name typed earlier goes in with it.
    w<QRadioButton>("rbAdmin")->setChecked(true);
    w<QPushButton>("btnSave")->click();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT name FROM market WHERE per_no = '001'")).toString(), "Owner");
    user(QStringLiteral("003"), QStringLiteral("boss2"), hashed(QStringLiteral("b")), QStringLiteral("1"));
    // Logs in again after the second administrator was inserted directly, and returns the page to
    // 001.
    login(QStringLiteral("admin"), QStringLiteral("a"));
    w<QPushButton>("btnEdit")->click();
    w<QRadioButton>("rbUser")->setChecked(true);
    w<QPushButton>("btnSave")->click();
    EXPECT_TRUE(messages.shown.empty());
    // With 003 still an administrator, the same change that was refused above goes through.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT type_user FROM market WHERE per_no = '001'")).toString(), "2");
}

// Hiding the page is not enough protection, since its widgets still exist and can be reached by
// name. The actions themselves must refuse.
TEST_P(Login, OnlyAnAdministratorCanChangeUsers) {
    user(QStringLiteral("001"), QStringLiteral("admin"), hashed(QStringLiteral("a")), QStringLiteral("1"));
    user(QStringLiteral("002"), QStringLiteral("clerk"), hashed(QStringLiteral("c")), QStringLiteral("2"));
    open();
    login(QStringLiteral("clerk"), QStringLiteral("c"));
    EXPECT_FALSE(adminVisible());
    // The hidden page's buttons do nothing for this user.
    w<QPushButton>("btnAdd")->click();
    EXPECT_EQ(window->mode(), Tpassword_advance::Mode::Normal);
    // setText works on hidden widgets too, so this fills in what would be a valid new user: 003 is
    // an employee and has no login yet.
    w<QLineEdit>("editCode")->setText(QStringLiteral("003"));
    w<QLineEdit>("editUserName")->setText(QStringLiteral("sneak"));
    w<QPushButton>("btnSave")->click();
    w<QPushButton>("btnDelete")->click();
    // Neither the save nor the delete changed the number of users, and nothing was said about it.
    EXPECT_EQ(users(), 2);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_P(Login, SelectAllToggleAndEmployeeFinder) {
    user(QStringLiteral("001"), QStringLiteral("admin"), hashed(QStringLiteral("a")), QStringLiteral("1"));
    open();
    login(QStringLiteral("admin"), QStringLiteral("a"));
    // The toggle works only during an add or an edit, so browsing cannot change the boxes.
    EXPECT_FALSE(w<QPushButton>("btnSelectAll")->isEnabled());
    w<QPushButton>("btnAdd")->click();
    auto* toggle = w<QPushButton>("btnSelectAll");
    toggle->click();
    EXPECT_EQ(toggle->text(), QStringLiteral("ไม่เลือกทั้งหมด"));
    // All thirty boxes are checked by name, so one left out of the toggle is found.
    for (int i = 1; i <= 30; ++i)
        EXPECT_TRUE(w<QCheckBox>(QStringLiteral("ac%1").arg(i).toLatin1().constData())->isChecked());
    toggle->click();
    EXPECT_EQ(toggle->text(), QStringLiteral("เลือกทั้งหมด"));
    EXPECT_FALSE(w<QCheckBox>("ac17")->isChecked());

    w<QPushButton>("btnFind")->click();
    auto* list = w<QTableWidget>("finderList");
    // One line for each employee put in by SetUp. In code order, 001, 002 and 003 are rows 0, 1
    // and 2.
    ASSERT_EQ(list->rowCount(), 3);
    w<QRadioButton>("rbByName")->click();
    QTest::keyClicks(w<QLineEdit>("editFind"), QStringLiteral("Som"));
    QTest::keyClick(w<QLineEdit>("editFind"), Qt::Key_Return);
    // Only Somsak begins with "Som", and that is row 2. The other two names are in Thai.
    EXPECT_EQ(list->currentRow(), 2);
    QTest::keyClicks(w<QLineEdit>("editFind"), QStringLiteral("x"));
    // Letter case counts in the finder.
    w<QLineEdit>("editFind")->setText(QStringLiteral("som"));
    QTest::keyClick(w<QLineEdit>("editFind"), Qt::Key_Return);
    // A search without a match leaves the selection where it was, so row 2 also means that "som"
    // found nothing.
    EXPECT_EQ(list->currentRow(), 2);
    w<QRadioButton>("rbByCode")->click();
    // Changing what is searched empties the field, so a name is not then looked up as a code.
    EXPECT_TRUE(w<QLineEdit>("editFind")->text().isEmpty());
    QTest::keyClicks(w<QLineEdit>("editFind"), QStringLiteral("002"));
    QTest::keyClick(w<QLineEdit>("editFind"), Qt::Key_Return);
    EXPECT_EQ(list->currentRow(), 1);
    // Going back copies the selected employee's code and name into the entry fields.
    w<QPushButton>("btnBack")->click();
    EXPECT_EQ(w<QLineEdit>("editCode")->text(), QStringLiteral("002"));
    EXPECT_EQ(w<QLineEdit>("editStaffName")->text(), QStringLiteral("สมหญิง"));
}

// Enter moves the focus along the fields; it never works a button the user has not reached.
TEST_P(Login, EnterMovesThroughTheFieldsWithoutClicking) {
    user(QStringLiteral("001"), QStringLiteral("admin"), hashed(QStringLiteral("a")), QStringLiteral("1"));
    open();
    // Keyboard focus belongs to the active window, so the window is made active before the focus
    // is followed.
    QApplication::setActiveWindow(window.get());
    auto enter = [&](const char* field) { QTest::keyClick(w<QLineEdit>(field), Qt::Key_Return); };
    w<QLineEdit>("LoginName")->setText(QStringLiteral("admin"));
    w<QLineEdit>("LoginName")->setFocus();
    enter("LoginName");
    EXPECT_EQ(window->focusWidget(), w<QLineEdit>("Password"));
    w<QLineEdit>("Password")->setText(QStringLiteral("a"));
    enter("Password");
    EXPECT_EQ(window->focusWidget(), w<QPushButton>("btnLogin"));
    // The first Enter only reaches the login button. A second one, sent to the button itself, logs
    // in.
    EXPECT_EQ(shared().UserLevel, 0); // not logged in yet
    QTest::keyClick(w<QPushButton>("btnLogin"), Qt::Key_Return);
    EXPECT_EQ(shared().UserLevel, 1);

    w<QPushButton>("btnAdd")->click();
    const char* chain[] = {"editCode", "editStaffName", "editUserName", "editPassword", "editPassword2"};
    // Checks the four steps between neighbouring fields. The step from the last field to the save
    // button follows on its own.
    for (int i = 0; i + 1 < 5; ++i) {
        w<QLineEdit>(chain[i])->setFocus();
        enter(chain[i]);
        EXPECT_EQ(window->focusWidget(), w<QLineEdit>(chain[i + 1])) << chain[i];
    }
    w<QLineEdit>("editPassword2")->setFocus();
    enter("editPassword2");
    EXPECT_EQ(window->focusWidget(), w<QPushButton>("btnSave"));
    EXPECT_EQ(window->mode(), Tpassword_advance::Mode::Add); // nothing saved yet
    EXPECT_TRUE(messages.shown.empty());

    // The finder: Enter finds and waits on "กลับ" with the panel still shown.
    w<QPushButton>("btnFind")->click();
    auto* find = w<QLineEdit>("editFind");
    QTest::keyClicks(find, QStringLiteral("003"));
    enter("editFind");
    EXPECT_EQ(window->focusWidget(), w<QPushButton>("btnBack"));
    EXPECT_TRUE(w<QWidget>("finder")->isVisible());
    // Finding alone copies nothing: the code field stays empty until the back button is pressed.
    EXPECT_TRUE(w<QLineEdit>("editCode")->text().isEmpty());
    QTest::keyClick(w<QPushButton>("btnBack"), Qt::Key_Return);
    EXPECT_FALSE(w<QWidget>("finder")->isVisible());
    EXPECT_EQ(w<QLineEdit>("editCode")->text(), QStringLiteral("003"));
}

// Builds the report straight from the connection and reads its laid-out items, without a window or
// a printer.
TEST_P(Login, UserListPrintShowsRightsButNoPasswords) {
    // Inserted before 001 and with a readable password: the list must sort by code, and must not
    // print the password even in this old form.
    user(QStringLiteral("002"), QStringLiteral("clerk"), QStringLiteral("cleartext"), QStringLiteral("2"),
         {3, 30});
    user(QStringLiteral("001"), QStringLiteral("admin"), hashed(QStringLiteral("a")), QStringLiteral("1"),
         {1});
    auto report = userlist::build(*c);
    // A reference into the report, so report has to live as long as doc is used.
    const auto& doc = report->layout();
    ASSERT_TRUE(doc.ok()) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u);
    const auto& page = doc.pages[0];
    EXPECT_EQ(page.texts("title"), QStringList{userlist::Title});
    EXPECT_EQ(page.texts("per_no"), (QStringList{"001", "002"}));
    EXPECT_EQ(page.texts("usrname"), (QStringList{"admin", "clerk"}));
    // One text for each user in code order: 001 has right 1 and 002 does not.
    EXPECT_EQ(page.texts("ac1"), (QStringList{"1", "0"}));
    EXPECT_EQ(page.texts("ac30"), (QStringList{"0", "1"}));
    // Looks through every item on the page, not just the named columns, for the readable password
    // and for the start of a stored hash.
    for (const auto& item : page.items)
        EXPECT_FALSE(item.text.contains("cleartext") || item.text.contains("pbkdf2"))
            << item.name.toStdString();
    // ac30 sits on the block's second line.
    EXPECT_GT(page.find("ac30")->rect.top(), page.find("ac10")->rect.top());
}

// Runs each Login test once for each kind that testedKinds() returns, with the kind's label in the
// test name so that a failure tells which database it came from.
INSTANTIATE_TEST_SUITE_P(Kinds, Login, ::testing::ValuesIn(tamra::test::testedKinds()),
                         [](const auto& info) { return tamra::test::kindLabel(info.param); });
