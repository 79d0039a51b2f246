/*
 * Ranks the products bought or sold in a date range and offers the ranking on screen, in print and
 * as CSV. The choice between sales and purchases selects the line table, the kind digit, the
 * captions and the file name. ProcessClick turns the dates, the tax setting and the chosen order
 * into one query and loads it into the result model, and the grid, the amount total, the report
 * and the export all work from that load. So ProcessClick has to run first, and followRows keeps
 * the report and export buttons disabled while the model is empty.
 */
#include "reports/bestsellers.h"

#include "core/frames/reportwidgets.h"
#include "core/helpers.h"
#include "core/sharedstate.h"
#include "platform/placement.h"
#include "platform/report/mask.h"
#include "platform/report/report.h"
#include "platform/sqldialect.h"
#include "reports/reportcontrols.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tamra::reports {

using namespace tamra::report;

namespace {
// Shared by the grid column, the total under the grid and the printed amounts, so the same sum
// reads alike in all three.
const QString kAmount = QStringLiteral("###,###,##0.00");
}

// Sales carry the digit 1 or 2 and purchases 3 or 4; the setting "1" takes the second of each
// pair. For example, Bought with "1" gives "4".
QString bestKindDigit(BestKind kind, const QString& haveVat) {
    const bool sold = kind == BestKind::Sold;
    if (haveVat == QStringLiteral("0"))
        return sold ? QStringLiteral("1") : QStringLiteral("3");
    if (haveVat == QStringLiteral("1"))
        return sold ? QStringLiteral("2") : QStringLiteral("4");
    // An empty digit makes BestQuery leave out its kind condition, so an unknown setting widens
    // the result and does not empty it.
    return QString();
}

// Parameters are positional and must be pushed in the order in which their question marks appear
// in the text. Rows are grouped by code and name: a product recorded under two names gives two
// rows, each with the same all-time sums, because those are grouped by code alone.
ReportQuery BestQuery(tamra::db::DbKind db, BestKind kind, const QString& fromKey, const QString& toKey,
                      const QString& kindDigit, BestOrder order) {
    const QString table = kind == BestKind::Sold ? QStringLiteral("invoice1") : QStringLiteral("order1");
    ReportQuery q;
    // This condition goes into the statement twice, inside the subquery and in the outer query.
    // Both places call the line table l, which is why one text fits both.
    QString where = tamra::dateKeyBetween(db, QStringLiteral("l.inv_date"));
    q.params << fromKey << toKey;
    // The digit is the fifth character of the number, counted from 1 as in SQL. Its condition
    // follows the dates, and so must its parameter.
    if (!kindDigit.isEmpty()) {
        where += QStringLiteral(" AND ") + tamra::sql::substr(db, QStringLiteral("l.inv_no"), 5, 1) +
                 QStringLiteral(" = ?");
        q.params << kindDigit;
    }
    // The all-time sums are grouped once, for the products of the period only.
    q.sql = QStringLiteral("SELECT l.pro_no AS pro_no, l.pro_name AS pro_name, SUM(l.pro_qty) AS sqty, "
                           "SUM(l.total) AS st, a.msum_pro_qty AS msum_pro_qty, a.msum_total AS msum_total "
                           "FROM %1 l LEFT JOIN (SELECT pro_no, SUM(pro_qty) AS msum_pro_qty, SUM(total) AS msum_total "
                           "FROM %1 WHERE pro_no IN (SELECT l.pro_no FROM %1 l WHERE %2) GROUP BY pro_no) a "
                           "ON a.pro_no = l.pro_no WHERE %2 "
                           "GROUP BY l.pro_no, l.pro_name, a.msum_pro_qty, a.msum_total ORDER BY %3 DESC")
                .arg(table, where, order == BestOrder::Amount ? QStringLiteral("st") : QStringLiteral("sqty"));
    // The condition stands at both places of %2, so the whole list is repeated in the same order.
    // With digit "1" the values from, to, "1" become from, to, "1", from, to, "1"; without a
    // digit, two values become four. A parameter added outside the shared condition would break
    // this doubling.
    q.params = q.params + q.params;
    return q;
}

