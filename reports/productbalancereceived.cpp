/*
 * Shows the products found on purchase lines in an upper grid and the purchase lines of the
 * current product in a lower one. SearchClick fills m_products and passes a row to showLots, which
 * records it in m_currentProduct and fills m_lots; a click on a product takes the same path. Both
 * printed lists are built from what these two models hold, so a search has to come first.
 * m_lotsEmpty, set while the lots are read, decides whether the balance columns show in the grid
 * and whether the second report prints its sum.
 */
#include "reports/productbalancereceived.h"

#include "core/frames/reportwidgets.h"
#include "platform/placement.h"
#include "reports/productbalancelayout.h"
#include "reports/stockcardtable.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tamra::reports {

using namespace tamra::report;

namespace {
const QString kMoney = QStringLiteral("###,###,##0.00");
// Tied to the order of lotColumns in the constructor: code, lot and document are columns 0 to 2,
// so the figures begin at 3. A column inserted before them has to move this number too.
constexpr int kFirstBalanceColumn = 3; // of the lot grid: receipts, issues, balance
} // namespace

Tfind_product_true::Tfind_product_true(QWidget* parent) : ReportFrame(parent) {
    setObjectName(QStringLiteral("Tfind_product_true"));
    setWindowTitle(QStringLiteral("ทะเบียนสินค้า (เฉพาะที่มีการนำเข้า)"));
    m_products = new ResultModel(this);
    const std::vector<ReportColumn> productColumns{{"pro_no", "รหัสสินค้า", {}},
                                                   {"pro_name", "ชื่อสินค้า", {}},
                                                   {"pro_unit", "หน่วยนับ", {}},
                                                   {"mtotal", "จำนวนคงเหลือ", kMoney}};
    m_products->setColumns(productColumns);
    m_lots = new ResultModel(this);
    const std::vector<ReportColumn> lotColumns{{"pro_no", "รหัสสินค้า", {}}, {"attrib", "Lot No.-S/N", {}},
                                               {"inv_no", "เลขใบสำคัญ", {}}, {"min", "นำเข้า", kMoney},
                                               {"mout", "จำหน่าย", kMoney},  {"mtotal", "จำนวนคงเหลือ", kMoney}};
    m_lots->setColumns(lotColumns);

    m_modes = new SearchModeBox(QStringLiteral(" ค้นหาโดย "), receivedProductModes(), QStringLiteral("Mode"), this);
    QGroupBox* sort = sortChoice(this, QStringLiteral(" จัด เรียงโดย  "),
                                 {{"SortName", "1.ชื่อ", &m_byName}, {"SortCode", "2.รหัส", &m_byCode}});

    m_searchCaption = new QLabel(QStringLiteral("ชื่อ ที่ต้องการค้นหา"), this);
    m_searchCaption->setObjectName(QStringLiteral("SearchCaption"));
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("Edit1"));
    m_search->setMaxLength(50);
    m_report1 = reportButton(this, "Report1Button", QStringLiteral("รายงาน 1"));
    m_report2 = reportButton(this, "Report2Button", QStringLiteral("รายงาน 2 "));
    m_export = reportButton(this, "ExportButton", QStringLiteral("Export CSV"));
    m_close = reportButton(this, "CloseButton", QStringLiteral("เลิก"));
    m_productGrid = resultGrid(this, "DBGrid1", m_products, false);
    m_productGrid->setMinimumSize(820, 240);
    fitResultColumns(m_productGrid, productColumns);
    m_lotGrid = resultGrid(this, "DBGrid2", m_lots, false);
    m_lotGrid->setMinimumSize(820, 180);
    fitResultColumns(m_lotGrid, lotColumns);

    auto* top = new QHBoxLayout;
    top->addWidget(m_modes);
    top->addWidget(sort);
    auto* search = new QHBoxLayout;
    search->addWidget(m_searchCaption);
    search->addWidget(m_search, 1);
    search->addWidget(m_report1);
    search->addWidget(m_report2);
    search->addWidget(m_export);
    search->addWidget(m_close);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addLayout(search);
    lay->addWidget(m_productGrid, 2);
    lay->addWidget(new QLabel(QStringLiteral("สินค้าที่มีใน  Lot No.-S/N"), this));
    lay->addWidget(m_lotGrid, 1);

    connect(m_modes, &SearchModeBox::chosen, this, &Tfind_product_true::ModeChosen);
    connect(m_search, &QLineEdit::returnPressed, this, &Tfind_product_true::SearchClick);
    // A change of sort order reads the products again at once, since the order is part of the SQL.
    // Return in the search box takes the same route.
    connect(m_byName, &QRadioButton::clicked, this, &Tfind_product_true::SearchClick);
    connect(m_byCode, &QRadioButton::clicked, this, &Tfind_product_true::SearchClick);
    connect(m_productGrid, &QTableView::clicked, this, &Tfind_product_true::ProductClick);
    connect(m_report1, &QPushButton::clicked, this, &Tfind_product_true::Report1Click);
    connect(m_report2, &QPushButton::clicked, this, &Tfind_product_true::Report2Click);
    connect(m_export, &QPushButton::clicked, this, &Tfind_product_true::ExportClick);
    connect(m_close, &QPushButton::clicked, this, &Tfind_product_true::closeWindow);
    tamra::ui::place(this, tamra::ui::Placement::FrameCentred);
}

