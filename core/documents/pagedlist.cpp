/*
 * Feeds grids from the database piece by piece. PagedList counts the rows once per query, then
 * value() maps a row to a block of 100 that block() reads and caches; locate() sets an anchor row,
 * from whose key nearby blocks are read in either direction. KeyPagedList keeps its screenfuls as
 * source models of the concatenating proxy, and readAfterLast appends the next one by continuing
 * after the last key held. Both need a total order, which the tie column or key supplies, or rows
 * could repeat or go missing between reads.
 */
#include "core/documents/pagedlist.h"

#include "platform/messages.h"
#include "platform/sqldialect.h"

#include <QSqlQuery>

namespace tamra::documents {

using tamra::db::DbError;

PagedList::PagedList(tamra::db::Connection& c, QObject* parent) : QAbstractTableModel(parent), m_c(c) {}

// A comparison with NULL is never true in SQL, so rows without an order value would drop out of
// the anchored blocks and of the count in locate(). Sorting and comparing must both use this
// expression.
QString PagedList::orderExpr() const {
    return QStringLiteral("COALESCE(%1, %2)").arg(m_query.orderColumn, m_query.orderNull);
}

QString PagedList::whereClause(const QString& extra) const {
    QStringList parts;
    // The parentheses keep an OR inside the query's own condition from escaping the AND that
    // follows. The query's condition stands first, so its parameters must be bound before those of
    // extra.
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
        // The reset is closed before the error goes on, or attached views would stay in the middle
        // of it. The count is then 0, so value() asks for no block.
        endResetModel();
        throw;
    }
    endResetModel();
}

void PagedList::setTitles(const QStringList& titles) {
    m_titles = titles;
    emit headerDataChanged(Qt::Horizontal, 0, int(titles.size()) - 1);
}

// The reference points into the cache, and a later call may empty that cache, so use it before
// asking for another block.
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
    // The anchor row itself belongs to this side (>=) and is its index 0; the other side leaves it
    // out (<).
    if (side == Side::After) {
        extra = QStringLiteral("(%1 > ? OR (%1 = ? AND %2 >= ?))").arg(orderExpr(), m_query.tieColumn);
        params << m_anchorOrder << m_anchorOrder << m_anchorTie;
    } else if (side == Side::Before) {
        extra = QStringLiteral("(%1 < ? OR (%1 = ? AND %2 < ?))").arg(orderExpr(), m_query.tieColumn);
        params << m_anchorOrder << m_anchorOrder << m_anchorTie;
        // Read backwards, index 0 is the row just above the anchor and higher indexes lie further
        // up.
        descending = QStringLiteral(" DESC");
    }
    const QString sql = tamra::sql::page(m_c.kind(),
                                         QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4%6, %5%6")
                                             .arg(m_query.columns.join(QStringLiteral(", ")), m_query.from,
                                                  whereClause(extra), orderExpr(), m_query.tieColumn, descending),
                                         blockIndex * kBlock, kBlock);
    // Filled aside and cached only when complete, so a read that throws leaves no partial block
    // behind.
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
    // With the anchor at 1000, row 1234 is index 234 after it: block 2, place 34. Row 900 is 100
    // away from the anchor, nearer than the start, and becomes index 99 before it. Row 300 is read
    // from the start as block 3.
    if (m_anchorRow >= 0 && row >= m_anchorRow) {
        side = Side::After;
        index = row - m_anchorRow;
    } else if (m_anchorRow >= 0 && m_anchorRow - row <= row) {
        side = Side::Before; // nearer the row found than the start of the list
        index = m_anchorRow - 1 - row;
    }
    const auto& rows = block(side, index / kBlock);
    const int i = index % kBlock;
    // A block can be shorter than the count promised when rows were deleted since; such cells show
    // empty.
    return i < int(rows.size()) ? rows[i].at(column) : QString();
}

