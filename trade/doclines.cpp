/*
 * Works out, saves and deletes the lines of a trade document, and keeps the header's totals in
 * step with them. saveLineRow and deleteLineRow lock the header, then the line, then the product
 * stock, and compare the stored line with the one the user opened before they change anything.
 * Stock tests run under those locks, and a refusal returns before the commit. saveLineRow leaves
 * the totals alone; storeHeaderTotals writes them in a transaction of its own, while deleteLineRow
 * rewrites them in the same one. Amounts, totals and refusal rules are plain functions without
 * database access.
 */
#include "trade/doclines.h"

#include "registers/productstock.h"

#include <QSqlQuery>

#include <algorithm>
#include <set>

namespace tamra::trade {

using tamra::db::Connection;
using tamra::db::emptyIfNull;

namespace {

// lineFrom reads by place, 0 to 27, so a new column belongs at the end or needs the indexes there
// moved. Both queries that feed lineFrom select this list.
const char* const kLineColumns =
    "auto, inv_no, of_no, inv_date, inv_time, cust_no, pro_no, pro_name, pro_mix, attrib, attrib2, exp_date, "
    "pro_qty, pro_unit, unit_price, discount, earn, warn_date, v_status, price, s_price, fg_bill, p_bill, tax_rate, "
    "tax, total, cut_stock, stk_post";

TradeLine lineFrom(const QSqlQuery& q) {
    auto s = [&](int i) { return q.value(i).toString(); };
    auto d = [&](int i) { return q.value(i).toDouble(); };
    TradeLine l;
    l.autoKey = q.value(0).toLongLong();
    l.inv_no = s(1), l.of_no = s(2), l.inv_date = s(3), l.inv_time = s(4), l.cust_no = s(5);
    l.pro_no = s(6), l.pro_name = s(7), l.pro_mix = s(8), l.attrib = s(9), l.attrib2 = s(10), l.exp_date = s(11);
    l.pro_qty = d(12), l.pro_unit = s(13), l.unit_price = d(14), l.discount = d(15), l.earn = d(16);
    l.warn_date = s(17), l.v_status = s(18), l.price = d(19), l.s_price = d(20), l.fg_bill = q.value(21).toInt();
    l.p_bill = s(22), l.tax_rate = d(23), l.tax = d(24), l.total = d(25), l.cut_stock = s(26);
    l.stk_post = int(d(27));
    return l;
}

// The line row locked and read again; nothing when it is gone or moved to another document.
std::optional<TradeLine> lockLine(Connection& c, const DocumentKind& kind, const QString& number, qlonglong key) {
    // Setting pro_qty to itself changes nothing but holds the row until the transaction ends. The
    // inv_no condition catches a line that now belongs to another document, so the read below can
    // go by key alone.
    if (c.execCount(QStringLiteral("UPDATE %1 SET pro_qty = pro_qty WHERE auto = ? AND inv_no = ?").arg(kind.lineTable),
                    {key, emptyIfNull(number)}) != 1)
        return std::nullopt;
    QSqlQuery q = c.exec(QStringLiteral("SELECT %1 FROM %2 WHERE auto = ?").arg(kLineColumns, kind.lineTable), {key});
    if (!q.next())
        return std::nullopt;
    return lineFrom(q);
}

// Only product, lot and quantity decide whether a line changed since it was opened, the three
// values the stock tests depend on. A price edited meanwhile does not stop the save.
bool asOpened(const TradeLine& stored, const QString& code, const QString& lot, double qty) {
    return stored.pro_no == code && stored.attrib == lot && stored.pro_qty == qty;
}

// With found false the other fields keep their defaults; saveLineRow then runs no stock test and
// stores cut_stock as "0".
struct ProductStock {
    bool found = false;
    QString cutStock;
    double taxRate = 0, carried = 0;
};
ProductStock productStock(Connection& c, const QString& code) {
    QSqlQuery q = c.exec(QStringLiteral("SELECT cut_stock, tax_rate, pro_total FROM product WHERE pro_no = ?"),
                         {emptyIfNull(code)});
    ProductStock p;
    if (q.next()) {
        p.found = true;
        p.cutStock = q.value(0).toString();
        p.taxRate = q.value(1).toDouble();
        p.carried = q.value(2).toDouble();
    }
    return p;
}

double lotBalance(Connection& c, bool purchase, const QString& code, const QString& lot) {
    return purchase ? tamra::registers::PurchaseFormLotBalance(c, code, lot)
                    : tamra::registers::LotBalance(c, code, lot);
}

// Counts only lines with stk_post 2, the mark lineStockColumns gives to purchase lines of kinds 3
// and 4.
bool lotReceivedAt(Connection& c, const QString& code, const QString& lot) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM order1 WHERE pro_no = ? AND attrib = ? AND stk_post = 2"),
                    {emptyIfNull(code), emptyIfNull(lot)})
               .toInt() > 0;
}

