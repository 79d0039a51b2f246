/*
 * Runs the startup sequence against temporary installations and checks the shared state it fills,
 * the messages it shows and the result it returns. Tests reset the shared state, alter the
 * installation's files or database, then call startup::run with just the working folder, from
 * which the rest is found. The successful paths run for each tested database kind, while the
 * failures damage one piece at a time to see how far the sequence still gets. The last tests cover
 * creating an installation: file permissions, missing folders and the refusal to overwrite.
 */
#include "core/settings.h"
#include "core/sharedstate.h"
#include "core/startup.h"
#include "platform/db.h"
#include "schema/installation.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tamra;
using tamra::db::DbKind;

namespace {

// Replaces the whole content. A failed ASSERT returns from this helper alone, so the calling test
// would go on.
void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

class StartupTest : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        // On this early return inst stays null, which is why it is a pointer and not a plain
        // member: it needs the parameter and must not be built without a server.
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        resetShared();
        inst = std::make_unique<test::TempInstallation>(GetParam());
        ASSERT_TRUE(inst->ok()) << inst->error().toStdString();
    }
    startup::Result run() {
        startup::Options o;
        o.workingFolder = inst->workingFolder();
        return startup::run(shared(), o);
    }
    // The assignments go into the statement as text, with one ? for each entry of values in the
    // same order. The row with OF_ID 1 is the one changed.
    void setSettings(const QString& assignments, const QVariantList& values) {
        auto c = inst->connect();
        c->exec(QStringLiteral("UPDATE Sorvigsys SET ") + assignments + QStringLiteral(" WHERE OF_ID = 1"),
                values);
    }
    std::unique_ptr<test::TempInstallation> inst;
    test::ScriptedMessages messages;
};

} // namespace

