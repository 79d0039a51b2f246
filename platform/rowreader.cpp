#include "rowreader.h"

#include <QByteArrayView>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlResult>

#include <libpq-fe.h>
#include <sqlite3.h>

namespace tamra::db {

namespace {

// Rows fetched at a time from a cursor when more are asked for than a block: small enough that
// the server makes the next ready while one is read, large enough that round trips cost little.
constexpr int kAheadRows = 2000;

// PostgreSQL's type numbers of the columns read straight from the driver's result.
enum PgType : Oid { Bool = 16, Int8 = 20, Int2 = 21, Int4 = 23, Text = 25, Float4 = 700, Float8 = 701,
                    Bpchar = 1042, Varchar = 1043, Numeric = 1700 };

bool readableType(Oid type) {
    switch (type) {
    case Bool: case Int8: case Int2: case Int4: case Text: case Float4: case Float8: case Bpchar:
    case Varchar: case Numeric:
        return true;
    default:
        return false;
    }
}

// A row of a SQLite statement, each value as Qt's SQLite driver gives it.
QVariantList liteRow(sqlite3_stmt* s, int columns) {
    QVariantList row(columns);
    QVariant* values = row.data();
    for (int c = 0; c < columns; ++c) {
        switch (sqlite3_column_type(s, c)) {
        case SQLITE_INTEGER:
            values[c] = QVariant(qlonglong(sqlite3_column_int64(s, c)));
            break;
        case SQLITE_FLOAT:
            values[c] = QVariant(sqlite3_column_double(s, c));
            break;
        case SQLITE_NULL:
            values[c] = QVariant(QMetaType::fromType<QString>());
            break;
        case SQLITE_BLOB: {
            const char* bytes = static_cast<const char*>(sqlite3_column_blob(s, c)); // before its size
            values[c] = QVariant(QByteArray(bytes, sqlite3_column_bytes(s, c)));
            break;
        }
        default: {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(s, c)); // before its size
            values[c] = QVariant(QString::fromUtf8(text, sqlite3_column_bytes(s, c)));
        }
        }
    }
    return row;
}

// A value as Qt's PostgreSQL driver gives it (its default precision: numbers as double).
QVariant pgValue(const PGresult* r, int row, int column, Oid type) {
    const char* text = PQgetvalue(r, row, column);
    const int size = PQgetlength(r, row, column);
    const bool null = PQgetisnull(r, row, column);
    switch (type) {
    case Bool:
        return null ? QVariant(QMetaType(QMetaType::Bool)) : QVariant(text[0] == 't');
    case Int2: case Int4:
        return null ? QVariant(QMetaType(QMetaType::Int)) : QVariant(QByteArrayView(text, size).toInt());
    case Int8:
        if (null)
            return QVariant(QMetaType(QMetaType::LongLong));
        // As the driver: a negative number as qlonglong, any other as qulonglong.
        return text[0] == '-' ? QVariant(QByteArrayView(text, size).toLongLong())
                              : QVariant(QByteArrayView(text, size).toULongLong());
    case Float4: case Float8: case Numeric: {
        if (null)
            return QVariant(QMetaType(QMetaType::Double));
        bool ok = false;
        const double d = QByteArrayView(text, size).toDouble(&ok);
        return ok ? QVariant(d) : QVariant(QString::fromLatin1(text, size)); // NaN, Infinity as written
    }
    default:
        return null ? QVariant(QMetaType(QMetaType::QString)) : QVariant(QString::fromUtf8(text, size));
    }
}

} // namespace

RowReader::RowReader(QSqlQuery query, DbKind kind, int)
    : m_query(std::move(query)), m_kind(kind) {
    m_record = m_query.record();
    m_sql = m_query.lastQuery();
    m_cursor = kind == DbKind::Postgres && m_sql.startsWith(QLatin1String("FETCH "));
    if (m_cursor) {
        m_blockRows = qMax(1, m_sql.section(QLatin1Char(' '), 1, 1).toInt());
        m_rawAsked = m_blockRows;
        m_pg = pgConnection(m_query.driver());
        if (m_pg) {
            m_driver = const_cast<QSqlDriver*>(m_query.driver());
            m_cursorNumber = currentCursor(m_driver);
        }
    }
    if (kind == DbKind::Sqlite) {
        m_values = m_query.boundValues();
        for (const QString& name : QSqlDatabase::connectionNames())
            if (QSqlDatabase::database(name, false).driver() == m_query.driver())
                m_database = name;
    }
}

RowReader::~RowReader() {
    // The connection free for its next statement (unless a later read's block is on its way).
    if (m_sentRows > 0 && fetchAheadPending(m_driver) && !cursorDone(m_driver) &&
        currentCursor(m_driver) == m_cursorNumber) {
        while (PGresult* r = PQgetResult(m_pg))
            PQclear(r);
        markFetchAhead(m_driver, false);
    }
    if (m_fetched)
        PQclear(m_fetched);
}

