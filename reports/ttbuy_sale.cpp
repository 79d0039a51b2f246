/*
 * Lists purchase and sales lines together in one grid, totals each side, and writes the rows to
 * CSV. The constructor builds the widgets and an empty result model, and firstActivation then
 * fills the branch list. ProcessClick turns the dates and branch into one HeadOfficeSearch, runs
 * the joined query into the model, and runs each half again for its sums. followRows ties the
 * export buttons to the model's row count, and ExportClick writes what the model holds at that
 * moment.
 */
#include "reports/ttbuy_sale.h"

#include "core/frames/reportwidgets.h"
#include "core/sharedstate.h"
#include "platform/clock.h"
#include "platform/placement.h"
#include "reports/tradelines.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <cstring>

namespace tamra::reports {

namespace {

const QString kMoney = QStringLiteral("###,###,##0.00");

struct GridColumn {
    const char* field;
    const char* title;
    bool money;
    bool hidden;
};
// The position in this table is the column index in the grid: the constructor builds the model's
// columns from it and then hides columns by the same index. The field names must match aliases in
// HeadOfficeHalf's select list.
const GridColumn kGrid[] = {
    {"of_no", "รหัส สนง.", false, false},   {"inv_no", "เลขใบสำคัญ", false, false},
    {"inv_date", "วันที่", false, false},    {"inv_time", "เวลา", false, false},
    {"cust_no", "ลูกค้า", false, true},      {"sale_no", "พนักงาน", false, false},
    {"pro_no", "รหัสสินค้า", false, false},  {"pro_name", "ชื่อสินค้า", false, false},
    {"pro_qty", "จำนวน", false, false},      {"pro_unit", "หน่วยนับ", false, true},
    {"Tt_price", "เป็นเงิน", true, false},    {"Total_price", "รวม", true, false},
    {"Total_rate_vat", "ภาษี", true, false}, {"Total_vat", "รวมสุทธิ", true, false},
};

} // namespace

// The 22 names stand in the same order as the select list of HeadOfficeHalf, so change both
// together. The grid's kGrid has just 14 of them. The list is built on the first call and lives
// until the program ends, so the reference stays valid.
const QStringList& headOfficeFieldNames() {
    static const QStringList names = {"inv_no",   "inv_date",    "of_no",          "inv_time",  "cust_no",  "cust_disc",
                                      "sale_no",  "sale_name",   "Tt_price",       "Total_price", "Total_rate_vat",
                                      "Total_vat", "pro_no",     "pro_name",       "attrib",    "pro_qty",  "pro_unit",
                                      "unit_price", "discount",  "price",          "tax",       "total"};
    return names;
}

// Both sides use this one select list, which is what lets HeadOfficeQuery join them, since a union
// matches columns by position. The line's total is selected twice, as Total_vat and as total,
// because the file carries both names.
ReportQuery HeadOfficeHalf(tamra::db::DbKind kind, TradeSide side, const HeadOfficeSearch& s) {
    TradeLinesFilter f;
    f.side = side;
    f.fromKey = s.fromKey;
    f.toKey = s.toKey;
    f.branch = s.branch;
    const QString select =
        QStringLiteral("h.inv_no AS inv_no, h.inv_date AS inv_date, h.of_no AS of_no, h.inv_time AS inv_time, "
                       "h.cust_no AS cust_no, h.cust_disc AS cust_disc, h.sale_no AS sale_no, h.sale_name AS sale_name, "
                       "%1, %2, %3, l.total AS Total_vat, l.pro_no AS pro_no, l.pro_name AS pro_name, "
                       "l.attrib AS attrib, l.pro_qty AS pro_qty, l.pro_unit AS pro_unit, l.unit_price AS unit_price, "
                       "l.discount AS discount, l.price AS price, l.tax AS tax, l.total AS total")
            .arg(ttPriceField(), totalPriceField(), totalRateVatField());
    return tradeLinesQuery(kind, select, f);
}

// The parameters are joined in the same order as the two SQL texts, purchases first, so each
// half's values meet its own placeholders. The rows carry no column that tells their side, so
// per-side sums have to come from HeadOfficeHalf.
ReportQuery HeadOfficeQuery(tamra::db::DbKind kind, const HeadOfficeSearch& s) {
    const ReportQuery buy = HeadOfficeHalf(kind, TradeSide::Purchases, s);
    const ReportQuery sale = HeadOfficeHalf(kind, TradeSide::Sales, s);
    return {buy.sql + QStringLiteral(" UNION ALL ") + sale.sql, buy.params + sale.params};
}

Ttbuy_sale::Ttbuy_sale(QWidget* parent) : ReportFrame(parent) {
    setObjectName(QStringLiteral("Ttbuy_sale"));
    setWindowTitle(QStringLiteral(" ส่งข้อมูล รายการซื้อ-นำเข้า  /  รายการขาย-จำหน่าย ไป สนง.ใหญ่"));
    m_result = new ResultModel(this);
    std::vector<ReportColumn> columns;
    for (const GridColumn& c : kGrid)
        columns.push_back({QString::fromLatin1(c.field), QString::fromUtf8(c.title), c.money ? kMoney : QString()});
    m_result->setColumns(columns);
    auto button = [this](const char* name, const QString& caption) { return reportButton(this, name, caption); };
    m_from = reportDatePicker(this, "DateTimePicker1");
    m_to = reportDatePicker(this, "DateTimePicker2");
    m_branch = branchBox(this);
    m_process = button("ProcessButton", QStringLiteral("&ประมวลผล"));
    m_export = button("ExportButton", QStringLiteral("Export  CSV"));
    // Sending on line has nowhere to send to: the button stays out of sight.
    m_online = button("OnlineButton", QStringLiteral("Export DATA  On Line"));
    m_online->hide();
    m_close[0] = button("CloseButton", QStringLiteral("เ&ลิก"));
    m_close[1] = button("CloseButton2", QStringLiteral("เ&ลิก"));
    m_grid = resultGrid(this, "DBGrid1", m_result);
    m_grid->setMinimumSize(990, 360);
    fitResultColumns(m_grid, columns);
    for (size_t i = 0; i < std::size(kGrid); ++i)
        m_grid->setColumnHidden(int(i), kGrid[i].hidden);
    // Index 0 is sales and 1 is purchases here, in m_panels, in m_totals and in the sides array of
    // ProcessClick. Reordering one of them alone would show a total under the wrong title.
    const char* sides[] = {"Sales", "Purchases"};
    const char* sideTitles[] = {"รายการขาย-จำหน่าย", "รายการซื้อ-นำเข้า"};
    for (int i = 0; i < 2; ++i) {
        const QString p = QString::fromLatin1(sides[i]);
        m_panels[i] = new TotalsPanel(this, {p + QStringLiteral("Sum"), p + QStringLiteral("Vat"), p + QStringLiteral("Net")});
        m_panels[i]->setObjectName(p + QStringLiteral("Totals"));
        m_panels[i]->setTitle(QString::fromUtf8(sideTitles[i]));
        m_panels[i]->setCaption(0, QStringLiteral("รวม"));
        m_panels[i]->setCaption(1, QStringLiteral("ภาษี"));
        m_panels[i]->setCaption(2, QStringLiteral("รวมสุทธิ"));
    }

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("ตั้งแต่วันที่"), this), 0, 0);
    top->addWidget(m_from, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("ถึงวันที่"), this), 0, 2);
    top->addWidget(m_to, 0, 3);
    top->addWidget(new QLabel(QStringLiteral("ต้องการดู สนง / สาขา"), this), 0, 4);
    top->addWidget(m_branch, 0, 5);
    top->setColumnStretch(6, 1);
    auto* buttons = buttonRow({m_process, m_export, m_online}, {m_close[0]});
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_panels[0]);
    bottom->addWidget(m_panels[1]);
    bottom->addStretch();
    bottom->addWidget(m_close[1]);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addLayout(buttons);
    lay->addWidget(m_grid, 1);
    lay->addLayout(bottom);

    connect(m_process, &QPushButton::clicked, this, &Ttbuy_sale::ProcessClick);
    connect(m_export, &QPushButton::clicked, this, &Ttbuy_sale::ExportClick);
    for (QPushButton* b : m_close)
        connect(b, &QPushButton::clicked, this, &Ttbuy_sale::closeWindow);
    connect(m_result, &QAbstractItemModel::modelReset, this, &Ttbuy_sale::followRows);
    m_from->setDate(tamra::clock::today());
    m_to->setDate(tamra::clock::today());
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(0, 0));
}

