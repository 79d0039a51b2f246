// The return slips and repair bills.
#include "service/documents/repairdesign.h"

#include "platform/report/mask.h"

namespace tamra::service::design {

// Builds header, detail and footer for all return slips. The heights of header and footer are
// known only after their content is placed, so both bands start at 0 and are set at the end of
// their part. Texts left empty are filled by prepareReturn under the same names.
void buildReturn(Report& r, const RepairLayout& l) {
    const bool half = l.halfLetter;
    const double ln = half ? 4.5 : kLine; // line pitch: the short slips are tighter
    // A text's box keeps a whole line's height even where the lines stand closer, so that the
    // vowels and tone marks below a Thai line are not cut off at the box.
    const double box = kLine;
    Band& h = r.addBand(BandKind::PageHeader, 0);
    shopBlock(h, l, false, true);
    h.text(QStringLiteral("title"), {135, 0, 70, 9}, {}).withFont(kTitle).withAlign(Align::Right);
    // Either flag creates the item; whether a job really shows it is settled in prepareReturn.
    if (l.barcodeFollowsSetting || l.barcodeAlways)
        h.barcode(QStringLiteral("barcode"), {150, 10, kBarcodeWidth, 8}, Symbology::Code39, {})
            .withDigits(false)
            .optional();
    double y = 19;
    pair(h, "capNo", QStringLiteral("เลขที่"), l.part5 ? "jobNo" : "serv_no", 150, y, 15, 40);
    pair(h, "capDate", l.part5 ? QStringLiteral("วันที่") : QStringLiteral("วันที่คืน"), "recv_date", 150, y + ln,
         22, 33);
    // Goes back up for the left column, which ends at 145, while the right column starts at 150.
    // The date there sits at 19 + ln, so 23.5 on a short slip.
    y = 26;
    h.hline(QStringLiteral("ruleHead"), 0, y, 145);
    y += 1;
    if (l.part5) {
        pair(h, "capCustNo", QStringLiteral("รหัสลูกค้า"), "custNoAttn", 0, y, 20, 120);
        y += ln;
    }
    pair(h, "capCust", QString::fromUtf8(l.customerCaption), "cust_name", 0, y, 25, 115);
    y += ln;
    pair(h, "capCustTaxId", QStringLiteral("เลขประจำตัวผู้เสียภาษี"), "cust_card", 0, y, 35, 60);
    // Shares its line with the tax number on the left, so y advances below whether or not it is
    // printed.
    if (l.technician)
        pair(h, "capTechnician", l.part5 ? QStringLiteral("ช่าง") : QStringLiteral("รหัสช่าง"), "maker_no", 150,
             y, 18, 37);
    y += ln;
    h.text(QStringLiteral("custAddress"), {0, y, 145, box}, {}).withFont(kText);
    // The comparison goes through QByteArray to compare the text; two plain char pointers would
    // compare addresses. TrOut55form meets both conditions of the first test. A layout with the
    // same customer caption but with a technician keeps the short wording.
    pair(h, "capCredit",
         l.customerCaption == QByteArray("ลูกค้า") && !l.technician ? QStringLiteral("กำหนดชำระเงิน")
         : l.part5 ? QStringLiteral("กำหนดชำระเงิน")
                   : QStringLiteral("เครดิต"),
         "cust_cre", 150, y, 25, 30);
    y += ln;
    h.text(QStringLiteral("custContact"), {0, y, 145, box}, {}).withFont(kText);
    pair(h, "capDue", (l.part5 || !l.technician) ? QStringLiteral("วันครบกำหนด") : QStringLiteral("กำหนดชำระ"),
         "due_date", 150, y, 25, 30);
    y += ln;
    if (l.part5) {
        pair(h, "capRef", QStringLiteral("อ้างถึง"), "ser_no1", 0, y, 15, 120);
        y += ln;
    }
    if (l.itemBlock) {
        pair(h, "capType", QStringLiteral("เพื่อชำระค่าซ่อม"), "type", 0, y, 28, 60);
        pair(h, "capBrand", QStringLiteral("ยี่ห้อ"), "brand", 90, y, 12, 45);
        y += ln;
        // The serial number beside it uses the same line, so without a model the left half stays
        // empty and nothing moves up.
        if (l.model)
            pair(h, "capModel", QStringLiteral("รุ่น"), "model", 0, y, 28, 60);
        pair(h, "capSerial", QStringLiteral("เลขเครื่อง/SN:"), "ser_no1", 90, y, 24, 60);
        y += ln;
        if (l.repairLog) {
            h.text(QStringLiteral("capRepairLog"), {0, y, 28, box}, QStringLiteral("อาการที่ซ่อม"))
                .withFont(kText);
            const bool oneLine = l.body == ReturnBody::TotalsOnly;
            h.richText(QStringLiteral("rem2"), {28, y, 175, oneLine ? box : 3 * ln}, {}).withFont(kText);
            // Has to match the height chosen for the text above, one line or three, or the column
            // rule would cut through it.
            y += oneLine ? ln : 3 * ln;
        }
    }
    y += 1;
    h.hline(QStringLiteral("ruleColsTop"), 0, y, kWidth);
    struct Col {
        const char* cap;
        const char* text;
        double x, w;
    };
    std::vector<Col> cols;
    // Picks the longer caption for the line number column on short slips that list parts; TrOut7
    // is excluded by name further down.
    const bool shortNo = half && l.body != ReturnBody::TotalsOnly;
    // Must be tested before part5, since TPrnDOPart5_sum is both and would otherwise get the seven
    // part columns.
    if (l.body == ReturnBody::Summary)
        cols = {{"capColName", "รายการ", 0, 170}, {"capColSum", "จำนวนเงิน", 170, 35.74}};
    else if (l.part5)
        cols = {{"capColCode", "รหัสสินค้า", 0, 30},      {"capColName", "รายการ", 30, 75},
                {"capColQty", "จำนวน", 105, 18},       {"capColUnit", "หน่วย", 123, 15},
                {"capColPrice", "ราคา/หน่วย", 138, 25}, {"capColDisc", "ลด%", 163, 12},
                {"capColSum", "จำนวนเงิน", 175, 30.74}};
    else
        cols = {
            {"capColNo", shortNo && QLatin1String(l.name) != QLatin1String("TrOut7") ? "ลำดับ" : "ที่", 0, 12},
            {"capColName", "รายการ", 12, 93},
            {"capColQty", "จำนวน", 105, 18},
            {"capColUnit", "หน่วย", 123, 15},
            {"capColPrice", "ราคา/หน่วย", 138, 25},
            {"capColDisc", half ? "ส่วนลด%" : "ลด %", 163, 14},
            {"capColSum", "รวม", 177, 28.74}};
    // For TotalsOnly the two column rules are still drawn, with an empty strip between them.
    if (l.body != ReturnBody::TotalsOnly)
        for (const Col& c : cols)
            h.text(QLatin1String(c.cap), {c.x, y + 0.5, c.w, box}, QString::fromUtf8(c.text))
                .withAlign(Align::Center)
                .withFont(kText);
    y += ln + 1;
    // The summary row stands in the header, under its two column captions, and the detail band
    // stays empty. The remark takes the second of the two lines added to y.
    if (l.body == ReturnBody::Summary) {
        h.text(QStringLiteral("summaryType"), {2, y, 168, box}, {}).withFont(kText);
        h.text(QStringLiteral("summarySum"), {170, y, 35.74, box}, {})
            .withMask(QStringLiteral("##,###,##0.00"))
            .withAlign(Align::Right)
            .withFont(kText);
        pair(h, "capSummaryRemark", QStringLiteral("หมายเหตุ"), "summaryRemark", 2, y + ln, 16, 150, kSmall);
        y += 2 * ln;
    }
    h.hline(QStringLiteral("ruleColsBottom"), 0, y, kWidth);
    // Closes the header just below its last rule, however many optional lines were placed above.
    h.height = y + 0.5;

    // Rows are ln apart while their boxes are kLine high, so on short slips a box reaches into the
    // next row on purpose. The band exists for every body; without fields it only takes up space
    // for each row.
    Band& d = r.addBand(BandKind::Detail, ln);
    if (l.body == ReturnBody::Lines) {
        const QString money = QStringLiteral("###,###,##0.00");
        // The first column is the part number, 30 wide, or a counted line number, 12 wide; x below
        // follows the same choice.
        if (l.part5)
            d.field(QStringLiteral("spr_no"), {0, 0, 30, box}, QStringLiteral("spr_no")).withFont(kText);
        else
            d.lineNumber(QStringLiteral("lineNo"), {0, 0, 12, box}).withAlign(Align::Center).withFont(kText);
        const double x = l.part5 ? 30 : 12;
        // The width is worked out so that both variants end at the quantity column: 31 + 74 and 13
        // + 92 are both 105.
        d.field(QStringLiteral("descrip"), {x + 1, 0, 104 - x, box}, QStringLiteral("descrip"))
            .withFont(kText);
        d.field(QStringLiteral("qty"), {105, 0, 18, box}, QStringLiteral("qty"))
            .withAlign(Align::Right)
            .withFont(kText);
        d.field(QStringLiteral("u_name"), {124, 0, 14, box}, QStringLiteral("u_name")).withFont(kText);
        d.field(QStringLiteral("p_peru"), {138, 0, 25, box}, QStringLiteral("p_peru"))
            .withMask(money)
            .withAlign(Align::Right)
            .withFont(kText);
        d.field(QStringLiteral("disc"), {163, 0, 12, box}, QStringLiteral("disc"))
            .withAlign(Align::Right)
            .withFont(kText);
        d.field(QStringLiteral("sum"), {175, 0, 30.74, box}, QStringLiteral("sum"))
            .withMask(money)
            .withAlign(Align::Right)
            .withFont(kText);
    }

    Band& f = r.addBand(BandKind::PageFooter, 0);
    double fy = 0;
    // With no part lines to print, the appointment comes first in the footer and pushes everything
    // else down by one line. In the other bodies it follows the remark, so only one item of this
    // name is created.
    if (l.appointment && l.body == ReturnBody::TotalsOnly) {
        f.text(QStringLiteral("appointment"), {0, fy, 140, box}, {}).withFont(kText);
        fy += ln;
    }
    f.hline(QStringLiteral("ruleTotals"), 0, fy, kWidth);
    const double tx = 135, tw = 40, vx = 175, vw = 30.74;
    const QString grandCaption = l.part5 ? QStringLiteral("รวมเงินทั้งสิ้น")
                                 : QLatin1String(l.name) == QLatin1String("TrOut2")
                                     ? QStringLiteral("ยอดรวม")
                                     : QStringLiteral("รวมทั้งสิ้น");
    const bool shortTotals = l.totals == TotalsRule::Short;
    // ShortSum differs from Short here: it has its own caption for the sum, but takes the long
    // wording for the discount because shortTotals is false.
    const QString sumCaption = l.part5                            ? QStringLiteral("รวมเงิน ")
                               : l.totals == TotalsRule::ShortSum ? QStringLiteral("เป็นเงิน")
                                                                  : QStringLiteral("รวม");
    const QString discCaption = shortTotals ? QStringLiteral("ลด") : QStringLiteral("ส่วนลด");
    const QString netCaption = l.part5 ? QStringLiteral("ราคาหลังหักส่วนลด") : QStringLiteral("ราคาสุทธิ");
    struct Line {
        const char* cap;
        QString caption;
        const char* value;
    };
    // All five lines are placed every time and prepareReturn hides those that don't apply.
    // Positions are fixed, so a hidden line leaves a gap instead of moving the others up.
    const Line lines[] = {{"capSum", sumCaption, "totalSum"},
                          {"capDiscount", discCaption, "totalDiscount"},
                          {"capNet", netCaption, "totalNet"},
                          {"capVat", QStringLiteral("ภาษี"), "totalVat"},
                          {"capGrand", grandCaption, "totalGrand"}};
    double ly = fy + 0.5;
    for (const Line& tl : lines) {
        f.text(QLatin1String(tl.cap), {tx, ly, tw, box}, tl.caption).withFont(kText);
        f.text(QLatin1String(tl.value), {vx, ly, vw, kLine}, {})
            .withAlign(Align::Right)
            .withFont(tl.value == QByteArray("totalGrand") ? kBold : kText);
        // Rate and percent sign go inside the caption's own box, at 147 to 159 and 159 to 164,
        // before the amounts start at 175.
        if (tl.value == QByteArray("totalVat")) {
            f.text(QStringLiteral("taxRate"), {tx + 12, ly, 12, box}, {})
                .withAlign(Align::Right)
                .withFont(kText);
            f.text(QStringLiteral("capVatPercent"), {tx + 24, ly, 5, box}, QStringLiteral("%"))
                .withFont(kText);
        }
        ly += ln;
    }
    f.text(QStringLiteral("words"), {0, fy + 0.5, 130, kBoldLine}, {}).withFont(kBold);
    // A second running position, for the left side only; ly keeps the end of the totals on the
    // right. Both are needed to place the signatures and to size the band.
    double ry = fy + ln + 1;
    // Summary and part5 slips are left out because they show the remark elsewhere, as
    // summaryRemark and footerRemark.
    if (l.remark && l.body != ReturnBody::Summary && !l.part5) { // the delivery-note form has its footer line
        const bool captioned =
            !half || QLatin1String(l.name) == QLatin1String("TrOut7") || l.body == ReturnBody::TotalsOnly;
        if (captioned)
            f.text(QStringLiteral("capRemark"), {0, ry, 16, box}, QStringLiteral("หมายเหตุ")).withFont(kSmall);
        // Without a caption the text starts at the left edge instead of after the 16 units kept
        // for it.
        f.text(QStringLiteral("remark"), {captioned ? 16.0 : 0.0, ry, 114, box}, {}).withFont(kSmall);
        ry += ln;
    }
    if (l.appointment && l.body != ReturnBody::TotalsOnly) {
        f.text(QStringLiteral("appointment"), {0, ry, 130, box}, {}).withFont(kText);
        ry += ln;
    }
    // Adds three lines, which push the signatures down; TPrnCreNote switches the block off.
    if (l.paymentBlock) {
        f.text(QStringLiteral("payTitle"), {0, ry, 25, box}, QStringLiteral("ชำระเงินโดย")).withFont(kText);
        f.text(QStringLiteral("payCash"), {25, ry, 25, box}, QStringLiteral("[  ] เงินสด")).withFont(kText);
        f.text(QStringLiteral("payCard"), {50, ry, 80, box},
               QStringLiteral("[  ] บัตรเครดิต .............................."))
            .withFont(kText);
        ry += ln;
        f.text(QStringLiteral("payCheque"), {25, ry, 105, box},
               QStringLiteral("[  ] เช็คธนาคาร ........................ เลขที่ .................."))
            .withFont(kText);
        ry += ln;
        f.text(QStringLiteral("payNote"), {0, ry, 130, box},
               QStringLiteral("การชำระด้วยเช็ค กรุณาขีดคร่อมและสั่งจ่ายในนามบริษัทเท่านั้น"))
            .withFont(kSmall);
        ry += ln;
    }
    // The short slips sign beside the totals, the long ones under them.
    ry = half ? ry + 7 : std::max(ry, ly) + 10;
    // The totals begin at 135, so 130 keeps the signatures of a short slip clear of them. With a
    // remark line and no appointment ry is 10 + 7 = 17, while the totals run down to 23, so the
    // two do stand side by side.
    const double signWidth = half ? 130 : kWidth;
    std::vector<std::pair<const char*, const char*>> signs; // item, caption
    if (l.part5)
        signs = {{"sigReceiver", "ผู้รับของ"},
                 {"sigSender", "ผู้ส่งของ"},
                 {"capPayee", "ผู้รับเงิน"},
                 {"sigAuthority", "ผู้มีอำนาจ"}};
    else if (QLatin1String(l.name) == QLatin1String("TrOut2"))
        signs = {{"capInspector", "ผู้ตรวจซ่อม"}, {"capPayee", "ผู้รับเงิน"}, {"capCustomerSign", "ลายเซ็นลูกค้า"}};
    else if (l.body == ReturnBody::TotalsOnly)
        signs = {{"capPayee", "ผู้รับเงิน"},
                 {"capReturned", "ได้รับสินค้าคืนโดยถูกต้องแล้ว"},
                 {"capGoodsReceiver", "ผู้รับสินค้า"}};
    else
        signs = {{"capPayee", "ผู้รับเงิน"}, {"capGoodsReceiver", "ผู้รับสินค้า"}};
    // The width is shared equally, and no branch above leaves the list empty. Two signatures on a
    // short slip get 65 each, with lines from 5 to 60 and from 70 to 125.
    const double sw = signWidth / signs.size();
    for (size_t i = 0; i < signs.size(); ++i) {
        f.hline(QStringLiteral("signLine%1").arg(i), i * sw + 5, ry, sw - 10);
        f.text(QLatin1String(signs[i].first), {i * sw, ry + 0.5, sw, box}, QString::fromUtf8(signs[i].second))
            .withAlign(Align::Center)
            .withFont(kSmall);
    }
    // The remark goes under the signature captions, and ry moves on so that the height below
    // includes it.
    if (l.part5) {
        f.text(QStringLiteral("footerRemark"), {0, ry + ln + 1, kWidth, box}, {}).withFont(kSmall);
        ry += ln;
    }
    // Whichever side reaches lower decides. In the short slip with ry at 17, the signatures need
    // 22.5 and the totals 25, so the band becomes 25.
    f.height = std::max(ry + ln + 1, ly + 2);
}

// Fills the items that buildReturn left empty, hides those that don't apply and chooses the rows.
// The returned mode comes from the job's paper code; the argument does not affect it.
bool prepareReturn(Report& r, const RepairLayout& l, const RepairPrintValues& v, const RepairData& d,
                   bool dataOnly) {
    // The families read the code differently. For part5 everything except "1" is blank paper; for
    // the others only "0" is. An empty code therefore means blank paper for part5 and the
    // pre-printed form for the rest.
    const bool blankPaper = l.part5 ? d.blank != QStringLiteral("1") : d.blank == QStringLiteral("0");
    const bool formMode = !blankPaper;
    const VatTest test = formMode ? l.vatForm : l.vatBlank;
    // For TrOut2 on blank paper this looks at the tax system, on the form at f_per1. A text that
    // is not a number converts to 0 and fails the test.
    const bool vatTest = test == VatTest::F ? firstRowText(d.serv, "f_per1").toDouble() > 0
                                            : v.taxSystem == QStringLiteral("1");
    setItemText(r, QStringLiteral("title"),
                l.fixedTitle ? QString::fromUtf8(l.fixedTitle)
                             : firstRowText(d.serv, vatTest ? "line3" : "line2"));
    // Only "0" switches the barcode off; an empty setting still prints it.
    const bool barcode = l.barcodeAlways || (l.barcodeFollowsSetting &&
                                             firstRowText(d.serv, "prn_barcode") != QStringLiteral("0"));
    if (!barcode)
        setItemVisible(r, QStringLiteral("barcode"), false);
    // part5 enters this branch although the test inside skips it. If it fell through to the other
    // branch instead, its date caption would be overwritten by the category wording.
    if (l.itemBlock || l.part5) { // captions by category
        static const char* const dates2[] = {"วันที่ส่งคืน", "วันที่ส่งมอบ", "วันที่ส่งคืน"};
        static const char* const serials2[] = {"เลขทะเบียน", "หมายเลข", "เลขเครื่อง/SN:"};
        static const char* const dates4[] = {"วันที่คืน", "วันที่", "วันที่คืน"};
        static const char* const serials4[] = {"เลขทะเบียน", "หมายเลข", "หมายเลข"};
        // The tables have three entries, so category 3 and an unknown category keep the captions
        // from buildReturn.
        if (!l.part5 && d.category >= 0 && d.category <= 2) {
            const bool two = QLatin1String(l.name) == QLatin1String("TrOut2");
            setItemText(r, QStringLiteral("capDate"), QString::fromUtf8((two ? dates2 : dates4)[d.category]));
            setItemText(r, QStringLiteral("capSerial"),
                        QString::fromUtf8((two ? serials2 : serials4)[d.category]));
        }
    } else if (d.category >= 0 && d.category <= 2) {
        static const char* const dates[] = {"วันที่คืน", "วันที่", "วันที่คืน"};
        setItemText(r, QStringLiteral("capDate"), QString::fromUtf8(dates[d.category]));
    }
    // Serve to decide which totals lines appear. Apart from the printed rate, the amounts below
    // come from v.
    const double taxRate = firstRowNumber(d.job, "tax"), discount = firstRowNumber(d.job, "discount");
    const TotalsLines t = totalsLines(l.totals, blankPaper, vatTest, taxRate, discount);
    setItemText(r, QStringLiteral("totalSum"), moneyText(v.lineSum));
    setItemText(r, QStringLiteral("totalDiscount"), moneyText(v.billDiscount));
    // The net is worked out here, for example 1000 less 50 is 950; VAT and grand total are taken
    // as already calculated.
    setItemText(r, QStringLiteral("totalNet"), moneyText(v.lineSum - v.billDiscount));
    setItemText(r, QStringLiteral("totalVat"), moneyText(v.vatSum));
    setItemText(r, QStringLiteral("taxRate"),
                l.part5 ? firstRowText(d.job, "tax") : formatFloat(taxRate, QStringLiteral("##.#")));
    setItemText(r, QStringLiteral("totalGrand"), moneyText(v.grandTotal));
    setItemText(r, QStringLiteral("words"), amountInWords(v.grandTotal));
    const QString remark = l.remark ? v.returnRemark : QString();
    setItemText(r, QStringLiteral("remark"), remark);
    // The Summary body already shows the remark under its summary row, so the footer copy is
    // emptied to avoid printing it twice.
    setItemText(r, QStringLiteral("footerRemark"), l.body == ReturnBody::Summary ? QString() : remark);
    setItemText(r, QStringLiteral("summaryRemark"), remark);
    setItemText(r, QStringLiteral("summaryType"), firstRowText(d.job, "type"));
    setItemText(r, QStringLiteral("summarySum"), moneyText(firstRowNumber(d.job, "sum")));
    setItemText(r, QStringLiteral("appointment"),
                appointmentLine(firstRowText(d.job, "next_date"), firstRowText(d.job, "next_time"),
                                firstRowText(d.job, "next_serv")));
    // Print mode, then the totals d.lines.
    dataOnly = formMode;
    // The amount depends only on the totals rule, its caption also on the paper, because the form
    // has the captions printed on it. The grand total is not passed through here, so its amount
    // shows whatever the totals rule says.
    const auto line = [&](const char* cap, const char* value, bool on) {
        setItemVisible(r, QLatin1String(value), on);
        setItemVisible(r, QLatin1String(cap), on && blankPaper);
    };
    line("capSum", "totalSum", t.sum);
    line("capDiscount", "totalDiscount", t.discount);
    line("capNet", "totalNet", t.net);
    line("capVat", "totalVat", t.vat);
    // The percent sign plays the caption's part for the rate: on the form the rate prints without
    // it.
    line("capVatPercent", "taxRate", t.vat);
    if (l.body == ReturnBody::Lines)
        r.setRows(d.lines);
    else if (l.body == ReturnBody::Summary) {
        // One empty row per part line under the summary row.
        RowSet empty(QStringList{}, {});
        // Three part lines give three empty rows, so the detail takes as much space as the part
        // lines would.
        for (int i = 0; i < d.lines.count(); ++i)
            empty.append({});
        r.setRows(empty);
    } else {
        // TotalsOnly has no line fields, so the job's own row is all it needs.
        r.setRows(d.jobRow());
    }
    return dataOnly;
}

} // namespace tamra::service::design
