#pragma once
// Rules of repair billing and collection: the bill list and a bill's jobs for a range of due
// dates, the payment-status save, and the texts the billing prints make from them.
#include "core/frames/reportframe.h"

#include <vector>

namespace tamra::service {

// Payment status of a job (fg_ok): 0 not yet handled, 1 money received, 2 awaiting collection.
enum class PaymentStatus { NotHandled = 0, Received = 1, Awaiting = 2 };

struct BillFilter {
    QString fromKey, toKey; // due-date keys "yyyymmdd"
    QString kindDigit;      // "1" delivery-note jobs, "2" tax-invoice jobs
    int status = 0;         // PaymentStatus listed
};

// One row per billing key (a customer whose name changed between jobs does not split it), with
// the key's customer code and name and the amount of its jobs that are not billed (FG_BILL not 1,
// NULL counting as not billed), each job's total rounded to two decimals.
ReportQuery billListQuery(tamra::db::DbKind kind, const BillFilter& filter);
// The jobs of one billing key that count in its amount.
ReportQuery billJobsQuery(tamra::db::DbKind kind, const QString& pbill, const BillFilter& filter);

// A money amount rounded to two decimals, and sums that run exactly in ten-thousandths.
qint64 moneyUnits(double amount);
double unitsToMoney(qint64 units);

struct ListedJob {
    QString servNo;
    int status = 0; // fg_ok as listed
};
// Gives every listed job the new status in one transaction. A job whose status is no longer the
// listed one (changed at another workstation) or that is gone fails the save and nothing is
// changed. Throws DbError then.
void saveBillStatus(tamra::db::Connection& connection, const std::vector<ListedJob>& jobs, int newStatus);

// "0-67-03-1-12345": characters 1, 2-3, 4-5, 6 and 7-11 of the billing key.
QString printedBillNumber(const QString& pbill);
// Month name of "01".."12"; anything else is December, as the printed report has it.
QString thaiMonthName(const QString& month);
// "เดือน มีนาคม พ.ศ. 2567" from the billing key of the bill in focus.
QString billPeriodLine(const QString& pbill);

struct ShopLines {
    QString name, address, contact;
};
// The shop's name, address and contact lines from the shared state.
ShopLines shopLines();
// A customer's address line: cust_add1, then cust_add2, cust_add4 and cust_zip when not empty.
QString customerAddressLine(const QString& add1, const QString& add2, const QString& add4, const QString& zip);

} // namespace tamra::service
