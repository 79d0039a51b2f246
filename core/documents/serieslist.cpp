#include "core/documents/serieslist.h"

#include "platform/sqldialect.h"

#include <QSqlQuery>

namespace tamra::documents {

using tamra::db::emptyIfNull;

SeriesList::SeriesList(tamra::db::Connection& c, NumberedTable where, const QString& head)
    : m_c(c), m_where(std::move(where)), m_head(head) {}

QString SeriesList::where() const {
    return QStringLiteral("%1 >= ? AND %1 < ? AND %2 = ?")
        .arg(m_where.column, tamra::sql::substr(m_c.kind(), m_where.column, 1, int(m_head.size())));
}

QVariantList SeriesList::params() const {
    return {emptyIfNull(m_head), seriesEnd(m_head), emptyIfNull(m_head)};
}

QString SeriesList::edge(const QString& condition, const QVariantList& extra, bool descending) {
    const QString sql = tamra::sql::firstRows(
        m_c.kind(),
        QStringLiteral("SELECT %1 FROM %2 WHERE %3%4 ORDER BY %1%5")
            .arg(m_where.column, m_where.table, where(), condition, descending ? QStringLiteral(" DESC") : QString()),
        1);
    QSqlQuery q = m_c.exec(sql, params() + extra);
    return q.next() ? q.value(0).toString() : QString();
}

QString SeriesList::first() {
    return edge({}, {}, false);
}
QString SeriesList::last() {
    return edge({}, {}, true);
}
QString SeriesList::after(const QString& number) {
    return edge(QStringLiteral(" AND %1 > ?").arg(m_where.column), {emptyIfNull(number)}, false);
}
QString SeriesList::before(const QString& number) {
    return edge(QStringLiteral(" AND %1 < ?").arg(m_where.column), {emptyIfNull(number)}, true);
}
bool SeriesList::contains(const QString& number) {
    return !edge(QStringLiteral(" AND %1 = ?").arg(m_where.column), {emptyIfNull(number)}, false).isEmpty();
}
int SeriesList::count() {
    return m_c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ").arg(m_where.table) + where(), params()).toInt();
}
QString SeriesList::find(const QString& number) {
    if (number.isEmpty())
        return {};
    if (contains(number))
        return number;
    const QString upper = tamra::sql::upper(m_c.kind(), m_where.column);
    return edge(QStringLiteral(" AND %1 = ?").arg(upper), {number.toUpper()}, false);
}

} // namespace tamra::documents
