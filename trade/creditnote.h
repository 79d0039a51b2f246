#pragma once
// Credit notes: invoice rows of type "0" numbered in the kind-2 series beside the tax invoices,
// each line crediting a quantity of one line of a document of that series. The totals of a
// credit note, the amounts of a credited line, and the writes of the credit-note window: a line
// saved or deleted with its header totals, a new credit note, and the carry-over that credits a
// whole document and carries its lines to a new credit note, each in one transaction.
#include "trade/docheader.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tamra::trade {

// The kind whose series, counter and tables credit notes share (the tax invoices').
const DocumentKind& creditNoteKind();
// inv_type of a credit note.
inline const QString CreditNoteType = QStringLiteral("0");

// One invoice1 row as the credit-note window reads and writes it.
struct CreditLine {
    qlonglong key = 0; // auto; 0 for a line not yet stored
    QString inv_no, of_no, inv_date, inv_time, inv_ref, cust_no, pro_no, pro_name, attrib, attrib2, pro_unit,
        warn_date, v_status, p_bill, cut_stock;
    double pro_qty = 0, pro_sale = 0, pro_result = 0, unit_price = 0, earn = 0, discount = 0, price = 0,
           s_price = 0, tax_rate = 0, tax = 0, old_total = 0, total = 0, stk_post = 0;
    int fg_bill = 0;
};

// An amount as the screens show it ("##,###,##0.00").
QString creditMoney(double amount);

// VAT of an amount at a rate: VAT mode "1" prices include VAT, any other adds it.
struct VatSplit {
    double tax = 0, total = 0;
};
VatSplit vatOf(double amount, double rate, const QString& vatMode);

// The totals bar of a credit note.
struct CreditNoteFigures {
    double former = 0;  // the value of the credited documents
    double correct = 0; // former value plus the credit
    double credit = 0;  // the credited amounts, less their VAT where prices include VAT
    double vat = 0;
    double net = 0; // credit plus VAT
};
// The totals over the lines in their order. Each credited document (inv_ref) counts its value
// (documentValue) once, however its lines follow each other. Each line's VAT follows its own
// VAT mode (v_status), the window's vatMode where the line has none.
CreditNoteFigures CreditNoteTotals(const std::vector<CreditLine>& lines, const QString& vatMode,
                                   const std::function<double(const QString&)>& documentValue);

// The amounts of a line crediting `credited` pieces (a positive number) at the line's unit
// price, discount and VAT rate, with the window's VAT mode written as the line's own.
void creditAmounts(CreditLine& line, double credited, const QString& vatMode);

// The lines of a document in their order (auto).
std::vector<CreditLine> readCreditLines(tamra::db::Connection& c, const QString& number);
// The value of a document: the sum of its lines' amounts.
double documentValue(tamra::db::Connection& c, const QString& number);
// The totals of a document from its stored lines.
CreditNoteFigures storedTotals(tamra::db::Connection& c, const QString& number, const QString& vatMode);

// The customer columns of a header that TradeHeader does not carry.
struct CardAndBirth {
    QString cust_card, cust_birth;
};

// A credit-note line saved (added when its key is 0, else updated) or deleted, with the header
// totals from the stored lines, in one transaction: the header row is locked first and must be
// a credit note; the line write and the totals update must each change exactly one row. False:
// nothing was written (another workstation's change or lock; the lock message).
bool saveCreditLine(tamra::db::Connection& c, const CreditLine& line, const QString& vatMode);
bool deleteCreditLine(tamra::db::Connection& c, const QString& number, qlonglong key, const QString& vatMode);

// A new credit-note header: the number taken under the que row's lock and the row inserted,
// with the customer's card and birth date, committed together.
HeaderSave insertCreditNote(tamra::db::Connection& c, const QString& head, const DocNumber& built,
                            TradeHeader header, const CardAndBirth& customer);

// A source line as the window showed it.
struct ShownLine {
    qlonglong key = 0;
    double pro_qty = 0;
};
// The carry-over of a whole document to a new credit note, in one transaction: the que row is
// locked and the number taken, then the source header row locked; its lines must be those the
// window showed, each still holding the quantity shown. The new header takes the source's
// customer, salesperson, term, due date and reference data, the date `today`; each line is
// copied to it and cleared in the source; both headers' totals come from their own lines.
// Saved: the new number. Locked: another workstation changed the source or held a lock (nothing
// written). Refused: the number was refused.
HeaderSave carryOver(tamra::db::Connection& c, const QString& head, const DocNumber& built, const QString& source,
                     const std::vector<ShownLine>& shown, const QString& today, const QString& vatMode);

} // namespace tamra::trade
