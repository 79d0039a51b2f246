// The frame of the trade documents: a member is made from its row of the table, reads the
// document and the settings when it is laid out, and takes the steps every member shares (page,
// number, office block, visibility, logo) around its family's own.
#include "trade/prints/tradeprintdesign.h"

#include "core/documents/documentkinds.h"
#include "core/helpers.h"
#include "platform/messages.h"

#include <cmath>

namespace tamra::trade {

namespace design {

// The English twin is filed under the item's name while the member is built and put in place of
// the Thai text when the member is laid out in English. A null english string means no twin, so
// the Thai text stays in both languages. Two captions of one name share one entry, the later twin
// replacing the earlier.
Item& caption(Band& b, Twins& en, const QString& name, double x, double y, double w, double h,
              const QString& thai, const QString& english, const Font& f) {
    if (!english.isNull())
        en.insert(name, english);
    return textAt(b, name, x, y, w, h, f, thai);
}

// Places and sizes come in layout units and are converted by u() here, so callers must not convert
// them first. Clipping is off, so the box places the text and does not cut what runs past it.
Item& textAt(Band& b, const QString& name, double x, double y, double w, double h, const Font& f,
             const QString& text) {
    return b.text(name, {u(x), u(y), u(w), u(h)}, text).withFont(f).withClip(false);
}

Item& fieldAt(Band& b, const QString& name, double x, double y, double w, double h, const QString& column,
              const Font& f) {
    return b.field(name, {u(x), u(y), u(w), u(h)}, column).withFont(f).withClip(false);
}

namespace {

// The comparison is case-sensitive: "capHead" finds capHeadDate but not caphead. An item named
// without one of the agreed prefixes escapes the visibility rules below.
bool startsWithAny(const QString& name, std::initializer_list<const char*> prefixes) {
    for (const char* p : prefixes)
        if (name.startsWith(QLatin1String(p)))
            return true;
    return false;
}

// This sets visibility both ways, so switching a prefix on also shows an item an earlier step had
// hidden. The order of calls decides the outcome.
void setByPrefix(Report& r, std::initializer_list<const char*> prefixes, bool on) {
    for (auto& band : r.bands())
        for (Item& it : band->items)
            if (startsWithAny(it.name, prefixes))
                it.visible = on;
}

} // namespace

void paperRule(Report& r, const QString& paper) {
    // With any other value, an empty one included, the items keep the visibility they already had.
    if (paper == QLatin1String("0") || paper == QLatin1String("1"))
        setByPrefix(r, {"frame", "capHead", "capCol", "capTot"}, paper == QLatin1String("1"));
}

void documentSetRule(Report& r) {
    // "subtitle" needs its own entry, since matching is from the start of the name and "title"
    // does not find it.
    setByPrefix(r, {"frame", "capHead", "capCol", "capTot", "title", "subtitle"}, false);
}

QString taxIdLine(const QString& taxId, const QString& englishPrefix, bool english) {
    // English puts the caller's prefix before the number; Thai takes its wording from the shared
    // shopTaxIdLine and ignores englishPrefix.
    return english ? appendPart({}, englishPrefix, taxId) : shopTaxIdLine(taxId);
}

void officeBlock(Report& r, const RowSet& shop, const QString& telPrefix) {
    setItemText(r, QStringLiteral("shopName"), firstRowText(shop, "OF_NAME"));
    QString address;
    // A space follows each part even when the part is empty, so "1 Road", "", "City", "10100"
    // gives "1 Road  City 10100 " with a double space inside and one at the end.
    for (const char* c : {"OF_ADD1", "OF_ADD2", "OF_ADD4", "OF_ZIP"})
        address += firstRowText(shop, c).trimmed() + QLatin1Char(' ');
    setItemText(r, QStringLiteral("shopAddress"), address);
    setItemText(r, QStringLiteral("shopContact"),
                shopContactLine(firstRowText(shop, "OF_TEL"), firstRowText(shop, "OF_FAX"),
                                firstRowText(shop, "OF_EMAIL"), telPrefix));
}

void logoShift(Report& r, const TradeData& d, const QStringList& lines, double withLogo, double withoutLogo) {
    // Only the value "0" declines the logo; an empty setting still asks for it. The result, not
    // the setting, then places the office lines, so a logo that could not be printed leaves no gap
    // beside them.
    const bool printed = applyLogo(r, d.logo != QLatin1String("0"), d.appPath + QStringLiteral("logo.bmp"));
    for (const QString& name : lines)
        moveItemLeft(r, name, printed ? withLogo : withoutLogo);
}

QString partnerLine1(const RowSet& p) {
    return appendPart(firstRowText(p, "CUST_ADD1").trimmed(), QStringLiteral(" "),
                      firstRowText(p, "CUST_ADD2"));
}

// The line grows part by part, each call adding to the result of the one before, so the order of
// the calls is the printed order: address, postcode, telephone, fax.
QString partnerLine2(const RowSet& p) {
    QString line = appendPart({}, QStringLiteral(" "), firstRowText(p, "CUST_ADD4"));
    line = appendPart(line, QStringLiteral(" "), firstRowText(p, "CUST_ZIP"));
    line = appendPart(line, QStringLiteral(" Tel. "), firstRowText(p, "CUST_TEL"));
    return appendPart(line, QStringLiteral(" Fax. "), firstRowText(p, "CUST_FAX"));
}

} // namespace design

using namespace design;

// ---------------------------------------------------------------- totals

namespace {

using Wide = __int128;
// Money, quantities and percentages all use this one scale, so 12.5 is held as 125000 whether it
// is baht, pieces or percent. A product of two such values carries the scale twice and must be
// divided by it once.
constexpr qint64 kUnit = 10000; // ten-thousandths of a baht

// A value read as money: the nearest ten-thousandth, halves to even.
qint64 toUnits(double v) {
    // nearbyint follows the current floating-point rounding mode; halves go to even because that
    // is the default mode.
    return qint64(std::nearbyint(v * double(kUnit)));
}
// n / d to the nearest whole number, halves to even (d > 0).
qint64 divideRounded(Wide n, Wide d) {
    // Division in C++ cuts toward zero and leaves a negative remainder for a negative n. The step
    // below turns that into a floor with a remainder from 0 up to d, so one rounding test serves
    // both signs. For -25 / 10, q = -2 and r = -5 become q = -3 and r = 5; that is an exact half
    // and q is odd, so the result is -2.
    Wide q = n / d, r = n % d;
    if (r < 0) {
        r += d;
        q -= 1;
    }
    if (2 * r > d || (2 * r == d && (q & 1) != 0))
        q += 1;
    return qint64(q);
}

// The totals in ten-thousandths, every product and quotient rounded on the way.
DocumentTotals fixedPointTotals(int kind, const QString& typeVat, double headerDiscount, const RowSet& lines,
                                bool withAfterDiscount) {
    // Kinds 2 and 4 carry VAT, kinds 1 and 3 do not. Any other kind adds nothing and its totals
    // stay zero.
    const bool vatKind = kind == 2 || kind == 4;
    const bool plainKind = kind == 1 || kind == 3;
    qint64 sub = 0, tax = 0;
    for (int i = 0; i < lines.count(); ++i) {
        const qint64 qty = toUnits(lines.value(i, QStringLiteral("pro_qty")).toDouble());
        const qint64 price = toUnits(lines.value(i, QStringLiteral("unit_price")).toDouble());
        const qint64 pct = toUnits(lines.value(i, QStringLiteral("discount")).toDouble());
        const qint64 rate = toUnits(lines.value(i, QStringLiteral("tax_rate")).toDouble());
        // The product is formed in 128 bits because it can pass the 64-bit range: 1,000,000 pieces
        // at 1,000,000 baht are 10^10 units each, and their product is 10^20.
        const qint64 gross = divideRounded(Wide(qty) * price, kUnit);
        // The percentage is scaled too, hence the divisor 100 * kUnit. A gross of 100.00 is
        // 1000000 units and 7.5 percent is 75000, so 75000 units, or 7.50, come off. A zero or
        // negative percentage gives no discount.
        const qint64 net = gross - (pct > 0 ? divideRounded(Wide(gross) * pct, 100 * kUnit) : 0);
        if (vatKind) {
            if (rate > 0) {
                // Tax is worked out and rounded line by line, so the sum can differ slightly from
                // tax taken on the total. At 7 percent, mode "0" adds 7.00 to a net of 100.00,
                // while mode "1" finds the 7.00 already inside a net of 107.00, as 107 * 100 / 107
                // = 100.
                if (typeVat == QLatin1String("0"))
                    tax += divideRounded(Wide(net) * rate, 100 * kUnit);
                else if (typeVat == QLatin1String("1"))
                    tax += net - divideRounded(Wide(net) * 100 * kUnit, 100 * kUnit + rate);
            }
            sub += net;
        } else if (plainKind) {
            sub += net;
        }
    }
    // The sums stay whole numbers until here, so adding up many lines brings in no floating-point
    // error.
    const auto baht = [](qint64 units) { return double(units) / double(kUnit); };
    DocumentTotals t;
    if (vatKind) {
        // With tax included the lines were summed with their tax. Taking it out gives the amount
        // before tax, and the grand total adds it back: 107.00 becomes 100.00 + 7.00 = 107.00.
        if (typeVat == QLatin1String("1"))
            sub -= tax;
        t.Subtotal = baht(sub);
        t.TaxTotal = baht(tax);
        t.AfterDiscount = withAfterDiscount ? t.Subtotal : 0;
        t.GrandTotal = baht(sub + tax);
    } else if (plainKind) {
        // The header's cash discount counts for the kinds without VAT; for the VAT kinds it is
        // left out and Discount stays 0.
        const qint64 discount = toUnits(headerDiscount);
        t.Subtotal = baht(sub);
        t.Discount = baht(discount);
        t.AfterDiscount = t.GrandTotal = baht(sub - discount);
    }
    return t;
}

} // namespace

DocumentTotals ComputeDocumentTotals(int kind, const QString& typeVat, double headerDiscount,
                                     const RowSet& lines, bool withAfterDiscount, TotalsMoney money) {
    if (money == TotalsMoney::FixedPoint)
        return fixedPointTotals(kind, typeVat, headerDiscount, lines, withAfterDiscount);
    // From here on the rules are those of fixedPointTotals, without rounding on the way. A change
    // to kinds, tax modes or discounts belongs in both, or members using different arithmetic will
    // disagree by more than rounding.
    const bool vatKind = kind == 2 || kind == 4;
    const bool plainKind = kind == 1 || kind == 3;
    DocumentTotals t;
    for (int i = 0; i < lines.count(); ++i) {
        const double gross = lines.value(i, QStringLiteral("pro_qty")).toDouble() *
                             lines.value(i, QStringLiteral("unit_price")).toDouble();
        const double pct = lines.value(i, QStringLiteral("discount")).toDouble();
        const double net = gross - (pct > 0 ? gross * pct / 100.0 : 0);
        const double rate = lines.value(i, QStringLiteral("tax_rate")).toDouble();
        if (vatKind) {
            if (rate > 0) {
                // Mode "0" takes the rate on the net; mode "1" divides the tax out of it, 107 -
                // 107 / 1.07 = 7. Any other mode leaves the tax at 0.
                if (typeVat == QLatin1String("0"))
                    t.TaxTotal += net * rate / 100.0;
                else if (typeVat == QLatin1String("1"))
                    t.TaxTotal += net - net / ((100.0 + rate) / 100.0);
            }
            t.Subtotal += net;
        } else if (plainKind) {
            t.Subtotal += net;
        }
    }
    if (vatKind) {
        // This must wait until the loop has ended, since it needs the tax of all lines; the grand
        // total below then comes back to the sum of the line amounts.
        if (typeVat == QLatin1String("1"))
            t.Subtotal -= t.TaxTotal;
        t.AfterDiscount = withAfterDiscount ? t.Subtotal : 0;
        t.GrandTotal = t.Subtotal + t.TaxTotal;
    } else if (plainKind) {
        t.Discount = headerDiscount;
        t.AfterDiscount = t.Subtotal - t.Discount;
        t.GrandTotal = t.AfterDiscount;
    }
    return t;
}

QString wordsLine(double amount, bool english) {
    // The amount is turned into text with two decimals first, so the words are made from the same
    // kind of figure as is printed: 1234.5 is passed on as "1234.50".
    const QString text = QString::number(amount, 'f', 2);
    return QLatin1Char('<') + (english ? tamra::BahtTextEnglish(text) : tamra::BahtTextThai(text)) +
           QLatin1Char('>');
}

// ---------------------------------------------------------------- titles

namespace {

// Variant 1 gives the delivery note with tax invoice, any other the receipt with tax invoice;
// callers deal with variant 0 themselves. The suffix for the abbreviated form is added for the
// newer generation when full is false.
QString taxInvoiceTitle(Generation g, int variant, bool full) {
    const QString base =
        variant == 1 ? QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษี") : QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี");
    return g == Generation::Older || full ? base : base + QStringLiteral("อย่างย่อ");
}

} // namespace

