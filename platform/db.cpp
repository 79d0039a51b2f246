#include "db.h"

#include <QAtomicInt>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

namespace tamra::db {
namespace {

QString nextConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("tamra-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

QString errorText(const QSqlError& e) {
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

DbError::DbError(const QString& message) : std::runtime_error(message.toStdString()) {}

Connection::Connection(const QString& odbcConnectionString, DbKind kind)
    : m_name(nextConnectionName()), m_kind(kind) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_name);
    db.setDatabaseName(odbcConnectionString);
    if (odbcConnectionString.trimmed().isEmpty())
        m_error = QStringLiteral("No connection string");
    else if (!db.open())
        m_error = errorText(db.lastError());
}

std::unique_ptr<Connection> Connection::openLocal(const QString& path, bool readOnly) {
    std::unique_ptr<Connection> c(new Connection);
    c->m_name = nextConnectionName();
    c->m_kind = DbKind::Sqlite;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), c->m_name);
    db.setDatabaseName(path);
    if (readOnly)
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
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
        throw DbError(m_error.isEmpty() ? QStringLiteral("Database is not connected") : m_error);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw DbError(errorText(q.lastError()));
    for (const QVariant& v : params)
        q.addBindValue(v);
    if (!q.exec())
        throw DbError(errorText(q.lastError()));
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
        throw DbError(m_error.isEmpty() ? QStringLiteral("Database is not connected") : m_error);
    auto it = m_prepared.find(sql);
    if (it == m_prepared.end()) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            throw DbError(errorText(q.lastError()));
        it = m_prepared.emplace(sql, std::move(q)).first;
    }
    QSqlQuery& q = it->second;
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params[i]);
    if (!q.exec()) {
        const QString why = errorText(q.lastError());
        m_prepared.erase(it);
        throw DbError(why);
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
    if (!m_connection.database().transaction())
        throw DbError(errorText(m_connection.database().lastError()));
}

Transaction::~Transaction() {
    if (!m_done)
        m_connection.database().rollback();
}

void Transaction::commit() {
    if (!m_connection.database().commit()) {
        const QString text = errorText(m_connection.database().lastError());
        m_connection.database().rollback();
        m_done = true;
        throw DbError(text);
    }
    m_done = true;
}

} // namespace tamra::db
