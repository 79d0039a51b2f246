// The sales layouts' pages: the full Letter page (layouts 8 and 9) and the half page (9s and 4s),
// each in both generations, with a product-code or a line-number column.
#include "trade/prints/tradeprintdesign.h"

#include <array>
#include <vector>

namespace tamra::trade::design {

// The layout's generation is the switch for font sizes, detail row heights, the extra partner
// fields and the half page's tax rule. Whatever is not Newer takes the older branch.
bool newer(const TradeLayout& l) {
    return l.generation == Generation::Newer;
}

// The layout holds its Thai heading as UTF-8 bytes, so it must go through fromUtf8; QLatin1String,
// used for the ASCII item names, would turn each byte into a character of its own.
QString firstCaption(const TradeLayout& l) {
    return QString::fromUtf8(l.firstCaption);
}
// The English heading follows the column kind, while the Thai one is read from the layout. A
// layout with another first column needs both kept in step, since whatever is not Code is headed
// "No".
QString firstEnglish(const TradeLayout& l) {
    return l.first == FirstColumn::Code ? QStringLiteral("Code") : QStringLiteral("No");
}

// The first column of a detail line: the product code, or the line's running number.
void firstColumn(Band& d, const TradeLayout& l, double height, const Font& f) {
    // The code column is bound to pro_no, while the other case uses the band's own line counter
    // and needs no data column. fieldAt, textAt and caption are handed plain layout units; the
    // band's own methods are handed values already passed through u().
    if (l.first == FirstColumn::Code)
        fieldAt(d, QStringLiteral("pro_no"), l.firstX, 0, l.firstWidth, height, QStringLiteral("pro_no"), f);
    else
        d.lineNumber(QStringLiteral("lineNo"), {u(l.firstX), 0, u(l.firstWidth), u(height)})
            .withFont(f)
            .withAlign(Align::Center)
            .withClip(false);
}

// Sets the same visibility on each named item. A later call on the same name wins, so the order of
// the show calls and of the paper and document set rules in the prepare functions decides what
// prints.
void show(Report& r, std::initializer_list<const char*> names, bool on) {
    for (const char* n : names)
        setItemVisible(r, QLatin1String(n), on);
}

QString money(double v) {
    return moneyText(v);
}

// The half page's one address line.
QString halfPartnerLine(const RowSet& partner) {
    // Joins the first, second and fourth address columns and the postcode with spaces; CUST_ADD3
    // is not read. The final trim drops blanks that a padded first or last part would leave at the
    // ends.
    QString line = firstRowText(partner, "CUST_ADD1");
    for (const char* c : {"CUST_ADD2", "CUST_ADD4", "CUST_ZIP"})
        line = appendPart(line, QStringLiteral(" "), firstRowText(partner, c));
    return line.trimmed();
}

// ---------------------------------------------------------------- full page

// The sales columns of the Letter page, or the requisition's four.
std::vector<Col> fullPageColumns(const TradeLayout& l) {
    // Both lists must keep name, quantity and unit at positions 1, 2 and 3, because buildFullPage
    // places the detail fields from cols[1] to cols[3]. The requisition stops there, as it has no
    // price columns.
    if (l.patch == Patch::Requisition)
        return {{"capColFirst", QStringLiteral("รหัสสินค้า"), QStringLiteral("Code"), l.firstX, l.firstWidth},
                {"capColName", QStringLiteral("รายการ"), QStringLiteral("Description"), l.descriptionX, 285},
                {"capColQty", QStringLiteral("จำนวน"), QStringLiteral("Qty"), 548, 69},
                {"capColUnit", QStringLiteral("หน่วย"), QStringLiteral("Unit"), 682, 64}};
    // The description width is derived so that the column ends at 416, two units before the
    // quantity at 418: a descriptionX of 100 gives a width of 316. The price, discount and amount
    // entries place the headings only. Their fields take their places from kLetterPrices, so the
    // two have to be moved together.
    return {{"capColFirst", firstCaption(l), firstEnglish(l), l.firstX, l.firstWidth},
            {"capColName", QStringLiteral("รายการ"), QStringLiteral("Description"), l.descriptionX,
             416 - l.descriptionX},
            {"capColQty", QStringLiteral("จำนวน"), QStringLiteral("Qty"), 418, 69},
            {"capColUnit", QStringLiteral("หน่วย"), QStringLiteral("Unit"), 492, 64},
            {"capColPrice", QStringLiteral("ราคา/หน่วย"), QStringLiteral("Unit Price"), 560, 74},
            {"capColDisc", QStringLiteral("ลด%"), QStringLiteral("Disc %."), 644, 28},
            {"capColAmount", QStringLiteral("จำนวนเงิน"), QStringLiteral("Amount"), 682, 82}};
}

// The logo, the title and the office block above the partner box.
void fullPageTop(Band& h, const TradeLayout& l, Twins& en) {
    // The renewed page needs a narrower title, since its number and date box stands at the same
    // height from 605 on. Its title runs from 223 to 536, that of the other pages from 200 to 578.
    const bool renewed = l.patch == Patch::Renewed;
    const Font small = eucrosia(12);
    h.image(LogoItem, {0, 0, u(60), u(60)}, {});
    const double titleX = renewed ? 223 : 200, titleW = renewed ? 313 : 378;
    // This title and the subtitle below it are defaults. prepareFullPage replaces them only when
    // the title lookup returns one that is set, so for other combinations of kind and variant they
    // are what remains.
    textAt(h, QStringLiteral("title"), titleX, 0, titleW, 30, eucrosia(18, true), QStringLiteral("ใบส่งของ"))
        .withAlign(Align::Center);
    textAt(h, QStringLiteral("subtitle"), titleX, 30, titleW, 20, small, QStringLiteral("DELIVERY ORDER"))
        .withAlign(Align::Center);
    textAt(h, QStringLiteral("shopName"), 84, 50, 690, 30, eucrosia(18));
    textAt(h, QStringLiteral("shopAddress"), 10, 80, 764, 20, small);
    textAt(h, QStringLiteral("shopContact"), 10, 100, 764, 20, small);
    if (renewed) {
        // The shop's tax id under its own caption, which a pre-printed form keeps.
        caption(h, en, QStringLiteral("shopTaxIdCaption"), 11, 131, 104, 20,
                QStringLiteral("เลขประจำตัวผู้เสียภาษี"), QStringLiteral("Tax  ID."), small);
        textAt(h, QStringLiteral("shopTaxId"), 117, 131, 300, 20, small);
    } else {
        // There is no caption item here because prepareFullPage puts the label into the text
        // itself with taxIdLine. The renewed page has a separate caption and so receives the bare
        // number.
        textAt(h, QStringLiteral("shopTaxId"), 10, 120, 764, 20, small);
    }
}

// The rearranged header: the boxed number and date, the partner box and the three boxes of
// salesperson, term and due date.
void renewedHeader(Band& h, Twins& en, const Font& text, const Font& data) {
    // The box spans 605 to 764, and the two values are right-aligned to 760, which leaves four
    // units before its right border.
    h.frame(QStringLiteral("frameNoDate"), {u(605), u(4), u(159), u(55)});
    caption(h, en, QStringLiteral("capHeadNo"), 610, 8, 60, 22, QStringLiteral("เลขที่"), QStringLiteral("No."),
            text);
    textAt(h, QStringLiteral("docNo"), 668, 8, 92, 22, data).withAlign(Align::Right);
    caption(h, en, QStringLiteral("capHeadDate"), 610, 32, 60, 22, QStringLiteral("วันที่"),
            QStringLiteral("Date"), text);
    textAt(h, QStringLiteral("inv_date"), 668, 32, 92, 22, data).withAlign(Align::Right);
    h.frame(QStringLiteral("frameCust"), {u(6), u(152), u(760), u(105)});
    caption(h, en, QStringLiteral("capHeadCustNo"), 10, 155, 62, 22, QStringLiteral("รหัสลูกค้า"),
            QStringLiteral("Cust No"), text);
    textAt(h, QStringLiteral("cust_no"), 73, 155, 60, 22, data);
    textAt(h, QStringLiteral("partnerAttn"), 135, 157, 110, 20, eucrosia(11, true));
    caption(h, en, QStringLiteral("capHeadCustTaxId"), 237, 155, 126, 22, QStringLiteral("เลขประจำตัวผู้เสียภาษี"),
            QStringLiteral("Tax ID."), text)
        .withAlign(Align::Right);
    textAt(h, QStringLiteral("partnerCard"), 373, 155, 130, 22, data);
    caption(h, en, QStringLiteral("capHeadCustName"), 10, 178, 62, 22, QStringLiteral("ชื่อลูกค้า"),
            QStringLiteral("Cust Name"), text);
    // The name has its own item here, partnerName, which prepareFullPage fills from CUST_NAME of
    // the partner row. The other pages print it in cust_name.
    textAt(h, QStringLiteral("partnerName"), 73, 178, 538, 22, data).withStretch();
    caption(h, en, QStringLiteral("capHeadAddress"), 10, 201, 46, 22, QStringLiteral("ที่อยู่"),
            QStringLiteral("Address"), text);
    // The whole address stands on one line, so this header takes partnerLine, the joined form,
    // where partnerBox takes partnerLine1 and partnerLine2. prepareFullPage writes all three.
    textAt(h, QStringLiteral("partnerLine"), 58, 201, 703, 22, eucrosia(12));
    caption(h, en, QStringLiteral("capHeadRef"), 10, 226, 46, 22, QStringLiteral("อ้างถึง"),
            QStringLiteral("Ref."), text);
    textAt(h, QStringLiteral("ref_order"), 59, 226, 500, 22, data);
    struct Box {
        const char *frame, *cap, *thai, *english, *value;
        double x, w;
    };
    // Neighbouring boxes overlap by one unit so that their borders fall together: the first ends
    // at 6 + 252 = 258 and the second starts at 257, the second ends at 524 and the third starts
    // at 523. The last ends at 766, the right edge of the partner frame above. Change one width
    // and the next x must follow.
    const Box boxes[] = {{"frameSale", "capHeadSale", "พนักงานขาย", "Sale", "sale_no", 6, 252},
                         {"frameTerm", "capHeadTerm", "กำหนดชำระเงิน", "Term", "cust_cre", 257, 267},
                         {"frameDue", "capHeadDue", "วันครบกำหนด", "Due Date", "due_date", 523, 243}};
    for (const Box& b : boxes) {
        // The top at 256 lies one unit inside the partner frame, which ends at 152 + 105 = 257, so
        // the boxes hang on its lower border without a gap.
        h.frame(QLatin1String(b.frame), {u(b.x), u(256), u(b.w), u(45)});
        caption(h, en, QLatin1String(b.cap), b.x + 6, 257, 110, 21, QString::fromUtf8(b.thai),
                QLatin1String(b.english), text);
        textAt(h, QLatin1String(b.value), b.x + 6, 278, b.w - 12, 21, data);
    }
}

// The partner box of the sales page (the requisition has no term and no due date).
void partnerBox(Band& h, const TradeLayout& l, Twins& en, const Font& text, const Font& data) {
    // The frame ends at 152 + 124 = 276, and the divider at 506 splits it into the partner's side
    // and the document's side over the full height.
    h.frame(QStringLiteral("frameCust"), {0, u(152), u(kBandWidth), u(124)});
    h.vline(QStringLiteral("frameCustDivider"), u(506), u(152), u(124));
    // The left and right sides share these five row positions, which keeps their lines level. The
    // last step is 25 units, the others 23.
    const double rows[] = {155, 178, 201, 224, 249};
    // A purchase order addresses a supplier, so its captions change in both languages while the
    // item names stay the same. The prepare step can therefore address the items without knowing
    // the patch.
    const bool order = l.patch == Patch::PurchaseOrder, quotation = l.patch == Patch::Quotation;
    caption(h, en, QStringLiteral("capHeadCustNo"), 6, rows[0], 72, 22,
            order ? QStringLiteral("รหัสผู้ขาย") : QStringLiteral("รหัสลูกค้า"),
            order ? QStringLiteral("Supply No") : QStringLiteral("Cust No"), text);
    textAt(h, QStringLiteral("cust_no"), 80, rows[0], 88, 22, data);
    // The partner's branch text and tax id share the row of the partner number, and only on the
    // newer plain and letterhead pages. They end at 420 + 84 = 504, just short of the divider at
    // 506.
    if (newer(l) && (l.patch == Patch::None || l.patch == Patch::Letterhead)) {
        textAt(h, QStringLiteral("partnerAttn"), 170, rows[0], 118, 22, eucrosia(data.size, true));
        caption(h, en, QStringLiteral("capHeadCustTaxId"), 290, rows[0], 126, 22,
                QStringLiteral("เลขประจำตัวผู้เสียภาษี"), QStringLiteral("Tax ID."), text);
        textAt(h, QStringLiteral("partnerCard"), 420, rows[0], 84, 22, data);
    }
    caption(h, en, QStringLiteral("capHeadCustName"), 6, rows[1], 72, 22,
            order ? QStringLiteral("ชื่อผู้ขาย") : QStringLiteral("ชื่อลูกค้า"),
            order ? QStringLiteral("Supply Name") : QStringLiteral("Cust Name"), text);
    textAt(h, QStringLiteral("cust_name"), 80, rows[1], 420, 22, data).withStretch();
    caption(h, en, QStringLiteral("capHeadAddress"), 6, rows[2], 72, 22, QStringLiteral("ที่อยู่"),
            QStringLiteral("Address"), text);
    textAt(h, QStringLiteral("partnerLine1"), 80, rows[2], 420, 22, data);
    textAt(h, QStringLiteral("partnerLine2"), 80, rows[3], 420, 22, data);
    caption(h, en, QStringLiteral("capHeadRef"), 6, rows[4], 72, 22, QStringLiteral("อ้างถึง"),
            QStringLiteral("Ref."), text);
    textAt(h, QStringLiteral("ref_order"), 80, rows[4], 420, 22, data);
    struct Right {
        const char *cap, *thai, *english, *value;
    };
    // The newer quotation names its offerer and its price validity term, and has no due date.
    const bool offer = quotation && newer(l);
    // The order of the entries matters, because the loop below takes a leading part of the list.
    // The two captions that change for an offer change in Thai only; their English text stays
    // "Sale" and "Term".
    const Right right[] = {{"capHeadDate", "วันที่", "Date", "inv_date"},
                           {"capHeadNo", "เลขที่", "No.", "docNo"},
                           {"capHeadSale", offer ? "ผู้เสนอราคา" : "พนักงานขาย", "Sale", "sale_no"},
                           {"capHeadTerm", offer ? "กำหนดยืนราคา" : "กำหนดชำระเงิน", "Term", "cust_cre"},
                           {"capHeadDue", "วันครบกำหนด", "Due Date", "due_date"}};
    // A requisition stops after date, number and salesperson, and the newer quotation leaves out
    // the due date at the end. The count must not pass 5, the number of entries here and in rows.
    const int count = l.patch == Patch::Requisition ? 3 : offer ? 4 : 5;
    for (int i = 0; i < count; ++i) {
        caption(h, en, QLatin1String(right[i].cap), 512, rows[i], 100, 22, QString::fromUtf8(right[i].thai),
                QLatin1String(right[i].english), text);
        textAt(h, QLatin1String(right[i].value), 615, rows[i], 160, 22, data);
    }
}

// Serves both page sizes: the full page passes kLetterPrices, the half page its own positions. The
// unit price and the line amount have different masks, and the discount has none, so it prints as
// the data gives it.
void priceFields(Band& d, const PriceColumns& c, double height, const Font& figure) {
    fieldAt(d, QStringLiteral("unit_price"), c.priceX, 0, c.priceWidth, height, QStringLiteral("unit_price"),
            figure)
        .withMask(kMoney)
        .withAlign(Align::Right);
    fieldAt(d, QStringLiteral("discount"), c.discountX, 0, c.discountWidth, height,
            QStringLiteral("discount"), figure)
        .withAlign(Align::Center);
    fieldAt(d, QStringLiteral("price"), c.amountX, 0, c.amountWidth, height, QStringLiteral("price"), figure)
        .withMask(kAmount)
        .withAlign(Align::Right);
}

// Built once, on the first call, and returned by reference, which stays valid because the list is
// static. The names in the last column must match those prepareFullPage writes: totSub, totDisc
// and totAfter.
const std::vector<TotalRow>& salesTotalRows() {
    static const std::vector<TotalRow> rows{{"capTotSub", "รวมเงิน ", "Total", "totSub"},
                                            {"capTotDisc", "ส่วนลด", "Disc.", "totDisc"},
                                            {"capTotAfter", "ราคาหลังหักส่วนลด", "After discount", "totAfter"}};
    return rows;
}

void totalsBlock(Band& f, Twins& en, const Font& text, const Font& figure, const Font& words,
                 const std::vector<TotalRow>& rows, double captionX, double captionWidth, double wordsY) {
    // Rows are 22 units apart, so the three sales rows fall at 6, 28 and 50 and the tax row
    // follows at 72, ending at 94. A longer list pushes the tax row down but does not move the
    // words frame. With wordsY at 146 there is room for five rows and the tax.
    double y = 6;
    for (const TotalRow& t : rows) {
        caption(f, en, QLatin1String(t.cap), captionX, y, captionWidth, 22, QString::fromUtf8(t.thai),
                QLatin1String(t.english), text);
        textAt(f, QLatin1String(t.value), 650, y, 114, 22, figure).withAlign(Align::Right);
        y += 22;
    }
    // Caption, rate and percent sign are separate items so that each can be shown or hidden by
    // name. With captionX at 520 they start at 520, 572 and 614 and end at 634, before the amount
    // at 650.
    caption(f, en, QStringLiteral("capTotTax"), captionX, y, 50, 22, QStringLiteral("ภาษี"),
            QStringLiteral("Tax"), text);
    textAt(f, QStringLiteral("tax_rate"), captionX + 52, y, 40, 22, figure).withAlign(Align::Right);
    textAt(f, QStringLiteral("capTotPercent"), captionX + 94, y, 20, 22, text, QStringLiteral("%"));
    textAt(f, QStringLiteral("totTax"), 650, y, 114, 22, figure).withAlign(Align::Right);
    f.frame(QStringLiteral("frameWords"), {0, u(wordsY), u(kBandWidth), u(32)});
    // The width is tied to captionX so that the words stop before the grand total's caption: at
    // 520 they run from 8 to 508. The frame is drawn over the full band width and encloses both.
    textAt(f, QStringLiteral("words"), 8, wordsY + 4, captionX - 20, 24, words);
    caption(f, en, QStringLiteral("capTotGrand"), captionX, wordsY + 4, captionWidth, 24,
            QStringLiteral("รวมเงินทั้งสิ้น"), QStringLiteral("Grand Total"), eucrosia(14, true));
    textAt(f, QStringLiteral("totGrand"), 650, wordsY + 4, 114, 24, cordia(14, true)).withAlign(Align::Right);
}

// The acknowledgement and the payment block at the left of the footer.
void paymentBlock(Band& f, Twins& en, const Font& text, const Font& small) {
    // prepareFullPage shows and hides the five items of this block by name according to the
    // variant, so a new item here also has to go into its lists.
    caption(f, en, QStringLiteral("payTitle"), 6, 32, 100, 22, QStringLiteral("ชำระเงินโดย"),
            QStringLiteral("Being paid for"), text);
    // Placed with textAt and not with caption, so the note has no English twin. That is why
    // prepareFullPage hides it on an English print.
    textAt(f, QStringLiteral("payNote"), 110, 32, 400, 22, small,
           QStringLiteral("( ในกรณีชำระด้วยเช็ค โปรดสั่งจ่ายและขีดคร่อมในนาม บริษัทฯ เท่านั้น )"));
    caption(f, en, QStringLiteral("payCash"), 6, 56, 200, 22, QStringLiteral("(  ) เงินสด"),
            QStringLiteral("() Cash"), text);
    caption(f, en, QStringLiteral("payCard"), 6, 80, 500, 22,
            QStringLiteral(
                "(  ) บัตรเครดิต "
                "........................................................................................"),
            QStringLiteral(
                "() Credit Card "
                "........................................................................................"),
            text);
    caption(f, en, QStringLiteral("payCheque"), 6, 104, 500, 22,
            QStringLiteral("(  ) เช็คธนาคาร ......................... สาขา .................. เลขที่ "
                           "................ ลงวันที่ ................"),
            QStringLiteral(
                "() Cashier Cheque "
                "........................................................................................"),
            text);
}

// Four signature places, each a caption under its line.
void signatures(Band& f, Twins& en, const Font& text, const std::array<const char*, 4>& thai,
                const std::array<const char*, 4>& english, const std::array<double, 4>& x, double lineY,
                double capY) {
    // Item names count from 1, not from 0: the first place is frameSign1 and signCap1. The hide
    // lists of the builder and of the prepare functions rely on these numbers. A line is 170 wide,
    // so positions 195 apart, as on the sales page, leave 25 units between two places.
    for (int i = 0; i < 4; ++i) {
        f.hline(QStringLiteral("frameSign%1").arg(i + 1), u(x[i]), u(lineY), u(170));
        caption(f, en, QStringLiteral("signCap%1").arg(i + 1), x[i], capY, 170, 22,
                QString::fromUtf8(thai[i]), QLatin1String(english[i]), text)
            .withAlign(Align::Center);
    }
}

// Builds the bands and items with their fixed captions and default texts and reads no document
// data. prepareFullPage then fills, shows and hides the items by name, so it has to run on a
// report that was built here with the same layout.
void buildFullPage(Report& r, const TradeLayout& l, Twins& en) {
    const Patch p = l.patch;
    const bool requisition = p == Patch::Requisition, renewed = p == Patch::Renewed;
    const Font text = eucrosia(14), small = eucrosia(12), figure = cordia(14);
    // Newer pages print their data in size 12, except Plain14, which stays at 14 like the older
    // generation.
    const Font data = eucrosia(newer(l) && p != Patch::Plain14 ? 12 : 14);

    // The height follows from the column headings at the foot of the band: their frame ends at 299
    // + 47 = 346 on the renewed page and at 341 on the others, leaving three units in both cases.
    Band& h = r.addBand(BandKind::PageHeader, u(renewed ? 349 : 344));
    // prepareFullPage makes the same test before it calls logoShift, since without this block
    // there is no logo or shop name to move. The two conditions belong together.
    if (p != Patch::Letterhead) // the letterhead paper carries the shop's own block above the partner box
        fullPageTop(h, l, en);
    if (renewed)
        renewedHeader(h, en, text, data);
    else
        partnerBox(h, l, en, text, data);
    const double colsY = renewed ? 299 : 294;
    h.frame(QStringLiteral("frameCols"), {0, u(colsY), u(kBandWidth), u(47)});
    // Kept beyond the headings, because the detail fields further down take their x and width from
    // the same list and so stay under their captions.
    const std::vector<Col> cols = fullPageColumns(l);
    for (const Col& c : cols)
        caption(h, en, QLatin1String(c.cap), c.x, colsY + 12, c.w, 24, c.thai, c.english, text)
            .withAlign(Align::Center);

    // One document line; a second description line grows it (see below).
    const double normal = !newer(l) ? 25 : p == Patch::Plain14 ? 22 : 20;
    // The second description line starts at 42 and is 20 high, so a grown band needs at least 62
    // units. The smallest value here is 64, and the older generation's 69 is the largest.
    const double grown = !newer(l) ? 69 : p == Patch::Plain14 ? 67 : 64;
    const Font lineText = renewed ? eucrosia(12) : data;
    const double descWidth = cols[1].w;
    Band& d = r.addBand(BandKind::Detail, u(normal));
    // Fields keep a height of 20 whatever the band height is, so on a grown line the code,
    // quantity and prices stay level with the product name.
    firstColumn(d, l, 20, figure);
    fieldAt(d, QStringLiteral("pro_name"), l.descriptionX, 0, descWidth, 20, QStringLiteral("pro_name"),
            lineText);
    // Lot and second description start hidden, as the normal band is too low for them. The band's
    // beforePrint turns both on together with the extra height.
    fieldAt(d, QStringLiteral("attrib"), l.descriptionX, 21, descWidth, 20, QStringLiteral("attrib"),
            lineText)
        .hidden();
    fieldAt(d, QStringLiteral("attrib2"), l.descriptionX, 42, descWidth, 20, QStringLiteral("attrib2"),
            lineText)
        .hidden();
    fieldAt(d, QStringLiteral("pro_qty"), cols[2].x, 0, cols[2].w, 20, QStringLiteral("pro_qty"), figure)
        .withMask(kAmount)
        .withAlign(Align::Center);
    fieldAt(d, QStringLiteral("pro_unit"), cols[3].x, 0, cols[3].w, 20, QStringLiteral("pro_unit"), lineText)
        .withAlign(Align::Center);
    if (!requisition)
        priceFields(d, kLetterPrices, 20, figure);
    // QRBand2BeforePrint: a line with a second description prints its lot and that line under
    // the name on a taller band; without one, neither prints.
    d.beforePrint = [normal, grown](BandContext& c) {
        // The test trims first, so a second description of blanks counts as empty. Height and both
        // visibilities are set on each line, not only when the text is there. Band and items are
        // reused, and a short line after a tall one would otherwise keep the tall height. The two
        // heights are captured by value because the function runs after buildFullPage has
        // returned.
        const bool second = !c.value(QStringLiteral("attrib2")).toString().trimmed().isEmpty();
        c.band.height = u(second ? grown : normal);
        c.item(QStringLiteral("attrib")).visible = second;
        c.item(QStringLiteral("attrib2")).visible = second;
        return true;
    };

    const std::array<const char*, 4> signThai{"ผู้รับของ", "ผู้ส่งของ", "ผู้รับเงิน", renewed ? "ผู้มีอำนาจ" : "ผู้จัดการ"};
    const std::array<const char*, 4> signEnglish{"Receiver", "Delivered By", "Collector",
                                                 renewed ? "Authorized" : "Manager"};
    // The requisition has a lower footer of its own and returns early, so it gets no totals,
    // words, quantity total or payment block.
    if (requisition) {
        // Only the officer's and the requester's places print.
        Band& f = r.addBand(BandKind::PageFooter, u(241));
        f.hline(QStringLiteral("frameFootTop"), 0, 0, u(kBandWidth));
        caption(f, en, QStringLiteral("ack"), 6, 6, 400, 22, kAck, kAckEnglish, text);
        // The four-place helper is used with empty captions for places 1 and 3, so the two that
        // print keep the numbers 2 and 4 and their usual names.
        signatures(f, en, text, {"", "เจ้าหน้าที่", "", "ผู้เบิก"}, {"", "Officer", "", "Predecessor"},
                   {20, 210, 405, 599}, 155, 93);
        // This must come after signatures, which creates these items. The result of find is used
        // at once, so each name has to match one made there.
        for (const char* hidden : {"frameSign1", "signCap1", "frameSign3", "signCap3"})
            f.find(QLatin1String(hidden))->visible = false;
        return;
    }
    Band& f = r.addBand(BandKind::PageFooter, u(renewed ? 304 : 309));
    f.hline(QStringLiteral("frameFootTop"), 0, 0, u(kBandWidth));
    // Captions span 520 to 640 and the amounts 650 to 764. The words frame at 146 clears both the
    // tax row, which ends at 94, and the payment block, which ends at 126. The renewed page sets
    // the words upright in size 12, the others in size 14 with another style.
    totalsBlock(f, en, text, figure, renewed ? eucrosia(12) : eucrosia(14, false, true), salesTotalRows(),
                520, 120, 146);
    // Leaving here means the acknowledgement, payment and signature items do not exist on the
    // letterhead page, though prepareFullPage still names them in its show lists.
    if (p == Patch::Letterhead) // only the totals and the words at the foot
        return;
    caption(f, en, QStringLiteral("ack"), 6, 6, 300, 22, kAck, kAckEnglish, text);
    if (l.quantityTotal) {
        textAt(f, QStringLiteral("qtyTotalCaption"), 300, 6, 60, 22, text, QStringLiteral("รวมจำนวน"));
        // The footer adds up pro_qty itself, so the prepare step has nothing to write here. The
        // sum takes no account of pro_unit: 2 boxes and 3 pieces give 5, which is why a general
        // word for unit is printed beside it.
        f.sum(QStringLiteral("qtyTotal"), {u(360), u(6), u(70), u(22)}, QStringLiteral("pro_qty"))
            .withFont(figure)
            .withAlign(Align::Center)
            .withClip(false);
        textAt(f, QStringLiteral("qtyTotalUnit"), 432, 6, 50, 22, text, QStringLiteral("หน่วย"));
    }
    paymentBlock(f, en, text, small);
    signatures(f, en, text, signThai, signEnglish, {10, 205, 400, 595}, 255, 260);
}

namespace {

// The requisition on the Letter page: one title whatever the kind and variant.
void prepareFullRequisition(Report& r, const TradeData& d) {
    setItemText(r, QStringLiteral("title"),
                d.english ? QStringLiteral("REQUISITION") : QStringLiteral("ใบเบิกสินค้า"));
    // The builder leaves "DELIVERY ORDER" in the subtitle. It has to be blanked, or it would print
    // under the requisition's title.
    setItemText(r, QStringLiteral("subtitle"), QString());
    if (d.english)
        setItemText(r, QStringLiteral("capHeadCustName"), QStringLiteral("Name"));
    paperRule(r, d.paper);
    if (d.variant == 0)
        documentSetRule(r);
    // The builder has already hidden these places. Repeating it as the last step makes the hiding
    // hold whatever the paper and document set rules did to visibility.
    show(r, {"signCap1", "frameSign1", "signCap3", "frameSign3"}, false);
}

} // namespace

// Works in a fixed order: captions by kind and variant, paper and document set rules, shop and
// partner texts, then the totals. The totals are both written to the page and returned, so the
// caller has the figures that were printed. A requisition gets empty ones.
DocumentTotals prepareFullPage(Report& r, const TradeLayout& l, const TradeData& d) {
    const int kind = d.kind, variant = d.variant;
    const Patch p = l.patch;
    const bool renewed = p == Patch::Renewed;
    if (p == Patch::Requisition) {
        prepareFullRequisition(r, d);
    } else {
        // Title and the captions of kind and variant.
        const Title title = renewed ? renewedPageTitle(d.english, kind, variant, d.fullTaxTitle)
                                    : fullPageTitle(l.generation, d.english, kind, variant,
                                                    p == Patch::Plain14 || d.fullTaxTitle);
        // When no title is set for the combination of kind and variant, the builder's delivery
        // order title and subtitle stay. The Plain14 page asks for the full tax title whatever
        // d.fullTaxTitle says.
        if (title.set) {
            setItemText(r, QStringLiteral("title"), title.title);
            setItemText(r, QStringLiteral("subtitle"), title.subtitle);
        }
        // The renewed page signs for the authority on a delivery note, for the manager otherwise.
        if (renewed && ((kind == 1 && variant == 2) || (kind == 2 && (variant == 1 || variant == 2))))
            setItemText(r, QStringLiteral("signCap4"),
                        d.english ? QStringLiteral("Manager") : QStringLiteral("ผู้จัดการ"));
        // Kinds 3 and 4 are purchases, so the partner is the seller. The caption is Thai on an
        // English print too.
        if (kind == 3 || kind == 4)
            setItemText(r, QStringLiteral("capHeadCustName"), QStringLiteral("ผู้ขาย"));
        if (kind == 2) {
            // The older generation prints the longer caption in either language; only the newer
            // one follows d.english.
            setItemText(r, QStringLiteral("capTotTax"),
                        !newer(l)   ? QStringLiteral("ภาษี [VAT]")
                        : d.english ? QStringLiteral("Tax")
                                    : QStringLiteral("ภาษี"));
            show(r, {"capTotTax", "tax_rate", "capTotPercent"}, true);
        }
        // Variant 1 collects no money, so the collector's place and the payment block go. Variant
        // 2 prints the whole foot. Both also switch their items on explicitly, so the result does
        // not depend on what was visible before.
        if (variant == 1) {
            show(r, {"ack", "signCap1", "signCap2", "signCap4", "frameSign1", "frameSign2", "frameSign4"},
                 true);
            show(r, {"signCap3", "frameSign3", "payTitle", "payNote", "payCash", "payCard", "payCheque"},
                 false);
        } else if (variant == 2) {
            show(r,
                 {"ack", "signCap1", "signCap2", "signCap3", "signCap4", "frameSign1", "frameSign2",
                  "frameSign3", "frameSign4", "payTitle", "payNote", "payCash", "payCard", "payCheque"},
                 true);
        } else if (variant == 0 && kind == 2) {
            // Only kind 2 loses these at variant 0; another kind keeps them as built, subject to
            // the two rules below. The list holds the signature captions but not the lines above
            // them.
            show(r,
                 {"ack", "payTitle", "payNote", "payCash", "payCard", "payCheque", "signCap1", "signCap2",
                  "signCap3", "signCap4"},
                 false);
        }
        // Has to follow the variant lists, because variant 2 switches the note on.
        if (d.english)
            show(r, {"payNote"}, false);

        // Pre-printed form, then document set; a sale without VAT never prints a tax part.
        paperRule(r, d.paper);
        if (variant == 0)
            documentSetRule(r);
        // Placed after both rules so that neither can bring the tax captions back for kinds 1 and
        // 3. The amount itself is blanked further down.
        if (kind != 2 && kind != 4)
            show(r, {"capTotTax", "tax_rate", "capTotPercent"}, false);
    }

    // Shop tax id and partner block.
    setItemText(r, QStringLiteral("shopTaxId"),
                renewed
                    ? firstRowText(d.shop, "OF_TAXID").trimmed()
                    : taxIdLine(firstRowText(d.shop, "OF_TAXID"), QStringLiteral("Tax Id.  "), d.english));
    // The address is written in both forms, because partnerBox shows two lines and the renewed
    // header one. The test for an empty second line avoids a trailing space in the joined form.
    const QString line1 = partnerLine1(d.partner), line2 = partnerLine2(d.partner);
    setItemText(r, QStringLiteral("partnerLine1"), line1);
    setItemText(r, QStringLiteral("partnerLine2"), line2);
    setItemText(r, QStringLiteral("partnerLine"), line2.isEmpty() ? line1 : line1 + QLatin1Char(' ') + line2);
    // The partner texts are written without asking which header was built. partnerName, for
    // instance, is an item of the renewed header only, so these calls also name items that the
    // other pages do not have.
    setItemText(r, QStringLiteral("partnerName"), firstRowText(d.partner, "CUST_NAME"));
    setItemText(r, QStringLiteral("partnerAttn"), firstRowText(d.partner, "CUST_ATTN").trimmed());
    setItemText(r, QStringLiteral("partnerCard"), firstRowText(d.partner, "CUST_CARD").trimmed());
    // 84 is where fullPageTop placed the name, beside the 60-unit logo, and 10 is the left edge of
    // the address lines below. Only the name is passed, as the other shop lines already start at
    // that edge.
    if (p != Patch::Letterhead)
        logoShift(r, d, {QStringLiteral("shopName")}, u(84), u(10));
    // The partner and shop texts above apply to the requisition too, so it leaves only here,
    // before the totals whose items its footer does not have.
    if (p == Patch::Requisition)
        return {};

    // The whole-document discount comes from the header row and the rest from the lines. The
    // renewed page has its money computed in fixed point, the others in doubles, so the mode must
    // stay tied to the layout if figures are to agree with earlier prints.
    const DocumentTotals t =
        ComputeDocumentTotals(kind, d.typeVat, firstRowNumber(d.header, "discount"), d.lines, true,
                              renewed ? TotalsMoney::FixedPoint : TotalsMoney::Double);
    const bool vatKind = kind == 2 || kind == 4;
    setItemText(r, QStringLiteral("totSub"), money(t.Subtotal));
    // An empty text, not a zero, keeps the tax amount blank for kinds 1 and 3, to match the
    // captions hidden above. The discount is treated the same way when it is not above zero.
    setItemText(r, QStringLiteral("totTax"), vatKind ? money(t.TaxTotal) : QString());
    setItemText(r, QStringLiteral("totDisc"), t.Discount > 0 ? money(t.Discount) : QString());
    setItemText(r, QStringLiteral("totAfter"), money(t.AfterDiscount));
    // The figure keeps its sign even where the words drop it: on the renewed page a total of -150
    // is written as a negative figure, with the words for 150.
    setItemText(r, QStringLiteral("totGrand"), money(t.GrandTotal));
    // The renewed page gives the words of a negative total without its sign.
    setItemText(r, QStringLiteral("words"),
                wordsLine(renewed && t.GrandTotal < 0 ? -t.GrandTotal : t.GrandTotal, d.english));
    return t;
}

// ---------------------------------------------------------------- half page

void buildHalfPage(Report& r, const TradeLayout& l, Twins& en) {
    // Sales and requisition share the shop block, title, number and date, then part ways in the
    // partner box, the columns and the footer. As on the full page, prepareHalfPage addresses the
    // items by the names given here.
    const bool requisition = l.patch == Patch::Requisition;
    const Font text = eucrosia(newer(l) ? 12 : 14), figure = cordia(newer(l) ? 12 : 14);
    Band& h = r.addBand(BandKind::PageHeader, u(161));
    h.image(LogoItem, {0, 0, u(44), u(44)}, {});
    textAt(h, QStringLiteral("shopName"), 63, 0, 400, 24, eucrosia(14, true));
    textAt(h, QStringLiteral("shopAddress"), 63, 24, 400, 18, text);
    textAt(h, QStringLiteral("shopContact"), 63, 42, 400, 18, text);
    textAt(h, QStringLiteral("shopTaxId"), 11, 60, 400, 18, text);
    // A default that remains when prepareHalfPage finds no title for the kind and variant.
    textAt(h, QStringLiteral("title"), 470, 0, 308, 26, eucrosia(14, true, true),
           QStringLiteral("ใบส่งของชั่วคราว"))
        .withAlign(Align::Right);
    caption(h, en, QStringLiteral("capHeadNo"), 580, 26, 60, 18, QStringLiteral("เลขที่"),
            QStringLiteral("No."), text);
    textAt(h, QStringLiteral("docNo"), 640, 26, 138, 18, text);
    caption(h, en, QStringLiteral("capHeadDate"), 580, 44, 60, 18, QStringLiteral("วันที่"),
            QStringLiteral("Date"), text);
    textAt(h, QStringLiteral("inv_date"), 640, 44, 138, 18, text);
    if (newer(l) && !requisition)
        textAt(h, QStringLiteral("refLine"), 470, 62, 308, 18, text).withAlign(Align::Right);
    h.hline(QStringLiteral("frameHeadTop"), 0, u(82), u(kBandWidth));
    if (requisition) {
        // The requester and the department or address the goods go to.
        caption(h, en, QStringLiteral("capHeadCustName"), 4, 84, 60, 20, QStringLiteral("ผู้เบิก"),
                QStringLiteral("Name"), text);
        textAt(h, QStringLiteral("cust_name"), 66, 84, 700, 20, text);
        caption(h, en, QStringLiteral("capHeadAddress"), 4, 104, 60, 20, QStringLiteral("สังกัด"),
                QStringLiteral("Address"), text);
        textAt(h, QStringLiteral("partnerLine"), 66, 104, 700, 20, text);
    } else {
        caption(h, en, QStringLiteral("capHeadCustName"), 4, 84, 60, 20, QStringLiteral("ชื่อลูกค้า"),
                QStringLiteral("Cust Name"), text);
        // The newer page cuts the name at 66 + 300 = 366 to make room for the tax id from 370 on.
        // The older name runs to 602, which is also where the newer tax id ends, so both stop
        // before the divider at 606.
        textAt(h, QStringLiteral("cust_name"), 66, 84, newer(l) ? 300 : 536, 20, text);
        if (newer(l)) {
            caption(h, en, QStringLiteral("capHeadCustTaxId"), 370, 84, 110, 20,
                    QStringLiteral("เลขประจำตัวผู้เสียภาษี"),
                    l.first == FirstColumn::Code ? QStringLiteral("Tax ID") : QStringLiteral("Tax ID."),
                    text);
            textAt(h, QStringLiteral("partnerCard"), 480, 84, 122, 20, text);
        }
        // Runs from the rule at 82 to the rule at 126, so its height of 44 depends on both.
        h.vline(QStringLiteral("frameHeadDivider"), u(606), u(82), u(44));
        caption(h, en, QStringLiteral("capHeadTerm"), 612, 84, 76, 20, QStringLiteral("กำหนดชำระเงิน"),
                QStringLiteral("Term"), text);
        textAt(h, QStringLiteral("cust_cre"), 690, 84, 88, 20, text);
        caption(h, en, QStringLiteral("capHeadAddress"), 4, 104, 60, 20, QStringLiteral("ที่อยู่"),
                QStringLiteral("Address"), text);
        textAt(h, QStringLiteral("partnerLine"), 66, 104, 536, 20, text);
        caption(h, en, QStringLiteral("capHeadDue"), 612, 104, 76, 20, QStringLiteral("วันครบกำหนด"),
                QStringLiteral("Due Date"), text);
        textAt(h, QStringLiteral("due_date"), 690, 104, 88, 20, text);
    }
    h.hline(QStringLiteral("frameHeadMiddle"), 0, u(126), u(kBandWidth));
    // On a sale the description ends at 390, five units before the quantity at 395: a descriptionX
    // of 90 gives a width of 300. The requisition has a fixed width, as its quantity starts much
    // further right, at 516.
    const double descWidth = requisition ? 265 : 390 - l.descriptionX;
    // This local type hides the Col that fullPageColumns returns, for the rest of this function
    // only.
    struct Col {
        const char* cap;
        QString thai, english;
        double x, w;
    };
    std::vector<Col> cols{
        {"capColFirst", firstCaption(l), firstEnglish(l), l.firstX, l.firstWidth},
        {"capColName", QStringLiteral("รายการ"), QStringLiteral("Description"), l.descriptionX, descWidth}};
    // Both branches append quantity first and unit second, so that cols[2] and cols[3] hold them
    // in either case; the detail fields below rely on that.
    if (requisition)
        cols.insert(cols.end(), {{"capColQty", QStringLiteral("จำนวน"), QStringLiteral("Qty"), 516, 85},
                                 {"capColUnit", QStringLiteral("หน่วย"), QStringLiteral("Unit"), 682, 85}});
    else
        cols.insert(cols.end(),
                    {{"capColQty", QStringLiteral("จำนวน"), QStringLiteral("Qty"), 395, 75},
                     {"capColUnit", QStringLiteral("หน่วย"), QStringLiteral("Unit"), 476, 66},
                     {"capColPrice", QStringLiteral("ราคา/หน่วย"), QStringLiteral("Unit Price"), 547, 74},
                     {"capColDisc", QStringLiteral("ลด %"), QStringLiteral("Disc %."), 626, 38},
                     {"capColAmount", QStringLiteral("จำนวนเงิน"), QStringLiteral("Amount"), 669, 105}});
    for (const Col& c : cols)
        caption(h, en, QLatin1String(c.cap), c.x, 130, c.w, 20, c.thai, c.english, text)
            .withAlign(Align::Center);
    h.hline(QStringLiteral("frameHeadBottom"), 0, u(154), u(kBandWidth));

    const double height = requisition ? 20 : 21;
    Band& d = r.addBand(BandKind::Detail, u(height));
    firstColumn(d, l, height, figure);
    // A plain text item and not a field, because no single data column holds its content:
    // beforePrint puts it together for each line.
    textAt(d, QStringLiteral("description"), l.descriptionX, 0, descWidth, height, text);
    fieldAt(d, QStringLiteral("pro_qty"), cols[2].x, 0, cols[2].w, height, QStringLiteral("pro_qty"), figure)
        .withMask(kAmount)
        .withAlign(Align::Center);
    fieldAt(d, QStringLiteral("pro_unit"), cols[3].x, 0, cols[3].w, height, QStringLiteral("pro_unit"), text)
        .withAlign(Align::Center);
    // These six numbers repeat the x and width of the price, discount and amount headings above
    // and must be changed with them. The height of 21 is the band height of a sale.
    if (!requisition)
        priceFields(d, {547, 74, 626, 38, 669, 105}, 21, figure);
    // QRBand2BeforePrint: the name and the second description in one text; the lot never prints.
    d.beforePrint = [](BandContext& c) {
        // "Pen" and "Blue" become "Pen Blue" on one line, so the band needs no second height. The
        // text is replaced on each line, and nothing of the previous line can stay in it.
        c.item(QStringLiteral("description")).text = c.value(QStringLiteral("pro_name")).toString() +
                                                     QLatin1Char(' ') +
                                                     c.value(QStringLiteral("attrib2")).toString();
        return true;
    };

    Band& f = r.addBand(BandKind::PageFooter, u(newer(l) && !requisition ? 81 : 89));
    f.hline(QStringLiteral("frameFootTop"), 0, 0, u(kBandWidth));
    // The requisition's two signature places move up to where a sale prints its totals and words,
    // and the early return leaves those out. Its captions have English twins, unlike those of a
    // sale.
    if (requisition) {
        caption(f, en, QStringLiteral("signCap1"), 10, 30, 80, 20, QStringLiteral("เจ้าหน้าที่"),
                QStringLiteral("Officer"), text);
        f.hline(QStringLiteral("frameSign1"), u(92), u(48), u(220));
        caption(f, en, QStringLiteral("signCap2"), 400, 30, 80, 20, QStringLiteral("ผู้เบิก"),
                QStringLiteral("Predecessor"), text);
        f.hline(QStringLiteral("frameSign2"), u(482), u(48), u(220));
        return;
    }
    struct Total {
        const char *cap, *thai, *english, *value;
        double x, cw, vw;
    };
    // The totals stand side by side in one row, each entry giving its start, caption width and
    // value width. Subtotal fills 0 to 120, discount 125 to 237, net 242 to 362 and grand total
    // 547 to 774. The tax group takes the gap from 367 to 542, so widening one entry means moving
    // its neighbours.
    const Total totals[] = {{"capTotSub", "รวม", "Total", "totSub", 0, 30, 90},
                            {"capTotDisc", "ส่วนลด", "Disc.", "totDisc", 125, 42, 70},
                            {"capTotNet", "ราคาสุทธิ", "Total", "totNet", 242, 50, 70},
                            {"capTotGrand", "รวมทั้งสิ้น", "Grand Total", "totGrand", 547, 80, 147}};
    for (const Total& t : totals) {
        caption(f, en, QLatin1String(t.cap), t.x, 4, t.cw, 20, QString::fromUtf8(t.thai),
                QLatin1String(t.english), text);
        // The value begins where its caption ends: for the discount at 125 + 42 = 167.
        textAt(f, QLatin1String(t.value), t.x + t.cw, 4, t.vw, 20, figure).withAlign(Align::Right);
    }
    caption(f, en, QStringLiteral("capTotTax"), 367, 4, 55, 20, QStringLiteral("ภาษี"), QStringLiteral("Tax"),
            text);
    textAt(f, QStringLiteral("tax_rate"), 422, 4, 25, 20, figure).withAlign(Align::Right);
    textAt(f, QStringLiteral("capTotPercent"), 448, 4, 14, 20, text, QStringLiteral("%"));
    textAt(f, QStringLiteral("totTax"), 462, 4, 80, 20, figure).withAlign(Align::Right);
    f.hline(QStringLiteral("frameFootMiddle"), 0, u(27), u(kBandWidth));
    textAt(f, QStringLiteral("words"), 4, 29, 600, 20, eucrosia(newer(l) ? 12 : 14, false, true));
    // No English twin is made for the two signature captions. prepareHalfPage writes them in the
    // print's language for kinds 1 and 2 with variant 1 or 2; elsewhere the Thai text stays.
    textAt(f, QStringLiteral("signCap1"), 10, 52, 80, 20, text, QStringLiteral("ผู้ส่งของ"));
    f.hline(QStringLiteral("frameSign1"), u(92), u(70), u(220));
    textAt(f, QStringLiteral("signCap2"), 400, 52, 80, 20, text, QStringLiteral("ผู้รับของ"));
    f.hline(QStringLiteral("frameSign2"), u(482), u(70), u(220));
}

namespace {

// The half-page requisition's title, requester caption and signatures by kind and variant.
void prepareHalfRequisition(Report& r, const TradeData& d) {
    // Combinations that match no branch below, such as kind 1 with variant 0, keep the builder's
    // title and captions.
    const int kind = d.kind, variant = d.variant;
    const bool en = d.english;
    const QString requisition = en ? QStringLiteral("REQUISITION") : QStringLiteral("ใบเบิกสินค้า");
    const QString requester = en ? QStringLiteral("Name") : QStringLiteral("ผู้เบิก");
    const QString customer = en ? QStringLiteral("Name") : QStringLiteral("ชื่อลูกค้า");
    bool signatures = false, thaiSignatures = false;
    if (kind == 1 && variant == 1) {
        // For kind 1 with variant 1 the title differs by language in more than wording: the Thai
        // print is headed as a temporary delivery slip, the English one as a requisition.
        setItemText(r, QStringLiteral("title"), en ? requisition : QStringLiteral("ใบส่งของชั่วคราว"));
        setItemText(r, QStringLiteral("capHeadCustName"), customer);
        signatures = true;
    } else if ((kind == 1 && variant == 2) || (kind == 2 && (variant == 1 || variant == 2))) {
        setItemText(r, QStringLiteral("title"), requisition);
        setItemText(r, QStringLiteral("capHeadCustName"), requester);
        signatures = true;
        // With kind 2 and variant 2 the signature captions stay Thai on an English print, although
        // title and requester caption are English.
        thaiSignatures = kind == 2 && variant == 2;
    } else if (kind == 2 && variant == 0) {
        // The builder's title has to be overwritten with an empty text, or the delivery title
        // would print here.
        setItemText(r, QStringLiteral("title"), QString());
        setItemText(r, QStringLiteral("capHeadCustName"), customer);
    } else if (kind == 3 || kind == 4) {
        setItemText(r, QStringLiteral("title"), QStringLiteral("ใบสั่งซื้อ"));
        setItemText(r, QStringLiteral("capHeadCustName"), QStringLiteral("ผู้ขาย"));
    }
    if (signatures) {
        // English captions need both an English print and a combination other than kind 2 with
        // variant 2. For kind 2 with variant 1 an English print therefore signs "Officer" and
        // "Predecessor".
        const bool english = en && !thaiSignatures;
        setItemText(r, QStringLiteral("signCap1"),
                    english ? QStringLiteral("Officer") : QStringLiteral("เจ้าหน้าที่"));
        setItemText(r, QStringLiteral("signCap2"),
                    english ? QStringLiteral("Predecessor") : QStringLiteral("ผู้เบิก"));
    }
    paperRule(r, d.paper);
    if (variant == 0) {
        documentSetRule(r);
        // Follows both rules so that the signature captions stay hidden for variant 0 whatever
        // those did. The signature lines are not touched here.
        show(r, {"signCap1", "signCap2"}, false);
    }
}

} // namespace

// Fills a page made by buildHalfPage. Unlike the full page, it settles the tax and discount parts
// after the paper and document set rules, so those steps have to repeat the paper and variant
// tests for themselves.
DocumentTotals prepareHalfPage(Report& r, const TradeLayout& l, const TradeData& d) {
    const int kind = d.kind, variant = d.variant;
    const bool en = d.english;
    if (l.patch == Patch::Requisition) {
        // The requisition is completed here and returns empty totals, since its footer has no
        // place for amounts.
        prepareHalfRequisition(r, d);
        setItemText(r, QStringLiteral("shopTaxId"),
                    taxIdLine(firstRowText(d.shop, "OF_TAXID"), QStringLiteral("Tax Id.  "), en));
        setItemText(r, QStringLiteral("partnerLine"), halfPartnerLine(d.partner));
        logoShift(r, d,
                  {QStringLiteral("shopName"), QStringLiteral("shopAddress"), QStringLiteral("shopContact")},
                  u(63), u(11));
        return {};
    }
    // Computed first, because the tax, discount and total texts below all read from t. Unlike the
    // full page, the half page passes false for the fifth argument and leaves the money mode at
    // its default.
    const DocumentTotals t =
        ComputeDocumentTotals(kind, d.typeVat, firstRowNumber(d.header, "discount"), d.lines, false);

    // Title, partner, signatures and tax caption by kind and variant.
    const Title title = halfPageTitle(l.generation, en, kind, variant, d.fullTaxTitle);
    if (title.set)
        setItemText(r, QStringLiteral("title"), title.title);
    if (kind == 1 || kind == 2) {
        setItemText(r, QStringLiteral("capHeadCustName"),
                    en ? QStringLiteral("Cust Name") : QStringLiteral("ชื่อลูกค้า"));
        if (en)
            setItemText(r, QStringLiteral("capHeadCustTaxId"), QStringLiteral("Tax ID."));
        // In Thai the first place is the deliverer for variant 1 and the collector for variant 2.
        // In English it is "Delivered By" for both.
        if (variant == 1 || variant == 2) {
            setItemText(r, QStringLiteral("signCap1"),
                        en             ? QStringLiteral("Delivered By")
                        : variant == 1 ? QStringLiteral("ผู้ส่งของ")
                                       : QStringLiteral("ผู้รับเงิน"));
            setItemText(r, QStringLiteral("signCap2"),
                        en ? QStringLiteral("Receiver") : QStringLiteral("ผู้รับของ"));
        }
    } else if (kind == 3 || kind == 4) {
        setItemText(r, QStringLiteral("capHeadCustName"), QStringLiteral("ผู้ขาย"));
    }
    // Kinds 1 and 3 carry no tax, so the caption is emptied as well as hidden later. Kind 2
    // follows the language, and kind 4 is Thai in either.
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
    // The paper value is tested again here because the show calls below run after paperRule and
    // would otherwise bring captions back that it had hidden.
    const bool formOnly = d.paper == QLatin1String("0");
    // The older generation decides by kind, the newer one by d.haveVat. A newer kind 2 document
    // without that flag therefore goes to the else branch and prints no tax amount.
    if (taxFlag) {
        setItemText(r, QStringLiteral("totTax"), money(t.TaxTotal));
        // The rate is shown for any variant, but the caption and percent sign only for variants 1
        // and 2, and not on paper "0".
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
        // Overrides what the tax branch has just done, which matters on the newer page, where
        // d.haveVat may be set for a kind 1 document. The amount is emptied in both generations;
        // the older one leaves the blank item visible and the newer one hides it.
        show(r, {"capTotTax", "capTotPercent", "tax_rate"}, false);
        setItemText(r, QStringLiteral("totTax"), QString());
        show(r, {"totTax"}, !newer(l));
    }

    // Discount part; the net amount and the customer's discount percent never print.
    const bool discountFlag =
        firstRowNumber(d.header, "cust_disc") > 0 || firstRowNumber(d.header, "discount") > 0;
    // Either header value above zero is enough to write the discount amount. The text is set even
    // where the item was hidden above, and setting it does not make it visible.
    if (discountFlag) {
        setItemText(r, QStringLiteral("totDisc"), money(t.Discount));
        // Without this test the show call below would bring back the discount caption that the
        // newer page has just hidden in favour of the tax.
        const bool hiddenByTax = newer(l) && taxFlag;
        show(r, {"capTotDisc"}, (variant == 1 || variant == 2) && !formOnly && !hiddenByTax);
    } else {
        setItemText(r, QStringLiteral("totDisc"), QString());
        show(r, {"capTotDisc"}, false);
    }
    show(r, {"capTotNet", "totNet"}, false);
    setItemText(r, QStringLiteral("totSub"), money(t.Subtotal));
    setItemText(r, QStringLiteral("totGrand"), money(t.GrandTotal));
    // The total goes to the words with its sign, unlike on the renewed full page.
    setItemText(r, QStringLiteral("words"), wordsLine(t.GrandTotal, en));
    setItemText(r, QStringLiteral("shopTaxId"),
                taxIdLine(firstRowText(d.shop, "OF_TAXID"), QStringLiteral("Tax Id.  "), en));

    // Partner block: one address line; the newer generation adds the branch text, the tax id
    // and the reference.
    QString line = halfPartnerLine(d.partner);
    // The branch text follows the address after two spaces: "1 Main Road" and "Branch 2" give "1
    // Main Road  (Branch 2)". The reference line is written here only, since the builder makes
    // that item only for newer sales.
    if (newer(l)) {
        line += QStringLiteral("  (") + firstRowText(d.partner, "CUST_ATTN").trimmed() + QLatin1Char(')');
        setItemText(r, QStringLiteral("partnerCard"), firstRowText(d.partner, "CUST_CARD").trimmed());
        setItemText(r, QStringLiteral("refLine"),
                    QStringLiteral("Ref. ") + firstRowText(d.header, "ref_order"));
    }
    setItemText(r, QStringLiteral("partnerLine"), line);

    // 63 is where the builder put these three lines, beside the 44-unit logo, and 11 is the left
    // edge of the tax id line. All three are passed so that they move together.
    logoShift(r, d,
              {QStringLiteral("shopName"), QStringLiteral("shopAddress"), QStringLiteral("shopContact")},
              u(63), u(11));
    return t;
}

} // namespace tamra::trade::design