Title fullPageTitle(Generation g, bool english, int kind, int variant, bool fullTaxTitle) {
    struct Row {
        int kind, variant;
        const char *thai, *sub;
    };
    // The Thai text of the VAT rows is empty because taxInvoiceTitle supplies it. The row for kind
    // 2, variant 0 is meant to be blank: it is found, so it clears the title and subtitle.
    static const Row rows[] = {{1, 1, "ใบส่งของ", "DELIVERY ORDER"},
                               {1, 2, "ใบเสร็จรับเงิน", "RECEIPT"},
                               {2, 0, "", ""},
                               {2, 1, "", "TAX INVOICE"},
                               {2, 2, "", "RECEIPT/TAX INVOICE"}};
    // Purchases are answered before the table, which has no rows for them; without this they would
    // keep the design title.
    if (kind == 3 || kind == 4) // purchases print from the purchase tables
        return {true, QStringLiteral("ใบสั่งซื้อ"), QString()};
    for (const Row& row : rows) {
        if (row.kind != kind || row.variant != variant)
            continue;
        const QString sub = QString::fromUtf8(row.sub);
        // In English the row's second text moves up to be the title and the subtitle is emptied,
        // so it is not printed twice.
        if (english && g == Generation::Newer)
            return {true, sub, QString()};
        const QString thai = kind == 2 && variant != 0 ? taxInvoiceTitle(g, variant, fullTaxTitle)
                                                       : QString::fromUtf8(row.thai);
        return {true, thai, sub};
    }
    // No row matched, for example kind 1 with variant 0: set stays false and the member keeps the
    // title it was designed with.
    return {};
}