// A BestReportKind other than 1 opens the window for purchases, and a LangCode other than "1"
// shows it in Thai. Both are read here once, so a later change of the shared state does not reach
// an open window.
TBest_Buy::TBest_Buy(QWidget* parent)
    : ReportFrame(parent), m_kind(shared().BestReportKind == 1 ? BestKind::Sold : BestKind::Bought),
      m_english(shared().LangCode == QStringLiteral("1")) {
    setObjectName(QStringLiteral("TBest_Buy"));
    const bool sold = m_kind == BestKind::Sold;
    const bool en = m_english;
    setWindowTitle(en ? (sold ? QStringLiteral(" Best Sale") : QStringLiteral(" Best buy"))
                      : (sold ? QStringLiteral(" สินค้าที่ขายดี") : QStringLiteral(" สินค้าที่ซื้อมาก")));
    m_result = new ResultModel(this);
    // The names must match the column aliases in BestQuery. Its two msum_ columns have no entry
    // here.
    m_result->setColumns({{"pro_no", en ? "Product No" : "รหัสสินค้า", {}},
                          {"pro_name", en ? "Product Name" : "ชื่อสินค้า", {}},
                          {"sqty", en ? "QTY" : "จำนวน", {}},
                          {"st", en ? "Amount" : "เป็นเงิน", kAmount}});

    m_from = reportDatePicker(this, "DateTimePicker1");
    m_to = reportDatePicker(this, "DateTimePicker2");
    m_from->setDate(QDate::currentDate());
    m_to->setDate(QDate::currentDate());
    m_process = reportButton(this, "ProcessButton", en ? QStringLiteral("&Process") : QStringLiteral("ประมวลผล"));
    m_report = reportButton(this, "ReportButton", en ? QStringLiteral("&Report") : QStringLiteral("รายงาน"));
    m_export = reportButton(this, "ExportButton", en ? QStringLiteral("&Export to CSV") : QStringLiteral("Export CSV"));
    m_close = reportButton(this, "CloseButton", en ? QStringLiteral("&Exit") : QStringLiteral("เลิก"));

    QGroupBox* orderBox = radioChoice(this, en ? QStringLiteral(" Order By ") : QStringLiteral(" จัดเรียงลำดับโดย "),
                                      m_order, "Order",
                                      en ? QStringList{"Quantity", "Price"} : QStringList{"จำนวน", "ราคา"});
    m_totalLabel = totalPanel(this, "AmountTotal", 130);
    m_grid = resultGrid(this, "DBGrid1", m_result);
    m_grid->setMinimumSize(700, 340);

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(en ? QStringLiteral("Begin Date...") : QStringLiteral("ตั้งแต่วันที่"), this), 0, 0);
    top->addWidget(m_from, 0, 1);
    top->addWidget(new QLabel(en ? QStringLiteral("End Date...") : QStringLiteral("ถึงวันที่"), this), 0, 2);
    top->addWidget(m_to, 0, 3);
    top->addWidget(orderBox, 1, 0, 1, 4);
    top->setColumnStretch(4, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_totalLabel);
    stackReportPage(this, top, {m_process, m_report, m_export, m_close}, m_grid, bottom);

    connect(m_process, &QPushButton::clicked, this, &TBest_Buy::ProcessClick);
    connect(m_report, &QPushButton::clicked, this, &TBest_Buy::ReportClick);
    connect(m_export, &QPushButton::clicked, this, &TBest_Buy::ExportClick);
    connect(m_close, &QPushButton::clicked, this, &TBest_Buy::closeWindow);
    // A model reset updates the two buttons. The direct call that follows sets their state for the
    // still empty model, for which no signal arrives.
    connect(m_result, &QAbstractItemModel::modelReset, this, &TBest_Buy::followRows);
    followRows();
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(2, 15));
}

TBest_Buy::~TBest_Buy() {
    // The model is a child object and is still alive when this body runs. Cutting its signals
    // keeps a late reset from calling followRows on a window that is already partly destroyed.
    disconnect(m_result, nullptr, this, nullptr);
}

// The name is Thai whichever language the window uses.
QString TBest_Buy::csvFileName() const {
    return m_kind == BestKind::Sold ? QStringLiteral("รายงานสินค้าที่ขายดี.csv")
                                    : QStringLiteral("รายงานสินค้าที่ซื้อมาก.csv");
}

void TBest_Buy::ProcessClick() {
    // kind() is the database kind, while m_kind chooses between sales and purchases. checkedId()
    // is -1 when no radio button is checked; std::max turns that into 0, the order by quantity.
    const ReportQuery q = BestQuery(kind(), m_kind, DateKeyFromDate(m_from->date()), DateKeyFromDate(m_to->date()),
                                    bestKindDigit(m_kind, shared().HaveVat), BestOrder(std::max(0, m_order->checkedId())));
    runInto(*m_result, q, true);
    // Starts from zero on each run and adds up the rows read. buildReport prints this stored value
    // and does not sum again, so both must come from the same run.
    m_amountTotal = 0;
    for (int r = 0; r < m_result->rowsRead(); ++r)
        m_amountTotal += m_result->value(r, "st").toDouble();
    m_totalLabel->setText(formatFloat(m_amountTotal, kAmount));
    followRows();
}

void TBest_Buy::followRows() {
    const bool rows = m_result->rowCount() > 0;
    m_report->setEnabled(rows);
    m_export->setEnabled(rows);
}

