/*
 * Supplies the sales list by date, time and salesperson as a description that the shared
 * PeriodLinesReport window carries out. salesTwin gathers captions, columns, layouts and two query
 * functions, and the Trbuy_sale_name constructor hands that to the base class. Both query
 * functions start from a PeriodLinesSearch: filterOf translates it into the common trade filter,
 * tradeLinesQuery builds the line statement, and the discount statement wraps it. The column
 * tables refer to query aliases by name, so a renamed alias must be changed in the tables too.
 */
#include "reports/trbuy_sale_name.h"

#include "platform/placement.h"
#include "reports/tradelines.h"

namespace tamra::reports {

namespace {

using C = tamra::PeriodLayoutColumn;

// The field names are aliases from SalesByPersonQuery. PRO_UNIT is the entry with the last flag
// set, which keeps it out of the visible grid as in the other line list.
const std::vector<tamra::PeriodGridColumn> kGrid = {
    {"inv_no", "เลขใบสำคัญ", "Bill No", false, false},     {"inv_date", "วันที่", "Date", false, false},
    {"inv_time", "เวลา", "Time", false, false},            {"cust_no", "รหัสลูกค้า", "Cust.", false, false},
    {"cust_name", "ชื่อลูกค้า", "Cust. Name", false, false}, {"sale_no", "รหัสพนักงาน", "Sales", false, false},
    {"PRO_NAME", "รายการสินค้า", "Descript", false, false},  {"PRO_QTY", "จำนวน", "Qty", false, false},
    {"tt_price", "เป็นเงิน", "Price", true, false},          {"DISCOUNT", "ลด%", "disc%", false, false},
    {"Total_price", "รวม", "Sub Total", true, false},       {"Total_rate_vat", "ภาษี", "Tax", true, false},
    {"TOTAL", "รวมสุทธิ", "Total", true, false},            {"PRO_UNIT", "หน่วยนับ", "หน่วยนับ", false, true},
};

// Portrait: in summary mode one row per document with its salesperson, date and sums.
const std::vector<tamra::PeriodLayoutColumn> kLayout1 = {
    {"inv_no", "เลขใบสำคัญ", "Bill No.", "inv_no", 0, 24, false, true, C::None},
    {"inv_date", "วันที่", "Date", "inv_date", 24, 18, false, true, C::Field},
    {"sale_no", "พนักงาน", "Sales", "sale_no", 42, 16, false, true, C::Field},
    {"pro_name", "รายการ", "Descript", "PRO_NAME", 58, 45, false, true, C::TotalCaption},
    {"qty", "จำนวน", "Qty", "PRO_QTY", 103, 12, false, true, C::None},
    {"tt_price", "เป็นเงิน", "Price", "tt_price", 115, 18, true, true, C::Sum},
    {"disc", "ลด %", "Disc%", "DISCOUNT", 133, 10, false, true, C::None},
    {"total_price", "รวม", "Sub Total", "Total_price", 143, 18, true, false, C::Sum},
    {"total_rate_vat", "ภาษี", "Tax", "Total_rate_vat", 161, 15, true, false, C::Sum},
    {"total", "รวมสุทธิ", "Total", "TOTAL", 176, 19.9, true, false, C::Sum},
};
// Landscape: its document row names its values itself.
const std::vector<tamra::PeriodLayoutColumn> kLayout2 = {
    {"inv_no", "เลขใบสำคัญ", "Bill No.", "inv_no", 0, 24, false, true, C::None},
    {"inv_date", "วันที่", "Date", "inv_date", 24, 18, false, true, C::None},
    {"inv_time", "เวลา", "Time", "inv_time", 42, 16, false, true, C::None},
    {"cust_no", "ลูกค้า", "Cust.", "cust_no", 58, 18, false, true, C::None},
    {"sale_no", "พนักงาน", "Sales", "sale_no", 76, 16, false, true, C::None},
    {"pro_name", "รายการ", "Descript", "PRO_NAME", 92, 55, false, true, C::None},
    {"qty", "จำนวน", "Qty", "PRO_QTY", 147, 14, false, true, C::None},
    {"tt_price", "เป็นเงิน", "Price", "tt_price", 161, 20, true, false, C::Sum},
    {"disc", "ลด %", "Disc%", "DISCOUNT", 181, 12, false, true, C::None},
    {"total_price", "รวม", "Sub Total", "Total_price", 193, 22, true, false, C::Sum},
    {"total_rate_vat", "ภาษี", "Tax", "Total_rate_vat", 215, 20, true, false, C::Sum},
    {"total", "รวมสุทธิ", "Total", "TOTAL", 235, 24.4, true, false, C::Sum},
};
// Each item gives a start and a width, then either captions or a field, not both. The items run
// without overlap: the number caption takes 0 to 18, its value 18 to 42, the date caption 42 to
// 52. The last ends at 140, short of 161, where the first summed column of kLayout2 begins.
const std::vector<tamra::PeriodRowItem> kLayout2Row = {
    {"job_cap_inv_no", 0, 18, "เลขใบสำคัญ", "Bill No.", ""}, {"job_inv_no", 18, 24, "", "", "inv_no"},
    {"job_cap_inv_date", 42, 10, "วันที่", "Date", ""},      {"job_inv_date", 52, 18, "", "", "inv_date"},
    {"job_inv_time", 70, 16, "", "", "inv_time"},           {"job_cap_sale_no", 86, 12, "พนักงาน", "Sales", ""},
    {"job_sale_no", 98, 20, "", "", "sale_no"},             {"job_caption", 120, 20, "รวม ", "Total", ""},
};

// The side is fixed to sales and the tax system becomes one kind digit: "0" keeps "1", anything
// else "2". Serial, product and lot stay empty and so add no condition. The times take effect only
// when both are filled.
TradeLinesFilter filterOf(const tamra::PeriodLinesSearch& s) {
    TradeLinesFilter f;
    f.side = TradeSide::Sales;
    f.fromKey = s.fromKey;
    f.toKey = s.toKey;
    f.fromTime = s.fromTime;
    f.toTime = s.toTime;
    f.branch = s.branch;
    f.kinds = {salesKind(s.taxSystem)};
    f.person = s.person;
    f.personText = s.personText;
    return f;
}

// Everything that sets this report apart is in this description; a change to its columns or texts
// needs no change in the window class.
tamra::PeriodLinesTwin salesTwin() {
    tamra::PeriodLinesTwin t;
    t.objectName = "Trbuy_sale_name";
    t.thaiCaption = "รายงานการขายตามวันที่ - เวลา และพนักงาน";
    t.englishCaption = "Product out stock by Date/Time and Sale";
    t.thaiLayoutTitle = "รายงานการขายตามวันที่ - เวลา และพนักงาน";
    t.englishLayoutTitle = "Product out stock by Date/Time and Sale";
    t.personBoxCaption = "  กำหนดพนักงานโดย   ";
    t.personPrefix = "Salesperson";
    t.grid = kGrid;
    t.layout1 = kLayout1;
    t.layout2 = kLayout2;
    t.landscapeDocumentRow = kLayout2Row;
    t.documentField = "inv_no";
    t.personCode = "sale_no";
    t.personName = "sale_name";
    t.times = true;
    t.nameChoiceInThai = true;
    t.totals = tamra::PeriodTotalsKind::Amounts;
    // These must be spelled as the query's aliases. The net amount is TOTAL here, while the
    // purchase and sales line list calls it total.
    t.totalFields = {"Total_price", "Total_rate_vat", "TOTAL"};
    t.csvThai = "สรุปการขายตามวันที่-เวลา และพนักงาน.csv";
    t.csvEnglish = "Product_out_stock_by_Date_Time_Sale.csv";
    // The window gets functions rather than finished statements, so the SQL can be built from the
    // search at hand. Both must be given the same search, or the discount would cover other
    // documents than the rows.
    t.lines = SalesByPersonQuery;
    t.discount = SalesByPersonDiscountQuery;
    t.branches = tamra::BranchSource::Sales;
    return t;
}

} // namespace

// The select list takes the line's branch from l.of_no, the same column the branch filter tests,
// and the salesperson from the header, where the person filter looks. %1 to %3 receive the shared
// computed fields.
ReportQuery SalesByPersonQuery(tamra::db::DbKind kind, const tamra::PeriodLinesSearch& s) {
    const QString select =
        QStringLiteral("l.auto AS AUTO, l.of_no AS OF_NO, h.inv_no AS inv_no, h.inv_date AS inv_date, "
                       "h.inv_time AS inv_time, h.cust_no AS cust_no, h.cust_name AS cust_name, h.cust_disc AS cust_disc, "
                       "h.sale_no AS sale_no, h.sale_name AS sale_name, l.pro_no AS PRO_NO, l.pro_name AS PRO_NAME, "
                       "l.attrib AS ATTRIB, l.attrib2 AS ATTRIB2, l.pro_qty AS PRO_QTY, l.pro_unit AS PRO_UNIT, "
                       "l.unit_price AS UNIT_PRICE, l.price AS PRICE, l.discount AS DISCOUNT, %1, %2, "
                       "l.v_status AS V_STATUS, l.tax_rate AS TAX_RATE, l.tax AS TAX, %3, l.total AS TOTAL")
            .arg(ttPriceField(), totalPriceField(), totalRateVatField());
    // Document first, then line number, so the lines of a document stay adjacent for the rows per
    // document.
    return tradeLinesQuery(kind, select, filterOf(s), QStringLiteral("h.inv_no, l.auto"));
}

// Builds the line statement afresh and wraps it, so every filter, the person and the times
// included, also narrows the documents whose discounts are added. A document counts once, however
// many of its lines match.
ReportQuery SalesByPersonDiscountQuery(tamra::db::DbKind kind, const tamra::PeriodLinesSearch& s) {
    return documentDiscountQuery(TradeSide::Sales, SalesByPersonQuery(kind, s));
}

// The base class receives the complete description before the window is placed; this class adds no
// behaviour of its own here.
Trbuy_sale_name::Trbuy_sale_name(QWidget* parent) : PeriodLinesReport(salesTwin(), parent) {
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(2, 5));
}

} // namespace tamra::reports
