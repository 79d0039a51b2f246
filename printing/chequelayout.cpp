/*
 * Turns a cheque's amount, date and crossing into printed text and places them on one of two page
 * designs. ChequeLayout builds the page once with empty named items; fill then runs as the
 * report's prepare step, finds the items by name and sets their text, visibility and the margins.
 * The names given in build and looked up in fill therefore have to agree. Apart from the layout,
 * chequeAmount parses the typed amount, and two functions read and save the margin offsets in the
 * settings row.
 */
#include "printing/chequelayout.h"

#include "core/helpers.h"
#include "core/settings.h"
#include "platform/report/mask.h"

#include <QLocale>

#include <cmath>

namespace tamra::printing {

using namespace tamra::report;

namespace {

// Places of one layout, mm from the margins.
struct ChequeDesign {
    double crossLeft, crossLength;
    QRectF crossText;
    double dateBoxes[8];
    double strikeLow, strikeHigh;
    double figuresTop;
};

const ChequeDesign kDesigns[2] = {
    {44.7,
     33.9,
     {45.0, 4.0, 33.3, 7.0},
     {119.6, 125.7, 131.8, 137.9, 144.2, 150.6, 156.6, 163.0},
     21.2,
     17.7,
     36.3},
    {43.7,
     34.7,
     {43.1, 4.0, 35.7, 7.0},
     {120.1, 126.2, 132.3, 138.4, 144.7, 150.8, 156.9, 163.0},
     19.8,
     16.9,
     36.0},
};

const QString kStrike = QStringLiteral("/  /  /  /  /  / ");

Font font(const char* family, double size, bool bold) {
    return Font{QString::fromLatin1(family), size, bold};
}

} // namespace

std::optional<double> chequeAmount(const QString& text) {
    bool ok = false;
    QLocale plain = QLocale::c();
    // Without this option the C locale would read "1,000" as 1000; here it is refused.
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    const double v = plain.toDouble(text.trimmed(), &ok);
    // NaN answers false to both comparisons, so isfinite has to catch it. The upper limit is
    // tested on the amount rounded to two decimals: 999999999.994 passes as 999999999.99, while
    // 999999999.996 becomes 1000000000 and is refused.
    if (!ok || !std::isfinite(v) || v <= 0 || std::round(v * 100) / 100 > MaxChequeAmount)
        return std::nullopt;
    return v;
}

QString chequeAmountMessage() {
    return QStringLiteral("จำนวนเงินต้องเป็นตัวเลข มากกว่า 0 และไม่เกิน 999,999,999.99 (พิมพ์เฉพาะตัวเลข ไม่ต้องใส่ลูกน้ำ)");
}

QString chequeWords(double amount) {
    return QStringLiteral("***") + BahtTextThai(formatFloat(amount, QStringLiteral("########0.00"))) +
           QStringLiteral("***");
}

QString chequeFigures(double amount) {
    return QStringLiteral("***") + formatFloat(amount, QStringLiteral("###,###,##0.00")) +
           QStringLiteral("***");
}

QString chequeDateDigits(const QDate& date) {
    const QString t = DateToThaiText(date);
    // Skips the slashes at positions 2 and 5: "05/03/2567" gives "05032567".
    return t.mid(0, 2) + t.mid(3, 2) + t.mid(6, 4);
}

QString crossingText(Crossing crossing) {
    switch (crossing) {
    case Crossing::Company:
        return QStringLiteral("&CO");
    case Crossing::PayeeOnly:
        return QStringLiteral("A/C PAYEE ONLY");
    default:
        return {};
    }
}

ChequeOffsets readChequeOffsets(tamra::db::Connection& c) {
    const settings::Row row = settings::readSorvigsys(c);
    return {row.real("cheque_top"), row.real("cheque_left")};
}

void saveChequeOffsets(tamra::db::Connection& c, const ChequeOffsets& offsets) {
    tamra::db::Transaction tx(c);
    c.execOne(QStringLiteral("UPDATE Sorvigsys SET CHEQUE_TOP = ?, CHEQUE_LEFT = ? WHERE OF_ID = 1"),
              {offsets.top, offsets.left});
    tx.commit();
}

ChequeLayout::ChequeLayout(int layout, ChequeValues values)
    : m_layout(layout == 2 ? 2 : 1), m_values(std::move(values)) {
    build();
}

void ChequeLayout::build() {
    const ChequeDesign& d = kDesigns[m_layout - 1];
    Report& r = m_report;
    r.title = QStringLiteral("prn_cheque");
    r.page = m_layout == 1 ? PageSetup::custom(225.3, 98.55) : PageSetup::envelope9Landscape();
    // Top and left start at 0 and are replaced by the cheque offsets in fill.
    r.page.withMargins(0, 0, 9.9, 9.9);
    Band& b = r.addBand(BandKind::Detail, 50.0);
    b.hline(QStringLiteral("crossTop"), d.crossLeft, 2.9, d.crossLength).withPen(units(3));
    b.hline(QStringLiteral("crossBottom"), d.crossLeft, 2.9 + 9.3, d.crossLength).withPen(units(3));
    b.text(QStringLiteral("crossText"), d.crossText, {})
        .withFont(font("EucrosiaUPC", 16, true))
        .withAlign(Align::Center);
    // The eight boxes share one name, so their order in the band is what ties each to its digit in
    // fill.
    for (int i = 0; i < 8; ++i)
        b.text(QStringLiteral("dateBox"), {d.dateBoxes[i], 2.1, 2.4, 6.5}, {})
            .withFont(font("CordiaUPC", 14, true))
            .withAlign(Align::Center)
            .withClip(false);
    b.text(QStringLiteral("date"), {134.9, 2.1, 40, 6.5}, {}).withFont(font("CordiaUPC", 14, true));
    b.text(QStringLiteral("payee"), {27.0, 19.1, 97.6, 6.5}, {}).withFont(font("EucrosiaUPC", 14, false));
    b.text(QStringLiteral("strike"), {151.1, d.strikeLow, 23.0, 6.5}, kStrike)
        .withFont(font("CordiaUPC", 16, true));
    b.text(QStringLiteral("words"), {27.0, 26.7, 149.5, 6.5}, {}).withFont(font("EucrosiaUPC", 14, false));
    b.text(QStringLiteral("figures"), {115.9, d.figuresTop, 34.9, 7.0}, {})
        .withFont(font("CordiaUPC", 16, true));
    r.setRows(RowSet::single());
    r.prepare = [this](Report&) { return fill(); };
}

bool ChequeLayout::fill() {
    const ChequeDesign& d = kDesigns[m_layout - 1];
    const ChequeValues& v = m_values;
    Report& r = m_report;
    // The design's places count from the margins, so the two offsets shift the whole print on the
    // form.
    r.page.margins.top = v.offsetTop;
    r.page.margins.left = v.offsetLeft;
    Band& b = *r.bands().front();
    const bool crossed = v.crossing != Crossing::None;
    b.find(QStringLiteral("crossTop"))->visible = crossed;
    b.find(QStringLiteral("crossBottom"))->visible = crossed;
    Item& cross = *b.find(QStringLiteral("crossText"));
    cross.text = crossingText(v.crossing);
    // Crossing::Lines has no wording, so its two lines print without text between them.
    cross.visible = !cross.text.isEmpty();
    Item& strike = *b.find(QStringLiteral("strike"));
    // moveTop shifts the rectangle and keeps its height; on layout 1 the strike stands at 17.7 mm
    // instead of 21.2 when bearerHigh is set.
    strike.rect.moveTop(v.bearerHigh ? d.strikeHigh : d.strikeLow);
    strike.visible = v.strikeBearer;
    const QString digits = chequeDateDigits(v.date);
    int i = 0;
    for (Item& it : b.items)
        if (it.name == QLatin1String("dateBox")) {
            // For 05/03/2567 the boxes take 0, 5, 0, 3, 2, 5, 6 and 7, from left to right.
            it.text = digits.mid(i++, 1);
            it.visible = v.dateInBoxes;
        }
    Item& date = *b.find(QStringLiteral("date"));
    date.text = DateToThaiText(v.date);
    // The whole date and the boxes are both filled, but just one of the two shows.
    date.visible = !v.dateInBoxes;
    b.find(QStringLiteral("payee"))->text = v.payee;
    b.find(QStringLiteral("words"))->text = chequeWords(v.amount);
    b.find(QStringLiteral("figures"))->text = chequeFigures(v.amount);
    return true;
}

} // namespace tamra::printing
