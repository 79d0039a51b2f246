#include "registers/productstock.h"

#include <QSqlQuery>

namespace tamra::registers {

using tamra::db::emptyIfNull;

namespace {

const QString kBalanceSql =
    QStringLiteral("SELECT (SELECT COALESCE(SUM(pro_qty), 0) FROM order1 WHERE pro_no = ?)"
                   " - (SELECT COALESCE(SUM(pro_qty), 0) FROM invoice1 WHERE pro_no = ?)"
                   " - (SELECT COALESCE(SUM(qty), 0) FROM service1 WHERE spr_no = ?)");

const QString kLotBalanceSql =
    QStringLiteral("SELECT (SELECT COALESCE(SUM(pro_qty), 0) FROM order1 WHERE pro_no = ? AND attrib = ?)"
                   " - (SELECT COALESCE(SUM(pro_qty), 0) FROM invoice1 WHERE pro_no = ? AND attrib = ?)"
                   " - (SELECT COALESCE(SUM(qty), 0) FROM service1 WHERE spr_no = ? AND attrib = ?)");

} // namespace

QString productLotBalanceSql() {
    return kLotBalanceSql;
}

double ProductBalance(tamra::db::Connection& c, const QString& code) {
    const QString k = emptyIfNull(code);
    return c.scalarPrepared(kBalanceSql, {k, k, k}).toDouble();
}

double ProductLotBalance(tamra::db::Connection& c, const QString& code, const QString& lot) {
    const QString k = emptyIfNull(code);
    const QString l = emptyIfNull(lot);
    return c.scalarPrepared(kLotBalanceSql, {k, l, k, l, k, l}).toDouble();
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
