/*
 * Moves through a register's table by code and feeds the search grid, with SQL built for the
 * connected database. In RegisterRows the moves end in fetch, or in atPosition's own query, which
 * replace the current record only once a row has come back. RegisterListModel keeps a row count
 * and a cache of pages; the view's calls reach rowAt, which reads a page when it is needed. A
 * search finds one record, counts the rows before it to get its grid row, then stores the page
 * starting there. The count and pages belong to one ordering, so setOrder has to reload.
 */
#include "registerrows.h"

#include "platform/sqldialect.h"
#include "registers/registerrules.h"

#include <QSqlQuery>

namespace tamra::registers {

using tamra::db::DbError;
namespace sql = tamra::sql;

QString RowSource::select() const {
    return QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QStringLiteral(", ")), table);
}

QStringList RowSource::rowFrom(const QSqlQuery& q) const {
    QStringList row;
    for (int i = 0; i < columns.size(); ++i) {
        const QVariant v = q.value(i);
        // The numeric list may be shorter than the columns; a column beyond its end is treated as
        // text.
        const bool number = i < int(numeric.size()) && numeric[i];
        if (v.isNull())
            row << QString();
        else if (number)
            row << numberText(v.toDouble());
        else
            row << v.toString();
    }
    return row;
}

// ---------------------------------------------------------------------------------------------

RegisterRows::RegisterRows(tamra::db::Connection& db, RowSource source) : m_db(db), m_source(std::move(source)) {}

// An empty current record fails the range check, so code() gives an empty text then.
QString RegisterRows::value(int column) const {
    return column >= 0 && column < m_current.size() ? m_current.at(column) : QString();
}

// Reads the first row of the given condition and order. The query runs before m_current is
// touched, so a DbError leaves the record as it was. With clearWhenNone false, finding nothing
// also leaves it, which lets a caller try something else.
bool RegisterRows::fetch(const QString& where, const QVariantList& params, const QString& order,
                         bool clearWhenNone) {
    QString text = m_source.select();
    if (!where.isEmpty())
        text += QStringLiteral(" WHERE ") + where;
    text += QStringLiteral(" ORDER BY ") + order;
    QSqlQuery q = m_db.exec(sql::firstRows(m_db.kind(), text, 1), params);
    if (q.next()) {
        m_current = m_source.rowFrom(q);
        return true;
    }
    if (clearWhenNone)
        m_current.clear();
    return false;
}

// No condition is set, so finding no row means the table is empty and the current record is
// cleared.
bool RegisterRows::first() {
    return fetch({}, {}, m_source.code(), true);
}

bool RegisterRows::last() {
    return fetch({}, {}, m_source.code() + QStringLiteral(" DESC"), true);
}

// Steps by comparing codes, so it works even when the current row has been deleted: with codes A,
// B, D and a current C that is gone, it goes to D. Past the end it reads the last record again,
// which also picks up changes made to it.
bool RegisterRows::next() {
    if (!hasCurrent())
        return first();
    if (fetch(m_source.code() + QStringLiteral(" > ?"), {code()}, m_source.code(), false))
        return true;
    return last();
}

bool RegisterRows::prior() {
    if (!hasCurrent())
        return first();
    // Descending order makes the nearest smaller code the first row; ascending order would jump to
    // the start of the table.
    if (fetch(m_source.code() + QStringLiteral(" < ?"), {code()}, m_source.code() + QStringLiteral(" DESC"),
              false))
        return true;
    return first();
}

bool RegisterRows::locate(const QString& code) {
    const auto c = sql::equalsIgnoringCase(m_db.kind(), m_source.code(), code);
    // Should an older database hold codes that differ only in case, the exact one wins.
    return fetch(c.sql, c.params + QVariantList{tamra::db::emptyIfNull(code)},
                 QStringLiteral("CASE WHEN %1 = ? THEN 0 ELSE 1 END, %1").arg(m_source.code()), false);
}

bool RegisterRows::locatePrefix(const QString& column, const QString& text) {
    // An empty prefix would match any text and move to an arbitrary first record.
    if (text.isEmpty())
        return false;
    const auto c = sql::startsWithIgnoringCase(m_db.kind(), column, text);
    return fetch(c.sql, c.params, m_source.code(), false);
}

bool RegisterRows::atPosition(int position) {
    const QString text = m_source.select() + QStringLiteral(" ORDER BY ") + m_source.code();
    // A negative position is taken as 0, the first row.
    QSqlQuery q = m_db.exec(sql::page(m_db.kind(), text, std::max(0, position), 1));
    if (q.next()) {
        m_current = m_source.rowFrom(q);
        return true;
    }
    return last(); // past the end
}

