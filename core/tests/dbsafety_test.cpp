// Start-up against a database it cannot use (locked, missing file), passwords of older
// databases that hold NULLs, and the modes of the files an installation creates.
#include "core/passwords.h"
#include "core/sharedstate.h"
#include "core/startup.h"
#include "core/users.h"
#include "platform/db.h"
#include "tests/support/testsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>

#include <gtest/gtest.h>

using namespace tamra;
using namespace std::chrono_literals;
using tamra::db::DbKind;

namespace {

// Runs start-up against a throwaway installation for each database kind. The message recorder is a
// member, so it exists before SetUp and covers what start-up shows during the test body.
class StartupDb : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        // After this return inst stays null. TearDown still runs, so it may only touch things that
        // exist without an installation.
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        resetShared();
        db::setLockWait(1000ms);
        inst = std::make_unique<test::TempInstallation>(GetParam());
        ASSERT_TRUE(inst->ok()) << inst->error().toStdString();
    }
    // The lock wait and the shared state outlive the fixture, so both go back to their defaults
    // here; otherwise the one-second wait would carry over into later tests in the same process.
    void TearDown() override {
        db::setLockWait(db::DefaultLockWait);
        resetShared();
    }
    startup::Result run() {
        startup::Options o;
        o.workingFolder = inst->workingFolder();
        return startup::run(shared(), o);
    }
    std::unique_ptr<test::TempInstallation> inst;
    test::ScriptedMessages messages;
};

} // namespace

TEST_P(StartupDb, ALockedSettingsTableEndsTheWaitWithTheSettingsMessage) {
    auto holder = inst->connect();
    // Another workstation holds a lock that keeps readers out.
    std::optional<db::Transaction> tx;
    // A plain or immediate BEGIN in SQLite still admits readers, so only the exclusive form blocks
    // the settings read. PostgreSQL's LOCK TABLE works only inside a transaction, hence tx is
    // begun first; ACCESS EXCLUSIVE is the one mode that also conflicts with a plain SELECT.
    if (GetParam() == DbKind::Sqlite) {
        QSqlQuery(holder->database()).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    } else {
        tx.emplace(*holder);
        holder->exec(QStringLiteral("LOCK TABLE Sorvigsys IN ACCESS EXCLUSIVE MODE"));
    }
    QElapsedTimer timer;
    timer.start();
    const startup::Result r = run();
    // The limit leaves about three seconds beyond the wait set in SetUp for the rest of start-up
    // and a slow machine.
    EXPECT_LT(timer.elapsed(), 4000); // the bound is 1 s here
    EXPECT_FALSE(r.settingsRead);
    EXPECT_FALSE(r.terminate);
    // Comparing the whole list also proves that exactly one box appeared. The run reports the lock
    // but does not ask the program to end, and OfficeNo below stays empty because no settings were
    // taken over.
    EXPECT_EQ(messages.texts(), QStringList(QStringLiteral("ระบบฐานข้อมูลไม่รองรับ ...\n") +
                                            db::failureText(db::Failure::Locked)));
    EXPECT_TRUE(shared().OfficeNo.isEmpty());
    // Only the SQLite branch took its lock by a bare statement. The other lock belongs to tx,
    // which is declared after holder and so is destroyed before the connection it uses.
    if (GetParam() == DbKind::Sqlite)
        QSqlQuery(holder->database()).exec(QStringLiteral("ROLLBACK"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, StartupDb, testing::ValuesIn(test::testedKinds()),
                         [](const auto& info) { return test::kindLabel(info.param); });

TEST(StartupDbFile, AMissingSqliteDatabaseIsNamedAndNotCreated) {
    resetShared();
    test::TempInstallation inst;
    ASSERT_TRUE(inst.ok());
    const QString file = inst.appPath() + QStringLiteral("tamraservice.s3db");
    // Asserted, because with the file still in place the rest would test an ordinary start.
    ASSERT_TRUE(QFile::remove(file));
    test::ScriptedMessages messages;
    startup::Options o;
    o.workingFolder = inst.workingFolder();
    const startup::Result r = startup::run(shared(), o);
    EXPECT_FALSE(r.settingsRead);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.last(), QStringLiteral("ระบบฐานข้อมูลไม่รองรับ ...\nไม่พบไฟล์ฐานข้อมูล \"%1\"").arg(file));
    // SQLite creates a missing file when it is opened by default, so an empty database could
    // appear here and hide the loss.
    EXPECT_FALSE(QFile::exists(file));
    resetShared();
}

TEST(InstallationFiles, DatabaseFilesAreReadableByTheirOwnerOnly) {
    test::TempInstallation inst;
    ASSERT_TRUE(inst.ok());
    for (const char* name : {"data_control.abs", "tamraservice.s3db", "data_tamra.abs", "host.s3db"}) {
        const QString path = inst.appPath() + QString::fromLatin1(name);
        ASSERT_TRUE(QFile::exists(path)) << name;
        const QFile::Permissions p = QFile::permissions(path);
        EXPECT_TRUE(p & QFileDevice::WriteOwner) << name;
        // Group and others must have neither read nor write; execute bits and the owner's read bit
        // are not checked.
        EXPECT_FALSE(p & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                          QFileDevice::WriteOther))
            << name;
    }
    // The schema went into the file created for it.
    EXPECT_EQ(inst.connect()->scalar(QStringLiteral("SELECT OF_VERSION FROM Sorvigsys")).toString(),
              QStringLiteral("558"));
}

