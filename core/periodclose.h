#pragma once
// The period close: every purchase and sales document is replaced by one opening purchase
// document that carries each product's stock, per lot, into the new period. The whole close is
// one transaction that shuts the other workstations' writers out of the tables it rewrites.
#include "platform/db.h"

#include <QString>

#include <functional>
#include <vector>

namespace tamra::periodclose {

// The stock terms of the close: purchase lines posted to stock (order1, stk_post 2) add, sales
// lines posted to stock (invoice1, stk_post 1; credit notes carry negative quantities)
// subtract. A NULL lot counts as the empty lot; pro_total and repair parts are not part of it.

// Those terms of one product over all its lots (an empty sum is 0); the code is a parameter.
double PeriodStockBalance(tamra::db::Connection& c, const QString& code);

// Those terms grouped by product and lot, in product and lot order.
struct LotBalance {
    QString code, lot;
    double balance = 0;
};
std::vector<LotBalance> lotBalances(tamra::db::Connection& c);

// Every product in code order (pro_no, pro_name) with its PeriodStockBalance (balance), from
// one grouped query.
QString productListSql();

// The kind of the opening document: 4 (purchase with VAT) when HAVE_VAT is "1", else 3.
int openingKind(const QString& haveVat);
// Prefix, kind digit and running number, each trimmed, joined.
QString openingNumber(const QString& prefix, const QString& kindDigit, const QString& running);

// The money of an opening line: amount := unit price x quantity. Without VAT (haveVat not "1")
// or with a rate of 0 or less no tax. VAT mode "0": tax := amount x rate / 100 on top, total
// := amount + tax. VAT mode "1" (prices include VAT): the tax is the part of the amount that is
// VAT, and total := amount.
struct LineMoney {
    double amount = 0, tax = 0, total = 0;
};
LineMoney openingLineMoney(double unitPrice, double quantity, double taxRate, const QString& haveVat,
                           const QString& vatType);

// What the close is told.
struct CloseInput {
    QString number;   // the opening document's number
    QString date;     // its date, Buddhist-era "dd/mm/yyyy"
    QString officeNo; // its branch
    QString haveVat, vatType;
};
struct CloseResult {
    int products = 0;
    int lines = 0;
};
// Called as the opening lines are written, with the number written so far.
using Progress = std::function<void(int linesWritten)>;

// The close, in one transaction of the connection: the tables locked first, the balances read,
// every purchase and sales document deleted (not when there is no product), the opening header
// inserted, and for each product one line for the empty lot (its empty-lot balance plus its
// pro_total) and one for each other lot whose balance is not 0, written in batches; then every
// pro_total is 0. Throws DbError with the database as it was when any step fails.
CloseResult CarryStockToNewPeriod(tamra::db::Connection& c, const CloseInput& input, const Progress& progress = {});

// After a close: gives the space of the deleted rows back (SQLite; other kinds do it themselves).
// Runs outside any transaction; a failure leaves the database as it is.
void shrinkDatabase(tamra::db::Connection& c);

} // namespace tamra::periodclose
