// The credit note / tax invoice on Letter paper: every credited line with the invoice it refers
// to, the former value of the credited invoices, the corrected value, the credit and its VAT.
#include "trade/prints/tradeprintdesign.h"

#include <QSet>

#include <cmath>

namespace tamra::trade::design {

// Frames and lines wrap their coordinates in u(), while caption, textAt and fieldAt take the same
// grid as bare numbers. Captions are handed over in both languages together with en; the value
// items start empty and are filled by name.
void buildCreditNote(Report& r, const TradeLayout&, Twins& en) {
    const Font text = eucrosia(14), small = eucrosia(12), figure = cordia(14);
    Band& h = r.addBand(BandKind::PageHeader, u(334));
    h.image(LogoItem, {0, 0, u(60), u(60)}, {});
    caption(h, en, QStringLiteral("title"), 200, 0, 378, 30, QStringLiteral("ใบลดหนี้ / ใบกำกับภาษี"),
            QStringLiteral("Credit Note / Tax Invoice"), eucrosia(18, true))
        .withAlign(Align::Center);
    textAt(h, QStringLiteral("subtitle"), 200, 30, 378, 20, small).withAlign(Align::Center);
    textAt(h, QStringLiteral("shopName"), 84, 50, 690, 30, eucrosia(18));
    textAt(h, QStringLiteral("shopAddress"), 10, 80, 764, 20, small);
    textAt(h, QStringLiteral("shopContact"), 10, 100, 764, 20, small);
    textAt(h, QStringLiteral("shopTaxId"), 10, 120, 764, 20, small);

    h.frame(QStringLiteral("frameCust"), {0, u(150), u(kBandWidth), u(100)});
    // The divider stands in the gap between the left part, whose widest row ends at 420 + 84 =
    // 504, and the right part, which starts at 512.
    h.vline(QStringLiteral("frameCustDivider"), u(506), u(150), u(100));
    caption(h, en, QStringLiteral("capHeadCustNo"), 6, 153, 72, 22, QStringLiteral("รหัสลูกค้า"),
            QStringLiteral("Cust No."), text);
    textAt(h, QStringLiteral("cust_no"), 80, 153, 88, 22, text);
    textAt(h, QStringLiteral("partnerAttn"), 170, 153, 118, 22, eucrosia(14, true));
    caption(h, en, QStringLiteral("capHeadCustTaxId"), 290, 153, 126, 22, QStringLiteral("เลขประจำตัวผู้เสียภาษี"),
            QStringLiteral("Tax ID"), text);
    textAt(h, QStringLiteral("partnerCard"), 420, 153, 84, 22, text);
    caption(h, en, QStringLiteral("capHeadCustName"), 6, 176, 72, 22, QStringLiteral("ชื่อลูกค้า"),
            QStringLiteral("Name"), text);
    textAt(h, QStringLiteral("cust_name"), 80, 176, 420, 22, text);
    caption(h, en, QStringLiteral("capHeadAddress"), 6, 199, 72, 22, QStringLiteral("ที่อยู่"),
            QStringLiteral("Address"), text);
    textAt(h, QStringLiteral("partnerLine1"), 80, 199, 420, 22, text);
    textAt(h, QStringLiteral("partnerLine2"), 80, 222, 420, 22, text);
    struct Right {
        const char *cap, *thai, *english, *value;
    };
    const Right right[] = {{"capHeadDate", "วันที่", "Date", "inv_date"},
                           {"capHeadNo", "เลขที่", "No", "docNo"},
                           {"capHeadSale", "พนักงาน", "Sales", "sale_no"}};
    // The rows fall at 153, 176 and 199, level with the first three rows on the left.
    for (int i = 0; i < 3; ++i) {
        caption(h, en, QLatin1String(right[i].cap), 512, 153 + 23 * i, 100, 22,
                QString::fromUtf8(right[i].thai), QLatin1String(right[i].english), text);
        textAt(h, QLatin1String(right[i].value), 615, 153 + 23 * i, 160, 22, text);
    }

    // The line-date caption stays on a pre-printed form: it is not one of the form's captions.
    h.frame(QStringLiteral("frameCols"), {0, u(284), u(kBandWidth), u(44)});
    struct Col {
        const char *cap, *thai, *english;
        double x, w;
    };
    // The x and w of each column are repeated by hand in the detail band below, so a column has to
    // be moved in both places. The last one ends at 660 + 112 = 772.
    const Col cols[] = {{"capColRef", "อ้างถึงใบสำคัญ", "Reference", 2, 98},
                        {"capLineDate", "วันที่", "Date", 102, 64},
                        {"capColCode", "รหัสสินค้า", "Product No.", 168, 90},
                        {"capColName", "รายการ", "Product Name", 260, 170},
                        {"capColQty", "จำนวน", "Qty", 432, 60},
                        {"capColUnit", "หน่วย", "Unit", 494, 50},
                        {"capColPrice", "ราคา/หน่วย", "Unit Price", 546, 70},
                        {"capColDisc", "ลด%", "Disc %", 618, 40},
                        {"capColAmount", "จำนวนเงิน", "Amount", 660, 112}};
    for (const Col& c : cols)
        caption(h, en, QLatin1String(c.cap), c.x, 294, c.w, 24, QString::fromUtf8(c.thai),
                QLatin1String(c.english), text)
            .withAlign(Align::Center);

    Band& d = r.addBand(BandKind::Detail, u(22));
    // A plain text and not a field, because beforePrint composes the printed number from inv_ref.
    textAt(d, QStringLiteral("refNo"), 2, 0, 98, 22, figure);
    // The item is called lineDate although it reads the column inv_date, since the header already
    // has an item named inv_date for the date of the note itself.
    fieldAt(d, QStringLiteral("lineDate"), 102, 0, 64, 22, QStringLiteral("inv_date"), figure);
    fieldAt(d, QStringLiteral("pro_no"), 168, 0, 90, 22, QStringLiteral("pro_no"), figure);
    fieldAt(d, QStringLiteral("pro_name"), 260, 0, 170, 22, QStringLiteral("pro_name"), text);
    fieldAt(d, QStringLiteral("pro_qty"), 432, 0, 60, 22, QStringLiteral("pro_qty"), figure)
        .withMask(kAmount)
        .withAlign(Align::Right);
    fieldAt(d, QStringLiteral("pro_unit"), 494, 0, 50, 22, QStringLiteral("pro_unit"), text)
        .withAlign(Align::Center);
    // These are the x and w pairs of capColPrice, capColDisc and capColAmount.
    priceFields(d, {546, 70, 618, 40, 660, 112}, 22, figure);
    d.beforePrint = [](BandContext& c) {
        // A line that refers to no invoice leaves the cell empty; dashedNumber is called just for
        // a non-blank number.
        const QString ref = c.value(QStringLiteral("inv_ref")).toString().trimmed();
        c.item(QStringLiteral("refNo")).text = ref.isEmpty() ? QString() : dashedNumber(ref);
        return true;
    };

    Band& f = r.addBand(BandKind::PageFooter, u(262));
    f.hline(QStringLiteral("frameFootTop"), 0, 0, u(kBandWidth));
    caption(f, en, QStringLiteral("capTotReason"), 6, 6, 200, 22, QStringLiteral("** เหตุผลในการลดหนี้"),
            QStringLiteral("** Reference"), text);
    textAt(f, QStringLiteral("ref_order"), 6, 28, 450, 44, text).withWrap();
    // prepareCreditNote fills totOld, totTrue and totCredit by these names, along with totTax,
    // totGrand and words.
    totalsBlock(f, en, text, figure, eucrosia(14, false, true),
                {{"capTotOld", "มูลค่าสินค้าตามใบกำกับภาษีเดิม", "Old Value", "totOld"},
                 {"capTotTrue", "มูลค่าที่ถูกต้อง", "True Value", "totTrue"},
                 {"capTotCredit", "มูลค่าใบลดหนี้", "Value credit", "totCredit"}},
                470, 178, 100);
    const char* signThai[] = {"ผู้รับของ", "ผู้คืนของ", "ผู้จัดการ"};
    const char* signEnglish[] = {"Receiver", "Delivered", "Manager"};
    for (int i = 0; i < 3; ++i) {
        // The boxes start at 10, 268 and 526 and are 240 wide, which leaves 18 between them and
        // ends the last at 766. Both caption arrays must hold one entry for each box.
        const double x = 10 + 258 * i;
        f.frame(QStringLiteral("frameSignBox%1").arg(i + 1), {u(x), u(146), u(240), u(106)});
        f.hline(QStringLiteral("frameSign%1").arg(i + 1), u(x + 20), u(214), u(200));
        caption(f, en, QStringLiteral("signCap%1").arg(i + 1), x, 220, 240, 22,
                QString::fromUtf8(signThai[i]), QLatin1String(signEnglish[i]), text)
            .withAlign(Align::Center);
    }
}

// Works out the figures from the credited lines and from the invoices they name, writes them into
// the items of buildCreditNote and returns them. The connection is needed for the former values,
// which are not part of the print data.
DocumentTotals prepareCreditNote(Report& r, const TradeLayout&, const TradeData& d,
                                 tamra::db::Connection& c) {
    // The former value: every line of each credited invoice, each invoice counted once however
    // its credited lines lie among the others.
    double oldValue = 0;
    // Lines that refer to A, B and A again query A once; without the set its whole value would
    // enter oldValue twice.
    QSet<QString> counted;
    for (int i = 0; i < d.lines.count(); ++i) {
        const QString ref = d.lines.value(i, QStringLiteral("inv_ref")).toString();
        if (counted.contains(ref))
            continue;
        counted.insert(ref);
        const RowSet former =
            RowSet::fromQuery(c, QStringLiteral("SELECT price FROM invoice1 WHERE inv_no = ?"), {ref});
        for (int k = 0; k < former.count(); ++k)
            oldValue += former.value(k, QStringLiteral("price")).toDouble();
    }
    double creditSum = 0, vat = 0;
    for (int i = 0; i < d.lines.count(); ++i) {
        // The amount is worked out from quantity and unit price, so its sign follows them.
        // Quantity -2 at 100 with a discount of 10 gives a gross of -200 and a net of -180.
        const double gross = d.lines.value(i, QStringLiteral("pro_qty")).toDouble() *
                             d.lines.value(i, QStringLiteral("unit_price")).toDouble();
        const double pct = d.lines.value(i, QStringLiteral("discount")).toDouble();
        // A discount of zero or below leaves the line at its gross amount.
        const double net = gross - (pct > 0 ? gross * pct / 100.0 : 0);
        creditSum += net;
        const double rate = d.lines.value(i, QStringLiteral("tax_rate")).toDouble();
        // The rate is taken line by line, so lines with different rates can stand on one note, and
        // a line with no rate adds no VAT. A typeVat other than "0" or "1" yields no VAT at all.
        if (rate > 0) {
            // Under "0" the tax comes on top: net -180 at 7 % adds -12.60. Under "1" it is
            // contained in the price: net -107 at 7 % holds -107 + 100 = -7.
            if (d.typeVat == QLatin1String("0"))
                vat += net * rate / 100.0;
            else if (d.typeVat == QLatin1String("1"))
                vat += net - net / ((rate + 100.0) / 100.0);
        }
    }
    // The credit is added, not subtracted, because it normally carries a minus sign: 1000 and -180
    // give 820.
    const double corrected = oldValue + creditSum;
    // Under "1" the tax is taken out here and put back in grand, so -107 prints as -100, -7 and
    // -107. Under "0" a credit of -180 with -12.60 of tax gives a grand total of -192.60.
    const double credit = d.typeVat == QLatin1String("1") ? creditSum - vat : creditSum;
    const double grand = credit + vat;

    paperRule(r, d.paper);
    setItemText(r, QStringLiteral("shopTaxId"),
                taxIdLine(firstRowText(d.shop, "OF_TAXID"), QStringLiteral("Tax ID "), d.english));
    setItemText(r, QStringLiteral("partnerLine1"), partnerLine1(d.partner));
    setItemText(r, QStringLiteral("partnerLine2"), partnerLine2(d.partner));
    setItemText(r, QStringLiteral("partnerAttn"), firstRowText(d.partner, "CUST_ATTN").trimmed());
    setItemText(r, QStringLiteral("partnerCard"), firstRowText(d.partner, "CUST_CARD").trimmed());
    // These offsets repeat the left edges of the shop name and the shop's address rows in
    // buildCreditNote.
    logoShift(r, d, {QStringLiteral("shopName")}, u(84), u(10));

    setItemText(r, QStringLiteral("totOld"), moneyText(oldValue));
    setItemText(r, QStringLiteral("totTrue"), moneyText(corrected));
    setItemText(r, QStringLiteral("totCredit"), moneyText(credit));
    setItemText(r, QStringLiteral("totTax"), moneyText(vat));
    setItemText(r, QStringLiteral("totGrand"), moneyText(grand));
    // The words of the amount without its sign: a credit is negative, a carried-over note positive.
    setItemText(r, QStringLiteral("words"), wordsLine(std::fabs(grand), d.english));

    // The general totals structure is reused with other meanings: Subtotal holds the credit
    // without VAT, and AfterDiscount the corrected value of the invoices.
    DocumentTotals t;
    t.Subtotal = credit;
    t.TaxTotal = vat;
    t.AfterDiscount = corrected;
    t.GrandTotal = grand;
    return t;
}

} // namespace tamra::trade::design
