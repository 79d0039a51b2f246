#pragma once
// The header of a trade document: its stored columns, the checks of a header save in their
// order, the payment status and billing key it is saved with, the save of a new or edited
// header in one transaction, and the reads that load a document by its position or number.
#include "trade/docnumbers.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tamra::trade {

// The header columns the document windows write, in their order.
struct TradeHeader {
    QString inv_no, of_no, ret_no, ref_bill, p_bill, inv_type, inv_date, inv_time, warn_date, ret_date;
    QString cust_no, cust_name, sale_no, sale_name, ref_order;
    double tax_rate = 0, total = 0, tax = 0, sum_total = 0;
    QString due_date, get_bill;
    int fg_bill = 0;
    QString get_money;
    int fg_money = 0;
    QString money_ok;
    int fg_ok = 0;
    QString cust_cre;
    double cust_disc = 0, earn = 0, discount = 0;
    QString fp, fg_end, fg_bye;

    // Equal apart from the totals, which every line save rewrites, and the billing status.
    bool sameApartFromTotals(const TradeHeader& other) const;
};

// The messages of the header checks, by window.
struct HeaderCheckTexts {
    QString date, emptyTerm, salesperson, wrongTerm, partner;
};
HeaderCheckTexts headerCheckTexts(bool purchase, bool english);

// The first failed check of a header save, in order: date, empty term, salesperson; then the
// term's code and the partner together (both messages when both fail).
struct HeaderCheck {
    QStringList messages;
    bool focusTerm = false; // a term that is no code moves the focus to the term field
    bool ok() const { return messages.isEmpty(); }
};
HeaderCheck checkHeader(const QString& date, const QString& term, const QString& salesperson,
                        const QString& partnerCode, const HeaderCheckTexts& texts);

// The payment status a header is saved with: money received for a cash term (Thai or English).
int paymentStatusOfTerm(const QString& term);

// The kind's documents: count, position and the number at a position, in number order, on the
// key's range for the series head.
int documentCount(tamra::db::Connection& c, const DocumentKind& kind, const QString& head);
QString numberAtPosition(tamra::db::Connection& c, const DocumentKind& kind, const QString& head, int position);
int positionOf(tamra::db::Connection& c, const DocumentKind& kind, const QString& head, const QString& number);
std::optional<TradeHeader> readHeader(tamra::db::Connection& c, const DocumentKind& kind, const QString& number);

// A header save's outcome: saved under the number, refused (the number: the save's message) or
// failed for another workstation's change (the lock message).
struct HeaderSave {
    enum class Outcome { Saved, Refused, Locked };
    Outcome outcome = Outcome::Refused;
    QString number;
};
// A new header: the number taken under the que row's lock and the row inserted, committed
// together. The header's inv_no and p_bill are given from the number taken.
HeaderSave insertHeader(tamra::db::Connection& c, const DocumentKind& kind, const QString& head,
                        const DocNumber& built, TradeHeader header);
// Inserts the header row as it stands, inside the caller's transaction.
void insertHeaderRow(tamra::db::Connection& c, const DocumentKind& kind, const TradeHeader& header);
// An edited header: the row locked and read again; refused with the lock message when it is
// gone or another workstation changed it since `asRead` (totals and billing status apart). The payment status is
// written only when the credit term changed. Throws DbError when the database refuses.
HeaderSave updateHeader(tamra::db::Connection& c, const DocumentKind& kind, const TradeHeader& header,
                        const TradeHeader& asRead);

} // namespace tamra::trade
