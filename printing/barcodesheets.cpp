/*
 * Ties one product's values to a design of the label sheet table. The constructor finds the design
 * and lays it out with empty items; fill, hooked in as the report's prepare step, tries the code
 * first and only then writes texts, chosen positions, margins and lines into those items.
 */
#include "printing/barcodesheets.h"

#include "core/sharedstate.h"
#include "platform/messages.h"

namespace tamra::printing {

using namespace tamra::report;

const QStringList& barcodeSheetNames() {
    static const QStringList names{QStringLiteral("Tbarcode_a4_ean13"),  QStringLiteral("Tbarcode_a4_128"),
                                   QStringLiteral("Tbarcode_a9_ean13"),  QStringLiteral("Tbarcode_a9_128"),
                                   QStringLiteral("Tbarcode_a10_ean13"), QStringLiteral("Tbarcode_a10_128")};
    return names;
}

QString barcodeSheetProblem(const LabelGrid& grid, const QString& code) {
    if (encodeBarcode(grid.symbology, code, grid.digitsUnderBars).ok)
        return {};
    const bool english = tamra::shared().LangCode == QLatin1String("1");
    return (english ? QStringLiteral("Code \"%1\" cannot be printed as %2 bars.")
                    : QStringLiteral("รหัส \"%1\" พิมพ์เป็นบาร์โค๊ด %2 ไม่ได้"))
        .arg(code, symbologyName(grid.symbology));
}

// className has to be in the sheet table, because the pointer from labelGrid is dereferenced at
// once. The table is static, so the reference kept in m_grid stays valid.
BarcodeLabelSheet::BarcodeLabelSheet(const QString& className, BarcodeLabelValues values)
    : m_grid(*labelGrid(className)), m_values(std::move(values)) {
    m_report.title = QStringLiteral("บาร์โค๊ด");
    buildGrid(m_report, m_grid);
    m_report.setRows(RowSet::single());
    // The closure keeps this, so the sheet object has to stay in place for as long as its report
    // is used.
    m_report.prepare = [this](Report&) { return fill(); };
}

bool BarcodeLabelSheet::fill() {
    const QString problem = barcodeSheetProblem(m_grid, m_values.code);
    if (!problem.isEmpty()) {
        tamra::ui::warning(problem);
        return false;
    }
    GridValues v;
    v.texts = {{QStringLiteral("code"), m_values.code}, {QStringLiteral("name"), m_values.name}};
    v.positions = m_values.positions;
    v.offsetTop = m_values.offsetTop;
    v.offsetLeft = m_values.offsetLeft;
    v.lines = m_values.lines;
    v.optionalItems = m_values.names;
    v.align = m_values.namePosition == 0   ? Align::Left
              : m_values.namePosition == 2 ? Align::Right
                                           : Align::Center;
    fillGrid(m_report, m_grid, v);
    return true;
}

} // namespace tamra::printing
