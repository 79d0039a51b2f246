/*
 * Loads the product register into a vector sorted in memory, finds the first entry with a given
 * beginning by halving, and fetches one product in full by its key. Sort and search take their
 * text from keyOf and compare it with QString::compare, so a list has to be searched in the same
 * order it was built in. The bool overloads pass on to the name or the code order.
 */
#include "registers/productlookup.h"

#include "platform/sqldialect.h"

#include <QSqlQuery>

#include <algorithm>

namespace tamra::registers {

namespace {

const QString& keyOf(const ProductListEntry& e, ProductOrder order) {
    return order == ProductOrder::Name ? e.name : order == ProductOrder::Group ? e.group : e.code;
}

} // namespace

std::vector<ProductListEntry> productList(tamra::db::Connection& c, ProductOrder order) {
    // No ORDER BY: the collation of a database may differ from QString::compare, and the halving
    // search would then miss entries.
    QSqlQuery q = c.exec(QStringLiteral("SELECT pro_no, pro_name, pro_group FROM product"));
    std::vector<ProductListEntry> list;
    while (q.next())
        list.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    std::sort(list.begin(), list.end(), [order](const ProductListEntry& a, const ProductListEntry& b) {
        const int k = QString::compare(keyOf(a, order), keyOf(b, order));
        return k != 0 ? k < 0 : a.code < b.code;
    });
    return list;
}

std::vector<ProductListEntry> productList(tamra::db::Connection& c, bool byName) {
    return productList(c, byName ? ProductOrder::Name : ProductOrder::Code);
}

int firstBeginningWith(const std::vector<ProductListEntry>& list, const QString& text, ProductOrder order) {
    // The first entry not less than the text is the only candidate. For codes A1, A20, A3 the text
    // A2 stops at A20 and gives 1, while A4 runs to the end and gives -1. An empty text gives 0
    // unless the list is empty.
    const auto at = std::lower_bound(list.begin(), list.end(), text, [order](const ProductListEntry& e, const QString& t) {
        return QString::compare(keyOf(e, order), t) < 0;
    });
    if (at == list.end() || !keyOf(*at, order).startsWith(text))
        return -1;
    return int(at - list.begin());
}

int firstBeginningWith(const std::vector<ProductListEntry>& list, const QString& text, bool byName) {
    return firstBeginningWith(list, text, byName ? ProductOrder::Name : ProductOrder::Code);
}

std::optional<LineProduct> lineProduct(tamra::db::Connection& c, const QString& key, bool byName) {
    // Names may repeat; the order by pro_no makes the lowest code win.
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
