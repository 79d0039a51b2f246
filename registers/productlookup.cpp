#include "registers/productlookup.h"

#include "platform/sqldialect.h"

#include <QSqlQuery>

namespace tamra::registers {

std::vector<ProductListEntry> productList(tamra::db::Connection& c, bool byName) {
    QSqlQuery q = c.exec(byName ? QStringLiteral("SELECT pro_no, pro_name FROM product ORDER BY pro_name, pro_no")
                                : QStringLiteral("SELECT pro_no, pro_name FROM product ORDER BY pro_no"));
    std::vector<ProductListEntry> list;
    while (q.next())
        list.push_back({q.value(0).toString(), q.value(1).toString()});
    return list;
}

int firstBeginningWith(const std::vector<ProductListEntry>& list, const QString& text, bool byName) {
    for (size_t i = 0; i < list.size(); ++i)
        if ((byName ? list[i].name : list[i].code).startsWith(text))
            return int(i);
    return -1;
}

std::optional<LineProduct> lineProduct(tamra::db::Connection& c, const QString& key, bool byName) {
    QSqlQuery q = c.exec(
        tamra::sql::firstRows(c.kind(),
                              QStringLiteral("SELECT pro_no, pro_name, lot_default, pro_bprice, cut_stock, pro_sprice, "
                                             "tax_rate, pro_unit, pro_total FROM product WHERE %1 = ? ORDER BY pro_no")
                                  .arg(byName ? QStringLiteral("pro_name") : QStringLiteral("pro_no")),
                              1),
        {tamra::db::emptyIfNull(key)});
    if (!q.next())
        return std::nullopt;
    LineProduct p;
    p.code = q.value(0).toString();
    p.name = q.value(1).toString();
    p.lot = q.value(2).toString();
    p.buyPrice = q.value(3).toDouble();
    p.stockFlag = q.value(4).toString();
    p.salePrice = q.value(5).toDouble();
    p.taxRate = q.value(6).toDouble();
    p.unit = q.value(7).toString();
    p.carried = q.value(8).toDouble();
    return p;
}

} // namespace tamra::registers
