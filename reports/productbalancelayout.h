#pragma once
// The printed lists of the product windows: Letter, portrait, 10 mm margins, EucrosiaUPC 14
// point, all bands white; a page header with the title (and the print date), the column titles
// ruled above and below, one detail line per row, an optional summary of sums, and a page footer
// with "หน้า" and the page number. Each window gives its table of columns.
#include "platform/report/report.h"

#include <QString>

#include <memory>
#include <vector>

namespace tamra::reports {

struct ListColumn {
    const char* name;
    const char* title;
    const char* field; // "" : the running line number
    double width;      // mm
    bool number = false;
    bool summed = false;
};

struct ListLayout {
    QString title;
    std::vector<ListColumn> columns;
    double titleSize = 14;
    bool printDate = true;
    bool summary = false;   // "รวม" with the sums of the summed columns
    bool pageNumber = true; // the footer's rule, "หน้า" and the page number
    QStringList headLines;  // further lines under the title
};

// The layout over the rows (see setRows); detail items are named after their columns.
std::unique_ptr<tamra::report::Report> productListReport(const ListLayout& layout, tamra::report::RowSet rows);

} // namespace tamra::reports
