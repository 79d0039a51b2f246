#pragma once
// The product balance reports' statements: the re-order point list, the product register
// listing, the received products with their lots, and the barcode list file. Every balance
// comes from the grouped balance routine (registers/productstock.h), read again at each run.
#include "core/frames/reportframe.h"
#include "reports/searchmode.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace tamra::reports {

enum class ProductOrder { Name, Code, Group };

// Products whose balance (carried quantity plus posted purchases less posted sales less repair
// parts) lies strictly below their re-order point, by code or by name.
tamra::ReportQuery reorderPointQuery(tamra::db::DbKind kind, bool byName);
// The product register's rows that match the search, with m_pro_total (the same balance).
tamra::ReportQuery productRegisterQuery(tamra::db::DbKind kind, const SearchMode& mode, const QString& text,
                                        ProductOrder order);
// The search modes of the product register listing.
const std::vector<SearchMode>& productRegisterModes();

// The distinct code, name and unit combinations of the purchase lines that match the search,
// with mtotal: every purchase line less every sales line less every repair part of the code.
tamra::ReportQuery receivedProductsQuery(tamra::db::DbKind kind, const SearchMode& mode, const QString& text,
                                         bool byName);
const std::vector<SearchMode>& receivedProductModes();
// The purchase lines of a product (code, lot, document) with min, mout and mtotal of their lot;
// distinct lines when the lots are empty.
tamra::ReportQuery receivedLotsQuery(tamra::db::DbKind kind, const QString& code, bool distinctLines);

// "Report_Barcode.csv": the heading, one line per product ("code","name","price") and two lines
// of one blank, CRLF after each, Windows-874 bytes; quotes inside a value are doubled.
struct BarcodeRow {
    QString code, name;
    double price = 0;
};
QByteArray barcodeListBytes(const std::vector<BarcodeRow>& rows);
// A price as plain number text: "120", "99.5".
QString plainNumberText(double value);

} // namespace tamra::reports
