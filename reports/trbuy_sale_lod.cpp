/*
 * Shows purchase or sales lines of a period in a grid, with totals, printed layouts and a CSV
 * export. The constructor builds the widgets, and firstActivation then fixes the side, the
 * language and the tax mode, on which captions, columns and the branch list depend. ProcessClick
 * turns the inputs into a LineListSearch, loads the rows into m_result and computes m_totals from
 * the same statement. Reports and export work from that loaded result and not from the inputs, so
 * edited dates count after the next ProcessClick. Their buttons are enabled while the result has
 * rows.
 */
#include "reports/trbuy_sale_lod.h"

#include "core/frames/reportwidgets.h"
#include "core/sharedstate.h"
#include "platform/clock.h"
#include "platform/placement.h"
#include "platform/report/report.h"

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

using C = tamra::PeriodLayoutColumn;

QString pick(bool english, const char* thai, const char* en) {
    return english ? QString::fromUtf8(en) : QString::fromUtf8(thai);
}

// One grid column: money selects the two-decimal format, and hidden keeps the column in the model
// but out of sight.
struct GridColumn {
    const char* field;
    const char* thai;
    const char* english;
    bool money;
    bool hidden;
};
// The fields must match the aliases selected in LineListQuery. The order is the grid's column
// order, and firstActivation hides columns by the same index. of_no is hidden here, yet layout 3
// prints it.
const GridColumn kGrid[] = {
    {"of_no", "สนง", "Off.", false, true},
    {"inv_no", "เลขใบสำคัญ", "Bill No", false, false},
    {"inv_date", "วันที่", "Date", false, false},
    {"CUST_NO", "", "", false, false}, // by the kind: supplier or customer
    {"PRO_NAME", "รายการสินค้า", "Descript", false, false},
    {"ATTRIB2", "S/N 2", "S/N 2", false, false},
    {"PRO_QTY", "จำนวน", "Qty", false, false},
    {"tt_price", "เป็นเงิน", "Price", true, false},
    {"DISCOUNT", "ลด%", "disc%", false, false},
    {"Total_price", "รวม", "Sub Total", true, false},
    {"Total_rate_vat", "มูลค่าภาษี", "Tax", true, false},
    {"total", "รวมสุทธิ", "Total", true, false},
    {"REF_ORDER", "อ้างถึง", "Reference", false, false},
    {"PRO_UNIT", "หน่วยนับ", "หน่วยนับ", false, true},
};

// Portrait, 195.9 mm between the margins; its document row also under the detail lines.
const std::vector<C> kLayout1 = {
    {"inv_no", "ใบสำคัญ", "Bill No.", "inv_no", 0, 22, false, true, C::Field},
    {"inv_date", "วันที่", "Date", "inv_date", 22, 17, false, true, C::Field},
    {"pro_name", "รายการ", "Descript", "PRO_NAME", 39, 45, false, true, C::TotalCaption},
    {"attrib2", "S/N 2", "S/N 2", "ATTRIB2", 84, 22, false, true, C::None},
    {"qty", "จำนวน", "Qty", "PRO_QTY", 106, 12, false, false, C::Sum},
    {"tt_price", "เป็นเงิน", "Price", "tt_price", 118, 18, true, true, C::Sum},
    {"disc", "ลด %", "Disc%", "DISCOUNT", 136, 9, false, true, C::None},
    {"total_price", "รวม", "Sub Total", "Total_price", 145, 18, true, false, C::Sum},
    {"total_rate_vat", "ภาษี", "Tax", "Total_rate_vat", 163, 15, true, false, C::Sum},
    {"total", "รวมสุทธิ", "Total", "total", 178, 17.9, true, false, C::Sum},
};
// Landscape, 259.4 mm.
const std::vector<C> kLayout2 = {
    {"inv_no", "เลขใบสำคัญ", "Bill No.", "inv_no", 0, 24, false, true, C::Field},
    {"inv_date", "วันที่", "Date", "inv_date", 24, 18, false, true, C::Field},
    {"cust_no", "ลูกค้า", "Cust.", "CUST_NO", 42, 20, false, true, C::None},
    {"pro_name", "รายการ", "Descript", "PRO_NAME", 62, 60, false, true, C::None},
    {"attrib2", "S/N 2", "S/N 2", "ATTRIB2", 122, 28, false, true, C::None},
    {"qty", "จำนวน", "Qty", "PRO_QTY", 150, 14, false, false, C::Sum},
    {"tt_price", "เป็นเงิน", "Price", "tt_price", 164, 20, true, false, C::Sum},
    {"disc", "ลด %", "Disc%", "DISCOUNT", 184, 11, false, true, C::None},
    {"total_price", "รวม", "Sub Total", "Total_price", 195, 22, true, false, C::Sum},
    {"total_rate_vat", "ภาษี", "Tax", "Total_rate_vat", 217, 20, true, false, C::Sum},
    {"total", "รวมสุทธิ", "Total", "total", 237, 22.4, true, false, C::Sum},
};
// Portrait with the branch and the reference; no document rows.
const std::vector<C> kLayout3 = {
    {"of_no", "สนง.", "Off.", "of_no", 0, 10, false, false, C::None},
    {"inv_no", "ใบสำคัญ", "Bill No.", "inv_no", 10, 22, false, false, C::None},
    {"inv_date", "วันที่", "Date", "inv_date", 32, 17, false, false, C::None},
    {"pro_name", "รายการ", "Descript", "PRO_NAME", 49, 45, false, false, C::None},
    {"qty", "จำนวน", "Qty", "PRO_QTY", 94, 12, false, false, C::None},
    {"ref_order", "อ้างถึง", "Ref.", "REF_ORDER", 106, 30, false, false, C::None},
    {"disc", "ลด %", "Disc%", "DISCOUNT", 136, 9, false, false, C::None},
    {"total_price", "รวม", "Sub Total", "Total_price", 145, 18, true, false, C::None},
    {"total_rate_vat", "ภาษี", "Tax", "Total_rate_vat", 163, 15, true, false, C::None},
    {"total", "รวมสุทธิ", "Total", "total", 178, 17.9, true, false, C::None},
};

} // namespace

