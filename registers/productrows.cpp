/*
 * Gives random access to the product rows by position while holding just the pages asked for. open
 * fixes the order and the count, row loads the page around a position and keeps it, and the two
 * searches find a row and turn it into a position by counting the rows before it. orderBy and
 * positionOf describe the same order in two ways and have to change together. After products are
 * added, deleted or recoded, open has to run again, since count and pages are not refreshed
 * otherwise.
 */
#include "registers/productrows.h"

#include "platform/sqldialect.h"

#include <QSqlQuery>

namespace tamra::registers {

using tamra::db::DbError;
using tamra::db::emptyIfNull;

QString ProductRows::column() const {
    switch (m_order) {
    case ProductOrder::Name:
        return QStringLiteral("pro_name");
    case ProductOrder::Group:
        return QStringLiteral("pro_group");
    case ProductOrder::Code:
        break;
    }
    return QStringLiteral("pro_no");
}

// The code as second key makes the order complete when names or groups repeat. Without it equal
// rows could change places between two page queries, and a row could show twice or not at all.
QString ProductRows::orderBy() const {
    return m_order == ProductOrder::Code
               ? QStringLiteral(" ORDER BY pro_no")
               : QStringLiteral(" ORDER BY %1, pro_no").arg(tamra::sql::nullsFirst(m_db.kind(), column()));
}

void ProductRows::open(ProductOrder order) {
    m_order = order;
    // Pages are keyed by number alone, so those of the former order would be taken for pages of
    // the new one.
    m_pages.clear();
    m_count = m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM product")).toInt();
}

const ProductRows::Row& ProductRows::row(int i) {
    static const Row none;
    if (i < 0 || i >= m_count)
        return none;
    // Row 250 is on page 2, which starts at offset 200, at place 50. Map entries do not move when
    // others are added, so a returned reference holds until the next open.
    const int page = i / kPage;
    auto it = m_pages.find(page);
    if (it == m_pages.end()) {
        QSqlQuery q = m_db.exec(tamra::sql::page(
            m_db.kind(), QStringLiteral("SELECT pro_no, pro_name, pro_group FROM product") + orderBy(),
            page * kPage, kPage));
        std::vector<Row> rows;
        rows.reserve(kPage);
        while (q.next())
            rows.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
        it = m_pages.emplace(page, std::move(rows)).first;
    }
    const int at = i % kPage;
    // A page can be shorter than the count promised when rows were deleted since open; the empty
    // row stands in.
    return at < int(it->second.size()) ? it->second[at] : none;
}

// Rows that come before (code, value) in this order; a NULL value sorts first.
int ProductRows::positionOf(const QString& code, const QVariant& value) {
    if (m_order == ProductOrder::Code)
        return m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM product WHERE pro_no < ?"), {code}).toInt();
    const QString c = column();
    if (value.isNull())
        return m_db
            .scalar(QStringLiteral("SELECT COUNT(*) FROM product WHERE %1 IS NULL AND pro_no < ?").arg(c),
                    {code})
            .toInt();
    const QString v = value.toString();
    // With the names null, Bolt (P1), Bolt (P3) and Cap, the position of P3 is 2: one null,
    // nothing smaller, and one Bolt with a lower code.
    return m_db
        .scalar(QStringLiteral(
                    "SELECT COUNT(*) FROM product WHERE %1 IS NULL OR %1 < ? OR (%1 = ? AND pro_no < ?)")
                    .arg(c),
                {v, v, code})
        .toInt();
}

int ProductRows::indexOfCode(const QString& code) {
    const QString cols = QStringLiteral("SELECT pro_no, %1 FROM product WHERE ").arg(column());
    QSqlQuery q = m_db.exec(cols + QStringLiteral("pro_no = ?"), {emptyIfNull(code)});
    if (!q.next()) {
        const tamra::sql::Condition same =
            tamra::sql::equalsIgnoringCase(m_db.kind(), QStringLiteral("pro_no"), code);
        q = m_db.exec(
            tamra::sql::firstRows(m_db.kind(), cols + same.sql + QStringLiteral(" ORDER BY pro_no"), 1),
            same.params);
        if (!q.next())
            return -1;
    }
    // Uses the code as stored, not as typed, because the two may differ in letter case and the
    // count compares the stored one.
    return positionOf(q.value(0).toString(), q.value(1));
}

int ProductRows::indexOfPrefix(const QString& text) {
    const QString c = column();
    const QString select = QStringLiteral("SELECT pro_no, %1 FROM product WHERE ").arg(c);
    const tamra::sql::Condition begins = tamra::sql::startsWithIgnoringCase(m_db.kind(), c, text);
    QSqlQuery q =
        m_db.exec(tamra::sql::firstRows(m_db.kind(), select + begins.sql + orderBy(), 1), begins.params);
    if (!q.next())
        return -1;
    return positionOf(q.value(0).toString(), q.value(1));
}

} // namespace tamra::registers
