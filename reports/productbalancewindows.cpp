/*
 * Holds two windows that print product balances through productListReport. TPoint has no grid: it
 * reads the products below their re-order point when the report is asked for, and takes its
 * captions from the shared language code. Texport_product reads the register into a grid when its
 * process button is pressed, and its print, CSV and barcode outputs all work from that last
 * result. In both, the rows or the query live in m_result, which has to be filled before a report
 * is built from it.
 */
#include "reports/productbalancewindows.h"

#include "core/frames/reportwidgets.h"
#include "platform/placement.h"
#include "core/sharedstate.h"
#include "platform/messages.h"
#include "reports/productbalancelayout.h"
#include "reports/stockcardtable.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTableView>
#include <QVBoxLayout>

namespace tamra::reports {

using namespace tamra::report;

namespace {

const QString kMoney = QStringLiteral("###,###,##0.00");

} // namespace

// ---------------------------------------------------------------- TPoint

TPoint::TPoint(QWidget* parent) : ReportFrame(parent) {
    setObjectName(QStringLiteral("TPoint"));
    m_result = new ResultModel(this);
    // The captions are left empty here and filled by firstActivation.
    QGroupBox* sort = sortChoice(this, QString(), {{"SortCode", "", &m_byCode}, {"SortName", "", &m_byName}});
    // firstActivation finds the box by this name and uses the pointer without a check, so the name
    // has to be set before that call and match it exactly.
    sort->setObjectName(QStringLiteral("SortBox"));
    m_report = reportButton(this, "ReportButton", QString());
    m_close = reportButton(this, "CloseButton", QString());
    auto* lay = new QHBoxLayout(this);
    lay->addWidget(sort);
    lay->addWidget(m_report);
    lay->addWidget(m_close);
    connect(m_report, &QPushButton::clicked, this, &TPoint::ReportClick);
    connect(m_close, &QPushButton::clicked, this, &TPoint::closeWindow);
    // Needs every widget above to exist already. A virtual call inside a constructor runs this
    // class's own version, not one from a derived class.
    firstActivation(); // the captions are there before the window shows
    tamra::ui::place(this, tamra::ui::Placement::FrameCentred);
}

bool TPoint::english() const {
    // Only the code "1" selects English; any other value, an empty one included, gives Thai.
    return shared().LangCode == QLatin1String("1");
}

// Sets all texts from the current language, so running it again on a window that already exists
// brings the captions up to date.
void TPoint::firstActivation() {
    const bool en = english();
    setWindowTitle(en ? QStringLiteral("Product lower limit") : QStringLiteral("รายงานสินค้าถึงจุดสั่งซื้อ"));
    findChild<QGroupBox*>(QStringLiteral("SortBox"))->setTitle(en ? QStringLiteral(" Order By ")
                                                                 : QStringLiteral("  จัดเรียงลำดับโดย  "));
    m_byCode->setText(en ? QStringLiteral("Product No.") : QStringLiteral("รหัสสินค้า"));
    m_byName->setText(en ? QStringLiteral("Product Name") : QStringLiteral("ชื่อสินค้า"));
    m_report->setText(en ? QStringLiteral("&Report") : QStringLiteral("&รายงาน"));
    m_close->setText(en ? QStringLiteral("E&xit") : QStringLiteral("เ&ลิก"));
}

// Returns null when the read fails, which ReportClick tests. A read that finds no product still
// gives a report, with titles and no lines.
std::unique_ptr<Report> TPoint::buildReport() {
    if (!tamra::reports::readWhole(*m_result, db(), reorderPointQuery(kind(), m_byName->isChecked()), this))
        return nullptr;
    const bool en = english();
    ListLayout layout;
    layout.title = en ? QStringLiteral("Limit Number to buy") : QStringLiteral("รายงานสินค้าถึงจุดสั่งซื้อ");
    layout.titleSize = 18;
    layout.printDate = false;
    layout.pageNumber = false;
    // The titles may be plain pointers because both languages are string literals, which live as
    // long as the program. The widths come to 190 mm of the 195.9 available.
    layout.columns = {{"pro_no", en ? "Product No." : "รหัสสินค้า", "pro_no", 40},
                      {"pro_name", en ? "Product Name" : "ชื่อสินค้า", "pro_name", 90},
                      {"pro_rorder", en ? "Limit Number" : "จำนวนต่ำสุด", "pro_rorder", 30, true},
                      {"m_pro_total", en ? "Balance" : "จำนวนที่มี", "m_pro_total", 30, true}};
    auto r = productListReport(layout, {});
    setReportRows(*r, *m_result);
    return r;
}

void TPoint::ReportClick() {
    if (auto r = buildReport())
        r->openPreview(this);
}

// ---------------------------------------------------------------- Texport_product

Texport_product::Texport_product(QWidget* parent) : ReportFrame(parent) {
    setObjectName(QStringLiteral("Texport_product"));
    setWindowTitle(QStringLiteral("ทะเบียนสินค้า"));
    m_result = new ResultModel(this);
    // GridClick relies on this order: column 1 is the name and column 2 the group. Moving either
    // one means changing the tests there.
    const std::vector<ReportColumn> columns{
        {"pro_no", "รหัส", {}},           {"pro_name", "ชื่อ", {}},           {"pro_group", "กลุ่ม", {}},
        {"m_pro_total", "จำนวนที่มี", kMoney}, {"pro_unit", "หน่วยนับ", {}},       {"pro_bprice", "ราคาทุน", kMoney},
        {"pro_sprice", "ราคาขาย", kMoney},  {"pro_sp2", "ราคาขาย(2)", kMoney}, {"pro_sp3", "ราคาขาย(3)", kMoney},
        {"pro_sp4", "ราคาขาย(4)", kMoney}, {"pro_sp5", "ราคาขาย(5)", kMoney},
        {"pro_rorder", "จำนวนต่ำสุดที่ต้องสั่งซื้อ", kMoney}, {"warn_term", "เวลารับประกัน", {}}};
    m_result->setColumns(columns);

    m_modes = new SearchModeBox(QStringLiteral(" ค้นหาโดย "), productRegisterModes(), QStringLiteral("Mode"), this);
    QGroupBox* sort = sortChoice(this, QStringLiteral(" จัด เรียงโดย  "),
                                 {{"SortName", "ชื่อ", &m_byName}, {"SortCode", "รหัส", &m_byCode},
                                  {"SortGroup", "กลุ่ม", &m_byGroup}});
    m_searchCaption = new QLabel(QStringLiteral("ชื่อ ที่ต้องการค้นหา"), this);
    m_searchCaption->setObjectName(QStringLiteral("SearchCaption"));
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("Edit1"));
    m_search->setMaxLength(50);

