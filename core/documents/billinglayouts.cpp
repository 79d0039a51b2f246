/*
 * Lays the billing note, the receipt and the bill list into a report as bands of positioned items.
 * The note and the receipt share helpers for the head, the five-column table and the total line,
 * then add their own customer lines and signature fields; the bill list is laid separately. Each
 * layout sets the title and page, adds its bands, and finally hands over the rows. Bill totals
 * arrive already computed and are not summed here, while the shop's lines are read from the shared
 * state during layout.
 */
#include "core/documents/billinglayouts.h"

#include "core/frames/reportwidgets.h"
#include "core/helpers.h"
#include "core/sharedstate.h"
#include "platform/report/mask.h"

namespace tamra::documents {

using namespace tamra::report;

namespace {

const Font kTitle{QStringLiteral("Angsana New"), 20, true};
const Font kBold{QStringLiteral("Angsana New"), 14, true};
const Font kBody{QStringLiteral("Angsana New"), 13, false};
// Letter width in millimetres less the two side margins, 205.74. It must agree with the 5.08 side
// margins that both bill documents set.
constexpr double kWidth = 215.9 - 2 * 5.08;

// A caption in the print's language.
struct Caption {
    // The pointers are not owned and are read as UTF-8. String literals live as long as the
    // program, which lets the static column tables keep them.
    const char* th;
    const char* en;
    QString in(bool english) const { return QString::fromUtf8(english ? en : th); }
};

// Title, number, date and the shop's lines: the head both bill documents share.
void documentHead(Band& h, const BillDocumentStyle& s, const Caption& title, const QString& key,
                  const Caption& dateCaption, const QString& blankDate, bool boldNumber) {
    const bool en = s.english;
    const ShopLines shop = shopLines();
    h.text("title", {0, 0, kWidth, 10}, title.in(en)).withFont(kTitle).withAlign(Align::Center);
    // The number and date use x 140 to 205 and the shop's lines x 0 to 135, so the two blocks
    // share the same heights without overlapping. Widening one means moving the other.
    h.text("no_caption", {140, 11, 14, 6}, Caption{"เลขที่", "No."}.in(en)).withFont(kBody);
    h.text("bill_no", {155, 11, 50, 6}, s.dashedKey ? printedBillNumber(key) : key)
        .withFont(boldNumber ? kBold : kBody);
    h.text("date_caption", {140, 17, 14, 6}, dateCaption.in(en)).withFont(kBody);
    // The callers pass a run of underscores, so the date is left to be written by hand.
    h.text("date_blank", {155, 17, 50, 6}, blankDate).withFont(kBody);
    h.text("shop_name", {0, 11, 135, 7}, shop.name).withFont(kBold);
    h.text("addr_caption", {0, 18, 14, 6}, Caption{"ที่อยู่", "Address."}.in(en)).withFont(kBody);
    h.text("shop_address", {14, 18, 121, 6}, shop.address).withFont(kBody);
    h.text("tel_caption", {0, 24, 14, 6}, Caption{"โทร.", "Tel"}.in(en)).withFont(kBody);
    h.text("shop_contact", {14, 24, 121, 6}, shop.contact).withFont(kBody);
}

// The horizontal extent of a table column, from the band's left edge. Frames use the full extent
// and texts are inset within it.
struct Column {
    Caption head;
    double left, width;
};

// The column heads over the documents and the detail band of one document.
void columnRow(Band& heads, Band& detail, const BillDocumentStyle& s, const Column (&cols)[5], bool mask) {
    // The order must match the caller's columns. The first entry is the running line number, not a
    // column of the rows; the names also become part of the item names, so they should differ from
    // one another.
    const QString fields[5] = {QStringLiteral("no"), s.numberField, s.dateField, s.dueField, s.totalField};
    for (int i = 0; i < 5; ++i) {
        const Column& c = cols[i];
        heads.frame(QStringLiteral("headframe_") + fields[i], {c.left, 0, c.width, 7});
        heads.text(QStringLiteral("head_") + fields[i], {c.left + 1, 0.5, c.width - 2, 6}, c.head.in(s.english))
            .withFont(kBold)
            .withAlign(Align::Center);
        // The detail frame is placed from the same numbers as its head, which keeps the vertical
        // lines continuous from the heads into the rows.
        detail.frame(QStringLiteral("frame_") + fields[i], {c.left, 0, c.width, 7});
    }
    // A column at 15 with width 60 gives a text box from 16 to 74, one unit clear of each frame
    // line.
    auto cell = [&](int i) { return QRectF(cols[i].left + 1, 0.5, cols[i].width - 2, 6); };
    detail.lineNumber("no", cell(0)).withFont(kBody).withAlign(Align::Center);
    // The reference is kept so that the mask can be added conditionally. The mask has room for
    // eleven characters in groups of four, one and six, which sets the kind digit apart; the
    // receipt passes false and gets no mask.
    Item& no = detail.field(s.numberField, cell(1), s.numberField).withFont(kBody);
    if (mask)
        no.withMask(QStringLiteral("####-#-######"));
    detail.field(s.dateField, cell(2), s.dateField).withFont(kBody);
    detail.field(s.dueField, cell(3), s.dueField).withFont(kBody);
    // Narrower than the other cells: the right-aligned amount ends two units before the frame
    // instead of one.
    detail.field(s.totalField, {cols[4].left + 1, 0.5, cols[4].width - 3, 6}, s.totalField)
        .withFont(kBody)
        .withAlign(Align::Right);
}

void totalLines(Band& f, const BillDocumentStyle& s, double billTotal) {
    // With wordsAboveZeroOnly a total of 0 leaves the words empty, but their frame and the numeric
    // total are still printed.
    const bool words = !s.wordsAboveZeroOnly || billTotal > 0;
    f.frame("words_frame", {0, 1, 120, 8});
    f.text("words", {1, 2, 118, 6}, words ? billAmountInWords(billTotal, s.english) : QString())
        .withFont(kBold)
        .withAlign(Align::Center);
    f.text("total_caption", {125, 2, 25, 6}, Caption{"รวมเงิน", "Total"}.in(s.english)).withFont(kBold);
    // This is the total handed in, so the caller must keep it in step with the rows it passes.
    f.text("bill_total", {150, 2, 40, 6}, formatFloat(billTotal, QStringLiteral("##,###,##0.00")))
        .withFont(kBold)
        .withAlign(Align::Right);
    if (!s.english)
        f.text("baht", {192, 2, 12, 6}, QStringLiteral("บาท")).withFont(kBold);
}

} // namespace

QString billAmountInWords(double total, bool english) {
    // Fixed notation with two decimals is needed because the default format would turn 1234567.5
    // into "1.23457e+06", which is no amount to spell out.
    const QString amount = QString::number(total, 'f', 2);
    return QStringLiteral("<") + (english ? BahtTextEnglish(amount) : BahtTextThai(amount)) + QStringLiteral(">");
}

void layBillingNote(Report& r, const BillPrintData& d, const BillDocumentStyle& s) {
    const bool en = s.english;
    const Caption title{"ใบวางบิล", "Billing Note"};
    r.title = title.in(en);
    r.page = PageSetup::letter().withMargins(9.906, 5.08, 9.906, 5.08);
    // The height is used up exactly: the purpose line starts at 44 and is 6 high. Another line
    // needs a taller band.
    Band& h = r.addBand(BandKind::PageHeader, 50);
    documentHead(h, s, title, d.billingKey, {"วันที่   ", "Date"}, QStringLiteral("______________________"), false);
    h.text("cust_caption", {0, 31, 30, 6}, Caption{"บริษัท/ห้าง/ร้าน", "Customer name"}.in(en)).withFont(kBody);
    h.text("cust_name", {30, 31, 170, 6}, d.customerName).withFont(kBold);
    h.text("from_caption", {0, 38, 25, 6}, Caption{"ได้รับบิลจาก", "Receive bill from"}.in(en)).withFont(kBody);
    h.text("from_name", {25, 38, 110, 6}, shopLines().name).withFont(kBold);
    h.text("purpose", {0, 44, 100, 6}, Caption{"เพื่อเตรียมเบิกจ่าย  ดังนี้", "For pay"}.in(en)).withFont(kBody);
    // Each column starts where the previous one ends, and the last ends at 205.7, just inside
    // kWidth. Both languages share the table, as the caption text is chosen only when the heads
    // are laid.
    static const Column cols[5] = {{{"ที่", "Item"}, 0, 15},
                                   {{"เลขที่ใบส่งของ", "Invoice No"}, 15, 60},
                                   {{"วันที่สั่งซื้อ", "Invoice Date"}, 75, 40},
                                   {{"กำหนดชำระ", "Due Date"}, 115, 40},
                                   {{"เป็นเงิน", "Total"}, 155, 50.7}};
    Band& heads = r.addBand(BandKind::ColumnHeader, 7); // printed once, above the first row
    Band& detail = r.addBand(BandKind::Detail, 7);
    columnRow(heads, detail, s, cols, true);
    // This test is what limits the heads to page 1. The receipt has no such test and uses a page
    // header band instead.
    heads.beforePrint = [](BandContext& c) { return c.pageNumber == 1; };
    // As a page footer, the total and signature lines keep their place at the foot of the page
    // however few rows there are. The total is that of the whole bill, not of one page.
    Band& f = r.addBand(BandKind::PageFooter, 40);
    totalLines(f, s, d.billTotal);
    f.text("pay_caption", {0, 14, 30, 6}, Caption{"นัดชำระวันที่", "Pay Date"}.in(en)).withFont(kBody);
    f.hline("pay_line", 30, 19, 60);
    f.hline("receiver_line", 10, 32, 60);
    f.text("receiver", {10, 33, 60, 6}, Caption{"ผู้รับบิล", "Recive By"}.in(en)).withFont(kBody).withAlign(Align::Center);
    f.hline("biller_line", 130, 32, 60);
    f.text("biller", {130, 33, 60, 6}, Caption{"ผู้วางบิล", "Send By"}.in(en)).withFont(kBody).withAlign(Align::Center);
    r.setRows(d.documents);
    whiteBands(r);
}

void layReceipt(Report& r, const BillPrintData& d, const BillDocumentStyle& s) {
    const bool en = s.english;
    const Caption title{"ใบเสร็จรับเงิน", "RECEIVE"};
    r.title = title.in(en);
    r.page = PageSetup::letter().withMargins(9.906, 5.08, 9.906, 5.08);
    // This one flag also selects the bold bill number and the date caption without trailing
    // blanks, besides the extra customer lines.
    const bool more = s.customerDetails;
    // The 12 extra units match the move of the purpose line from 50 to 62, so it ends 2 above the
    // band's bottom either way. Change both together.
    Band& h = r.addBand(BandKind::PageHeader, more ? 70 : 58);
    documentHead(h, s, title, d.billingKey, more ? Caption{"วันที่", "Date"} : Caption{"วันที่   ", "Date"},
                 QStringLiteral("________________________"), more);
    // The tax-id and branch captions are Thai in both languages.
    h.text("tax_caption", {0, 30, 45, 6}, QStringLiteral("เลขประจำตัวผู้เสียภาษี ")).withFont(kBody);
    h.text("tax_id", {45, 30, 80, 6}, shared().OfficeTaxId).withFont(kBody);
    h.text("cust_caption", {0, 37, 25, 6}, Caption{"ได้รับเงินจาก", "Bill to"}.in(en)).withFont(kBody);
    h.text("cust_name", {25, 37, 175, 6}, d.customerName).withFont(kBold);
    h.text("cust_addr_caption", {0, 43, 14, 6}, Caption{"ที่อยู่", "Address"}.in(en)).withFont(kBody);
    h.text("cust_address", {14, 43, 190, 6}, d.customerAddress).withFont(kBody);
    double y = 50;
    if (more) {
        h.text("cust_address2", {14, 49, 190, 6}, d.addressLine2).withFont(kBody);
        h.text("cust_tax_caption", {0, 55, 40, 6}, QStringLiteral("เลขประจำตัวผู้เสียภาษี")).withFont(kBody);
        h.text("cust_tax_id", {40, 55, 60, 6}, d.customerTaxId).withFont(kBody);
        h.text("cust_branch_caption", {105, 55, 12, 6}, QStringLiteral("สาขา")).withFont(kBody);
        h.text("cust_branch", {117, 55, 85, 6}, d.customerBranch).withFont(kBody);
        y = 62;
    }
    h.text("purpose", {0, y, 100, 6}, Caption{"ตามใบส่งของ / ใบกำกับภาษี  ดังนี้", "Description"}.in(en)).withFont(kBody);
    // Its columns also adjoin and end at 205.7, but the split differs from the billing note's to
    // give the longer number caption 65 units.
    static const Column cols[5] = {{{"ที่", "Item"}, 0, 15},
                                   {{"เลขที่ใบส่งของ/ใบกำกับภาษี", "Bill No."}, 15, 65},
                                   {{"วันที่สั่งซื้อ", "Invoice Date"}, 80, 38},
                                   {{"กำหนดชำระ", "Due Date"}, 118, 38},
                                   {{"เป็นเงิน", "Total"}, 156, 49.7}};
    // Added after the document head, so it follows that head.
    Band& heads = r.addBand(BandKind::PageHeader, 7); // repeated on every page
    Band& detail = r.addBand(BandKind::Detail, 7);
    columnRow(heads, detail, s, cols, false);
    Band& f = r.addBand(BandKind::PageFooter, 62);
    totalLines(f, s, d.billTotal);
    // Shortens the many body captions below; it captures the footer band and the language by
    // reference and is used only within this function.
    auto body = [&](const char* name, const QRectF& at, const Caption& c) {
        f.text(QString::fromLatin1(name), at, c.in(en)).withFont(kBody);
    };
    // An empty box to tick. At 13 to 17 it is centred on its caption, which runs from 12 to 18.
    f.frame("cash_box", {0, 13, 4, 4});
    body("cash", {6, 12, 30, 6}, {"เงินสด", "Cash"});
    f.frame("card_box", {40, 13, 4, 4});
    body("card", {46, 12, 30, 6}, {"บัตรเครดิต", "Credit Card"});
    f.frame("cheque_box", {80, 13, 4, 4});
    body("cheque", {86, 12, 50, 6}, {"เช็ค / ดราฟท์     เลขที่", "Cheque / Draft   No."});
    // The writing lines lie 5 below the top of their caption, here 17 against 12, so that they run
    // near the foot of the text.
    f.hline("cheque_line", 130, 17, 70);
    body("bank", {0, 20, 15, 6}, {"ธนาคาร", "Bank"});
    f.hline("bank_line", 15, 25, 50);
    body("branch", {68, 20, 10, 6}, {"สาขา", "Branch"});
    f.hline("branch_line", 78, 25, 40);
    body("dated", {120, 20, 15, 6}, {"ลงวันที่", "Date"});
    f.hline("dated_line", 135, 25, 65);
    body("amount", {0, 27, 20, 6}, {"จำนวนเงิน", "Amount"});
    f.hline("amount_line", 20, 32, 60);
    body("amount_baht", {82, 27, 12, 6}, {"บาท", "Bath"});
    f.hline("payee_line", 10, 44, 60);
    f.text("payee", {10, 45, 60, 6}, Caption{"ผู้รับเงิน", "Collecter"}.in(en)).withFont(kBody).withAlign(Align::Center);
    f.hline("manager_line", 130, 44, 60);
    f.text("manager", {130, 45, 60, 6}, Caption{"ผู้จัดการ", "Manager"}.in(en)).withFont(kBody).withAlign(Align::Center);
    // The note says that a receipt paid by cheque is complete only once the cheque has been
    // cashed. It has no English wording, so the English print gets a blank.
    body("note", {0, 53, kWidth, 6},
         {"หมายเหตุ  : ชำระเงินด้วยเช็ค ใบเสร็จนี้จะสมบูรณ์ต่อเมื่อ บริษัทฯ ได้นำเช็คขึ้นเงินจากธนาคารได้แล้ว", " "});
    r.setRows(d.documents);
    whiteBands(r);
}

void layBillList(Report& r, const QString& key, RowSet bills, double grandTotal, const BillListStyle& s) {
    const bool en = s.english;
    // Only the pointer of the chosen language is read. The style gives its captions and masks no
    // defaults, so the window has to set them.
    auto in = [en](const char* th, const char* english) { return QString::fromUtf8(en ? english : th); };
    r.title = in(s.title, s.titleEn);
    r.page = PageSetup::letter().withMargins(s.margins[0], s.margins[1], s.margins[2], s.margins[3]);
    // Taken from the style's own left and right margins, unlike the fixed width above. The amount
    // column hangs on the right edge and the name column ends at 147, so the side margins may
    // total at most 23.9 before the two overlap.
    const double width = 215.9 - s.margins[1] - s.margins[3];
    // For the key "06703112345" the English line is "Month 03 Year 2567". The fixed "25" suits
    // Buddhist-era years 2500 to 2599. One key supplies the period for the whole list, even if the
    // bills span several months.
    const QString period = en ? QStringLiteral("Month ") + key.mid(3, 2) + QStringLiteral(" Year 25") + key.mid(1, 2)
                              : billPeriodLine(key);
    Band& h = r.addBand(BandKind::PageHeader, 26);
    h.text("title", {0, 0, width, 10}, r.title).withFont(kTitle).withAlign(Align::Center);
    h.text("period", {0, 10, width, 7}, period).withFont(kBold).withAlign(Align::Center);
    h.text("head_no", {0, 19, 12, 6}, in("ที่", "Item")).withFont(kBold);
    h.text("head_pbill", {12, 19, 45, 6}, in("เลขใบวางบิล", "Bill No")).withFont(kBold);
    h.text("head_name", {57, 19, 90, 6}, in(s.nameHead, s.nameHeadEn)).withFont(kBold);
    h.text("head_amount", {width - 45, 19, 45, 6}, in("จำนวนเงิน", "Total")).withFont(kBold).withAlign(Align::Right);
    h.hline("head_line", 0, 25.5, width);
    Band& d = r.addBand(BandKind::Detail, 6.5);
    d.lineNumber("no", {0, 0, 12, 6}).withFont(kBody);
    d.field(s.keyField, {12, 0, 45, 6}, s.keyField).withFont(kBody);
    d.field(s.nameField, {57, 0, 90, 6}, s.nameField).withFont(kBody);
    d.field(s.amountField, {width - 45, 0, 45, 6}, s.amountField)
        .withMask(QString::fromLatin1(s.amountMask))
        .withFont(kBody)
        .withAlign(Align::Right);
    // A summary band follows the last row, so the grand total is printed once, unlike the page
    // number in the footer.
    Band& sum = r.addBand(BandKind::Summary, 9);
    sum.hline("sum_line", 0, 0.5, width);
    sum.text("sum_caption", {width - 95, 1.5, 40, 6}, in("รวมเป็นเงิน", "Grand Total")).withFont(kBold);
    sum.text("grand_total", {width - 45, 1.5, 45, 6}, formatFloat(grandTotal, QString::fromLatin1(s.totalMask)))
        .withFont(kBold)
        .withAlign(Align::Right);
    Band& f = r.addBand(BandKind::PageFooter, 7);
    // The %1 stays in the caption as the place for the page number.
    f.pageNumber("page", {width - 45, 1, 45, 6}, in("หน้า %1", "Page %1")).withFont(kBody).withAlign(Align::Right);
    // The rows were taken by value and are moved on, so bills must not be read after this.
    r.setRows(std::move(bills));
    whiteBands(r);
}

} // namespace tamra::documents
