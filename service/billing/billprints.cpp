#include "billprints.h"

#include "core/helpers.h"
#include "core/frames/reportwidgets.h"
#include "core/sharedstate.h"
#include "platform/report/mask.h"

namespace tamra::service {

using namespace tamra::report;
using namespace tamra::documents;

namespace {

const Font kTitle{QStringLiteral("Angsana New"), 20, true};
const Font kBold{QStringLiteral("Angsana New"), 14, true};
const Font kBody{QStringLiteral("Angsana New"), 13, false};
constexpr double kWidth = 215.9 - 2 * 5.08;

QString inWords(double total) {
    return QStringLiteral("<") + BahtTextThai(QString::number(total, 'f', 2)) + QStringLiteral(">");
}

// Title, number, date and the shop's lines: the head both bill documents share.
void documentHead(Band& h, const QString& title, const QString& pbill, const QString& blankDate) {
    const ShopLines shop = shopLines();
    h.text("title", {0, 0, kWidth, 10}, title).withFont(kTitle).withAlign(Align::Center);
    h.text("no_caption", {140, 11, 14, 6}, QStringLiteral("เลขที่")).withFont(kBody);
    h.text("bill_no", {155, 11, 50, 6}, printedBillNumber(pbill)).withFont(kBody);
    h.text("date_caption", {140, 17, 14, 6}, QStringLiteral("วันที่   ")).withFont(kBody);
    h.text("date_blank", {155, 17, 50, 6}, blankDate).withFont(kBody);
    h.text("shop_name", {0, 11, 135, 7}, shop.name).withFont(kBold);
    h.text("addr_caption", {0, 18, 14, 6}, QStringLiteral("ที่อยู่")).withFont(kBody);
    h.text("shop_address", {14, 18, 121, 6}, shop.address).withFont(kBody);
    h.text("tel_caption", {0, 24, 14, 6}, QStringLiteral("โทร.")).withFont(kBody);
    h.text("shop_contact", {14, 24, 121, 6}, shop.contact).withFont(kBody);
}

struct Column {
    const char* name;
    const char* head;
    double left, width;
};

void columnRow(Band& heads, Band& detail, const Column (&cols)[5], bool mask) {
    for (const Column& c : cols) {
        heads.frame(QStringLiteral("headframe_") + c.name, {c.left, 0, c.width, 7});
        heads.text(QStringLiteral("head_") + c.name, {c.left + 1, 0.5, c.width - 2, 6}, QString::fromUtf8(c.head))
            .withFont(kBold)
            .withAlign(Align::Center);
        detail.frame(QStringLiteral("frame_") + c.name, {c.left, 0, c.width, 7});
    }
    detail.lineNumber("no", {cols[0].left + 1, 0.5, cols[0].width - 2, 6}).withFont(kBody).withAlign(Align::Center);
    Item& no = detail.field("serv_no", {cols[1].left + 1, 0.5, cols[1].width - 2, 6}, "serv_no").withFont(kBody);
    if (mask)
        no.withMask(QStringLiteral("####-#-######"));
    detail.field("serv_date", {cols[2].left + 1, 0.5, cols[2].width - 2, 6}, "serv_date").withFont(kBody);
    detail.field("due_date", {cols[3].left + 1, 0.5, cols[3].width - 2, 6}, "due_date").withFont(kBody);
    detail.field("total", {cols[4].left + 1, 0.5, cols[4].width - 3, 6}, "total").withFont(kBody).withAlign(Align::Right);
}

void totalLines(Band& f, double billTotal) {
    f.frame("words_frame", {0, 1, 120, 8});
    f.text("words", {1, 2, 118, 6}, inWords(billTotal)).withFont(kBold).withAlign(Align::Center);
    f.text("total_caption", {125, 2, 25, 6}, QStringLiteral("รวมเงิน")).withFont(kBold);
    f.text("bill_total", {150, 2, 40, 6}, formatFloat(billTotal, QStringLiteral("##,###,##0.00")))
        .withFont(kBold)
        .withAlign(Align::Right);
    f.text("baht", {192, 2, 12, 6}, QStringLiteral("บาท")).withFont(kBold);
}

} // namespace

TprnBill1Serv::TprnBill1Serv(const BillPrintData& d) {
    title = QStringLiteral("ใบวางบิล");
    page = PageSetup::letter().withMargins(9.906, 5.08, 9.906, 5.08);
    Band& h = addBand(BandKind::PageHeader, 50);
    documentHead(h, QStringLiteral("ใบวางบิล"), d.billingKey, QStringLiteral("______________________"));
    h.text("cust_caption", {0, 31, 30, 6}, QStringLiteral("บริษัท/ห้าง/ร้าน")).withFont(kBody);
    h.text("cust_name", {30, 31, 170, 6}, d.customerName).withFont(kBold);
    h.text("from_caption", {0, 38, 25, 6}, QStringLiteral("ได้รับบิลจาก")).withFont(kBody);
    h.text("from_name", {25, 38, 110, 6}, shopLines().name).withFont(kBody);
    h.text("purpose", {0, 44, 100, 6}, QStringLiteral("เพื่อเตรียมเบิกจ่าย  ดังนี้")).withFont(kBody);
    static const Column cols[5] = {{"no", "ที่", 0, 15},
                                   {"serv_no", "เลขที่ใบส่งของ", 15, 60},
                                   {"serv_date", "วันที่สั่งซื้อ", 75, 40},
                                   {"due_date", "กำหนดชำระ", 115, 40},
                                   {"total", "เป็นเงิน", 155, 50.7}};
    Band& heads = addBand(BandKind::ColumnHeader, 7); // printed once, above the first row
    Band& detail = addBand(BandKind::Detail, 7);
    columnRow(heads, detail, cols, true);
    heads.beforePrint = [](BandContext& c) { return c.pageNumber == 1; };
    Band& f = addBand(BandKind::PageFooter, 40);
    totalLines(f, d.billTotal);
    f.text("pay_caption", {0, 14, 30, 6}, QStringLiteral("นัดชำระวันที่")).withFont(kBody);
    f.hline("pay_line", 30, 19, 60);
    f.hline("receiver_line", 10, 32, 60);
    f.text("receiver", {10, 33, 60, 6}, QStringLiteral("ผู้รับบิล")).withFont(kBody).withAlign(Align::Center);
    f.hline("biller_line", 130, 32, 60);
    f.text("biller", {130, 33, 60, 6}, QStringLiteral("ผู้วางบิล")).withFont(kBody).withAlign(Align::Center);
    setRows(d.documents);
    whiteBands(*this);
}

TReceiptServ::TReceiptServ(const BillPrintData& d) {
    title = QStringLiteral("ใบเสร็จรับเงิน");
    page = PageSetup::letter().withMargins(9.906, 5.08, 9.906, 5.08);
    Band& h = addBand(BandKind::PageHeader, 58);
    documentHead(h, QStringLiteral("ใบเสร็จรับเงิน"), d.billingKey, QStringLiteral("________________________"));
    h.text("tax_caption", {0, 30, 45, 6}, QStringLiteral("เลขประจำตัวผู้เสียภาษี ")).withFont(kBody);
    h.text("tax_id", {45, 30, 80, 6}, shared().OfficeTaxId).withFont(kBody);
    h.text("cust_caption", {0, 37, 25, 6}, QStringLiteral("ได้รับเงินจาก")).withFont(kBody);
    h.text("cust_name", {25, 37, 175, 6}, d.customerName).withFont(kBold);
    h.text("cust_addr_caption", {0, 43, 14, 6}, QStringLiteral("ที่อยู่")).withFont(kBody);
    h.text("cust_address", {14, 43, 190, 6}, d.customerAddress).withFont(kBody);
    h.text("purpose", {0, 50, 100, 6}, QStringLiteral("ตามใบส่งของ / ใบกำกับภาษี  ดังนี้")).withFont(kBody);
    static const Column cols[5] = {{"no", "ที่", 0, 15},
                                   {"serv_no", "เลขที่ใบส่งของ/ใบกำกับภาษี", 15, 65},
                                   {"serv_date", "วันที่สั่งซื้อ", 80, 38},
                                   {"due_date", "กำหนดชำระ", 118, 38},
                                   {"total", "เป็นเงิน", 156, 49.7}};
    Band& heads = addBand(BandKind::PageHeader, 7); // repeated on every page
    Band& detail = addBand(BandKind::Detail, 7);
    columnRow(heads, detail, cols, false);
    Band& f = addBand(BandKind::PageFooter, 62);
    totalLines(f, d.billTotal);
    f.frame("cash_box", {0, 13, 4, 4});
    f.text("cash", {6, 12, 30, 6}, QStringLiteral("เงินสด")).withFont(kBody);
    f.frame("card_box", {40, 13, 4, 4});
    f.text("card", {46, 12, 30, 6}, QStringLiteral("บัตรเครดิต")).withFont(kBody);
    f.frame("cheque_box", {80, 13, 4, 4});
    f.text("cheque", {86, 12, 50, 6}, QStringLiteral("เช็ค / ดราฟท์     เลขที่")).withFont(kBody);
    f.hline("cheque_line", 130, 17, 70);
    f.text("bank", {0, 20, 15, 6}, QStringLiteral("ธนาคาร")).withFont(kBody);
    f.hline("bank_line", 15, 25, 50);
    f.text("branch", {68, 20, 10, 6}, QStringLiteral("สาขา")).withFont(kBody);
    f.hline("branch_line", 78, 25, 40);
    f.text("dated", {120, 20, 15, 6}, QStringLiteral("ลงวันที่")).withFont(kBody);
    f.hline("dated_line", 135, 25, 65);
    f.text("amount", {0, 27, 20, 6}, QStringLiteral("จำนวนเงิน")).withFont(kBody);
    f.hline("amount_line", 20, 32, 60);
    f.text("amount_baht", {82, 27, 12, 6}, QStringLiteral("บาท")).withFont(kBody);
    f.hline("payee_line", 10, 44, 60);
    f.text("payee", {10, 45, 60, 6}, QStringLiteral("ผู้รับเงิน")).withFont(kBody).withAlign(Align::Center);
    f.hline("manager_line", 130, 44, 60);
    f.text("manager", {130, 45, 60, 6}, QStringLiteral("ผู้จัดการ")).withFont(kBody).withAlign(Align::Center);
    f.text("note", {0, 53, kWidth, 6},
           QStringLiteral("หมายเหตุ  : ชำระเงินด้วยเช็ค ใบเสร็จนี้จะสมบูรณ์ต่อเมื่อ บริษัทฯ ได้นำเช็คขึ้นเงินจากธนาคารได้แล้ว"))
        .withFont(kBody);
    setRows(d.documents);
    whiteBands(*this);
}

TrBillREServ::TrBillREServ(const QString& pbillInFocus, RowSet bills, double grandTotal) {
    title = QStringLiteral("รายงานการ วางบิล");
    page = PageSetup::letter().withMargins(10, 10, 10, 10);
    const double width = 215.9 - 20;
    Band& h = addBand(BandKind::PageHeader, 26);
    h.text("title", {0, 0, width, 10}, QStringLiteral("รายงานการ วางบิล")).withFont(kTitle).withAlign(Align::Center);
    h.text("period", {0, 10, width, 7}, billPeriodLine(pbillInFocus)).withFont(kBold).withAlign(Align::Center);
    h.text("head_no", {0, 19, 12, 6}, QStringLiteral("ที่")).withFont(kBold);
    h.text("head_pbill", {12, 19, 45, 6}, QStringLiteral("เลขใบวางบิล")).withFont(kBold);
    h.text("head_name", {57, 19, 90, 6}, QStringLiteral("ชื่อลูกค้า")).withFont(kBold);
    h.text("head_amount", {150, 19, 45, 6}, QStringLiteral("จำนวนเงิน")).withFont(kBold).withAlign(Align::Right);
    h.hline("head_line", 0, 25.5, width);
    Band& d = addBand(BandKind::Detail, 6.5);
    d.lineNumber("no", {0, 0, 12, 6}).withFont(kBody);
    d.field("pbill", {12, 0, 45, 6}, "pbill").withFont(kBody);
    d.field("cust_name", {57, 0, 90, 6}, "cust_name").withFont(kBody);
    d.field("amount", {150, 0, 45, 6}, "amount").withMask(QStringLiteral("###,###,###.00")).withFont(kBody).withAlign(Align::Right);
    Band& s = addBand(BandKind::Summary, 9);
    s.hline("sum_line", 0, 0.5, width);
    s.text("sum_caption", {100, 1.5, 40, 6}, QStringLiteral("รวมเป็นเงิน")).withFont(kBold);
    s.text("grand_total", {150, 1.5, 45, 6}, formatFloat(grandTotal, QStringLiteral("##,###,##0.00")))
        .withFont(kBold)
        .withAlign(Align::Right);
    Band& f = addBand(BandKind::PageFooter, 7);
    f.pageNumber("page", {150, 1, 45, 6}, QStringLiteral("หน้า %1")).withFont(kBody).withAlign(Align::Right);
    setRows(std::move(bills));
    whiteBands(*this);
}

} // namespace tamra::service