    auto button = [this](const char* name, const QString& caption) { return reportButton(this, name, caption); };
    m_process = button("ProcessButton", QStringLiteral("ประมวลผล"));
    m_print = button("PrintButton", QStringLiteral("พิมพ์"));
    m_export = button("ExportButton", QStringLiteral("Export CSV ข้อมูลสินค้าทั้งหมด"));
    m_barcode = button("BarcodeButton", QStringLiteral("Export ข้อมูลไปพิมพ์บาร์โค๊ด"));
    m_close = button("CloseButton", QStringLiteral("เลิก"));
    m_grid = resultGrid(this, "DBGrid1", m_result, false);
    m_grid->setMinimumSize(960, 360);
    fitResultColumns(m_grid, columns);

    auto* top = new QHBoxLayout;
    top->addWidget(m_modes);
    top->addWidget(sort);
    auto* search = new QHBoxLayout;
    search->addWidget(m_searchCaption);
    search->addWidget(m_search, 1);
    search->addWidget(m_process);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(m_export);
    buttons->addWidget(m_barcode);
    buttons->addWidget(m_close);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addLayout(search);
    lay->addLayout(buttons);
    lay->addWidget(m_grid, 1);

    connect(m_modes, &SearchModeBox::chosen, this, &Texport_product::ModeChosen);
    // Return only moves the focus to the process button; it does not read anything. In
    // Tfind_product_true the same key runs the search.
    connect(m_search, &QLineEdit::returnPressed, m_process, [this] { m_process->setFocus(); });
    connect(m_process, &QPushButton::clicked, this, &Texport_product::ProcessClick);
    connect(m_print, &QPushButton::clicked, this, &Texport_product::PrintClick);
    connect(m_export, &QPushButton::clicked, this, &Texport_product::ExportClick);
    connect(m_barcode, &QPushButton::clicked, this, &Texport_product::BarcodeClick);
    connect(m_close, &QPushButton::clicked, this, &Texport_product::closeWindow);
    connect(m_grid, &QTableView::clicked, this, &Texport_product::GridClick);
    // The first click of a double click also reaches GridClick, which puts the text of the clicked
    // column in the search box; GridDoubleClick then replaces it with the name.
    connect(m_grid, &QTableView::doubleClicked, this, &Texport_product::GridDoubleClick);
    tamra::ui::place(this, tamra::ui::Placement::FrameCentred);
}

// Opens the window with an empty grid. followRows comes after the clearing, and after the mode is
// chosen, because ModeChosen enables the print button.
void Texport_product::firstActivation() {
    m_modes->choose(0);
    m_result->clear();
    followRows();
    m_search->setFocus();
}

// Changes the caption but reads nothing, so the grid keeps the rows of the last run until
// ProcessClick. The index has to be a position in productRegisterModes.
void Texport_product::ModeChosen(int index) {
    m_searchCaption->setText(QString::fromUtf8(productRegisterModes()[size_t(index)].boxCaption));
    // Print can be enabled here without any rows, so PrintClick tests the row count before it
    // builds a report.
    m_print->setEnabled(true);
    m_search->setFocus();
}

