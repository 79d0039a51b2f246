/*
 * Composes billing keys, builds the two billing queries and saves payment statuses. The query
 * builders only return SQL with its parameters, while the status save runs its statements itself
 * in one transaction. Table and column names from BillingTable are placed directly into the SQL
 * text; filter values and document numbers go in as parameters, whose order must follow the
 * placeholders.
 */
#include "core/documents/billing.h"

#include "core/documents/money.h"
#include "platform/sqldialect.h"

namespace tamra::documents {

namespace {
using tamra::db::DbKind;
using tamra::db::emptyIfNull;

// The cast gives ROUND an exact type; PostgreSQL, for one, has no two-argument ROUND for double
// precision.
QString rounded(DbKind kind, const QString& expr) {
    if (kind == DbKind::MsSql || kind == DbKind::MySql)
        return QStringLiteral("ROUND(%1, 2)").arg(expr);
    return QStringLiteral("ROUND(CAST(%1 AS NUMERIC), 2)").arg(expr);
}

QString notBilled() {
    return QStringLiteral("COALESCE(FG_BILL, 0) <> 1");
}
} // namespace

// The date is read by position as dd/mm/yyyy: "15/03/2567", number "67031000001" and partner
// "12345" give "0" + "67" + "03" + "1" + "12345". Padding or cutting the date to ten characters
// keeps the later positions in place when it is short or blank.
QString billingKey(const QString& date, const QString& number, const QString& partnerCode) {
    const QString d = date.leftJustified(10, QLatin1Char(' '), true);
    return QStringLiteral("0") + d.mid(8, 2) + d.mid(3, 2) + number.mid(4, 1) + partnerCode;
}

namespace {
// The period condition and its values.
QString periodCondition(DbKind kind, const BillingTable& t) {
    // The compared text has the year first, so "6612" sorts before "6701" and a range may cross a
    // year's end.
    if (t.period == BillingTable::Period::KeyMonth)
        return tamra::sql::substr(kind, t.key, 2, 4) + QStringLiteral(" BETWEEN ? AND ?");
    return tamra::dateKeyBetween(kind, QStringLiteral("due_date"));
}
} // namespace

ReportQuery billListQuery(DbKind kind, const BillingTable& t, const BillFilter& f) {
    const QString total = t.roundsDocuments ? rounded(kind, t.total) : t.total;
    // Billed documents are zeroed in the sum instead of being filtered out, so a bill whose
    // documents are all billed still gets a row, with amount 0. Rounding comes before the sum: two
    // totals of 10.004 make 20.00, not 20.01.
    const QString amount = t.amountCountsBilled
                               ? QStringLiteral("SUM(%1)").arg(total)
                               : QStringLiteral("SUM(CASE WHEN %1 THEN %2 ELSE 0 END)").arg(notBilled(), total);
    // The name needs an aggregate because the rows are grouped by the key alone; the key then
    // orders bills of equal name.
    const QString order = t.byName ? QStringLiteral("MAX(cust_name), ") + t.key : t.key;
    ReportQuery q;
    q.sql = QStringLiteral("SELECT %1, MIN(cust_no) AS cust_no, MAX(cust_name) AS cust_name, "
                           "%2 AS amount FROM %3 WHERE %4 AND %5 = ? "
                           "AND fg_ok = ? GROUP BY %1 ORDER BY %6")
                .arg(t.key, amount, t.table, periodCondition(kind, t), tamra::sql::substr(kind, t.number, 5, 1),
                     order);
    q.params = {f.fromKey, f.toKey, emptyIfNull(f.kindDigit), f.status};
    return q;
}

ReportQuery billJobsQuery(DbKind kind, const BillingTable& t, const QString& key, const BillFilter& f) {
    ReportQuery q;
    const bool byMonth = t.period == BillingTable::Period::KeyMonth;
    q.sql = QStringLiteral("SELECT %1, %2, due_date, %3, fg_ok, cust_no FROM %4 "
                           "WHERE %5 = ? AND %6%7 AND fg_ok = ? ORDER BY %1")
                .arg(t.number, t.date, t.total, t.table, t.key,
                     byMonth ? QString() : tamra::dateKeyBetween(kind, QStringLiteral("due_date")) + QStringLiteral(" AND "),
                     notBilled());
    // The month form has no period placeholders, so its list must be two values shorter.
    q.params = byMonth ? QVariantList{emptyIfNull(key), f.status}
                       : QVariantList{emptyIfNull(key), f.fromKey, f.toKey, f.status};
    return q;
}

BillStatusSave saveBillStatus(tamra::db::Connection& c, const BillingTable& t,
                              const std::vector<ListedDocument>& documents, int newStatus) {
    // Both early returns below skip the commit, so updates already made for earlier documents do
    // not stay.
    tamra::db::Transaction tx(c);
    for (const ListedDocument& d : documents) {
        // The update locks the row; its total is then read as it stays until the commit.
        if (c.execCount(QStringLiteral("UPDATE %1 SET fg_ok = ? WHERE %2 = ? AND fg_ok = ?").arg(t.table, t.number),
                        {newStatus, emptyIfNull(d.number), d.status}) != 1)
            return BillStatusSave::StatusChanged;
        const QVariant now =
            c.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(t.total, t.table, t.number),
                     {emptyIfNull(d.number)});
        // Comparing money units keeps tiny floating-point differences from counting as a change. A
        // NULL total reads as 0.
        if (moneyUnits(now.toDouble()) != moneyUnits(d.total))
            return BillStatusSave::TotalChanged;
    }
    tx.commit();
    return BillStatusSave::Saved;
}

} // namespace tamra::documents
