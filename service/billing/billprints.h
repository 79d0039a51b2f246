#pragma once
// The prints of repair billing: the billing note and the receipt of one bill, and the report of
// the whole billing run. They print what the billing window hands them and query nothing.
#include "core/documents/billtexts.h"
#include "platform/report/report.h"

namespace tamra::service {

using tamra::documents::BillPrintData;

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
