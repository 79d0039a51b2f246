/*
 * Builds and checks the price label sheet of one product. The constructor lays the label grid into
 * the report and gives it a single row; the values are checked and placed later, when the report
 * runs its prepare hook. Previewing and reading the page model both go through that hook, so the
 * same check guards both. Prices are read from text, dropping thousands commas, and are written
 * back with two decimals.
 */
#include "printing/pricelabels.h"

#include "core/sharedstate.h"
#include "platform/messages.h"
#include "platform/report/mask.h"

#include <QLocale>

#include <cmath>

namespace tamra::printing {

using namespace tamra::report;

namespace {

// Messages of the sheets: Thai, English.
struct Text {
    const char* thai;
    const char* english;
};
constexpr Text kPriceNotNumber{"ราคาขาย \"%1\" ไม่ใช่ตัวเลข พิมพ์ป้ายราคาไม่ได้",
                               "The selling price \"%1\" is not a number. The labels cannot be printed."};
constexpr Text kNotEan13{
    "รหัส \"%1\" พิมพ์เป็นบาร์โค๊ด EAN 13 ไม่ได้ ต้องเป็นตัวเลข 13 หลัก ที่มีหลักที่ 13 ถูกต้อง",
    "Code \"%1\" cannot be printed as EAN 13: it must be 13 digits with a correct check digit."};
constexpr Text kNotCode39{"รหัส \"%1\" พิมพ์เป็นบาร์โค๊ด Code 39 ไม่ได้ ใช้ได้เฉพาะ A-Z 0-9 - . $ / + % และช่องว่าง",
                          "Code \"%1\" cannot be printed as Code 39: only A-Z 0-9 - . $ / + % and blanks."};

// LangCode is read on each call, so a change of language shows in the next message. A code other
// than "1" gives Thai.
QString say(const Text& t, const QString& arg) {
    const bool english = tamra::shared().LangCode == QLatin1String("1");
    return QString::fromUtf8(english ? t.english : t.thai).arg(arg);
}

} // namespace

// Commas are dropped wherever they stand, and the C locale keeps the point as the decimal sign on
// every machine: " 1,250.755 " gives 1250.755. Empty text, trailing letters and infinite values
// give nullopt.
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

// The result of labelGrid is dereferenced without a test, so the sheet table must keep a row of
// this name.
const PriceSheetLayout& ean13SheetLayout() {
    return *labelGrid(QStringLiteral("Tpbarcode13"));
}

const PriceSheetLayout& code39SheetLayout() {
    return *labelGrid(QStringLiteral("Tpbarcode128"));
}

// The price is tested before the code, so when both are wrong the message names the price. The
// length test must stand before the index 12 it protects. For 8850000000010 the first twelve
// digits give 0, which equals the last character.
QString priceSheetProblem(const PriceSheetLayout& sheet, const PriceLabelValues& values) {
    if (!priceFromText(values.price))
        return say(kPriceNotNumber, values.price);
    // EAN-13 labels carry the stored code itself: a code whose check digit is wrong would
    // otherwise print with a computed one and scan as another code.
    if (sheet.symbology == Symbology::Ean13 &&
        (values.code.size() != 13 ||
         ean13CheckDigit(values.code.left(12)) != values.code[12].unicode() - u'0'))
        return say(kNotEan13, values.code);
    // Code 39 has no earlier test here, so this is where an empty code or one with Thai letters is
    // refused.
    if (!encodeBarcode(sheet.symbology, values.code, sheet.digitsUnderBars).ok)
        return say(sheet.symbology == Symbology::Ean13 ? kNotEan13 : kNotCode39, values.code);
    return {};
}

PriceLabelSheet::PriceLabelSheet(const PriceSheetLayout& sheet, PriceLabelValues values)
    : m_sheet(sheet), m_values(std::move(values)) {
    m_report.title = QStringLiteral("ป้ายราคา");
    buildGrid(m_report, sheet);
    m_report.setRows(RowSet::single());
    // The hook captures this, so the object must stay at its address as long as its report can be
    // laid out. The layout is held by reference and must outlive the object too.
    m_report.prepare = [this](Report&) { return fill(); };
}

// Returning false after the warning stops the layout, which leaves the page model without pages.
bool PriceLabelSheet::fill() {
    const QString problem = priceSheetProblem(m_sheet, m_values);
    if (!problem.isEmpty()) {
        tamra::ui::warning(problem);
        return false;
    }
    GridValues values;
    // The name serves twice, once as the page heading and once on each label. The price can be
    // dereferenced because the check above has already read it as a number.
    values.texts = {{QStringLiteral("heading"), m_values.name},
                    {QStringLiteral("name"), m_values.name},
                    {QStringLiteral("code"), m_values.code},
                    {QStringLiteral("price"), priceLine(*priceFromText(m_values.price))}};
    fillGrid(m_report, m_sheet, values);
    return true;
}

bool PriceLabelSheet::preview(QWidget* parent) {
    return m_report.openPreview(parent) != nullptr;
}

// Lays the page out if needed, so a caller can inspect it without opening a preview.
const Document& PriceLabelSheet::pageModel() {
    return m_report.layout();
}

} // namespace tamra::printing
