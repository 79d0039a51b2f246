#pragma once
// Access to the business database (ODBC, through Qt's QODBC driver) and to the local
// SQLite files that stand in for the embedded "*.abs" databases.
//
// Each window opens its own Connection when it is created and drops it when it closes.
// Values typed by users only ever reach SQL as bound parameters.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <stdexcept>

namespace tamra::db {

// The database kind of an installation ("App_Database.txt").
enum class DbKind { Unknown = 0, MySql = 1, MsSql = 2, Sqlite = 3, Postgres = 4 };

DbKind kindFromText(const QString& digit); // "1".."4"; anything else Unknown
QString kindText(DbKind kind);             // "1".."4", "" for Unknown
QString kindName(DbKind kind);             // "MySQL", "MS SQL Server", "SQLite", "PostgreSQL"

// A failed statement. what() never carries a connection string.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

class Connection {
public:
    // Opens the business database from an ODBC connection string. isOpen() tells the result.
    Connection(const QString& odbcConnectionString, DbKind kind);
    // Opens a local SQLite file ("data_control.abs" and the other local files).
    static std::unique_ptr<Connection> openLocal(const QString& path, bool readOnly = false);
    ~Connection();

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool isOpen() const;
    QString lastError() const { return m_error; }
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
