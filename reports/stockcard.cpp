/*
 * Shows the stock movements of a product over a period with the opening and closing balances, and
 * previews, prints or exports them. A run has buildStockCardTable work from the main database into
 * the work database, then reads the stock card view into m_result, which feeds both the grid and
 * the printed report. The CSV export runs the view again on the work database instead. m_range and
 * m_totals keep the values of the last run, so the report header agrees with its rows even after
 * the inputs have been changed.
 */
#include "reports/stockcard.h"

#include "core/frames/reportwidgets.h"
#include "platform/placement.h"
#include "core/helpers.h"
#include "core/settings.h"
#include "core/sharedstate.h"
#include "platform/messages.h"
#include "platform/report/mask.h"
#include "platform/report/report.h"
#include "registers/registerrows.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tamra::reports {

using namespace tamra::report;

namespace {

// The register's list as an editable box reads it: its shown texts are the texts to edit.
class EditableList : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // An editable combo box reads its items through EditRole, so that role is answered with the
    // source's display text. Every other role passes through unchanged.
    QVariant data(const QModelIndex& index, int role) const override {
        return QIdentityProxyModel::data(index, role == Qt::EditRole ? Qt::DisplayRole : role);
    }
};

const QString kMask = QStringLiteral("##,###,##0.00");
const QString kPrintMask = QStringLiteral("###,###,##0.00");
const QString kTitle = QStringLiteral("รายงานสินค้าและวัตถุดิบ");
const QString kCsvFile = QStringLiteral("รายงานสินค้าและวัตถุดิบคงเหลือ.csv");

// The order matters: the constructor shows the columns before kFirstHiddenColumn and hides the
// rest. Those with a mask are numbers, the others are shown without one.
std::vector<ReportColumn> gridColumns() {
    return {{"Inv_No", "เลขใบสำคัญ", {}},   {"Inv_Date", "วันที่", {}},  {"Inv_Time", "เวลา", {}},
            {"Cust_Name", "ชื่อ", {}},       {"Pro_No", "รหัสสินค้า", {}}, {"Pro_Name", "ชื่อสินค้า", {}},
            {"min", "เข้า", kMask},          {"mout", "ออก", kMask},     {"mbalance", "คงเหลือ", kMask},
            {"Price", "เป็นเงิน", kMask},     {"Due_Date", "วันครบชำระ", {}}, {"Cust_No", "ลูกค้า", {}},
            {"Pro_Qty", "จำนวน", kMask}};
}
// The index of Due_Date in gridColumns(), which hides Due_Date, Cust_No and Pro_Qty. Adding or
// removing a column before Due_Date means changing this number too.
constexpr int kFirstHiddenColumn = 10;

} // namespace

