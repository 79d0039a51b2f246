// The bilingual Letter pages (layouts 1 and 2): every caption in Thai with its English caption
// under it, whatever the language setting; the number as stored; a terms box of six fields.
#include "trade/prints/tradeprintdesign.h"

namespace tamra::trade::design {

namespace {

const Font kPairThai = eucrosia(14, true);
const Font kPairEnglish = eucrosia(10);
// The code-first set from columnsOf adds up to exactly this width: 29.1 + 14.6 + 16.4 + 69.1 +
// 18.8 + 10.1 + 24.3 = 182.4. The header frames, the grand total frame and the footer rule are
// drawn to it, so widening one column means narrowing another.
constexpr double kWidthMm = 182.4; // the columns side by side

// A Thai caption with its small English caption under it, both named from one stem.
void pair(Band& b, const QString& stem, double x, double y, double w, const QString& thai,
          const QString& english, Align align = Align::Left) {
    // The English box starts 5 mm below the Thai one, which is 5.5 mm high, so the two overlap by
    // half a millimetre. With y = 41 the Thai caption spans 41 to 46.5 and the English one 46 to
    // 49.8.
    b.text(stem, {x, y, w, 5.5}, thai).withFont(kPairThai).withAlign(align).withClip(false);
    // The En suffix is relied on elsewhere: prepareBilingualPage blanks and hides names such as
    // capHeadRateEn and signCapSenderEn, so both halves of a pair have to be handled together.
    b.text(stem + QStringLiteral("En"), {x, y + 5, w, 3.8}, english)
        .withFont(kPairEnglish)
        .withAlign(align)
        .withClip(false);
}

// Returns a reference to the item stored in the band, so that callers can chain alignment or
// stretching onto it. Clipping starts switched off; payCard turns it back on because its text
// would run too far.
Item& at(Band& b, const QString& name, const QRectF& mm, const Font& f, const QString& text = {}) {
    return b.text(name, mm, text).withFont(f).withClip(false);
}

// The name does several jobs: it names the item in the detail band, it is the data column of the
// items made with field(), and after the prefix capCol it is the stem of the caption.
struct BilingualColumn {
    const char *name, *thai, *english;
    double width;
};

// The order of the vector is the printing order from left to right. With the line number first,
// the description takes over most of the room the code column gives up: 9.0 + 13.5 + 16.4 + 89.7 +
// 18.8 + 10.1 + 24.3 = 181.8 mm.
std::vector<BilingualColumn> columnsOf(const TradeLayout& l) {
    std::vector<BilingualColumn> cols;
    if (l.first == FirstColumn::Code)
        cols.push_back({"pro_no", "รหัสสินค้า", "PRODUCT_CODE", 29.1});
    else
        cols.push_back({"lineNo", "ที่", "NO.", 9.0});
    cols.push_back({"pro_qty", "จำนวน", "QUANTITY", l.first == FirstColumn::Code ? 14.6 : 13.5});
    cols.push_back({"pro_unit", "หน่วย", "UNIT", 16.4});
    cols.push_back({"description", "รายการ", "DESCRIPTION", l.first == FirstColumn::Code ? 69.1 : 89.7});
    cols.push_back({"unit_price", "ราคา/หน่วย", "UNIT PRICE", 18.8});
    cols.push_back({"discount", "ลด %", "DISCOUNT", 10.1});
    cols.push_back({"price", "จำนวนเงิน", "AMOUNT", 24.3});
    return cols;
}

} // namespace

// Lays out three bands of named items in millimetres. The names are the link to the data:
// prepareBilingualPage finds the titles, the partner line and the totals by them, so renaming an
// item here means renaming it there.
void buildBilingualPage(Report& r, const TradeLayout& l) {
    const Font text = eucrosia(14), small = eucrosia(12), figure = cordia(14);
    // The column frame ends at 86 + 11 = 97 mm, which leaves 6.2 mm of the band free above the
    // first line.
    Band& h = r.addBand(BandKind::PageHeader, 103.2);
    h.image(LogoItem, {0, 0, 15.9, 15.9}, {});
    at(h, QStringLiteral("title"), {45, 0, 100, 8}, eucrosia(18, true), QStringLiteral("ใบส่งของชั่วคราว"))
        .withAlign(Align::Center);
    at(h, QStringLiteral("subtitle"), {45, 8, 100, 5}, small).withAlign(Align::Center);
    at(h, QStringLiteral("capHeadNo"), {148, 1, 14, 6}, text, QStringLiteral("เลขที่"));
    at(h, QStringLiteral("inv_no"), {162, 1, 24, 6}, text);
    at(h, QStringLiteral("capHeadDate"), {148, 7, 14, 6}, text, QStringLiteral("วันที่"));
    at(h, QStringLiteral("inv_date"), {162, 7, 24, 6}, text);
    // The left edges u(113) here and u(39) in the three rows below are passed again to logoShift
    // in prepareBilingualPage; change both places together.
    at(h, QStringLiteral("shopName"), {u(113), 15, 140, 8}, eucrosia(18));
    at(h, QStringLiteral("shopAddress"), {u(39), 23, 170, 5}, small);
    at(h, QStringLiteral("shopContact"), {u(39), 28, 170, 5}, small);
    at(h, QStringLiteral("shopTaxId"), {u(39), 33, 170, 5}, small);

    h.frame(QStringLiteral("frameCust"), {0, 40, kWidthMm, 24});
    pair(h, QStringLiteral("capHeadCust"), 2, 41, 24, QStringLiteral("ลูกค้า"),
         QStringLiteral("CUSTOMER  NAME"));
    at(h, QStringLiteral("cust_name"), {27, 42, 98, 6}, text).withStretch();
    pair(h, QStringLiteral("capHeadCustNo"), 128, 41, 24, QStringLiteral("รหัสลูกค้า"),
         QStringLiteral("CUSTOMER NO."));
    at(h, QStringLiteral("cust_no"), {153, 42, 28, 6}, text);
    pair(h, QStringLiteral("capHeadAddress"), 2, 52, 24, QStringLiteral("ที่อยู่"), QStringLiteral("ADDRESS"));
    at(h, QStringLiteral("partnerLine"), {27, 53, 154, 6}, small);

    // The terms box: six captioned fields of the header.
    h.frame(QStringLiteral("frameTerms"), {0, 66, kWidthMm, 17});
    struct Term {
        const char *stem, *thai, *english, *value;
    };
    const Term terms[] = {{"capHeadOrder", "เลขที่ใบสั่งลูกค้า", "PURCHASE ORDER NO.", "ref_order"},
                          {"capHeadTerms", "เงื่อนไขการชำระเงิน", "TERMS", "cust_cre"},
                          {"capHeadDue", "วันครบกำหนด", "DUE DATE", "due_date"},
                          {"capHeadRate", "อัตราภาษี", "TAX RATE", "tax_rate"},
                          {"capHeadDiscount", "ส่วนลด", "Discount", "cust_disc"},
                          {"capHeadSale", "พนักงานขาย", "SALESMAN", "sale_no"}};
    // Six equal cells of 30.4 mm. The third (i = 2) starts at 60.8, and its texts run from 61.3
    // for 29.4 mm, half a millimetre clear of the divider on each side.
    const double termWidth = kWidthMm / 6;
    for (int i = 0; i < 6; ++i) {
        const double x = i * termWidth;
        // The first cell needs no divider because the frame already draws the left edge, so the
        // dividers are numbered 1 to 5.
        if (i > 0)
            h.vline(QStringLiteral("frameTermsDivider%1").arg(i), x, 66, 17);
        // The Thai text goes through fromUtf8, since QLatin1String would turn each byte of it into
        // a separate character. The item names and English captions are plain ASCII.
        pair(h, QLatin1String(terms[i].stem), x + 0.5, 66.5, termWidth - 1, QString::fromUtf8(terms[i].thai),
             QLatin1String(terms[i].english), Align::Center);
        at(h, QLatin1String(terms[i].value), {x + 0.5, 76, termWidth - 1, 6}, text).withAlign(Align::Center);
    }

    h.frame(QStringLiteral("frameCols"), {0, 86, kWidthMm, 11});
    const std::vector<BilingualColumn> cols = columnsOf(l);
    // The header band h is still written to after this band is added, so addBand must keep
    // references to earlier bands valid.
    Band& d = r.addBand(BandKind::Detail, 6.1);
    // One running position places both the heading in the header band and the value in the detail
    // band, which keeps them aligned. With the code first the columns start at 0, 29.1, 43.7,
    // 60.1, 129.2, 148.0 and 158.1.
    double x = 0;
    for (const BilingualColumn& c : cols) {
        const QString name = QLatin1String(c.name);
        pair(h, QStringLiteral("capCol") + name, x, 86.5, c.width, QString::fromUtf8(c.thai),
             QLatin1String(c.english), Align::Center);
        const QRectF rect(x + 0.5, 0, c.width - 1, 6.1);
        // The name decides how a column gets its value: lineNo is a counter and not a data column,
        // description is a plain text that beforePrint fills for each line, and the rest are bound
        // to the data column of the same name.
        if (name == QLatin1String("lineNo"))
            d.lineNumber(name, rect)
                .withMask(QStringLiteral("0"))
                .withFont(figure)
                .withAlign(Align::Center)
                .withClip(false);
        else if (name == QLatin1String("description"))
            at(d, name, rect, text);
        else if (name == QLatin1String("pro_unit"))
            d.field(name, rect, name).withFont(text).withClip(false);
        else {
            Item& it = d.field(name, rect, name).withFont(figure).withClip(false);
            if (name == QLatin1String("pro_qty") || name == QLatin1String("discount"))
                it.withAlign(Align::Center);
            else if (name == QLatin1String("unit_price"))
                it.withMask(kMoney).withAlign(Align::Right);
            else if (name == QLatin1String("price"))
                it.withMask(kAmount).withAlign(Align::Right);
        }
        x += c.width;
    }
    // QRBand2BeforePrint: the name and the second description in one text; the lot never prints.
    d.beforePrint = [](BandContext& c) {
        // The item is found by name, so the detail band has to keep an item called description. A
        // line with an empty attrib2 prints its name followed by one space.
        c.item(QStringLiteral("description")).text = c.value(QStringLiteral("pro_name")).toString() +
                                                     QLatin1Char(' ') +
                                                     c.value(QStringLiteral("attrib2")).toString();
        return true;
    };

    Band& f = r.addBand(BandKind::PageFooter, 81.0);
    f.hline(QStringLiteral("frameFootTop"), 0, 0, kWidthMm).withPen(0.1);
    at(f, QStringLiteral("payTitle"), {2, 1.5, 40, 5.5}, text, QStringLiteral("ชำระเงินโดย"));
    at(f, QStringLiteral("payNote"), {2, 7, 120, 5}, small,
       QStringLiteral("( ในกรณีชำระด้วยเช็ค โปรดสั่งจ่ายและขีดคร่อมในนาม บริษัทฯ เท่านั้น )"));
    at(f, QStringLiteral("payCash"), {2, 12, 60, 5.5}, text, QStringLiteral("(  ) เงินสด"));
    at(f, QStringLiteral("payCard"), {2, 17.5, 120, 5.5}, text,
       QStringLiteral("(  ) บัตรเครดิต  "
                      "......................................................................................"
                      "....................................."))
        .withClip(true); // the dotted line ends before the totals
    at(f, QStringLiteral("payCheque"), {2, 23, 122, 5.5}, text,
       QStringLiteral("(  ) เช็คธนาคาร ......................... สาขา .................... เลขที่ "
                      ".................. ลงวันที่ ..................."));
    struct Total {
        const char *cap, *caption, *value;
        double y;
    };
    // The rows are 5.5 mm apart, the height of their boxes, so they stack without gaps: the last
    // one ends at 23.5, above the grand total frame at 29.5.
    const Total totals[] = {{"capTotSub", "รวม  [ SUB TOTAL ]", "totSub", 1.5},
                            {"capTotDisc", "ส่วนลด  [ DISCOUNT ]", "totDisc", 7},
                            {"capTotAfter", "ราคาหลังหักส่วนลด", "totAfter", 12.5},
                            {"capTotTax", "ภาษี  [ VAT ]", "totTax", 18}};
    for (const Total& t : totals) {
        at(f, QLatin1String(t.cap), {126, t.y, 34, 5.5}, text, QString::fromUtf8(t.caption));
        at(f, QLatin1String(t.value), {160, t.y, 21.5, 5.5}, figure).withAlign(Align::Right);
    }
    f.frame(QStringLiteral("frameGrand"), {0, 29.5, kWidthMm, 8});
    // The three parts of this row share the frame: the words end at 122, the caption runs from 124
    // to 160 and the amount from 160 to 181.5.
    at(f, QStringLiteral("words"), {2, 30.5, 120, 6}, eucrosia(14, false, true));
    at(f, QStringLiteral("capTotGrand"), {124, 30.5, 36, 6}, eucrosia(14, true),
       QStringLiteral("รวมเงิน  [ GRAND TOTAL ]"));
    at(f, QStringLiteral("totGrand"), {160, 30.5, 21.5, 6}, cordia(14, true)).withAlign(Align::Right);
    at(f, QStringLiteral("ack"), {60, 39, 121.5, 6}, text,
       QStringLiteral("ข้าพเจ้าได้รับสินค้าตามรายการข้างบนนี้ถูกต้องแล้ว"))
        .withAlign(Align::Right);
    struct Place {
        const char *stem, *line, *thai, *english;
        double x;
    };
    // Each place takes 59 mm: 22 for the caption, a gap of 1 and a line of 36. The third one
    // starts at 122, so its line ends at 181, inside the page width.
    const Place places[] = {{"signCapSender", "frameSignSender", "ผู้ส่งของ", "SENDER", 0},
                            {"signCapCollector", "frameSignCollector", "ผู้รับเงิน", "COLLECTOR", 61},
                            {"signCapReceiver", "frameSignReceiver", "ผู้รับของ", "RECEIVER", 122}};
    for (const Place& p : places) {
        pair(f, QLatin1String(p.stem), p.x, 56, 22, QString::fromUtf8(p.thai), QLatin1String(p.english));
        f.hline(QLatin1String(p.line), p.x + 23, 62, 36);
    }
}

// Visibility is settled in three layers: kind and variant, then paper, then the document set. A
// later call overrides an earlier one, so ack is shown for paper "0" or "1" and hidden again when
// variant is 0. The totals are both printed and returned.
DocumentTotals prepareBilingualPage(Report& r, const TradeLayout&, const TradeData& d) {
    const int kind = d.kind, variant = d.variant;
    const auto setText = [&](const char* name, const QString& text) {
        setItemText(r, QLatin1String(name), text);
    };
    // Captions of kind and variant; the other rows (purchases, and a sale as a document set)
    // keep the design.
    const bool rowSet =
        (kind == 1 && (variant == 1 || variant == 2)) || (kind == 2 && variant >= 0 && variant <= 2);
    bool collector = true;
    if (rowSet) {
        // rowSet keeps the indexes inside these tables: kind 1 or 2 gives row 0 or 1, and variant
        // is 0 to 2. Kind 2 with variant 1 picks titles[1][1] and the subtitle TAX INVOICE.
        // Admitting another kind or variant means extending rowSet and both tables.
        static const char* const titles[2][3] = {{"", "ใบส่งของชั่วคราว", "ใบเสร็จรับเงิน"},
                                                 {"", "ใบส่งสินค้าและใบกำกับภาษี", "ใบเสร็จรับเงิน/ใบกำกับภาษี"}};
        static const char* const subtitles[2][3] = {{"", "TEMP DELIVERY ORDER", "RECEIPT"},
                                                    {"", "TAX INVOICE", "RECEIPT/TAX INVOICE"}};
        setText("title", QString::fromUtf8(titles[kind - 1][variant]));
        setText("subtitle", QLatin1String(subtitles[kind - 1][variant]));
        if (kind == 1) { // no tax on a sale without VAT
            // The rate caption was made by pair() and so consists of two items; capTotTax is a
            // single item with both languages in one text.
            setText("capHeadRate", {});
            setText("capHeadRateEn", {});
            setText("capTotTax", {});
            show(r, {"tax_rate", "totTax"}, false);
        }
        // The payment block belongs to the receipts, variant 2; the other variants hide it.
        show(r, {"payTitle", "payNote", "payCash", "payCard", "payCheque"}, variant == 2);
        // Variant 1 has no collector place. The flag outlives this block because the paper rule
        // below needs it too; outside rowSet it stays true.
        collector = variant != 1;
        if (variant == 0) {
            for (const char* cap : {"signCapSender", "signCapSenderEn", "signCapCollector",
                                    "signCapCollectorEn", "signCapReceiver", "signCapReceiverEn"})
                setText(cap, {});
        } else {
            setText("signCapSender", QStringLiteral("ผู้ส่งของ"));
            setText("signCapSenderEn", QStringLiteral("SENDER"));
            setText("signCapCollector", QStringLiteral("ผู้รับเงิน"));
            setText("signCapCollectorEn", QStringLiteral("COLLECTION"));
            setText("signCapReceiver", QStringLiteral("ผู้รับของ"));
            setText("signCapReceiverEn", QStringLiteral("RECEIVER"));
        }
        show(r, {"signCapCollector", "signCapCollectorEn", "frameSignCollector"}, collector);
    }

    // Pre-printed form or blank paper; the document set keeps its title.
    if (d.paper == QLatin1String("0") || d.paper == QLatin1String("1")) {
        // The show calls below must follow paperRule, so that they have the last word on the items
        // they name.
        paperRule(r, d.paper);
        show(r, {"title", "subtitle", "ack", "signCapReceiver", "signCapReceiverEn"}, true);
        if (d.paper == QLatin1String("1"))
            show(r, {"signCapSender", "signCapSenderEn"}, true);
        // Paper "1" with variant 2 prints the collector's line; paper "0", or variant 1 on either
        // paper, hides it.
        show(r, {"frameSignCollector"}, d.paper == QLatin1String("1") && collector);
    }
    if (variant == 0) {
        // This comes last so that the document set overrides what the two blocks above have shown.
        documentSetRule(r);
        show(r, {"title", "subtitle"}, true);
        show(r, {"payTitle", "payNote", "payCash", "payCard", "payCheque"}, false);
        show(r,
             {"ack", "signCapSender", "signCapSenderEn", "signCapCollector", "signCapCollectorEn",
              "signCapReceiver", "signCapReceiverEn"},
             false);
    }
    setItemText(r, QStringLiteral("shopTaxId"), shopTaxIdLine(firstRowText(d.shop, "OF_TAXID")));

    // One address line with the telephone and without the fax.
    QString line = firstRowText(d.partner, "CUST_ADD1").trimmed();
    for (const char* c : {"CUST_ADD2", "CUST_ADD4", "CUST_ZIP"})
        line = appendPart(line, QStringLiteral(" "), firstRowText(d.partner, c));
    setText("partnerLine", appendPart(line, QStringLiteral(" Tel. "), firstRowText(d.partner, "CUST_TEL")));
    // The two offsets repeat the left edges that buildBilingualPage gives the shop name and the
    // shop's address rows.
    logoShift(r, d, {QStringLiteral("shopName")}, u(113), u(39));

    const DocumentTotals t =
        ComputeDocumentTotals(kind, d.typeVat, firstRowNumber(d.header, "discount"), d.lines, true);
    setText("totSub", money(t.Subtotal));
    setText("totDisc", money(t.Discount));
    setText("totAfter", money(t.AfterDiscount));
    setText("totTax", money(t.TaxTotal));
    setText("totGrand", money(t.GrandTotal));
    // The false asks for Thai words, in keeping with a page that ignores the language setting.
    setText("words", wordsLine(t.GrandTotal, false));
    return t;
}

} // namespace tamra::trade::design
