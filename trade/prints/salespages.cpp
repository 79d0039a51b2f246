// The sales layouts' pages: the full Letter page (layouts 8 and 9) and the half page (9s and 4s),
// each in both generations, with a product-code or a line-number column.
#include "trade/prints/tradeprintdesign.h"

namespace tamra::trade::design {

namespace {

bool newer(const TradeLayout& l) {
    return l.generation == Generation::Newer;
}

QString firstCaption(const TradeLayout& l) {
    return QString::fromUtf8(l.firstCaption);
}
QString firstEnglish(const TradeLayout& l) {
    return l.first == FirstColumn::Code ? QStringLiteral("Code") : QStringLiteral("No");
}

// The first column of a detail line: the product code, or the line's running number.
void firstColumn(Band& d, const TradeLayout& l, double height, const Font& f) {
    if (l.first == FirstColumn::Code)
        fieldAt(d, QStringLiteral("pro_no"), l.firstX, 0, l.firstWidth, height, QStringLiteral("pro_no"), f);
    else
        d.lineNumber(QStringLiteral("lineNo"), {u(l.firstX), 0, u(l.firstWidth), u(height)})
            .withFont(f)
            .withAlign(Align::Center)
            .withClip(false);
}

void show(Report& r, std::initializer_list<const char*> names, bool on) {
    for (const char* n : names)
        setItemVisible(r, QLatin1String(n), on);
}

QString money(double v) {
    return moneyText(v);
}

} // namespace

// ---------------------------------------------------------------- full page

void buildFullPage(Report& r, const TradeLayout& l, Twins& en) {
    const Font text = eucrosia(14), small = eucrosia(12), figure = cordia(14);
    Band& h = r.addBand(BandKind::PageHeader, u(344));
    h.image(LogoItem, {0, 0, u(60), u(60)}, {});
    textAt(h, QStringLiteral("title"), 200, 0, 378, 30, eucrosia(18, true), QStringLiteral("ใบส่งของ"))
        .withAlign(Align::Center);
    textAt(h, QStringLiteral("subtitle"), 200, 30, 378, 20, small, QStringLiteral("DELIVERY ORDER"))
        .withAlign(Align::Center);
    textAt(h, QStringLiteral("shopName"), 84, 50, 690, 30, eucrosia(18));
    textAt(h, QStringLiteral("shopAddress"), 10, 80, 764, 20, small);
    textAt(h, QStringLiteral("shopContact"), 10, 100, 764, 20, small);
    textAt(h, QStringLiteral("shopTaxId"), 10, 120, 764, 20, small);

    h.frame(QStringLiteral("frameCust"), {0, u(152), u(kBandWidth), u(124)});
    h.vline(QStringLiteral("frameCustDivider"), u(506), u(152), u(124));
    const double rows[] = {155, 178, 201, 224, 249};
    caption(h, en, QStringLiteral("capHeadCustNo"), 6, rows[0], 72, 22, QStringLiteral("รหัสลูกค้า"),
            QStringLiteral("Cust No"), text);
    textAt(h, QStringLiteral("cust_no"), 80, rows[0], 88, 22, text);
    if (newer(l)) {
        textAt(h, QStringLiteral("partnerAttn"), 170, rows[0], 118, 22, eucrosia(14, true));
        caption(h, en, QStringLiteral("capHeadCustTaxId"), 290, rows[0], 126, 22,
                QStringLiteral("เลขประจำตัวผู้เสียภาษี"), QStringLiteral("Tax ID."), text);
        textAt(h, QStringLiteral("partnerCard"), 420, rows[0], 84, 22, text);
    }
    caption(h, en, QStringLiteral("capHeadCustName"), 6, rows[1], 72, 22, QStringLiteral("ชื่อลูกค้า"),
            QStringLiteral("Cust Name"), text);
    textAt(h, QStringLiteral("cust_name"), 80, rows[1], 420, 22, text).withStretch();
    caption(h, en, QStringLiteral("capHeadAddress"), 6, rows[2], 72, 22, QStringLiteral("ที่อยู่"),
            QStringLiteral("Address"), text);
    textAt(h, QStringLiteral("partnerLine1"), 80, rows[2], 420, 22, text);
    textAt(h, QStringLiteral("partnerLine2"), 80, rows[3], 420, 22, text);
    caption(h, en, QStringLiteral("capHeadRef"), 6, rows[4], 72, 22, QStringLiteral("อ้างถึง"), QStringLiteral("Ref."),
            text);
    textAt(h, QStringLiteral("ref_order"), 80, rows[4], 420, 22, text);
    struct Right {
        const char *cap, *thai, *english, *value;
    };
    const Right right[] = {{"capHeadDate", "วันที่", "Date", "inv_date"},
                           {"capHeadNo", "เลขที่", "No.", "docNo"},
                           {"capHeadSale", "พนักงานขาย", "Sale", "sale_no"},
                           {"capHeadTerm", "กำหนดชำระเงิน", "Term", "cust_cre"},
                           {"capHeadDue", "วันครบกำหนด", "Due Date", "due_date"}};
    for (int i = 0; i < 5; ++i) {
        caption(h, en, QLatin1String(right[i].cap), 512, rows[i], 100, 22, QString::fromUtf8(right[i].thai),
                QLatin1String(right[i].english), text);
        textAt(h, QLatin1String(right[i].value), 615, rows[i], 160, 22, text);
    }

    h.frame(QStringLiteral("frameCols"), {0, u(294), u(kBandWidth), u(47)});
    const double descWidth = 416 - l.descriptionX;
    struct Col {
        const char* cap;
        QString thai, english;
        double x, w;
    };
    const Col cols[] = {{"capColFirst", firstCaption(l), firstEnglish(l), l.firstX, l.firstWidth},
                        {"capColName", QStringLiteral("รายการ"), QStringLiteral("Description"), l.descriptionX, descWidth},
                        {"capColQty", QStringLiteral("จำนวน"), QStringLiteral("Qty"), 418, 69},
                        {"capColUnit", QStringLiteral("หน่วย"), QStringLiteral("Unit"), 492, 64},
                        {"capColPrice", QStringLiteral("ราคา/หน่วย"), QStringLiteral("Unit Price"), 560, 74},
                        {"capColDisc", QStringLiteral("ลด%"), QStringLiteral("Disc %."), 644, 28},
                        {"capColAmount", QStringLiteral("จำนวนเงิน"), QStringLiteral("Amount"), 682, 82}};
    for (const Col& c : cols)
        caption(h, en, QLatin1String(c.cap), c.x, 306, c.w, 24, c.thai, c.english, text).withAlign(Align::Center);

    // One document line; a second description line grows it (see prepareFullPage).
    const double normal = newer(l) ? 20 : 25, grown = newer(l) ? 64 : 69;
    Band& d = r.addBand(BandKind::Detail, u(normal));
    firstColumn(d, l, 20, figure);
    fieldAt(d, QStringLiteral("pro_name"), l.descriptionX, 0, descWidth, 20, QStringLiteral("pro_name"), text);
    fieldAt(d, QStringLiteral("attrib"), l.descriptionX, 21, descWidth, 20, QStringLiteral("attrib"), text).hidden();
    fieldAt(d, QStringLiteral("attrib2"), l.descriptionX, 42, descWidth, 20, QStringLiteral("attrib2"), text).hidden();
    fieldAt(d, QStringLiteral("pro_qty"), 418, 0, 69, 20, QStringLiteral("pro_qty"), figure)
        .withMask(kAmount)
        .withAlign(Align::Center);
    fieldAt(d, QStringLiteral("pro_unit"), 492, 0, 64, 20, QStringLiteral("pro_unit"), text).withAlign(Align::Center);
    fieldAt(d, QStringLiteral("unit_price"), 560, 0, 74, 20, QStringLiteral("unit_price"), figure)
        .withMask(kMoney)
        .withAlign(Align::Right);
    fieldAt(d, QStringLiteral("discount"), 644, 0, 28, 20, QStringLiteral("discount"), figure).withAlign(Align::Center);
    fieldAt(d, QStringLiteral("price"), 682, 0, 82, 20, QStringLiteral("price"), figure)
        .withMask(kAmount)
        .withAlign(Align::Right);
    // QRBand2BeforePrint: a line with a second description prints its lot and that line under
    // the name on a taller band; without one, neither prints.
    d.beforePrint = [normal, grown](BandContext& c) {
        const bool second = !c.value(QStringLiteral("attrib2")).toString().trimmed().isEmpty();
        c.band.height = u(second ? grown : normal);
        c.item(QStringLiteral("attrib")).visible = second;
        c.item(QStringLiteral("attrib2")).visible = second;
        return true;
    };

    Band& f = r.addBand(BandKind::PageFooter, u(309));
    f.hline(QStringLiteral("frameFootTop"), 0, 0, u(kBandWidth));
    caption(f, en, QStringLiteral("ack"), 6, 6, 300, 22, QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้แล้ว"),
            QStringLiteral("** Received above goods in good order and condition"), text);
    if (l.quantityTotal) {
        textAt(f, QStringLiteral("qtyTotalCaption"), 300, 6, 60, 22, text, QStringLiteral("รวมจำนวน"));
        f.sum(QStringLiteral("qtyTotal"), {u(360), u(6), u(70), u(22)}, QStringLiteral("pro_qty"))
            .withFont(figure)
            .withAlign(Align::Center)
            .withClip(false);
        textAt(f, QStringLiteral("qtyTotalUnit"), 432, 6, 50, 22, text, QStringLiteral("หน่วย"));
    }
    caption(f, en, QStringLiteral("payTitle"), 6, 32, 100, 22, QStringLiteral("ชำระเงินโดย"),
            QStringLiteral("Being paid for"), text);
    textAt(f, QStringLiteral("payNote"), 110, 32, 400, 22, small,
           QStringLiteral("( ในกรณีชำระด้วยเช็ค โปรดสั่งจ่ายและขีดคร่อมในนาม บริษัทฯ เท่านั้น )"));
    caption(f, en, QStringLiteral("payCash"), 6, 56, 200, 22, QStringLiteral("(  ) เงินสด"), QStringLiteral("() Cash"),
            text);
    caption(f, en, QStringLiteral("payCard"), 6, 80, 500, 22,
            QStringLiteral("(  ) บัตรเครดิต ........................................................................................"),
            QStringLiteral("() Credit Card ........................................................................................"),
            text);
    caption(f, en, QStringLiteral("payCheque"), 6, 104, 500, 22,
            QStringLiteral("(  ) เช็คธนาคาร ......................... สาขา .................. เลขที่ ................ ลงวันที่ ................"),
            QStringLiteral("() Cashier Cheque ........................................................................................"),
            text);
    const QString grand = QStringLiteral("totGrand");
    struct Total {
        const char *cap, *thai, *english, *value;
        double y;
    };
    const Total totals[] = {{"capTotSub", "รวมเงิน ", "Total", "totSub", 6},
                            {"capTotDisc", "ส่วนลด", "Disc.", "totDisc", 28},
                            {"capTotAfter", "ราคาหลังหักส่วนลด", "After discount", "totAfter", 50}};
    for (const Total& t : totals) {
        caption(f, en, QLatin1String(t.cap), 520, t.y, 120, 22, QString::fromUtf8(t.thai), QLatin1String(t.english),
                text);
        textAt(f, QLatin1String(t.value), 650, t.y, 114, 22, figure).withAlign(Align::Right);
    }
    caption(f, en, QStringLiteral("capTotTax"), 520, 72, 50, 22, QStringLiteral("ภาษี"), QStringLiteral("Tax"), text);
    textAt(f, QStringLiteral("tax_rate"), 572, 72, 40, 22, figure).withAlign(Align::Right);
    textAt(f, QStringLiteral("capTotPercent"), 614, 72, 20, 22, text, QStringLiteral("%"));
    textAt(f, QStringLiteral("totTax"), 650, 72, 114, 22, figure).withAlign(Align::Right);
    f.frame(QStringLiteral("frameWords"), {0, u(146), u(kBandWidth), u(32)});
    textAt(f, QStringLiteral("words"), 8, 150, 500, 24, eucrosia(14, false, true));
    caption(f, en, QStringLiteral("capTotGrand"), 520, 150, 120, 24, QStringLiteral("รวมเงินทั้งสิ้น"),
            QStringLiteral("Grand Total"), eucrosia(14, true));
    textAt(f, grand, 650, 150, 114, 24, cordia(14, true)).withAlign(Align::Right);
    const char* signThai[] = {"ผู้รับของ", "ผู้ส่งของ", "ผู้รับเงิน", "ผู้จัดการ"};
    const char* signEnglish[] = {"Receiver", "Delivered By", "Collector", "Manager"};
    for (int i = 0; i < 4; ++i) {
        const double x = 10 + 195 * i;
        f.hline(QStringLiteral("frameSign%1").arg(i + 1), u(x), u(255), u(170));
        caption(f, en, QStringLiteral("signCap%1").arg(i + 1), x, 260, 170, 22, QString::fromUtf8(signThai[i]),
                QLatin1String(signEnglish[i]), text)
            .withAlign(Align::Center);
    }
}

DocumentTotals prepareFullPage(Report& r, const TradeLayout& l, const TradeData& d) {
    const int kind = d.kind, variant = d.variant;
    const DocumentTotals t =
        ComputeDocumentTotals(kind, d.typeVat, firstRowNumber(d.header, "discount"), d.lines, true);

    // Title and the captions of kind and variant.
    const Title title = fullPageTitle(l.generation, d.english, kind, variant, d.fullTaxTitle);
    if (title.set) {
        setItemText(r, QStringLiteral("title"), title.title);
        setItemText(r, QStringLiteral("subtitle"), title.subtitle);
    }
    if (kind == 3 || kind == 4)
        setItemText(r, QStringLiteral("capHeadCustName"), QStringLiteral("ผู้ขาย"));
    if (kind == 2) {
        setItemText(r, QStringLiteral("capTotTax"), !newer(l) ? QStringLiteral("ภาษี [VAT]")
                                                   : d.english ? QStringLiteral("Tax")
                                                               : QStringLiteral("ภาษี"));
        show(r, {"capTotTax", "tax_rate", "capTotPercent"}, true);
    }
    if (variant == 1) {
        show(r, {"ack", "signCap1", "signCap2", "signCap4", "frameSign1", "frameSign2", "frameSign4"}, true);
        show(r, {"signCap3", "frameSign3", "payTitle", "payNote", "payCash", "payCard", "payCheque"}, false);
    } else if (variant == 2) {
        show(r, {"ack", "signCap1", "signCap2", "signCap3", "signCap4", "frameSign1", "frameSign2", "frameSign3",
                 "frameSign4", "payTitle", "payNote", "payCash", "payCard", "payCheque"},
             true);
    } else if (variant == 0 && kind == 2) {
        show(r, {"ack", "payTitle", "payNote", "payCash", "payCard", "payCheque", "signCap1", "signCap2", "signCap3",
                 "signCap4"},
             false);
    }
    if (d.english)
        show(r, {"payNote"}, false);

    // Pre-printed form, then document set; a sale without VAT never prints a tax part.
    paperRule(r, d.paper);
    if (variant == 0)
        documentSetRule(r);
    if (kind != 2 && kind != 4)
        show(r, {"capTotTax", "tax_rate", "capTotPercent"}, false);
    setItemText(r, QStringLiteral("shopTaxId"),
                taxIdLine(firstRowText(d.shop, "OF_TAXID"), QStringLiteral("Tax Id.  "), d.english));

    // Partner block.
    setItemText(r, QStringLiteral("partnerLine1"), partnerLine1(d.partner));
    setItemText(r, QStringLiteral("partnerLine2"), partnerLine2(d.partner));
    setItemText(r, QStringLiteral("partnerAttn"), firstRowText(d.partner, "CUST_ATTN").trimmed());
    setItemText(r, QStringLiteral("partnerCard"), firstRowText(d.partner, "CUST_CARD").trimmed());

    logoShift(r, d, {QStringLiteral("shopName")}, u(84), u(10));

    const bool vatKind = kind == 2 || kind == 4;
    setItemText(r, QStringLiteral("totSub"), money(t.Subtotal));
    setItemText(r, QStringLiteral("totTax"), vatKind ? money(t.TaxTotal) : QString());
    setItemText(r, QStringLiteral("totDisc"), t.Discount > 0 ? money(t.Discount) : QString());
    setItemText(r, QStringLiteral("totAfter"), money(t.AfterDiscount));
    setItemText(r, QStringLiteral("totGrand"), money(t.GrandTotal));
    setItemText(r, QStringLiteral("words"), wordsLine(t.GrandTotal, d.english));
    return t;
}

// ---------------------------------------------------------------- half page

void buildHalfPage(Report& r, const TradeLayout& l, Twins& en) {
    const Font text = eucrosia(newer(l) ? 12 : 14), figure = cordia(newer(l) ? 12 : 14);
    Band& h = r.addBand(BandKind::PageHeader, u(161));
    h.image(LogoItem, {0, 0, u(44), u(44)}, {});
    textAt(h, QStringLiteral("shopName"), 63, 0, 400, 24, eucrosia(14, true));
    textAt(h, QStringLiteral("shopAddress"), 63, 24, 400, 18, text);
    textAt(h, QStringLiteral("shopContact"), 63, 42, 400, 18, text);
    textAt(h, QStringLiteral("shopTaxId"), 11, 60, 400, 18, text);
    textAt(h, QStringLiteral("title"), 470, 0, 308, 26, eucrosia(14, true, true), QStringLiteral("ใบส่งของชั่วคราว"))
        .withAlign(Align::Right);
    caption(h, en, QStringLiteral("capHeadNo"), 580, 26, 60, 18, QStringLiteral("เลขที่"), QStringLiteral("No."), text);
    textAt(h, QStringLiteral("docNo"), 640, 26, 138, 18, text);
    caption(h, en, QStringLiteral("capHeadDate"), 580, 44, 60, 18, QStringLiteral("วันที่"), QStringLiteral("Date"),
            text);
    textAt(h, QStringLiteral("inv_date"), 640, 44, 138, 18, text);
    if (newer(l))
        textAt(h, QStringLiteral("refLine"), 470, 62, 308, 18, text).withAlign(Align::Right);
    h.hline(QStringLiteral("frameHeadTop"), 0, u(82), u(kBandWidth));
    caption(h, en, QStringLiteral("capHeadCustName"), 4, 84, 60, 20, QStringLiteral("ชื่อลูกค้า"),
            QStringLiteral("Cust Name"), text);
    textAt(h, QStringLiteral("cust_name"), 66, 84, newer(l) ? 300 : 536, 20, text);
    if (newer(l)) {
        caption(h, en, QStringLiteral("capHeadCustTaxId"), 370, 84, 110, 20, QStringLiteral("เลขประจำตัวผู้เสียภาษี"),
                l.first == FirstColumn::Code ? QStringLiteral("Tax ID") : QStringLiteral("Tax ID."), text);
        textAt(h, QStringLiteral("partnerCard"), 480, 84, 122, 20, text);
    }
    h.vline(QStringLiteral("frameHeadDivider"), u(606), u(82), u(44));
    caption(h, en, QStringLiteral("capHeadTerm"), 612, 84, 76, 20, QStringLiteral("กำหนดชำระเงิน"), QStringLiteral("Term"),
            text);
    textAt(h, QStringLiteral("cust_cre"), 690, 84, 88, 20, text);
    caption(h, en, QStringLiteral("capHeadAddress"), 4, 104, 60, 20, QStringLiteral("ที่อยู่"), QStringLiteral("Address"),
            text);
    textAt(h, QStringLiteral("partnerLine"), 66, 104, 536, 20, text);
    caption(h, en, QStringLiteral("capHeadDue"), 612, 104, 76, 20, QStringLiteral("วันครบกำหนด"),
            QStringLiteral("Due Date"), text);
    textAt(h, QStringLiteral("due_date"), 690, 104, 88, 20, text);
    h.hline(QStringLiteral("frameHeadMiddle"), 0, u(126), u(kBandWidth));
    const double descWidth = 390 - l.descriptionX;
    struct Col {
        const char* cap;
        QString thai, english;
        double x, w;
    };
    const Col cols[] = {{"capColFirst", firstCaption(l), firstEnglish(l), l.firstX, l.firstWidth},
                        {"capColName", QStringLiteral("รายการ"), QStringLiteral("Description"), l.descriptionX, descWidth},
                        {"capColQty", QStringLiteral("จำนวน"), QStringLiteral("Qty"), 395, 75},
                        {"capColUnit", QStringLiteral("หน่วย"), QStringLiteral("Unit"), 476, 66},
                        {"capColPrice", QStringLiteral("ราคา/หน่วย"), QStringLiteral("Unit Price"), 547, 74},
                        {"capColDisc", QStringLiteral("ลด %"), QStringLiteral("Disc %."), 626, 38},
                        {"capColAmount", QStringLiteral("จำนวนเงิน"), QStringLiteral("Amount"), 669, 105}};
    for (const Col& c : cols)
        caption(h, en, QLatin1String(c.cap), c.x, 130, c.w, 20, c.thai, c.english, text).withAlign(Align::Center);
    h.hline(QStringLiteral("frameHeadBottom"), 0, u(154), u(kBandWidth));

    Band& d = r.addBand(BandKind::Detail, u(21));
    firstColumn(d, l, 21, figure);
    textAt(d, QStringLiteral("description"), l.descriptionX, 0, descWidth, 21, text);
    fieldAt(d, QStringLiteral("pro_qty"), 395, 0, 75, 21, QStringLiteral("pro_qty"), figure)
        .withMask(kAmount)
        .withAlign(Align::Center);
    fieldAt(d, QStringLiteral("pro_unit"), 476, 0, 66, 21, QStringLiteral("pro_unit"), text).withAlign(Align::Center);
    fieldAt(d, QStringLiteral("unit_price"), 547, 0, 74, 21, QStringLiteral("unit_price"), figure)
        .withMask(kMoney)
        .withAlign(Align::Right);
    fieldAt(d, QStringLiteral("discount"), 626, 0, 38, 21, QStringLiteral("discount"), figure).withAlign(Align::Center);
    fieldAt(d, QStringLiteral("price"), 669, 0, 105, 21, QStringLiteral("price"), figure)
        .withMask(kAmount)
        .withAlign(Align::Right);
    // QRBand2BeforePrint: the name and the second description in one text; the lot never prints.
    d.beforePrint = [](BandContext& c) {
        c.item(QStringLiteral("description")).text =
            c.value(QStringLiteral("pro_name")).toString() + QLatin1Char(' ') + c.value(QStringLiteral("attrib2")).toString();
        return true;
    };

    Band& f = r.addBand(BandKind::PageFooter, u(newer(l) ? 81 : 89));
    f.hline(QStringLiteral("frameFootTop"), 0, 0, u(kBandWidth));
    struct Total {
        const char *cap, *thai, *english, *value;
        double x, cw, vw;
    };
    const Total totals[] = {{"capTotSub", "รวม", "Total", "totSub", 0, 30, 90},
                            {"capTotDisc", "ส่วนลด", "Disc.", "totDisc", 125, 42, 70},
                            {"capTotNet", "ราคาสุทธิ", "Total", "totNet", 242, 50, 70},
                            {"capTotGrand", "รวมทั้งสิ้น", "Grand Total", "totGrand", 547, 80, 147}};
    for (const Total& t : totals) {
        caption(f, en, QLatin1String(t.cap), t.x, 4, t.cw, 20, QString::fromUtf8(t.thai), QLatin1String(t.english),
                text);
        textAt(f, QLatin1String(t.value), t.x + t.cw, 4, t.vw, 20, figure).withAlign(Align::Right);
    }
    caption(f, en, QStringLiteral("capTotTax"), 367, 4, 55, 20, QStringLiteral("ภาษี"), QStringLiteral("Tax"), text);
    textAt(f, QStringLiteral("tax_rate"), 422, 4, 25, 20, figure).withAlign(Align::Right);
    textAt(f, QStringLiteral("capTotPercent"), 448, 4, 14, 20, text, QStringLiteral("%"));
    textAt(f, QStringLiteral("totTax"), 462, 4, 80, 20, figure).withAlign(Align::Right);
    f.hline(QStringLiteral("frameFootMiddle"), 0, u(27), u(kBandWidth));
    textAt(f, QStringLiteral("words"), 4, 29, 600, 20, eucrosia(newer(l) ? 12 : 14, false, true));
    textAt(f, QStringLiteral("signCap1"), 10, 52, 80, 20, text, QStringLiteral("ผู้ส่งของ"));
    f.hline(QStringLiteral("frameSign1"), u(92), u(70), u(220));
    textAt(f, QStringLiteral("signCap2"), 400, 52, 80, 20, text, QStringLiteral("ผู้รับของ"));
    f.hline(QStringLiteral("frameSign2"), u(482), u(70), u(220));
}

DocumentTotals prepareHalfPage(Report& r, const TradeLayout& l, const TradeData& d) {
    const int kind = d.kind, variant = d.variant;
    const bool en = d.english;
    const DocumentTotals t =
        ComputeDocumentTotals(kind, d.typeVat, firstRowNumber(d.header, "discount"), d.lines, false);

    // Title, partner, signatures and tax caption by kind and variant.
    const Title title = halfPageTitle(l.generation, en, kind, variant, d.fullTaxTitle);
    if (title.set)
        setItemText(r, QStringLiteral("title"), title.title);
    if (kind == 1 || kind == 2) {
        setItemText(r, QStringLiteral("capHeadCustName"), en ? QStringLiteral("Cust Name") : QStringLiteral("ชื่อลูกค้า"));
        if (en)
            setItemText(r, QStringLiteral("capHeadCustTaxId"), QStringLiteral("Tax ID."));
        if (variant == 1 || variant == 2) {
            setItemText(r, QStringLiteral("signCap1"), en            ? QStringLiteral("Delivered By")
                                                       : variant == 1 ? QStringLiteral("ผู้ส่งของ")
                                                                      : QStringLiteral("ผู้รับเงิน"));
            setItemText(r, QStringLiteral("signCap2"), en ? QStringLiteral("Receiver") : QStringLiteral("ผู้รับของ"));
        }
    } else if (kind == 3 || kind == 4) {
        setItemText(r, QStringLiteral("capHeadCustName"), QStringLiteral("ผู้ขาย"));
    }
    if (kind == 1 || kind == 3)
        setItemText(r, QStringLiteral("capTotTax"), QString());
    else if (kind == 2)
        setItemText(r, QStringLiteral("capTotTax"), en ? QStringLiteral("VAT") : QStringLiteral("ภาษี [VAT]"));
    else if (kind == 4)
        setItemText(r, QStringLiteral("capTotTax"), QStringLiteral("ภาษี [VAT]"));
    if (kind == 2 && variant == 0)
        show(r, {"signCap1", "signCap2"}, false);

    paperRule(r, d.paper);
    if (variant == 0)
        documentSetRule(r);

    // Tax part.
    const bool taxFlag = newer(l) ? d.haveVat : (kind == 2 || kind == 4);
    const bool formOnly = d.paper == QLatin1String("0");
    if (taxFlag) {
        setItemText(r, QStringLiteral("totTax"), money(t.TaxTotal));
        const bool captioned = (variant == 1 || variant == 2) && !formOnly;
        show(r, {"tax_rate"}, true);
        show(r, {"capTotTax", "capTotPercent"}, captioned);
        if (newer(l))
            show(r, {"capTotDisc", "totDisc"}, false);
    } else {
        show(r, {"capTotTax", "tax_rate", "capTotPercent"}, false);
        setItemText(r, QStringLiteral("totTax"), QString());
    }
    // A sale without VAT prints no tax part at all.
    if (kind == 1) {
        show(r, {"capTotTax", "capTotPercent", "tax_rate"}, false);
        setItemText(r, QStringLiteral("totTax"), QString());
        show(r, {"totTax"}, !newer(l));
    }

    // Discount part; the net amount and the customer's discount percent never print.
    const bool discountFlag = firstRowNumber(d.header, "cust_disc") > 0 || firstRowNumber(d.header, "discount") > 0;
    if (discountFlag) {
        setItemText(r, QStringLiteral("totDisc"), money(t.Discount));
        const bool hiddenByTax = newer(l) && taxFlag;
        show(r, {"capTotDisc"}, (variant == 1 || variant == 2) && !formOnly && !hiddenByTax);
    } else {
        setItemText(r, QStringLiteral("totDisc"), QString());
        show(r, {"capTotDisc"}, false);
    }
    show(r, {"capTotNet", "totNet"}, false);
    setItemText(r, QStringLiteral("totSub"), money(t.Subtotal));
    setItemText(r, QStringLiteral("totGrand"), money(t.GrandTotal));
    setItemText(r, QStringLiteral("words"), wordsLine(t.GrandTotal, en));
    setItemText(r, QStringLiteral("shopTaxId"), taxIdLine(firstRowText(d.shop, "OF_TAXID"), QStringLiteral("Tax Id.  "), en));

    // Partner block: one address line; the newer generation adds the branch text, the tax id
    // and the reference.
    QString line = firstRowText(d.partner, "CUST_ADD1");
    for (const char* c : {"CUST_ADD2", "CUST_ADD4", "CUST_ZIP"})
        line = appendPart(line, QStringLiteral(" "), firstRowText(d.partner, c));
    line = line.trimmed();
    if (newer(l)) {
        line += QStringLiteral("  (") + firstRowText(d.partner, "CUST_ATTN").trimmed() + QLatin1Char(')');
        setItemText(r, QStringLiteral("partnerCard"), firstRowText(d.partner, "CUST_CARD").trimmed());
        setItemText(r, QStringLiteral("refLine"), QStringLiteral("Ref. ") + firstRowText(d.header, "ref_order"));
    }
    setItemText(r, QStringLiteral("partnerLine"), line);

    logoShift(r, d, {QStringLiteral("shopName"), QStringLiteral("shopAddress"), QStringLiteral("shopContact")}, u(63),
              u(11));
    return t;
}

} // namespace tamra::trade::design
