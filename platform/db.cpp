#include "db.h"

#include "platform/sqldialect.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>

#include <atomic>
#include <optional>

namespace tamra::db {
namespace {

QString nextConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("tamra-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

std::atomic<bool> englishMessages{false};
std::atomic<long long> lockWaitMs{DefaultLockWait.count()};

bool mentionsAny(const QString& text, std::initializer_list<const char*> parts) {
    for (const char* part : parts)
        if (text.contains(QLatin1String(part), Qt::CaseInsensitive))
            return true;
    return false;
}

// A statement that gave up waiting for another session's lock (SQLite's busy timeout,
// PostgreSQL's lock_timeout, SQL Server's LOCK_TIMEOUT, MySQL's lock wait timeout).
bool isLockFailure(const QSqlError& e) {
    return mentionsAny(e.databaseText(), {"database is locked", "database table is locked", "lock timeout",
                                          "Lock request time out", "Lock wait timeout"});
}

Failure connectFailure(DbKind kind, const QString& connectionString, const QSqlError& e) {
    if (kind == DbKind::Sqlite) {
        const QString file = sqliteDatabaseFile(connectionString);
        if (!file.isEmpty() && !QFileInfo::exists(file))
            return Failure::MissingFile;
    }
    const QString text = e.databaseText();
    if (mentionsAny(text, {"Can't open lib", "Data source name not found"}))
        return Failure::CannotOpen; // no such ODBC driver here
    if (mentionsAny(text, {"Connection refused",
                           "could not translate host name", "timeout expired", "timed out",
                           "Is the server running", "server is unavailable", "could not connect",
                           "No route to host", "Network is unreachable"}))
        return Failure::CannotReach;
    if (mentionsAny(text, {"password authentication failed", "no pg_hba.conf entry", "role \"",
                           "Login failed", "Access denied", "authentication"}))
        return Failure::Refused;
    if (mentionsAny(text, {"does not exist", "Cannot open database", "Unknown database"}))
        return Failure::NoDatabase;
    return Failure::CannotOpen;
}

// Shows the busy cursor while the user-interface thread waits for the database; nested
// waits (the statements of one save) keep the one cursor.
class BusyWait {
public:
    BusyWait() {
        if (s_depth++ > 0 || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ||
            QThread::currentThread() != QCoreApplication::instance()->thread())
            return;
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_shown = true;
    }
    ~BusyWait() {
        --s_depth;
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyWait(const BusyWait&) = delete;
    BusyWait& operator=(const BusyWait&) = delete;

private:
    static thread_local int s_depth;
    bool m_shown = false;
};
thread_local int BusyWait::s_depth = 0;

bool isRead(const QString& sql) {
    const QStringView text = QStringView(sql).trimmed();
    return text.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("WITH"), Qt::CaseInsensitive);
}

QString errorText(const QSqlError& e) {
    if (isLockFailure(e))
        return failureText(Failure::Locked);
    QString text = e.databaseText().trimmed();
    const QString driver = e.driverText().trimmed();
    if (text.isEmpty())
        text = driver;
    else if (!driver.isEmpty() && !text.contains(driver))
        text = driver + QStringLiteral(": ") + text;
    return text;
}

} // namespace

DbKind kindFromText(const QString& digit) {
    const QString d = digit.trimmed();
    if (d == QLatin1String("1"))
        return DbKind::MySql;
    if (d == QLatin1String("2"))
        return DbKind::MsSql;
    if (d == QLatin1String("3"))
        return DbKind::Sqlite;
    if (d == QLatin1String("4"))
        return DbKind::Postgres;
    return DbKind::Unknown;
}

QString kindText(DbKind kind) {
    return kind == DbKind::Unknown ? QString() : QString::number(int(kind));
}

QString kindName(DbKind kind) {
    switch (kind) {
    case DbKind::MySql:
        return QStringLiteral("MySQL");
    case DbKind::MsSql:
        return QStringLiteral("MS SQL Server");
    case DbKind::Sqlite:
        return QStringLiteral("SQLite");
    case DbKind::Postgres:
        return QStringLiteral("PostgreSQL");
    case DbKind::Unknown:
        break;
    }
    return {};
}

DbError::DbError(const QString& message, Failure failure)
    : std::runtime_error(message.toStdString()), m_failure(failure) {}

namespace {

DbError statementError(const QSqlError& e) {
    return DbError(errorText(e), isLockFailure(e) ? Failure::Locked : Failure::Other);
}

} // namespace

DbError statementFailure(const QSqlError& error) {
    return statementError(error);
}

void setEnglishMessages(bool english) {
    englishMessages = english;
}

QString failureText(Failure failure, const QString& file) {
    const bool en = englishMessages;
    const QString shown = QDir::toNativeSeparators(file);
    switch (failure) {
    case Failure::Locked:
        return en ? QStringLiteral("The data is in use on another workstation. Please try again.")
                  : QStringLiteral("ข้อมูลกำลังถูกใช้งานจากเครื่องอื่น กรุณาลองใหม่อีกครั้ง");
    case Failure::NoConnectionString:
        return en ? QStringLiteral("No database connection is set up.")
                  : QStringLiteral("ยังไม่ได้กำหนดการเชื่อมต่อฐานข้อมูล");
    case Failure::CannotReach:
        return en ? QStringLiteral("Cannot reach the database server.")
                  : QStringLiteral("ติดต่อเครื่องแม่ข่ายฐานข้อมูลไม่ได้");
    case Failure::Refused:
        return en ? QStringLiteral("The database server refused the login.")
                  : QStringLiteral("เครื่องแม่ข่ายฐานข้อมูลไม่ยอมให้เข้าใช้งาน");
    case Failure::NoDatabase:
        return en ? QStringLiteral("The server has no such database.")
                  : QStringLiteral("ไม่พบฐานข้อมูลนี้ในเครื่องแม่ข่าย");
    case Failure::MissingFile:
        return en ? QStringLiteral("Database file \"%1\" not found.").arg(shown)
                  : QStringLiteral("ไม่พบไฟล์ฐานข้อมูล \"%1\"").arg(shown);
    case Failure::CannotOpen:
        return en ? QStringLiteral("The database could not be opened.")
                  : QStringLiteral("เปิดฐานข้อมูลไม่ได้");
    case Failure::Other:
        break;
    }
    return {};
}

std::chrono::milliseconds lockWait() {
    return std::chrono::milliseconds(lockWaitMs.load());
}

void setLockWait(std::chrono::milliseconds wait) {
    lockWaitMs = qMax<long long>(1, wait.count());
}

QString sqliteDatabaseFile(const QString& odbcConnectionString) {
    static const QRegularExpression database(QStringLiteral("(?:^|;)\\s*Database\\s*=\\s*([^;]*)"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = database.match(odbcConnectionString);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

Connection::Connection(const QString& odbcConnectionString, DbKind kind)
    : m_name(nextConnectionName()), m_kind(kind) {
    const int waitMs = int(lockWait().count());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_name);
    db.setDatabaseName(tamra::sql::boundedConnectionString(kind, odbcConnectionString, waitMs));
    if (odbcConnectionString.trimmed().isEmpty()) {
        m_failure = Failure::NoConnectionString;
    } else {
        BusyWait busy;
        if (!db.open()) {
            m_failure = connectFailure(kind, odbcConnectionString, db.lastError());
        } else if (const QString bound = tamra::sql::lockWaitStatement(kind, waitMs); !bound.isEmpty()) {
            QSqlQuery q(db);
            if (!q.exec(bound)) {
                // A session without the bound could wait for ever: not used.
                db.close();
                m_failure = Failure::CannotOpen;
            }
        }
    }
    if (!db.isOpen())
        m_error = failureText(m_failure, sqliteDatabaseFile(odbcConnectionString));
}

std::unique_ptr<Connection> Connection::openLocal(const QString& path, bool readOnly) {
    std::unique_ptr<Connection> c(new Connection);
    c->m_name = nextConnectionName();
    c->m_kind = DbKind::Sqlite;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), c->m_name);
    db.setDatabaseName(path);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(lockWait().count());
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open())
        c->m_error = errorText(db.lastError());
    return c;
}

Connection::~Connection() {
    m_prepared.clear();
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

bool Connection::isOpen() const {
    return QSqlDatabase::database(m_name, false).isOpen();
}

QSqlDatabase Connection::database() const {
    return QSqlDatabase::database(m_name, false);
}

QSqlQuery Connection::exec(const QString& sql, const QVariantList& params) {
    const QSqlDatabase db = database();
    if (!db.isOpen())
        throw DbError(m_error.isEmpty() ? failureText(Failure::CannotOpen) : m_error, m_failure);
    // Writes are what waits behind another workstation's lock; reads skip the cursor, which
    // costs a round trip to the display on every statement of a long report.
    std::optional<BusyWait> busy;
    if (!isRead(sql))
        busy.emplace();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw statementError(q.lastError());
    for (const QVariant& v : params)
        q.addBindValue(v);
    if (!q.exec())
        throw statementError(q.lastError());
    return q;
}

void Connection::execOne(const QString& sql, const QVariantList& params) {
    const int n = execCount(sql, params);
    if (n != 1)
        throw DbError(QStringLiteral("Expected one row to change, %1 changed").arg(n));
}

int Connection::execCount(const QString& sql, const QVariantList& params) {
    QSqlQuery q = exec(sql, params);
    return q.numRowsAffected();
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params) {
    QSqlQuery q = exec(sql, params);
    if (q.next())
        return q.value(0);
    return {};
}

QVariant Connection::scalarPrepared(const QString& sql, const QVariantList& params) {
    const QSqlDatabase db = database();
    if (!db.isOpen())
        throw DbError(m_error.isEmpty() ? failureText(Failure::CannotOpen) : m_error, m_failure);
    auto it = m_prepared.find(sql);
    if (it == m_prepared.end()) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            throw statementError(q.lastError());
        it = m_prepared.emplace(sql, std::move(q)).first;
    }
    QSqlQuery& q = it->second;
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params[i]);
    if (!q.exec()) {
        const DbError why = statementError(q.lastError());
        m_prepared.erase(it);
        throw why;
    }
    QVariant v;
    if (q.next())
        v = q.value(0);
    q.finish(); // no open cursor, and so no read lock, between calls
    return v;
}

