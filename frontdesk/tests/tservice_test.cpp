// The front-desk main window: start-up, login by the front-desk right, skins, the job button
// and closing, on each database kind.
#include "core/backup.h"
#include "core/sharedstate.h"
#include "core/users.h"
#include "frontdesk/frontdeskrules.h"
#include "frontdesk/tserv_pro.h"
#include "frontdesk/tservice.h"
#include "core/modules.h"
#include "service/modules.h"
#include "service/jobs/tserv_pro_wide.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace tamra;
using namespace tamra::frontdesk;
using tamra::db::DbKind;
using tamra::test::ScriptedMessages;

namespace {

// A stand-in job form that keeps the open flag as the job form does.
class FakeJobForm : public QWidget {
public:
    explicit FakeJobForm(bool SharedState::*flag) : m_flag(flag) {}
    ~FakeJobForm() override { shared().*m_flag = false; }

protected:
    void showEvent(QShowEvent*) override { shared().*m_flag = true; }

private:
    bool SharedState::*m_flag;
};

class FrontDesk : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        resetShared();
        inst = std::make_unique<test::TempInstallation>(GetParam());
        ASSERT_TRUE(inst->ok()) << inst->error().toStdString();
        openers.jobForm = [this] {
            ++created;
            jobForm = new FakeJobForm(&SharedState::ServiceFormOpen);
            return jobForm.data();
        };
        openers.narrowJobForm = [this] {
            ++created;
            return new FakeJobForm(&SharedState::NarrowServiceFormOpen);
        };
        openers.history = [this] {
            ++created;
            return new QWidget;
        };
        openers.printSettings = openers.history;
    }
    void TearDown() override {
        // Windows the test opened; a window's own pop-ups go with it.
        QList<QPointer<QWidget>> opened;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window.get() && !w->parentWidget())
                opened << w;
        for (const QPointer<QWidget>& w : opened)
            delete w.data();
        window.reset();
        qApp->setStyleSheet(QString());
    }
    void settings(const QString& assignments, const QVariantList& values) {
        inst->connect()->exec(QStringLiteral("UPDATE Sorvigsys SET ") + assignments, values);
    }
    void addUser(const QString& name, const QString& password, bool ac15) {
        users::Edit e;
        e.perNo = QStringLiteral("%1").arg(++users, 3, 10, QLatin1Char('0'));
        e.name = name;
        e.usrname = name;
        e.password = password;
        e.typeUser = QStringLiteral("2");
        e.rights[14] = ac15;
        auto c = inst->connect();
        users::insertUser(*c, e);
    }
    Tservice& open() {
        Tservice::Options o;
        o.workingFolder = inst->workingFolder();
        window = std::make_unique<Tservice>(openers, o);
        return *window;
    }
    template <class W> W* in(const char* name) {
        W* w = window->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void login(const QString& name, const QString& password) {
        in<QLineEdit>("Edit1")->setText(name);
        in<QLineEdit>("Edit2")->setText(password);
        QTest::keyClick(in<QLineEdit>("Edit2"), Qt::Key_Return);
    }
    bool workButtons() {
        const bool job = in<QPushButton>("Button7")->isEnabled();
        EXPECT_EQ(in<QPushButton>("Button4")->isEnabled(), job);
        EXPECT_EQ(in<QPushButton>("Button2")->isEnabled(), job);
        EXPECT_FALSE(in<QPushButton>("Button1")->isEnabled());
        return job;
    }

    std::unique_ptr<test::TempInstallation> inst;
    std::unique_ptr<Tservice> window;
    ScriptedMessages messages;
    Openers openers;
    int created = 0;
    QPointer<QWidget> jobForm;
    int users = 900;
};

} // namespace

