/*
 * Serves a two-column product list to a view and grows it page by page. setQuery stores the
 * condition and reads the first page; the view then asks canFetchMore and calls fetchMore, which
 * appends the next one. readPage finds its place from the last row held in m_rows, so that vector
 * is both the shown data and the reading position. The connection is kept as a plain pointer and
 * must outlive its use here.
 */
#include "productpagemodel.h"

#include "platform/messages.h"
#include "platform/sqldialect.h"

#include <QSqlQuery>

namespace tamra::registers {

using tamra::db::DbError;

ProductPageModel::ProductPageModel(const QStringList& headers, QObject* parent)
    : QAbstractTableModel(parent), m_headers(headers) {}

void ProductPageModel::setQuery(tamra::db::Connection* db, const QString& where, const QVariantList& params) {
    beginResetModel();
    m_db = db;
    m_where = where;
    m_params = params;
    // Has to come before readPage, which would otherwise continue after the last code of the old
    // list.
    m_rows.clear();
    m_more = false;
    try {
        if (m_db) {
            m_rows = readPage();
            // A full page means there may be more. With exactly 100 matches one further read comes
            // back empty and ends the list.
            m_more = int(m_rows.size()) == kPageRows;
        }
    } catch (const DbError&) {
        m_rows.clear();
        // The reset must be closed before the exception leaves, or attached views would stay in
        // the middle of it.
        endResetModel();
        throw;
    }
    endResetModel();
}

void ProductPageModel::clear() {
    beginResetModel();
    m_rows.clear();
    m_more = false;
    endResetModel();
}

std::vector<std::pair<QString, QString>> ProductPageModel::readPage() const {
    QStringList conditions;
    QVariantList params = m_params;
    // The brackets keep an OR inside the condition together; AND binds tighter and would attach
    // the page limit to its last part alone.
    if (!m_where.isEmpty())
        conditions << QStringLiteral("(%1)").arg(m_where);
    if (!m_rows.empty()) {
        // The next page starts after the last code shown: no offset to count past.
        conditions << QStringLiteral("pro_no > ?");
        // Goes after the caller's params because its ? stands last. Paging by code relies on
        // pro_no being unique: a second row with the same code would be skipped at a page border.
        params << m_rows.back().first;
    }
    QString sql = QStringLiteral("SELECT pro_no, pro_name FROM product");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY pro_no");
    QSqlQuery q = m_db->exec(tamra::sql::firstRows(m_db->kind(), sql, kPageRows), params);
    std::vector<std::pair<QString, QString>> rows;
    rows.reserve(kPageRows);
    while (q.next())
        rows.emplace_back(q.value(0).toString(), q.value(1).toString());
    return rows;
}

QString ProductPageModel::code(int row) const {
    return row >= 0 && row < int(m_rows.size()) ? m_rows[row].first : QString();
}

QString ProductPageModel::name(int row) const {
    return row >= 0 && row < int(m_rows.size()) ? m_rows[row].second : QString();
}

int ProductPageModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ProductPageModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant ProductPageModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    return index.column() == 0 ? m_rows[index.row()].first : m_rows[index.row()].second;
}

QVariant ProductPageModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section < m_headers.size())
        return m_headers.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool ProductPageModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && m_more;
}

void ProductPageModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || !m_more || !m_db)
        return;
    std::vector<std::pair<QString, QString>> page;
    try {
        page = readPage();
    } catch (const DbError& e) {
        // Stops the view from asking again and repeating the message at each scroll. The rows
        // already read stay, and setQuery starts afresh.
        m_more = false;
        tamra::ui::error(e.message());
        return;
    }
    m_more = int(page.size()) == kPageRows;
    if (page.empty())
        return;
    // The page is read before this call because the range must be exact and a throw in between
    // would leave the insertion open. With 100 rows held and 30 read, the new rows are 100 to 129.
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + page.size()) - 1);
    m_rows.insert(m_rows.end(), page.begin(), page.end());
    endInsertRows();
}

} // namespace tamra::registers
