/*
 * Lists the product lines bought or sold in a period, narrows them to the rows that match one
 * clicked cell, and prints them in three layouts. runQuery loads m_result; the grid shows it
 * through the proxy m_shown, while countTotals and buildReport read m_result directly. These three
 * ask kept() about each row, which is what makes grid, totals and paper agree. Whatever changes
 * the filter or the rows must therefore refresh the proxy and count again. m_processed holds back
 * reruns and filtering until the first ProcessClick.
 */
#include "reports/trpro.h"

#include "core/frames/reportframe_lines.h"
#include "core/frames/reportwidgets.h"
#include "core/helpers.h"
#include "platform/clock.h"
#include "platform/placement.h"
#include "platform/report/mask.h"
#include "platform/report/report.h"
#include "platform/sqldialect.h"
#include "reports/tradelines.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace tamra::reports {

namespace {

// Used for the totals on screen and on paper, and for the quantity in the grouped layouts.
const QString kMask = QStringLiteral("##,###,##0.00");

// The grid's columns and the caption a narrowing by each of them takes.
struct Column {
    // Name of the result column, also used to read the value a row is compared by.
    const char* field;
    const char* title;
    const char* condition;
    bool money;
};
// The position in this table is the column number in the model, because the constructor builds the
// model's columns from it in order. GridClick and kept() index it with that number, so a new
// column belongs here and not in the constructor.
const Column kColumns[] = {
    {"pro_no", "รหัสสินค้า", "รหัสสินค้า =", false}, {"Pro_Name", "ชื่อสินค้า", "ชื่อสินค้า =", false},
    {"inv_no", "เลขที่ใบสำคัญ", "เลขใบสำคัญ =", false}, {"inv_Date", "วันที่", "วันที่ขาย =", false},
    {"Pro_Qty", "จำนวน", "จำนวน =", false},         {"Price", "ราคา", "ราคา =", true},
};

// Only the rows whose value in one column equals the chosen one, while switched on.
class Narrowing final : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    // Receives the row number of the source model, not of the grid. While it is empty, every row
    // passes.
    std::function<bool(int)> keep;
    // The proxy cannot see that the filter choice or value has changed, so it has to be told.
    // invalidateFilter is protected in Qt, hence this public way in.
    void refresh() { invalidateFilter(); }

protected:
    // The parent index is ignored because the source is a flat table.
    bool filterAcceptsRow(int row, const QModelIndex&) const override { return !keep || keep(row); }
};

} // namespace

// Selects the lines of one side of trade between two date keys, with the product's name taken from
// the joined product row.
ReportQuery ProductLinesQuery(tamra::db::DbKind kind, TradeSide side, const QString& fromKey, const QString& toKey,
                              ProductLineOrder order) {
    TradeLinesFilter f;
    f.side = side;
    f.fromKey = fromKey;
    f.toKey = toKey;
    f.withProduct = true;
    // Purchases ask for kinds 3 and 4, sales for 1 and 2; countTotals tells the same four digits
    // apart when it adds up the amounts.
    f.kinds = side == TradeSide::Purchases ? QStringList{"3", "4"} : QStringList{"1", "2"};
    // inv_Date is the date to show, while FInv_Date is the same date as a key for sorting. Tax and
    // total are not grid columns but are fetched for countTotals.
    const QString select = QStringLiteral("l.pro_no AS pro_no, p.pro_name AS Pro_Name, l.pro_qty AS Pro_Qty, "
                                          "l.price AS Price, l.inv_no AS inv_no, h.inv_date AS inv_Date, ") +
                           tamra::sql::dateKey(kind, QStringLiteral("h.inv_date")) +
                           QStringLiteral(" AS FInv_Date, l.tax AS tax, l.total AS total");
    // Date order puts the newest day first. The name order adds p.pro_no, so two products with the
    // same name do not mix their lines, and the grouped layouts need the lines of a product side
    // by side. In the three orders, document number and l.auto settle the rest.
    const char* by = order == ProductLineOrder::Date   ? "FInv_Date DESC, l.inv_no, l.auto"
                     : order == ProductLineOrder::Code ? "p.pro_no, l.inv_no, l.auto"
                                                   : "p.pro_name, p.pro_no, l.inv_no, l.auto";
    return tradeLinesQuery(kind, select, f, QString::fromLatin1(by));
}

