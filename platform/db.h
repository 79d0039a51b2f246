#pragma once
// Access to the business database and to the local SQLite files that stand in for the
// embedded "*.abs" databases.
//
// The business database is named by an ODBC connection string (as stored in
// "data_control.abs"). SQLite and PostgreSQL are opened through Qt's own drivers for them
// (QSQLITE, in process; QPSQL, libpq) with the file, server, port, database, user and password
// read out of that string; MS SQL Server, and a string that names any other ODBC driver, through
// QODBC. Everything a caller relies on holds on either path: the bounded lock wait and its
// message, a SQLite file never created, the failures below, values read alike.
//
// Each window opens its own Connection when it is created and drops it when it closes.
// Values typed by users only ever reach SQL as bound parameters.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <chrono>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>

class QSqlDriver;
struct pg_conn;

namespace tamra::db {

// The database kind of an installation ("App_Database.txt").
enum class DbKind { Unknown = 0, MySql = 1, MsSql = 2, Sqlite = 3, Postgres = 4 };

DbKind kindFromText(const QString& digit); // "1".."4"; anything else Unknown
QString kindText(DbKind kind);             // "1".."4", "" for Unknown
QString kindName(DbKind kind);             // "MySQL", "MS SQL Server", "SQLite", "PostgreSQL"

// Why a connection or a statement failed, as far as a user needs to know.
enum class Failure {
    Other,              // anything else: a plain message; the database's own text is detail()
    Locked,             // another workstation held a lock longer than lockWait()
    Duplicate,          // a row with the same unique key is there already
    TooLong,            // a text longer than its column holds
    NoConnectionString, // nothing to connect with
    CannotReach,        // no server answered (down, wrong host or port)
    Refused,            // the server refused the login
    NoDatabase,         // the server has no such database
    MissingFile,        // the SQLite database file is not there
    CannotOpen,         // any other failure to connect (no such ODBC driver, a damaged file)
};

// A failed statement or connection. what() is what a user may be shown: it never carries a
// connection string nor the database's own wording; a failure to connect, a lock wait, a taken
// key or a text too long read as their plain reason (failureText), anything else the database
// refused as statementFailedText(). The database's own text is kept in detail() for the
// program's own checks, never for a message box.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, Failure failure = Failure::Other, const QString& detail = {});
    QString message() const { return QString::fromUtf8(what()); }
    Failure failure() const { return m_failure; }
    const QString& detail() const { return m_detail; }

private:
    Failure m_failure;
    QString m_detail;
};

// The plain message of a statement the database refused for any other reason (Thai unless
// setEnglishMessages(true)).
QString statementFailedText();

// The failure of a statement as the database gave it: a lock wait given up, a unique key
// taken and a text too long read as Locked, Duplicate and TooLong (from each driver's own
// codes) with their plain reason; anything else as statementFailedText(). The database's text
// is the error's detail().
DbError statementFailure(const QSqlError& error);
Failure failureOf(const QSqlError& error);

// A FETCH a RowReader has sent ahead on a PostgreSQL connection and not yet taken: the
// connection runs no other statement until its result is taken. Marked on the connection's
// driver; Connection lets it go before its next statement (the cursor then ends anyway).
void markFetchAhead(QSqlDriver* driver, bool pending);
// The libpq connection under a Qt PostgreSQL driver; null for any other driver.
pg_conn* pgConnection(const QSqlDriver* driver);
bool fetchAheadPending(const QSqlDriver* driver);
// A RowReader that has read a cursor to its end ends the cursor's transaction itself, so that
// no lock or snapshot stays held while the window waits, and marks it done here.
void markCursorDone(QSqlDriver* driver, bool done);
// Which cursor read of the connection is the current one (a new number at each): a reader of
// an earlier one never fetches from the cursor of a later one, which has the same name.
int currentCursor(const QSqlDriver* driver);
bool cursorDone(const QSqlDriver* driver);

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

// The "KEY=value" entries of an ODBC connection string, as written (a value in braces may hold
// ";" and "}}" for "}"), and one value by its key (letter case ignored), braces taken off.
QStringList connectionEntries(const QString& odbcConnectionString);
QString connectionValue(const QString& odbcConnectionString, std::initializer_list<const char*> keys);

