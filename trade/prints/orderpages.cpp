// The purchase order and the quotation: one Letter page of the kinds that move no stock, with
// the issuer's and the manager's signatures and no payment block.
#include "trade/prints/tradeprintdesign.h"

namespace tamra::trade::design {

namespace {

bool isQuotation(const TradeLayout& l) {
    return l.patch == Patch::Quotation;
}

// What the kind and the language write on the page.
struct OrderCaptions {
    QString title, tax, note, ref, issuer;
    bool percent = true;       // "%" after the rate
    bool noteIsRemark = false; // the note line prints the quotation remark of the settings
};

OrderCaptions orderCaptions(const TradeLayout& l, bool english, int kind, bool haveVat) {
    const bool vat = kind % 2 == 0, quotation = isQuotation(l);
    OrderCaptions c;
    if (!newer(l)) {
        c.title = quotation ? QStringLiteral("ใบเสนอราคา") : QStringLiteral("ใบสั่งซื้อ");
        c.tax = vat ? QStringLiteral("ภาษี [VAT]") : QString();
        c.note = quotation ? QString() : QStringLiteral("*** จัดส่งสินค้าตามรายการข้างบนนี้");
        c.ref = QStringLiteral("อ้างถึง");
        c.issuer = quotation ? QStringLiteral("ผู้เสนอราคา") : QStringLiteral("ผู้สั่งซื้อ");
        return c;
    }
    if (!quotation) {
        c.title = english ? QStringLiteral("Purchase Order") : QStringLiteral("ใบสั่งซื้อ");
        c.tax = !vat ? QString() : english ? QStringLiteral("VAT") : QStringLiteral("ภาษี [VAT]");
        c.note = vat ? QString() : QStringLiteral("*** ");
        c.ref = english || !vat ? QStringLiteral("Ref.") : QStringLiteral("อ้างถึง");
        c.issuer = english ? QStringLiteral("Order by") : QStringLiteral("ผู้สั่งซื้อ");
        return c;
    }
    c.title = english ? QStringLiteral("Quotation") : QStringLiteral("ใบเสนอราคา");
    if (vat) { // the tax caption and its "%" follow the tax system
        c.tax = !haveVat ? QString() : english ? QStringLiteral("Vat") : QStringLiteral("ภาษี");
        c.percent = haveVat;
    } else {
        c.tax = english ? QStringLiteral("Tax") : QString();
    }
    c.noteIsRemark = true;
    c.ref = QStringLiteral("Ref.");
    c.issuer = english ? QStringLiteral("Quotation by") : QStringLiteral("ผู้เสนอราคา");
    return c;
}

} // namespace

void buildOrderPage(Report& r, const TradeLayout& l, Twins& en) {
    const Font text = eucrosia(14), figure = cordia(14), data = eucrosia(newer(l) ? 12 : 14);
    Band& h = r.addBand(BandKind::PageHeader, u(344));
    fullPageTop(h, l, en);
    partnerBox(h, l, en, text, data);
    h.frame(QStringLiteral("frameCols"), {0, u(294), u(kBandWidth), u(47)});
    const std::vector<Col> cols = fullPageColumns(l);
    for (const Col& c : cols)
        caption(h, en, QLatin1String(c.cap), c.x, 306, c.w, 24, c.thai, c.english, text)
            .withAlign(Align::Center);

    // The older page prints the lot under the name, and the second description under that; the
    // newer one prints the name only, in a band of fixed height.
    const double fixed = isQuotation(l) ? 24 : 23;
    Band& d = r.addBand(BandKind::Detail, u(newer(l) ? fixed : 25));
    firstColumn(d, l, 20, figure);
    const double descWidth = cols[1].w;
    fieldAt(d, QStringLiteral("pro_name"), l.descriptionX, 0, descWidth, 20, QStringLiteral("pro_name"),
            data);
    fieldAt(d, QStringLiteral("pro_qty"), 418, 0, 69, 20, QStringLiteral("pro_qty"), figure)
        .withMask(kAmount)
        .withAlign(newer(l) ? Align::Right : Align::Center);
    fieldAt(d, QStringLiteral("pro_unit"), 492, 0, 64, 20, QStringLiteral("pro_unit"), data)
        .withAlign(Align::Center);
    priceFields(d, kLetterPrices, 20, figure);
    if (!newer(l)) {
        fieldAt(d, QStringLiteral("attrib"), l.descriptionX, 21, descWidth, 20, QStringLiteral("attrib"),
                data)
            .hidden();
        fieldAt(d, QStringLiteral("attrib2"), l.descriptionX, 42, descWidth, 20, QStringLiteral("attrib2"),
                data)
            .hidden();
        // QRBand2BeforePrint: a lot alone prints on a band of two lines, with a second
        // description on one of three.
        d.beforePrint = [](BandContext& c) {
            const bool lot = !c.value(QStringLiteral("attrib")).toString().trimmed().isEmpty();
            const bool second = !c.value(QStringLiteral("attrib2")).toString().trimmed().isEmpty();
            c.band.height = u(second ? 69 : lot ? 51 : 25);
            c.item(QStringLiteral("attrib")).visible = second || lot;
            c.item(QStringLiteral("attrib2")).visible = second;
            return true;
        };
    }

    Band& f = r.addBand(BandKind::PageFooter, u(309));
    f.hline(QStringLiteral("frameFootTop"), 0, 0, u(kBandWidth));
    textAt(f, QStringLiteral("note"), 6, 6, 480, 22, text);
    totalsBlock(f, en, text, figure, eucrosia(14, false, true), salesTotalRows(), 520, 120, 146);
    const bool quotation = isQuotation(l);
    signatures(f, en, text, {quotation ? "ผู้เสนอราคา" : "ผู้สั่งซื้อ", "", "", "ผู้จัดการ"},
               {quotation ? "Quotation by" : "Order by", "", "", "Manager"}, {10, 205, 400, 595}, 255, 260);
}

DocumentTotals prepareOrderPage(Report& r, const TradeLayout& l, const TradeData& d) {
    const bool vat = d.kind % 2 == 0;
    const OrderCaptions c = orderCaptions(l, d.english, d.kind, d.haveVat);
    setItemText(r, QStringLiteral("title"), c.title);
    setItemText(r, QStringLiteral("subtitle"), QString());
    setItemText(r, QStringLiteral("capTotTax"), c.tax);
    setItemText(r, QStringLiteral("note"), c.noteIsRemark ? d.remark : c.note);
    setItemText(r, QStringLiteral("capHeadRef"), c.ref);
    setItemText(r, QStringLiteral("signCap1"), c.issuer);
    setItemText(r, QStringLiteral("signCap4"),
                d.english ? QStringLiteral("Manager") : QStringLiteral("ผู้จัดการ"));

    // Pre-printed form; then the two middle signature places never print, and the tax part
    // follows the kind.
    paperRule(r, d.paper);
    show(r, {"signCap2", "signCap3", "frameSign2", "frameSign3"}, false);
    if (!vat)
        show(r, {"tax_rate", "capTotPercent"}, false);
    else if (!c.percent)
        show(r, {"capTotPercent"}, false);
    setItemText(r, QStringLiteral("shopTaxId"),
                taxIdLine(firstRowText(d.shop, "OF_TAXID"), QStringLiteral("Tax ID  "), d.english));
    setItemText(r, QStringLiteral("partnerLine1"), partnerLine1(d.partner));
    setItemText(r, QStringLiteral("partnerLine2"), partnerLine2(d.partner));
    logoShift(r, d, {QStringLiteral("shopName")}, u(84), u(10));

    // The VAT kinds of these pages total as the VAT sale, the others as the plain sale.
    const DocumentTotals t =
        ComputeDocumentTotals(vat ? 2 : 1, d.typeVat, firstRowNumber(d.header, "discount"), d.lines, true);
    setItemText(r, QStringLiteral("totSub"), money(t.Subtotal));
    setItemText(r, QStringLiteral("totTax"), vat ? money(t.TaxTotal) : QString());
    setItemText(r, QStringLiteral("totDisc"), t.Discount > 0 ? money(t.Discount) : QString());
    setItemText(r, QStringLiteral("totAfter"), money(t.AfterDiscount));
    setItemText(r, QStringLiteral("totGrand"), money(t.GrandTotal));
    setItemText(r, QStringLiteral("words"), wordsLine(t.GrandTotal, d.english));
    return t;
}

} // namespace tamra::trade::design
