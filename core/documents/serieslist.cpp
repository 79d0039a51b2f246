/*
 * Turns the browsing of one number series into small parameterised queries on its table and key
 * column. One shared condition selects the series; stepping, membership and lookup add a further
 * test to it and fetch a single row through a common helper, while counting and paging build their
 * own statements around the same condition. Nothing is cached, so each answer reflects the table
 * at the time of the call.
 */
#include "core/documents/serieslist.h"

#include "platform/sqldialect.h"

#include <QSqlQuery>

namespace tamra::documents {

using tamra::db::emptyIfNull;

// Only a reference to the connection is kept, so the connection must outlive the list.
SeriesList::SeriesList(tamra::db::Connection& c, NumberedTable where, const QString& head)
    : m_c(c), m_where(std::move(where)), m_head(head) {}

tamra::sql::Condition SeriesList::condition(tamra::db::DbKind kind, const QString& column, const QString& head) {
    // The parameters stand in the order of the question marks: lower bound, upper bound, head. A
    // comparison with NULL matches no row, hence emptyIfNull around the bound texts.
    return {QStringLiteral("%1 >= ? AND %1 < ? AND %2 = ?").arg(column, tamra::sql::substr(kind, column, 1, int(head.size()))),
            {emptyIfNull(head), seriesEnd(head), emptyIfNull(head)}};
}

QString SeriesList::where() const {
    return condition(m_c.kind(), m_where.column, m_head).sql;
}

QVariantList SeriesList::params() const {
    return condition(m_c.kind(), m_where.column, m_head).params;
}

QString SeriesList::edge(const QString& condition, const QVariantList& extra, bool descending) {
    const QString sql = tamra::sql::firstRows(
        m_c.kind(),
        QStringLiteral("SELECT %1 FROM %2 WHERE %3%4 ORDER BY %1%5")
            .arg(m_where.column, m_where.table, where(), condition, descending ? QStringLiteral(" DESC") : QString()),
        1);
    // The series parameters come first because where() precedes the added condition in the
    // statement; swapping them would bind values to the wrong marks.
    QSqlQuery q = m_c.exec(sql, params() + extra);
    return q.next() ? q.value(0).toString() : QString();
}

QString SeriesList::first() {
    return edge({}, {}, false);
}
QString SeriesList::last() {
    return edge({}, {}, true);
}
// The number itself need not exist: the strict comparison finds the next key even when the given
// one has been deleted.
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
    // An exact match wins over one that differs in letter case. Failing that, the stored spelling
    // is returned: "ab1" finds "AB1".
    if (contains(number))
        return number;
    const QString upper = tamra::sql::upper(m_c.kind(), m_where.column);
    return edge(QStringLiteral(" AND %1 = ?").arg(upper), {number.toUpper()}, false);
}

// With unique keys this is the inverse of at(): a number with three before it gives 3, and at(3)
// returns it.
int SeriesList::countBefore(const QString& number) {
    return m_c
        .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 AND %3 < ?").arg(m_where.table, where(), m_where.column),
                params() + QVariantList{emptyIfNull(number)})
        .toInt();
}

tamra::sql::Statement SeriesList::atStatement(tamra::db::DbKind kind, const NumberedTable& w, const QString& head,
                                              int position) {
    const tamra::sql::Condition c = condition(kind, w.column, head);
    return {tamra::sql::page(kind, QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %1").arg(w.column, w.table, c.sql),
                             position, 1),
            c.params};
}

QString SeriesList::at(int position) {
    if (position < 0)
        return {};
    const tamra::sql::Statement s = atStatement(m_c.kind(), m_where, m_head, position);
    QSqlQuery q = m_c.exec(s.sql, s.params);
    return q.next() ? q.value(0).toString() : QString();
}

QStringList SeriesList::all() {
    QStringList out;
    QSqlQuery q = m_c.exec(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %1").arg(m_where.column, m_where.table, where()), params());
    while (q.next())
        out << q.value(0).toString();
    return out;
}

} // namespace tamra::documents
