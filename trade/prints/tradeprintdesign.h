#pragma once
// What the trade document members share inside their frame: fonts, layout units, the naming of
// their items, the office block and what the frame has read for a member. Each family builds its
// bands and takes its own steps in its own file: salespages.cpp (the full and half pages of the
// sales layouts), orderpages.cpp (purchase order and quotation), bilingualpages.cpp (layouts 1
// and 2), creditnoteprint.cpp (the credit note); tradeprintframe.cpp is the frame.
//
// Item names say what an item is, so that the frame's rules find them:
//   "frame..."   boxes, ruling lines and signature lines (what a pre-printed form carries)
//   "capHead..." captions of the header and partner blocks
//   "capCol..."  column captions
//   "capTot..."  captions of the totals, the "%" after the tax rate included
//   "title", "subtitle", "logo", "shopName", "shopAddress", "shopContact", "shopTaxId", "docNo"
//   "ack", "pay..." the acknowledgement and the payment block; "signCap1".. the signature captions
//   lower-case column names: the header's values as stored
#include "core/documents/printrules.h"
#include "trade/prints/tradeprint.h"

#include <array>
#include <vector>

namespace tamra::trade::design {

using namespace tamra::report;
using namespace tamra::documents;

using Twins = QHash<QString, QString>;

constexpr double u(double px) {
    return units(px);
}
constexpr double kBandWidth = 778; // layout units, from the left margin
inline const QString kMoney = QStringLiteral("##,###,##0.00");
inline const QString kAmount = QStringLiteral("###,###,##0.00");

inline Font eucrosia(double size, bool bold = false, bool italic = false) {
    Font f{QStringLiteral("EucrosiaUPC"), size, bold};
    f.italic = italic;
    return f;
}
inline Font cordia(double size, bool bold = false) {
    return Font{QStringLiteral("CordiaUPC"), size, bold};
}

// A text item at a place in layout units, with its English twin when it has one.
Item& caption(Band& b, Twins& en, const QString& name, double x, double y, double w, double h,
              const QString& thai, const QString& english, const Font& f);
Item& textAt(Band& b, const QString& name, double x, double y, double w, double h, const Font& f,
             const QString& text = {});
Item& fieldAt(Band& b, const QString& name, double x, double y, double w, double h, const QString& column,
              const Font& f);

// What the frame has read for a member's own steps.
struct TradeData {
    RowSet header, lines, partner, shop;
    int kind = 1, variant = 1;
    QString typeVat, paper, logo, hideDate; // TYPE_VAT, LINE1, LINE4, HIDE_DATE of the settings row
    QString remark;                         // FOOT1, the quotation's remark
    bool english = false;                   // English captions (the newer generation only)
    bool haveVat = false;                   // the business is VAT-registered
    bool fullTaxTitle = false;              // the customer has a head-office or branch text and a tax id
    QString appPath;
};

// The frame's rules, for the families' own steps.
// LINE1: "0" hides the frames and the captions a pre-printed form carries, "1" shows them.
void paperRule(Report& r, const QString& paper);
// A document set hides the frames, the title and every caption; the office block stays.
void documentSetRule(Report& r);
// The shop tax-id line: the Thai or English prefix and the tax id, empty without one.
QString taxIdLine(const QString& taxId, const QString& englishPrefix, bool english);
// The office block from the settings row: name, address and contact lines.
void officeBlock(Report& r, const RowSet& shop, const QString& telPrefix = QStringLiteral(" Tel. "));
// The logo when LINE4 asks for it (a picture that cannot be read prints without it, said once);
// the office lines start at withLogo or, without a logo printed, at withoutLogo (mm).
void logoShift(Report& r, const TradeData& d, const QStringList& lines, double withLogo, double withoutLogo);
// The partner's two address lines of the full page.
QString partnerLine1(const RowSet& partner);
QString partnerLine2(const RowSet& partner);

// Parts of the sales pages that other pages are made of.
bool newer(const TradeLayout& l);
void show(Report& r, std::initializer_list<const char*> names, bool on);
QString money(double v);
inline const QString kAck = QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้แล้ว");
inline const QString kAckEnglish = QStringLiteral("** Received above goods in good order and condition");
// The first column of a detail line: the product code, or the line's running number.
void firstColumn(Band& d, const TradeLayout& l, double height, const Font& f);
struct Col {
    const char* cap;
    QString thai, english;
    double x, w;
};
std::vector<Col> fullPageColumns(const TradeLayout& l);
// The logo, the title and the office block above the Letter page's partner box.
void fullPageTop(Band& h, const TradeLayout& l, Twins& en);
// The Letter page's partner box, its captions by the member.
void partnerBox(Band& h, const TradeLayout& l, Twins& en, const Font& text, const Font& data);
// The unit price, the line discount percent and the line amount of a detail line (layout units).
struct PriceColumns {
    double priceX, priceWidth, discountX, discountWidth, amountX, amountWidth;
};
void priceFields(Band& d, const PriceColumns& c, double height, const Font& figure);
inline constexpr PriceColumns kLetterPrices{560, 74, 644, 28, 682, 82};
// The totals rows at the right of a footer, each a caption and its figure, then the tax row
// (caption, rate, "%" and figure), and the box of the words and the grand total at wordsY.
struct TotalRow {
    const char *cap, *thai, *english, *value;
};
void totalsBlock(Band& f, Twins& en, const Font& text, const Font& figure, const Font& words,
                 const std::vector<TotalRow>& rows, double captionX, double captionWidth, double wordsY);
// The sales totals: sum, discount and the amount after the discount.
const std::vector<TotalRow>& salesTotalRows();
// Four signature places, each a caption under its line.
void signatures(Band& f, Twins& en, const Font& text, const std::array<const char*, 4>& thai,
                const std::array<const char*, 4>& english, const std::array<double, 4>& x, double lineY,
                double capY);

void buildFullPage(Report& r, const TradeLayout& l, Twins& en);
void buildOrderPage(Report& r, const TradeLayout& l, Twins& en);
void buildBilingualPage(Report& r, const TradeLayout& l);
void buildHalfPage(Report& r, const TradeLayout& l, Twins& en);
void buildCreditNote(Report& r, const TradeLayout& l, Twins& en);

// A family's own steps, after the frame has read the data and set the page; each gives the
// totals it printed.
DocumentTotals prepareFullPage(Report& r, const TradeLayout& l, const TradeData& d);
DocumentTotals prepareHalfPage(Report& r, const TradeLayout& l, const TradeData& d);
DocumentTotals prepareOrderPage(Report& r, const TradeLayout& l, const TradeData& d);
DocumentTotals prepareBilingualPage(Report& r, const TradeLayout& l, const TradeData& d);
DocumentTotals prepareCreditNote(Report& r, const TradeLayout& l, const TradeData& d,
                                 tamra::db::Connection& c);

} // namespace tamra::trade::design
