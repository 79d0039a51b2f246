#include "rowreader.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace tamra::db {

RowReader::RowReader(QSqlQuery query, DbKind kind, int)
    : m_query(std::move(query)), m_kind(kind) {
    m_record = m_query.record();
    m_sql = m_query.lastQuery();
    m_cursor = kind == DbKind::Postgres && m_sql.startsWith(QLatin1String("FETCH "));
    if (m_cursor)
        m_blockRows = qMax(1, m_sql.section(QLatin1Char(' '), 1, 1).toInt());
    if (kind == DbKind::Sqlite) {
        m_values = m_query.boundValues();
        for (const QString& name : QSqlDatabase::connectionNames())
            if (QSqlDatabase::database(name, false).driver() == m_query.driver())
                m_database = name;
    }
}

RowReader::~RowReader() = default;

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
        m_query = QSqlQuery(); // the statement let go
        return false;
    }
    if (m_kind == DbKind::Sqlite && !m_database.isEmpty()) {
        m_query = QSqlQuery(); // no read lock while the window waits
        m_restToRead = true;
    }
    return true;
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
    m_rows.clear();
    m_next = 0;
    readQuery(-1, m_rows);
    m_query = QSqlQuery();
}

// Reads up to n rows (all when n < 0); false once the result has ended.
bool RowReader::readQuery(int n, std::vector<QVariantList>& out) {
    const int columns = m_record.count();
    for (int i = 0; n < 0 || i < n; ++i) {
        if (!m_query.next()) {
            const QSqlError e = m_query.lastError();
            if (e.isValid() && !(e.databaseText() + e.driverText()).trimmed().isEmpty())
                throw statementFailure(e);
            if (m_cursor && m_batchRows > 0) { // the next block from the cursor
                m_batchRows = 0;
                // As many rows as are asked for in one round trip, never fewer than a block.
                const int wanted = n < 0 ? -1 : n - i;
                const QString next = wanted < 0 ? QStringLiteral("FETCH ALL FROM tamra_rows")
                                                : QStringLiteral("FETCH %1 FROM tamra_rows").arg(qMax(wanted, m_blockRows));
                if (!m_query.exec(next))
                    throw statementFailure(m_query.lastError());
                --i;
                continue;
            }
            return false;
        }
        ++m_batchRows;
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << m_query.value(c);
        out.push_back(std::move(row));
    }
    return true;
}

} // namespace tamra::db
