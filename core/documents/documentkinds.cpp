/*
 * Holds the one table of document kinds and hands out a reference to it. The counters walk it by
 * index and take table, column, prefix and digit from the same row, so a row must be complete in
 * itself.
 */
#include "core/documents/documentkinds.h"

namespace tamra::documents {

const std::array<DocumentKind, DocumentKindCount>& documentKinds() {
    // Built on the first call and kept until the program ends, so references to it stay valid.
    // Kinds 5 and 6 share a prefix column, as do 7 and 8, and only the digit separates their
    // heads. The two service rows both carry 0 in front, so that value cannot identify them.
    static const std::array<DocumentKind, DocumentKindCount> kinds{{
        {1, "ใบจำหน่าย เหมาจ่าย", "Tmobile", "invoice", "invoice1", "inv_no", "que_inv_n", "PREFIX1", false, '1', 0, 1, "customer"},
        {2, "ใบจำหน่าย มูลค่าเพิ่ม", "Tmobile", "invoice", "invoice1", "inv_no", "que_inv_v", "PREFIX2", false, '2', 7, 1, "customer"},
        {3, "ใบนำเข้า เหมาจ่าย", "Tinstock", "order0", "order1", "inv_no", "que_ord_n", "PREFIX3", false, '3', 0, 2, "supply"},
        {4, "ใบนำเข้า มูลค่าเพิ่ม", "Tinstock", "order0", "order1", "inv_no", "que_ord_v", "PREFIX4", false, '4', 7, 2, "supply"},
        {5, "ใบสั่งซื้อ เหมาจ่าย", "Tinstock", "tmpord", "tmpord1", "inv_no", "que_quo2_n", "PREFIX5", false, '5', 0, 0, "supply"},
        {6, "ใบสั่งซื้อ มูลค่าเพิ่ม", "Tinstock", "tmpord", "tmpord1", "inv_no", "que_quo2_v", "PREFIX5", false, '6', 7, 0, "supply"},
        {7, "ใบเสนอราคา เหมาจ่าย", "Tmobile", "quotation", "quotation1", "inv_no", "que_quo_n", "PREFIX7", false, '7', 0, 4, "customer"},
        {8, "ใบเสนอราคา มูลค่าเพิ่ม", "Tmobile", "quotation", "quotation1", "inv_no", "que_quo_v", "PREFIX7", false, '8', 7, 4, "customer"},
        {0, "ใบซ่อม เหมาจ่าย", "TServ_Pro_Wide", "service", "service1", "serv_no", "que_srv_n", "prefix1", true, '1', 0, 1, "customer"},
        {0, "ใบซ่อม มูลค่าเพิ่ม", "TServ_Pro_Wide", "service", "service1", "serv_no", "que_srv_v", "prefix2", true, '2', 7, 1, "customer"},
    }};
    return kinds;
}

} // namespace tamra::documents
