#pragma once
// The trade document lines the reports list: a header table (invoice, order0) joined with its
// lines (invoice1, order1) on inv_no, filtered by the date key of the header's inv_date (or the
// date key followed by its inv_time), the line's branch, the kind digit of the document number,
// the line's second serial text, the header's salesperson and the line's product name and lot.
// One builder for every report, one set of computed fields, and the documents' discounts taken
// over the very documents the rows come from.
//
// A filter left at "all" adds no condition, so rows whose column is NULL are never dropped.
#include "core/frames/reportframe.h"
#include "core/frames/reportframe_lines.h"

namespace tamra::reports {

enum class TradeSide { Purchases = 0, Sales = 1 };

// "order0"/"order1" for purchases, "invoice"/"invoice1" for sales.
QString headerTable(TradeSide side);
QString lineTable(TradeSide side);

// The kind digit a line list keeps (HaveVat "0": "3" purchases, "1" sales; else "4" and "2").
QString lineListKind(TradeSide side, const QString& haveVat);
// The kind digit of the sales a salesperson report keeps (HaveVat "0": "1", else "2").
QString salesKind(const QString& haveVat);

struct TradeLinesFilter {
    TradeSide side = TradeSide::Sales;
    QString fromKey, toKey; // "yyyymmdd"
    // Both set: the period runs from fromKey + fromTime to toKey + toTime ("HH:mm:ss"), compared
    // with the header's date key followed by its inv_time.
    QString fromTime, toTime;
    QString branch;        // "" every branch; else the line's of_no
    QStringList kinds;     // kind digits (5th character of inv_no); empty: every kind
    QString serial2;       // not empty: the line's attrib2 equals it
    tamra::PersonChoice person = tamra::PersonChoice::All;
    QString personText;    // Code: sale_no equals it; Name: sale_name begins with it
    QString productPattern; // not empty: pro_name LIKE it, as typed
    QString lotPrefix;      // not empty: attrib begins with it
    bool withProduct = false; // the product register joined as "p" on the line's pro_no
};

// The computed fields of every line list, "h" the header and "l" the line:
// tt_price = pro_qty x unit_price (before the line discount), Total_price = the line's stored
// price (after the line discount), Total_rate_vat = the line's tax.
QString ttPriceField();
QString totalPriceField();
QString totalRateVatField();

// SELECT select FROM header h INNER JOIN lines l ON h.inv_no = l.inv_no WHERE the filter's
// conditions [ORDER BY orderBy]. select names the header "h" and the line "l".
ReportQuery tradeLinesQuery(tamra::db::DbKind kind, const QString& select, const TradeLinesFilter& filter,
                            const QString& orderBy = {});

// The sum of the cash discounts (header column discount) of the documents the rows' statement
// lists (it must carry the header's inv_no as inv_no): one discount per document, whichever
// filters narrowed the rows.
ReportQuery documentDiscountQuery(TradeSide side, const ReportQuery& rows);

} // namespace tamra::reports
