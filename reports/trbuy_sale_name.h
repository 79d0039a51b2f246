#pragma once
// Trbuy_sale_name: the sales lines of a period given to the second, for one salesperson, the
// salespersons whose name begins with a text, or all; the trade twin of the repair lines report
// Trservice_name on the same period lines window.
#include "core/frames/reportframe_lines.h"

namespace tamra::reports {

// The sales lines of the search, lines of one document together (document, then line order).
ReportQuery SalesByPersonQuery(tamra::db::DbKind kind, const tamra::PeriodLinesSearch& search);
// The cash discounts of the documents those lines come from: the salesperson, branch and period
// filters narrow it as they narrow the lines.
ReportQuery SalesByPersonDiscountQuery(tamra::db::DbKind kind, const tamra::PeriodLinesSearch& search);

class Trbuy_sale_name : public tamra::PeriodLinesReport {
    Q_OBJECT
public:
    explicit Trbuy_sale_name(QWidget* parent = nullptr);
};

} // namespace tamra::reports
