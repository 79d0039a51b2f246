/*
 * Sets up one shared period report as two repair reports, one by technician and one of costs, and
 * builds the SQL behind them. The constructors pass a ServiceLinesKind to twinOf, which gathers
 * grid, printed columns, captions and query callbacks into the description handed to the
 * PeriodLinesReport base. The field names in those tables have to match the column aliases that
 * ServiceLinesQuery gives its result. Both queries add each condition together with its
 * parameters, since the placeholders are filled by position.
 */
#include "trservice_name.h"

#include "platform/placement.h"
#include "platform/sqldialect.h"

namespace tamra::service {

namespace {

using C = tamra::PeriodLayoutColumn;

// Grid of each twin; the English titles of the cost columns borrow the words of the other twin.
const std::vector<tamra::PeriodGridColumn> kNameGrid = {
    {"SERV_NO", "เลขใบสำคัญ", "Bill No", false, false},  {"SERV_DATE", "วันที่", "Date", false, false},
    {"Serv_Time", "เวลา", "Time", false, false},         {"CUST_NO", "ลูกค้า", "Cust.", false, false},
    {"CUST_NAME", "ชื่อลูกค้า", "Cust. Name", false, false}, {"MAKER_NO", "รหัสพนักงาน", "Sales", false, false},
    {"SPR_NO", "รายการสินค้า", "Descript", false, false},  {"QTY", "จำนวน", "Qty", false, false},
    {"Tt_price", "เป็นเงิน", "Price", true, false},        {"DISCOUNT", "ลด%", "disc%", false, false},
    {"Total_Price", "รวม", "Sub Total", true, false},     {"Total_rate_vat", "ภาษี", "Tax", true, false},
    {"TOTAL", "รวมสุทธิ", "Total", true, false},
};
// Total_Price here is the selling amount computed by the query, while in kNameGrid it is the sum
// stored on the line. DISCOUNT is the job's own figure, not the line's DISC that the layouts
// print.
const std::vector<tamra::PeriodGridColumn> kCostGrid = {
    {"SERV_NO", "เลขใบสำคัญ", "Bill No", false, false},  {"SERV_DATE", "วันที่", "Date", false, false},
    {"Serv_Time", "เวลา", "Time", false, true},          {"CUST_NO", "ลูกค้า", "Cust.", false, true},
    {"CUST_NAME", "ชื่อลูกค้า", "Cust. Name", false, false}, {"MAKER_NO", "พนักงาน", "Sales", false, false},
    {"DESCRIP", "รายการสินค้า", "Descript", false, false}, {"QTY", "จำนวน", "Qty", false, false},
    {"Tt_price", "เป็นเงิน", "Price", true, true},         {"DISCOUNT", "ลด%", "disc%", false, true},
    {"total_budget", "รวมต้นทุน", "Price", true, false},  {"Total_Price", "รวมจำหน่าย", "Sub Total", true, false},
    {"Total_all", "รวมส่วนต่าง", "Total", true, false},
};

// Layout 1 of Trservice_name: portrait, 195.9 mm between the margins.
const std::vector<tamra::PeriodLayoutColumn> kName1 = {
    {"serv_no", "เลขใบสำคัญ", "Bill No.", "SERV_NO", 0, 24, false, false, C::Field},
    {"serv_date", "วันที่", "Date", "SERV_DATE", 24, 18, false, false, C::Field},
    {"maker_no", "ช่าง", "Sales", "MAKER_NO", 42, 16, false, false, C::Field},
    {"descrip", "รายการ", "Descript", "DESCRIP", 58, 45, false, true, C::TotalCaption},
    {"qty", "จำนวน", "Qty", "QTY", 103, 12, false, true, C::None},
    {"tt_price", "เป็นเงิน", "Price", "Tt_price", 115, 18, true, true, C::Sum},
    {"disc", "ลด %", "Disc%", "DISC", 133, 10, false, true, C::None},
    {"total_price", "รวม", "Sub Total", "Total_Price", 143, 18, true, false, C::Sum},
    {"total_rate_vat", "ภาษี", "Tax", "Total_rate_vat", 161, 15, true, false, C::Sum},
    {"total", "รวมสุทธิ", "Total", "TOTAL", 176, 19.9, true, false, C::Sum},
};
// Layout 2 of Trservice_name: landscape, 259.4 mm between the margins. Its job row carries its
// own captions, so summary mode hides the heads above them.
const std::vector<tamra::PeriodLayoutColumn> kName2 = {
    {"serv_no", "เลขใบสำคัญ", "Bill No.", "SERV_NO", 0, 24, false, true, C::None},
    {"serv_date", "วันที่", "Date", "SERV_DATE", 24, 18, false, true, C::None},
    {"serv_time", "เวลา", "Time", "Serv_Time", 42, 16, false, true, C::None},
    {"maker_no", "ช่าง", "Sales", "MAKER_NO", 58, 16, false, true, C::None},
    {"cust_no", "ลูกค้า", "Cust.", "CUST_NO", 74, 18, false, true, C::None},
    {"descrip", "รายการ", "Descript", "DESCRIP", 92, 55, false, true, C::None},
    {"qty", "จำนวน", "Qty", "QTY", 147, 14, false, true, C::None},
    {"tt_price", "เป็นเงิน", "Price", "Tt_price", 161, 20, true, false, C::Sum},
    {"disc", "ลด %", "Disc%", "DISC", 181, 12, false, true, C::None},
    {"total_price", "รวม", "Sub Total", "Total_Price", 193, 22, true, false, C::Sum},
    {"total_rate_vat", "ภาษี", "Tax", "Total_rate_vat", 215, 20, true, false, C::Sum},
    {"total", "รวมสุทธิ", "Total", "TOTAL", 235, 24.4, true, false, C::Sum},
};
// An entry carries either a caption in both languages with no field, or a field with empty
// captions. The row ends at 120 + 20 = 140 mm, clear of the first money column at 161.
const std::vector<tamra::PeriodRowItem> kName2JobRow = {
    {"job_cap_serv_no", 0, 18, "เลขใบสำคัญ", "Bill No.", ""}, {"job_serv_no", 18, 24, "", "", "SERV_NO"},
    {"job_cap_serv_date", 42, 10, "วันที่", "Date", ""},      {"job_serv_date", 52, 18, "", "", "SERV_DATE"},
    {"job_serv_time", 70, 16, "", "", "Serv_Time"},          {"job_cap_maker_no", 86, 8, "ช่าง", "Sales", ""},
    {"job_maker_no", 94, 20, "", "", "MAKER_NO"},            {"job_caption", 120, 20, "รวม ", "Total", ""},
};
// The layout of Trservice_budget: portrait.
const std::vector<tamra::PeriodLayoutColumn> kCost1 = {
    {"serv_no", "เลขใบสำคัญ", "Bill No.", "SERV_NO", 0, 24, false, false, C::Field},
    {"serv_date", "วันที่", "Date", "SERV_DATE", 24, 18, false, false, C::Field},
    {"maker_no", "ช่าง", "Sales", "MAKER_NO", 42, 16, false, false, C::Field},
    {"descrip", "รายการ", "Descript", "DESCRIP", 58, 48, false, true, C::TotalCaption},
    {"qty", "จำนวน", "Qty", "QTY", 106, 12, false, true, C::None},
    {"u_name", "หน่วยนับ", "Unit", "U_NAME", 120, 14, false, true, C::None},
    {"total_budget", "รวมค้นทุน", "Price", "total_budget", 134, 20, true, false, C::Sum},
    {"total_price", "รวมจำหน่าย", "Sub Total", "Total_Price", 154, 20, true, false, C::Sum},
    {"total_all", "รวมส่วนต่าง", "Total", "Total_all", 174, 21.9, true, false, C::Sum},
};

// Turns the kind into the full description of a window. A field added to a grid or layout here
// also needs its alias in the query for that kind.
tamra::PeriodLinesTwin twinOf(ServiceLinesKind which) {
    tamra::PeriodLinesTwin t;
    const bool names = which == ServiceLinesKind::ByTechnician;
    t.objectName = names ? "Trservice_name" : "Trservice_budget";
    t.thaiCaption = names ? "รายงานการซ่อมตามวันที่ - เวลา และช่าง" : "รายงานต้นทุนการซ่อม";
    t.englishCaption = "Product out stock by Date/Time and Sale";
    t.thaiLayoutTitle = names ? "รายงานการขายตามวันที่ - เวลา และ ช่าง" : "รายงานต้นทุนการซ่อม";
    t.englishLayoutTitle = names ? "Product out stock by Date/Time and Sale" : "รายงานต้นทุนการซ่อม";
    t.personBoxCaption = "  กำหนดพนักงานโดย   ";
    t.personPrefix = "Technician";
    t.grid = names ? kNameGrid : kCostGrid;
    t.layout1 = names ? kName1 : kCost1;
    // The cost report leaves the second layout and its job row at their defaults, as it prints in
    // portrait alone.
    if (names) {
        t.layout2 = kName2;
        t.landscapeDocumentRow = kName2JobRow;
    }
    // The field that tells jobs apart; the line query sorts by the same number, so the lines of a
    // job stay together.
    t.documentField = "SERV_NO";
    t.personCode = "MAKER_NO";
    t.personName = "MAKER_NAME";
    t.times = names;
    t.nameChoiceInThai = false;
    t.totals = names ? tamra::PeriodTotalsKind::Amounts : tamra::PeriodTotalsKind::CostMargin;
    // Must name aliases that the query for this kind returns: Total_all and total_budget exist for
    // the cost report alone.
    t.totalFields = names ? QStringList{"Total_Price", "Total_rate_vat", "TOTAL"}
                          : QStringList{"total_budget", "Total_Price", "Total_all"};
    t.csvThai = "สรุปการซ่อมตามวันที่-เวลา และช่าง.csv";
    t.csvEnglish = "Product_out_stock_by_Date_Time_Sale.csv";
    // Captures the kind by value, because the callback is stored in the returned description and
    // is called long after this function has ended.
    t.lines = [which](tamra::db::DbKind k, const ServiceLinesSearch& s) { return ServiceLinesQuery(k, which, s); };
    // The cost report sets no discount callback; its totals are cost, selling and margin.
    if (names)
        t.discount = ServiceDiscountQuery;
    t.branches = tamra::BranchSource::Sales;
    t.readWhole = true; // a repair period's lines are few
    return t;
}

} // namespace

// Gives the digit that marks a job number's series: "0" maps to "1", and anything else, an empty
// setting included, maps to "2". Both queries compare it with the fifth character of serv_no.
QString jobKindOfTaxSystem(const QString& haveVat) {
    return haveVat == QStringLiteral("0") ? QStringLiteral("1") : QStringLiteral("2");
}

// Builds the line query in steps: the computed columns of the kind, the joined SELECT, then the
// conditions with their values. Search values are bound as parameters; the text put in with arg is
// fixed SQL from this function.
ReportQuery ServiceLinesQuery(tamra::db::DbKind kind, ServiceLinesKind which, const ServiceLinesSearch& s) {
    using namespace tamra::sql;
    const QString amount = QStringLiteral("service1.qty * service1.p_peru");
    const QString cost = QStringLiteral("service1.qty * service1.b_price");
    // Takes the line's percentage off: 2 pieces at 150 with disc 10 give 300 - 300 * 10 / 100 =
    // 270. A zero or NULL disc falls to ELSE and keeps the full 300. arg replaces all three %1
    // marks at once.
    const QString selling = QStringLiteral("(CASE WHEN service1.disc > 0 THEN %1 - %1 * service1.disc / 100 ELSE %1 END)")
                                .arg(amount);
    // The technician report shows the sum and tax stored on the line; the cost report calculates
    // its own. With a cost price of 100, the line above gives total_budget 200, Total_Price 270
    // and Total_all 70.
    const QString computed =
        which == ServiceLinesKind::ByTechnician
            ? QStringLiteral("%1 AS Tt_price, service1.sum AS Total_Price, '' AS t_price, service1.tax AS Total_rate_vat")
                  .arg(amount)
            : QStringLiteral("%1 AS total_budget, %2 AS Total_Price, %2 - %1 AS Total_all").arg(cost, selling);
    ReportQuery q;
    // The inner join drops jobs without lines and repeats the job's columns on each of its lines.
    // Columns found in both tables get separate aliases, such as SERV_NO and SERV_NO_1, so that
    // lookup by name stays unambiguous.
    q.sql = QStringLiteral(
                "SELECT service.serv_no AS SERV_NO, service.serv_date AS SERV_DATE, service.of_no AS OF_NO, "
                "service.cust_no AS CUST_NO, service.cust_name AS CUST_NAME, service.discount AS DISCOUNT, "
                "service.maker_no AS MAKER_NO, service.maker_name AS MAKER_NAME, service1.auto AS AUTO, "
                "service1.serv_no AS SERV_NO_1, service1.spr_no AS SPR_NO, service1.descrip AS DESCRIP, "
                "service1.attrib AS ATTRIB, service1.qty AS QTY, service1.u_name AS U_NAME, "
                "service1.warn_term AS WARN_TERM, service1.warn_date AS WARN_DATE, service1.p_peru AS P_PERU, "
                "service1.b_price AS B_PRICE, service1.disc AS DISC, service1.sum AS SUM, "
                "service1.tax_rate AS TAX_RATE, service1.tax AS TAX, service1.total AS TOTAL, "
                "service1.cut_stock AS CUT_STOCK, service1.stk_post AS STK_POST, service1.pbill AS PBILL, "
                "service1.serv_date AS Serv_Date_1, service1.serv_time AS Serv_Time, service1.of_no AS OF_NO_1, %1 "
                "FROM service INNER JOIN service1 ON service.serv_no = service1.serv_no WHERE ")
                .arg(computed);
    // The day range alone first, which the date index answers; then the moments on the end days.
    const QString day = dateKey(kind, QStringLiteral("service.serv_date"));
    // Day and time are joined into one text and compared as a whole. With a start at 08:00, a line
    // of 07:59 on the first day is left out, but one of 07:59 on the next day stays, because the
    // day decides first. The day comes from the job and the time from the line.
    q.sql += day + QStringLiteral(" BETWEEN ? AND ? AND ") + concat(kind, {day, QStringLiteral("service1.serv_time")}) +
             QStringLiteral(" BETWEEN ? AND ?");
    // Four values for the four marks above, in that order: the two days, then the two moments.
    // Trimming keeps stray blanks in the times out of the text comparison.
    q.params << s.fromKey << s.toKey << s.fromKey + s.fromTime.trimmed() << s.toKey + s.toTime.trimmed();
    // An empty branch means all branches.
    if (!s.branch.isEmpty()) {
        q.sql += QStringLiteral(" AND service1.of_no = ?");
        q.params << s.branch;
    }
    // Position 5 counts from 1. Under tax system "0" a job passes when the fifth character of its
    // number is 1.
    q.sql += QStringLiteral(" AND ") + substr(kind, QStringLiteral("service.serv_no"), 5, 1) + QStringLiteral(" = ?");
    q.params << jobKindOfTaxSystem(s.taxSystem);
    // Code asks for an exact match, Name for names that begin with the text; any other choice adds
    // no condition.
    if (s.person == TechnicianChoice::Code) {
        q.sql += QStringLiteral(" AND service.maker_no = ?");
        // A null QString would be bound as SQL NULL, and a comparison with NULL matches no row;
        // the empty string still finds jobs with an empty technician code.
        q.params << tamra::db::emptyIfNull(s.personText);
    } else if (s.person == TechnicianChoice::Name) {
        q.sql += QStringLiteral(" AND service.maker_name LIKE ?");
        q.params << s.personText + QStringLiteral("%");
    }
    // The job number comes first because the printed job rows group on neighbouring lines; auto
    // settles the order within a job.
    q.sql += QStringLiteral(" ORDER BY service.serv_no, service1.auto");
    return q;
}

// Adds up the discounts given on whole jobs. It reads the service table alone: joined with the
// lines, a job with a discount of 50 and three lines would count 150. The conditions are whole
// days, branch and series; the times and the technician of the search are not used.
ReportQuery ServiceDiscountQuery(tamra::db::DbKind kind, const ServiceLinesSearch& s) {
    using namespace tamra::sql;
    ReportQuery q;
    // SUM over no rows is NULL, so COALESCE makes a period without jobs return 0.
    q.sql = QStringLiteral("SELECT COALESCE(SUM(sdisc), 0) FROM service WHERE ") +
            tamra::dateKeyBetween(kind, QStringLiteral("serv_date"));
    q.params << s.fromKey << s.toKey;
    if (!s.branch.isEmpty()) {
        q.sql += QStringLiteral(" AND of_no = ?");
        q.params << s.branch;
    }
    q.sql += QStringLiteral(" AND ") + substr(kind, QStringLiteral("serv_no"), 5, 1) + QStringLiteral(" = ?");
    q.params << jobKindOfTaxSystem(s.taxSystem);
    return q;
}

// The base is built before m_which, so twinOf has to take the parameter; the member has no value
// yet at that point.
ServiceLinesReport::ServiceLinesReport(ServiceLinesKind which, QWidget* parent)
    : PeriodLinesReport(twinOf(which), parent), m_which(which) {}

Trservice_name::Trservice_name(QWidget* parent) : ServiceLinesReport(ServiceLinesKind::ByTechnician, parent) {
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(2, 5));
}

// Differs from Trservice_name just in the kind it passes, from which all other differences follow.
Trservice_budget::Trservice_budget(QWidget* parent) : ServiceLinesReport(ServiceLinesKind::Cost, parent) {
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(2, 5));
}

} // namespace tamra::service
