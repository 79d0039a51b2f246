#pragma once
// Price label sheets of the product register: a Letter page of 30 shelf labels for one product,
// each with its barcode, name and first selling price. Tpbarcode13 prints EAN-13 bars,
// Tpbarcode128 Code 39 bars with the code printed beside the price. The EAN-13 sheet prints
// only a code of 13 digits whose check digit is right, so that the label scans as that code.
//
// The register hands its shown values over when it creates the sheet, then previews it:
//   Tpbarcode13 sheet({codeBox, nameBox, priceBox});
//   sheet.preview(this);   // a clear message and no sheet when the values cannot be printed
#include "printing/labelgrid.h"

#include <optional>

namespace tamra::printing {

struct PriceLabelValues {
    QString code;  // the register's product-code box (the stored pro_no)
    QString name;  // the name box
    QString price; // the first selling-price box, as shown
};

// The price box read as a number: blanks around it and thousands separators are allowed.
std::optional<double> priceFromText(const QString& text);
// "ราคา  " and the price with "###,###,##0.00".
QString priceLine(double price);

// The two sheets are rows of the label sheet table.
using PriceSheetLayout = LabelGrid;

const PriceSheetLayout& ean13SheetLayout();
const PriceSheetLayout& code39SheetLayout();

// The why of a refusal (Thai, or English when LangCode is "1"), empty when the sheet can print.
QString priceSheetProblem(const PriceSheetLayout& sheet, const PriceLabelValues& values);

class PriceLabelSheet {
public:
    PriceLabelSheet(const PriceSheetLayout& sheet, PriceLabelValues values);
    virtual ~PriceLabelSheet() = default;

    bool preview(QWidget* parent = nullptr);    // the user prints from the preview
    const tamra::report::Document& pageModel(); // what the page shows
    tamra::report::Report& report() { return m_report; }

private:
    bool fill(); // before the page is laid out
    const PriceSheetLayout& m_sheet;
    PriceLabelValues m_values;
    tamra::report::Report m_report;
};

class Tpbarcode13 : public PriceLabelSheet {
public:
    explicit Tpbarcode13(PriceLabelValues values) : PriceLabelSheet(ean13SheetLayout(), std::move(values)) {}
};

class Tpbarcode128 : public PriceLabelSheet {
public:
    explicit Tpbarcode128(PriceLabelValues values)
        : PriceLabelSheet(code39SheetLayout(), std::move(values)) {}
};

} // namespace tamra::printing