TEST_P(StartupTest, FillsTheSharedStateFromFilesControlDatabaseAndSettings) {
    // The values differ from one another where they can, so that a column read into the wrong
    // field shows up in the checks below.
    setSettings(
        QStringLiteral("OF_NAME = ?, OF_TAXID = ?, OF_ADD4 = ?, OF_NO = ?, HAVE_VAT = ?, AUTO_PILOT = ?, "
                       "PRN_C_TOP = ?, OS = ?, LANGQUE = ?"),
        {QStringLiteral("ร้านซ่อมดี"), QStringLiteral("0105551234567"), QStringLiteral("เชียงใหม่"),
         QStringLiteral("002"), QStringLiteral("1"), QStringLiteral("1"), 12.5, QStringLiteral("1"),
         QStringLiteral("0")});
    const startup::Result r = run();
    // Checked first, because the text of an unexpected message explains the failures that would
    // follow.
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(r.configurationRead);
    EXPECT_TRUE(r.settingsRead);
    EXPECT_FALSE(r.terminate);
    const SharedState& s = shared();
    EXPECT_EQ(s.AppPath, inst->appPath());
    EXPECT_EQ(s.DbDialect, db::kindText(GetParam()));
    EXPECT_EQ(s.DbConnectionString, inst->businessConnectionString());
    EXPECT_EQ(s.CashDrawerPort, QStringLiteral("0"));
    EXPECT_EQ(s.OfficeName, QStringLiteral("ร้านซ่อมดี"));
    EXPECT_EQ(s.OfficeTaxId, QStringLiteral("0105551234567"));
    EXPECT_EQ(s.OfficeAddr4, QStringLiteral("เชียงใหม่"));
    EXPECT_EQ(s.HaveVat, QStringLiteral("1"));
    EXPECT_EQ(s.AutoPilot, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(s.ChequeTop, 12.5);
    EXPECT_EQ(s.BrowseMode, QStringLiteral("1"));
    // OF_NO is stored twice, as the current office and as the one the program started with.
    EXPECT_EQ(s.OfficeNo, QStringLiteral("002"));
    EXPECT_EQ(s.StartOfficeNo, QStringLiteral("002"));
    // This and the next value were not set above, so they come from the new installation or from
    // defaults.
    EXPECT_EQ(s.PrintCopies, 1);
    EXPECT_EQ(s.PosConfirm, QStringLiteral("0"));
    // OS "1" with LANGQUE "0" gives the Thai caption.
    EXPECT_EQ(r.caption, startup::ThaiCaption);
}

TEST_P(StartupTest, VersionIsTrimmedAndMustBeExactly558) {
    struct Case {
        const char* version;
        const char* lang;
        bool terminates;
        QString message;
    };
    const QString thai =
        QStringLiteral("ฐานข้อมูลเก่าเกินไป ไม่รองรับ.....โปรแกรมจะปิดตัวเอง...กรุณาติดต่อเจ้าของโปรแกรม");
    const QString english =
        QStringLiteral("Database not support.....Application will Terminate...Contact Support");
    // The version is compared as text after trimming: "  558 " passes, while "558.0" is refused
    // though it is the same number. A higher version and an empty one are refused as well. The
    // language of the row picks the message, so "557" with "1" gives the English one.
    const Case cases[] = {
        {"  558 ", "0", false, {}}, {"558.0", "0", true, thai},  {"559", "0", true, thai},
        {"", "0", true, thai},      {"557", "1", true, english},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Without the reset and the clear, last() could return the message of the case before, and
        // the office number could be left over from it.
        resetShared();
        messages.clear();
        setSettings(QStringLiteral("OF_VERSION = ?, LANGQUE = ?, OF_NO = ?"),
                    {QString::fromUtf8(c.version), QString::fromUtf8(c.lang), QStringLiteral("001")});
        const startup::Result r = run();
        EXPECT_EQ(r.terminate, c.terminates);
        EXPECT_EQ(messages.last(), c.message);
        // The office number is taken whatever the version.
        EXPECT_EQ(shared().OfficeNo, QStringLiteral("001"));
    }
}

TEST_P(StartupTest, CaptionFollowsBrowseModeAndLanguage) {
    struct Case {
        const char* os;
        const char* lang;
        QString caption;
    };
    // With OS "0" and "1" these rows get the caption of their language. "2" and an empty OS get
    // the designed caption even though their language codes have captions of their own.
    const Case cases[] = {{"0", "0", startup::ThaiCaption},
                          {"1", "1", startup::EnglishCaption},
                          {"2", "0", startup::DesignedCaption},
                          {"", "1", startup::DesignedCaption}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.os);
        resetShared();
        setSettings(QStringLiteral("OS = ?, LANGQUE = ?"),
                    {QString::fromUtf8(c.os), QString::fromUtf8(c.lang)});
        EXPECT_EQ(run().caption, c.caption);
        // The mode is kept as the row has it, even when it is empty or has no caption.
        EXPECT_EQ(shared().BrowseMode, QString::fromUtf8(c.os));
    }
}

// Runs every TEST_P above once per kind. The label becomes part of the test name, so it must be
// unique and made of characters that gtest accepts.
INSTANTIATE_TEST_SUITE_P(Kinds, StartupTest, testing::ValuesIn(test::testedKinds()),
                         [](const auto& info) { return test::kindLabel(info.param); });

// These run on the default kind alone, so the installation can be a plain member.
class StartupFailures : public testing::Test {
protected:
    void SetUp() override { resetShared(); }
    startup::Result run() {
        startup::Options o;
        o.workingFolder = inst.workingFolder();
        return startup::run(shared(), o);
    }
    test::TempInstallation inst;
    test::ScriptedMessages messages;
};