TrPro::TrPro(QWidget* parent) : ReportFrame(parent) {
    setObjectName(QStringLiteral("TrPro"));
    setWindowTitle(QStringLiteral("รายงานขาย สินค้าที่ขายได้"));
    m_result = new ResultModel(this);
    std::vector<ReportColumn> columns;
    for (const Column& c : kColumns)
        columns.push_back({QString::fromLatin1(c.field), QString::fromUtf8(c.title),
                           c.money ? QStringLiteral("###,###,##0.00") : QString()});
    m_result->setColumns(columns);
    auto* narrowing = new Narrowing(this);
    // kept() reads m_filter, which is created further down, so no rows may be loaded into the
    // model before that.
    narrowing->keep = [this](int row) { return kept(row); };
    narrowing->setSourceModel(m_result);
    m_shown = narrowing;

    m_kind = new QButtonGroup(this);
    auto* kindBox = choiceBox(this, "KindBox", QStringLiteral(" สินค้าที่.....ในช่วงเวลาที่กำหนด "), m_kind,
                              {{"KindBuy", "ซื้อ"}, {"KindSale", "ขาย"}});
    m_order = new QButtonGroup(this);
    auto* orderBox = choiceBox(this, "OrderBox", QStringLiteral(" เรียงลำดับโดย "), m_order,
                               {{"OrderDate", "วันที่"}, {"OrderCode", "รหัสสินค้า"}, {"OrderName", "ชื่อสินค้า"}});
    m_filter = new QButtonGroup(this);
    auto* filterBox = choiceBox(this, "FilterBox", QStringLiteral(" กรองข้อมูล "), m_filter,
                                {{"FilterOn", "กรอง"}, {"FilterOff", "ไม่กรอง"}});
    // Id 1 is no filter. A button has to be checked from the start, since kept() and FilterClick
    // go by the id.
    m_filter->button(1)->setChecked(true);
    m_conditionCaption = new QLabel(this);
    m_conditionCaption->setObjectName(QStringLiteral("ConditionCaption"));
    m_condition = new QLabel(this);
    m_condition->setObjectName(QStringLiteral("Condition"));
    filterBox->layout()->addWidget(m_conditionCaption);
    filterBox->layout()->addWidget(m_condition);

    m_from = reportDatePicker(this, "DateTimePicker1");
    m_to = reportDatePicker(this, "DateTimePicker2");
    followFromDate(m_from, m_to);
    m_process = reportButton(this, "ProcessButton", QStringLiteral("ประมวลผล"));
    const char* names[] = {"Report1Button", "Report2Button", "SummaryButton"};
    const char* captions[] = {" รายงาน 1", "รายงาน 2", "สรุป"};
    // The position in m_reports fixes the layout: the click handler passes i + 1, so button 0
    // prints layout 1 and button 2 the summary, layout 3.
    for (int i = 0; i < 3; ++i)
        m_reports[i] = reportButton(this, names[i], QString::fromUtf8(captions[i]));
    m_close = reportButton(this, "CloseButton", QStringLiteral("เลิก"));
    m_grid = resultGrid(this, "DBGrid1", m_shown);
    m_grid->setMinimumSize(760, 340);
    fitResultColumns(m_grid, columns);

    auto* top = new QGridLayout;
    top->addWidget(kindBox, 0, 0, 1, 2);
    top->addWidget(new QLabel(QStringLiteral("ช่วงเวลาเริ่มต้น"), this), 0, 2);
    top->addWidget(m_from, 0, 3);
    top->addWidget(new QLabel(QStringLiteral("สิ้นสุด"), this), 0, 4);
    top->addWidget(m_to, 0, 5);
    top->addWidget(orderBox, 1, 0, 1, 2);
    top->addWidget(filterBox, 1, 2, 1, 4);
    top->setColumnStretch(6, 1);
    auto* buttons = buttonRow({m_process, m_reports[0], m_reports[1], m_reports[2]}, {m_close});
    auto* totals = new QHBoxLayout;
    const char* totalNames[] = {"QtyTotal", "VatTotal", "AmountTotal"};
    const char* totalCaptions[] = {"จำนวน / หน่วย :", "ภาษี :", "รวมเงิน"};
    for (int i = 0; i < 3; ++i) {
        totals->addWidget(new QLabel(QString::fromUtf8(totalCaptions[i]), this));
        m_totalLabels[i] = new QLabel(tamra::report::formatFloat(0, kMask), this);
        m_totalLabels[i]->setObjectName(QString::fromLatin1(totalNames[i]));
        m_totalLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_totalLabels[i]->setMinimumWidth(110);
        totals->addWidget(m_totalLabels[i]);
    }
    totals->addStretch();
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addLayout(buttons);
    lay->addWidget(m_grid, 1);
    lay->addLayout(totals);

    connect(m_process, &QPushButton::clicked, this, &TrPro::ProcessClick);
    connect(m_close, &QPushButton::clicked, this, &TrPro::closeWindow);
    connect(m_kind, &QButtonGroup::idClicked, this, &TrPro::KindClick);
    connect(m_order, &QButtonGroup::idClicked, this, &TrPro::OrderClick);
    connect(m_filter, &QButtonGroup::idClicked, this, &TrPro::FilterClick);
    connect(m_grid, &QTableView::clicked, this, &TrPro::GridClick);
    for (int i = 0; i < 3; ++i)
        connect(m_reports[i], &QPushButton::clicked, this, [this, i] {
            // A null report means there is nothing to preview.
            if (auto r = buildReport(i + 1))
                previewWithProgress(*r, this);
        });
    const QDate today = tamra::clock::today();
    m_from->setDate(monthEdge(today, false));
    m_to->setDate(monthEdge(today, true));
    tamra::ui::place(this, tamra::ui::Placement::FrameCentred);
}

