/*
 * Builds the SQL text and the bound values of the product balance lists, and the bytes of the
 * barcode file; it runs no statement itself. Each query function puts a balance subquery from
 * groupedBalanceSql into its own SELECT and returns text and values together in a ReportQuery. The
 * placeholders are positional, so every function has to append its values in the order in which
 * their subqueries and conditions stand in the text. The two product list queries share
 * productsWithBalance, while the queries on purchase lines join the balance themselves.
 */
#include "reports/productbalance.h"

#include "platform/codepage.h"
#include "platform/sqldialect.h"
#include "registers/productstock.h"

#include <QRegularExpression>

namespace tamra::reports {

using tamra::db::DbKind;
using tamra::registers::BalanceKind;
using tamra::registers::GroupedBalance;
using tamra::registers::groupedBalanceSql;

namespace {

// The p. prefix belongs to the product table alias in productsWithBalance. A query that wraps that
// SELECT sees the same columns without the prefix, which is why reorderPointQuery writes pro_name
// and productRegisterQuery writes p.pro_name.
const char* const kProductColumns =
    "p.pro_no, p.pro_name, p.pro_group, p.pro_unit, p.pro_bprice, p.pro_sprice, p.pro_sp2, p.pro_sp3, p.pro_sp4, "
    "p.pro_sp5, p.pro_rorder, p.warn_term, p.pro_total";

// The products with their balance: the carried quantity, plus posted purchases, less posted
// sales and every repair part; line codes matched with letter case ignored.
QString productsWithBalance(DbKind kind, QVariantList& params) {
    // The balance values go into params before a caller adds its own, because the subquery stands
    // ahead of any WHERE that a caller appends.
    GroupedBalance g;
    g.kind = BalanceKind::Posted;
    g.caseless = true;
    const auto b = groupedBalanceSql(kind, g);
    params << b.params;
    // The LEFT JOIN keeps products that have no movements, and COALESCE turns their missing
    // balance into 0: with pro_total 10 and no movement, m_pro_total is 10. The upper-cased
    // product code is the join key that goes with the caseless grouping.
    return QStringLiteral("SELECT %1, COALESCE(p.pro_total, 0) + COALESCE(b.balance, 0) AS m_pro_total "
                          "FROM product p LEFT JOIN (%2) b ON b.pro_no = %3")
        .arg(QLatin1String(kProductColumns), b.sql, tamra::sql::upper(kind, QStringLiteral("p.pro_no")));
}

} // namespace

tamra::ReportQuery reorderPointQuery(DbKind kind, bool byName) {
    tamra::ReportQuery q;
    // The balance SELECT is wrapped as r because a WHERE clause cannot use the alias m_pro_total
    // at the level that defines it. With pro_rorder 5, a balance of 4 is listed and a balance of 5
    // is not; a NULL pro_rorder never passes the comparison.
    q.sql = QStringLiteral("SELECT * FROM (") + productsWithBalance(kind, q.params) +
            QStringLiteral(") r WHERE m_pro_total < pro_rorder ORDER BY ") +
            (byName ? QStringLiteral("pro_name, pro_no") : QStringLiteral("pro_no"));
    return q;
}

const std::vector<SearchMode>& productRegisterModes() {
    // The position in this list is the index that ModeChosen receives, so the numbers in the
    // captions and the order here have to stay in step. The columns carry the p. prefix because
    // the condition lands in a statement that joins two tables.
    static const std::vector<SearchMode> modes{
        {"1. ชื่อ", "ชื่อสินค้า ที่ต้องการค้นหา", "p.pro_name", SearchMatch::Exact},
        {"2. ส่วนของชื่อ", "ส่วนหนึ่งของชื่อสินค้า ที่ต้องการค้นหา", "p.pro_name", SearchMatch::Prefix},
        {"3. รหัส", "รหัสสินค้า ที่ต้องการค้นหา", "p.pro_no", SearchMatch::Exact},
        {"4. ส่วนของรหัส", "ส่วนหนึ่งของรหัสสินค้า ที่ต้องการค้นหา", "p.pro_no", SearchMatch::Prefix},
        {"5. กลุ่ม", "กลุ่มสินค้า ที่ต้องการค้นหา", "p.pro_group", SearchMatch::Exact},
        {"6. ทั้งหมด", "สินค้าทั้งหมด", "p.pro_no", SearchMatch::All},
    };
    return modes;
}

tamra::ReportQuery productRegisterQuery(DbKind kind, const SearchMode& mode, const QString& text,
                                        ProductOrder order) {
    tamra::ReportQuery q;
    const auto cond = searchCondition(mode, text);
    q.sql = productsWithBalance(kind, q.params) + QStringLiteral(" WHERE ") + cond.sql + QStringLiteral(" ORDER BY ") +
            (order == ProductOrder::Name   ? QStringLiteral("p.pro_name, p.pro_no")
             : order == ProductOrder::Code ? QStringLiteral("p.pro_no")
                                           : QStringLiteral("p.pro_group, p.pro_no"));
    // The search values come last, since the WHERE follows the joined balance in the text. The
    // order is the reverse of receivedProductsQuery.
    q.params << cond.params;
    return q;
}

const std::vector<SearchMode>& receivedProductModes() {
    // These columns have no prefix: the condition is placed inside the subquery on order1 alone,
    // before the alias d exists.
    static const std::vector<SearchMode> modes{
        {"1. ชื่อ", "ชื่อสินค้า ที่ต้องการค้นหา", "pro_name", SearchMatch::Exact},
        {"2. ส่วนของชื่อ", "ส่วนหนึ่งของชื่อสินค้า ที่ต้องการค้นหา", "pro_name", SearchMatch::Contains},
        {"3. รหัส", "รหัสสินค้า ที่ต้องการค้นหา", "pro_no", SearchMatch::Exact},
        {"4. ส่วนของรหัส", "ส่วนหนึ่งของรหัสสินค้า ที่ต้องการค้นหา", "pro_no", SearchMatch::Contains},
        {"5. ทั้งหมด", "สินค้าทั้งหมด", "pro_no", SearchMatch::All},
    };
    return modes;
}

tamra::ReportQuery receivedProductsQuery(DbKind kind, const SearchMode& mode, const QString& text, bool byName) {
    tamra::ReportQuery q;
    const auto cond = searchCondition(mode, text);
    GroupedBalance g;
    g.kind = BalanceKind::Register;
    const auto b = groupedBalanceSql(kind, g);
    // DISTINCT covers code, name and unit together, so a code bought under two names gives two
    // rows, each with the balance of the whole code. The names sorted on after the first keep the
    // row order stable.
    q.sql = QStringLiteral("SELECT d.pro_no, d.pro_name, d.pro_unit, COALESCE(b.balance, 0) AS mtotal FROM "
                           "(SELECT DISTINCT pro_no, pro_name, pro_unit FROM order1 WHERE %1) d "
                           "LEFT JOIN (%2) b ON b.pro_no = d.pro_no ORDER BY %3")
                .arg(cond.sql, b.sql,
                     byName ? QStringLiteral("d.pro_name, d.pro_no, d.pro_unit")
                            : QStringLiteral("d.pro_no, d.pro_name, d.pro_unit"));
    // The condition sits in subquery d, ahead of the balance subquery, so its values are bound
    // first.
    q.params << cond.params << b.params;
    return q;
}

tamra::ReportQuery receivedLotsQuery(DbKind kind, const QString& code, bool distinctLines) {
    tamra::ReportQuery q;
    GroupedBalance g;
    g.kind = BalanceKind::Traded;
    g.byLot = true;
    g.code = tamra::db::emptyIfNull(code);
    const auto b = groupedBalanceSql(kind, g);
    // The balance is joined on code and lot, so two purchase lines of one lot both show the
    // figures of the whole lot. With DISTINCT the rows can be sorted only by selected columns, so
    // the order is by document and lot; otherwise l.auto gives the order.
    q.sql = QStringLiteral("SELECT %1l.pro_no, l.attrib, l.inv_no, COALESCE(b.receipts, 0) AS min, "
                           "COALESCE(b.issues, 0) AS mout, COALESCE(b.balance, 0) AS mtotal FROM order1 l "
                           "LEFT JOIN (%2) b ON b.pro_no = l.pro_no AND b.attrib = l.attrib WHERE l.pro_no = ? "
                           "ORDER BY %3")
                .arg(distinctLines ? QStringLiteral("DISTINCT ") : QString(), b.sql,
                     distinctLines ? QStringLiteral("l.inv_no, l.attrib") : QStringLiteral("l.auto"));
    // The code is bound once more for the outer WHERE, after the values of the balance subquery.
    q.params << b.params << g.code;
    return q;
}

QString plainNumberText(double value) {
    // The four fixed decimals guarantee a point, so only zeros behind it are cut: 120 becomes
    // "120.0000" and then "120", and 99.5 becomes "99.5000" and then "99.5". Without decimals the
    // pattern would turn 120 into 12. Digits beyond the fourth place are rounded.
    return QString::number(value, 'f', 4).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QByteArray barcodeListBytes(const std::vector<BarcodeRow>& rows) {
    // Takes its value by copy, so doubling the quotes leaves the row untouched: A"1 is written as
    // "A""1".
    auto quoted = [](QString v) { return QLatin1Char('"') + v.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); };
    QString text = QStringLiteral("รหัส , ชื่อ , ราคา  \r\n");
    for (const BarcodeRow& r : rows)
        text += quoted(r.code) + QLatin1Char(',') + quoted(r.name) + QLatin1Char(',') + quoted(plainNumberText(r.price)) +
                QStringLiteral("\r\n");
    text += QStringLiteral(" \r\n \r\n");
    return tamra::codepage::toWindows874(text);
}

} // namespace tamra::reports