TrStock_Card::TrStock_Card(QWidget* parent) : ReportFrame(parent) {
    setObjectName(QStringLiteral("TrStock_Card"));
    setWindowTitle(QStringLiteral("รายงานสินค้าและวัตถุดิบ "));
    m_result = new ResultModel(this);
    m_result->setColumns(gridColumns());

    m_from = reportDatePicker(this, "DateTimePicker1");
    m_to = reportDatePicker(this, "DateTimePicker2");
    const QDate today = QDate::currentDate();
    m_from->setDate(monthEdge(today, false));
    m_to->setDate(monthEdge(today, true));
    // Called after both dates have their defaults, so that setting them does not set off the link
    // between the two pickers.
    followFromDate(m_from, m_to);

    m_product = new QComboBox(this);
    m_product->setObjectName(QStringLiteral("ComboBox1"));
    m_product->setEditable(true);
    // Pressing Enter on a typed code would otherwise try to insert it into the list, which is to
    // hold the register's codes only.
    m_product->setInsertPolicy(QComboBox::NoInsert);
    m_product->setMinimumWidth(220);
    m_product->lineEdit()->setMaxLength(15);
    // The register's codes, read a page at a time as the list is scrolled.
    m_products = new tamra::registers::RegisterListModel(db(), QStringLiteral("product"), {QStringLiteral("pro_no")},
                                                         this);
    try {
        m_products->setOrder(0);
    } catch (const tamra::db::DbError&) {
        // An empty list; a code may still be typed.
    }
    auto* list = new EditableList(this);
    list->setSourceModel(m_products);
    m_product->setModel(list);
    // Giving a combo box a model selects its first row, so the choice and the text are cleared and
    // the window opens with no product picked.
    m_product->setCurrentIndex(-1);
    m_product->setEditText(QString());

    auto button = [this](const char* name, const QString& caption) { return reportButton(this, name, caption); };
    m_process = button("ProcessButton", QStringLiteral("ประมวลผล"));
    m_preview = button("PreviewButton", QStringLiteral("ดู"));
    m_print = button("PrintButton", QStringLiteral("พิมพ์"));
    m_export = button("ExportButton", QStringLiteral("Export CSV"));
    m_close = button("CloseButton", QStringLiteral("เลิก"));

    m_grid = resultGrid(this, "DBGrid1", m_result, false);
    m_grid->setMinimumSize(900, 360);
    fitResultColumns(m_grid, gridColumns());
    for (int c = kFirstHiddenColumn; c < m_result->columnCount(); ++c)
        m_grid->setColumnHidden(c, true);

    auto balance = [this](const char* name) {
        auto* l = new QLabel(QStringLiteral("0.00"), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(110);
        l->setFrameShape(QFrame::StyledPanel);
        return l;
    };
    m_opening = balance("Opening");
    m_closing = balance("Closing");

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("เริ่มต้น"), this));
    top->addWidget(m_from);
    top->addWidget(new QLabel(QStringLiteral("สิ้นสุด"), this));
    top->addWidget(m_to);
    top->addWidget(new QLabel(QStringLiteral("เลือกรหัสสินค้าที่ต้องการ"), this));
    top->addWidget(m_product);
    top->addWidget(m_process);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_preview);
    buttons->addWidget(m_print);
    buttons->addWidget(m_export);
    buttons->addWidget(m_close);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(new QLabel(QStringLiteral("ยอดยกมา"), this));
    bottom->addWidget(m_opening);
    bottom->addSpacing(12);
    bottom->addWidget(new QLabel(QStringLiteral("ยอดคงเหลือ"), this));
    bottom->addWidget(m_closing);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addLayout(buttons);
    lay->addWidget(m_grid, 1);
    lay->addLayout(bottom);

    connect(m_process, &QPushButton::clicked, this, &TrStock_Card::BuildStockCardTable);
    connect(m_preview, &QPushButton::clicked, this, &TrStock_Card::PreviewClick);
    connect(m_print, &QPushButton::clicked, this, &TrStock_Card::PrintClick);
    connect(m_export, &QPushButton::clicked, this, &TrStock_Card::ExportClick);
    connect(m_close, &QPushButton::clicked, this, &TrStock_Card::closeWindow);
    connect(m_grid, &QTableView::clicked, this, &TrStock_Card::GridClick);

    // The window opens even when this fails. If the work database cannot be opened, m_work stays
    // null and both the run and the export return early. If only the settings read fails, m_work
    // is already set and runs go on with the balance mode of an empty setting.
    try {
        m_work = openWorkDatabase();
        m_balanceMode = balanceModeOf(tamra::settings::readSorvigsys(db()).text("PACK"));
    } catch (const tamra::db::DbError& e) {
        m_balanceMode = balanceModeOf(QString());
        showRunFailure(e, this);
    }
    followRows();
    tamra::ui::place(this, tamra::ui::Placement::FrameCentred);
}

TrStock_Card::~TrStock_Card() {
    // The destructor body runs before the members are destroyed, whereas m_result is a child of
    // this widget and is deleted only later, by the base class. Without this call it would outlive
    // m_work.
    m_result->clear(); // its reader goes before the work database closes
}

// Takes the inputs into m_range, empties the old result, builds the work table and reads the view.
// Totals and rows are cleared together on failure, so the balances on screen never belong to rows
// that are not there.
void TrStock_Card::BuildStockCardTable() {
    m_range.code = m_product->currentText();
    m_range.fromDate = DateToThaiText(m_from->date());
    m_range.toDate = DateToThaiText(m_to->date());
    m_totals = {};
    // Releases the model's reader on the work database before the new run uses that database.
    m_result->clear();
    showTotals();
    followRows();
    if (!m_work)
        return;
    // Override cursors are stacked, so this one needs exactly one restore: in the handler if the
    // run fails, otherwise right after the try block.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // With the button hidden, a second click cannot start another run meanwhile. Both the failure
    // branch and the normal end show it again.
    m_process->hide();
    try {
        // The progress object lives only inside the try block, so it is gone before a failure is
        // shown or the view is read.
        RunProgress progress(this, QStringLiteral("ประมวลผล"));
        m_totals = buildStockCardTable(db(), *m_work, m_range, &progress);
    } catch (const tamra::db::DbError& e) {
        m_totals = {};
        m_result->clear();
        m_process->show();
        QApplication::restoreOverrideCursor();
        showTotals();
        followRows();
        showRunFailure(e, this);
        return;
    }
    QApplication::restoreOverrideCursor();
    // The view takes the opening balance as an argument, so it can be composed only once the run
    // has filled m_totals.
    const tamra::ReportQuery view = stockCardView(m_balanceMode, m_totals.opening);
    if (!tamra::reports::readWhole(*m_result, *m_work, view, this))
        m_totals = {};
    m_process->show();
    showTotals();
    followRows();
}