// The proxy is a child and outlives this part of the object, while its predicate captures this and
// calls kept(). Emptying it first means a late filter pass accepts the row instead of touching
// members that are gone.
TrPro::~TrPro() {
    static_cast<Narrowing*>(m_shown)->keep = nullptr;
}

// Until the first ProcessClick each activation returns the window to date order, no filter and no
// printing; afterwards the user's choices stay. setChecked does not raise idClicked, so OrderClick
// and FilterClick do not run here and the buttons are disabled by hand.
void TrPro::activation() {
    if (m_processed)
        return;
    m_order->button(int(ProductLineOrder::Date))->setChecked(true);
    m_filter->button(1)->setChecked(true);
    for (QPushButton* b : m_reports)
        b->setEnabled(false);
}

// Id 0 is purchases and anything else sales, the same test as in runQuery, so the caption names
// the side that was queried.
QString TrPro::kindText() const {
    return m_kind->checkedId() == 0 ? QStringLiteral("สินค้าที่ ซื้อ ในช่วงเวลาที่กำหนด")
                                    : QStringLiteral("สินค้าที่ ขาย ในช่วงเวลาที่กำหนด");
}

// Decides for the grid, the totals and the reports whether a row counts; row is a row of m_result.
// It lets everything through while the filter is off or no column has been chosen, which is the
// negative m_filterColumn.
bool TrPro::kept(int row) const {
    if (m_filter->checkedId() != 0 || m_filterColumn < 0)
        return true;
    // Compares whole values: after a click on product code A1, a line with A10 is left out.
    return m_result->value(row, QString::fromLatin1(kColumns[m_filterColumn].field)) == m_filterValue;
}

int TrPro::shownRows() const {
    return m_shown->rowCount();
}