Title halfPageTitle(Generation g, bool english, int kind, int variant, bool fullTaxTitle) {
    // The older generation has no English titles, so the language setting counts for the newer one
    // alone. Whatever the language, the half page gets an empty subtitle.
    const bool en = english && g == Generation::Newer;
    if (kind == 3 || kind == 4)
        return {true, QStringLiteral("ใบสั่งซื้อ"), QString()};
    if (kind == 1 && variant == 1)
        return {true, en ? QStringLiteral("DELIVERY ORDER") : QStringLiteral("ใบส่งของชั่วคราว"), QString()};
    if (kind == 1 && variant == 2)
        return {true, en ? QStringLiteral("RECEIPT") : QStringLiteral("ใบเสร็จรับเงิน"), QString()};
    // set is true with empty texts, which blanks the title; the empty result at the end would
    // leave the design title standing.
    if (kind == 2 && variant == 0)
        return {true, QString(), QString()};
    if (kind == 2 && (variant == 1 || variant == 2)) {
        if (en)
            return {true,
                    variant == 1 ? QStringLiteral("TAX INVOICE") : QStringLiteral("RECEIPT/TAX INVOICE"),
                    QString()};
        return {true, taxInvoiceTitle(g, variant, fullTaxTitle), QString()};
    }
    return {};
}