// The totals written into the locked header; false when no row changed.
bool writeTotals(Connection& c, const DocumentKind& kind, const QString& number, const DocTotals& t,
                 const std::optional<std::pair<QString, QString>>& salesperson) {
    // The optional salesperson adds its columns and its values at the same point, before the
    // WHERE, so marks and parameters stay in step. Without it, the stored sale_no and sale_name
    // are left as they are.
    QString sql = QStringLiteral("UPDATE %1 SET total = ?, discount = ?, tax = ?, sum_total = ?").arg(kind.table);
    QVariantList params{t.total, t.discount, t.tax, t.sum_total};
    if (salesperson) {
        sql += QStringLiteral(", sale_no = ?, sale_name = ?");
        params << emptyIfNull(salesperson->first) << emptyIfNull(salesperson->second);
    }
    sql += QStringLiteral(" WHERE %1 = ?").arg(kind.column);
    params << emptyIfNull(number);
    return c.execCount(sql, params) == 1;
}

} // namespace

// A write that changes nothing, used for its row lock: two saves on the same document wait for
// each other here. False means the header was not found. The lock lasts only as long as the
// caller's transaction, so one must be open.
bool lockHeaderRow(Connection& c, const DocumentKind& kind, const QString& number) {
    return c.execCount(QStringLiteral("UPDATE %1 SET %2 = %2 WHERE %2 = ?").arg(kind.table, kind.column),
                       {emptyIfNull(number)}) == 1;
}

// Sums the lines as the database holds them now, including changes made earlier in the same
// transaction. The caller locks the header first, so that totals from two workstations do not
// overwrite each other.
bool rewriteTotals(Connection& c, const DocumentKind& kind, const QString& number, const QString& vatMode,
                   double cashDiscount, bool purchase, const std::optional<std::pair<QString, QString>>& salesperson) {
    const DocTotals totals = RecalcTotals(readLines(c, kind, number), kind.docKind, vatMode, cashDiscount, purchase);
    return writeTotals(c, kind, number, totals, salesperson);
}

bool lotReceivedBefore(Connection& c, const QString& code, const QString& lot) {
    return lotReceivedAt(c, code, lot);
}

bool isVatKind(int docKind) {
    return docKind == 2 || docKind == 4 || docKind == 6 || docKind == 8;
}

// The discount is a percentage. In a VAT kind, mode "0" adds the tax: 10 at 100 with rate 7 gives
// price 1000, tax 70, total 1070. Mode "1" takes it out of the price: 10 at 107 gives price 1070,
// tax 70, and the total stays 1070. In another mode no tax is worked out.
LineAmounts lineAmounts(double qty, double unitPrice, double discountPercent, double rate, int docKind,
                        const QString& vatMode) {
    LineAmounts a;
    a.price = qty * unitPrice - qty * unitPrice * discountPercent / 100;
    a.total = a.price;
    if (!isVatKind(docKind))
        return a;
    if (vatMode == QLatin1String("0")) {
        a.tax = a.price * rate / 100;
        a.total = a.price + a.tax;
    } else if (vatMode == QLatin1String("1")) {
        a.tax = a.price - a.price / ((rate + 100) / 100);
    }
    return a;
}

// An unset stkPost means that the stored value stays; saveLineRow fills it in from the line it
// locked. That happens for an edited purchase line outside kinds 3 and 4, and for an edited line
// of an untracked product in sale-side kinds other than 1 and 2.
LineStockColumns lineStockColumns(bool purchase, int docKind, const QString& stockFlag, double productRate,
                                  bool newLine) {
    const bool tracked = stockFlag != QLatin1String("0");
    LineStockColumns s;
    // Purchases and tracked products use the product's own rate; other lines use a fixed 7.
    s.taxRate = purchase || tracked ? productRate : 7;
    if (purchase) {
        if (docKind == 3 || docKind == 4)
            s.stkPost = 2;
        else if (newLine)
            s.stkPost = 0;
    } else if (docKind == 1 || docKind == 2) {
        s.stkPost = tracked || newLine ? 1 : 0;
    } else if (tracked) {
        s.stkPost = 4;
    } else if (newLine) {
        s.stkPost = 0;
    }
    return s;
}

