/*
 * Turns quantities into prices in two stages: pure functions pick a price from step arrays, and
 * the database functions feed them with product rows, group steps and quantities summed from
 * invoice1. The re-pricing path joins both: it sums the group, tries the group price, falls back
 * to the product's own steps, then writes the lines and the totals. That path depends on order,
 * since the header lock comes before any reading and the commit comes last. The remaining lookups
 * only read, and can be called on their own.
 */
#include "trade/lineprices.h"

#include "platform/sqldialect.h"
#include "registers/registerrules.h"
#include "trade/doclines.h"

#include <QSqlQuery>

#include <cmath>

namespace tamra::trade {

using tamra::db::Connection;
using tamra::db::emptyIfNull;

// Steps are expected to ascend, since the first match from the top wins. With steps 1, 10, 50,
// 100, 500 a quantity of 60 misses 500 and 100, reaches 50 and returns prices[2].
std::optional<double> levelPrice(double qty, const std::array<double, 5>& steps, const std::array<double, 5>& prices) {
    for (int level = 4; level >= 0; --level)
        if (qty >= steps[level])
            return prices[level];
    return std::nullopt;
}

// An unknown code yields five zeros, the same result as a product priced at zero; productLevels
// carries a found flag for callers that must tell them apart.
std::array<double, 5> productPrices(Connection& c, const QString& code) {
    std::array<double, 5> prices{};
    QSqlQuery q = c.exec(QStringLiteral("SELECT pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5 FROM product "
                                        "WHERE pro_no = ?"),
                         {emptyIfNull(code)});
    if (q.next())
        for (int i = 0; i < 5; ++i)
            prices[i] = q.value(i).toDouble();
    return prices;
}

QString PriceLevelByQty(const QString& qtyText, const std::array<double, 5>& shopSteps,
                        const std::array<double, 5>& prices) {
    const auto qty = tamra::registers::parseNumber(qtyText);
    if (!qty)
        return {};
    // The optional keeps a level priced at zero apart from no level reached; only the latter
    // becomes an empty text.
    const auto price = levelPrice(*qty, shopSteps, prices);
    return price ? tamra::registers::numberText(*price) : QString();
}

// With steps 10, 20, 30 a quantity of 25 passes the first test, misses 30, reaches 20 and returns
// prices[1]; exactly 10 returns prices[0].
std::optional<double> groupPrice(double groupQty, const std::array<double, 3>& steps,
                                 const std::array<double, 3>& prices) {
    if (groupQty < steps[0])
        return std::nullopt;
    if (groupQty >= steps[2])
        return prices[2];
    if (groupQty >= steps[1])
        return prices[1];
    return prices[0];
}

double MixGroupQtyInDocument(Connection& c, const QString& number, const QString& group) {
    // SUM over no rows is NULL, so COALESCE makes an empty group count as 0. Quantities are added
    // unrounded here, unlike the product sum below.
    return c.scalar(QStringLiteral("SELECT COALESCE(SUM(pro_qty), 0) FROM invoice1 WHERE inv_no = ? AND pro_mix = ?"),
                    {emptyIfNull(number), emptyIfNull(group)})
        .toDouble();
}

// Counts the product's lines across the whole document, whatever their group. Rounding comes
// before adding, so lines of 1.5 and 2.5 give 2 + 2 = 4, and two lines of 0.5 give 0.
double ProductQtyInDocument(Connection& c, const QString& number, const QString& code) {
    QSqlQuery q = c.exec(QStringLiteral("SELECT pro_qty FROM invoice1 WHERE inv_no = ? AND pro_no = ?"),
                         {emptyIfNull(number), emptyIfNull(code)});
    double sum = 0;
    while (q.next())
        sum += std::nearbyint(q.value(0).toDouble()); // the default rounding: a half to the even neighbour
    return sum;
}

namespace {

// Filled by position from the line query, so the field order must match its column order.
struct GroupLine {
    qlonglong key = 0;
    QString code;
    double qty = 0, discount = 0, s_price = 0, rate = 0;
};

struct ProductLevels {
    bool found = false;
    std::array<double, 5> prices{}, steps{};
    std::array<double, 3> mixPrices{};
};
ProductLevels productLevels(Connection& c, const QString& code) {
    // The loops below read by column position: 0 to 4 are prices, 5 to 9 steps, 10 to 12 group
    // prices. A column added or moved here shifts those offsets.
    QSqlQuery q = c.exec(QStringLiteral("SELECT pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5, scale1, scale2, scale3, "
                                        "scale4, scale5, price1_mix, price2_mix, price3_mix FROM product WHERE pro_no = ?"),
                         {emptyIfNull(code)});
    ProductLevels p;
    if (!q.next())
        return p;
    p.found = true;
    for (int i = 0; i < 5; ++i) {
        p.prices[i] = q.value(i).toDouble();
        p.steps[i] = q.value(5 + i).toDouble();
    }
    for (int i = 0; i < 3; ++i)
        p.mixPrices[i] = q.value(10 + i).toDouble();
    return p;
}

} // namespace

RepriceOutcome RepriceByQuantity(Connection& c, const DocumentKind& kind, const QString& number, const QString& group,
                                 const QString& vatMode, const QString& autoMix, double cashDiscount) {
    if (autoMix != QLatin1String("1") || group.isEmpty() || (kind.docKind != 1 && kind.docKind != 2))
        return RepriceOutcome::NotRun;
    tamra::db::Transaction t(c);
    // Taken before the sums and lines are read, so the prices rest on quantities read under the
    // lock.
    if (!lockHeaderRow(c, kind, number))
        return RepriceOutcome::Failed;
    const double groupQty = MixGroupQtyInDocument(c, number, group);
    std::array<double, 3> steps{};
    QSqlQuery s = c.exec(tamra::sql::firstRows(c.kind(),
                                               QStringLiteral("SELECT pro_qty1, pro_qty2, pro_qty3 FROM scale_mix "
                                                              "WHERE pro_mix = ? ORDER BY auto"),
                                               1),
                         {emptyIfNull(group)});
    if (s.next())
        for (int i = 0; i < 3; ++i)
            steps[i] = s.value(i).toDouble();
    // The lines are collected before the loop starts, so its lookups and updates don't run in the
    // middle of reading this result.
    std::vector<GroupLine> lines;
    QSqlQuery q = c.exec(QStringLiteral("SELECT auto, pro_no, pro_qty, discount, s_price, tax_rate FROM invoice1 "
                                        "WHERE inv_no = ? AND pro_mix = ? ORDER BY auto"),
                         {emptyIfNull(number), emptyIfNull(group)});
    while (q.next())
        lines.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toDouble(), q.value(3).toDouble(),
                         q.value(4).toDouble(), q.value(5).toDouble()});
    for (const GroupLine& l : lines) {
        const ProductLevels p = productLevels(c, l.code);
        // A line whose product is gone keeps its price and doesn't fail the run.
        if (!p.found)
            continue;
        // The level is the same for the whole group, but the price is each product's own. With
        // steps 10, 20, 30 and lines of 12 and 10, the sum 22 gives both lines their product's
        // second group price.
        std::optional<double> price = groupPrice(groupQty, steps, p.mixPrices);
        if (!price)
            price = levelPrice(ProductQtyInDocument(c, number, l.code), p.steps, p.prices);
        if (!price)
            continue; // below the product's first step the line keeps its price
        // Amounts use the line's own quantity; the group and product sums only choose the unit
        // price.
        const LineAmounts a = lineAmounts(l.qty, *price, l.discount, l.rate, kind.docKind, vatMode);
        // Quantity, discount, s_price and rate go back as read; the unit price and the amounts
        // derived from it are what change. Any count but one ends the run before the commit, so
        // earlier line updates don't stay.
        if (c.execCount(QStringLiteral("UPDATE invoice1 SET pro_qty = ?, unit_price = ?, discount = ?, price = ?, "
                                       "s_price = ?, tax_rate = ?, tax = ?, total = ? WHERE auto = ? AND inv_no = ?"),
                        {l.qty, *price, l.discount, a.price, l.s_price, l.rate, a.tax, a.total, l.key,
                         emptyIfNull(number)}) != 1)
            return RepriceOutcome::Failed;
    }
    // Runs after the loop so that the totals can take in the new line amounts, and also when no
    // line was re-priced.
    if (!rewriteTotals(c, kind, number, vatMode, cashDiscount, false))
        return RepriceOutcome::Failed;
    t.commit();
    return RepriceOutcome::Repriced;
}