// Copies the search into the shared filter and leaves times, person, product and lot at their
// defaults, which add no condition.
ReportQuery LineListQuery(tamra::db::DbKind kind, const LineListSearch& s) {
    TradeLinesFilter f;
    f.side = s.side;
    f.fromKey = s.fromKey;
    f.toKey = s.toKey;
    f.branch = s.branch;
    // A list holds a single kind digit: sales with tax system "0" keep "1", with anything else
    // "2".
    f.kinds = {lineListKind(s.side, s.taxSystem)};
    f.serial2 = s.serial2;
    // The inv_no alias is required by documentDiscountQuery, which reads rows_.inv_no from this
    // statement. %1 to %3 are filled in one arg call with the shared computed fields, so l.price
    // appears twice, as price and as Total_price.
    const QString select =
        QStringLiteral("h.inv_no AS inv_no, h.inv_date AS inv_date, h.of_no AS of_no, h.cust_disc AS cust_disc, "
                       "l.auto AS AUTO, l.cust_no AS CUST_NO, l.pro_no AS PRO_NO, l.pro_name AS PRO_NAME, "
                       "l.attrib AS ATTRIB, l.attrib2 AS ATTRIB2, l.pro_qty AS PRO_QTY, l.pro_unit AS PRO_UNIT, "
                       "l.unit_price AS UNIT_PRICE, l.price AS price, l.discount AS DISCOUNT, %1, %2, l.tax AS tax, "
                       "%3, l.total AS total, h.ref_order AS REF_ORDER")
            .arg(ttPriceField(), totalPriceField(), totalRateVatField());
    // Sorting by document first keeps the lines of one document together, which rows per document
    // in the printed layouts rely on.
    return tradeLinesQuery(kind, select, f, QStringLiteral("h.inv_no, l.auto"));
}

