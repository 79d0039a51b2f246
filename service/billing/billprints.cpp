/*
 * Binds the repair-job columns to the common billing layouts; each constructor lays out its whole
 * report at once from the data it is handed.
 */
#include "billprints.h"

#include "core/documents/billinglayouts.h"

namespace tamra::service {

using namespace tamra::report;
using namespace tamra::documents;

namespace {

BillDocumentStyle jobStyle() {
    BillDocumentStyle s;
    s.numberField = QStringLiteral("serv_no");
    s.dateField = QStringLiteral("serv_date");
    s.totalField = QStringLiteral("total");
    // Set for both the note and the receipt, so one bill's key prints alike on the two.
    s.dashedKey = true;
    return s;
}

} // namespace

TprnBill1Serv::TprnBill1Serv(const BillPrintData& d) {
    layBillingNote(*this, d, jobStyle());
}

TReceiptServ::TReceiptServ(const BillPrintData& d) {
    layReceipt(*this, d, jobStyle());
}

TrBillREServ::TrBillREServ(const QString& pbillInFocus, RowSet bills, double grandTotal) {
    static const BillListStyle style{false,           "รายงานการ วางบิล", "รายงานการ วางบิล", "ชื่อลูกค้า", "ชื่อลูกค้า",
                                     {10, 10, 10, 10}, "###,###,###.00",   "##,###,##0.00",   QStringLiteral("pbill")};
    // The rows are taken by value and moved on, which spares a second copy.
    layBillList(*this, pbillInFocus, std::move(bills), grandTotal, style);
}

} // namespace tamra::service