// Loads the lines for the current kind, period and order. The filter stays as it is, so with it
// switched on the new rows are narrowed by the value chosen earlier.
void TrPro::runQuery() {
    setWindowTitle(windowTitle() + QStringLiteral(" ...กำลังประมวลผล..."));
    // Hidden for the length of the run, so a second click cannot start another one; it is shown
    // again whether the run succeeds or not.
    m_process->hide();
    const TradeSide side = m_kind->checkedId() == 0 ? TradeSide::Purchases : TradeSide::Sales;
    // checkedId() is -1 when no order button is checked; max turns that into 0 before it becomes
    // an enum value.
    runInto(*m_result,
            ProductLinesQuery(kind(), side, DateKeyFromDate(m_from->date()), DateKeyFromDate(m_to->date()),
                              ProductLineOrder(std::max(0, m_order->checkedId()))),
            true);
    m_process->show();
    setWindowTitle(QStringLiteral("รายงาน  ") + kindText() + QStringLiteral("  "));
    // The order matters: the rows are loaded, then the proxy is filtered again, then the totals
    // are counted over the new rows.
    static_cast<Narrowing*>(m_shown)->refresh();
    countTotals();
}

// Adds up quantity (index 0), VAT (1) and amount (2) over the kept rows, in whole units that are
// turned back into decimals for display.
void TrPro::countTotals() {
    // The VAT is counted once: what each line's total and tax hold, whatever its rate.
    std::fill(std::begin(m_totals), std::end(m_totals), 0);
    for (int r = 0; r < m_result->rowsRead(); ++r) {
        if (!kept(r))
            continue;
        m_totals[0] += reportMoneyUnits(m_result->value(r, QStringLiteral("Pro_Qty")));
        // The fifth character of the document number picks the branch below. For XXXX2015 it is 2,
        // so a line with total 107 and tax 7 adds 107 to the amount and 7 to the VAT. For XXXX1015
        // it is 1, so the Price is added and no VAT. A number shorter than five characters gives
        // an empty text, and its line adds its quantity alone.
        const QString digit = m_result->value(r, QStringLiteral("inv_no")).toString().mid(4, 1);
        if (digit == QLatin1String("1") || digit == QLatin1String("3")) {
            m_totals[2] += reportMoneyUnits(m_result->value(r, QStringLiteral("Price")));
        } else if (digit == QLatin1String("2") || digit == QLatin1String("4")) {
            m_totals[2] += reportMoneyUnits(m_result->value(r, QStringLiteral("total")));
            m_totals[1] += reportMoneyUnits(m_result->value(r, QStringLiteral("tax")));
        }
    }
    for (int i = 0; i < 3; ++i)
        m_totalLabels[i]->setText(tamra::report::formatFloat(reportMoneyValue(m_totals[i]), kMask));
}

// Starts a fresh search: the filter is switched off before the run, so the totals cover all the
// rows loaded.
void TrPro::ProcessClick() {
    // From here on, a click on kind or order runs the query again at once and activation stops
    // resetting the window.
    m_processed = true;
    m_filter->button(1)->setChecked(true);
    runQuery();
    // Prepares a condition from the first row's product code, so switching the filter on without
    // clicking a cell has a value to use. It must follow runQuery, because it reads the new rows.
    m_filterColumn = 0;
    m_filterValue = m_result->value(0, QStringLiteral("pro_no"));
    m_conditionCaption->setText(QString::fromUtf8(kColumns[0].condition));
    m_condition->setText(m_filterValue.toString());
    m_reports[0]->setEnabled(true);
}

// The title set here lasts until the first search; once processed, runQuery replaces it with its
// own.
void TrPro::KindClick() {
    setWindowTitle(QStringLiteral("รายงานขาย  ") +
                   (m_kind->checkedId() == 0 ? QStringLiteral("สินค้าที่ซื้อ") : QStringLiteral("สินค้าที่ขาย")));
    if (!m_processed)
        return;
    runQuery();
    m_reports[0]->setEnabled(true);
}

void TrPro::OrderClick(int id) {
    setWindowTitle(QStringLiteral("รายงานขาย  "));
    // Layouts 2 and 3 start a group when the product changes from one row to the next. In date
    // order one product would be split over several groups, so choosing that order turns both off.
    const bool grouped = id != int(ProductLineOrder::Date);
    m_reports[1]->setEnabled(grouped);
    m_reports[2]->setEnabled(grouped);
    if (m_processed)
        runQuery();
}