// Builds the window with Thai captions and the sales title; firstActivation replaces what depends
// on side and language. Widgets that are retitled later are found by the object names given here.
Trbuy_sale_lod::Trbuy_sale_lod(QWidget* parent) : ReportFrame(parent) {
    setObjectName(QStringLiteral("Trbuy_sale_lod"));
    setWindowTitle(QStringLiteral("รายการขาย-จำหน่าย"));
    m_result = new ResultModel(this);
    auto button = [this](const char* name, const QString& caption) { return reportButton(this, name, caption); };
    auto label = [this](const char* name, const QString& caption) { return captionLabel(this, name, caption); };
    m_from = reportDatePicker(this, "DateTimePicker1");
    m_to = reportDatePicker(this, "DateTimePicker2");
    m_branch = branchBox(this);

    m_serial = new QButtonGroup(this);
    // The handlers compare with id 1 for the second choice, so the order of the two entries
    // matters.
    auto* serialBox = choiceBox(this, "SerialBox", QString(), m_serial, {{"SerialAll", "ทั้งหมด"}, {"SerialOne", "เฉพาะ S/N 2"}});
    m_serialText = new QLineEdit(serialBox);
    m_serialText->setObjectName(QStringLiteral("SerialText"));
    m_serialText->setMaxLength(40);
    m_serialText->setMinimumWidth(160);
    m_serialText->hide();
    serialBox->layout()->addWidget(m_serialText);

    m_process = button("ProcessButton", QStringLiteral("&ประมวลผล"));
    // The temporary byte array lives until the end of the full statement, so the name pointer
    // stays valid during the call.
    for (int i = 0; i < 5; ++i)
        m_reports[i] = button(QStringLiteral("Report%1Button").arg(i + 1).toLatin1().constData(),
                              QStringLiteral("รายงาน %1").arg(i + 1));
    m_export = button("ExportButton", QStringLiteral("Export CSV"));
    m_close[0] = button("CloseButton", QStringLiteral("เ&ลิก"));
    m_close[1] = button("CloseButton2", QStringLiteral("เ&ลิก"));

    m_grid = resultGrid(this, "DBGrid1", m_result);
    m_grid->setMinimumSize(990, 360);
    m_totalsPanel = new TotalsPanel(this, {"TotalSum", "TotalDiscount", "TotalAfterDiscount", "TotalVat", "TotalNet"});

    auto* top = new QGridLayout;
    top->addWidget(label("FromCaption", QStringLiteral("ตั้งแต่วันที่")), 0, 0);
    top->addWidget(m_from, 0, 1);
    top->addWidget(label("ToCaption", QStringLiteral("ถึงวันที่")), 0, 2);
    top->addWidget(m_to, 0, 3);
    top->addWidget(label("BranchCaption", QStringLiteral("ต้องการดู สนง / สาขา")), 0, 4);
    top->addWidget(m_branch, 0, 5);
    top->addWidget(serialBox, 1, 0, 1, 6);
    top->setColumnStretch(6, 1);
    auto* buttons = buttonRow({m_process, m_reports[0], m_reports[1], m_reports[2], m_reports[3], m_reports[4], m_export},
                              {m_close[0]});
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_totalsPanel, 1);
    bottom->addWidget(m_close[1]);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addLayout(buttons);
    lay->addWidget(m_grid, 1);
    lay->addLayout(bottom);

    connect(m_process, &QPushButton::clicked, this, &Trbuy_sale_lod::ProcessClick);
    // Pairs of layout and variant in button order: the fourth button, index 3, prints layout 2 in
    // variant 2, and the fifth prints layout 3, which has no summary form.
    const std::pair<int, int> layouts[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}};
    for (int i = 0; i < 5; ++i)
        connect(m_reports[i], &QPushButton::clicked, this, [this, l = layouts[i]] {
            // buildReport gives null when the rows can't be read completely; then no preview
            // opens.
            if (auto r = buildReport(l.first, l.second))
                previewWithProgress(*r, this);
        });
    connect(m_export, &QPushButton::clicked, this, &Trbuy_sale_lod::ExportClick);
    for (QPushButton* b : m_close)
        connect(b, &QPushButton::clicked, this, &Trbuy_sale_lod::closeWindow);
    connect(m_serial, &QButtonGroup::idClicked, this, &Trbuy_sale_lod::SerialChoiceClick);
    connect(m_grid, &QTableView::clicked, this, &Trbuy_sale_lod::GridClick);
    // Ties the buttons to the model, so a reset from any source updates them.
    connect(m_result, &QAbstractItemModel::modelReset, this, &Trbuy_sale_lod::followRows);

    m_from->setDate(tamra::clock::today());
    m_to->setDate(tamra::clock::today());
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(0, 0));
}

Trbuy_sale_lod::~Trbuy_sale_lod() {
    // m_result is a child object, deleted by the QObject base after this class's part is gone.
    // Cutting its connections first keeps a late reset from reaching followRows on a
    // half-destroyed window.
    disconnect(m_result, nullptr, this, nullptr);
}

bool Trbuy_sale_lod::english() const {
    return shared().LangCode == QStringLiteral("1");
}

