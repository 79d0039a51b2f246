#include "registers/productstock.h"

#include <QSqlQuery>

namespace tamra::registers {

using tamra::db::emptyIfNull;

namespace {

const BalanceTerms kTerms[] = {
    {BalanceKind::Register,
     {{"order1", "pro_no", "pro_qty", 1, ""},
      {"invoice1", "pro_no", "pro_qty", -1, ""},
      {"service1", "spr_no", "qty", -1, ""}}},
    {BalanceKind::Posted,
     {{"order1", "pro_no", "pro_qty", 1, "stk_post = 2"},
      {"invoice1", "pro_no", "pro_qty", -1, "stk_post = 1"},
      {"service1", "spr_no", "qty", -1, ""}}},
    {BalanceKind::Purchase,
     {{"order1", "pro_no", "pro_qty", 1, "stk_post = 2"},
      {"invoice1", "pro_no", "pro_qty", -1, "stk_post = 1"},
      {nullptr, nullptr, nullptr, 0, ""}}},
};

double balance(tamra::db::Connection& c, BalanceKind kind, const QString& code, const QString* lot) {
    QVariantList params;
    for (const BalanceTerm& t : balanceTerms(kind).terms) {
        if (!t.table)
            continue;
        params << emptyIfNull(code);
        if (lot)
            params << emptyIfNull(*lot);
    }
    return c.scalarPrepared(balanceSql(kind, lot != nullptr), params).toDouble();
}

} // namespace

const BalanceTerms& balanceTerms(BalanceKind kind) {
    for (const BalanceTerms& t : kTerms)
        if (t.kind == kind)
            return t;
    return kTerms[0];
}

QString balanceSql(BalanceKind kind, bool byLot) {
    QString sql = QStringLiteral("SELECT ");
    bool first = true;
    for (const BalanceTerm& t : balanceTerms(kind).terms) {
        if (!t.table)
            continue;
        if (!first || t.sign < 0)
            sql += t.sign < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
        first = false;
        sql += QStringLiteral("(SELECT COALESCE(SUM(%1), 0) FROM %2 WHERE %3 = ?")
                   .arg(QLatin1String(t.qtyColumn), QLatin1String(t.table), QLatin1String(t.codeColumn));
        if (byLot)
            sql += QStringLiteral(" AND attrib = ?");
        if (*t.condition)
            sql += QStringLiteral(" AND ") + QLatin1String(t.condition);
        sql += QLatin1Char(')');
    }
    return sql;
}

void lockProductStock(tamra::db::Connection& c, const QString& code) {
    c.execCount(QStringLiteral("UPDATE product SET pro_no = pro_no WHERE pro_no = ?"), {emptyIfNull(code)});
}

double LotBalance(tamra::db::Connection& c, const QString& code, const QString& lot) {
    return balance(c, BalanceKind::Posted, code, &lot);
}

double PurchaseFormLotBalance(tamra::db::Connection& c, const QString& code, const QString& lot) {
    return balance(c, BalanceKind::Purchase, code, &lot);
}

QString productLotBalanceSql() {
    return balanceSql(BalanceKind::Register, true);
}

double ProductBalance(tamra::db::Connection& c, const QString& code) {
    return balance(c, BalanceKind::Register, code, nullptr);
}

double ProductLotBalance(tamra::db::Connection& c, const QString& code, const QString& lot) {
    return balance(c, BalanceKind::Register, code, &lot);
}

QStringList ProductLots(tamra::db::Connection& c, const QString& code) {
    QSqlQuery q =
        c.exec(QStringLiteral("SELECT DISTINCT attrib FROM order1 WHERE pro_no = ? AND attrib IS NOT NULL "
                              "ORDER BY attrib"),
               {emptyIfNull(code)});
    QStringList lots;
    while (q.next())
        lots << q.value(0).toString();
    return lots;
}

ShownBalances productBalancesShown(tamra::db::Connection& c, const QString& code, const QString& lot,
                                   double proTotal) {
    return {proTotal + ProductBalance(c, code), proTotal + ProductLotBalance(c, code, lot)};
}

} // namespace tamra::registers
