/*
 * Computes a margin for the sales lines of a period and shows them in a grid, with a total, a
 * printed list and a CSV export. ProfitQuery turns a ProfitSearch into one SQL statement; runQuery
 * fills the search from the controls, loads m_result with it and has the same statement summed for
 * m_margin. The print and export buttons follow the model's row count through followRows. The
 * branch is taken over in ProcessClick alone, while Enter in a text field goes straight to
 * runQuery with the branch already held.
 */
#include "reports/trep_profit.h"

#include "core/frames/reportframe_lines.h"
#include "core/frames/reportwidgets.h"
#include "core/sharedstate.h"
#include "platform/clock.h"
#include "platform/placement.h"
#include "platform/report/mask.h"
#include "platform/report/report.h"
#include "reports/tradelines.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tamra::reports {

namespace {

// Shared by the grid's money columns and the margin label, so a line and the total read alike.
const QString kMoney = QStringLiteral("###,###,##0.00");
using C = tamra::PeriodLayoutColumn;

// Portrait, 195.9 mm between the margins.
const std::vector<C> kLayout = {
    {"inv_date", "วันที่", "วันที่", "inv_date", 0, 18, false, false, C::None},
    {"pro_no", "รหัสสินค้า", "รหัสสินค้า", "pro_no", 18, 25, false, false, C::None},
    {"pro_name", "ชื่อสินค้า", "ชื่อสินค้า", "pro_name", 43, 50, false, false, C::None},
    {"attrib", "Lot No. / S/N", "Lot No. / S/N", "attrib", 93, 27, false, false, C::None},
    {"pro_qty", "จำนวนขาย", "จำนวนขาย", "pro_qty", 120, 15, true, false, C::None},
    {"msum_aver_price_in", "รวมราคาซื้อ", "รวมราคาซื้อ", "msum_aver_price_in", 135, 20, true, false, C::None},
    {"msum_total", "รวมราคาขาย", "รวมราคาขาย", "msum_total", 155, 20, true, false, C::None},
    {"mbalance", "ส่วนต่าง", "ส่วนต่าง", "mbalance", 175, 20.9, true, false, C::None},
};

} // namespace

// Builds the statement from three SQL pieces, cost, unit and selling, which the select list
// combines. With s_price 60, unit_price 100, discount 10, pro_qty 3 and a v_status other than '1',
// unit is 100 - 10 * 100 / 100 = 90, selling 270, cost 180 and mbalance 90.
ReportQuery ProfitQuery(tamra::db::DbKind kind, const ProfitSearch& s) {
    TradeLinesFilter f;
    f.side = TradeSide::Sales;
    f.fromKey = s.fromKey;
    f.toKey = s.toKey;
    f.branch = s.branch;
    f.productPattern = s.productPattern;
    f.lotPrefix = s.lotPrefix;
    // COALESCE gives a line without a cost a margin too: a null s_price would make the product,
    // and with it mbalance, null.
    const QString cost = QStringLiteral("COALESCE(l.s_price, 0) * l.pro_qty");
    // A null or zero discount fails the test and falls to ELSE, which leaves unit_price as it is.
    const QString unit = QStringLiteral("(CASE WHEN l.discount > 0 THEN l.unit_price - l.discount * l.unit_price / 100 "
                                        "ELSE l.unit_price END)");
    // Status '1' takes the stored line price less its tax, so price 107 with tax 7 gives 100 and
    // unit plays no part. The brackets around the CASE let it stand inside the subtraction below.
    const QString selling = QStringLiteral("(CASE WHEN l.v_status = '1' THEN l.price - l.tax ELSE l.pro_qty * %1 END)").arg(unit);
    // %3 is used twice, for msum_total and again in mbalance, so the two cannot drift apart. One
    // arg call with three texts fills the places in a single pass, without searching the inserted
    // SQL for further markers.
    const QString select =
        QStringLiteral("l.auto AS auto, l.of_no AS of_no, h.inv_no AS inv_no, h.inv_date AS inv_date, "
                       "h.inv_time AS inv_time, h.cust_no AS cust_no, h.sale_no AS sale_no, h.sale_name AS sale_name, "
                       "l.pro_no AS pro_no, l.pro_name AS pro_name, l.attrib AS attrib, l.attrib2 AS attrib2, "
                       "l.pro_qty AS pro_qty, l.pro_unit AS pro_unit, l.unit_price AS unit_price, "
                       "l.discount AS discount, l.v_status AS v_status, l.price AS price, l.s_price AS s_price, "
                       "%1 AS munit_price, %2 AS msum_aver_price_in, l.tax_rate AS tax_rate, l.tax AS tax, "
                       "l.total AS total, %3 AS msum_total, %3 - %2 AS mbalance")
            .arg(unit, cost, selling);
    // l.auto comes last in both orders and decides between lines that share a document number.
    return tradeLinesQuery(kind, select, f,
                           s.byProduct ? QStringLiteral("l.pro_no, h.inv_no, l.auto") : QStringLiteral("h.inv_no, l.auto"));
}

