#pragma once
// Stock of a product as the product register shows it, computed from the lines each time:
// purchase lines (order1) add, sales lines (invoice1, credit notes negative) subtract, parts
// used in repair jobs (service1) subtract. Every line counts whatever its stk_post and
// cut_stock; a quantity that is NULL counts as 0, and a lot that is NULL never matches one.
//
// The carried quantity pro_total is not part of these sums: the register adds it to both
// balances it shows (productBalancesShown). The repair job form counts its own terms (only
// stk_post 1 and 2 lines) and the period close its own; neither uses these routines.
#include "platform/db.h"

#include <QString>
#include <QStringList>

namespace tamra::registers {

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

} // namespace tamra::registers