DocTotals RecalcTotals(const std::vector<TradeLine>& lines, int docKind, const QString& vatMode, double cashDiscount,
                       bool purchase) {
    DocTotals t;
    // Without lines a sale document returns at once, before the cash discount could push its sum
    // below zero. A purchase goes on and still records its cash discount.
    if (lines.empty() && !purchase)
        return t;
    const bool vatKind = isVatKind(docKind);
    for (const TradeLine& l : lines) {
        const double gross = l.pro_qty * l.unit_price;
        const double net = gross - (l.discount > 0 ? gross * l.discount / 100 : 0);
        // Tax is summed line by line at each line's own rate, so one document may mix rates; a
        // line with rate 0 adds to the total but not to the tax.
        if (vatKind && l.tax_rate > 0) {
            if (vatMode == QLatin1String("0"))
                t.tax += net * l.tax_rate / 100;
            else if (vatMode == QLatin1String("1"))
                t.tax += net - net / ((l.tax_rate + 100) / 100);
        }
        t.total += net;
    }
    if (vatKind) {
        // In mode "1" the nets include the tax, so it is taken out of the total and added back for
        // the sum. One line of 10 at 107 with rate 7: net 1070, tax 70, total 1000, sum_total
        // 1070.
        if (vatMode == QLatin1String("1"))
            t.total -= t.tax;
        t.sum_total = t.total + t.tax;
    } else {
        // The cash discount counts only in kinds without VAT; the VAT branch does not use it.
        t.discount = cashDiscount;
        t.sum_total = t.total - t.discount;
    }
    return t;
}

// Here q is the new quantity, b the balance and p the line's quantity before the edit. A purchase
// may not shrink below what has already left the lot: with p 10 and b 3, 7 are gone, so 6 is
// refused and 7 passes. An edited sale gets its own quantity back first: with b 2 and p 5 it may
// go up to 7, while a new line may take only 2.
bool quantityRefused(bool purchase, int docKind, bool productTested, bool newLine, double q, double b, double p) {
    if (purchase)
        return (docKind == 3 || docKind == 4) && !newLine && q < p - b;
    if ((docKind != 1 && docKind != 2) || !productTested)
        return false;
    return newLine ? q > b : q > b + p;
}

// Taking a received quantity out of a lot must not leave it negative: a line of 10 in a lot with 4
// left is refused, with exactly 10 left it passes.
bool purchaseDeleteRefused(double qty, double balance) {
    return qty > balance;
}

std::vector<TradeLine> readLines(Connection& c, const DocumentKind& kind, const QString& number) {
    QSqlQuery q = c.exec(QStringLiteral("SELECT %1 FROM %2 WHERE inv_no = ? ORDER BY auto").arg(kLineColumns, kind.lineTable),
                         {emptyIfNull(number)});
    std::vector<TradeLine> lines;
    while (q.next())
        lines.push_back(lineFrom(q));
    return lines;
}