Trep_profit::Trep_profit(QWidget* parent) : ReportFrame(parent) {
    setObjectName(QStringLiteral("Trep_profit"));
    setWindowTitle(QStringLiteral(" รายงานกำไร-ขาดทุนเบื้องต้น ( ยอดก่อน Vat )"));
    m_result = new ResultModel(this);
    const std::vector<ReportColumn> columns = {
        {"pro_no", "รหัสสินค้า", {}},          {"pro_name", "ชื่อสินค้า", {}},
        {"attrib", "Lot - S/N", {}},           {"pro_qty", "จำนวนขาย", {}},
        {"s_price", "ราคาซื้อ/หน่วย", kMoney},  {"munit_price", " ราคาขาย/หน่วย", kMoney},
        {"msum_aver_price_in", "รวมเงินซื้อ", kMoney}, {"msum_total", "รวมเงินขาย", kMoney},
        {"mbalance", "ส่วนต่าง", kMoney},      {"inv_no", "เลขใบสำคัญ", {}},
        {"inv_date", "วันที่", {}},
    };
    m_result->setColumns(columns);
    m_from = reportDatePicker(this, "DateTimePicker1");
    m_to = reportDatePicker(this, "DateTimePicker2");
    m_branch = branchBox(this);
    m_process = reportButton(this, "ProcessButton", QStringLiteral("&ประมวลผล"));
    m_report = reportButton(this, "ReportButton", QStringLiteral("รายงาน"));
    m_export = reportButton(this, "ExportButton", QStringLiteral("Export CSV"));
    m_close = reportButton(this, "CloseButton", QStringLiteral("เ&ลิก"));

    m_product = new QButtonGroup(this);
    auto* productBox = choiceBox(this, "ProductBox", QStringLiteral(" สินค้า "), m_product,
                                 {{"ProductAll", "สินค้าทั้งหมด"}, {"ProductOne", "ที่กำหนด"}});
    m_lot = new QButtonGroup(this);
    auto* lotBox = choiceBox(this, "LotBox", QStringLiteral(" Lot No.-S/N "), m_lot,
                             {{"LotAll", "ทั้งหมด"}, {"LotOne", "ที่กำหนด"}});
    m_order = new QButtonGroup(this);
    auto* orderBox = choiceBox(this, "OrderBox", QStringLiteral(" จัดเรียงโดย "), m_order,
                               {{"OrderDocument", "ใบสำคัญ"}, {"OrderProduct", "สินค้า"}});
    m_productText = new QLineEdit(this);
    m_productText->setObjectName(QStringLiteral("ProductText"));
    m_productText->setMaxLength(50);
    m_lotText = new QLineEdit(this);
    m_lotText->setObjectName(QStringLiteral("LotText"));
    m_lotText->setMaxLength(40);

    m_grid = resultGrid(this, "DBGrid1", m_result);
    m_grid->setMinimumSize(900, 340);
    fitResultColumns(m_grid, columns);
    m_marginLabel = new QLabel(QStringLiteral("0.00"), this);
    m_marginLabel->setObjectName(QStringLiteral("MarginTotal"));
    m_marginLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_marginLabel->setFrameShape(QFrame::Panel);
    m_marginLabel->setFrameShadow(QFrame::Sunken);
    m_marginLabel->setMinimumWidth(130);

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("ขายสินค้าตั้งแต่วันที่"), this), 0, 0);
    top->addWidget(m_from, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("ถึงวันที่"), this), 0, 2);
    top->addWidget(m_to, 0, 3);
    top->addWidget(new QLabel(QStringLiteral("สนง / สาขา"), this), 0, 4);
    top->addWidget(m_branch, 0, 5);
    top->addWidget(productBox, 1, 0, 1, 2);
    top->addWidget(new QLabel(QStringLiteral("ชื่อสินค้าที่ต้องการ"), this), 1, 2);
    top->addWidget(m_productText, 1, 3, 1, 3);
    top->addWidget(lotBox, 2, 0, 1, 2);
    top->addWidget(new QLabel(QStringLiteral("Lot No.-S/N  ที่ต้องการ"), this), 2, 2);
    top->addWidget(m_lotText, 2, 3, 1, 3);
    top->addWidget(orderBox, 3, 0, 1, 2);
    top->setColumnStretch(6, 1);
    auto* buttons = buttonRow({m_process, m_report, m_export, m_close});
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(new QLabel(QStringLiteral("รวมส่วนต่าง"), this));
    bottom->addWidget(m_marginLabel);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addLayout(buttons);
    lay->addWidget(m_grid, 1);
    lay->addLayout(bottom);

    connect(m_process, &QPushButton::clicked, this, &Trep_profit::ProcessClick);
    connect(m_report, &QPushButton::clicked, this, &Trep_profit::ReportClick);
    connect(m_export, &QPushButton::clicked, this, &Trep_profit::ExportClick);
    connect(m_close, &QPushButton::clicked, this, &Trep_profit::closeWindow);
    connect(m_product, &QButtonGroup::idClicked, this, &Trep_profit::ProductChoiceClick);
    connect(m_lot, &QButtonGroup::idClicked, this, &Trep_profit::LotChoiceClick);
    connect(m_order, &QButtonGroup::idClicked, this, &Trep_profit::OrderChoiceClick);
    // Enter skips ProcessClick, so a branch picked since the last click on the process button is
    // not yet used.
    connect(m_productText, &QLineEdit::returnPressed, this, &Trep_profit::runQuery);
    connect(m_lotText, &QLineEdit::returnPressed, this, &Trep_profit::runQuery);
    connect(m_grid, &QTableView::clicked, this, &Trep_profit::GridClick);
    // The buttons listen to the model itself, so a reset switches them without a call from the
    // code that caused it.
    connect(m_result, &QAbstractItemModel::modelReset, this, &Trep_profit::followRows);
    // Closing a calendar counts as the start of work: after it, activation leaves the branch list
    // and the fields as they are.
    for (QDateEdit* picker : {m_from, m_to})
        onCalendarClosed(picker, [this] { m_once = false; });

    m_from->setDate(tamra::clock::today());
    m_to->setDate(tamra::clock::today());
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(10, 5));
}