std::unique_ptr<Report> TBest_Buy::buildReport() {
    const bool sold = m_kind == BestKind::Sold;
    const bool en = m_english;
    auto r = std::make_unique<Report>();
    const QString title = en ? (sold ? QStringLiteral("Report Best Sale") : QStringLiteral("Report Best buy"))
                             : (sold ? QStringLiteral("รายงานสินค้าที่ขายมาก") : QStringLiteral("รายงานสินค้าที่ซื้อมาก"));
    r->title = title;
    r->page = PageSetup::letter().withMargins(5.08, 5.08, 5.08, 5.08);
    const double width = r->page.printable().width();
    const Font head{QStringLiteral("Angsana New"), 18, true};
    const Font body{QStringLiteral("Angsana New"), 14, false};
    const Font bold{QStringLiteral("Angsana New"), 14, true};

    Band& t = r->addBand(BandKind::Title, 12);
    t.text("title", {0, 0, width, 9}, title).withFont(head).withAlign(Align::Center);
    t.text("printed", {width - 40, 2, 40, 6}, DateToThaiText(QDate::currentDate())).withFont(body).withAlign(Align::Right);

    struct Col {
        const char* key;
        QString head;
        double left, width;
        bool right;
    };
    // The name column takes what the four fixed columns leave. With a width of 200 it gets 200 -
    // 110 = 90, the columns start at 0, 12, 46, 136 and 166, and the last one ends at 200.
    const double nameWidth = width - 12 - 34 - 30 - 34;
    const Col cols[] = {
        {"no", en ? QStringLiteral("Item") : QStringLiteral("ที่"), 0, 12, true},
        {"pro_no", en ? QStringLiteral("Product No.") : QStringLiteral("รหัสสินค้า"), 12, 34, false},
        {"pro_name", en ? QStringLiteral("Product Name") : QStringLiteral("ชื่อสินค้า"), 46, nameWidth, false},
        {"sqty", en ? QStringLiteral("QTY") : (sold ? QStringLiteral("จำนวนขาย") : QStringLiteral("จำนวนซื้อ")),
         46 + nameWidth, 30, true},
        {"st", en ? QStringLiteral("Amount") : QStringLiteral("รวมเงิน"), 76 + nameWidth, 34, true}};
    // This reference is still used after the detail band has been added, so addBand has to leave
    // earlier bands in place.
    Band& ch = r->addBand(BandKind::ColumnHeader, 8);
    ch.hline("head_top", 0, 0.5, width);
    Band& d = r->addBand(BandKind::Detail, 6);
    for (const Col& c : cols) {
        const QString key = QString::fromLatin1(c.key);
        const Align align = c.right ? Align::Right : Align::Left;
        ch.text(QStringLiteral("head_") + key, {c.left, 1, c.width, 6}, c.head).withFont(bold).withAlign(align);
        // The item number has no column in the query, so it cannot be a field like the others,
        // whose key doubles as the field name.
        if (key == QStringLiteral("no"))
            d.lineNumber("no", {c.left, 0, c.width, 6}).withFont(body).withAlign(align);
        else {
            Item& f = d.field(key, {c.left, 0, c.width, 6}, key).withFont(body).withAlign(align);
            if (key == QStringLiteral("st"))
                f.withMask(kAmount);
        }
    }
    ch.hline("head_bottom", 0, 7.5, width);
    Band& s = r->addBand(BandKind::Summary, 9);
    s.hline("sum_top", 0, 0.5, width);
    // Caption and total repeat the left edges and widths of the quantity and amount columns by
    // hand; a change in cols has to be made here too.
    s.text("total_caption", {46 + nameWidth, 1.5, 30, 6}, en ? QStringLiteral("Total") : QStringLiteral("รวม"))
        .withFont(bold)
        .withAlign(Align::Right);
    s.text("total_st", {76 + nameWidth, 1.5, 34, 6}, formatFloat(m_amountTotal, kAmount))
        .withFont(bold)
        .withAlign(Align::Right);
    s.hline("sum_bottom", 0, 8.5, width);
    Band& f = r->addBand(BandKind::PageFooter, 8);
    f.hline("foot_line", 0, 0.5, width);
    f.pageNumber("page", {width - 40, 1, 40, 6}, (en ? QStringLiteral("Page") : QStringLiteral("หน้า")) + " %1")
        .withFont(body)
        .withAlign(Align::Right);

    setReportRows(*r, *m_result);
    return r;
}

void TBest_Buy::ReportClick() {
    buildReport()->openPreview(this);
}

void TBest_Buy::ExportClick() {
    // The query comes from the model and is not rebuilt from the date pickers or the order
    // buttons.
    exportCsv(m_result->query(), csvFileName(), false);
}

} // namespace tamra::reports