// Purchase kinds have no case here and fall through to the unset result, which keeps the design
// title.
Title renewedPageTitle(bool english, int kind, int variant, bool fullTaxTitle) {
    if (kind == 1 && variant == 1)
        return english ? Title{true, QStringLiteral("DELIVERY ORDER"), QString()}
                       : Title{true, QStringLiteral("ใบส่งของ"), QStringLiteral("DELIVERY ORDER")};
    if (kind == 1 && variant == 2)
        return {true, QStringLiteral("ใบเสร็จรับเงิน"), QString()};
    if (kind == 2 && variant == 0)
        return {true, QString(), QString()};
    if (kind == 2 && (variant == 1 || variant == 2)) {
        const QString sub =
            variant == 1 ? QStringLiteral("TAX INVOICE") : QStringLiteral("RECEIPT/TAX INVOICE");
        if (english)
            return {true, sub, QString()};
        return {true, taxInvoiceTitle(Generation::Newer, variant, fullTaxTitle), sub};
    }
    return {};
}

// ---------------------------------------------------------------- the member

namespace {

struct KindTables {
    QString header, lines, partner;
};

// Sales and credit notes read the sales tables, purchases the purchase tables, and so on: each
// kind its own header, line and partner tables.
KindTables tablesOf(int kind) {
    // A kind that is not in the list, or is zero or negative, falls back to the sales tables
    // below.
    for (const auto& k : tamra::documents::documentKinds())
        if (k.docKind == kind && kind > 0)
            return {QLatin1String(k.table), QLatin1String(k.lineTable), QLatin1String(k.partner)};
    return {QStringLiteral("invoice"), QStringLiteral("invoice1"), QStringLiteral("customer")};
}

// The settings row of the document's branch, and the first row when no row is that branch's.
RowSet settingsRow(tamra::db::Connection& c, const QString& officeNo, bool ofBranch) {
    if (ofBranch) {
        // The query may give several rows or none. Readers take the first, so the ordering by
        // OF_ID settles which row counts when a branch has more than one.
        RowSet row =
            RowSet::fromQuery(c, QStringLiteral("SELECT * FROM Sorvigsys WHERE OF_NO = ? ORDER BY OF_ID"),
                              {officeNo.trimmed()});
        if (row.count() > 0)
            return row;
    }
    return RowSet::fromQuery(c, QStringLiteral("SELECT * FROM Sorvigsys ORDER BY OF_ID"));
}

// The header's values into the texts of the page header and footer named after its columns.
void headerValues(Report& r, const RowSet& header) {
    for (auto& band : r.bands()) {
        // Detail items take their values line by line from the rows, so header values must not be
        // written into them.
        if (band->kind == BandKind::Detail)
            continue;
        for (Item& it : band->items)
            if (it.kind == ItemKind::Text && header.column(it.name) >= 0 && it.name == it.name.toLower())
                it.text = header.value(0, it.name).toString();
    }
}

// Margins passed on as the settings give them, negative ones included; a band that would then
// fall off the paper is kept on it: the page header moves down by what lies above the paper's
// top, the page footer up by what lies below its bottom.
void keepOnPaper(Report& r) {
    // These are positive only for a negative margin. A top margin of -5 gives 5: the header's
    // items move down by 5 and the band grows by 5, so the rows below it keep clear. The footer
    // only grows, which leaves its items higher above the paper's edge.
    const double above = -r.page.margins.top;
    const double below = -r.page.margins.bottom;
    for (auto& band : r.bands()) {
        if (band->kind == BandKind::PageHeader && above > 0) {
            for (Item& it : band->items)
                it.rect.translate(0, above);
            band->height += above;
        }
        if (band->kind == BandKind::PageFooter && below > 0)
            band->height += below;
    }
}

} // namespace