void Trbuy_sale_lod::firstActivation() {
    // Any tag other than "0" means sales. The side has to be known before the titles, columns and
    // branch list below are set.
    m_side = shared().BuySaleListKind == QStringLiteral("0") ? TradeSide::Purchases : TradeSide::Sales;
    const bool en = english();
    const bool buy = m_side == TradeSide::Purchases;
    setWindowTitle(en ? (buy ? QStringLiteral("In stock") : QStringLiteral("Out stock"))
                      : (buy ? QStringLiteral("รายการซื้อ-นำเข้า") : QStringLiteral("รายการขาย-จำหน่าย")));
    std::vector<ReportColumn> columns;
    for (const GridColumn& c : kGrid) {
        QString title = pick(en, c.thai, c.english);
        // The empty headings in kGrid are filled here, because the same column shows the supplier
        // on the purchase side and the customer on the sales side.
        if (QByteArray(c.field) == "CUST_NO")
            title = en ? (buy ? QStringLiteral("Supp.") : QStringLiteral("Cust."))
                       : (buy ? QStringLiteral("ผู้ขาย") : QStringLiteral("ลูกค้า"));
        columns.push_back({QString::fromLatin1(c.field), title, c.money ? QStringLiteral("###,###,##0.00") : QString()});
    }
    m_result->setColumns(columns);
    fitResultColumns(m_grid, columns);
    // This follows setColumns because a column must exist before it can be hidden.
    for (size_t i = 0; i < std::size(kGrid); ++i)
        m_grid->setColumnHidden(int(i), kGrid[i].hidden);
    if (en) {
        m_process->setText(QStringLiteral("&Process"));
        for (QPushButton* b : m_close)
            b->setText(QStringLiteral("E&xit"));
        for (int i = 0; i < 5; ++i)
            m_reports[i]->setText(QStringLiteral("Report &%1").arg(i + 1));
        findChild<QLabel*>(QStringLiteral("FromCaption"))->setText(QStringLiteral("Begin Date"));
        findChild<QLabel*>(QStringLiteral("ToCaption"))->setText(QStringLiteral("End Date"));
        findChild<QLabel*>(QStringLiteral("BranchCaption"))->setText(QStringLiteral("Office/Branch"));
    }
    const char* thai[] = {"รวม", "ส่วนลดรวมบาท", "หลังหักส่วนลดรวมบาท", "ภาษี", "รวมสุทธิ"};
    const char* eng[] = {"Sum", "Disc Bath", "After Disc", "Tax", "Grand Total"};
    for (int i = 0; i < 5; ++i)
        m_totalsPanel->setCaption(i, pick(en, thai[i], eng[i]));
    m_from->setDate(tamra::clock::today());
    m_to->setDate(tamra::clock::today());
    // Nothing has been processed yet, so there is nothing to print or export.
    for (QPushButton* b : m_reports)
        b->setEnabled(false);
    m_export->setEnabled(false);
    // Read once and kept in m_taxSystem; ProcessClick reuses it, so the kind digit and the visible
    // totals stay consistent while the window is open.
    m_taxSystem = readSetting(Setting::TaxSystem);
    fillBranchList(m_branch, buy ? BranchSource::Purchases : BranchSource::Sales, en);
    m_branchFilter = branchFilterOf(m_branch);
    applyTaxSystem();
}

// Panel indexes follow the captions: with "0" the discount and after-discount boxes (1 and 2) show
// and the tax box (3) is hidden; any other mode reverses this. Boxes 0 and 4 are left alone.
void Trbuy_sale_lod::applyTaxSystem() {
    const bool lumpSum = m_taxSystem == QStringLiteral("0");
    m_totalsPanel->setShown(1, lumpSum);
    m_totalsPanel->setShown(2, lumpSum);
    m_totalsPanel->setShown(3, !lumpSum);
}

// Loads rows and totals as a pair: if either step fails, the grid is emptied and the totals stay
// zero, so figures from an earlier run can't stand beside other rows.
void Trbuy_sale_lod::ProcessClick() {
    m_branchFilter = branchFilterOf(m_branch);
    LineListSearch s;
    s.side = m_side;
    s.fromKey = DateKeyFromDate(m_from->date());
    s.toKey = DateKeyFromDate(m_to->date());
    s.branch = m_branchFilter;
    s.taxSystem = m_taxSystem;
    // An empty text adds no condition, so the second choice with nothing typed lists the same
    // lines as the first.
    if (m_serial->checkedId() == 1)
        s.serial2 = m_serialText->text();
    const ReportQuery lines = LineListQuery(kind(), s);
    // Reset before the queries run, so a failure leaves zeros rather than the previous totals.
    m_totals = {};
    std::optional<tamra::PeriodLinesTotals> totals;
    // The totals are taken over the very statement that filled the grid, and the discount query
    // wraps it too, so both cover the same documents. If runInto fails, the totals query is
    // skipped.
    if (runInto(*m_result, lines))
        totals = readLinesTotals(*this, PeriodTotalsKind::Amounts, lines, {"Total_price", "Total_rate_vat", "total"},
                                 documentDiscountQuery(m_side, lines));
    if (totals)
        m_totals = *totals;
    else
        m_result->clear();
    showTotals();
    applyTaxSystem();
    followRows();
}