TEST_P(FrontDesk, StartsWithoutAVersionTestAndFillsTheRepairSideValues) {
    settings(QStringLiteral("OF_VERSION = ?, OF_NO = ?, LANGQUE = ?"),
             {QStringLiteral("400"), QStringLiteral("007"), QStringLiteral("0")});
    Tservice& w = open();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(w.terminateRequested());
    EXPECT_FALSE(workButtons());
    EXPECT_TRUE(in<QPushButton>("Button3")->isEnabled());
    EXPECT_TRUE(in<QPushButton>("Button1")->isHidden());
    EXPECT_EQ(in<QLineEdit>("Edit2")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(in<QLabel>("Label4")->text(), QStringLiteral("สาขา 007"));
    EXPECT_TRUE(in<QLabel>("Label3")->text().startsWith(QStringLiteral("IP ")));
    EXPECT_FALSE(in<QLabel>("Label3")->text().contains(QLatin1Char('\n')));
    EXPECT_EQ(w.windowTitle(), WindowCaption);
    const SharedState& s = shared();
    EXPECT_EQ(s.ServiceLangCode, QStringLiteral("0"));
    EXPECT_TRUE(s.SettingsLoaded);
    EXPECT_EQ(s.DbConnectionString, inst->businessConnectionString());
    EXPECT_EQ(s.UserLevel, 0);
}

TEST_P(FrontDesk, EnglishChangesOnlyFourCaptions) {
    const struct {
        const char* lang;
        const char* title;
        const char* job;
        const char* print;
        const char* quit;
    } cases[] = {
        {"1", "SERVICE", "รับงานซ่อม / ส่งคืน ", "Set Printing", "Exit"},
        {"2", nullptr, "รับงานซ่อม / ส่งคืน ", "คั้งค่าการพิมพ์", "เลิกการทำงาน"},
        {"", nullptr, "รับงานซ่อม / ส่งคืน ", "คั้งค่าการพิมพ์", "เลิกการทำงาน"},
    };
    for (const auto& c : cases) {
        settings(QStringLiteral("LANGQUE = ?"), {QString::fromUtf8(c.lang)});
        Tservice& w = open();
        EXPECT_EQ(w.windowTitle(), c.title ? QString::fromUtf8(c.title) : WindowCaption) << c.lang;
        EXPECT_EQ(in<QPushButton>("Button7")->text(), QString::fromUtf8(c.job)) << c.lang;
        EXPECT_EQ(in<QPushButton>("Button2")->text(), QString::fromUtf8(c.print)) << c.lang;
        EXPECT_EQ(in<QPushButton>("Button3")->text(), QString::fromUtf8(c.quit)) << c.lang;
        EXPECT_EQ(in<QPushButton>("Button4")->text(), QStringLiteral("ประวัติการซ่อม")) << c.lang;
        EXPECT_EQ(shared().ServiceLangCode, QString::fromUtf8(c.lang));
    }
}

TEST_P(FrontDesk, UnreadableSettingsEndTheProgramAndAMissingFileLeavesItLoggedOut) {
    inst->connect()->exec(QStringLiteral("DROP TABLE Sorvigsys"));
    EXPECT_TRUE(open().terminateRequested());
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral("ระบบฐานข้อมูลไม่รองรับ")));

    messages.clear();
    resetShared();
    ASSERT_TRUE(QFile::remove(inst->appPath() + QStringLiteral("App_Cash.txt")));
    Tservice& w = open();
    EXPECT_FALSE(w.terminateRequested());
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.last().contains(QStringLiteral("App_Cash.txt")));
    EXPECT_FALSE(workButtons());
    login(QStringLiteral("admin"), QStringLiteral("admin"));
    EXPECT_FALSE(workButtons());
}