// The layout is held by reference and must outlive the member; the values are held as a copy. The
// bands are built here without touching the database, which is first opened when the report calls
// prepare.
TradeDocument::TradeDocument(const TradeLayout& layout, TradePrintValues values)
    : m_layout(layout), m_values(std::move(values)) {
    m_report.title = QString::fromLatin1(layout.name);
    // Sizes are in millimetres: 215.9 x 279.4 is Letter and 215.9 x 139.7 is half of it. The
    // margins set below are a starting point that prepare replaces from the settings row.
    m_report.page = PageSetup::custom(215.9, layout.family == TradeFamily::HalfPage ? 139.7 : 279.4);
    m_report.page.margins = {0, 0, 0, 5.08};
    build();
    // The callback holds this object's address, which stays valid because the report is a member
    // of it and copying is ruled out.
    m_report.prepare = [this](Report& r) { return prepare(r); };
}

TradeDocument::~TradeDocument() = default;

void TradeDocument::build() {
    switch (m_layout.family) {
    case TradeFamily::FullPage:
        buildFullPage(m_report, m_layout, m_english);
        break;
    case TradeFamily::HalfPage:
        buildHalfPage(m_report, m_layout, m_english);
        break;
    case TradeFamily::CreditNote:
        buildCreditNote(m_report, m_layout, m_english);
        break;
    case TradeFamily::OrderPage:
        buildOrderPage(m_report, m_layout, m_english);
        break;
    case TradeFamily::Bilingual:
        // These pages carry both languages in their design, so they are given no table of twins to
        // fill.
        buildBilingualPage(m_report, m_layout);
        break;
    }
}

