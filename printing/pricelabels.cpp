#include "printing/pricelabels.h"

#include "core/sharedstate.h"
#include "platform/messages.h"
#include "platform/report/mask.h"

#include <QLocale>

#include <cmath>

namespace tamra::printing {

using namespace tamra::report;

namespace {

const Font kHeading{QStringLiteral("EucrosiaUPC"), 14};
const Font kPrice{QStringLiteral("CordiaUPC"), 11};

// Messages of the sheets: Thai, English.
struct Text {
    const char* thai;
    const char* english;
};
constexpr Text kPriceNotNumber{"ราคาขาย \"%1\" ไม่ใช่ตัวเลข พิมพ์ป้ายราคาไม่ได้",
                               "The selling price \"%1\" is not a number. The labels cannot be printed."};
constexpr Text kNotEan13{"รหัส \"%1\" พิมพ์เป็นบาร์โค๊ด EAN 13 ไม่ได้ ต้องเป็นตัวเลข 13 หลัก ที่มีหลักที่ 13 ถูกต้อง",
                         "Code \"%1\" cannot be printed as EAN 13: it must be 13 digits with a correct check digit."};
constexpr Text kNotCode39{"รหัส \"%1\" พิมพ์เป็นบาร์โค๊ด Code 39 ไม่ได้ ใช้ได้เฉพาะ A-Z 0-9 - . $ / + % และช่องว่าง",
                          "Code \"%1\" cannot be printed as Code 39: only A-Z 0-9 - . $ / + % and blanks."};

QString say(const Text& t, const QString& arg) {
    const bool english = tamra::shared().LangCode == QLatin1String("1");
    return QString::fromUtf8(english ? t.english : t.thai).arg(arg);
}

} // namespace

std::optional<double> priceFromText(const QString& text) {
    QString t = text.trimmed();
    t.remove(u',');
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString priceLine(double price) {
    return QStringLiteral("ราคา  ") + formatFloat(price, QStringLiteral("###,###,##0.00"));
}

const PriceSheetLayout& ean13SheetLayout() {
    static const PriceSheetLayout sheet{
        Symbology::Ean13,
        true,
        11.9,
        {11.4, 71.2, 131.0},
        {22.2, 43.7, 65.1, 86.5, 108.0, 129.4, 150.8, 172.2, 193.9, 215.4},
        {29.9, 15.1},
        {{10.8, 70.9, 130.7}, -0.2, {31.0, 4.5}},
        9,
        {{10.8, 70.9, 130.7}, 14.3, {29.9, 5.6}},
        false,
        {},
        8.7,
        178.3,
        {20.1, 41.5, 63.0, 84.4, 105.8, 127.3, 148.7, 170.1, 191.6, 213.3, 234.7},
        false, // the price sits below the bars, beside the digits
    };
    return sheet;
}

const PriceSheetLayout& code39SheetLayout() {
    static const PriceSheetLayout sheet{
        Symbology::Code39,
        false,
        4.5,
        {4.5, 68.3, 131.0},
        {24.3, 45.8, 67.2, 88.6, 110.1, 131.5, 152.9, 174.4, 196.1, 217.5},
        {58.7, 15.9},
        {{4.5, 68.3, 131.0}, -1.3, {58.7, 5.6}},
        11,
        {{33.3, 97.1, 159.8}, 10.9, {29.9, 5.6}},
        true,
        {{4.5, 68.3, 131.0}, 10.9, {29.6, 5.6}},
        4.2,
        185.5,
        {19.3, 40.7, 62.2, 83.6, 105.0, 126.5, 147.9, 169.3, 190.8, 212.5, 233.9},
        true, // code and price lie over the lower part of the bars
    };
    return sheet;
}

QString priceSheetProblem(const PriceSheetLayout& sheet, const PriceLabelValues& values) {
    if (!priceFromText(values.price))
        return say(kPriceNotNumber, values.price);
    // EAN-13 labels carry the stored code itself: a code whose check digit is wrong would
    // otherwise print with a computed one and scan as another code.
    if (sheet.symbology == Symbology::Ean13 &&
        (values.code.size() != 13 || ean13CheckDigit(values.code.left(12)) != values.code[12].unicode() - u'0'))
        return say(kNotEan13, values.code);
    if (!encodeBarcode(sheet.symbology, values.code, sheet.digitsUnderBars).ok)
        return say(sheet.symbology == Symbology::Ean13 ? kNotEan13 : kNotCode39, values.code);
    return {};
}

PriceLabelSheet::PriceLabelSheet(const PriceSheetLayout& sheet, PriceLabelValues values)
    : m_sheet(sheet), m_values(std::move(values)) {
    Report& r = m_report;
    r.page = PageSetup::letter().withMargins(10, 10, 10, 10);
    r.title = QStringLiteral("ป้ายราคา");
    const Font nameFont{QStringLiteral("EucrosiaUPC"), sheet.nameFontSize};

    Band& b = r.addBand(BandKind::Detail, r.page.printable().height());
    b.text(QStringLiteral("heading"), {sheet.headingLeft, 13.0, 100.5, 6.3}, {}).withFont(kHeading);
    const auto strip = [](const LabelStrip& s, int column, double top) {
        return QRectF(QPointF(s.lefts[column], top + s.top), s.size);
    };
    for (double top : sheet.rows) {
        for (int c = 0; c < 3; ++c) {
            b.barcode(QStringLiteral("barcode"), QRectF(QPointF(sheet.columns[c], top), sheet.barcodeSize),
                      sheet.symbology, {})
                .withDigits(sheet.digitsUnderBars);
            b.text(QStringLiteral("name"), strip(sheet.name, c, top), {})
                .withFont(nameFont)
                .withAlign(Align::Center)
                .withFill(Qt::white);
            if (sheet.hasCode) {
                Item& code = b.text(QStringLiteral("code"), strip(sheet.code, c, top), {}).withFont(nameFont);
                if (sheet.opaqueStrips)
                    code.withFill(Qt::white);
            }
            Item& price = b.text(QStringLiteral("price"), strip(sheet.price, c, top), {}).withFont(kPrice);
            price.withAlign(Align::Right);
            if (sheet.opaqueStrips)
                price.withFill(Qt::white);
        }
    }
    // Drawn last, so that no strip hides them.
    for (int i = 0; i < 11; ++i)
        b.hline(QStringLiteral("line"), sheet.lineLeft, sheet.lineTops[i], sheet.lineLength)
            .withPen(0.2, Qt::DotLine);
    r.setRows(RowSet::single());
    r.prepare = [this](Report&) { return fill(); };
}

bool PriceLabelSheet::fill() {
    const QString problem = priceSheetProblem(m_sheet, m_values);
    if (!problem.isEmpty()) {
        tamra::ui::warning(problem);
        return false;
    }
    const QString price = priceLine(*priceFromText(m_values.price));
    for (Item& it : m_report.bands().front()->items) {
        if (it.name == QLatin1String("heading") || it.name == QLatin1String("name"))
            it.text = m_values.name;
        else if (it.name == QLatin1String("barcode") || it.name == QLatin1String("code"))
            it.text = m_values.code;
        else if (it.name == QLatin1String("price"))
            it.text = price;
    }
    return true;
}

bool PriceLabelSheet::preview(QWidget* parent) {
    return m_report.openPreview(parent) != nullptr;
}

const Document& PriceLabelSheet::pageModel() {
    return m_report.layout();
}

} // namespace tamra::printing