TEST_F(StartupFailures, MissingConfigurationFileStopsTheSequence) {
    for (const char* name : {"app_path.txt", "App_Database.txt", "App_Cash.txt"}) {
        SCOPED_TRACE(name);
        // Each name gets a new installation, as the file removed in one pass would otherwise be
        // missing in the next too.
        test::TempInstallation fresh;
        const QString file = QString::fromUtf8(name);
        // app_path.txt lies in the working folder and points to the application folder, where the
        // other two files are.
        QFile::remove(file == QLatin1String("app_path.txt") ? QDir(fresh.workingFolder()).filePath(file)
                                                            : fresh.appPath() + file);
        resetShared();
        messages.clear();
        startup::Options o;
        o.workingFolder = fresh.workingFolder();
        const startup::Result r = startup::run(shared(), o);
        EXPECT_FALSE(r.configurationRead);
        // A missing file is reported through configurationRead; terminate stays false, unlike
        // after a wrong version.
        EXPECT_FALSE(r.terminate);
        EXPECT_EQ(r.caption, startup::DesignedCaption);
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_TRUE(messages.last().contains(file)) << messages.last().toStdString();
        EXPECT_TRUE(shared().OfficeName.isEmpty());
    }
}

TEST_F(StartupFailures, KindWithoutProviderRowReportsProviderThenSettings) {
    // Kind 5 has no provider row. The first message starts with "5" directly followed by spaces,
    // so the line break after the number was dropped.
    writeFile(inst.appPath() + QStringLiteral("App_Database.txt"), "5\n");
    const startup::Result r = run();
    // Two messages in this order: the sequence goes on after the missing provider, and the
    // settings then fail because there is no connection string.
    EXPECT_EQ(messages.texts(), QStringList({QStringLiteral("5   ไม่พบข้อมูล PROVIDER ..."),
                                             QStringLiteral("ระบบฐานข้อมูลไม่รองรับ ...")}));
    EXPECT_TRUE(shared().DbConnectionString.isEmpty());
    EXPECT_FALSE(r.settingsRead);
    EXPECT_FALSE(r.terminate);
    EXPECT_TRUE(shared().OfficeNo.isEmpty());
    EXPECT_TRUE(shared().StartOfficeNo.isEmpty());
}

TEST_F(StartupFailures, UnreadableSettingsRowLeavesValuesEmptyAndGoesOn) {
    // The database still opens, but the settings query fails, so the settings message is the only
    // one.
    inst.connect()->exec(QStringLiteral("DROP TABLE Sorvigsys"));
    const startup::Result r = run();
    EXPECT_EQ(messages.texts(), QStringList(QStringLiteral("ระบบฐานข้อมูลไม่รองรับ ...")));
    EXPECT_FALSE(r.terminate);
    EXPECT_TRUE(shared().LangCode.isEmpty());
    EXPECT_TRUE(shared().OfficeNo.isEmpty());
    EXPECT_EQ(r.caption, startup::DesignedCaption);
}

TEST_F(StartupFailures, SettingsRowMissingAColumnLeavesEveryValueEmpty) {
    auto c = inst.connect();
    // These values stay readable in the row after the column is dropped. Finding them empty below
    // shows that the row is taken as a whole or not at all.
    c->exec(QStringLiteral("UPDATE Sorvigsys SET OF_NAME = ?, LANGQUE = ?, OS = ? WHERE OF_ID = 1"),
            {QStringLiteral("ร้านซ่อมดี"), QStringLiteral("1"), QStringLiteral("1")});
    c->exec(QStringLiteral("ALTER TABLE Sorvigsys DROP COLUMN OF_VERSION"));
    const startup::Result r = run();
    EXPECT_EQ(messages.texts(), QStringList(QStringLiteral("ระบบฐานข้อมูลไม่รองรับ ...")));
    EXPECT_FALSE(r.settingsRead);
    EXPECT_FALSE(r.terminate);
    EXPECT_TRUE(shared().OfficeName.isEmpty());
    EXPECT_TRUE(shared().LangCode.isEmpty());
    // The row holds "1", so "0" shows that the mode was not taken from it.
    EXPECT_EQ(shared().BrowseMode, QStringLiteral("0"));
    EXPECT_TRUE(shared().StartOfficeNo.isEmpty());
    EXPECT_EQ(r.caption, startup::DesignedCaption);
}