// Reads everything first, then fills the bands in a fixed order: captions, margins, header values,
// office block, the family's steps, dates, rows and title. Later steps rely on being able to
// overrule earlier ones. Gives false when the document does not exist and throws when the
// connection cannot be opened.
bool TradeDocument::prepare(Report& r) {
    const TradeLayout& l = m_layout;
    const TradePrintValues& v = m_values;
    const bool credit = l.family == TradeFamily::CreditNote;
    TradeData d;
    // A credit note is treated as kind 2 whatever kind was asked for, which decides both its
    // tables and the VAT rules of its totals.
    d.kind = credit ? 2 : v.kind;
    d.variant = v.variant;
    d.appPath = v.appPath;
    d.haveVat = v.haveVat;
    // The older generation and the bilingual pages print their Thai captions in any language.
    d.english =
        v.english && l.family != TradeFamily::Bilingual && (l.generation == Generation::Newer || credit);

    // English captions before anything else; the rules of kind and variant set theirs later.
    if (d.english)
        for (auto it = m_english.cbegin(); it != m_english.cend(); ++it)
            setItemText(r, it.key(), it.value());

    // The connection is kept in the member because the credit note's own steps still query through
    // it; laying the member out again replaces it with a new one.
    m_db = std::make_unique<tamra::db::Connection>(v.connectionString, v.dbKind);
    if (!m_db->isOpen())
        throw tamra::db::DbError(m_db->lastError());
    tamra::db::Connection& c = *m_db;
    const KindTables t = tablesOf(d.kind);
    // The table name is joined into the text because SQL cannot bind one as a parameter; it comes
    // from tablesOf, while the document number is bound.
    d.header = RowSet::fromQuery(
        c, QStringLiteral("SELECT * FROM ") + t.header + QStringLiteral(" WHERE inv_no = ?"), {v.number});
    if (d.header.count() == 0) {
        tamra::ui::warning(QStringLiteral("ไม่พบเอกสารเลขที่ %1 จึงไม่มีอะไรพิมพ์").arg(v.number.trimmed()));
        return false;
    }
    // A credit note's lines are sorted by inv_ref first, so lines with the same reference stand
    // together; other documents keep the order of auto alone.
    d.lines = RowSet::fromQuery(c,
                                QStringLiteral("SELECT * FROM ") + t.lines +
                                    QStringLiteral(" WHERE inv_no = ? ORDER BY ") +
                                    (credit ? QStringLiteral("inv_ref, auto") : QStringLiteral("auto")),
                                {v.number});
    d.partner = RowSet::fromQuery(
        c, QStringLiteral("SELECT * FROM ") + t.partner + QStringLiteral(" WHERE cust_no = ?"),
        {firstRowText(d.header, "cust_no")});
    // Credit notes and the older generation look for the branch named in the header. Other members
    // take the first settings row whatever the document's branch is.
    d.shop = settingsRow(c, firstRowText(d.header, "of_no"), credit || l.generation == Generation::Older);
    d.typeVat = firstRowText(d.shop, "TYPE_VAT");
    d.paper = firstRowText(d.shop, "LINE1");
    d.logo = firstRowText(d.shop, "LINE4");
    d.hideDate = firstRowText(d.shop, "HIDE_DATE");
    d.remark = firstRowText(d.shop, "FOOT1");
    // Both texts must hold more than blanks; one of them alone still counts as incomplete.
    d.fullTaxTitle = !firstRowText(d.partner, "CUST_ATTN").trimmed().isEmpty() &&
                     !firstRowText(d.partner, "CUST_CARD").trimmed().isEmpty();

    // Page: the bottom margin follows the top one, so the printable height stays the same.
    const bool renewed = l.patch == Patch::Renewed;
    // The renewed page reads its offsets as money is read: to the nearest ten-thousandth.
    const auto offset = [&](const char* column) {
        const double v = firstRowNumber(d.shop, column);
        return renewed ? std::nearbyint(v * 10000.0) / 10000.0 : v;
    };
    r.page.margins =
        printMargins(offset("PRN_TOP"), offset("PRN_LEFT"),
                     l.family == TradeFamily::HalfPage ? BottomRule::HalfLetter : BottomRule::Letter,
                     {0, 0, 0, l.family == TradeFamily::Bilingual ? 0 : 5.08});
    // This needs the margins just set and must come before the family's steps, which then work on
    // bands already moved onto the paper.
    keepOnPaper(r);

    headerValues(r, d.header);
    setItemText(r, QStringLiteral("docNo"), dashedNumber(v.number));
    officeBlock(r, d.shop,
                l.family == TradeFamily::HalfPage ? QStringLiteral("Tel. ") : QStringLiteral(" Tel. "));

    // The family runs after the shared values are in place, so what it changes in them stands. It
    // also gives the totals that totals() reports afterwards.
    switch (l.family) {
    case TradeFamily::FullPage:
        m_totals = prepareFullPage(r, l, d);
        break;
    case TradeFamily::HalfPage:
        m_totals = prepareHalfPage(r, l, d);
        break;
    case TradeFamily::CreditNote:
        m_totals = prepareCreditNote(r, l, d, c);
        break;
    case TradeFamily::OrderPage:
        m_totals = prepareOrderPage(r, l, d);
        break;
    case TradeFamily::Bilingual:
        m_totals = prepareBilingualPage(r, l, d);
        break;
    }

    // This comes after the family's steps so that none of them can show the dates again. Any
    // setting other than "0" leaves the dates as they are.
    if (d.hideDate == QLatin1String("0") && !renewed) // the renewed page always prints its dates
        for (const char* item : {"inv_date", "due_date"})
            setItemVisible(r, QLatin1String(item), false);
    r.setRows(d.lines);

    // The preview window and the print job carry the document's own title and its number.
    QString shown;
    // The first visible title with text wins. A document set hides its title, so shown stays empty
    // and the trimming below leaves the number alone. The result replaces the class name given in
    // the constructor.
    forItems(r, QStringLiteral("title"), [&](Item& it) {
        if (it.visible && shown.isEmpty())
            shown = it.text.trimmed();
    });
    r.title = (shown + QStringLiteral("  ") + dashedNumber(v.number)).trimmed();
    return true;
}

// The function is created at the first call and handed out by reference, so assigning to the
// result changes previews for the whole program from then on.
TradeOutput& tradePreviewer() {
    static TradeOutput previewer = [](TradeDocument& doc, QWidget* parent) { return doc.preview(parent); };
    return previewer;
}

TradeOutput& tradePrinter() {
    static TradeOutput printer = [](TradeDocument& doc, QWidget*) { return doc.print(); };
    return printer;
}

bool printTradeDocument(const TradeLayout& layout, const TradePrintValues& values, bool preview,
                        QWidget* parent) {
    // The member lives for this one preview or print: the preview keeps its own copy of the
    // pages, so the member and its connection are released here whatever the settings say.
    TradeDocument doc(layout, values);
    // The chosen output must be done with doc when it returns, as doc and its connection are
    // destroyed right after. Its answer is passed on unchanged.
    return (preview ? tradePreviewer() : tradePrinter())(doc, parent);
}

} // namespace tamra::trade
