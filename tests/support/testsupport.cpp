/*
 * Gives the tests message boxes that answer themselves and databases that are removed after use.
 * ScriptedMessages puts itself in as the message handler and gives the former one back when
 * destroyed; TestDatabase makes a SQLite file or a PostgreSQL database that goes away with the
 * object. TempInstallation builds on TestDatabase for PostgreSQL and otherwise lets
 * createInstallation make the business database. A fixture object has to live as long as the
 * connections made from it are used.
 */
#include "testsupport.h"

#include "schema/installation.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <thread>

namespace tamra::test {

using tamra::db::Connection;
using tamra::ui::Answer;
using tamra::ui::Buttons;

// The former handler is read in the initializer, before this object takes its place. Nested
// objects have to be destroyed in reverse order of creation, or a handler already destroyed could
// be put back.
ScriptedMessages::ScriptedMessages() : m_previous(tamra::ui::messageHandler()) {
    tamra::ui::setMessageHandler(this);
}

ScriptedMessages::~ScriptedMessages() {
    tamra::ui::setMessageHandler(m_previous == this ? nullptr : m_previous);
}

QStringList ScriptedMessages::texts() const {
    QStringList out;
    for (const auto& s : shown)
        out << s.message.text;
    return out;
}

QString ScriptedMessages::last() const {
    return shown.empty() ? QString() : shown.back().message.text;
}

void ScriptedMessages::clear() {
    shown.clear();
    inputPrompts.clear();
}

// Questions alone use up the queue: a message with just an Ok button is recorded with Ok and
// leaves the next answer in place.
Answer ScriptedMessages::show(const tamra::ui::Message& message, QWidget*) {
    Answer a = Answer::Ok;
    if (message.buttons != Buttons::Ok) {
        if (!answers.empty()) {
            a = answers.front();
            answers.pop_front();
        } else {
            a = message.buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
        }
    }
    shown.push_back({message, a});
    return a;
}

std::optional<QString> ScriptedMessages::input(const QString&, const QString& prompt, const QString& initial,
                                               QWidget*) {
    inputPrompts << prompt;
    if (inputs.empty())
        return initial;
    auto v = inputs.front();
    inputs.pop_front();
    return v;
}

namespace {

QString pgConnectionString(const QString& database) {
    const QString port = qEnvironmentVariable("TAMRA_PG_PORT");
    const QString user = qEnvironmentVariable("TAMRA_PG_USER", QStringLiteral("postgres"));
    return QStringLiteral("DRIVER={PostgreSQL Unicode};Server=127.0.0.1;Port=%1;Database=%2;Uid=%3;Pwd=;")
        .arg(port, database, user);
}

} // namespace

bool postgresAvailable() {
    return !qEnvironmentVariable("TAMRA_PG_PORT").isEmpty();
}

std::vector<DbKind> testedKinds() {
    return {DbKind::Sqlite, DbKind::Postgres};
}

bool skipWithoutServer(DbKind kind) {
    if (kind != DbKind::Postgres || postgresAvailable())
        return false;
    // GTEST_SKIP returns from the function it stands in and needs one returning void, which the
    // lambda provides. It leaves the lambda only, so the true below tells the caller to return.
    [] { GTEST_SKIP() << "no PostgreSQL server: TAMRA_PG_PORT is not set (scripts/test.sh starts one)"; }();
    return true;
}

std::string kindLabel(DbKind kind) {
    return kind == DbKind::Postgres ? "PostgreSQL" : "SQLite";
}

std::unique_ptr<TestDatabase> TestDatabase::create(DbKind kind, bool withSchema) {
    std::unique_ptr<TestDatabase> t(new TestDatabase);
    t->m_kind = kind;
    if (kind == DbKind::Postgres) {
        static QAtomicInt counter;
        // The process id and a counter keep names apart between test binaries running at once and
        // within one: process 4711 makes tamra_t4711_1, then tamra_t4711_2.
        t->m_pgName = QStringLiteral("tamra_t%1_%2")
                          .arg(QCoreApplication::applicationPid())
                          .arg(counter.fetchAndAddRelaxed(1) + 1);
        if (!postgresAvailable())
            throw tamra::db::DbError(QStringLiteral("PostgreSQL: no server, TAMRA_PG_PORT is not set"));
        Connection admin(pgConnectionString(QStringLiteral("postgres")), DbKind::Postgres);
        if (!admin.isOpen())
            throw tamra::db::DbError(QStringLiteral("PostgreSQL: ") + admin.lastError());
        // template0 lets PostgreSQL accept an encoding other than that of its usual template. A
        // database name cannot be a bound parameter, so it stands in the text.
        admin.exec(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(t->m_pgName));
        t->m_connectionString = pgConnectionString(t->m_pgName);
    } else {
        t->m_dir = std::make_unique<QTemporaryDir>();
        const QString file = t->m_dir->filePath(QStringLiteral("tamraservice.s3db"));
        // Connections never create a SQLite database: an empty file is an empty database.
        QFile(file).open(QIODevice::WriteOnly);
        t->m_connectionString = tamra::install::sqliteConnectionString(file);
    }
    if (withSchema) {
        auto c = t->connect();
        if (!c->isOpen())
            throw tamra::db::DbError(c->lastError());
        tamra::install::createBusinessDatabase(*c);
    }
    return t;
}

TestDatabase::~TestDatabase() {
    if (!m_pgName.isEmpty()) {
        Connection admin(pgConnectionString(QStringLiteral("postgres")), DbKind::Postgres);
        if (admin.isOpen()) {
            // FORCE ends sessions still connected, which would otherwise block the drop. An error
            // is swallowed because an exception leaving a destructor ends the program.
            try {
                admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_pgName));
            } catch (const tamra::db::DbError&) {
            }
        }
    }
}