namespace {

// The connection is declared after the database, so it is destroyed first and is closed by the
// time the database goes away.
class LegacyPasswords : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (test::skipWithoutServer(GetParam()))
            return;
        database = test::TestDatabase::create(GetParam());
        c = database->connect();
    }
    // Inserts a row with NULL wherever a value is a null QVariant, as older databases hold them.
    void row(const QVariant& usrname, const QVariant& perNo, const QVariant& passwd) {
        QStringList marks;
        QVariantList params;
        for (const QVariant& v : {usrname, perNo, passwd}) {
            // An empty string is not a null QVariant, so it is bound as a value. For the neighbour
            // row the list becomes "?, NULL, NULL" with a single parameter.
            if (v.isNull()) {
                marks << QStringLiteral("NULL");
            } else {
                marks << QStringLiteral("?");
                params << v;
            }
        }
        c->exec(QStringLiteral("INSERT INTO market (usrname, per_no, passwd, type_user) VALUES (%1, '2')")
                    .arg(marks.join(QStringLiteral(", "))),
                params);
    }
    // The "<no row>" marker keeps a missing row apart from a NULL password; without it the final
    // isNull check would also pass if the row had vanished.
    QVariant passwdOf(const QString& name) {
        QSqlQuery q = c->exec(QStringLiteral("SELECT passwd FROM market WHERE usrname = ?"), {name});
        return q.next() ? q.value(0) : QVariant(QStringLiteral("<no row>"));
    }
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<db::Connection> c;
};

} // namespace

TEST_P(LegacyPasswords, RowsWithNullsAreHashedAtTheirLogin) {
    struct Case {
        const char* name;
        QVariant perNo, passwd;
        const char* typed;
    };
    const QVariant null;
    // An empty entry must open both a NULL and an empty password, and "OLD" must open a stored
    // "Old", so the unhashed comparison ignores case.
    const Case cases[] = {
        {"nullpass", QStringLiteral("001"), null, ""},
        {"emptypass", QStringLiteral("002"), QStringLiteral(""), ""},
        {"nullcode", null, QStringLiteral("Old"), "OLD"},
        {"nullboth", null, null, ""},
    };
    // All rows go in before the first login, so an update that reached beyond its own user would
    // meet rows with the same NULLs.
    for (const Case& k : cases)
        row(QString::fromLatin1(k.name), k.perNo, k.passwd);
    // A neighbour with the same NULLs under another name is not touched by any of them.
    row(QStringLiteral("neighbour"), null, null);

    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const QString name = QString::fromLatin1(k.name);
        const auto user = users::login(*c, name, QString::fromLatin1(k.typed));
        ASSERT_TRUE(user.has_value());
        const QString stored = passwdOf(name).toString();
        EXPECT_TRUE(passwords::isHash(stored)) << stored.toStdString();
        // The returned user must carry the new hash, not the value read before the login replaced
        // it.
        EXPECT_EQ(user->passwd, stored);
        EXPECT_TRUE(passwords::verify(stored, QString::fromLatin1(k.typed)).ok);
        // From now on the hash decides: another password is refused.
        EXPECT_FALSE(users::login(*c, name, QStringLiteral("x")).has_value());
    }
    EXPECT_TRUE(passwdOf(QStringLiteral("neighbour")).isNull());
}

INSTANTIATE_TEST_SUITE_P(Kinds, LegacyPasswords, testing::ValuesIn(test::testedKinds()),
                         [](const auto& info) { return test::kindLabel(info.param); });