// The models are cleared after the mode is chosen, because ModeChosen runs a search and would fill
// them again. followRows comes after the clearing so that it sees no rows and disables the report
// and export buttons.
void Tfind_product_true::firstActivation() {
    m_modes->choose(0);
    m_products->clear();
    m_lots->clear();
    followRows();
    m_search->setFocus();
}

void Tfind_product_true::ModeChosen(int index) {
    // The index is used unchecked, so it has to be a position in receivedProductModes, the same
    // list the mode box was built from.
    const SearchMode& mode = receivedProductModes()[size_t(index)];
    m_searchCaption->setText(QString::fromUtf8(mode.boxCaption));
    // The mode for all products needs no text, so the box is disabled there, and the focus is
    // moved to it below only when it can take it.
    m_search->setEnabled(mode.match != SearchMatch::All);
    SearchClick();
    // This overrides followRows, which has just run inside SearchClick: Report 1 stays enabled
    // even when nothing was found. Report1Click therefore checks the row count itself.
    m_report1->setEnabled(true);
    if (m_search->isEnabled())
        m_search->setFocus();
}

void Tfind_product_true::SearchClick() {
    tamra::reports::readWhole(*m_products, db(), receivedProductsQuery(kind(), m_modes->mode(), m_search->text(), m_byName->isChecked()),
              this);
    // The first product found becomes the current one, so the lot grid never waits for a click.
    // With no product found, -1 empties it.
    showLots(m_products->rowCount() > 0 ? 0 : -1);
    followRows();
}

void Tfind_product_true::ProductClick(const QModelIndex& index) {
    if (index.isValid())
        showLots(index.row());
}

// Makes a row of m_products the current product and loads its purchase lines, up to twice. The
// first read keeps every line; if its first line has no lot text, the product counts as one
// without lots and is read again with distinct lines. A negative row means no product and only
// clears the lots.
void Tfind_product_true::showLots(int productRow) {
    m_currentProduct = productRow;
    if (productRow < 0) {
        m_lots->clear();
        return;
    }
    const QString code = m_products->value(productRow, QStringLiteral("pro_no")).toString();
    if (!tamra::reports::readWhole(*m_lots, db(), receivedLotsQuery(kind(), code, false), this))
        return;
    // Lines without a lot: each document once, and no balances to show.
    m_lotsEmpty = m_lots->rowCount() > 0 && m_lots->value(0, QStringLiteral("attrib")).toString().isEmpty();
    if (m_lotsEmpty)
        tamra::reports::readWhole(*m_lots, db(), receivedLotsQuery(kind(), code, true), this);
    // Runs for both outcomes, so the columns hidden for a product without lots come back when the
    // next one has them.
    for (int c = kFirstBalanceColumn; c < m_lots->columnCount(); ++c)
        m_lotGrid->setColumnHidden(c, m_lotsEmpty);
}

// The three buttons depend on the product rows alone, not on the lots.
void Tfind_product_true::followRows() {
    const bool rows = m_products->rowCount() > 0;
    m_report1->setEnabled(rows);
    m_report2->setEnabled(rows);
    m_export->setEnabled(rows);
}