// What the native drivers need from an ODBC connection string.
struct ConnectionTarget {
    QString driver;   // DRIVER, braces taken off ("SQLite3", "PostgreSQL Unicode")
    QString server;   // Server / Servername / Host
    int port = 0;     // 0: the driver's own default
    QString database; // Database (the file for SQLite)
    QString user;     // Uid / UserName / User
    QString password; // Pwd / Password
    QString sslMode;  // SSLmode
};
ConnectionTarget parseConnectionString(const QString& odbcConnectionString);

// The Qt driver a business connection goes through.
enum class Driver { Odbc, Sqlite, Postgres };
// Through the engine's own driver when the kind is SQLite or PostgreSQL and the string names
// that engine's ODBC driver; else ODBC.
Driver driverFor(DbKind kind, const QString& odbcConnectionString);
// Route::Odbc keeps a connection on QODBC whatever its kind (the path MS SQL Server takes).
enum class Route { Native, Odbc };
// Every connection opened after setOdbcOnly(true) goes through QODBC (to compare the paths).
void setOdbcOnly(bool odbcOnly);

class Connection {
public:
    // Opens the business database from an ODBC connection string. isOpen() tells the result.
    // Every wait for another workstation's lock is bounded by lockWait(); a SQLite database
    // file that is missing is reported, never created.
    Connection(const QString& odbcConnectionString, DbKind kind, Route route = Route::Native);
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
    Driver driver() const { return m_driver; }

    // Runs one statement with positional ("?") parameters. Throws DbError on failure.
    // Statements are prepared once on the connection and run again with new values (a small
    // cache by SQL text, dropped with the connection): every write, and on PostgreSQL, which
    // reads a result whole when it runs, the reads too. A read that is still being walked is
    // never run again under its reader: a second one is prepared. On a PostgreSQL connection
    // for cursor reads (sql::cursorReadsConnectionString) a read gives the cursor's first block:
    // read it through RowReader, which fetches the rest.
    QSqlQuery exec(const QString& sql, const QVariantList& params = {});
    // A read whose every row is to be read (a report read whole, a list's rest): on PostgreSQL,
    // outside a transaction, it comes from a server cursor, so that RowReader reads each block
    // while the server sends the next; anything else as exec. Read it through RowReader before
    // the connection's next statement, which ends the cursor.
    QSqlQuery execInBlocks(const QString& sql, const QVariantList& params = {});
    // As exec, and throws unless exactly one row was changed.
    void execOne(const QString& sql, const QVariantList& params = {});
    // Returns the number of rows changed.
    int execCount(const QString& sql, const QVariantList& params = {});
    // First column of the first row, or an invalid QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // As scalar (which prepares once as well), kept for the callers that name it.
    QVariant scalarPrepared(const QString& sql, const QVariantList& params = {});
    // Inserts a row and returns the value of its auto-increment key column.
    qlonglong insertReturningId(const QString& insertSql, const QVariantList& params,
                                const QString& idColumn);
    // Runs a script of statements separated by ";" at line ends ("--" comments allowed).
    void execScript(const QString& script);

    // The most statements kept prepared on one connection.
    static constexpr int PreparedLimit = 64;
    int preparedCount() const { return int(m_prepared.size()); }

private:
    Connection() = default;
    void openNative(const QString& odbcConnectionString);
    QSqlQuery& prepared(const QString& sql);
    QSqlQuery& run(const QString& sql, const QVariantList& params);
    void forget(const QString& sql);
    void endCursorRead();
    QSqlQuery cursorRead(const QString& sql, const QVariantList& params, int firstRows, bool everyRow);
    friend class Transaction;

    struct Kept {
        QSqlQuery query;
        quint64 used = 0;
    };
    QString m_name;
    DbKind m_kind = DbKind::Unknown;
    Driver m_driver = Driver::Sqlite;
    bool m_forwardOnly = true; // results read as they come; PostgreSQL: only for cursor reads
    int m_cursorRows = 100;    // PostgreSQL: rows fetched from the cursor at a time
    bool m_cursorOpen = false; // PostgreSQL: the transaction of the last cursor read is open
    int m_transactions = 0;    // Transactions open: a read then never opens a cursor of its own
    QString m_error;
    std::map<QString, Kept> m_prepared; // by SQL text; dropped before the database closes
    quint64 m_uses = 0;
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
