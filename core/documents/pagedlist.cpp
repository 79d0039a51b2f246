#include "core/documents/pagedlist.h"

#include "platform/messages.h"
#include "platform/report/mask.h"
#include "platform/sqldialect.h"

#include <QSqlQuery>

namespace tamra::documents {

using tamra::db::DbError;

PagedList::PagedList(tamra::db::Connection& c, QObject* parent) : QAbstractTableModel(parent), m_c(c) {}

QString PagedList::orderExpr() const {
    return QStringLiteral("COALESCE(%1, '')").arg(m_query.orderColumn);
}

QString PagedList::whereClause(const QString& extra) const {
    QStringList parts;
    if (!m_query.where.isEmpty())
        parts << QStringLiteral("(") + m_query.where + QStringLiteral(")");
    if (!extra.isEmpty())
        parts << extra;
    return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

void PagedList::setQuery(const Query& query) {
    beginResetModel();
    m_query = query;
    m_blocks.clear();
    m_afterAnchor.clear();
    m_beforeAnchor.clear();
    m_anchorRow = -1;
    m_count = 0;
    try {
        m_count = m_c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + m_query.from + whereClause({}),
                             m_query.params)
                      .toInt();
    } catch (const DbError&) {
        endResetModel();
        throw;
    }
    endResetModel();
}

void PagedList::setTitles(const QStringList& titles) {
    m_titles = titles;
    emit headerDataChanged(Qt::Horizontal, 0, int(titles.size()) - 1);
}

const std::vector<QStringList>& PagedList::block(Side side, int blockIndex) const {
    auto& cache = side == Side::After ? m_afterAnchor : side == Side::Before ? m_beforeAnchor : m_blocks;
    auto it = cache.find(blockIndex);
    if (it != cache.end())
        return it->second;
    // Keep a few blocks only: a long scroll does not keep the whole list.
    if (cache.size() > 20)
        cache.clear();
    QString extra;
    QVariantList params = m_query.params;
    // Around the row found last, blocks are read from that row's key on, forwards or
    // backwards, so a search far down a long list does not skip over the rows before it.
    QString descending;
    if (side == Side::After) {
        extra = QStringLiteral("(%1 > ? OR (%1 = ? AND %2 >= ?))").arg(orderExpr(), m_query.tieColumn);
        params << m_anchorOrder << m_anchorOrder << m_anchorTie;
    } else if (side == Side::Before) {
        extra = QStringLiteral("(%1 < ? OR (%1 = ? AND %2 < ?))").arg(orderExpr(), m_query.tieColumn);
        params << m_anchorOrder << m_anchorOrder << m_anchorTie;
        descending = QStringLiteral(" DESC");
    }
    const QString sql = tamra::sql::page(m_c.kind(),
                                         QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4%6, %5%6")
                                             .arg(m_query.columns.join(QStringLiteral(", ")), m_query.from,
                                                  whereClause(extra), orderExpr(), m_query.tieColumn, descending),
                                         blockIndex * kBlock, kBlock);
    std::vector<QStringList> rows;
    QSqlQuery q = m_c.exec(sql, params);
    while (q.next()) {
        QStringList r;
        for (int i = 0; i < m_query.columns.size(); ++i)
            r << q.value(i).toString();
        rows.push_back(r);
    }
    return cache.emplace(blockIndex, std::move(rows)).first->second;
}

QString PagedList::value(int row, int column) const {
    if (row < 0 || row >= m_count || column < 0 || column >= m_query.columns.size())
        return {};
    Side side = Side::Start;
    int index = row;
    if (m_anchorRow >= 0 && row >= m_anchorRow) {
        side = Side::After;
        index = row - m_anchorRow;
    } else if (m_anchorRow >= 0 && m_anchorRow - row <= row) {
        side = Side::Before; // nearer the row found than the start of the list
        index = m_anchorRow - 1 - row;
    }
    const auto& rows = block(side, index / kBlock);
    const int i = index % kBlock;
    return i < int(rows.size()) ? rows[i].at(column) : QString();
}

int PagedList::locate(const QString& text) {
    if (text.isEmpty() || m_count == 0)
        return -1;
    QString pattern = text.toUpper();
    pattern.replace(QLatin1Char('!'), QStringLiteral("!!"))
        .replace(QLatin1Char('%'), QStringLiteral("!%"))
        .replace(QLatin1Char('_'), QStringLiteral("!_"));
    pattern += QLatin1Char('%');
    const QString upper = tamra::sql::upper(m_c.kind(), orderExpr());
    QSqlQuery q = m_c.exec(
        tamra::sql::firstRows(m_c.kind(),
                              QStringLiteral("SELECT %1, %2 FROM %3%4 ORDER BY %1, %2")
                                  .arg(orderExpr(), m_query.tieColumn, m_query.from,
                                       whereClause(upper + QStringLiteral(" LIKE ? ESCAPE '!'"))),
                              1),
        m_query.params + QVariantList{pattern});
    if (!q.next())
        return -1;
    const QVariant order = q.value(0), tie = q.value(1);
    const QString before = QStringLiteral("(%1 < ? OR (%1 = ? AND %2 < ?))").arg(orderExpr(), m_query.tieColumn);
    const int row = m_c
                        .scalar(QStringLiteral("SELECT COUNT(*) FROM ") + m_query.from + whereClause(before),
                                m_query.params + QVariantList{order, order, tie})
                        .toInt();
    m_afterAnchor.clear();
    m_beforeAnchor.clear();
    m_anchorRow = row;
    m_anchorOrder = order;
    m_anchorTie = tie;
    return row;
}

int PagedList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_count;
}