int PagedList::locate(const QString& text) {
    if (text.isEmpty() || m_count == 0)
        return -1;
    QString pattern = text.toUpper();
    // The escape character is doubled first; done later, it would also double the marks just put
    // before % and _. The text "50%" becomes "50!%" and then gets the closing wildcard.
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
    // The number of rows that sort before the match is its row number, provided the comparison
    // follows the same order as the blocks.
    const int row = m_c
                        .scalar(QStringLiteral("SELECT COUNT(*) FROM ") + m_query.from + whereClause(before),
                                m_query.params + QVariantList{order, order, tie})
                        .toInt();
    // Both caches are numbered from the old anchor and would show wrong rows under the new one.
    // Blocks counted from the start stay valid. Nothing changes until both statements have
    // succeeded, so a failed search keeps the old anchor.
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
    // Views call this while painting, and Qt does not support exceptions passing through its event
    // handling, so a failed read leaves the cell blank.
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

KeyPagedList::KeyPagedList(QObject* parent) : QConcatenateTablesProxyModel(parent) {
    addSourceModel(&m_titles);
}

// Members are destroyed before the proxy base, so every source model is taken out here while the
// proxy can still let go of it.
KeyPagedList::~KeyPagedList() {
    clear();
    removeSourceModel(&m_titles);
}

void KeyPagedList::setColumns(std::vector<tamra::ReportColumn> columns) {
    // Screenfuls built with the old columns cannot stay beside new ones. This also closes the
    // list, so it must be opened again afterwards.
    clear();
    removeSourceModel(&m_titles);
    m_columns = std::move(columns);
    m_titles.setColumns(m_columns);
    addSourceModel(&m_titles);
}

void KeyPagedList::clear() {
    for (auto it = m_pages.rbegin(); it != m_pages.rend(); ++it)
        removeSourceModel(it->get());
    m_pages.clear();
    m_connection = nullptr;
    // Marks a closed list as finished, so readAfterLast returns before it would use the null
    // connection.
    m_atEnd = true;
}

void KeyPagedList::open(tamra::db::Connection& connection, const Query& query) {
    clear();
    m_connection = &connection;
    m_query = query;
    m_atEnd = false;
    try {
        readAfterLast(kScreenful);
    } catch (...) {
        clear();
        throw;
    }
}

namespace {
const QString kOrderField = QStringLiteral("page_order");
}

void KeyPagedList::readAfterLast(int n) {
    if (m_atEnd)
        return;
    QStringList where;
    QVariantList params = m_query.params;
    if (!m_query.where.isEmpty())
        where << QStringLiteral("(") + m_query.where + QStringLiteral(")");
    const tamra::ResultModel* last = nullptr;
    // The position is taken from the rows held, not from an offset, so rows inserted or deleted
    // earlier in the order do not shift the next screenful.
    for (auto it = m_pages.rbegin(); it != m_pages.rend() && !last; ++it)
        if ((*it)->rowsRead() > 0)
            last = it->get();
    if (last) {
        const int r = last->rowsRead() - 1;
        // The result names its field without the table: for a key "t.id" the value is looked up as
        // "id". The select list must therefore include the key column.
        const QVariant lastKey = last->value(r, m_query.key.section(QLatin1Char('.'), -1));
        if (m_query.order.isEmpty()) {
            where << m_query.key + QStringLiteral(" > ?");
            params << lastKey;
        } else {
            // After a last row of (B, 7) the next may be (B, 8) or (C, 1). Comparing the order
            // alone would skip the remaining rows that share B.
            const QVariant lastOrder = last->value(r, kOrderField);
            where << QStringLiteral("(%1 > ? OR (%1 = ? AND %2 > ?))").arg(m_query.order, m_query.key);
            params << lastOrder << lastOrder << lastKey;
        }
    }
    QString columns = m_query.columns;
    // Selected under a fixed name so that the last row's order value can be read back for the next
    // screenful.
    if (!m_query.order.isEmpty())
        columns += QStringLiteral(", %1 AS %2").arg(m_query.order, kOrderField);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columns, m_query.from);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += orderBy(m_query);
    // One row more than a screenful says whether any remain: a list that fits on its first
    // screen is never searched again for the rows after it. That row is read again with the next.
    if (n >= 0)
        sql = tamra::sql::firstRows(m_connection->kind(), sql, n + 1);
    auto page = std::make_unique<tamra::ResultModel>();
    page->setColumns(m_columns);
    page->open(*m_connection, {sql, params}, n < 0);
    page->fetchAll(); // the statement let go: no read left open between screenfuls
    // For a screenful of 100, 101 rows are asked for: 100 or fewer mean the end, while 101 mean
    // more remain and the extra row is dropped.
    if (n < 0 || page->rowsRead() <= n)
        m_atEnd = true;
    else
        page->keepFirst(n);
    if (page->rowsRead() > 0) {
        // The proxy does not own its sources; m_pages keeps the model alive until clear() removes
        // it.
        addSourceModel(page.get());
        m_pages.push_back(std::move(page));
    }
}

void KeyPagedList::fetchAll() {
    try {
        readAfterLast(-1);
    } catch (...) {
        clear();
        throw;
    }
}

QVariant KeyPagedList::value(int row, const QString& fieldName) const {
    for (const auto& page : m_pages) {
        // With pages of 100, 100 and 40 rows, row 230 becomes 130, then 30, and is read from the
        // third page. A negative row stops at the first page with an empty value.
        if (row < page->rowsRead())
            return row < 0 ? QVariant() : page->value(row, fieldName);
        row -= page->rowsRead();
    }
    return {};
}

bool KeyPagedList::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && isOpen() && !m_atEnd;
}

void KeyPagedList::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    try {
        readAfterLast(kScreenful);
    } catch (const DbError& e) {
        m_atEnd = true; // said once, not again at every scroll
        tamra::ui::error(e.message());
    }
}

} // namespace tamra::documents
