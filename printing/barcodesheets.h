#pragma once
// The barcode label sheets of the barcode label window: one product's code on every chosen
// position of a label stock (A4, A9 or A10), as EAN-13 or Code 128 bars, optionally with the
// product's name in a strip over the bars and dotted lines between the rows. Each sheet is a
// row of the label sheet table; the window hands its values over when it creates the sheet:
//   BarcodeLabelSheet sheet(QStringLiteral("Tbarcode_a9_ean13"), values);
//   sheet.preview(this); // the user prints from the preview; a code its bars cannot carry is said
#include "printing/labelgrid.h"

#include <QStringList>

namespace tamra::printing {

struct BarcodeLabelValues {
    QString code;                         // what every barcode carries
    QString name;                         // every name strip
    std::vector<bool> positions;          // per label position, row by row
    double offsetTop = 0, offsetLeft = 0; // margins of the A9 and A10 stock
    bool lines = false;                   // dotted separator lines
    bool names = false;                   // name strips
    int namePosition = 1;                 // 0 left, 1 centre, 2 right
};

// The six sheets, in the order of the window's print buttons.
const QStringList& barcodeSheetNames();

// Why the code cannot be printed on the sheet (Thai, or English when LangCode is "1"), empty
// when it can.
QString barcodeSheetProblem(const LabelGrid& grid, const QString& code);

class BarcodeLabelSheet {
public:
    // className: one of barcodeSheetNames().
    BarcodeLabelSheet(const QString& className, BarcodeLabelValues values);

    const LabelGrid& grid() const { return m_grid; }
    bool preview(QWidget* parent = nullptr) { return previewSheet(m_report, parent); }
    const tamra::report::Document& pageModel() { return m_report.layout(); }
    tamra::report::Report& report() { return m_report; }

private:
    bool fill();
    const LabelGrid& m_grid;
    BarcodeLabelValues m_values;
    tamra::report::Report m_report;
};

} // namespace tamra::printing