std::unique_ptr<Connection> TestDatabase::connect() const {
    return std::make_unique<Connection>(m_connectionString, m_kind);
}

TempInstallation::TempInstallation(DbKind kind) : m_kind(kind) {
    QDir(m_dir.path()).mkpath(QStringLiteral("app"));
    QDir(m_dir.path()).mkpath(QStringLiteral("work"));
    tamra::install::InstallationOptions o;
    o.appFolder = m_dir.filePath(QStringLiteral("app"));
    o.workingFolder = m_dir.filePath(QStringLiteral("work"));
    o.kind = kind;
    if (kind == DbKind::Postgres) {
        try {
            m_pg = TestDatabase::create(DbKind::Postgres, true);
        } catch (const tamra::db::DbError& e) {
            // The failure is kept for ok() and error() instead of thrown; the business connection
            // string then stays empty.
            m_error = e.message();
            return;
        }
        o.businessConnectionString = m_pg->connectionString();
        // TestDatabase has already applied the schema, so the installation must not create the
        // business database again.
        o.createBusiness = false;
    }
    m_error = tamra::install::createInstallation(o);
    m_business = tamra::install::businessConnectionString(o);
}

QString TempInstallation::appPath() const {
    return m_dir.filePath(QStringLiteral("app")) + QLatin1Char('/');
}
QString TempInstallation::workingFolder() const {
    return m_dir.filePath(QStringLiteral("work"));
}

std::unique_ptr<Connection> TempInstallation::connect() const {
    return std::make_unique<Connection>(m_business, m_kind);
}

// Each thread gets its own copy of work, but what it captured by reference is shared. An exception
// must not leave work, since in a std::thread that ends the program.
void onTwoThreads(const std::function<void(int)>& work) {
    std::thread a(work, 0), b(work, 1);
    a.join();
    b.join();
}

// A head of "IV" with first 9 and n 2 gives IV000009 and IV000010; a number of more than six
// digits is not cut.
QStringList runningNumbers(const QString& head, int first, int n) {
    QStringList numbers;
    for (int i = first; i < first + n; ++i)
        numbers << head + QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
    return numbers;
}

} // namespace tamra::test
