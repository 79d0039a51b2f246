#pragma once
// The prints of the trade billing windows: the billing note and the receipt of the group in
// focus, the sales billing list and the supplier bill list. They print the rows the window
// hands them when they are created and query nothing.
#include "core/documents/billtexts.h"
#include "platform/report/report.h"

namespace tamra::trade {

using tamra::documents::BillPrintData;

class TprnBill2 : public tamra::report::Report {
public:
    TprnBill2(const BillPrintData& data, bool english);
};

class TReceipt_add : public tamra::report::Report {
public:
    TReceipt_add(const BillPrintData& data, bool english);
};

// groups: p_bill, cust_name, amount; the period line from the key of the group in focus.
class TrBillRE : public tamra::report::Report {
public:
    TrBillRE(const QString& keyInFocus, tamra::report::RowSet groups, double grandTotal);
};

class TrPbill1 : public tamra::report::Report {
public:
    TrPbill1(const QString& keyInFocus, tamra::report::RowSet groups, double grandTotal, bool english);
};

} // namespace tamra::trade
