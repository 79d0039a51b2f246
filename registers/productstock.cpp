/*
 * Computes stock balances as receipts minus issues from the order, invoice and service lines.
 * kTerms states for each BalanceKind which tables count, with what sign and under what condition,
 * and both SQL builders read it. balanceSql makes one number for a product or a lot, which balance
 * runs with matching params; groupedBalanceSql makes one row per product or lot and leaves the
 * running to its caller. A change in kTerms therefore reaches the single and the grouped balances
 * alike.
 */
#include "registers/productstock.h"

#include "platform/sqldialect.h"

#include <QSqlQuery>

namespace tamra::registers {

using tamra::db::emptyIfNull;

namespace {

// Each term gives the line table, its product code column, its quantity column, the sign, an extra
// condition and, for some, digits for the document number. service1 names its product column
// spr_no. Posted and Purchase differ in the service lines: Posted subtracts them all, Purchase has
// a null table in their place.
const BalanceTerms kTerms[] = {
    {BalanceKind::Register,
     {{"order1", "pro_no", "pro_qty", 1, ""},
      {"invoice1", "pro_no", "pro_qty", -1, ""},
      {"service1", "spr_no", "qty", -1, ""}}},
    {BalanceKind::Posted,
     {{"order1", "pro_no", "pro_qty", 1, "stk_post = 2"},
      {"invoice1", "pro_no", "pro_qty", -1, "stk_post = 1"},
      {"service1", "spr_no", "qty", -1, ""}}},
    // The product balance reports, the stock card and the lot counts.
    {BalanceKind::Traded,
     {{"order1", "pro_no", "pro_qty", 1, ""},
      {"invoice1", "pro_no", "pro_qty", -1, ""}}},
    {BalanceKind::StockCard,
     {{"order1", "pro_no", "pro_qty", 1, "", "34"},
      {"invoice1", "pro_no", "pro_qty", -1, "", "12"},
      {"service1", "spr_no", "qty", -1, "", "12"}}},
    {BalanceKind::Purchase,
     {{"order1", "pro_no", "pro_qty", 1, "stk_post = 2"},
      {"invoice1", "pro_no", "pro_qty", -1, "stk_post = 1"},
      {nullptr, nullptr, nullptr, 0, ""}}},
};

// The header of a line table: its table, the document number and the date column.
struct LineHeader {
    const char* lines;
    const char* header;
    const char* number;
    const char* date;
};
const LineHeader kHeaders[] = {
    {"order1", "order0", "inv_no", "inv_date"},
    {"invoice1", "invoice", "inv_no", "inv_date"},
    {"service1", "service", "serv_no", "serv_date"},
};
const LineHeader& headerOf(const char* lines) {
    for (const LineHeader& h : kHeaders)
        if (qstrcmp(h.lines, lines) == 0)
            return h;
    // A table without an entry gets the header of order1, so a new line table in kTerms needs its
    // own row in kHeaders.
    return kHeaders[0];
}

// The term's lines whose document number carries one of its kind digits.
QString digitsCondition(tamra::db::DbKind kind, const BalanceTerm& t, const QString& alias) {
    QStringList digits;
    for (const char* d = t.digits; *d; ++d)
        digits << QStringLiteral("'%1'").arg(QLatin1Char(*d));
    // The digits 34 give a test of one character at position 5 of the document number against '3'
    // and '4'.
    return tamra::sql::substr(kind, alias + QLatin1String(headerOf(t.table).number), 5, 1) + QStringLiteral(" IN (") +
           digits.join(QLatin1Char(',')) + QLatin1Char(')');
}

double balance(tamra::db::Connection& c, BalanceKind kind, const QString& code, const QString* lot) {
    QVariantList params;
    // Walks the terms just as balanceSql does, since the marks are bound by position. Posted with
    // a lot binds six values: code and lot, three times. A null lot pointer means all lots, and
    // the same pointer decides whether the SQL asks for one.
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
        // A leading plus is left out, but a minus is written even before the first term, where it
        // acts as the sign.
        if (!first || t.sign < 0)
            sql += t.sign < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
        first = false;
        // COALESCE is needed for each sum: a product without lines in one table would give NULL
        // there, and NULL would swallow the whole result.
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

// Changes nothing in the row but makes the database take its write lock, held until the
// transaction ends. Call it inside a transaction and before reading a balance that a later write
// depends on; outside one the lock is gone at once. A code without a product row locks no row.
void lockProductStock(tamra::db::Connection& c, const QString& code) {
    c.execCount(QStringLiteral("UPDATE product SET pro_no = pro_no WHERE pro_no = ?"), {emptyIfNull(code)});
}

double LotBalance(tamra::db::Connection& c, const QString& code, const QString& lot) {
    return balance(c, BalanceKind::Posted, code, &lot);
}

// With 10 received, 4 invoiced, all meeting the stk_post conditions, and 1 used in service, this
// gives 6 where LotBalance gives 5.
double PurchaseFormLotBalance(tamra::db::Connection& c, const QString& code, const QString& lot) {
    return balance(c, BalanceKind::Purchase, code, &lot);
}

// The caller binds code and lot in turn for each of the three tables, six values in all.
QString productLotBalanceSql() {
    return balanceSql(BalanceKind::Register, true);
}

double ProductBalance(tamra::db::Connection& c, const QString& code) {
    return balance(c, BalanceKind::Register, code, nullptr);
}

double ProductLotBalance(tamra::db::Connection& c, const QString& code, const QString& lot) {
    return balance(c, BalanceKind::Register, code, &lot);
}

// Lots come from the order lines alone; one that appears just on an invoice or service line is not
// listed.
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
    // The carried total is added to both figures. With 10 carried, 5 received and 3 issued the
    // product shows 12; a lot with 5 in and 1 out shows 14.
    return {proTotal + ProductBalance(c, code), proTotal + ProductLotBalance(c, code, lot)};
}

// ---- The balances of many products (or lots) at once.

BalanceStatement groupedBalanceSql(tamra::db::DbKind kind, const GroupedBalance& g) {
    BalanceStatement out;
    QStringList parts;
    for (const BalanceTerm& t : balanceTerms(g.kind).terms) {
        // A null table ends the list here, whereas balanceSql skips it, so such a term must stand
        // last.
        if (!t.table)
            break;
        const LineHeader& h = headerOf(t.table);
        const QString code = QStringLiteral("l.") + QLatin1String(t.codeColumn);
        const QString qty = QStringLiteral("COALESCE(l.%1, 0)").arg(QLatin1String(t.qtyColumn));
        QString part = QStringLiteral("SELECT %1 AS pro_no").arg(g.caseless ? tamra::sql::upper(kind, code) : code);
        if (g.byLot)
            part += QStringLiteral(", l.attrib AS attrib");
        // Receipts and issues go into separate columns, with 0 in the other, so that the outer
        // query can total each as well as their difference.
        part += t.sign > 0 ? QStringLiteral(", %1 AS q_in, 0 AS q_out").arg(qty)
                           : QStringLiteral(", 0 AS q_in, %1 AS q_out").arg(qty);
        part += QStringLiteral(" FROM %1 l").arg(QLatin1String(t.table));
        QStringList where;
        // Adds a condition and its value in one step, which keeps params in the order of the ?
        // marks across all parts. Null means no filter; an empty text still filters.
        const auto bound = [&](const QString& value, const QString& condition) {
            if (!value.isNull()) {
                where << condition;
                out.params << value;
            }
        };
        bound(g.code, code + QStringLiteral(" = ?"));
        bound(g.codeFrom, code + QStringLiteral(" >= ?"));
        bound(g.codeBefore, code + QStringLiteral(" < ?"));
        // The header is joined just for the date. A line without a header then drops out, and a
        // document number found twice in the header table would count its lines twice.
        if (!g.beforeDateKey.isNull())
            part += QStringLiteral(" JOIN %1 h ON h.%2 = l.%2").arg(QLatin1String(h.header), QLatin1String(h.number));
        bound(g.beforeDateKey,
              tamra::sql::dateKey(kind, QStringLiteral("h.") + QLatin1String(h.date)) + QStringLiteral(" < ?"));
        // The prefix lands on the first word alone, so a condition in kTerms must begin with its
        // column and name no second one.
        if (*t.condition)
            where << QStringLiteral("l.") + QLatin1String(t.condition);
        if (t.digits && *t.digits)
            where << digitsCondition(kind, t, QStringLiteral("l."));
        if (!where.isEmpty())
            part += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
        parts << part;
    }
    const QString keys = g.byLot ? QStringLiteral("pro_no, attrib") : QStringLiteral("pro_no");
    // UNION ALL keeps equal lines: two receipts of 5 for one product must add up to 10, while
    // UNION would merge them into one. A product without matching lines gets no row at all, so the
    // caller has to take its absence as zero.
    out.sql = QStringLiteral("SELECT %1, COALESCE(SUM(q_in), 0) AS receipts, COALESCE(SUM(q_out), 0) AS issues, "
                             "COALESCE(SUM(q_in), 0) - COALESCE(SUM(q_out), 0) AS balance FROM (%2) b GROUP BY %1")
                  .arg(keys, parts.join(QStringLiteral(" UNION ALL ")));
    return out;
}

} // namespace tamra::registers