// The order must match the captions set in firstActivation: sum, discount, after discount, tax,
// net.
void Trbuy_sale_lod::showTotals() {
    const tamra::PeriodLinesTotals& t = m_totals;
    const double shown[] = {t.value(t.sum), t.value(t.discount), t.afterDiscount(), t.value(t.vat), t.net()};
    for (int i = 0; i < 5; ++i)
        m_totalsPanel->setValue(i, shown[i]);
}

void Trbuy_sale_lod::followRows() {
    const bool rows = m_result->rowCount() > 0;
    for (QPushButton* b : m_reports)
        b->setEnabled(rows);
    m_export->setEnabled(rows);
}

// The text is cleared on either choice, so a serial typed earlier can't come back unseen when the
// filter is switched on again.
void Trbuy_sale_lod::SerialChoiceClick(int id) {
    m_serialText->clear();
    m_serialText->setVisible(id == 1);
    if (id == 1)
        m_serialText->setFocus();
}

// While the second choice is active, clicking a row copies its ATTRIB2 into the serial box. The
// list itself doesn't change until ProcessClick runs.
void Trbuy_sale_lod::GridClick() {
    const QModelIndex i = m_grid->currentIndex();
    if (m_serial->checkedId() == 1 && i.isValid())
        m_serialText->setText(m_result->value(i.row(), QStringLiteral("ATTRIB2")).toString());
}

void Trbuy_sale_lod::ExportClick() {
    const bool en = english();
    const bool buy = m_side == TradeSide::Purchases;
    // Exports the model's own query, so the file follows the last processed search even if the
    // inputs have changed since.
    exportCsv(m_result->query(),
              en ? (buy ? QStringLiteral("Report_Buy.csv") : QStringLiteral("Report_Sale.csv"))
                 : (buy ? QStringLiteral("รายการซื้อ.csv") : QStringLiteral("รายการขาย.csv")),
              en);
}

// Describes one printed layout and lets buildLinesLayout render it from the model. The totals come
// from m_totals, as set by the last ProcessClick.
std::unique_ptr<tamra::report::Report> Trbuy_sale_lod::buildReport(int layout, int variant) {
    // The report covers the whole result, so the rows must be read in full before any are laid
    // out.
    if (!readWhole(*m_result))
        return nullptr;
    const bool en = english();
    const bool buy = m_side == TradeSide::Purchases;
    tamra::LinesLayout L;
    L.english = en;
    L.title = en ? (buy ? QStringLiteral("Report Buy - In Stock") : QStringLiteral("Report Sale - Out Stock"))
                 : (buy ? QStringLiteral("รายงานรายการซื้อ - นำเข้า") : QStringLiteral("รายงานรายการขาย - จำหน่าย"));
    L.documentField = QStringLiteral("inv_no");
    // Layout 3 has no document rows to summarise, so variant 2 is ignored there: (2, 2) gives a
    // summary, (3, 2) still prints lines.
    L.summary = variant == 2 && layout != 3;
    L.landscape = layout == 2;
    L.columns = layout == 1 ? kLayout1 : layout == 2 ? kLayout2 : kLayout3;
    L.documentRows = layout != 3;
    L.documentRowsInDetail = layout == 1;
    // Layout 2 is the one with a customer column. L.columns is a copy, so renaming the heading for
    // purchases leaves the shared kLayout2 as it is.
    if (layout == 2 && buy)
        for (C& c : L.columns)
            if (QByteArray(c.key) == "cust_no") {
                c.thai = "ผู้ขาย";
                c.english = "Supp.";
            }
    L.totals = amountLayoutTotals(m_totals, m_taxSystem == QStringLiteral("0"), layout == 3, en);
    return buildLinesLayout(L, *m_result);
}

} // namespace tamra::reports
