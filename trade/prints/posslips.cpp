/*
 * Prints narrow point-of-sale slips, choosing the layout by a class name. runPosSlip looks the
 * name up in a fixed table and creates a PosSlip, whose constructor lays out the bands with mostly
 * empty, named items; then it opens a preview or prints. The report's prepare callback reads the
 * document, its lines, the partner and the shop settings from the database, fills the items by
 * name and hands the lines over as rows. Layout and filling therefore have to agree on the item
 * names. The detail and sum slips print amounts stored in the document header, while the VAT slips
 * work out their totals from the lines.
 */
#include "trade/prints/posslips.h"

#include "trade/prints/tradeprint.h"

#include "core/documents/documentkinds.h"
#include "core/documents/printrules.h"
#include "core/helpers.h"
#include "platform/messages.h"
#include "platform/report/mask.h"

#include "platform/clock.h"

#include <array>

namespace tamra::trade {

using namespace tamra::report;
using tamra::documents::appendPart;
using tamra::documents::firstRowNumber;
using tamra::documents::firstRowText;
using tamra::documents::moneyText;
using tamra::documents::setItemText;
using tamra::documents::setItemVisible;

namespace {

// The last two values of each row are newer and variant. Newer switches on English captions and
// selects the later form of the VAT layout; variant picks the title of a VAT slip. The names are
// compared exactly, so the two VAT entries differ just by their prefix.
const std::array<PosSlipMember, 4> kMembers{{
    {"TfPos_Slip_Detail", SlipKind::Detail, true, 0},
    {"TfPos_Slip_Sum", SlipKind::Sum, true, 0},
    {"TfPos_Slip_Detail_Vat", SlipKind::Vat, true, 1},
    {"tPos_Slip_Detail_Vat", SlipKind::Vat, false, 2},
}};

// Layout units of 1/96 inch from the slip column's left edge and the band's top.
QRectF px(double x, double y, double w, double h) {
    // The printed column runs from 9 to 223, which is 214 units or about 56.6 mm, although the
    // page set in build() is much wider.
    return {units(x), units(y), units(w), units(h)};
}
Font eucrosia(double size, bool bold = false, bool underline = false) {
    Font f{QStringLiteral("EucrosiaUPC"), size, bold};
    f.underline = underline;
    return f;
}

// Both texts are UTF-8 and become a QString in the say helper of prepare, which also picks the
// language.
struct Caption {
    const char* thai;
    const char* english;
};
constexpr Caption kCustomer{"ลูกค้า", "Cust."};
constexpr Caption kSupplier{"ผู้ขาย", "Supplier"};
constexpr Caption kQty{"จำนวน", "Qty"};
constexpr Caption kItem{"รายการ", "Descript"};
constexpr Caption kAmount{"จำนวนเงิน", "Amount"};
constexpr Caption kTotal{"รวมเงิน", "Total"};
constexpr Caption kGrand{"เป็นเงิน", "Grand Total"};
constexpr Caption kCash{"รับมา", "Cash."};
constexpr Caption kChange{"เงินทอน", "Change"};
constexpr Caption kNotTaxInvoice{"< ใบเสร็จรับเงิน ไม่ใช่ใบกำกับภาษี >", "< Not TaxInvoice >"};
constexpr Caption kDiscount{"ส่วนลด", "Discount"};
constexpr Caption kTax{"ภาษี", "Tax"};
// arg() replaces %1 and leaves the single percent sign after it, so a rate of 7 gives "Vat 7 %".
constexpr Caption kVat{"ภาษี %1 %", "Vat %1 %"};
// The trailing spaces separate the label from the number, which is appended directly.
constexpr Caption kTaxId{"เลขประจำตัวผู้เสียภาษี  ", "Tax Id.  "};
constexpr Caption kNoDocument{"ไม่พบเอกสารเลขที่ %1 ยังไม่ได้พิมพ์",
                              "Document %1 was not found. Nothing was printed."};
constexpr Caption kCannotRead{"อ่านเอกสารเลขที่ %1 ไม่ได้ ยังไม่ได้พิมพ์",
                              "Document %1 could not be read. Nothing was printed."};

// Header heights of the VAT slips, with the customer's address and without it.
constexpr double kVatHeader = 266, kVatHeaderNoAddress = 207;

// Line captions and their amounts: caption right-aligned ending at 145, amount ending at 223.
void summaryRow(Band& b, const char* name, double y) {
    // One name yields two items: "total" makes totalCaption and total. Both stay empty until
    // prepare sets them. Rows are placed 20 units apart, the height of their boxes.
    const QString n = QString::fromLatin1(name);
    b.text(n + QStringLiteral("Caption"), px(9, y, 136, 20), {})
        .withFont(eucrosia(12))
        .withAlign(Align::Right);
    b.text(n, px(150, y, 73, 20), {}).withFont(eucrosia(12)).withAlign(Align::Right);
}

// The date starts 20 below the number and is 18 high, so on the detail slip, where y is 0, the
// time follows directly at 38.
void slipNumberAndDate(Band& b, double y) {
    b.text(QStringLiteral("number"), px(100, y, 123, 20), {}).withFont(eucrosia(12)).withAlign(Align::Right);
    b.text(QStringLiteral("date"), px(100, y + 20, 123, 18), {})
        .withFont(eucrosia(11))
        .withAlign(Align::Right);
}

// Quantity, name and amount across the column: the captions, or the line's fields.
void lineColumns(Band& b, double top, double height, bool captions, bool underline) {
    const Font f = captions ? eucrosia(11, true, underline) : eucrosia(12);
    // The explicit Item& return type matters: with a deduced type the lambda would return a copy,
    // and the font and alignment would not reach the item in the band.
    const auto item = [&](const char* caption, const char* column, const QRectF& r) -> Item& {
        return captions ? b.text(QString::fromLatin1(caption), r, {})
                        : b.field(QString::fromLatin1(column), r, QString::fromLatin1(column));
    };
    // The same three positions serve headings and values, so they stay aligned: 9 + 30 = 39, 39 +
    // 131 = 170 and 170 + 53 = 223, the right edge.
    item("qtyCaption", "pro_qty", px(9, top, 30, height)).withFont(f);
    item("itemCaption", "pro_name", px(39, top, 131, height)).withFont(f);
    Item& amount =
        item("amountCaption", "price", px(170, top, 53, height)).withFont(f).withAlign(Align::Right);
    // The number mask belongs to the field alone; the heading is plain text.
    if (!captions)
        amount.withMask(QStringLiteral("###,###,##0.00"));
}

QString rateText(double rate) {
    return QString::number(rate, 'g', 6);
}

} // namespace

// Returns a pointer into the constant table, so it stays valid for the whole run and the caller
// must not delete it. An unknown name gives null.
const PosSlipMember* posSlipMember(const QString& className) {
    for (const PosSlipMember& m : kMembers)
        if (className == QLatin1String(m.className))
            return &m;
    return nullptr;
}

bool posSlipBuilt(const QString& className) {
    return posSlipMember(className) != nullptr;
}

// An unknown class name returns false without any message. For a preview, success means that a
// preview window was created.
bool runPosSlip(const QString& className, const TradePrintRequest& request, QWidget* parent) {
    const PosSlipMember* member = posSlipMember(className);
    if (!member)
        return false;
    PosSlip slip(*member, request);
    if (request.preview)
        return slip.report().openPreview(parent) != nullptr;
    return slip.report().print();
}

// The document print frame's totals, without the header's cash discount.
static SlipTotals slipTotals(int kind, const QString& typeVat, const RowSet& lines) {
    // The 0 stands in the place of the header discount, so just the discounts of the lines count.
    const DocumentTotals d = ComputeDocumentTotals(kind, typeVat, 0, lines);
    return {d.Subtotal, d.TaxTotal, d.GrandTotal};
}

SlipTotals slipTotals(int kind, const QString& typeVat, const std::vector<SlipLine>& lines) {
    // The order of the columns must match the order of the values appended below. Repacking the
    // lines this way lets both overloads share one calculation.
    RowSet rows({QStringLiteral("pro_qty"), QStringLiteral("unit_price"), QStringLiteral("discount"),
                 QStringLiteral("tax_rate")});
    for (const SlipLine& l : lines)
        rows.append({l.qty, l.unitPrice, l.discountPercent, l.taxRate});
    return slipTotals(kind, typeVat, rows);
}

PosSlip::PosSlip(const PosSlipMember& member, TradePrintRequest request)
    : m_member(member), m_request(std::move(request)) {
    // The layout is built once, here, and needs no database access; the data is read when the
    // report calls prepare.
    build();
}

PosSlip::~PosSlip() = default;

void PosSlip::build() {
    Report& r = m_report;
    r.title = QString::fromLatin1(m_member.className);
    // The callback captures this, so it can be called just as long as the slip exists. Its false
    // result reports that there is nothing to print.
    r.prepare = [this](Report&) { return prepare(); };
    switch (m_member.kind) {
    case SlipKind::Detail: {
        // The top and left margins given here are provisional: prepare replaces them with the
        // shop's settings.
        r.page = PageSetup::rollPaper(210, 297).withMargins(10, 10, 10, 10);
        Band& t = r.addBand(BandKind::Title, units(164));
        t.image(tamra::documents::LogoItem, px(9, 0, 50, 50), {});
        slipNumberAndDate(t, 0);
        t.text(QStringLiteral("time"), px(100, 38, 123, 16), {})
            .withFont(eucrosia(10))
            .withAlign(Align::Right);
        t.text(QStringLiteral("officeName"), px(9, 54, 214, 20), {}).withFont(eucrosia(12, true));
        t.text(QStringLiteral("officeAddress"), px(9, 74, 214, 16), {}).withFont(eucrosia(9));
        t.text(QStringLiteral("taxId"), px(9, 90, 214, 16), {}).withFont(eucrosia(9));
        t.hline(QStringLiteral("rule"), units(9), units(108), units(214));
        t.text(QStringLiteral("partnerCaption"), px(9, 112, 40, 18), {}).withFont(eucrosia(11));
        t.text(QStringLiteral("cust_name"), px(50, 112, 173, 18), {}).withFont(eucrosia(11)).withStretch();
        t.hline(QStringLiteral("rule"), units(9), units(134), units(214));
        // The captions sit in the title band at 140 to 158, within its height of 164, and so are
        // not repeated as a page heading would be.
        lineColumns(t, 140, 18, true, true); // the column captions close the title band
        break;
    }
    case SlipKind::Sum: {
        r.page = PageSetup::rollPaper(210, 297).withMargins(10, 10, 10, 10);
        Band& h = r.addBand(BandKind::PageHeader, units(131));
        h.image(tamra::documents::LogoItem, px(9, 0, 50, 50), {});
        slipNumberAndDate(h, 0);
        h.text(QStringLiteral("officeName"), px(9, 54, 214, 20), {}).withFont(eucrosia(12, true));
        h.text(QStringLiteral("officeAddress"), px(9, 74, 214, 16), {}).withFont(eucrosia(9));
        h.hline(QStringLiteral("rule"), units(9), units(94), units(214));
        h.text(QStringLiteral("partnerCaption"), px(9, 100, 40, 20), {}).withFont(eucrosia(12, true));
        h.text(QStringLiteral("cust_name"), px(50, 100, 173, 20), {}).withFont(eucrosia(12));
        h.hline(QStringLiteral("rule"), units(9), units(126), units(214));
        // The sum slip has no detail band and gets its summary here; the shared block after the
        // switch leaves this kind out.
        Band& s = r.addBand(BandKind::Summary, units(111));
        summaryRow(s, "total", 4);
        summaryRow(s, "cash", 24);
        summaryRow(s, "change", 44);
        s.hline(QStringLiteral("rule"), units(9), units(70), units(214));
        s.text(QStringLiteral("notTaxInvoice"), px(9, 76, 214, 20), {})
            .withFont(eucrosia(12))
            .withAlign(Align::Center);
        break;
    }
    case SlipKind::Vat: {
        // The older VAT slip shares this case. It differs in its lower margin, in the closing rule
        // that takes the place of the partner's tax number, and in underlined captions instead of
        // rules above and below them.
        r.page = PageSetup::rollPaper(215.9, 279.4).withMargins(5.08, 1.27, 5.08, m_member.newer ? 9.906 : 0);
        Band& h = r.addBand(BandKind::PageHeader, units(kVatHeader));
        h.text(QStringLiteral("title"), px(9, 0, 214, 20), {})
            .withFont(eucrosia(12, true))
            .withAlign(Align::Center);
        h.image(tamra::documents::LogoItem, px(9, 20, 50, 50), {});
        slipNumberAndDate(h, 20);
        h.text(QStringLiteral("officeName"), px(9, 72, 214, 18), {})
            .withFont(eucrosia(12, true))
            .withAlign(Align::Center);
        h.richText(QStringLiteral("officeAddress"), px(9, 90, 214, 62), {})
            .withFont(eucrosia(10))
            .withAlign(Align::Center)
            .withWrap();
        h.text(QStringLiteral("taxId"), px(9, 152, 214, 16), {})
            .withFont(eucrosia(10))
            .withAlign(Align::Center);
        h.hline(QStringLiteral("rule"), units(9), units(168), units(214));
        h.text(QStringLiteral("partnerCaption"), px(9, 170, 40, 18), {}).withFont(eucrosia(11));
        h.text(QStringLiteral("cust_name"), px(50, 170, 173, 18), {}).withFont(eucrosia(11));
        // The address occupies 188 to 249, and the newer slip's tax number follows at 249. prepare
        // closes this gap when the partner has no address.
        h.richText(QStringLiteral("partnerAddress"), px(9, 188, 214, 61), {})
            .withFont(eucrosia(10))
            .withWrap();
        if (m_member.newer)
            h.text(QStringLiteral("partnerTaxId"), px(9, 249, 214, 16), {}).withFont(eucrosia(10));
        else
            h.hline(QStringLiteral("closingRule"), units(9), units(260), units(214));
        // The captions end at 5 + 18 = 23. The newer slip needs the greater height for its second
        // rule at 26.
        Band& c = r.addBand(BandKind::ColumnHeader, units(m_member.newer ? 29 : 24));
        if (m_member.newer)
            c.hline(QStringLiteral("rule"), units(9), units(1), units(214));
        lineColumns(c, 5, 18, true, !m_member.newer);
        if (m_member.newer)
            c.hline(QStringLiteral("rule"), units(9), units(26), units(214));
        break;
    }
    }

    // Column captions, lines and the summary of the detail slips.
    if (m_member.kind != SlipKind::Sum) {
        const bool detail = m_member.kind == SlipKind::Detail;
        Band& d = r.addBand(BandKind::Detail, units(detail ? 16 : 19));
        lineColumns(d, 0, detail ? 16 : 19, false, false);
        // The heights follow the content: the detail slip ends with a notice at 116 to 136, the
        // newer VAT slip has a rule at 132 below a tall words box, and the older one has its rule
        // at 100.
        Band& s = r.addBand(BandKind::Summary, units(detail ? 146 : m_member.newer ? 151 : 133));
        s.hline(QStringLiteral("rule"), units(9), units(2), units(214));
        summaryRow(s, "total", 6);
        // The neutral name covers two uses: prepare labels this row as discount or tax on the
        // detail slip and as VAT with its rate on the VAT slips.
        summaryRow(s, "second", 26);
        summaryRow(s, "grand", 46);
        if (detail) {
            summaryRow(s, "cash", 66);
            summaryRow(s, "change", 86);
            s.hline(QStringLiteral("rule"), units(9), units(110), units(214));
            s.text(QStringLiteral("notTaxInvoice"), px(9, 116, 214, 20), {})
                .withFont(eucrosia(12))
                .withAlign(Align::Center);
        } else {
            s.hline(QStringLiteral("rule"), units(9), units(70), units(214));
            if (m_member.newer)
                s.text(QStringLiteral("words"), px(7, 74, 209, 54), {})
                    .withFont(Font{QStringLiteral("CordiaUPC"), 10})
                    .withWrap();
            else
                s.text(QStringLiteral("words"), px(9, 74, 214, 18), {})
                    .withFont(eucrosia(10))
                    .withAlign(Align::Center);
            s.hline(QStringLiteral("rule"), units(9), units(m_member.newer ? 132 : 100), units(214));
        }
    }
}

// Several names set below exist on some slips and not on others, such as time, which just the
// detail slip has, so setItemText must accept a name that is absent. On failure the method shows a
// message and returns false before any item is changed.
bool PosSlip::prepare() {
    Report& r = m_report;
    const TradePrintRequest& q = m_request;
    // The older slip stays in Thai even when the request asks for English.
    const bool english = m_member.newer && q.english;
    const auto say = [english](const Caption& c) { return QString::fromUtf8(english ? c.english : c.thai); };

    // The kind digit of the number names the document's tables.
    const int kind = q.number.size() > 4 && q.number[4].isDigit() ? q.number[4].digitValue() : 0;
    // The first entry is the fallback when no kind matches, so the list must not be empty. The
    // variable kind keeps its own value and still decides the captions further down.
    const tamra::documents::DocumentKind* dk = &tamra::documents::documentKinds()[0];
    for (const auto& k : tamra::documents::documentKinds())
        if (k.docKind == kind)
            dk = &k;

    // Declared outside the block below so that the rows outlive the connection, which ends with
    // that block before the slip is filled.
    RowSet header, lines, partner, settings;
    {
        tamra::db::Connection c(q.connectionString, q.dbKind);
        if (!c.isOpen()) {
            tamra::ui::error(c.lastError());
            return false;
        }
        try {
            // SQL parameters can carry values but not table names, so the table comes from the
            // document kind's entry and the number is bound.
            header = RowSet::fromQuery(
                c, QStringLiteral("SELECT * FROM %1 WHERE inv_no = ?").arg(QLatin1String(dk->table)),
                {tamra::db::emptyIfNull(q.number)});
            // A missing header stops the printing. Missing lines or a missing partner do not; the
            // slip is then filled from what was found.
            if (header.count() == 0) {
                tamra::ui::warning(say(kNoDocument).arg(q.number));
                return false;
            }
            lines = RowSet::fromQuery(c,
                                      QStringLiteral("SELECT * FROM %1 WHERE inv_no = ? ORDER BY auto")
                                          .arg(QLatin1String(dk->lineTable)),
                                      {q.number});
            partner = RowSet::fromQuery(
                c, QStringLiteral("SELECT * FROM %1 WHERE cust_no = ?").arg(QLatin1String(dk->partner)),
                {tamra::db::emptyIfNull(firstRowText(header, "cust_no"))});
            // The newer slips read the settings table without a condition and use its first row,
            // while the older one selects the row of the shop named in the document's of_no.
            settings = m_member.newer
                           ? RowSet::fromQuery(c, QStringLiteral("SELECT * FROM Sorvigsys"))
                           : RowSet::fromQuery(c, QStringLiteral("SELECT * FROM Sorvigsys WHERE of_no = ?"),
                                               {firstRowText(header, "of_no").trimmed()});
        } catch (const tamra::db::DbError& e) {
            // The text for the kind of failure takes precedence; the general message with the
            // document number is used when that text is empty.
            const QString reason = tamra::db::failureText(e.failure());
            tamra::ui::error(reason.isEmpty() ? say(kCannotRead).arg(q.number) : reason);
            return false;
        }
    }
    const auto set = [&](const char* column) { return firstRowText(settings, column); };
    const auto head = [&](const char* column) { return firstRowNumber(header, column); };

    r.page.margins.top = firstRowNumber(settings, "prn_top");
    r.page.margins.left = firstRowNumber(settings, "prn_left");
    // The file name is appended as it is, so appPath must end with a separator: "C:/app" would
    // become "C:/applogo.bmp".
    tamra::documents::applyLogo(r, set("line4") == QLatin1String("1"),
                                q.appPath + QStringLiteral("logo.bmp"));

    const bool purchase = kind == 3 || kind == 4;
    setItemText(r, QStringLiteral("number"), firstRowText(header, "inv_no"));
    setItemText(r, QStringLiteral("date"), firstRowText(header, "inv_date"));
    setItemText(r, QStringLiteral("cust_name"), firstRowText(header, "cust_name"));
    setItemText(r, QStringLiteral("time"), tamra::clock::now().time().toString(QStringLiteral("HH:mm:ss")));
    setItemText(r, QStringLiteral("officeName"), set("of_name"));
    setItemText(r, QStringLiteral("partnerCaption"), say(purchase ? kSupplier : kCustomer));
    setItemText(r, QStringLiteral("qtyCaption"), say(kQty));
    setItemText(r, QStringLiteral("itemCaption"), say(kItem));
    setItemText(r, QStringLiteral("amountCaption"), say(kAmount));
    setItemText(r, QStringLiteral("totalCaption"), say(kTotal));
    setItemText(r, QStringLiteral("grandCaption"), say(kGrand));
    setItemText(r, QStringLiteral("notTaxInvoice"), say(kNotTaxInvoice));
    const QString taxId = set("of_taxid").trimmed();

    if (m_member.kind != SlipKind::Vat) {
        setItemText(r, QStringLiteral("officeAddress"),
                    tamra::documents::joinShopAddress(tamra::documents::AddressJoin::Plain, set("of_add1"),
                                                      set("of_add2"), set("of_add4"), set("of_zip")));
        setItemText(r, QStringLiteral("taxId"), taxId.isEmpty() ? QString() : say(kTaxId) + taxId);
        // The sum slip has no grand row, so its total row carries sum_total, the figure that the
        // detail slip prints as its grand total.
        setItemText(r, QStringLiteral("total"),
                    moneyText(m_member.kind == SlipKind::Sum ? head("sum_total") : head("total")));
        setItemText(r, QStringLiteral("grand"), moneyText(head("sum_total")));
        // Kind 1 takes a cash discount; the other kinds carry their stored tax.
        setItemText(r, QStringLiteral("secondCaption"), say(kind == 1 ? kDiscount : kTax));
        setItemText(r, QStringLiteral("second"), moneyText(kind == 1 ? head("discount") : head("tax")));
        // The cash rows print only what the window handed over.
        setItemText(r, QStringLiteral("cashCaption"), say(kCash));
        setItemText(r, QStringLiteral("changeCaption"), say(kChange));
        // A received amount of zero still counts as handed over and keeps its row. Just an absent
        // value blanks and hides both the caption and the amount, and the change is decided
        // separately.
        setItemText(r, QStringLiteral("cash"), q.cashReceived ? moneyText(*q.cashReceived) : QString());
        setItemText(r, QStringLiteral("change"), q.change ? moneyText(*q.change) : QString());
        for (const char* n : {"cashCaption", "cash"})
            setItemVisible(r, QString::fromLatin1(n), q.cashReceived.has_value());
        for (const char* n : {"changeCaption", "change"})
            setItemVisible(r, QString::fromLatin1(n), q.change.has_value());
    } else {
        // This title remains for a kind outside 1 to 4. For kind 2 the newer VAT slip has variant
        // 1 and prints TAX INVOICE or its Thai form; the older one has variant 2 and no English,
        // so it reaches the last choice.
        QString title = QStringLiteral("ใบเสร็จรับเงิน Vat");
        const int variant = m_member.variant;
        if (kind == 2)
            title = variant == 0 ? QString()
                    : variant == 1
                        ? (english ? QStringLiteral("TAX INVOICE") : QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษี"))
                    : english ? QStringLiteral("RECEIPT/TAX INVOICE")
                    : m_member.newer ? QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี")
                                     : QStringLiteral("ใบกำกับภาษี/ใบเสร็จรับเงิน");
        else if (kind == 1)
            title = QStringLiteral("-----");
        else if (purchase)
            title = english ? QStringLiteral("PURCHASE ORDER") : QStringLiteral("ใบสั่งซื้อ");
        setItemText(r, QStringLiteral("title"), title);

        const auto trimmedPart = [](const QString& line, const char* prefix, const QString& v) {
            return appendPart(line, QString::fromUtf8(prefix), v);
        };
        // One helper serves both the shop and the partner, because the column names are passed in.
        // The parts are joined with two spaces, and the telephone follows behind its Thai label in
        // either language.
        const auto block = [&](const RowSet& rows, const char* a1, const char* a2, const char* a4,
                               const char* tel) {
            QString t = firstRowText(rows, a1).trimmed();
            t = trimmedPart(t, "  ", firstRowText(rows, a2));
            t = trimmedPart(t, "  ", firstRowText(rows, a4));
            return trimmedPart(t, " โทร. ", firstRowText(rows, tel));
        };
        setItemText(r, QStringLiteral("officeAddress"),
                    block(settings, "of_add1", "of_add2", "of_add4", "of_tel"));
        // The newer slip drops the label when there is no tax number; the older one prints it in
        // any case.
        setItemText(r, QStringLiteral("taxId"),
                    m_member.newer ? (taxId.isEmpty() ? QString() : say(kTaxId) + taxId)
                                   : QStringLiteral("เลขประจำตัวผู้เสียภาษี ") + set("of_taxid"));
        const QString address = block(partner, "cust_add1", "cust_add2", "cust_add4", "cust_tel");
        const bool hasAddress = !address.trimmed().isEmpty();
        setItemText(r, QStringLiteral("partnerAddress"), address);
        Band& h = *r.band(BandKind::PageHeader);
        // Without an address the header shrinks from 266 to 207, the address box gets no height,
        // the tax number moves up from 249 to 188 and the closing rule from 260 to 196. Both cases
        // set absolute values, so running prepare again gives the same layout.
        h.height = units(hasAddress ? kVatHeader : kVatHeaderNoAddress);
        if (Item* a = h.find(QStringLiteral("partnerAddress")))
            a->rect.setHeight(hasAddress ? units(61) : 0);
        // Just one of partnerTaxId and closingRule exists, depending on newer, hence the two null
        // checks. moveTop shifts the box and keeps its height.
        if (Item* card = h.find(QStringLiteral("partnerTaxId"))) {
            const QString id = firstRowText(partner, "cust_card").trimmed();
            card->text = id.isEmpty() ? QString() : say(kTaxId) + id;
            card->rect.moveTop(units(hasAddress ? 249 : 188));
        }
        if (Item* rule = h.find(QStringLiteral("closingRule")))
            rule->rect.moveTop(units(hasAddress ? 260 : 196));

        // The totals come from the lines and the shop's type_vat, whereas the rate in the caption
        // is the one stored in the header.
        const SlipTotals t = slipTotals(kind, set("type_vat"), lines);
        const bool vatKind = kind == 2 || kind == 4;
        setItemText(r, QStringLiteral("total"), moneyText(t.subtotal));
        setItemText(r, QStringLiteral("secondCaption"), say(kVat).arg(rateText(head("tax_rate"))));
        // For kinds other than 2 and 4 the amount stays blank, though the caption with the rate is
        // still written.
        setItemText(r, QStringLiteral("second"), vatKind ? moneyText(t.tax) : QString());
        setItemText(r, QStringLiteral("grand"), formatFloat(t.grandTotal, QStringLiteral("###,###,##0.00")));
        // The words are made from the amount without thousands separators: a grand total printed
        // as 1,070.00 is passed on as 1070.00.
        const QString amount = formatFloat(t.grandTotal, QStringLiteral("########0.00"));
        setItemText(r, QStringLiteral("words"),
                    QLatin1Char('<') + (english ? BahtTextEnglish(amount) : BahtTextThai(amount)) +
                        QLatin1Char('>'));
    }
    // This must stay last, because the move empties lines and slipTotals reads them above.
    r.setRows(std::move(lines));
    return true;
}

} // namespace tamra::trade