// The early returns hand back the result with its initial outcome; only LotTaken, NoStock and
// Saved are set explicitly. autoKey is filled before the commit, so it counts only when the
// outcome is Saved.
LineSaveResult saveLineRow(Connection& c, const LineSave& s) {
    LineSaveResult r;
    const DocumentKind& kind = *s.kind;
    const TradeLine& l = s.line;
    const int docKind = kind.docKind;
    // Key 0 marks a line not stored yet. From here on, stored holds a value exactly when the line
    // is not new, which the later uses of stored rely on.
    const bool newLine = l.autoKey == 0;
    tamra::db::Transaction t(c);
    if (!lockHeaderRow(c, kind, l.inv_no))
        return r;
    std::optional<TradeLine> stored;
    if (!newLine) {
        stored = lockLine(c, kind, l.inv_no, l.autoKey);
        if (!stored || !asOpened(*stored, s.openedCode, s.openedLot, s.openedQty))
            return r;
    }
    const ProductStock product = s.unregistered ? ProductStock{} : productStock(c, l.pro_no);
    const QString cutStock = product.found ? product.cutStock : QStringLiteral("0");
    // This flag serves only lineStockColumns and follows the kind for a purchase; the cut_stock
    // column written further down gets the product's own value.
    const QString stockFlag = s.purchase ? (docKind == 3 || docKind == 4 ? QStringLiteral("1") : QStringLiteral("0"))
                                         : cutStock;
    // Purchases are tested in kinds 3 and 4, sales in kinds 1 and 2 and only when the product's
    // cut_stock is "1". Other lines skip the locks and the balance queries.
    const bool tested = s.purchase ? (docKind == 3 || docKind == 4) && product.found
                                   : (docKind == 1 || docKind == 2) && product.found && cutStock == QLatin1String("1");
    if (tested) {
        const bool sameLot = stored && stored->pro_no == l.pro_no && stored->attrib == l.attrib;
        // Every product whose stock the save moves, locked in code order.
        std::set<QString> products{l.pro_no};
        // An edited purchase line may name another product than the stored one, and the old lot is
        // then tested too. The set drops a repeated code and sorts the rest, so two saves that
        // need the same two products lock them in the same order and cannot block each other.
        if (stored && s.purchase)
            products.insert(stored->pro_no);
        for (const QString& code : products)
            tamra::registers::lockProductStock(c, code);
        // Asked after the product lock, so two workstations receiving the same new lot cannot both
        // find it unused.
        if (newLine && s.purchase && lotReceivedBefore(c, l.pro_no, l.attrib)) {
            r.outcome = LineOutcome::LotTaken;
            return r;
        }
        r.available = (s.withCarried ? product.carried : 0) + lotBalance(c, s.purchase, l.pro_no, l.attrib);
        // The previous quantity counts only when product and lot are unchanged, since otherwise
        // the balance just read belongs to another lot. A sale line of 5 moved to a lot with 3
        // left is therefore tested against 3, not 8.
        const double before = sameLot ? stored->pro_qty : 0;
        bool refused = quantityRefused(s.purchase, docKind, true, newLine, l.pro_qty, r.available, before);
        // A purchase line moved to another lot or product takes its quantity from the old lot.
        if (!refused && stored && s.purchase && !sameLot)
            refused = purchaseDeleteRefused(stored->pro_qty, lotBalance(c, true, stored->pro_no, stored->attrib));
        if (refused) {
            r.outcome = LineOutcome::NoStock;
            return r;
        }
    }
    // The rate chosen here, not the one in the caller's line, is used for the amounts and stored
    // with them.
    const LineStockColumns stock = lineStockColumns(s.purchase, docKind, stockFlag, product.taxRate, newLine);
    const LineAmounts a = lineAmounts(l.pro_qty, l.unit_price, l.discount, stock.taxRate, docKind, s.vatMode);
    const bool saleVat = docKind == 1 || docKind == 2;
    // Kinds 1 and 2 record the document's VAT mode on the line; in other kinds a new line gets "0"
    // and an edited one keeps what it had.
    const QString vStatus = saleVat ? s.vatMode : (newLine ? QStringLiteral("0") : stored->v_status);
    const int stkPost = stock.stkPost.value_or(stored ? stored->stk_post : 0);

    QStringList columns{"of_no", "inv_date", "inv_time", "cust_no", "pro_no", "pro_name"};
    QVariantList values{emptyIfNull(l.of_no), emptyIfNull(l.inv_date), emptyIfNull(l.inv_time),
                        emptyIfNull(l.cust_no), emptyIfNull(l.pro_no), emptyIfNull(l.pro_name)};
    // Appends a column and its value together, because both statements below match marks to values
    // by place.
    auto add = [&](const char* column, const QVariant& value) {
        columns << QString::fromLatin1(column);
        values << value;
    };
    // Only one of the two columns is written, so an edit leaves the other as stored.
    if (s.purchase)
        add("exp_date", emptyIfNull(l.exp_date));
    else
        add("pro_mix", emptyIfNull(l.pro_mix));
    add("attrib", emptyIfNull(l.attrib));
    add("attrib2", emptyIfNull(l.attrib2));
    add("pro_qty", l.pro_qty);
    add("pro_unit", emptyIfNull(l.pro_unit));
    add("unit_price", l.unit_price);
    add("discount", l.discount);
    add("warn_date", emptyIfNull(l.warn_date));
    add("v_status", emptyIfNull(vStatus));
    add("price", a.price);
    add("s_price", l.s_price);
    add("tax_rate", stock.taxRate);
    add("tax", a.tax);
    add("total", a.total);
    add("cut_stock", emptyIfNull(cutStock));
    add("stk_post", stkPost);
    // These four columns are set at the insert only; an edit leaves the line's number, earn and
    // billing fields untouched.
    if (newLine) {
        add("inv_no", emptyIfNull(l.inv_no));
        add("earn", 1);
        add("fg_bill", 0);
        add("p_bill", QStringLiteral(""));
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        r.autoKey = c.insertReturningId(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                            .arg(kind.lineTable, columns.join(QStringLiteral(", ")),
                                                 marks.join(QStringLiteral(", "))),
                                        values, QStringLiteral("auto"));
    } else {
        QStringList sets;
        for (const QString& col : columns)
            sets << col + QStringLiteral(" = ?");
        // The two WHERE values go after the column values, in the order of their marks.
        values << l.autoKey << emptyIfNull(l.inv_no);
        if (c.execCount(QStringLiteral("UPDATE %1 SET %2 WHERE auto = ? AND inv_no = ?")
                            .arg(kind.lineTable, sets.join(QStringLiteral(", "))),
                        values) != 1)
            return r;
        r.autoKey = l.autoKey;
    }
    // Runs before the commit on purpose: if the product row cannot be updated, the new line is not
    // committed either. An edited line does not change the product's default lot.
    if (s.lotDefault && newLine &&
        c.execCount(QStringLiteral("UPDATE product SET lot_default = ? WHERE pro_no = ?"),
                    {emptyIfNull(*s.lotDefault), emptyIfNull(l.pro_no)}) != 1)
        return r;
    t.commit();
    r.outcome = LineOutcome::Saved;
    return r;
}