int PagedList::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_query.columns.size());
}

QVariant PagedList::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    try {
        return value(index.row(), index.column());
    } catch (const DbError&) {
        return {};
    }
}

QVariant PagedList::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < m_titles.size() ? QVariant(m_titles.at(section)) : QVariant();
    return section + 1;
}

// ---------------------------------------------------------------------------------------------

namespace {
QString orderBy(const KeyPagedList::Query& q) {
    return QStringLiteral(" ORDER BY ") + (q.order.isEmpty() ? q.key : q.order + QStringLiteral(", ") + q.key);
}
} // namespace

tamra::ReportQuery KeyPagedList::Query::whole() const {
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columns, from);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return {sql + orderBy(*this), params};
}

KeyPagedList::KeyPagedList(QObject* parent) : QAbstractTableModel(parent) {}

void KeyPagedList::setColumns(std::vector<tamra::ReportColumn> columns) {
    beginResetModel();
    m_columns = std::move(columns);
    m_columnField.assign(m_columns.size(), -1);
    for (size_t i = 0; i < m_columns.size(); ++i)
        m_columnField[i] = field(m_columns[i].field);
    endResetModel();
}

void KeyPagedList::clear() {
    beginResetModel();
    m_rows.clear();
    m_connection = nullptr;
    m_atEnd = true;
    endResetModel();
}

void KeyPagedList::open(tamra::db::Connection& connection, const Query& query) {
    clear();
    beginResetModel();
    m_connection = &connection;
    m_query = query;
    m_fields.clear();
    m_atEnd = false;
    try {
        m_rows = readAfterLast(kScreenful);
    } catch (...) {
        m_rows.clear();
        m_connection = nullptr;
        m_atEnd = true;
        endResetModel();
        throw;
    }
    endResetModel();
}

std::vector<QVariantList> KeyPagedList::readAfterLast(int n) {
    std::vector<QVariantList> rows;
    if (m_atEnd)
        return rows;
    QStringList where;
    QVariantList params = m_query.params;
    if (!m_query.where.isEmpty())
        where << QStringLiteral("(") + m_query.where + QStringLiteral(")");
    if (!m_rows.empty()) {
        const QVariant lastKey = m_rows.back()[m_keyField];
        if (m_query.order.isEmpty()) {
            where << m_query.key + QStringLiteral(" > ?");
            params << lastKey;
        } else {
            const QVariant lastOrder = m_rows.back()[m_orderField];
            where << QStringLiteral("(%1 > ? OR (%1 = ? AND %2 > ?))").arg(m_query.order, m_query.key);
            params << lastOrder << lastOrder << lastKey;
        }
    }
    QString columns = m_query.columns;
    if (!m_query.order.isEmpty())
        columns += QStringLiteral(", ") + m_query.order;
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columns, m_query.from);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += orderBy(m_query);
    if (n >= 0)
        sql = tamra::sql::firstRows(m_connection->kind(), sql, n);
    tamra::db::RowReader reader(m_connection->exec(sql, params), m_connection->kind(), n >= 0 ? n : 1000);
    if (m_fields.isEmpty()) {
        const QSqlRecord rec = reader.record();
        for (int i = 0; i < rec.count(); ++i)
            m_fields << rec.fieldName(i);
        for (size_t i = 0; i < m_columns.size(); ++i)
            m_columnField[i] = field(m_columns[i].field);
        m_keyField = field(m_query.key.section(QLatin1Char('.'), -1));
        m_orderField = m_query.order.isEmpty() ? -1 : int(rec.count()) - 1;
        if (m_keyField < 0)
            throw tamra::db::DbError(QStringLiteral("The list's key is not in its result"));
    }
    reader.read(-1, rows);
    if (n < 0 || int(rows.size()) < n)
        m_atEnd = true;
    return rows;
}

void KeyPagedList::append(std::vector<QVariantList> rows) {
    if (rows.empty())
        return;
    beginInsertRows({}, rowsRead(), rowsRead() + int(rows.size()) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endInsertRows();
}

void KeyPagedList::fetchAll() {
    try {
        append(readAfterLast(-1));
    } catch (...) {
        clear();
        throw;
    }
}

int KeyPagedList::field(const QString& name) const {
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant KeyPagedList::value(int r, const QString& fieldName) const {
    const int f = field(fieldName);
    if (r < 0 || r >= rowsRead() || f < 0)
        return {};
    return m_rows[size_t(r)][f];
}

int KeyPagedList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rowsRead();
}

int KeyPagedList::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant KeyPagedList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowsRead() || index.column() >= columnCount())
        return {};
    const tamra::ReportColumn& col = m_columns[size_t(index.column())];
    if (role == Qt::TextAlignmentRole && !col.mask.isEmpty())
        return int(Qt::AlignRight | Qt::AlignVCenter);
    const int f = m_columnField[size_t(index.column())];
    if (role != Qt::DisplayRole || f < 0)
        return {};
    const QVariant v = m_rows[size_t(index.row())][f];
    if (v.isNull())
        return QString();
    return col.mask.isEmpty() ? v.toString() : tamra::report::formatValue(v, col.mask);
}

QVariant KeyPagedList::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 && section < columnCount())
        return m_columns[size_t(section)].title;
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool KeyPagedList::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && isOpen() && !m_atEnd;
}

void KeyPagedList::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    try {
        append(readAfterLast(kScreenful));
    } catch (const DbError& e) {
        m_atEnd = true; // said once, not again at every scroll
        tamra::ui::error(e.message());
    }
}

} // namespace tamra::documents
