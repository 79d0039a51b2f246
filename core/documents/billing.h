#pragma once
// Billing and collection of documents: the billing key that groups a partner's documents of one
// kind falling due in one month, the bill list and a bill's documents for a range of due
// dates, and the payment-status save. The table and its columns are parameters, so repair jobs
// and trade documents are billed by the same rules.
#include "core/frames/reportframe.h"

#include <vector>

namespace tamra::documents {

// The billing key: "0", characters 9 and 10 of the date (the last two digits of its Buddhist-era
// year), characters 4 and 5 (its month), the kind digit (the fifth character of the number) and
// the partner code. A blank date gives four blanks.
QString billingKey(const QString& date, const QString& number, const QString& partnerCode);

// Payment status of a document (fg_ok): 0 not yet handled, 1 money received, 2 awaiting collection.
enum class PaymentStatus { NotHandled = 0, Received = 1, Awaiting = 2 };

// A table billed by its key: its name and the columns the billing reads. The table also holds
// cust_no, cust_name, due_date, fg_ok and FG_BILL.
struct BillingTable {
    QString table;
    QString key;    // the billing key
    QString number; // the document number
    QString date;   // the document date
    QString total;  // the amount billed
    // How a period picks its bills: by the documents' due dates, or by the due month the billing
    // key names (its characters 2 to 5, "yymm").
    enum class Period { DueDate, KeyMonth };
    Period period = Period::DueDate;
    bool amountCountsBilled = false; // a bill's amount counts its billed documents (never listed) too
    bool byName = false;             // bills in customer-name order, else in key order
    bool roundsDocuments = true;     // each document's total rounded to two decimals before it is summed
};

struct BillFilter {
    QString fromKey, toKey; // due-date keys "yyyymmdd", or "yymm" for a table billed by key month
    QString kindDigit;      // the fifth character of the number
    int status = 0;         // PaymentStatus listed
};

// One row per billing key (a customer whose name changed between documents does not split it),
// with the key's customer code and name and the amount of its documents that are not billed
// (FG_BILL not 1, NULL counting as not billed, unless the table counts them), each document's
// total rounded to two decimals where the table says so.
ReportQuery billListQuery(tamra::db::DbKind kind, const BillingTable& table, const BillFilter& filter);
// The documents of one billing key that count in its amount and are not billed: number, date,
// due date, total, status and customer code, under the table's own column names. A table billed
// by key month lists the key's documents whatever their due dates.
ReportQuery billJobsQuery(tamra::db::DbKind kind, const BillingTable& table, const QString& key,
                          const BillFilter& filter);

// A document as the bill listed it.
struct ListedDocument {
    QString number;
    int status = 0;   // fg_ok as listed
    double total = 0; // its total as listed
};
enum class BillStatusSave { Saved, StatusChanged, TotalChanged };
// Gives every listed document the new status in one transaction. A document whose status is no
// longer the listed one or that is gone (StatusChanged), or whose total is no longer the listed
// one to the satang (TotalChanged: another workstation changed its lines), fails the save and
// nothing is changed. Throws DbError when the database refuses a statement.
BillStatusSave saveBillStatus(tamra::db::Connection& connection, const BillingTable& table,
                              const std::vector<ListedDocument>& documents, int newStatus);

} // namespace tamra::documents
