/*
 * Prices the part lines of repair jobs in SQL and works out the panel's totals from the sums of
 * those lines. partsPricing() picks the rule, and the query, the totals and the two field
 * functions must all be given that same rule: Total_rate_vat holds VAT under two rules but the
 * job's discount under the third, and Total_vat changes its meaning too.
 */
#include "partsusage.h"

#include "platform/sqldialect.h"

namespace tamra::service {

PartsPricing partsPricing(const QString& haveVat, const QString& vatType) {
    if (haveVat == QStringLiteral("1") && vatType == QStringLiteral("0"))
        return PartsPricing::VatAdded;
    if (haveVat == QStringLiteral("1") && vatType == QStringLiteral("1"))
        return PartsPricing::VatIncluded;
    return PartsPricing::LumpSum;
}

ReportQuery PartsUsageQuery(tamra::db::DbKind kind, const PartsUsageSearch& s) {
    using tamra::sql::dateKey;
    using tamra::sql::substr;
    const QString gross = QStringLiteral("(COALESCE(l.qty, 0) * COALESCE(l.p_peru, 0))");
    // A null discount fails the test and falls to ELSE, so the line keeps its gross. Two pieces at
    // 100 with a discount of 10 give a gross of 200 and an amount of 180.
    const QString amount =
        QStringLiteral("(CASE WHEN l.disc > 0 THEN %1 - l.disc * %1 / 100.0 ELSE %1 END)").arg(gross);
    const QString rate = QStringLiteral("COALESCE(l.tax_rate, 0)");
    QString vat, net;
    switch (s.pricing) {
    // An amount of 180 at a rate of 7 gives 12.60 VAT and a net of 192.60.
    case PartsPricing::VatAdded:
        vat = QStringLiteral("(%1 * %2 / 100.0)").arg(amount, rate);
        net = QStringLiteral("(%1 + %2)").arg(amount, vat);
        break;
    // Takes the VAT out of the price: 107 at a rate of 7 gives 107 - 107 / 1.07 = 7 VAT and a net
    // of 100.
    case PartsPricing::VatIncluded:
        vat = QStringLiteral("(%1 - %1 / (1.0 + %2 / 100.0))").arg(amount, rate);
        net = QStringLiteral("(%1 - %2)").arg(amount, vat);
        break;
    case PartsPricing::LumpSum:
        // The job's discount is taken once, on the job's first line.
        vat = QStringLiteral(
            "(CASE WHEN l.auto = (SELECT MIN(f.auto) FROM service1 f WHERE f.serv_no = l.serv_no) "
            "THEN COALESCE(s.discount, 0) ELSE 0 END)");
        net = QStringLiteral("(%1 - %2)").arg(amount, vat);
        break;
    }
    ReportQuery q;
    q.sql = QStringLiteral(
                "SELECT s.serv_no, s.serv_date, s.cust_no, s.tax, s.discount, l.auto, l.spr_no, l.descrip, "
                "l.attrib, l.qty, l.u_name, l.warn_term, l.warn_date, l.p_peru, l.disc, l.sum, l.stk_post, "
                "l.tax_rate, l.cut_stock, %1 AS TT_price, %2 AS Total_rate_vat, %3 AS Total_vat, "
                "%4 AS total_price")
                .arg(gross, vat, net, amount);
    if (s.withNames)
        q.sql += QStringLiteral(", s.CUST_NAME, s.MAKER_NAME");
    // Both tests look at the job alone, so a job comes in with all its lines, including the first
    // one that carries the lump-sum discount.
    q.sql += QStringLiteral(" FROM service1 l INNER JOIN service s ON s.serv_no = l.serv_no WHERE ") +
             tamra::dateKeyBetween(kind, QStringLiteral("s.serv_date")) + QStringLiteral(" AND ") +
             substr(kind, QStringLiteral("s.serv_no"), 5, 1) + QStringLiteral(" = ?");
    q.params = {s.fromKey, s.toKey,
                s.haveVat == QStringLiteral("1") ? QStringLiteral("2") : QStringLiteral("1")};
    q.sql += s.withNames ? QStringLiteral(" ORDER BY s.maker_name, s.serv_no, l.auto")
                         : QStringLiteral(" ORDER BY s.serv_no, l.auto");
    return q;
}

PartsUsageTotals partsUsageTotals(PartsPricing pricing, double lineAmounts, double vat) {
    PartsUsageTotals t;
    t.vat = vat;
    switch (pricing) {
    // Here vat holds the job discounts, so it moves to discount and t.vat goes back to 0: 500 and
    // 50 give a net of 450.
    case PartsPricing::LumpSum:
        t.sum = lineAmounts;
        t.discount = vat;
        t.afterDiscount = lineAmounts - vat;
        t.net = lineAmounts - vat;
        t.vat = 0;
        t.showDiscount = t.showAfterDiscount = true;
        break;
    case PartsPricing::VatAdded:
        t.sum = lineAmounts;
        t.net = lineAmounts + vat;
        t.showVat = true;
        break;
    case PartsPricing::VatIncluded:
        t.sum = lineAmounts - vat;
        t.net = lineAmounts;
        t.showVat = true;
        break;
    }
    return t;
}

QString partsAmountField(PartsPricing pricing) {
    return pricing == PartsPricing::VatAdded ? QStringLiteral("TT_price") : QStringLiteral("Total_vat");
}

QString partsNetField(PartsPricing pricing) {
    // With VAT included the net is the line amount after its discount, VAT and all.
    return pricing == PartsPricing::VatIncluded ? QStringLiteral("total_price") : QStringLiteral("Total_vat");
}

} // namespace tamra::service
