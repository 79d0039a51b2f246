// The intake slips: layout 1's design and its members' differences, and the short
// pre-printed intake slip.
#include "service/documents/repairdesign.h"

namespace tamra::service::design {

namespace {

// Category captions of the intake side, in the order of RepairLayout::categoryRows' bits.
struct CategoryCaption {
    // Name of the report item that receives the caption. buildIntake creates items under these
    // names and prepareIntake finds them again by name, so a rename has to be made in both places.
    const char* item;
    // Both caption arrays are indexed by RepairData::category, 0 to 3.
    const char* thai[4];
    // Several entries here hold Thai text, so choosing the English column changes only part of the
    // captions.
    const char* english[4];
};
// Row n belongs to bit 1 << n: capTagNote is bit 1, capNumber bit 2, and so on to capOther with
// bit 128. A new row needs its own bit constant in the layout table and a higher bound in
// prepareIntake's loop. Inserting one in the middle would shift the captions of all rows after it.
const CategoryCaption kCategoryCaptions[] = {
    {"capTagNote",
     {" ตัดส่วนนี้ติดไว้กับรถ", "ตัดส่วนนี้ติดไว้กับเครื่อง", "ตัดส่วนนี้ติดไว้กับเครื่อง", "ตัดส่วนนี้ติดไว้กับเครื่อง"},
     {" ตัดส่วนนี้ติดไว้กับรถ", "ตัดส่วนนี้ติดไว้กับเครื่อง", "cut and peast on product", "ตัดส่วนนี้ติดไว้กับเครื่อง"}},
    {"capNumber", {"เลขทะเบียน", "หมายเลข", "หมายเลข", "IMEI"}, {"No.-S/N", "หมายเลข", "NO-S/N", "เลข IMEI"}},
    {"capStaff",
     {"พนักงานรับรถ", "พนักงานรับแจ้ง", "พนักงานรับเครื่อง", "พนักงานรับเครื่อง"},
     {"Staff", "Staff", "Staff", "Staff"}},
    {"capCondition",
     {"สภาพ / อุปกรณ์อื่น ๆ", "เงื่อนไขในการเข้าซ่อม", "สภาพ / อุปกรณ์อื่น ๆ", "สภาพ / อุปกรณ์อื่น ๆ"},
     {"สภาพ / อุปกรณ์อื่น ๆ", "เงื่อนไขในการเข้าซ่อม", "สภาพ / อุปกรณ์อื่น ๆ", "สภาพ / อุปกรณ์อื่น ๆ"}},
    {"capSender",
     {"ชื่อผู้ส่งซ่อม", "ชื่อผู้สั่งซ่อม", "ชื่อผู้ส่งซ่อม", "ชื่อผู้ส่งซ่อม"},
     {"Customer", "Customer", "Customer", "Customer"}},
    {"capItemHeading",
     {"รายละเอียดสินค้าที่นำมาซ่อม", "รายละเอียดสินค้าที่แจ้งซ่อม", "รายละเอียดสินค้าที่นำมาซ่อม", "รายละเอียดสินค้าที่นำมาซ่อม"},
     {"รายละเอียดสินค้าที่นำมาซ่อม", "รายละเอียดสินค้าที่แจ้งซ่อม", "Product description", "รายละเอียดสินค้าที่นำมาซ่อม"}},
    {"capPromised",
     {"วันนัดรับ", "วันนัด", "วันนัดรับ", "วันนัดรับ"},
     {"Appointment Return", "Appointment Return", "Appointment Return", "Appointment Return"}},
    {"capOther", {"เลขไมล์", "BTU.", "อื่น ๆ", "อื่น ๆ"}, {"Mile.", "BTU.", "ETC", "ETC."}},
};

// English captions of layout 1 (LangCode "1").
const std::pair<const char*, const char*> kIntakeEnglish[] = {
    {"capNo", "NO."},
    {"capDate", "Date"},
    {"capCust", "Cust name"},
    {"capCustNo", "Cust ID."},
    {"capLocation", "Location"},
    {"capItemHeading", "Product description"},
    {"capType", "Type"},
    {"capBrand", "Brand"},
    {"capModel", "Model"},
    {"capNumber", "S/n"},
    {"capDamage", "Symtoms that prompted"},
    {"capCondition", "Condition"},
    {"capPromised", "Appointment Return"},
    {"capSender", "Customer"},
    {"capStaff", "Staff"},
    {"capRemark", "Remark"},
    {"capTagDamage", "Symtoms"},
    {"capTagNote", "cut and paste on product "},
};

// English captions of the short pre-printed intake slip.
const std::pair<const char*, const char*> kShortFormEnglish[] = {
    {"capNo", "No."},
    {"capDate", "Date"},
    {"capCust", "Cust name"},
    {"capAddress", "Address"},
    {"capColNo", "Item"},
    {"capColName", "Description"},
    {"capColQty", "QTY"},
    {"capColUnit", "Unit"},
    {"capColPrice", "Unit Price"},
    {"capColDisc", "Disc%"},
    {"capColSum", "Total"},
    {"capSum", "Total"},
    {"capDiscount", "Disc Baht"},
    {"capNet", "Sub Total"},
    {"capVat", "Vat"},
    {"capGrand", "Grand Total"},
    {"sigOfficer", "Officer"},
    {"sigSenderShort", "Customer"},
};

} // namespace

// Draws the slip from top to bottom with y as a running position, so an optional block pushes down
// what follows it. Most texts put here are defaults; prepareIntake later replaces them by item
// name, which makes the names a contract between the two functions.
void buildIntake(Report& r, const RepairLayout& l) {
    const bool half = l.halfLetter;
    // Apart from the tear-off tag, the whole slip is one detail band, so the row set given in
    // prepareIntake decides how often it is printed.
    Band& b = r.addBand(BandKind::Detail, half ? 100 : 200);
    // The top is at kEdge and kEdge is taken off the height, so the bottom edge lands exactly on
    // 9, or on 14 for the tall barcode.
    if (l.hasJobBarcode)
        b.barcode(QStringLiteral("barcode"),
                  {150, kEdge, kBarcodeWidth, (l.tallBarcode ? 14.0 : 9.0) - kEdge}, l.jobBarcode, {})
            .withDigits(false)
            .optional();
    // One unit below the barcode's bottom edge: 9 gives 10, 14 gives 15. The number keeps this
    // place even in a layout without a job barcode, such as TrIn7.
    const double ny = l.tallBarcode ? 15 : 10;
    pair(b, "capNo", QStringLiteral("เลขที่"), "serv_no", 150, ny, 14, 41);
    pair(b, "capDate", l.bareCaptions ? QString() : QStringLiteral("วันที่"), "serv_date", 150, ny + kLine, 14,
         41);
    shopBlock(b, l, true, false);
    // Fixed start of the customer part. The shop block and the number lines above have to end
    // before 34, because nothing here measures them.
    double y = 34;
    b.hline(QStringLiteral("rule1"), 0, y, kWidth);
    y += 1;
    // The small one-box slip has no customer code.
    y = customerBlock(b, QStringLiteral("ลูกค้า"), y, {18, 110, 140, 45}, !l.bareCaptions) + 1;
    // Each box that is drawn must also advance y by the space it uses, or the item heading below
    // would print over it.
    switch (l.box) {
    case TextBox::Location:
        b.text(QStringLiteral("capLocation"), {0, y, 18, kLine}, QStringLiteral("สถานที่")).withFont(kText);
        b.richText(QStringLiteral("location"), {18, y, 185, half ? kLine : 3 * kLine}, {}).withFont(kText);
        // Same expression as the height of the rich text above; the two have to be changed
        // together.
        y += half ? kLine : 3 * kLine;
        break;
    case TextBox::RepairLog:
        b.text(QStringLiteral("capRepairLog"), {0, y, 50, kLine}, QStringLiteral("การตรวจให้บริการ"))
            .withFont(kText);
        // The frame is 40 high. The text inside is inset by 1 at top and bottom and by 2 at the
        // sides, hence 38 and kWidth - 4. The 41 added to y afterwards is the frame plus a gap of
        // 1.
        b.frame(QStringLiteral("frameRepairLog"), {0, y + kLine, kWidth, 40});
        b.richText(QStringLiteral("rem2"), {2, y + kLine + 1, kWidth - 4, 38}, {}).withFont(kText);
        y += kLine + 41;
        break;
    case TextBox::Map:
        // Created without a path; prepareIntake chooses the picture once the customer number is
        // known. The 61 added below is the image height of 60 and a gap of 1.
        b.image(QStringLiteral("map"), {40, y, 125, 60}, {});
        y += 61;
        break;
    case TextBox::None:
        break;
    }
    // Default wording only: prepareIntake overwrites it when the layout has the item heading's
    // category bit, or with the English caption.
    b.text(QStringLiteral("capItemHeading"), {0, y, 100, kLine}, QStringLiteral("รายละเอียดสินค้าที่นำมาซ่อม"))
        .withFont(kBold);
    b.hline(QStringLiteral("rule2"), 0, y + kLine + 0.5, kWidth);
    y += kLine + 1;
    pair(b, "capType", QStringLiteral("ประเภท"), "type", 0, y, 18, 80);
    pair(b, "capBrand", QStringLiteral("ยี่ห้อ"), "brand", 100, y, 14, 90);
    y += kLine;
    // Up to three pairs share this line, each with its caption and value widths added up: the
    // model ends at 68, the number runs from 70 to 147 and the optional field from 148 to 204.
    // Widening one means moving the next.
    pair(b, "capModel", QStringLiteral("รุ่น"), "model", 0, y, 18, 50);
    pair(b, "capNumber", QStringLiteral("หมายเลข"), "ser_no1", 70, y, 22, 55);
    // When this is off there is no capOther item to caption, which is why TrIn2 and TrIn5 clear
    // the flag and drop the kOther bit together.
    if (l.otherField)
        pair(b, "capOther", QStringLiteral("ขนาด/CC"), "ser_no2", 148, y, 18, 38);
    y += kLine;
    // The test for bare captions has to come first. TrIn8 is copied from TrIn3 and still carries
    // shortSymptom, so with the tests swapped it would print the short caption instead of none.
    pair(b, "capDamage",
         l.bareCaptions   ? QString()
         : l.shortSymptom ? QStringLiteral("อาการ")
                          : QStringLiteral("อาการที่รับแจ้ง"),
         "damage", 0, y, 40, 165);
    y += kLine;
    // Same order of tests as for the symptom, for the same reason: TrIn8 also inherits
    // slashCondition. Its categoryRows leave out the condition bit, so the category loop does not
    // fill the blank caption again.
    pair(b, "capCondition",
         l.bareCaptions     ? QString()
         : l.slashCondition ? QStringLiteral("สภาพ/อุปกรณ์อื่น ๆ")
                            : QStringLiteral("เงื่อนไขในการเข้าซ่อม-บริการ"),
         "status", 0, y, 40, 165);
    y += kLine + 2;
    b.frame(QStringLiteral("framePromised"), {0, y, 60, 2 * kLine});
    b.text(QStringLiteral("capPromised"), {2, y, 56, kLine}, QStringLiteral("วันนัดรับ")).withFont(kText);
    b.text(QStringLiteral("eval_date"), {2, y + kLine, 56, kLine}, {}).withFont(kBold);
    // The signature line is one text line below y, level with the date in the promised box. That
    // leaves a line's height free for signing, and the caption hangs directly beneath, centred
    // over the same 55 units.
    b.hline(QStringLiteral("signSenderLine"), 75, y + kLine, 55);
    b.text(QStringLiteral("capSender"), {75, y + kLine, 55, kLine}, QStringLiteral("ชื่อผู้ส่งซ่อม"))
        .withAlign(Align::Center)
        .withFont(kText);
    b.hline(QStringLiteral("signStaffLine"), 145, y + kLine, 55);
    // The goodsStaff wording survives only if prepareIntake does not replace it. With a known
    // category and the staff bit set, the caption from the category table can take its place.
    b.text(QStringLiteral("capStaff"), {145, y + kLine, 55, kLine},
           l.goodsStaff ? QStringLiteral("พนักงานรับสินค้า") : QStringLiteral("พนักงานรับเครื่อง"))
        .withAlign(Align::Center)
        .withFont(kText);
    y += 2 * kLine + 2;
    b.hline(QStringLiteral("rule3"), 0, y, kWidth);
    pair(b, "capRemark", QStringLiteral("หมายเหตุ"), "remark", 0, y + 0.5, 18, 150, kSmall);
    // The layout flag only creates the item. prepareIntake decides for each job whether it is
    // shown, so both places test itemBarcode.
    if (l.itemBarcode)
        b.barcode(QStringLiteral("itemBarcode"), {150, y + 1, kBarcodeWidth, 9}, Symbology::Code128, {})
            .withDigits(false)
            .optional();

    // The tag is a page footer rather than part of the detail band, so its place does not depend
    // on how far y has run. Its coordinates start again from 0.
    if (l.tag) {
        Band& tag = r.addBand(BandKind::PageFooter, 32);
        // Dashed, unlike the other rules of the slip, because this is where the tag is cut off.
        tag.hline(QStringLiteral("ruleTag"), 0, 1, kWidth).withPen(0.2, Qt::DashLine);
        tag.text(QStringLiteral("capTagNote"), {120, 2, 85, kLine}, QStringLiteral("ตัดส่วนนี้ติดไว้กับเครื่อง"))
            .withAlign(Align::Right)
            .withFont(kSmall);
        // Left empty here; prepareIntake puts the heading and the job number in and hides the item
        // in data-only mode.
        tag.text(QStringLiteral("tagTitle"), {0, 8, 140, 9}, {}).withFont(kTitle);
        if (l.tagDamage)
            pair(tag, "capTagDamage", QStringLiteral("อาการ"), "damage", 0, 18, 14, 130);
        // The symbology is fixed to Code39 here, while the barcode at the top follows
        // l.jobBarcode. From 9 the bars end at 19, or at 25 when tall, both inside the band's 32.
        if (l.tagBarcode)
            tag.barcode(QStringLiteral("tagBarcode"), {150, 9, kBarcodeWidth, l.tallBarcode ? 16.0 : 10.0},
                        Symbology::Code39, {})
                .withDigits(false)
                .optional();
    }
}

// Item names carry meaning in this design. When printing on the pre-printed form,
// prepareIntakeShortForm hides items whose name starts with "rule", and those starting with "cap"
// outside the footer. An item with another prefix stays visible on the form, so choose the name of
// a new one accordingly.
void buildIntakeShortForm(Report& r, const RepairLayout& l) {
    // The 52 is provisional; the real height is set after the column headings have been placed.
    Band& h = r.addBand(BandKind::PageHeader, 52);
    shopBlock(h, l, false, true);
    h.text(QStringLiteral("title"), {135, 0, 70, 9}, {}).withFont(kTitle).withAlign(Align::Right);
    pair(h, "capNo", QStringLiteral("เลขที่"), "serv_no", 150, 12, 15, 40);
    pair(h, "capDate", QStringLiteral("วันที่รับ"), "serv_date", 150, 12 + kLine, 15, 40);
    double y = 28;
    pair(h, "capCust", QStringLiteral("ลูกค้า"), "cust_name", 0, y, 16, 100);
    pair(h, "capCustTaxId", QStringLiteral("เลขประจำตัวผู้เสียภาษี"), "cust_card", 112, y, 36, 32);
    y += kLine;
    pair(h, "capAddress", QStringLiteral("ที่อยู่"), "custLine", 0, y, 16, 130);
    pair(h, "capCredit", QStringLiteral("กำหนดชำระเงิน"), "cust_cre", 150, y, 25, 30);
    y += kLine;
    pair(h, "capDue", QStringLiteral("วันครบกำหนด"), "due_date", 150, y, 25, 30);
    y += kLine + 1;
    h.hline(QStringLiteral("ruleHead"), 0, y, kWidth);
    // Eight edges for seven columns: column i runs from cols[i] to cols[i + 1]. The description
    // column is 14 to 110, so 96 wide. The detail band repeats these positions as plain numbers,
    // so a moved edge must be changed there as well.
    const double cols[] = {0, 14, 110, 130, 145, 170, 185, kWidth};
    const char* caps[] = {"capColNo",    "capColName", "capColQty", "capColUnit",
                          "capColPrice", "capColDisc", "capColSum"};
    const char* texts[] = {"ลำดับ", "รายการ", "จำนวน", "หน่วย", "ราคา/หน่วย", "ส่วนลด%", "รวม"};
    for (int i = 0; i < 7; ++i)
        h.text(QLatin1String(caps[i]), {cols[i], y + 0.5, cols[i + 1] - cols[i], kLine},
               QString::fromUtf8(texts[i]))
            .withAlign(Align::Center)
            .withFont(kText);
    h.hline(QStringLiteral("ruleCols"), 0, y + kLine + 1, kWidth);
    // Replaces the provisional height: 28 plus four text lines and 2.5 of gaps, ending 0.5 below
    // the rule under the headings.
    h.height = y + kLine + 1.5;

    Band& d = r.addBand(BandKind::Detail, kLine);
    // A fixed "1" is enough, because prepareIntakeShortForm sets a single row and the band is
    // printed for one line only.
    d.text(QStringLiteral("lineNo"), {0, 0, 14, kLine}, QStringLiteral("1"))
        .withAlign(Align::Center)
        .withFont(kText);
    d.text(QStringLiteral("item"), {14, 0, 96, kLine}, {}).withFont(kText);
    d.text(QStringLiteral("qty"), {110, 0, 20, kLine}, {}).withAlign(Align::Center).withFont(kText);
    d.text(QStringLiteral("unit"), {130, 0, 15, kLine}, QStringLiteral("-"))
        .withAlign(Align::Center)
        .withFont(kText);
    // One text across the price, discount and total columns, 145 to 205, since no prices are known
    // at intake. The English slip clears it.
    d.text(QStringLiteral("priceNote"), {145, 0, 60, kLine},
           QStringLiteral("< ราคาตามการซ่อมจริง ปรากฏในใบคืน >"))
        .withAlign(Align::Center)
        .withFont(kSmall);

    Band& f = r.addBand(BandKind::PageFooter, 44);
    pair(f, "capModel", QStringLiteral("รุ่น"), "model", 0, 0, 12, 50);
    pair(f, "capNumber", QStringLiteral("หมายเลข"), "ser_no1", 65, 0, 22, 50);
    // The frame runs from 150 to 205 and the pair inside from 151 to 204. Its name has neither the
    // "rule" nor the "cap" prefix, so it is still drawn on the pre-printed form.
    f.frame(QStringLiteral("promisedBox"), {150, 0, 55, kLine});
    pair(f, "capPromisedShort", QStringLiteral("วันนัดรับ"), "eval_date", 151, 0, 18, 35);
    pair(f, "capDamage", QStringLiteral("อาการ"), "damage", 0, kLine, 14, 130);
    pair(f, "capCondition", QStringLiteral("สภาพ/อุปกรณ์อื่น ๆ"), "status", 0, 2 * kLine, 30, 115);
    // Has no caption item of its own; prepareIntakeShortForm puts the caption word in front of the
    // text, and only when there is a remark.
    f.text(QStringLiteral("remark"), {0, 3 * kLine, 145, kLine}, {}).withFont(kSmall);
    // The four text lines above take rows 0 to 3, so the totals start at row 4.
    const double ty = 4 * kLine;
    f.hline(QStringLiteral("ruleTotalsTop"), 0, ty, kWidth);
    // Five groups of 41 mm, a caption and its value cell; the VAT group has the rate, "%" and the
    // amount: six value cells in all.
    const char* tcaps[] = {"capSum", "capDiscount", "capNet", "capVat", "capGrand"};
    // The three arrays run in parallel and the VAT group is recognised by its index 3, so
    // reordering one array means reordering all of them and the test in the loop.
    const char* ttexts[] = {"รวม", "ลด", "ราคาสุทธิ", "ภาษี", "รวมทั้งสิ้น"};
    const char* tvals[] = {"totalSum", "totalDiscount", "totalNet", "totalVat", "totalGrand"};
    for (int i = 0; i < 5; ++i) {
        const bool vat = i == 3;
        // Each group fills 40 of its 41 units. Normally that is 16 for the caption and 24 for the
        // value. The VAT group, starting at 123, has its caption to 133, the rate to 141, the
        // percent sign to 145 and the amount to 163.
        const double x = i * 41.0, capW = vat ? 10 : 16;
        f.text(QLatin1String(tcaps[i]), {x, ty + 0.5, capW, kLine}, QString::fromUtf8(ttexts[i]))
            .withFont(kSmall);
        if (vat) {
            f.text(QStringLiteral("vatRate"), {x + 10, ty + 0.5, 8, kLine}, {})
                .withAlign(Align::Right)
                .withFont(kSmall);
            f.text(QStringLiteral("capVatPercent"), {x + 18, ty + 0.5, 4, kLine}, QStringLiteral("%"))
                .withFont(kSmall);
        }
        f.text(QLatin1String(tvals[i]), {x + (vat ? 22 : 16), ty + 0.5, vat ? 18.0 : 24.0, kLine}, {})
            .withAlign(Align::Right)
            .withFont(kSmall);
    }
    f.hline(QStringLiteral("ruleTotalsBottom"), 0, ty + kLine + 1, kWidth);
    // The signature captions end at seven text lines plus 2, so the band's fixed height of 44
    // holds them as long as kLine is at most 6.
    f.text(QStringLiteral("sigOfficer"), {20, ty + 2 * kLine + 2, 60, kLine}, QStringLiteral("เจ้าหน้าที่"))
        .withAlign(Align::Center)
        .withFont(kText);
    f.text(QStringLiteral("sigSenderShort"), {125, ty + 2 * kLine + 2, 60, kLine}, QStringLiteral("ผู้ส่งซ่อม"))
        .withAlign(Align::Center)
        .withFont(kText);
}

// Fills in what buildIntake left open. Texts are also set for items that a layout may not have,
// such as the location in TrIn2, so setItemText has to accept names it cannot find. The order of
// the passes matters: general texts, then English captions, then category captions, with the later
// one winning.
bool prepareIntake(Report& r, const RepairLayout& l, const RepairPrintValues& v, const RepairData& d,
                   bool dataOnly) {
    setItemText(r, QStringLiteral("title"), firstRowText(d.serv, "line1"));
    setItemText(r, QStringLiteral("location"), firstRowText(d.job, "rem"));
    setItemText(r, QStringLiteral("remark"), firstRowText(d.serv, "remark1"));
    setItemText(r, QStringLiteral("tagTitle"), firstRowText(d.serv, "line1") + QLatin1Char(' ') + d.servNo);
    const bool english = l.englishCaptions && v.langCode == QStringLiteral("1");
    // Must run before the category captions. In TrIn1 with language "1" and category 0, capNumber
    // first becomes "S/n" here and then "No.-S/N" from the category table.
    if (english)
        for (const auto& [item, text] : kIntakeEnglish)
            setItemText(r, QLatin1String(item), QString::fromUtf8(text));
    // A negative category means none is known; the captions then stay as built or as the English
    // pass left them.
    if (d.category >= 0) {
        // In a two-language layout category 2 takes the English column for every code except "0",
        // while the other categories need code "1". With code "2", category 2 is therefore
        // captioned in English and category 0 keeps the captions it already has.
        const bool catEnglish = l.bothLanguages && (v.langCode == QStringLiteral("1") ||
                                                    (d.category == 2 && v.langCode != QStringLiteral("0")));
        // A one-language layout uses the Thai column whatever the language code is. This can't be
        // true together with catEnglish, which needs both languages and a code other than "0".
        const bool catThai = !l.bothLanguages || v.langCode == QStringLiteral("0");
        if (catEnglish || catThai)
            for (int row = 0; row < 8; ++row) {
                // For TrIn8 the mask is 2 + 64 = 66, so only rows 1 and 6 pass: the number and the
                // appointment.
                if (!(l.categoryRows & (1u << row)))
                    continue;
                const CategoryCaption& cc = kCategoryCaptions[row];
                QString text = QString::fromUtf8(catEnglish ? cc.english[d.category] : cc.thai[d.category]);
                // One-language layouts print a longer caption for category 3 than the bare "IMEI"
                // in the Thai column, which remains in use for two-language ones.
                if (!l.bothLanguages && row == 1 && d.category == 3)
                    text = QStringLiteral("เลข IMEI");
                setItemText(r, QLatin1String(cc.item), text);
            }
    }
    // Shown only for category 3 with a serial number; otherwise the item created by buildIntake is
    // hidden.
    setItemVisible(r, QStringLiteral("itemBarcode"), l.itemBarcode && d.category == 3 && !d.serial.isEmpty());
    if (l.box == TextBox::Map) {
        const QString map =
            v.appPath + QStringLiteral("map/") + firstRowText(d.job, "cust_no") + QStringLiteral(".jpg");
        // The picture is loaded just to see whether it can be read, so a missing file and a
        // damaged one both lead to temp.jpg. No slash is added after appPath, so it has to end
        // with one.
        const QString path = QImage(map).isNull() ? v.appPath + QStringLiteral("map/temp.jpg") : map;
        forItems(r, QStringLiteral("map"), [&](Item& it) { it.imagePath = path; });
    }
    if (dataOnly)
        setItemVisible(r, QStringLiteral("tagTitle"), false);
    r.setRows(d.jobRow());
    // Handed back unchanged, unlike in the short form and the return slips, which settle the mode
    // themselves.
    return dataOnly;
}

// Deals with the pre-printed form by hiding items itself and then returns false. The caller must
// go by the returned value, not by the flag it passed in.
bool prepareIntakeShortForm(Report& r, const RepairLayout& l, const RepairPrintValues& v, const RepairData& d,
                            bool dataOnly) {
    setItemText(r, QStringLiteral("title"), firstRowText(d.serv, "line1"));
    if (v.langCode == QStringLiteral("1")) {
        for (const auto& [item, text] : kShortFormEnglish)
            setItemText(r, QLatin1String(item), QString::fromUtf8(text));
        // The note about prices has no English wording, so it is cleared rather than left in Thai.
        setItemText(r, QStringLiteral("priceNote"), {});
    }
    // Comes after the English pass, so a known category puts its own date caption over "Date". The
    // number captions are indexed by category 0 to 3.
    if (d.category >= 0) {
        setItemText(r, QStringLiteral("capDate"), QStringLiteral("วันที่"));
        static const char* const numbers[] = {"เลขทะเบียน", "หมายเลข", "เลขเครื่อง/SN:", "เลข IMIE:"};
        setItemText(r, QStringLiteral("capNumber"), QString::fromUtf8(numbers[d.category]));
    }
    // The slip has one line, so type and brand are joined into its description.
    setItemText(r, QStringLiteral("item"),
                firstRowText(d.job, "type") + QLatin1Char(' ') + firstRowText(d.job, "brand"));
    // Only the first part line supplies the quantity; with no lines the cell stays empty.
    setItemText(r, QStringLiteral("qty"),
                d.lines.count() ? d.lines.value(0, QStringLiteral("qty")).toString() : QString());
    const QString remark1 = firstRowText(d.serv, "remark1");
    // Without this test an empty remark would print as a caption with nothing after it.
    setItemText(r, QStringLiteral("remark"),
                remark1.isEmpty() ? QString() : QStringLiteral("หมายเหตุ ") + remark1);
    const char* const cells[] = {"totalSum", "totalDiscount", "totalNet",
                                 "vatRate",  "totalVat",      "totalGrand"};
    // On the form each totals cell gets a dash, as there are no amounts yet. On blank paper the
    // cells are emptied and then hidden below.
    for (const char* t : cells)
        setItemText(r, QLatin1String(t), dataOnly ? QStringLiteral("-") : QString());
    if (!dataOnly) { // d.blank paper leaves the whole totals row out
        for (const char* t : cells)
            setItemVisible(r, QLatin1String(t), false);
        for (const char* t : {"capSum", "capDiscount", "capNet", "capVat", "capVatPercent", "capGrand",
                              "ruleTotalsTop", "ruleTotalsBottom"})
            setItemVisible(r, QLatin1String(t), false);
    }
    // Footer captions such as capModel stay visible because the form does not carry them. Those of
    // the totals row are in the footer too, so they need the explicit list; the rules go by prefix
    // in any band.
    if (dataOnly) { // the pre-printed form carries the header captions, headings and rules
        for (auto& band : r.bands())
            for (Item& it : band->items)
                if (it.name.startsWith(QLatin1String("rule")) ||
                    (band->kind != BandKind::PageFooter && it.name.startsWith(QLatin1String("cap"))) ||
                    QStringList{"capSum", "capDiscount", "capNet", "capVat", "capVatPercent", "capGrand"}
                        .contains(it.name))
                    it.visible = false;
        // The hiding is done at this point, so the caller is not asked for data-only printing a
        // second time.
        dataOnly = false;
    }
    // One row whatever the number of part lines, to match the fixed line number "1".
    r.setRows(RowSet::single());
    return dataOnly;
}

} // namespace tamra::service::design
