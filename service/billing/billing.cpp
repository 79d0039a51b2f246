/*
 * Builds the queries and printed texts for service bills: a list with one row per pbill, the jobs
 * behind one row, and the number, period and address lines. Each query carries its SQL and its
 * parameters together, so the params list has to follow the order of the question marks in the
 * text. saveBillStatus is the one function here that writes to the database.
 */
#include "billing.h"

#include "core/sharedstate.h"
#include "platform/sqldialect.h"

#include <cmath>

namespace tamra::service {

namespace {
using tamra::db::DbKind;

// PostgreSQL has no two-argument ROUND for double precision, so the value is cast to NUMERIC
// first.
QString rounded(DbKind kind, const QString& expr) {
    if (kind == DbKind::MsSql || kind == DbKind::MySql)
        return QStringLiteral("ROUND(%1, 2)").arg(expr);
    return QStringLiteral("ROUND(CAST(%1 AS NUMERIC), 2)").arg(expr);
}

// A NULL in FG_BILL counts as 0, and so as not billed.
QString notBilled() {
    return QStringLiteral("COALESCE(FG_BILL, 0) <> 1");
}
} // namespace

// Billed jobs add 0 here and are not filtered out. A pbill whose jobs are all billed still gets a
// row with amount 0, while billJobsQuery returns no jobs for it.
ReportQuery billListQuery(DbKind kind, const BillFilter& f) {
    ReportQuery q;
    q.sql = QStringLiteral("SELECT pbill, MIN(cust_no) AS cust_no, MAX(cust_name) AS cust_name, "
                           "SUM(CASE WHEN %1 THEN %2 ELSE 0 END) AS amount FROM service WHERE %3 AND %4 = ? "
                           "AND fg_ok = ? GROUP BY pbill ORDER BY pbill")
                .arg(notBilled(), rounded(kind, QStringLiteral("total")),
                     tamra::dateKeyBetween(kind, QStringLiteral("due_date")),
                     tamra::sql::substr(kind, QStringLiteral("serv_no"), 5, 1));
    q.params = {f.fromKey, f.toKey, tamra::db::emptyIfNull(f.kindDigit), f.status};
    return q;
}

ReportQuery billJobsQuery(DbKind kind, const QString& pbill, const BillFilter& f) {
    ReportQuery q;
    q.sql = QStringLiteral("SELECT serv_no, serv_date, due_date, total, fg_ok, cust_no FROM service "
                           "WHERE pbill = ? AND %1 AND %2 AND fg_ok = ? ORDER BY serv_no")
                .arg(tamra::dateKeyBetween(kind, QStringLiteral("due_date")), notBilled());
    q.params = {tamra::db::emptyIfNull(pbill), f.fromKey, f.toKey, f.status};
    return q;
}

qint64 moneyUnits(double amount) {
    // To two decimals (half away from zero, on the value as written), then ten-thousandths.
    const double cents = std::round(std::stod(QString::number(amount, 'g', 15).toStdString()) * 100.0);
    // For example, 12.34 becomes 1234 and then 123400, which unitsToMoney turns back into 12.34.
    return qint64(cents) * 100;
}

double unitsToMoney(qint64 units) {
    return double(units) / 10000.0;
}

void saveBillStatus(tamra::db::Connection& c, const std::vector<ListedJob>& jobs, int newStatus) {
    tamra::db::Transaction t(c);
    // The listed status is part of the condition, so a job whose fg_ok has changed since then is
    // not overwritten.
    for (const ListedJob& j : jobs)
        c.execOne(QStringLiteral("UPDATE service SET fg_ok = ? WHERE serv_no = ? AND fg_ok = ?"),
                  {newStatus, j.servNo, j.status});
    t.commit();
}

// "T6803100012" is printed as "T-68-03-1-00012". Characters after the eleventh are dropped.
QString printedBillNumber(const QString& k) {
    return k.mid(0, 1) + QLatin1Char('-') + k.mid(1, 2) + QLatin1Char('-') + k.mid(3, 2) + QLatin1Char('-') +
           k.mid(5, 1) + QLatin1Char('-') + k.mid(6, 5);
}

QString thaiMonthName(const QString& m) {
    static const char* const names[] = {"มกราคม",  "กุมภาพันธ์", "มีนาคม",  "เมษายน",   "พฤษภาคม",  "มิถุนายน",
                                        "กรกฎาคม", "สิงหาคม",  "กันยายน", "ตุลาคม",   "พฤศจิกายน", "ธันวาคม"};
    // Only "01" to "11" are compared; "12" and any other text get the last name.
    for (int i = 0; i < 11; ++i)
        if (m == QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')))
            return QString::fromUtf8(names[i]);
    return QString::fromUtf8(names[11]);
}

// Characters 1 and 2 are the year and 3 and 4 the month, so "T6803100012" gives มีนาคม and 2568.
QString billPeriodLine(const QString& pbill) {
    return QStringLiteral("เดือน ") + thaiMonthName(pbill.mid(3, 2)) + QStringLiteral(" พ.ศ. 25") + pbill.mid(1, 2);
}

ShopLines shopLines() {
    const SharedState& s = shared();
    ShopLines l;
    l.name = s.OfficeName.trimmed() + QLatin1Char(' ');
    l.address = s.OfficeAddr1.trimmed();
    for (const QString& part : {s.OfficeAddr2, s.OfficeAddr4, s.OfficeZip})
        if (!part.trimmed().isEmpty())
            l.address += QLatin1Char(' ') + part.trimmed();
    if (!s.OfficeTel.trimmed().isEmpty())
        l.contact += QStringLiteral(" Tel. ") + s.OfficeTel.trimmed();
    if (!s.OfficeFax.trimmed().isEmpty())
        l.contact += QStringLiteral(" Fax. ") + s.OfficeFax.trimmed();
    if (!s.OfficeEmail.trimmed().isEmpty())
        l.contact += QStringLiteral(" Email : ") + s.OfficeEmail.trimmed();
    return l;
}

QString customerAddressLine(const QString& add1, const QString& add2, const QString& add4, const QString& zip) {
    QString out = add1;
    // Unlike in shopLines, the parts are not trimmed, so one made of blanks is still added.
    for (const QString& part : {add2, add4, zip})
        if (!part.isEmpty())
            out += QLatin1Char(' ') + part;
    return out;
}

} // namespace tamra::service