void TrPro::FilterClick(int id) {
    // Without a search there is no condition to filter by, so the choice jumps back to no filter.
    // id is changed as well, because the lines below must follow the button now checked.
    if (id == 0 && (!m_processed || m_filterColumn < 0)) {
        m_filter->button(1)->setChecked(true);
        id = 1;
    }
    m_reports[1]->setEnabled(id == 0);
    m_reports[2]->setEnabled(id == 0);
    static_cast<Narrowing*>(m_shown)->refresh();
    countTotals();
}

// Makes the clicked cell the condition: its column and value are stored, and the filter is
// switched on.
void TrPro::GridClick() {
    const QModelIndex shown = m_grid->currentIndex();
    if (!shown.isValid())
        return;
    // With a filter on, the third row shown may be row 17 of the model. Reading the value by the
    // grid's row number would take it from another line.
    const QModelIndex source = m_shown->mapToSource(shown);
    m_filterColumn = source.column();
    m_filterValue = m_result->value(source.row(), QString::fromLatin1(kColumns[m_filterColumn].field));
    m_conditionCaption->setText(QString::fromUtf8(kColumns[m_filterColumn].condition));
    m_condition->setText(m_filterValue.toString());
    // Checking the button in code does not raise idClicked, so FilterClick is called by hand to
    // refresh the grid and the totals.
    m_filter->button(0)->setChecked(true);
    FilterClick(0);
}

