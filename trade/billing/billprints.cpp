/*
 * Each report constructor makes one call to a shared layout function, which gets the report
 * itself, the rows or bill data passed in, and a style built here. The billing note and the
 * receipt share one invoice style; the two billing lists differ only in their list style. No data
 * is fetched or computed at this point.
 */
#include "trade/billing/billprints.h"

#include "core/documents/billinglayouts.h"

namespace tamra::trade {

using namespace tamra::documents;
using tamra::report::RowSet;

namespace {

// The field names must match those the bill data carries, since the layouts get them only as
// strings.
BillDocumentStyle invoiceStyle(bool english) {
    BillDocumentStyle s;
    s.english = english;
    s.numberField = QStringLiteral("inv_no");
    s.dateField = QStringLiteral("inv_date");
    s.totalField = QStringLiteral("sum_total");
    s.wordsAboveZeroOnly = true;
    s.customerDetails = true;
    return s;
}

// The language choice counts only for the supplier list; the other branch ignores it and holds
// Thai text in both caption positions.
BillListStyle listStyle(bool supplier, bool english) {
    if (supplier)
        return {english,           "รายงานรับ วางบิล", "Report Planning Bill", "ชื่อผู้ขาย", "Supply",
                {9.906, 5.08, 9.906, 5.08}, "###,###,###.00", "##,###,##0.00", QStringLiteral("p_bill")};
    return {false,            "รายงานการ วางบิล", "รายงานการ วางบิล", "ชื่อลูกค้า", "ชื่อลูกค้า",
            {10, 10, 10, 10}, "###,###,##0.00",   "###,###,##0.00",   QStringLiteral("p_bill")};
}

} // namespace

TprnBill2::TprnBill2(const BillPrintData& d, bool english) {
    layBillingNote(*this, d, invoiceStyle(english));
}

TReceipt_add::TReceipt_add(const BillPrintData& d, bool english) {
    layReceipt(*this, d, invoiceStyle(english));
}

TrBillRE::TrBillRE(const QString& keyInFocus, RowSet groups, double grandTotal) {
    layBillList(*this, keyInFocus, std::move(groups), grandTotal, listStyle(false, false));
}

TrPbill1::TrPbill1(const QString& keyInFocus, RowSet groups, double grandTotal, bool english) {
    layBillList(*this, keyInFocus, std::move(groups), grandTotal, listStyle(true, english));
}

} // namespace tamra::trade