// Calculates from the stored lines, so it has to run after a line save has been committed to
// include that line. A header that cannot be locked or updated gives Locked, and nothing is
// committed.
LineOutcome storeHeaderTotals(Connection& c, const DocumentKind& kind, const QString& number, const QString& vatMode,
                              double cashDiscount, bool purchase,
                              const std::optional<std::pair<QString, QString>>& salesperson) {
    tamra::db::Transaction t(c);
    if (!lockHeaderRow(c, kind, number))
        return LineOutcome::Locked;
    if (!rewriteTotals(c, kind, number, vatMode, cashDiscount, purchase, salesperson))
        return LineOutcome::Locked;
    t.commit();
    return LineOutcome::Saved;
}

LineOutcome deleteLineRow(Connection& c, const LineDelete& d) {
    const DocumentKind& kind = *d.kind;
    tamra::db::Transaction t(c);
    if (!lockHeaderRow(c, kind, d.number))
        return LineOutcome::Locked;
    const std::optional<TradeLine> stored = lockLine(c, kind, d.number, d.autoKey);
    if (!stored || !asOpened(*stored, d.openedCode, d.openedLot, d.openedQty))
        return LineOutcome::Locked;
    // Only purchase lines of kinds 3 and 4 are tested, as deleting one takes stock away. The
    // stored product and lot are used, and the product is locked before its balance is read so
    // that a sale elsewhere cannot use the quantity in between.
    if (d.purchase && (kind.docKind == 3 || kind.docKind == 4)) {
        tamra::registers::lockProductStock(c, stored->pro_no);
        if (purchaseDeleteRefused(stored->pro_qty, lotBalance(c, true, stored->pro_no, stored->attrib)))
            return LineOutcome::NoStock;
    }
    if (c.execCount(QStringLiteral("DELETE FROM %1 WHERE auto = ? AND inv_no = ?").arg(kind.lineTable),
                    {d.autoKey, emptyIfNull(d.number)}) != 1)
        return LineOutcome::Locked;
    // Comes after the DELETE, so the sums no longer hold the line, and before the commit, so line
    // and totals change together. The nullopt leaves the header's salesperson alone.
    if (!rewriteTotals(c, kind, d.number, d.vatMode, d.cashDiscount, d.purchase, std::nullopt))
        return LineOutcome::Locked;
    t.commit();
    return LineOutcome::Saved;
}

} // namespace tamra::trade