// Layout 1 lists the products; any other number gives the lots of the current product. The second
// form needs m_currentProduct to be a valid row, which Report2Click tests before calling.
std::unique_ptr<Report> Tfind_product_true::buildReport(int layout) {
    ListLayout l;
    l.summary = true;
    if (layout == 1) {
        l.title = QStringLiteral("ทะเบียนสินค้า (เฉพาะที่มีการนำเข้า)");
        // The widths add up to 195.9 mm, the printable width of the page: 12 + 40 + 84 + 24 +
        // 35.9. The lot list below reaches the same total.
        l.columns = {{"no", "ที่", "", 12, true},
                     {"pro_no", "รหัสสินค้า", "pro_no", 40},
                     {"pro_name", "ชื่อสินค้า", "pro_name", 84},
                     {"pro_unit", "หน่วยนับ", "pro_unit", 24},
                     {"mtotal", "จำนวนคงเหลือ", "mtotal", 35.9, true, true}};
        auto r = productListReport(l, {});
        setReportRows(*r, *m_products);
        return r;
    }
    const int p = m_currentProduct;
    const QString unit = m_products->value(p, QStringLiteral("pro_unit")).toString();
    l.title = QStringLiteral("รายงานระบุสินค้า จำนวนนำเข้า และจำนวนจำหน่าย");
    l.headLines = {QStringLiteral("รหัสสินค้า  ") + m_products->value(p, QStringLiteral("pro_no")).toString(),
                   QStringLiteral("ชื่อสินค้า  ") + m_products->value(p, QStringLiteral("pro_name")).toString()};
    l.columns = {{"no", "ที่", "", 12, true},
                 {"attrib", "Lot No.-S/N", "attrib", 40},
                 {"inv_no", "เลขใบสำคัญ", "inv_no", 34},
                 {"min", "นำเข้า", "min", 26, true},
                 {"mout", "จำหน่าย", "mout", 26, true},
                 {"pro_unit", "หน่วยนับ", "pro_unit", 22},
                 {"mtotal", "จำนวนคงเหลือ", "mtotal", 35.9, true, true}};
    // The lot query returns no unit, so the unit of the product is added as one more field at the
    // end. Each row gets its value at the end as well, so that names and values stay aligned.
    QStringList fields = m_lots->fields();
    fields << QStringLiteral("pro_unit");
    RowSet rows(fields);
    for (int i = 0; i < m_lots->rowsRead(); ++i)
        rows.append(QVariantList(m_lots->row(i)) << unit);
    auto r = productListReport(l, std::move(rows));
    // A line without a lot prints its number and document only.
    Band* detail = r->band(BandKind::Detail);
    // Visibility is set both ways on each line, because the items are shared by all detail lines:
    // a line with a lot has to switch on again what the line before it switched off. The names are
    // those of the column table above.
    detail->beforePrint = [](BandContext& c) {
        const bool lot = !c.value("attrib").toString().isEmpty();
        for (const char* name : {"min", "mout", "pro_unit", "mtotal"})
            c.item(QLatin1String(name)).visible = lot;
        return true;
    };
    Band* summary = r->band(BandKind::Summary);
    // The flag is copied into the function, so the report keeps its own value when the window
    // moves on to another product. Both item names are made by productListReport, and they exist
    // only because summary is set and mtotal is a summed column.
    summary->beforePrint = [empty = m_lotsEmpty](BandContext& c) {
        c.item("sum_caption").visible = !empty;
        c.item("sum_mtotal").visible = !empty;
        return true;
    };
    return r;
}

void Tfind_product_true::Report1Click() {
    if (m_products->rowCount() > 0)
        buildReport(1)->openPreview(this);
}

void Tfind_product_true::Report2Click() {
    if (m_currentProduct >= 0)
        buildReport(2)->openPreview(this);
}

void Tfind_product_true::ExportClick() {
    // Passes on the query held by the product model, so text typed since the last search has no
    // effect on the export.
    exportCsv(m_products->query(), QStringLiteral("รายการทะเบียนสินค้าเฉพาะที่มีการนำเข้า.csv"), false);
}

} // namespace tamra::reports
