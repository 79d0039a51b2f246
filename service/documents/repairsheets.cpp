// The job sheets and the repair quotation.
#include "service/documents/repairdesign.h"

namespace tamra::service::design {

// Lays out the header, one detail line and the signature footer for both variants of the sheet;
// l.customerAndTechnician decides which optional rows exist at all. Items created with empty text
// are placeholders that get their content by name, as prepareJobSheet does with "technician", so
// renaming an item means changing it there too.
void buildJobSheet(Report& r, const RepairLayout& l) {
    Band& h = r.addBand(BandKind::PageHeader, 0);
    // The height 9 - kEdge makes the barcode end at 9 wherever kEdge puts its top, which leaves
    // one unit free above the number row at 10.
    h.barcode(QStringLiteral("barcode"), {150, kEdge, kBarcodeWidth, 9 - kEdge}, Symbology::Code39, {})
        .withDigits(false)
        .optional();
    pair(h, "capNo", QStringLiteral("เลขที่"), "serv_no", 150, 10, 14, 41);
    pair(h, "capDate", QStringLiteral("วันที่"), "serv_date", 150, 10 + kLine, 14, 41);
    shopBlock(h, l, true, false);
    // y is a running cursor: whatever is added below starts at y and then moves it on. Skipping an
    // optional block therefore closes the gap by itself, and the band height can only be set once
    // the last row is placed.
    double y = 30;
    if (l.customerAndTechnician) {
        pair(h, "technicianName", QStringLiteral("ชื่อช่าง"), "maker_name", 0, y, 16, 80);
        pair(h, "capTechnician", QStringLiteral("รหัสช่าง"), "maker_no", 100, y, 16, 40);
        y += kLine;
    }
    h.hline(QStringLiteral("ruleShop"), 0, y, kWidth);
    y += 1;
    if (l.customerAndTechnician) {
        // customerBlock returns the y below what it placed, so its result has to replace the
        // cursor; otherwise the task heading would be drawn over the customer rows.
        y = customerBlock(h, QStringLiteral("ลูกค้า"), y, {16, 100, 130, 50});
    }
    h.text(QStringLiteral("capTaskHeading"), {0, y, 100, kLine},
           QStringLiteral("รายละเอียดงานที่ต้องตรวจ / บริการ"))
        .withFont(kBold);
    // The heading's box ends at x = 100, so the rule starts there and runs at half the line
    // height, filling the rest of the same row.
    if (l.customerAndTechnician)
        h.hline(QStringLiteral("ruleTaskHeading"), 100, y + kLine / 2, kWidth - 100);
    y += kLine;
    h.text(QStringLiteral("dataNumberCaption"), {0, y, 16, kLine}, QStringLiteral("หมายเลข")).withFont(kText);
    h.text(QStringLiteral("ser_no1"), {16, y, 80, kLine}, {}).withFont(kText);
    h.text(QStringLiteral("dataTypeCaption"), {100, y, 14, kLine}, QStringLiteral("สินค้า")).withFont(kText);
    h.text(QStringLiteral("type"), {114, y, 90, kLine}, {}).withFont(kText);
    y += kLine;
    h.text(QStringLiteral("dataBrandCaption"), {0, y, 16, kLine}, QStringLiteral("ยี่ห้อ")).withFont(kText);
    h.text(QStringLiteral("brand"), {16, y, 80, kLine}, {}).withFont(kText);
    h.text(QStringLiteral("dataModelCaption"), {100, y, 14, kLine}, QStringLiteral("รุ่น")).withFont(kText);
    h.text(QStringLiteral("model"), {114, y, 90, kLine}, {}).withFont(kText);
    y += kLine;
    h.hline(QStringLiteral("dataRuleCols"), 0, y, kWidth);
    // The column headings start at 0, 15 and 40, and the detail cells below use the same three
    // positions. Moving a column means changing both bands.
    h.text(QStringLiteral("dataColNo"), {0, y + 0.5, 15, kLine}, QStringLiteral("ลำดับ"))
        .withAlign(Align::Center)
        .withFont(kText);
    h.text(QStringLiteral("dataColCode"), {15, y + 0.5, 25, kLine}, QStringLiteral("รหัสงาน")).withFont(kText);
    h.text(QStringLiteral("dataColName"), {40, y + 0.5, 160, kLine}, QStringLiteral("ชื่องาน")).withFont(kText);
    // Replaces the 0 given to addBand. The headings start at y + 0.5 and are kLine high, so the
    // extra 1 leaves half a unit under them before the first task row.
    h.height = y + kLine + 1;

    // This band is one line high and describes a single task; job_no and job_name name columns of
    // the rows that prepareJobSheet hands over with setRows.
    Band& d = r.addBand(BandKind::Detail, kLine);
    d.lineNumber(QStringLiteral("lineNo"), {0, 0, 15, kLine}).withAlign(Align::Center).withFont(kText);
    d.field(QStringLiteral("job_no"), {15, 0, 25, kLine}, QStringLiteral("job_no")).withFont(kText);
    d.field(QStringLiteral("job_name"), {40, 0, 165, kLine}, QStringLiteral("job_name")).withFont(kText);

    Band& f = r.addBand(BandKind::PageFooter, 22);
    f.hline(QStringLiteral("signOrdererLine"), 10, 10, 70);
    f.text(QStringLiteral("capOrderer"), {10, 10.5, 70, kLine}, QStringLiteral("ผู้สั่งงาน"))
        .withAlign(Align::Center)
        .withFont(kText);
    f.hline(QStringLiteral("dataTechnicianLine"), 125, 10, 70);
    // Only the variant without the customer and technician rows has a caption under this signature
    // line. It takes the place at 10.5, and the name in brackets then moves one kLine lower; with
    // no caption the name itself sits at 10.5.
    if (!l.customerAndTechnician)
        f.text(QStringLiteral("capTechnicianSign"), {125, 10.5, 70, kLine}, QStringLiteral("ช่าง / ผู้ปฏิบัติงาน"))
            .withAlign(Align::Center)
            .withFont(kText);
    f.text(QStringLiteral("technician"), {125, l.customerAndTechnician ? 10.5 : 10.5 + kLine, 70, kLine}, {})
        .withAlign(Align::Center)
        .withFont(kText);
}

// Builds one full design holding each row a quotation may need. Unlike the job sheet it has no
// optional blocks: l only supplies the x positions of the shop lines, and prepareQuotation later
// hides or recaptions items by name.
void buildQuotation(Report& r, const RepairLayout& l) {
    Band& h = r.addBand(BandKind::PageHeader, 0);
    h.text(QStringLiteral("title"), {0, 0, kWidth, 10}, QStringLiteral("ใบเสนอราคา"))
        .withAlign(Align::Center)
        .withFont(kTitle);
    pair(h, "capNo", QStringLiteral("เลขที่"), "serv_no", 150, 11, 14, 41);
    pair(h, "capDate", QStringLiteral("วันที่"), "serv_date", 150, 11 + kLine, 14, 41);
    // The logo spans the shop lines beside it: the name takes 11 to 18 and three lines of kLine
    // follow, which gives the height 7 + 3 * kLine. Its width stops one unit before the name
    // column.
    h.image(LogoItem, {0, 11, u(l.nameX) - 1, 7 + 3 * kLine}, {});
    h.text(QStringLiteral("shopName"), {u(l.nameX), 11, 110, 7}, {}).withFont(kBold);
    h.text(QStringLiteral("shopAddress"), {u(l.linesX), 18, 110, kLine}, {}).withFont(kSmall);
    h.text(QStringLiteral("shopAddress2"), {u(l.linesX), 18 + kLine, 110, kLine}, {}).withFont(kSmall);
    h.text(QStringLiteral("shopTaxId"), {u(l.linesX), 18 + 2 * kLine, 110, kLine}, {}).withFont(kSmall);
    double y = 38;
    h.hline(QStringLiteral("ruleHead"), 0, y, kWidth);
    y += 1;
    y = customerBlock(h, QStringLiteral("เสนอราคา"), y, {18, 110, 140, 45});
    pair(h, "capType", QStringLiteral("ซ่อม / บริการ"), "type", 0, y, 22, 80);
    pair(h, "capBrand", QStringLiteral("ยี่ห้อ"), "brand", 110, y, 14, 80);
    y += kLine;
    pair(h, "capModel", QStringLiteral("รุ่น"), "model", 0, y, 22, 50);
    pair(h, "capOther", QStringLiteral("ขนาด"), "ser_no2", 75, y, 20, 40);
    pair(h, "capNumber", QStringLiteral("หมายเลข"), "ser_no1", 137, y, 22, 46);
    y += kLine;
    pair(h, "capDamage", QStringLiteral("อาการ"), "damage", 0, y, 22, 180);
    y += kLine;
    h.text(QStringLiteral("capFollowing"), {0, y, 60, kLine}, QStringLiteral("ดังรายการต่อไปนี้"))
        .withFont(kText);
    y += kLine;
    h.frame(QStringLiteral("frameCols"), {0, y, kWidth, kLine + 1});
    // Eight edges bound seven columns, so caption i reaches from cols[i] to cols[i + 1]; i = 2
    // gives 105 to 123, a width of 18, the same as the qty field below. A new column needs another
    // edge, another caption and a higher loop limit.
    const double cols[] = {0, 12, 105, 123, 138, 163, 177, kWidth};
    const char* caps[] = {"ที่", "รายการ", "จำนวน", "หน่วย", "ราคา/หน่วย", "ส่วนลด %", "รวม"};
    for (int i = 0; i < 7; ++i)
        h.text(QStringLiteral("capCol%1").arg(i), {cols[i], y + 0.5, cols[i + 1] - cols[i], kLine},
               QString::fromUtf8(caps[i]))
            .withAlign(Align::Center)
            .withFont(kText);
    // The frame around the captions ends at y + kLine + 1, so this height keeps one more unit
    // clear between it and the first row.
    h.height = y + kLine + 2;

    Band& d = r.addBand(BandKind::Detail, kLine);
    const QString money = QStringLiteral("##,###,##0.00");
    d.lineNumber(QStringLiteral("lineNo"), {0, 0, 12, kLine}).withAlign(Align::Center).withFont(kText);
    // Text cells start one unit inside their column, here 13 instead of 12, with the width cut to
    // match: 13 + 92 ends at the next edge, 105. u_name does the same with 124 + 14 = 138.
    d.field(QStringLiteral("descrip"), {13, 0, 92, kLine}, QStringLiteral("descrip")).withFont(kText);
    d.field(QStringLiteral("qty"), {105, 0, 18, kLine}, QStringLiteral("qty"))
        .withAlign(Align::Right)
        .withFont(kText);
    d.field(QStringLiteral("u_name"), {124, 0, 14, kLine}, QStringLiteral("u_name")).withFont(kText);
    d.field(QStringLiteral("p_peru"), {138, 0, 25, kLine}, QStringLiteral("p_peru"))
        .withMask(money)
        .withAlign(Align::Right)
        .withFont(kText);
    d.field(QStringLiteral("disc"), {163, 0, 14, kLine}, QStringLiteral("disc"))
        .withMask(QStringLiteral("##.#"))
        .withAlign(Align::Right)
        .withFont(kText);
    // The cell ends at 177 + 28.74 = 205.74, which is also where the footer amounts end (175 +
    // 30.74), so the right-aligned line sums and totals share one right edge.
    d.field(QStringLiteral("sum"), {177, 0, 28.74, kLine}, QStringLiteral("sum"))
        .withMask(money)
        .withAlign(Align::Right)
        .withFont(kText);

    Band& f = r.addBand(BandKind::PageFooter, 50);
    f.hline(QStringLiteral("ruleTotals"), 0, 0, kWidth);
    pair(f, "capSum", QStringLiteral("รวม"), "totalSum", 135, 1, 40, 30.74);
    // The discount and tax rows are built from separate items, not with pair, because they carry a
    // percentage between caption and amount. Being separate also lets prepareQuotation hide the
    // percentage and its sign while the amount stays.
    f.text(QStringLiteral("capDiscount"), {135, 1 + kLine, 16, kLine}, QStringLiteral("ส่วนลด"))
        .withFont(kText);
    f.text(QStringLiteral("discountPercent"), {151, 1 + kLine, 14, kLine}, {})
        .withAlign(Align::Right)
        .withFont(kText);
    f.text(QStringLiteral("discountPercentSign"), {165, 1 + kLine, 5, kLine}, QStringLiteral("%"))
        .withFont(kText);
    f.text(QStringLiteral("totalDiscount"), {175, 1 + kLine, 30.74, kLine}, {})
        .withAlign(Align::Right)
        .withFont(kText);
    f.text(QStringLiteral("capVat"), {135, 1 + 2 * kLine, 16, kLine}, QStringLiteral("ภาษี")).withFont(kText);
    f.text(QStringLiteral("taxRate"), {151, 1 + 2 * kLine, 14, kLine}, {})
        .withAlign(Align::Right)
        .withFont(kText);
    f.text(QStringLiteral("vatPercentSign"), {165, 1 + 2 * kLine, 5, kLine}, QStringLiteral("%"))
        .withFont(kText);
    f.text(QStringLiteral("totalVat"), {175, 1 + 2 * kLine, 30.74, kLine}, {})
        .withAlign(Align::Right)
        .withFont(kText);
    pair(f, "capGrand", QStringLiteral("ยอดรวม"), "totalGrand", 135, 1 + 3 * kLine, 40, 30.74, kBold);
    // The two values made by pair are aligned afterwards so that they line up with totalDiscount
    // and totalVat. The result of find is used without a test, so these names must stay the same
    // as those passed to pair above.
    for (const char* value : {"totalSum", "totalGrand"})
        f.find(QLatin1String(value))->align = Align::Right;
    f.text(QStringLiteral("words"), {0, 1, 130, kBoldLine}, {}).withFont(kBold);
    f.hline(QStringLiteral("signQuoterLine"), 130, 40, 70);
    f.text(QStringLiteral("capQuoter"), {130, 40.5, 70, kLine}, QStringLiteral("ผู้เสนอราคา"))
        .withAlign(Align::Center)
        .withFont(kText);
    pair(f, "capRemark", QStringLiteral("หมายเหตุ"), "remark", 0, 2 + kLine, 16, 110, kSmall);
}

// Fills in the texts of a sheet made by buildJobSheet and attaches the task rows. The result is
// false on both paths, because the hiding for a data-only print is completed here.
bool prepareJobSheet(Report& r, const RepairLayout& l, const RepairPrintValues& v, const RepairData& d,
                     bool dataOnly) {
    setItemText(r, QStringLiteral("title"), QStringLiteral("ใบงาน"));
    // The brackets are added whatever the name is, so an empty maker_name leaves "()" under the
    // signature line.
    setItemText(r, QStringLiteral("technician"),
                QLatin1Char('(') + firstRowText(d.job, "maker_name") + QLatin1Char(')'));
    if (dataOnly) {
        // The data, the shop block, the title, the barcode and the task d.lines stay.
        for (const char* item :
             {"capNo", "capDate", "capTaskHeading", "capTechnicianSign", "capTechnician", "ruleShop",
              "signOrdererLine", "capOrderer", "capCust", "capCustNo", "ruleTaskHeading"})
            setItemVisible(r, QLatin1String(item), false);
        dataOnly = false; // done item by item
    }
    r.setRows(d.lines);
    return dataOnly;
}

bool prepareQuotation(Report& r, const RepairLayout& l, const RepairPrintValues& v, const RepairData& d,
                      bool dataOnly) {
    // The fifth character of the service number picks the kind: "ABCD1..." gives 7 and "ABCD2..."
    // gives 8. Another character, or a number shorter than five, for which mid returns an empty
    // string, falls back to v.quotationKind.
    const QString kindDigit = d.servNo.mid(4, 1);
    const int kind = kindDigit == QStringLiteral("1")   ? 7
                     : kindDigit == QStringLiteral("2") ? 8
                                                        : v.quotationKind;
    setItemText(r, QStringLiteral("totalSum"), moneyText(v.lineSum));
    setItemText(r, QStringLiteral("totalDiscount"), moneyText(v.billDiscount));
    setItemText(r, QStringLiteral("discountPercent"), firstRowText(d.job, "discount"));
    setItemText(r, QStringLiteral("taxRate"), firstRowText(d.job, "tax"));
    setItemText(r, QStringLiteral("totalVat"), moneyText(v.vatSum));
    setItemText(r, QStringLiteral("totalGrand"), moneyText(v.grandTotal));
    // The words are made from the same value as the grand total figure, so the two must be changed
    // together.
    setItemText(r, QStringLiteral("words"), amountInWords(v.grandTotal));
    setItemText(r, QStringLiteral("remark"), firstRowText(d.serv, "remark3"));
    const bool seven = kind == 7;
    const double disc = v.billDiscount;
    // Kind 7 shows a discount only as an amount. Above zero the percentage and its sign go and the
    // amount stays; at exactly zero the whole row goes.
    if (seven) {
        if (disc > 0) {
            setItemVisible(r, QStringLiteral("discountPercent"), false);
            setItemVisible(r, QStringLiteral("discountPercentSign"), false);
        } else if (disc == 0) {
            for (const char* item :
                 {"capDiscount", "totalDiscount", "discountPercent", "discountPercentSign"})
                setItemVisible(r, QLatin1String(item), false);
        }
        // Kind 7 loses its tax row whatever the discount is, so this stands outside the discount
        // test.
        for (const char* item : {"capVat", "taxRate", "vatPercentSign", "totalVat"})
            setItemVisible(r, QLatin1String(item), false);
    } else if (kind == 8) {
        // Kind 8 is the reverse of kind 7: the discount row goes even when there is a discount,
        // and the tax row stays. Other kinds keep both rows complete.
        for (const char* item : {"capDiscount", "totalDiscount", "discountPercent", "discountPercentSign"})
            setItemVisible(r, QLatin1String(item), false);
    }
    // A negative category keeps the captions set by buildQuotation. Otherwise it indexes both
    // four-entry tables, so it has to lie between 0 and 3. Category 3, for example, captions the
    // number as IMEI and hides the damage row, which only 0 and 1 show.
    if (d.category >= 0) {
        static const char* const numbers[] = {"เลขทะเบียน", "หมายเลข", "เลขเครื่อง/SN:", "เลข IMEI :"};
        static const char* const others[] = {"เลขไมล์", "ขนาด/BTU", "ขนาด", "ขนาด"};
        setItemText(r, QStringLiteral("capNumber"), QString::fromUtf8(numbers[d.category]));
        setItemText(r, QStringLiteral("capOther"), QString::fromUtf8(others[d.category]));
        setItemVisible(r, QStringLiteral("damage"), d.category <= 1);
        setItemVisible(r, QStringLiteral("capDamage"), d.category <= 1);
        setItemVisible(r, QStringLiteral("capBrand"), d.category != 1);
    }
    // The result is false whatever was passed in, and no item above is hidden on account of the
    // flag.
    dataOnly = false;
    r.setRows(d.lines);
    return dataOnly;
}

} // namespace tamra::service::design
