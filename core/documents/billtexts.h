#pragma once
// What a bill prints besides its rows: the bill number and period made from the billing key,
// the shop's lines and the customer's address line, and the data a billing window hands to its
// billing note and receipt.
#include "platform/report/report.h"

#include <QString>

namespace tamra::documents {

// "0-67-03-1-12345": characters 1, 2-3, 4-5, 6 and 7-11 of the billing key.
QString printedBillNumber(const QString& billingKey);
// Month name of "01".."12"; anything else is December, as the printed report has it.
QString thaiMonthName(const QString& month);
// "เดือน มีนาคม พ.ศ. 2567" from the billing key of the bill in focus.
QString billPeriodLine(const QString& billingKey);

struct ShopLines {
    QString name, address, contact;
};
// The shop's name, address and contact lines from the shared state.
ShopLines shopLines();
// A customer's address line: cust_add1, then cust_add2, cust_add4 and cust_zip when not empty.
QString customerAddressLine(const QString& add1, const QString& add2, const QString& add4, const QString& zip);

// A bill as its billing note and receipt print it.
struct BillPrintData {
    QString billingKey;      // of the bill in focus
    QString customerName;    // its customer name
    QString customerAddress; // receipt only: the customer's address line
    QString addressLine2, customerTaxId, customerBranch; // receipt only, where the window prints them
    tamra::report::RowSet documents; // number, date, due date, total under the table's column names
    double billTotal = 0;
};

} // namespace tamra::documents