// Builds layout 1 as a plain list of lines, and 2 or 3 grouped by product. The totals come from
// m_totals, which countTotals filled through kept(), and the rows pass the same test, so the paper
// matches the grid.
std::unique_ptr<tamra::report::Report> TrPro::buildReport(int layout) {
    using namespace tamra::report;
    const QString range = QStringLiteral(" ระหว่างวันที่ ") + DateToThaiText(m_from->date()) + QStringLiteral(" ถึงวันที่ ") +
                          DateToThaiText(m_to->date());
    const bool buy = m_kind->checkedId() == 0;
    if (layout == 1) {
        using C = tamra::PeriodLayoutColumn;
        tamra::LinesLayout L;
        L.title = QStringLiteral("รายงาน ") + kindText() + range;
        L.top = 5;
        L.right = 12;
        // Each column starts where the one before it ends: 0 + 26 = 26, then 46, 76, 136 and 161,
        // and the last ends at 161 + 32.9 = 193.9. A changed width moves the starts after it.
        L.columns = {{"inv_no", "เลขใบส่งของ", "", "inv_no", 0, 26, false, false, C::None},
                     {"inv_date", "ว.ด.ป.ส่งของ", "", "inv_Date", 26, 20, false, false, C::None},
                     {"pro_no", "รหัสสินค้า", "", "pro_no", 46, 30, false, false, C::None},
                     {"pro_name", "สินค้า", "", "Pro_Name", 76, 60, false, false, C::None},
                     {"pro_qty", "จำนวน", "", "Pro_Qty", 136, 25, true, false, C::None},
                     {"price", "จำนวนเงิน", "", "Price", 161, 32.9, true, false, C::None}};
        L.documentRows = false;
        L.documentField = QStringLiteral("inv_no");
        L.totals = {{QStringLiteral("vat"), QStringLiteral("ภาษี"), reportMoneyValue(m_totals[1])},
                    {QStringLiteral("amount"), QStringLiteral("รวมเงิน"), reportMoneyValue(m_totals[2])}};
        L.keep = [this](int row) { return kept(row); };
        return tamra::buildLinesLayout(L, *m_result);
    }
    // Grouped by product; the summary leaves the lines, the heads and the rules out.
    const bool summary = layout == 3;
    auto r = std::make_unique<Report>();
    r->title = QStringLiteral("รายงาน");
    r->page = PageSetup::letter().withMargins(5, 10, 10, 12);
    // The price column and the totals start at 140 and take width - 140, so they end at the right
    // margin whatever the page's printable width.
    const double width = r->page.printable().width();
    const Font head{QStringLiteral("Angsana New"), 16, true};
    const Font body{QStringLiteral("Angsana New"), 12, false};
    const Font bold{QStringLiteral("Angsana New"), 12, true};
    // Title and range end at 8 + 7 = 15, which fits in 16. The column heads end at 15.5 + 6 =
    // 21.5, so the layout with lines needs 22.
    Band& h = r->addBand(BandKind::PageHeader, summary ? 16 : 22);
    h.text("title", {0, 0, width, 8}, QStringLiteral("รายงาน")).withFont(head).withAlign(Align::Center);
    h.text("range", {0, 8, width, 7},
           (buy ? QStringLiteral("สินค้าที่ซื้อ") : QStringLiteral("สินค้าที่ขาย")) + range)
        .withFont(body)
        .withAlign(Align::Center);
    if (!summary) {
        h.hline("head_line_top", 0, 15, width);
        h.text("head_inv_no", {0, 15.5, 30, 6}, QStringLiteral("เลขใบส่งของ")).withFont(bold);
        h.text("head_inv_date", {30, 15.5, 25, 6}, QStringLiteral("ว.ด.ป.ส่งของ")).withFont(bold);
        h.text("head_pro_qty", {100, 15.5, 40, 6}, QStringLiteral("จำนวน")).withFont(bold).withAlign(Align::Right);
        h.text("head_price", {140, 15.5, width - 140, 6}, QStringLiteral("จำนวนเงิน")).withFont(bold).withAlign(Align::Right);
        h.hline("head_line", 0, 21.5, width);
    }
    Band& g = r->addBand(BandKind::GroupHeader, 7);
    g.groupField = m_order->checkedId() == int(ProductLineOrder::Code) ? QStringLiteral("Pro_Name") : QStringLiteral("pro_no");
    g.text("group_caption", {0, 0.5, 25, 6}, QStringLiteral("** ชื่อสินค้า")).withFont(body);
    g.field("group_pro_name", {25, 0.5, 90, 6}, QStringLiteral("Pro_Name")).withFont(body);
    g.text("group_code_caption", {115, 0.5, 25, 6}, QStringLiteral("รหัสสินค้า")).withFont(bold);
    g.field("group_pro_no", {140, 0.5, width - 140, 6}, QStringLiteral("pro_no")).withFont(bold);
    // In the summary the band has height 0 and its fields are hidden, so a product leaves just its
    // group header on the page.
    Band& d = r->addBand(BandKind::Detail, summary ? 0 : 6);
    d.field("inv_no", {0, 0, 30, 6}, QStringLiteral("inv_no")).withFont(body).hidden(summary);
    d.field("inv_date", {30, 0, 25, 6}, QStringLiteral("inv_Date")).withFont(body).hidden(summary);
    d.field("pro_qty", {100, 0, 40, 6}, QStringLiteral("Pro_Qty")).withFont(body).withAlign(Align::Right).withMask(kMask).hidden(summary);
    d.field("price", {140, 0, width - 140, 6}, QStringLiteral("Price"))
        .withFont(body)
        .withAlign(Align::Right)
        .withMask(QStringLiteral("###,###,##0.00"))
        .hidden(summary);
    Band& s = r->addBand(BandKind::Summary, 14);
    s.text("caption_vat", {100, 1, 40, 6}, QStringLiteral("ภาษี")).withFont(bold).withAlign(Align::Right);
    // Printed as finished text, not as a field, because the value belongs to the whole report and
    // not to a row.
    s.text("total_vat", {140, 1, width - 140, 6}, tamra::report::formatFloat(reportMoneyValue(m_totals[1]), kMask))
        .withFont(bold)
        .withAlign(Align::Right);
    s.text("caption_amount", {100, 7, 40, 6}, QStringLiteral("รวมเงิน")).withFont(bold).withAlign(Align::Right);
    s.text("total_amount", {140, 7, width - 140, 6}, tamra::report::formatFloat(reportMoneyValue(m_totals[2]), kMask))
        .withFont(bold)
        .withAlign(Align::Right);
    // Without this filter the grouped layouts would print lines that the totals above leave out.
    setReportRows(*r, *m_result, [this](int row) { return kept(row); });
    return r;
}

} // namespace tamra::reports