TEST_F(StartupFailures, AppPathWithTrailingLineBreakAndBackslashesStillWorks) {
    QString windowsStyle = inst.appPath();
    // The backslashes must come back as forward slashes and the line break must go, or the file
    // names appended to AppPath would not be found.
    windowsStyle.replace(QLatin1Char('/'), QLatin1Char('\\'));
    writeFile(QDir(inst.workingFolder()).filePath(QStringLiteral("app_path.txt")),
              windowsStyle.toUtf8() + "\r\n");
    const startup::Result r = run();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
    EXPECT_EQ(shared().AppPath, inst.appPath());
    EXPECT_TRUE(r.settingsRead);
}

TEST_F(StartupFailures, FirstProviderRowOfTheKindWins) {
    {
        // The inner block ends the use of this connection before run() reads the same file.
        auto control = db::Connection::openLocal(inst.appPath() + QStringLiteral("data_control.abs"));
        // A second row for kind 3 with a path that does not exist. If the last row won, the
        // connection string would differ and the settings could not be read. The row for kind 2
        // must not be picked either.
        control->exec(QStringLiteral("INSERT INTO provider (PROV_NO, PROV_NAME) VALUES ('3', "
                                     "'DRIVER={SQLite3};Database=/nonexistent/x;')"));
        control->exec(QStringLiteral("INSERT INTO provider (PROV_NO, PROV_NAME) VALUES ('2', 'other')"));
    }
    run();
    EXPECT_EQ(shared().DbConnectionString, inst.businessConnectionString());
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST(StartupFiles, ControlFileIsReadableByItsOwnerOnly) {
    test::TempInstallation inst;
    // The provider rows in this file hold connection strings, so group and others may neither read
    // nor write it.
    const QFile::Permissions p = QFile::permissions(inst.appPath() + QStringLiteral("data_control.abs"));
    EXPECT_TRUE(p & QFileDevice::ReadOwner);
    EXPECT_FALSE(p & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                      QFileDevice::WriteOther));
}

TEST(StartupFiles, SetUpCreatesAMissingWorkingFolder) {
    QTemporaryDir dir;
    install::InstallationOptions o;
    o.appFolder = dir.filePath(QStringLiteral("app"));
    // Three levels are missing, so the parents have to be created as well.
    o.workingFolder = dir.filePath(QStringLiteral("not/yet/there"));
    // An empty string means success; other text is the reason for the refusal.
    ASSERT_EQ(install::createInstallation(o), QString());
    QFile f(o.workingFolder + QStringLiteral("/app_path.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The path ends in a slash and has no line break, since file names are appended to it
    // directly.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QDir(o.appFolder).absolutePath() + QLatin1Char('/'));

    // A working folder that cannot be made is named in the refusal.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A new application folder, because the first one now holds an installation and would be
    // refused for that instead.
    o.appFolder = dir.filePath(QStringLiteral("app2"));
    o.workingFolder = dir.filePath(QStringLiteral("file/work"));
    EXPECT_TRUE(install::createInstallation(o).contains(o.workingFolder));
}

TEST(StartupFiles, SetUpRefusesAnExistingInstallationAndKeepsIt) {
    test::TempInstallation inst;
    const QString control = inst.appPath() + QStringLiteral("data_control.abs");
    // Serves as a marker: a control file written anew would not contain this string, so reading it
    // back shows that the old file was kept.
    settings::writeHostConnectionString(inst.appPath(),
                                        QStringLiteral("DRIVER={PostgreSQL Unicode};Server=h;"));
    install::InstallationOptions o;
    o.appFolder = inst.appPath();
    o.workingFolder = inst.workingFolder();
    EXPECT_FALSE(install::createInstallation(o).isEmpty());
    EXPECT_EQ(settings::readHostConnectionString(inst.appPath()),
              QStringLiteral("DRIVER={PostgreSQL Unicode};Server=h;"));

    // A business database file alone is kept too.
    QFile::remove(control);
    EXPECT_FALSE(install::createInstallation(o).isEmpty());
    // The control file was not recreated, so the refusal comes before it would be written.
    EXPECT_FALSE(QFile::exists(control));
    EXPECT_EQ(inst.connect()->scalar(QStringLiteral("SELECT OF_VERSION FROM Sorvigsys")).toString(),
              QStringLiteral("558"));
}