double LastBuyPrice(Connection& c, const QString& code, const QString& lot, bool purchaseWindow) {
    // Ordering by auto makes the lowest-numbered matching row the one used when a lot has several.
    QSqlQuery q = c.exec(tamra::sql::firstRows(c.kind(),
                                               QStringLiteral("SELECT unit_price, discount FROM order1 WHERE pro_no = ? "
                                                              "AND attrib = ? AND stk_post = 2 ORDER BY auto"),
                                               1),
                         {emptyIfNull(code), emptyIfNull(lot)});
    if (!q.next())
        return 0;
    const double price = q.value(0).toDouble();
    // The discount is a percentage: 200 less 10 gives 180, while the purchase window gets 200.
    return purchaseWindow ? price : price - price * q.value(1).toDouble() / 100;
}

std::vector<double> previousPrices(Connection& c, const DocumentKind& kind, const QString& code,
                                   const QString& partner) {
    // The table name comes from the kind and is put into the text because a placeholder can only
    // stand for a value; code and partner stay bound.
    QSqlQuery q = c.exec(QStringLiteral("SELECT DISTINCT unit_price FROM %1 WHERE pro_no = ? AND cust_no = ? "
                                        "ORDER BY unit_price")
                             .arg(kind.lineTable),
                         {emptyIfNull(code), emptyIfNull(partner)});
    std::vector<double> prices;
    while (q.next())
        prices.push_back(q.value(0).toDouble());
    return prices;
}

} // namespace tamra::trade
