/*
 * Turns a filter into one SELECT over a document header table and its line table, for the sales or
 * the purchase side. tradeLinesQuery adds a condition's text and its values in the same step,
 * because the placeholders are positional and the two orders must agree. documentDiscountQuery
 * then wraps such a finished statement to add up header discounts. Nothing here runs a query;
 * callers get text and values back.
 */
#include "reports/tradelines.h"

#include "platform/sqldialect.h"

namespace tamra::reports {

QString headerTable(TradeSide side) {
    return side == TradeSide::Sales ? QStringLiteral("invoice") : QStringLiteral("order0");
}

QString lineTable(TradeSide side) {
    return side == TradeSide::Sales ? QStringLiteral("invoice1") : QStringLiteral("order1");
}

// With "0", purchases give "3" and sales "1"; any other text, an empty one included, gives "4" or
// "2".
QString lineListKind(TradeSide side, const QString& haveVat) {
    const bool lumpSum = haveVat == QStringLiteral("0");
    if (side == TradeSide::Purchases)
        return lumpSum ? QStringLiteral("3") : QStringLiteral("4");
    return lumpSum ? QStringLiteral("1") : QStringLiteral("2");
}

QString salesKind(const QString& haveVat) {
    return lineListKind(TradeSide::Sales, haveVat);
}

QString ttPriceField() {
    return QStringLiteral("l.pro_qty * l.unit_price AS tt_price");
}

QString totalPriceField() {
    return QStringLiteral("l.price AS Total_price");
}

QString totalRateVatField() {
    return QStringLiteral("l.tax AS Total_rate_vat");
}

ReportQuery tradeLinesQuery(tamra::db::DbKind kind, const QString& select, const TradeLinesFilter& f,
                            const QString& orderBy) {
    using namespace tamra::sql;
    ReportQuery q;
    q.sql = QStringLiteral("SELECT ") + select + QStringLiteral(" FROM ") + headerTable(f.side) +
            QStringLiteral(" h INNER JOIN ") + lineTable(f.side) + QStringLiteral(" l ON h.inv_no = l.inv_no") +
            (f.withProduct ? QStringLiteral(" INNER JOIN product p ON p.pro_no = l.pro_no") : QString()) +
            QStringLiteral(" WHERE ");
    // The day range first, which the date index answers; then the moments on the end days.
    const QString day = dateKey(kind, QStringLiteral("h.inv_date"));
    q.sql += day + QStringLiteral(" BETWEEN ? AND ?");
    q.params << f.fromKey << f.toKey;
    // One time without the other is ignored. Key and time are joined as text, so 20240105 and
    // 08:30:00 compare as 2024010508:30:00; fixed widths and zero padding keep text order equal to
    // time order.
    if (!f.fromTime.isEmpty() && !f.toTime.isEmpty()) {
        q.sql += QStringLiteral(" AND ") + concat(kind, {day, QStringLiteral("h.inv_time")}) +
                 QStringLiteral(" BETWEEN ? AND ?");
        q.params << f.fromKey + f.fromTime.trimmed() << f.toKey + f.toTime.trimmed();
    }
    if (!f.branch.isEmpty()) {
        q.sql += QStringLiteral(" AND l.of_no = ?");
        q.params << f.branch;
    }
    if (!f.kinds.isEmpty()) {
        const QString digit = substr(kind, QStringLiteral("h.inv_no"), 5, 1);
        if (f.kinds.size() == 1) {
            q.sql += QStringLiteral(" AND ") + digit + QStringLiteral(" = ?");
        } else {
            QStringList marks;
            for (int i = 0; i < f.kinds.size(); ++i)
                marks << QStringLiteral("?");
            q.sql += QStringLiteral(" AND ") + digit + QStringLiteral(" IN (") + marks.join(QStringLiteral(", ")) +
                     QStringLiteral(")");
        }
        for (const QString& k : f.kinds)
            q.params << k;
    }
    if (!f.serial2.isEmpty()) {
        q.sql += QStringLiteral(" AND l.attrib2 = ?");
        q.params << f.serial2;
    }
    // Unlike the text filters, a person choice adds its condition even when personText is empty:
    // Name then uses the bare pattern "%", which still drops rows whose sale_name is NULL.
    if (f.person == tamra::PersonChoice::Code) {
        q.sql += QStringLiteral(" AND h.sale_no = ?");
        q.params << tamra::db::emptyIfNull(f.personText);
    } else if (f.person == tamra::PersonChoice::Name) {
        q.sql += QStringLiteral(" AND h.sale_name LIKE ?");
        q.params << f.personText + QStringLiteral("%");
    }
    if (!f.productPattern.isEmpty()) {
        q.sql += QStringLiteral(" AND l.pro_name LIKE ?");
        q.params << f.productPattern;
    }
    if (!f.lotPrefix.isEmpty()) {
        q.sql += QStringLiteral(" AND l.attrib LIKE ?");
        q.params << f.lotPrefix + QStringLiteral("%");
    }
    if (!orderBy.isEmpty())
        q.sql += QStringLiteral(" ORDER BY ") + orderBy;
    return q;
}

ReportQuery documentDiscountQuery(TradeSide side, const ReportQuery& rows) {
    // IN tests a header row once, so a document with discount 50 and three listed lines adds 50,
    // not 150. The ordering comes off because some databases refuse ORDER BY in a derived table.
    // rows.params fits unchanged, as the inner statement holds the only placeholders; with no
    // documents COALESCE gives 0.
    return {QStringLiteral("SELECT COALESCE(SUM(discount), 0) FROM ") + headerTable(side) +
                QStringLiteral(" WHERE inv_no IN (SELECT rows_.inv_no FROM (") + withoutOrder(rows.sql) +
                QStringLiteral(") rows_)"),
            rows.params};
}

} // namespace tamra::reports