// The model is a child object, deleted by the QObject base after this class's own part is gone.
// Cutting its connections first keeps a late modelReset from calling followRows on a
// half-destroyed window.
Ttbuy_sale::~Ttbuy_sale() {
    disconnect(m_result, nullptr, this, nullptr);
}

void Ttbuy_sale::firstActivation() {
    m_export->setEnabled(false);
    m_online->setEnabled(false);
    fillBranchList(m_branch, BranchSource::Sales, false);
    m_branchFilter = branchFilterOf(m_branch);
}

void Ttbuy_sale::ProcessClick() {
    m_branchFilter = branchFilterOf(m_branch);
    // The grid query and both total queries take this same search, so the totals cover the same
    // dates and branch as the rows listed.
    HeadOfficeSearch s;
    s.fromKey = DateKeyFromDate(m_from->date());
    s.toKey = DateKeyFromDate(m_to->date());
    s.branch = m_branchFilter;
    std::memset(m_totals, 0, sizeof m_totals);
    bool ok = runInto(*m_result, HeadOfficeQuery(kind(), s));
    const TradeSide sides[] = {TradeSide::Sales, TradeSide::Purchases};
    // The ok test in both loop conditions stops at the first failure, so sums is read only when it
    // holds a value. The three names follow the panel captions: j = 0 amount, 1 VAT, 2 net.
    for (int i = 0; ok && i < 2; ++i) {
        const auto sums = readTotals(HeadOfficeHalf(kind(), sides[i], s), {"Total_price", "Total_rate_vat", "Total_vat"});
        ok = sums.has_value();
        for (int j = 0; ok && j < 3; ++j)
            m_totals[i][j] = reportMoneyUnits((*sums)[size_t(j)]);
    }
    // The result is all or nothing. If the sales sums succeed and the purchase sums fail, the rows
    // already listed and the sales totals already stored are both wiped, and the panels show
    // zeros.
    if (!ok) {
        m_result->clear();
        std::memset(m_totals, 0, sizeof m_totals);
    }
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            m_panels[i]->setValue(j, reportMoneyValue(m_totals[i][j]));
    followRows();
}

void Ttbuy_sale::followRows() {
    const bool rows = m_result->rowCount() > 0;
    m_export->setEnabled(rows);
    m_online->setEnabled(rows);
}

void Ttbuy_sale::ExportClick() {
    exportQuotedCsv(*m_result, QStringLiteral("สรุปการขายตามวันที่และเวลาขาย.csv"), headOfficeFieldNames());
}

} // namespace tamra::reports