void TrStock_Card::showTotals() {
    m_opening->setText(formatFloat(m_totals.opening, kMask));
    m_closing->setText(formatFloat(m_totals.closing, kMask));
}

// Nothing ties this to the model's signals, so it has to be called after each change to m_result,
// as the constructor and the run do.
void TrStock_Card::followRows() {
    const bool rows = m_result->rowCount() > 0;
    m_preview->setEnabled(rows);
    m_print->setEnabled(rows);
    m_export->setEnabled(rows);
}

// Only fills the product box for the next run. The rows shown and m_range stay as they are until
// the process button is pressed.
void TrStock_Card::GridClick(const QModelIndex& index) {
    if (index.isValid())
        m_product->setEditText(m_result->value(index.row(), QStringLiteral("Pro_No")).toString());
}

// Builds a fresh report from the rows in m_result and the range and totals of the last run. The
// header box and the detail rows share cols, so a changed column position moves titles, fields and
// rules together.
std::unique_ptr<Report> TrStock_Card::buildReport() {
    auto r = std::make_unique<Report>();
    r->title = kTitle;
    const double margin = inches(0.39);
    r->page = PageSetup::letter().withMargins(margin, margin, margin, margin);
    // Positions inside a band count from the left margin, so width is also the right edge of the
    // box and the last entry of cols.
    const double width = r->page.pageSize().width() - 2 * margin;
    const Font body{QStringLiteral("EucrosiaUPC"), 14, false};
    const Font head{QStringLiteral("EucrosiaUPC"), 18, true};

    // The columns of the ruled box: number, date, receipts, issues, balance, remark.
    const double cols[] = {0, 34, 60, 88, 116, 146, width};
    // The text area of column c, inset by 1 on each side to keep clear of the rules. Column 1 runs
    // from 34 to 60, so its text starts at 35 and is 24 wide.
    auto cell = [&cols](int c, double top, double h) { return QRectF(cols[c] + 1, top, cols[c + 1] - cols[c] - 2, h); };

    Band& h = r->addBand(BandKind::PageHeader, 78);
    h.text("title", {0, 0, width, 9}, kTitle).withFont(head).withAlign(Align::Center);
    h.text("printed", {width - 60, 0, 40, 7}, DateToThaiText(QDate::currentDate())).withFont(body).withAlign(Align::Right);
    h.pageNumber("page", {width - 20, 0, 20, 7}, QStringLiteral("หน้า %1")).withFont(body).withAlign(Align::Right);
    h.text("tax_month", {0, 10, 120, 7}, taxMonthLine(m_range.fromDate, m_range.toDate)).withFont(body);
    h.text("operator", {0, 17, 130, 7},
           QStringLiteral("ชื่อผู้ประกอบการ ...........................................................")).withFont(body);
    h.text("establishment", {0, 24, 130, 7}, QStringLiteral("ชื่อสถานประกอบการ  ")).withFont(body);
    h.text("product", {0, 31, 130, 7}, QStringLiteral("ชื่อสินค้า/วัตถุดิบ")).withFont(body);
    h.text("kind_size", {0, 38, 130, 7},
           QStringLiteral("ชนิด/ขนาด   .....................................        ปริมาณนับ    .................")).withFont(body);
    h.text("unit", {100, 37, 30, 7}, QString()).withFont(body);
    h.text("tax_id_caption", {132, 10, width - 132, 7}, QStringLiteral("เลขประจำตัวผู้เสียภาษี")).withFont(body);
    h.text("tax_id", {132, 17, width - 132, 7}, QString()).withFont(body);
    h.text("branch_caption", {132, 24, width - 132, 7}, QStringLiteral("สำนักงานใหญ่     สาขาที่")).withFont(body);
    h.text("branch", {170, 24, width - 170, 7}, shared().StartOfficeNo).withFont(body);
    // The ruled box of titles and the row brought forward.
    const double boxTop = 47;
    h.frame("titles_box", {0, boxTop, width, 22});
    // Divides the box at 62: the titles lie above, and the row brought forward takes the remaining
    // 7 down to 69.
    h.hline("titles_rule", 0, boxTop + 15, width);
    // Lies under the shared quantity heading, across the receipts, issues and balance columns from
    // 60 to 146.
    h.hline("quantity_rule", cols[2], boxTop + 7.5, cols[5] - cols[2]);
    // Rules 3 and 4 separate the three quantity columns, so they start below the shared heading at
    // 54.5 and run 14.5. The others start at 47 and run 22; all of them end at 69.
    for (int c = 1; c < 6; ++c)
        h.vline(QStringLiteral("titles_v%1").arg(c), cols[c], c == 3 || c == 4 ? boxTop + 7.5 : boxTop, c == 3 || c == 4 ? 14.5 : 22);
    h.text("head_number", cell(0, boxTop + 4, 7), QStringLiteral("เลขใบสำคัญ")).withFont(body).withAlign(Align::Center);
    h.text("head_date", cell(1, boxTop + 4, 7), QStringLiteral("วัน เดือน ปี")).withFont(body).withAlign(Align::Center);
    h.text("head_quantity", {cols[2], boxTop, cols[5] - cols[2], 7}, QStringLiteral("ปริมาณสินค้า วัตถุดิบ"))
        .withFont(body)
        .withAlign(Align::Center);
    h.text("head_in", cell(2, boxTop + 8, 7), QStringLiteral("รับ")).withFont(body).withAlign(Align::Center);
    h.text("head_out", cell(3, boxTop + 8, 7), QStringLiteral("จ่าย")).withFont(body).withAlign(Align::Center);
    h.text("head_balance", cell(4, boxTop + 8, 7), QStringLiteral("คงเหลือ")).withFont(body).withAlign(Align::Center);
    h.text("head_remark", cell(5, boxTop + 4, 7), QStringLiteral("หมายเหตุ")).withFont(body).withAlign(Align::Center);
    // The row brought forward is part of the page header, not a data row: it shows the first date
    // of the range and the opening balance of the last run.
    h.text("forward_date", cell(1, boxTop + 15, 7), m_range.fromDate).withFont(body).withAlign(Align::Center);
    h.text("forward_balance", cell(4, boxTop + 15, 7), formatFloat(m_totals.opening, kPrintMask))
        .withFont(body)
        .withAlign(Align::Right);
    h.text("forward_remark", cell(5, boxTop + 15, 7), QStringLiteral("ยอดยกมา")).withFont(body);
    // The product name and unit come from the report's rows, so they are filled in at print time.
    // The items are looked up by the names given above, which must stay the same.
    h.beforePrint = [](BandContext& c) {
        c.item("product").text = QStringLiteral("ชื่อสินค้า/วัตถุดิบ  ") + c.value("Pro_Name").toString();
        c.item("unit").text = c.value("Pro_Unit").toString();
        return true;
    };

    Band& d = r->addBand(BandKind::Detail, 7);
    d.field("Inv_No", cell(0, 0, 7), "Inv_No").withFont(body);
    d.field("Inv_Date", cell(1, 0, 7), "Inv_Date").withFont(body).withAlign(Align::Center);
    d.field("min", cell(2, 0, 7), "min").withFont(body).withAlign(Align::Right).withMask(kPrintMask);
    d.field("mout", cell(3, 0, 7), "mout").withFont(body).withAlign(Align::Right).withMask(kPrintMask);
    d.field("mbalance", cell(4, 0, 7), "mbalance").withFont(body).withAlign(Align::Right).withMask(kPrintMask);
    d.field("Cust_Name", cell(5, 0, 7), "Cust_Name").withFont(body);
    // These rules are as tall as the band, so they join from row to row into unbroken lines. In
    // the loop, c = 6 is the right edge of the box.
    d.vline("detail_left", 0, 0, 7);
    for (int c = 1; c < 7; ++c)
        d.vline(QStringLiteral("detail_v%1").arg(c), cols[c], 0, 7);

    Band& f = r->addBand(BandKind::PageFooter, 4);
    // Closes the ruled columns at the foot of the page.
    f.hline("foot_line", 0, 0, width);

    setReportRows(*r, *m_result);
    // The business name and tax number are read from the settings when the report is prepared, not
    // when it is built. The lambda holds this, so the window must still exist at that point.
    r->prepare = [this](Report& rep) {
        const tamra::settings::Row s = tamra::settings::readSorvigsys(db());
        Band* header = rep.band(BandKind::PageHeader);
        header->find(QStringLiteral("establishment"))->text = QStringLiteral("ชื่อสถานประกอบการ  ") + s.text("OF_NAME");
        header->find(QStringLiteral("tax_id"))->text = s.text("OF_TAXID");
        return true;
    };
    return r;
}

void TrStock_Card::PreviewClick() {
    if (m_result->rowCount() > 0)
        buildReport()->openPreview(this);
}

void TrStock_Card::PrintClick() {
    if (m_result->rowCount() > 0)
        buildReport()->print();
}

void TrStock_Card::ExportClick() {
    if (!m_work)
        return;
    // Reads the work table again with the balance mode and opening balance used for the grid, so
    // the file follows the last run rather than the current inputs.
    exportWorkCsv(*m_work, stockCardView(m_balanceMode, m_totals.opening), csvPath(kCsvFile), this);
}

} // namespace tamra::reports
