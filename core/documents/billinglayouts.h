#pragma once
// The printed bills every billing window shares: the billing note and the receipt of the bill in
// focus, and the list of the bills processed. They print the rows the window hands them and
// query nothing; a style says how one window's prints differ (language, the rows' columns, how
// the number and the words are printed, the receipt's customer lines, the list's captions).
#include "core/documents/billtexts.h"
#include "platform/report/report.h"

namespace tamra::documents {

// How a window's billing note and receipt print.
struct BillDocumentStyle {
    bool english = false;
    // The columns of BillPrintData::documents: the document number, its date, due date and total.
    QString numberField, dateField, dueField = QStringLiteral("due_date"), totalField;
    bool dashedKey = false;          // the billing key printed as "0-67-03-1-12345"
    bool wordsAboveZeroOnly = false; // a bill of 0 or less prints no amount in words
    bool customerDetails = false;    // the receipt's address line 2, customer tax id and branch
};

// How a window's bill list prints.
struct BillListStyle {
    bool english = false;
    const char *title, *titleEn;
    const char *nameHead, *nameHeadEn; // the partner column
    double margins[4];                 // top, left, bottom, right
    const char* amountMask;            // the bills' amounts
    const char* totalMask;             // the grand total
    // The columns of the rows: the billing key, the partner name and the amount.
    QString keyField, nameField = QStringLiteral("cust_name"), amountField = QStringLiteral("amount");
};

// The amount in words between "<" and ">", Thai or English.
QString billAmountInWords(double total, bool english);

// The layouts, laid into an empty report.
void layBillingNote(tamra::report::Report& r, const BillPrintData& data, const BillDocumentStyle& style);
void layReceipt(tamra::report::Report& r, const BillPrintData& data, const BillDocumentStyle& style);
// The period line comes from the billing key of the bill in focus.
void layBillList(tamra::report::Report& r, const QString& keyInFocus, tamra::report::RowSet bills,
                 double grandTotal, const BillListStyle& style);

} // namespace tamra::documents