bool RowReader::read(int n, std::vector<QVariantList>& out) {
    if (m_atEnd)
        return false;
    if (m_restToRead) {
        readRest();
        m_restToRead = false;
        m_buffered = true;
    }
    if (m_buffered) {
        for (; n != 0 && m_next < m_rows.size(); --n)
            out.push_back(std::move(m_rows[m_next++]));
        if (m_next < m_rows.size())
            return true;
        m_atEnd = true;
        m_rows.clear();
        return false;
    }
    const size_t before = out.size();
    const bool more = readQuery(n, out);
    m_handed += qsizetype(out.size() - before);
    if (!more) {
        m_atEnd = true;
        if (m_cursor && m_driver && !cursorDone(m_driver) && currentCursor(m_driver) == m_cursorNumber &&
            !fetchAheadPending(m_driver) && m_query.exec(QStringLiteral("COMMIT")))
            markCursorDone(m_driver, true); // the cursor's transaction ended with its last row
        letGo();
        return false;
    }
    if (m_kind == DbKind::Sqlite && !m_database.isEmpty() && !m_everyRow) {
        // One row more says whether any remain: the statement is run again only for rows that
        // are there. That row is handed first at the next read.
        std::vector<QVariantList> next;
        if (!readQuery(1, next)) {
            m_atEnd = true;
            letGo();
            return false;
        }
        m_rows = std::move(next);
        m_next = 0;
        ++m_handed;
        letGo(); // no read lock while the window waits
        m_restToRead = true;
    }
    return true;
}

void RowReader::letGo() {
    m_lite = nullptr;
    m_query = QSqlQuery();
}

void RowReader::readRest() {
    // The statement again from the row reached; SQLite keeps the order of an ordered subquery.
    const bool limited = m_sql.contains(QLatin1String(" LIMIT "), Qt::CaseInsensitive);
    const QString rest = limited ? QStringLiteral("SELECT * FROM (%1) LIMIT -1 OFFSET %2").arg(m_sql).arg(m_handed)
                                 : QStringLiteral("%1 LIMIT -1 OFFSET %2").arg(m_sql.trimmed()).arg(m_handed);
    QSqlQuery q(QSqlDatabase::database(m_database, false));
    q.setForwardOnly(true);
    if (!q.prepare(rest))
        throw statementFailure(q.lastError());
    for (int i = 0; i < m_values.size(); ++i)
        q.bindValue(i, m_values[i]);
    if (!q.exec())
        throw statementFailure(q.lastError());
    m_query = std::move(q);
    readQuery(-1, m_rows); // after the row read ahead
    letGo();
}

// The driver's own result of a PostgreSQL statement read whole (a block of the cursor, or a
// result that is not forward-only) when every column is of a type read straight from it: the
// driver's own conversion of each value costs as much as the rest of the read.
const PGresult* RowReader::pgResult() {
    if (m_kind != DbKind::Postgres || m_query.isForwardOnly() || !m_query.isActive())
        return nullptr;
    const QVariant handle = m_query.result()->handle();
    if (qstrcmp(handle.typeName(), "pg_result*") != 0 && qstrcmp(handle.typeName(), "PGresult*") != 0)
        return nullptr;
    const PGresult* r = *static_cast<PGresult* const*>(handle.constData());
    if (!r || PQnfields(r) != m_record.count())
        return nullptr;
    m_types.resize(size_t(PQnfields(r)));
    for (int c = 0; c < PQnfields(r); ++c)
        if (!readableType(m_types[size_t(c)] = PQftype(r, c)))
            return nullptr;
    return r;
}

// The cursor still open and this read's: another statement of the connection ends it.
void RowReader::checkCursor() const {
    if (m_driver && (cursorDone(m_driver) || currentCursor(m_driver) != m_cursorNumber))
        throw statementFailure(QSqlError(QStringLiteral("QPSQL: Unable to fetch the next rows"),
                                         QStringLiteral("the cursor of this read has ended"), QSqlError::StatementError));
}

// Sends the FETCH of the next block without waiting for it: the server makes the block ready
// while the one before is read.
void RowReader::sendFetch(int rows) {
    checkCursor();
    const QByteArray next = "FETCH " + QByteArray::number(rows) + " FROM tamra_rows";
    if (!PQsendQuery(m_pg, next.constData()))
        throw statementFailure(QSqlError(QStringLiteral("QPSQL: Unable to fetch the next rows"),
                                         QString::fromUtf8(PQerrorMessage(m_pg)), QSqlError::StatementError));
    m_sentRows = rows;
    markFetchAhead(m_driver, true);
}