// The child widgets and the model are destroyed by the base class, after this part of the object
// is gone. Cutting their signals first keeps a late returnPressed or modelReset from reaching
// runQuery or followRows on a half destroyed window.
Trep_profit::~Trep_profit() {
    disconnect(m_productText, nullptr, this, nullptr);
    disconnect(m_lotText, nullptr, this, nullptr);
    disconnect(m_result, nullptr, this, nullptr);
}

void Trep_profit::activation() {
    // Until the first run or the first date chosen, every activation sets the window up again.
    if (!m_once)
        return;
    m_export->setEnabled(false);
    m_report->setEnabled(false);
    // Choice id 1 is the one that needs a text. The state is set here by hand because idClicked
    // answers to clicks, not to the choice the window starts with.
    m_productText->setEnabled(m_product->checkedId() == 1);
    m_lotText->setEnabled(m_lot->checkedId() == 1);
    fillBranchList(m_branch, BranchSource::Sales, false);
}

// Clearing the text on a change of choice keeps an old pattern from coming back when the single
// product choice is taken again.
void Trep_profit::ProductChoiceClick(int id) {
    m_productText->clear();
    m_productText->setEnabled(id == 1);
    if (id == 1)
        m_productText->setFocus();
}

void Trep_profit::LotChoiceClick(int id) {
    m_lotText->clear();
    m_lotText->setEnabled(id == 1);
    if (id == 1)
        m_lotText->setFocus();
}

