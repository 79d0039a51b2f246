#pragma once
// Stock of a product, computed from the lines each time: purchase lines (order1) add, sales
// lines (invoice1, credit notes negative) subtract, parts used in repair jobs (service1)
// subtract. A quantity that is NULL counts as 0, and a lot that is NULL never matches one.
//
// Two balances are kept, one table of terms for both: the register's counts every line
// whatever its stk_post and cut_stock; the lot balance a document line is checked against
// (LotBalance) counts only the purchase and sales lines posted to stock (stk_post 2 and 1) and
// every repair part line. The carried quantity pro_total is not part of these sums: the
// register adds it to both balances it shows (productBalancesShown), a line's check adds it to
// the lot balance. The period close counts its own.
#include "platform/db.h"

#include <QString>
#include <QStringList>

namespace tamra::registers {

// One term of a balance: the quantities of a table's lines of the product, added (sign 1) or
// taken (sign -1), of the lines that meet the condition ("" every line).
struct BalanceTerm {
    const char* table; // nullptr: no further term
    const char* codeColumn;
    const char* qtyColumn;
    int sign;
    const char* condition;
    // The kind digits (fifth character of the document number) of the lines counted; nullptr or
    // "" every line.
    const char* digits = nullptr;
};

enum class BalanceKind {
    Register, // every line of the product
    Posted,   // the lines posted to stock, and every repair part
    // The product balance reports, the stock card and the lot counts.
    Traded,    // every purchase line less every sales line, no repair parts
    StockCard, // purchases (kind digits 3, 4) less sales (1, 2) less repair parts (1, 2)
    Purchase, // the lines posted to stock, no repair parts (the purchase window's)
};

// The terms of each kind of balance (a term without a table is not there).
struct BalanceTerms {
    BalanceKind kind;
    BalanceTerm terms[3];
};
const BalanceTerms& balanceTerms(BalanceKind kind);
// The statement of a balance over every lot (kinds whose terms name no kind digits; the others
// are reached through groupedBalanceSql) (parameter: the code, once per term) or over one
// lot (the code and the lot, once per term in turn).
QString balanceSql(BalanceKind kind, bool byLot);

// The lock every writer that takes stock from a product's lots takes first (a sale line and a
// repair part of one lot alike): an update of the product row that changes nothing.
void lockProductStock(tamra::db::Connection& c, const QString& code);

// The lot balance a document line is checked against: purchase lines of the lot posted to
// stock (stk_post 2), less its sales lines posted to stock (stk_post 1), less every repair part
// line of the lot.
double LotBalance(tamra::db::Connection& c, const QString& code, const QString& lot);
// The purchase window's lot balance: the purchase and sales lines of the lot posted to stock,
// no repair parts.
double PurchaseFormLotBalance(tamra::db::Connection& c, const QString& code, const QString& lot);

// Purchase lines minus sales lines minus repair parts of the code, over every lot.
double ProductBalance(tamra::db::Connection& c, const QString& code);
// The same three sums restricted to lines whose lot (attrib) equals the lot ("" matches only
// lines whose lot is the empty text).
double ProductLotBalance(tamra::db::Connection& c, const QString& code, const QString& lot);
// The distinct lots of the code's purchase lines, ascending (a NULL lot is left out).
QStringList ProductLots(tamra::db::Connection& c, const QString& code);

// The statement behind ProductLotBalance, parameters (code, lot) three times in turn; for
// comparing its speed with the database's own client.
QString productLotBalanceSql();

struct ShownBalances {
    double allLots = 0;
    double lot = 0;
};
// The two balances of the register: pro_total plus each routine.
ShownBalances productBalancesShown(tamra::db::Connection& c, const QString& code, const QString& lot,
                                   double proTotal);

// ---- The balances of many products (or lots) at once: the stock card, the product balance
// reports and the lot counts. One aggregate per product (and lot) over the terms of a kind,
// set-based: the statement gives the columns pro_no (upper case when caseless), attrib (byLot),
// receipts (the terms added), issues (the terms taken, as positive quantities) and balance
// (receipts less issues). A NULL quantity counts as 0.
struct GroupedBalance {
    BalanceKind kind = BalanceKind::Register;
    bool byLot = false;
    bool caseless = false;  // codes grouped with letter case ignored
    QString code;           // not null: the one product with this code
    QString codeFrom;       // not null: only codes at or after it (in the database's order)
    QString codeBefore;     // not null: only codes before it
    QString beforeDateKey;  // not null: only documents whose header date key lies before it
};
struct BalanceStatement {
    QString sql;
    QVariantList params;
};
BalanceStatement groupedBalanceSql(tamra::db::DbKind kind, const GroupedBalance& g);

} // namespace tamra::registers