// Takes the block sent for (into m_fetched, the block before let go); the connection is then
// free. Throws DbError when the server refused it.
void RowReader::takeFetched() {
    m_sentRows = 0;
    if (m_fetched)
        PQclear(m_fetched);
    m_fetched = nullptr;
    m_raw = nullptr;
    checkCursor(); // a later read's block is never taken
    if (fetchAheadPending(m_driver)) { // not let go by another statement of the connection
        markFetchAhead(m_driver, false);
        m_fetched = PQgetResult(m_pg);
        while (PGresult* extra = PQgetResult(m_pg))
            PQclear(extra);
    }
    if (!m_fetched || PQresultStatus(m_fetched) != PGRES_TUPLES_OK || PQnfields(m_fetched) != m_record.count()) {
        const QString why = QString::fromUtf8(m_fetched ? PQresultErrorMessage(m_fetched) : PQerrorMessage(m_pg));
        const QString code = m_fetched ? QString::fromLatin1(PQresultErrorField(m_fetched, PG_DIAG_SQLSTATE)) : QString();
        if (m_fetched)
            PQclear(m_fetched);
        m_fetched = nullptr;
        m_raw = nullptr;
        throw statementFailure(QSqlError(QStringLiteral("QPSQL: Unable to fetch the next rows"), why,
                                         QSqlError::StatementError, code));
    }
}

// Reads up to n rows (all when n < 0); false once the result has ended.
bool RowReader::readQuery(int n, std::vector<QVariantList>& out) {
    const int columns = m_record.count();
    for (int i = 0; n < 0 || i < n; ++i) {
        if (m_rawRow < 0) {
            m_raw = pgResult();
            m_rawRow = 0;
        }
        bool ended = false;
        if (m_raw) {
            if (m_rawRow < PQntuples(m_raw)) {
                ++m_batchRows;
                QVariantList row;
                row.reserve(columns);
                for (int c = 0; c < columns; ++c)
                    row << pgValue(m_raw, m_rawRow, c, m_types[size_t(c)]);
                ++m_rawRow;
                out.push_back(std::move(row));
                continue;
            }
            ended = true;
        } else if (m_lite) {
            const int step = sqlite3_step(m_lite);
            if (step == SQLITE_ROW) {
                ++m_batchRows;
                out.push_back(liteRow(m_lite, columns));
                continue;
            }
            if (step != SQLITE_DONE) {
                sqlite3* db = sqlite3_db_handle(m_lite);
                throw statementFailure(QSqlError(QStringLiteral("Unable to fetch row"), QString::fromUtf8(sqlite3_errmsg(db)),
                                                 QSqlError::ConnectionError, QString::number(sqlite3_extended_errcode(db))));
            }
            sqlite3_reset(m_lite); // as the driver at the end of its rows
            ended = true;
        } else if (!m_query.next()) {
            const QSqlError e = m_query.lastError();
            if (e.isValid() && !(e.databaseText() + e.driverText()).trimmed().isEmpty())
                throw statementFailure(e);
            ended = true;
        }
        if (ended) {
            if (m_cursor && m_raw && m_pg) {
                // Blocks read straight: none more when the last came short; the next one taken
                // (fetched ahead, or asked for now), and, in a read of more than a screenful,
                // the one after it sent for at once.
                const int wanted = n < 0 ? -1 : n - i;
                if (m_sentRows == 0 && PQntuples(m_raw) < m_rawAsked) {
                    m_raw = nullptr;
                    return false;
                }
                if (m_sentRows == 0)
                    sendFetch(wanted < 0 ? kAheadRows : qBound(m_blockRows, wanted, kAheadRows));
                m_rawAsked = m_sentRows;
                takeFetched();
                m_raw = m_fetched;
                m_rawRow = 0;
                const int rows = PQntuples(m_raw);
                if (rows == m_rawAsked && (n < 0 || n > m_blockRows))
                    sendFetch(kAheadRows); // more than a screenful read: the next block on its way
                if (rows == 0) {
                    m_raw = nullptr;
                    return false;
                }
                --i;
                continue;
            }
            if (m_cursor && m_batchRows > 0) { // the next block from the cursor
                m_batchRows = 0;
                // As many rows as are asked for in one round trip, never fewer than a block.
                const int wanted = n < 0 ? -1 : n - i;
                const QString next = wanted < 0 ? QStringLiteral("FETCH ALL FROM tamra_rows")
                                                : QStringLiteral("FETCH %1 FROM tamra_rows").arg(qMax(wanted, m_blockRows));
                m_raw = nullptr;
                checkCursor();
                if (!m_query.exec(next))
                    throw statementFailure(m_query.lastError());
                m_rawRow = -1; // the new block read straight when it can be
                --i;
                continue;
            }
            m_raw = nullptr;
            return false;
        }
        ++m_batchRows;
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << m_query.value(c);
        out.push_back(std::move(row));
        if (m_kind == DbKind::Sqlite && !m_lite) {
            // The driver has handed its first row: the rest stepped straight, each text made once
            // from the engine's own UTF-8 (the driver has the engine convert it to UTF-16 first).
            const QVariant handle = m_query.result()->handle();
            if (qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0)
                m_lite = *static_cast<sqlite3_stmt* const*>(handle.constData());
        }
    }
    return true;
}

} // namespace tamra::db
