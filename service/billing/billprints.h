#pragma once
// The prints of repair billing: the billing note and the receipt of one bill, and the report of
// the whole billing run. They print what the billing window hands them and query nothing.
#include "platform/report/report.h"

namespace tamra::service {

struct BillPrintData {
    QString pbill;           // billing key of the bill in focus
    QString custName;        // its customer name
    QString custAddress;     // receipt only: the address line of the customer of the job in focus
    tamra::report::RowSet jobs; // serv_no, serv_date, due_date, total
    double billTotal = 0;
};

class TprnBill1Serv : public tamra::report::Report {
public:
    explicit TprnBill1Serv(const BillPrintData& data);
};

class TReceiptServ : public tamra::report::Report {
public:
    explicit TReceiptServ(const BillPrintData& data);
};

// bills: pbill, cust_name, amount.
class TrBillREServ : public tamra::report::Report {
public:
    TrBillREServ(const QString& pbillInFocus, tamra::report::RowSet bills, double grandTotal);
};

} // namespace tamra::service