qlonglong Connection::insertReturningId(const QString& statement, const QVariantList& params,
                                        const QString& idColumn) {
    // The key query is appended to the statement: drop a closing ";".
    QString insertSql = statement.trimmed();
    while (insertSql.endsWith(QLatin1Char(';')))
        insertSql = insertSql.chopped(1).trimmed();
    switch (m_kind) {
    case DbKind::Postgres: {
        QSqlQuery q = exec(insertSql + QStringLiteral(" RETURNING ") + idColumn, params);
        if (!q.next())
            throw DbError(QStringLiteral("No key returned"));
        return q.value(0).toLongLong();
    }
    case DbKind::MsSql: {
        QSqlQuery q = exec(insertSql + QStringLiteral("; SELECT CAST(SCOPE_IDENTITY() AS BIGINT)"), params);
        do {
            if (q.next())
                return q.value(0).toLongLong();
        } while (q.nextResult());
        throw DbError(QStringLiteral("No key returned"));
    }
    case DbKind::MySql:
        exec(insertSql, params);
        return scalar(QStringLiteral("SELECT LAST_INSERT_ID()")).toLongLong();
    case DbKind::Sqlite:
    case DbKind::Unknown:
        break;
    }
    exec(insertSql, params);
    return scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
}

QStringList splitScript(const QString& script) {
    QStringList statements;
    QString current;
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (QString line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--")))
            continue;
        current += line + QLatin1Char('\n');
        if (trimmed.endsWith(QLatin1Char(';'))) {
            QString stmt = current.trimmed();
            stmt.chop(1);
            if (!stmt.trimmed().isEmpty())
                statements << stmt.trimmed();
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

void Connection::execScript(const QString& script) {
    for (const QString& stmt : splitScript(script)) {
        try {
            exec(stmt);
        } catch (const DbError& e) {
            throw DbError(e.message() + QStringLiteral("\nin: ") + stmt.left(200));
        }
    }
}

Transaction::Transaction(Connection& connection) : m_connection(connection) {
    if (!m_connection.isOpen())
        throw DbError(m_connection.lastError().isEmpty() ? failureText(Failure::CannotOpen)
                                                         : m_connection.lastError(),
                      m_connection.failure());
    BusyWait busy;
    if (!m_connection.database().transaction())
        throw statementError(m_connection.database().lastError());
}

Transaction::~Transaction() {
    if (!m_done)
        m_connection.database().rollback();
}

void Transaction::commit() {
    BusyWait busy;
    if (!m_connection.database().commit()) {
        const DbError error = statementError(m_connection.database().lastError());
        m_connection.database().rollback();
        m_done = true;
        throw error;
    }
    m_done = true;
}

} // namespace tamra::db