bool RegisterRows::reread() {
    if (!hasCurrent())
        return false;
    return fetch(m_source.code() + QStringLiteral(" = ?"), {code()}, m_source.code(), false);
}

// Counts the smaller codes, so the first record is at 0 and the result can be given to atPosition
// later. If the current row was deleted meanwhile, it is the place the row would have had.
int RegisterRows::position() {
    if (!hasCurrent())
        return -1;
    return m_db
        .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 < ?").arg(m_source.table, m_source.code()),
                {code()})
        .toInt();
}

int RegisterRows::count() {
    return m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + m_source.table).toInt();
}

// ---------------------------------------------------------------------------------------------

RegisterListModel::RegisterListModel(tamra::db::Connection& db, QString table, QStringList columns,
                                     QObject* parent)
    : QAbstractTableModel(parent), m_db(db), m_table(std::move(table)), m_columns(std::move(columns)) {}

void RegisterListModel::setTitles(const QStringList& titles) {
    m_titles = titles;
    emit headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
}

void RegisterListModel::setOrder(int column) {
    // Keeps m_order a valid column index, which the later m_columns.at(m_order) calls rely on.
    m_order = std::clamp(column, 0, int(m_columns.size()) - 1);
    reload();
}

QString RegisterListModel::orderBy() const {
    if (m_order == 0)
        return m_columns.first();
    // The code is added as a second key so rows with equal values have a fixed order; without it
    // pages read by separate queries could repeat or skip rows. The place of NULLs is set
    // explicitly because databases differ on it, and rowsBefore counts on them coming first.
    return sql::nullsFirst(m_db.kind(), m_columns.at(m_order)) + QStringLiteral(", ") + m_columns.first();
}

void RegisterListModel::reload() {
    beginResetModel();
    m_pages.clear();
    // Set to 0 before the query, so a failure leaves an empty grid and not an old count over
    // discarded pages.
    m_count = 0;
    try {
        m_count = m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + m_table).toInt();
    } catch (const DbError&) {
        // The reset must be closed on this path too, as each beginResetModel needs its
        // endResetModel before the error goes on.
        endResetModel();
        throw;
    }
    endResetModel();
}

int RegisterListModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so a valid parent gets 0.
    return parent.isValid() ? 0 : m_count;
}

int RegisterListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString RegisterListModel::selectColumns() const {
    return QStringLiteral("SELECT %1 FROM %2").arg(m_columns.join(QStringLiteral(", ")), m_table);
}

void RegisterListModel::keep(int firstRow, std::vector<QStringList> rows) const {
    // With 50 blocks of at most 100 rows held, the cache stays at or below 5000 rows. Clearing it
    // invalidates pointers that rowAt gave out earlier, so such a pointer must be used before
    // another page is kept.
    if (m_pages.size() >= 50)
        m_pages.clear(); // a long scroll: keep memory to a few thousand rows
    m_pages[firstRow] = std::move(rows);
}

const QStringList* RegisterListModel::rowAt(int row) const {
    // upper_bound gives the first block starting after the row, so the one before it is the only
    // block looked at. Blocks from readFrom may start at any row: with one holding 250 to 349, row
    // 260 is its entry 10, while row 360 lies past its end and is read below.
    auto it = m_pages.upper_bound(row);
    if (it != m_pages.begin()) {
        --it;
        const int at = row - it->first;
        if (at < int(it->second.size()))
            return &it->second[at];
    }
    // Rounds down to a page start by integer division: row 257 gives 200, and entry 57 of that
    // page.
    const int first = row / kPageSize * kPageSize;
    std::vector<QStringList> rows;
    try {
        const QString text = selectColumns() + QStringLiteral(" ORDER BY ") + orderBy();
        QSqlQuery q = m_db.exec(sql::page(m_db.kind(), text, first, kPageSize));
        while (q.next()) {
            QStringList r;
            for (int c = 0; c < m_columns.size(); ++c)
                r << q.value(c).toString();
            rows.push_back(r);
        }
    } catch (const DbError&) {
        // data() is called by the view while it paints, so the error is not passed on. Nothing is
        // kept, which is why a later call queries again.
        return nullptr; // shown empty; the next look tries again
    }
    const int at = row - first;
    // Worked out before the rows are moved away. The page may be shorter than expected if rows
    // were deleted since the count was taken.
    const bool found = at < int(rows.size());
    keep(first, std::move(rows));
    return found ? &m_pages[first][at] : nullptr;
}

