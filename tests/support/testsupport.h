#pragma once
// Fixtures shared by every test: scripted answers to message boxes, fresh business databases
// of each kind built from the schema files, and temporary installation folders.
#include "platform/db.h"
#include "platform/messages.h"

#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tamra::test {

using tamra::db::DbKind;

// Records every message and answers questions from a queue (Yes / Ok when the queue is empty).
// Installed for the lifetime of the object.
class ScriptedMessages final : public tamra::ui::MessageHandler {
public:
    ScriptedMessages();
    ~ScriptedMessages() override;

    struct Shown {
        tamra::ui::Message message;
        tamra::ui::Answer answer;
    };
    std::vector<Shown> shown;
    std::deque<tamra::ui::Answer> answers;
    std::deque<std::optional<QString>> inputs; // empty queue: the initial text is accepted
    QStringList inputPrompts;

    QStringList texts() const;
    QString last() const;
    void clear();

    tamra::ui::Answer show(const tamra::ui::Message& message, QWidget* parent) override;
    std::optional<QString> input(const QString& title, const QString& prompt, const QString& initial,
                                 QWidget* parent) override;

private:
    tamra::ui::MessageHandler* m_previous;
};

// A fresh, empty database of a kind: a temporary SQLite file, or a new database on the
// PostgreSQL server that the test command started (TAMRA_PG_PORT, TAMRA_PG_USER).
class TestDatabase {
public:
    // withSchema: the business schema and its seed rows are applied.
    static std::unique_ptr<TestDatabase> create(DbKind kind, bool withSchema = true);
    ~TestDatabase();
    DbKind kind() const { return m_kind; }
    QString connectionString() const { return m_connectionString; }
    std::unique_ptr<tamra::db::Connection> connect() const;

private:
    TestDatabase() = default;
    DbKind m_kind = DbKind::Sqlite;
    QString m_connectionString;
    QString m_pgName;
    std::unique_ptr<QTemporaryDir> m_dir;
};

bool postgresAvailable();
// For parameterised tests: every kind tested, SQLite and PostgreSQL, whether or not the
// PostgreSQL server was started; the fixtures skip the kinds whose server is not here.
std::vector<DbKind> testedKinds();
// Marks the running test skipped, with the reason, when the kind's server was not started
// (a plain ctest without scripts/test.sh); true then, and the caller returns at once.
bool skipWithoutServer(DbKind kind);
std::string kindLabel(DbKind kind);

// A temporary installation: application folder with its files and a SQLite business database,
// and a working folder holding "app_path.txt".
class TempInstallation {
public:
    explicit TempInstallation(DbKind kind = DbKind::Sqlite);
    QString appPath() const; // ends with "/"
    QString workingFolder() const;
    QString businessConnectionString() const { return m_business; }
    std::unique_ptr<tamra::db::Connection> connect() const;
    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TestDatabase> m_pg;
    QString m_business;
    QString m_error;
    DbKind m_kind;
};

// Runs work(0) and work(1) on two threads at once, as two workstations, and waits for both.
void onTwoThreads(const std::function<void(int)>& work);
// The numbers of a series from a running number on: head + six digits, n of them.
QStringList runningNumbers(const QString& head, int first, int n);

} // namespace tamra::test