TEST_P(FrontDesk, DatabaseKindFileTrimmedAndAKindWithoutProviderEndsTheProgram) {
    auto writeKind = [this](const char* text) {
        QFile f(inst->appPath() + QStringLiteral("App_Database.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    const QByteArray kind = tamra::db::kindText(GetParam()).toLatin1();
    writeKind(kind + "\r\n");
    EXPECT_FALSE(open().terminateRequested());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(shared().DbDialect, QString::fromLatin1(kind));

    // MS SQL Server has no connection in this installation: named, then the settings fail.
    resetShared();
    writeKind("2");
    EXPECT_TRUE(open().terminateRequested());
    ASSERT_EQ(messages.texts().size(), 2) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(messages.texts()[0], QStringLiteral("2   ไม่พบข้อมูล PROVIDER ..."));
    EXPECT_TRUE(messages.texts()[1].startsWith(QStringLiteral("ระบบฐานข้อมูลไม่รองรับ")));
    EXPECT_TRUE(shared().DbConnectionString.isEmpty());
}

TEST_P(FrontDesk, LoginByTheFrontDeskRight) {
    addUser(QStringLiteral("counter"), QStringLiteral("Pass1"), true);
    addUser(QStringLiteral("stock"), QStringLiteral("Pass2"), false);
    open();
    // Step, name, password, buttons after, message shown, boxes cleared.
    const struct {
        const char* name;
        const char* password;
        bool enabled;
        bool message;
        bool cleared;
    } steps[] = {
        {"counter", "wrong", false, true, true},
        {"counter", "Pass1", true, false, true},
        {"counter", "Pass1", true, false, true}, // twice: still enabled
        {"counter", "Pass", false, true, true},  // a wrong password after a valid login
        {"counter", "Pass1", true, false, true},
        {"stock", "Pass2", false, false, false}, // no right: nothing said, nothing kept
        {"nobody", "", false, true, true},
        {"counter' OR '1'='1", "x' OR '1'='1", false, true, true},
    };
    for (const auto& st : steps) {
        messages.clear();
        login(QString::fromUtf8(st.name), QString::fromUtf8(st.password));
        const std::string label = std::string(st.name) + "/" + st.password;
        EXPECT_EQ(workButtons(), st.enabled) << label;
        EXPECT_EQ(messages.texts(), st.message ? QStringList{WrongLogin} : QStringList{}) << label;
        EXPECT_EQ(in<QLineEdit>("Edit1")->text().isEmpty(), st.cleared) << label;
        EXPECT_EQ(in<QLineEdit>("Edit2")->text().isEmpty(), st.cleared || !*st.password) << label;
    }
    EXPECT_EQ(shared().UserLevel, 0);
    EXPECT_TRUE(shared().LoginSalespersonName.isEmpty());
}

// The keyboard alone takes a counter user in: Enter after the name, Enter after the password,
// and Enter on the job button that the login focuses opens the job form.
TEST_P(FrontDesk, EnterAfterTheLoginOpensTheJobForm) {
    addUser(QStringLiteral("counter"), QStringLiteral("Pass1"), true);
    open();
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 2000));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("counter"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Pass1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), in<QPushButton>("Button7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(shared().ServiceFormOpen);
}

TEST_P(FrontDesk, OneJobFormAtATimeAndANewHistoryOnEveryPress) {
    addUser(QStringLiteral("counter"), QStringLiteral("Pass1"), true);
    open();
    login(QStringLiteral("counter"), QStringLiteral("Pass1"));
    shared().ServiceFormMode = QStringLiteral("7");
    shared().ServiceSearchKey = QStringLiteral("1");
    in<QPushButton>("Button7")->click();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(shared().ServiceFormMode, QStringLiteral("1"));
    EXPECT_EQ(shared().ServiceSearchKey, QStringLiteral("3"));
    EXPECT_TRUE(shared().ServiceFormOpen);
    in<QPushButton>("Button7")->click();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(messages.texts(), QStringList{CloseOthersFirst});

    // The narrow form has a flag of its own.
    QMetaObject::invokeMethod(window.get(), "Button1Click");
    EXPECT_EQ(created, 2);
    EXPECT_TRUE(shared().NarrowServiceFormOpen);

    ASSERT_TRUE(jobForm);
    EXPECT_TRUE(jobForm->isVisible());
    EXPECT_EQ(jobForm->pos(), jobForm->screen()->availableGeometry().topLeft() + QPoint(2, 2));
    jobForm->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shared().ServiceFormOpen);
    EXPECT_TRUE(shared().NarrowServiceFormOpen);
    in<QPushButton>("Button7")->click();
    EXPECT_EQ(created, 3);

    in<QPushButton>("Button4")->click();
    in<QPushButton>("Button4")->click();
    in<QPushButton>("Button2")->click();
    EXPECT_EQ(created, 6);
}

TEST_P(FrontDesk, ClosingClosesTheOpenedWindowsAndGivesTheBackupAdvice) {
    addUser(QStringLiteral("counter"), QStringLiteral("Pass1"), true);
    Tservice& w = open();
    w.show();
    login(QStringLiteral("counter"), QStringLiteral("Pass1"));
    in<QPushButton>("Button4")->click();
    messages.clear();
    in<QPushButton>("Button3")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(messages.texts(), QStringList{backup::BackupAdvice});
    for (QWidget* t : QApplication::topLevelWidgets())
        EXPECT_FALSE(t->isVisible()) << t->metaObject()->className();
    // Nothing copied: there is no backup folder.
    EXPECT_FALSE(QFile::exists(inst->appPath() + QStringLiteral("backup")));
}

// The program's own job forms: one wide form at a time, the narrow one beside it; a job taken
// in at the front desk is the main program's job on the same database.
TEST_P(FrontDesk, AJobTakenInAtTheFrontDeskIsSeenInTheMainProgram) {
    addUser(QStringLiteral("counter"), QStringLiteral("Pass1"), true);
    settings(QStringLiteral("AUTO_PILOT = ?"), {QStringLiteral("0")}); // no customer register at Add
    openers = serviceOpeners();
    open();
    login(QStringLiteral("counter"), QStringLiteral("Pass1"));
    auto jobForms = [] {
        QList<service::TServ_Pro_Wide*> forms;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<service::TServ_Pro_Wide*>(w); f && f->isVisible())
                forms << f;
        return forms;
    };
    in<QPushButton>("Button7")->click();
    ASSERT_EQ(jobForms().size(), 1);
    QPointer<service::TServ_Pro_Wide> front = jobForms().first();
    EXPECT_TRUE(shared().ServiceFormOpen);
    in<QPushButton>("Button7")->click();
    EXPECT_EQ(jobForms().size(), 1);
    EXPECT_EQ(messages.last(), CloseOthersFirst);
    QMetaObject::invokeMethod(window.get(), "Button1Click");
    ASSERT_EQ(jobForms().size(), 2);
    EXPECT_TRUE(shared().NarrowServiceFormOpen);
    for (auto* f : jobForms())
        if (qobject_cast<TServ_Pro*>(f))
            f->close();
    EXPECT_FALSE(shared().NarrowServiceFormOpen);
    EXPECT_TRUE(shared().ServiceFormOpen);

    // Take a job in: a walk-in customer, the item and the fault.
    front->findChild<QAbstractButton*>(QStringLiteral("SpeedButton1"))->click();
    front->findChild<QLineEdit*>(QStringLiteral("Edit127"))->setText(QStringLiteral("Phone"));
    front->findChild<QLineEdit*>(QStringLiteral("Edit126"))->setText(QStringLiteral("จอแตก"));
    messages.clear();
    front->findChild<QAbstractButton*>(QStringLiteral("Button8"))->click();
    const QString number = front->findChild<QLineEdit*>(QStringLiteral("Edit18"))->text();
    ASSERT_EQ(number.size(), 11) << messages.texts().join(QLatin1Char('|')).toStdString();
    front->close();
    EXPECT_FALSE(shared().ServiceFormOpen);

    // The main program's job form, from its menu item.
    shared().ServiceFormMode.clear();
    service::registerModules();
    std::unique_ptr<QWidget> main(modules::create(QStringLiteral("mmservice"), nullptr));
    ASSERT_NE(main, nullptr);
    main->show();
    EXPECT_EQ(main->findChild<QLineEdit*>(QStringLiteral("Edit18"))->text(), number);
    EXPECT_EQ(main->findChild<QLineEdit*>(QStringLiteral("Edit127"))->text(), QStringLiteral("Phone"));
    EXPECT_EQ(main->findChild<QLineEdit*>(QStringLiteral("Edit126"))->text(), QStringLiteral("จอแตก"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, FrontDesk, testing::ValuesIn(tamra::test::testedKinds()),
                         [](const auto& info) { return tamra::test::kindLabel(info.param); });

TEST(FrontDeskSkin, SkinCodes) {
    const QString app = QStringLiteral("/shop/");
    const Skin none;
    const Skin itunes{true, app + QStringLiteral("itunes.skn")};
    const struct {
        const char* code;
        Skin before;
        Skin after;
    } cases[] = {
        {"0", itunes, {false, {}}},
        {"1", none, {true, app + QStringLiteral("mxskin23.skn")}},
        {"2", none, {true, app + QStringLiteral("mxskin24.skn")}},
        {"3", itunes, {true, app + QStringLiteral("mxskin28.skn")}},
        {"4", none, itunes},
        {"9", none, {true, {}}},                                          // on without a file
        {"", {false, app + QStringLiteral("mxskin24.skn")}, {true, app + QStringLiteral("mxskin24.skn")}},
    };
    for (const auto& c : cases) {
        const Skin s = skinFor(QString::fromUtf8(c.code), app, c.before);
        EXPECT_EQ(s, c.after) << c.code;
        // A look only for a skin that is on and has a file; each file a look of its own.
        EXPECT_EQ(styleSheetFor(s).isEmpty(), !s.on || s.file.isEmpty()) << c.code;
    }
    EXPECT_NE(styleSheetFor({true, app + QStringLiteral("mxskin23.skn")}), styleSheetFor(itunes));
}