// Starts at the located record by its key and code, and stores the rows under the row number the
// caller counted. The condition includes the record itself, so it becomes entry 0 of the block.
void RegisterListModel::readFrom(int row, const QString& key, const QString& code) {
    QString where;
    QVariantList params;
    if (m_order == 0) {
        where = m_columns.first() + QStringLiteral(" >= ?");
        params = {code};
    } else {
        const auto c = sql::notBefore(m_db.kind(), m_columns.at(m_order), m_columns.first(), key, code);
        where = c.sql;
        params = c.params;
    }
    QSqlQuery q = m_db.exec(sql::firstRows(m_db.kind(),
                                           selectColumns() + QStringLiteral(" WHERE ") + where +
                                               QStringLiteral(" ORDER BY ") + orderBy(),
                                           kPageSize),
                            params);
    std::vector<QStringList> rows;
    while (q.next()) {
        QStringList r;
        for (int c = 0; c < m_columns.size(); ++c)
            r << q.value(c).toString();
        rows.push_back(r);
    }
    // Pages read earlier that overlap these rows would disagree with them after a change
    // elsewhere: they go.
    for (auto it = m_pages.begin(); it != m_pages.end();)
        if (it->first < row + int(rows.size()) && it->first + int(it->second.size()) > row)
            it = m_pages.erase(it);
        else
            ++it;
    if (!rows.empty())
        keep(row, std::move(rows));
}

QString RegisterListModel::value(int row, int column) const {
    // Checking against m_count keeps a request beyond the known rows from starting a query.
    if (row < 0 || row >= m_count || column < 0 || column >= m_columns.size())
        return {};
    const QStringList* r = rowAt(row);
    return r ? r->at(column) : QString();
}

QVariant RegisterListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return value(index.row(), index.column());
}

QVariant RegisterListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_titles.size())
        return m_titles.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

// The number of rows before a record is its zero-based grid row, so the conditions here must
// follow the same order as orderBy.
int RegisterListModel::rowsBefore(const QVariant& key, const QString& code) {
    const QString codeColumn = m_columns.first();
    if (m_order == 0)
        return m_db
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 < ?").arg(m_table, codeColumn), {code})
            .toInt();
    const QString k = m_columns.at(m_order);
    if (key.isNull()) // NULLs come first, in code order
        return m_db
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IS NULL AND %3 < ?")
                        .arg(m_table, k, codeColumn),
                    {code})
            .toInt();
    // Rows with a NULL key are counted separately because they all come before a row that has one:
    // 3 NULL rows and 4 earlier keys give row 7.
    const auto earlier = sql::before(m_db.kind(), k, codeColumn, key.toString(), code);
    return m_db
        .scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM %1 WHERE %2 IS NULL) + "
                               "(SELECT COUNT(*) FROM %1 WHERE %3)")
                    .arg(m_table, k, earlier.sql),
                earlier.params)
        .toInt();
}

int RegisterListModel::findPrefix(const QString& text) {
    if (text.isEmpty())
        return -1;
    const auto c = sql::startsWithIgnoringCase(m_db.kind(), m_columns.at(m_order), text);
    const QString select = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 ORDER BY %5")
                               .arg(m_columns.first(), m_columns.at(m_order), m_table, c.sql, orderBy());
    QSqlQuery q = m_db.exec(sql::firstRows(m_db.kind(), select, 1), c.params);
    if (!q.next())
        return -1;
    const QString code = q.value(0).toString();
    const QString key = q.value(1).toString();
    // The row is counted first because readFrom needs it as the place of its block. A matched key
    // cannot be NULL, so the order in readFrom applies.
    const int row = rowsBefore(key, code);
    readFrom(row, key, code);
    return row;
}

int RegisterListModel::rowOfCode(const QString& code) {
    const QString select = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 = ?")
                               .arg(m_columns.first(), m_columns.at(m_order), m_table);
    QSqlQuery q = m_db.exec(select, {tamra::db::emptyIfNull(code)});
    if (!q.next())
        return -1;
    const int row = rowsBefore(q.value(1), q.value(0).toString());
    // A NULL key cannot be used as a starting point for the comparison in readFrom; such a row is
    // left to rowAt, which reads its page by offset.
    if (!q.value(1).isNull())
        readFrom(row, q.value(1).toString(), q.value(0).toString());
    return row;
}

} // namespace tamra::registers