ProductOrder Texport_product::order() const {
    // Name is the fallback, used also when no button is checked.
    return m_byCode->isChecked() ? ProductOrder::Code : m_byGroup->isChecked() ? ProductOrder::Group : ProductOrder::Name;
}

void Texport_product::ProcessClick() {
    // Mode, text and sort order are picked up only here. A click on another sort button therefore
    // shows its effect at the next run, not at once.
    tamra::reports::readWhole(*m_result, db(), productRegisterQuery(kind(), m_modes->mode(), m_search->text(), order()), this);
    followRows();
}

// Has to follow every change of m_result, as the buttons are not bound to the model.
void Texport_product::followRows() {
    const bool rows = m_result->rowCount() > 0;
    m_print->setEnabled(rows);
    m_export->setEnabled(rows);
    m_barcode->setEnabled(rows);
}

void Texport_product::GridClick(const QModelIndex& index) {
    if (!index.isValid())
        return;
    // Name and group are taken from their own columns; a click anywhere else, on a price for
    // example, gives the product code. The search mode stays as it was.
    const QString field = index.column() == 1 ? QStringLiteral("pro_name")
                          : index.column() == 2 ? QStringLiteral("pro_group")
                                                : QStringLiteral("pro_no");
    m_search->setText(m_result->value(index.row(), field).toString());
    m_search->setFocus();
}

void Texport_product::GridDoubleClick(const QModelIndex& index) {
    if (!index.isValid())
        return;
    // Takes the name whichever column was hit, and searches at once with the mode that is chosen.
    m_search->setText(m_result->value(index.row(), QStringLiteral("pro_name")).toString());
    ProcessClick();
}

std::unique_ptr<Report> Texport_product::buildReport() {
    ListLayout layout;
    layout.title = QStringLiteral("ทะเบียนสินค้า");
    layout.summary = true;
    // The widths add up to 195.9 mm, the full printable width. The first summed column starts at
    // 28 + 52 = 80 mm, which leaves room for the 30 mm that the sum caption needs. Of the prices
    // only the cost is summed.
    layout.columns = {{"pro_no", "รหัส", "pro_no", 28},
                      {"pro_name", "ชื่อ", "pro_name", 52},
                      {"m_pro_total", "จำนวนที่มี", "m_pro_total", 20, true, true},
                      {"pro_unit", "หน่วยนับ", "pro_unit", 16},
                      {"pro_bprice", "ราคาทุน", "pro_bprice", 20, true, true},
                      {"pro_sprice", "ราคาขาย", "pro_sprice", 20, true},
                      {"pro_sp2", "ราคาขาย2", "pro_sp2", 20, true},
                      {"pro_sp3", "ราคาขาย3", "pro_sp3", 19.9, true}};
    auto r = productListReport(layout, {});
    // Prints the rows already in the model without reading again, unlike TPoint::buildReport.
    setReportRows(*r, *m_result);
    return r;
}

void Texport_product::PrintClick() {
    if (m_result->rowCount() > 0)
        buildReport()->openPreview(this);
}

void Texport_product::ExportClick() {
    // Hands over the query of the last run, not the grid's rows, so the file is not limited to the
    // columns that the printed list shows.
    exportCsv(m_result->query(), QStringLiteral("รายการทะเบียนสินค้า.csv"), false);
}

QString Texport_product::barcodeFilePath() const {
    // The name is joined on directly, so AppPath has to end with a path separator.
    return shared().AppPath + QStringLiteral("Report_Barcode.csv");
}

void Texport_product::BarcodeClick() {
    std::vector<BarcodeRow> rows;
    // Goes by rowsRead, the rows the model has loaded. The price is pro_sprice; the other selling
    // prices are not written.
    for (int r = 0; r < m_result->rowsRead(); ++r)
        rows.push_back({m_result->value(r, QStringLiteral("pro_no")).toString(),
                        m_result->value(r, QStringLiteral("pro_name")).toString(),
                        m_result->value(r, QStringLiteral("pro_sprice")).toDouble()});
    const QByteArray bytes = barcodeListBytes(rows);
    // QSaveFile writes to a temporary file and puts it in place only at commit, so a failed write
    // leaves an earlier barcode file as it was.
    QSaveFile file(barcodeFilePath());
    // The order matters: each step runs only if the one before it succeeded. The text always holds
    // a heading, so empty bytes mean that the conversion gave nothing, and the file is then not
    // even opened. A short write counts as a failure too.
    const bool ok = !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                    file.commit();
    if (ok)
        tamra::ui::info(QStringLiteral("Export ข้อมูล TO : Report_Barcode.csv เรียบร้อยแล้ว..."), this);
    else
        tamra::ui::warning(QStringLiteral("ไม่สามารถดำเนินการได้..."), this);
}

} // namespace tamra::reports