void Trep_profit::OrderChoiceClick(int) {
    LotChoiceClick(m_lot->checkedId());
}

// Copies the clicked row's name and lot into the search fields without running anything. The
// choices stay as they are, so a copied text narrows the next run only where choice id 1 is
// already checked.
void Trep_profit::GridClick() {
    const QModelIndex i = m_grid->currentIndex();
    if (!i.isValid())
        return;
    m_productText->setText(m_result->value(i.row(), QStringLiteral("pro_name")).toString());
    m_lotText->setText(m_result->value(i.row(), QStringLiteral("attrib")).toString());
}

// The branch is stored in m_branchFilter rather than read in runQuery, so repeated searches by
// Enter stay on the branch last processed. Before the first click it is empty, which stands for
// every branch.
void Trep_profit::ProcessClick() {
    m_branchFilter = branchFilterOf(m_branch);
    runQuery();
}

// Runs the search and brings grid, margin and buttons into step. Clearing m_once first makes this
// run final for activation, even if the query fails.
void Trep_profit::runQuery() {
    m_once = false;
    ProfitSearch s;
    s.fromKey = DateKeyFromDate(m_from->date());
    s.toKey = DateKeyFromDate(m_to->date());
    s.branch = m_branchFilter;
    // The text is read under choice id 1 alone; left blank there, it trims to an empty pattern and
    // sets no condition.
    if (m_product->checkedId() == 1)
        s.productPattern = m_productText->text().trimmed();
    if (m_lot->checkedId() == 1)
        s.lotPrefix = m_lotText->text().trimmed();
    s.byProduct = m_order->checkedId() == 1;
    const ReportQuery q = ProfitQuery(kind(), s);
    // Set to zero first, so a failed run shows 0.00 and not the margin of the search before.
    m_margin = 0;
    // The sums come from the query, not from the rows in the model, so they do not depend on how
    // many rows have been read. Selling 270.00 and cost 180.00 give a margin of 90.00, subtracted
    // in whole units to avoid floating point drift. If the sums fail the rows are cleared too, so
    // a list is not shown beside a margin that was not computed.
    if (runInto(*m_result, q)) {
        if (const auto sums = readTotals(q, {"msum_total", "msum_aver_price_in"}))
            m_margin = reportMoneyUnits((*sums)[0]) - reportMoneyUnits((*sums)[1]);
        else
            m_result->clear();
    }
    m_marginLabel->setText(tamra::report::formatFloat(marginTotal(), kMoney));
    followRows();
}

void Trep_profit::followRows() {
    const bool rows = m_result->rowCount() > 0;
    m_export->setEnabled(rows);
    m_report->setEnabled(rows);
}

// Returns null when the rows cannot be read to the end; the caller then shows no preview.
std::unique_ptr<tamra::report::Report> Trep_profit::buildReport() {
    // Must come before the layout is built, or the printed list could stop short of the lines its
    // total covers.
    if (!readWhole(*m_result))
        return nullptr;
    tamra::LinesLayout L;
    L.title = QStringLiteral("รายงานกำไร-ขาดทุนเบื้องต้น ( ยอดก่อน Vat )");
    L.columns = kLayout;
    L.documentRows = false;
    L.documentField = QStringLiteral("inv_no");
    // The total is the one on screen, taken from the last run and not added up again from the
    // printed rows.
    L.totals = {{QStringLiteral("margin"), QStringLiteral("รวมส่วนต่าง"), marginTotal()}};
    return tamra::buildLinesLayout(L, *m_result);
}

void Trep_profit::ReportClick() {
    if (auto r = buildReport())
        previewWithProgress(*r, this);
}

// Hands over the query held by the model, so fields edited since the last run do not change what
// is exported.
void Trep_profit::ExportClick() {
    exportCsv(m_result->query(), QStringLiteral("รายการกำไร-ขาดทุน.csv"), false);
}

} // namespace tamra::reports
