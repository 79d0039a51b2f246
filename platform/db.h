#pragma once
// Access to the business database (ODBC, through Qt's QODBC driver) and to the local
// SQLite files that stand in for the embedded "*.abs" databases.
//
// Each window opens its own Connection when it is created and drops it when it closes.
// Values typed by users only ever reach SQL as bound parameters.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>

namespace tamra::db {

// The database kind of an installation ("App_Database.txt").
enum class DbKind { Unknown = 0, MySql = 1, MsSql = 2, Sqlite = 3, Postgres = 4 };

DbKind kindFromText(const QString& digit); // "1".."4"; anything else Unknown
QString kindText(DbKind kind);             // "1".."4", "" for Unknown
QString kindName(DbKind kind);             // "MySQL", "MS SQL Server", "SQLite", "PostgreSQL"

// Why a connection or a statement failed, as far as a user needs to know.
enum class Failure {
    Other,              // anything else: the message is the database's own text
    Locked,             // another workstation held a lock longer than lockWait()
    NoConnectionString, // nothing to connect with
    CannotReach,        // no server answered (down, wrong host or port)
    Refused,            // the server refused the login
    NoDatabase,         // the server has no such database
    MissingFile,        // the SQLite database file is not there
    CannotOpen,         // any other failure to connect (no such ODBC driver, a damaged file)
};

// A failed statement or connection. what() never carries a connection string: a failure to
// connect or to get a lock reads as a plain reason (failureText).
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, Failure failure = Failure::Other);
    QString message() const { return QString::fromUtf8(what()); }
    Failure failure() const { return m_failure; }

private:
    Failure m_failure;
};

// The failure of a statement as the database gave it (a lock wait given up reads as Locked).
DbError statementFailure(const QSqlError& error);

// The plain reason shown for a failure ("file" names the missing database file). Thai unless
// setEnglishMessages(true); empty for Failure::Other.
QString failureText(Failure failure, const QString& file = {});
void setEnglishMessages(bool english);

// How long a statement waits for a lock that another workstation holds before it fails with
// Failure::Locked. One setting for every connection opened after it is set.
std::chrono::milliseconds lockWait();
void setLockWait(std::chrono::milliseconds wait);
constexpr std::chrono::milliseconds DefaultLockWait{10000};

// The database file named by a SQLite ODBC connection string ("Database=..."), else empty.
QString sqliteDatabaseFile(const QString& odbcConnectionString);

class Connection {
public:
    // Opens the business database from an ODBC connection string. isOpen() tells the result.
    // Every wait for another workstation's lock is bounded by lockWait(); a SQLite database
    // file that is missing is reported, never created.
    Connection(const QString& odbcConnectionString, DbKind kind);
    // Opens a local SQLite file ("data_control.abs" and the other local files).
    static std::unique_ptr<Connection> openLocal(const QString& path, bool readOnly = false);
    ~Connection();

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool isOpen() const;
    // Why the connection could not be opened: a plain reason, without connection details.
    QString lastError() const { return m_error; }
    Failure failure() const { return m_failure; }
    DbKind kind() const { return m_kind; }
    QSqlDatabase database() const;
    QString name() const { return m_name; }

    // Runs one statement with positional ("?") parameters. Throws DbError on failure.
    QSqlQuery exec(const QString& sql, const QVariantList& params = {});
    // As exec, and throws unless exactly one row was changed.
    void execOne(const QString& sql, const QVariantList& params = {});
    // Returns the number of rows changed.
    int execCount(const QString& sql, const QVariantList& params = {});
    // First column of the first row, or an invalid QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // As scalar, through a statement prepared once on this connection and run again with new
    // values each call (for queries a window repeats many times, such as balances).
    QVariant scalarPrepared(const QString& sql, const QVariantList& params = {});
    // Inserts a row and returns the value of its auto-increment key column.
    qlonglong insertReturningId(const QString& insertSql, const QVariantList& params,
                                const QString& idColumn);
    // Runs a script of statements separated by ";" at line ends ("--" comments allowed).
    void execScript(const QString& script);

private:
    Connection() = default;
    QString m_name;
    DbKind m_kind = DbKind::Unknown;
    QString m_error;
    std::map<QString, QSqlQuery> m_prepared; // by SQL text; dropped before the database closes
    Failure m_failure = Failure::Other;
};

// Rolled back in the destructor unless committed.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit(); // throws DbError when the commit fails

private:
    Connection& m_connection;
    bool m_done = false;
};

// Qt binds a null QString as SQL NULL; text that SQL compares with '' is bound through this.
inline QString emptyIfNull(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// Splits a script into statements (for schema files).
QStringList splitScript(const QString& script);

} // namespace tamra::db
