/*
 * Lists the parts used within a date range, with totals, two print layouts and a CSV export. One
 * class serves both windows: m_withNames picks the grid columns, the print layout and whether the
 * second report is offered. firstActivation copies the shared VAT settings, and the columns, the
 * query and the totals all follow that copy. ProcessClick fills m_result and works out m_totals,
 * which both showTotals and buildReport then display, so screen and paper carry the same figures.
 * The prints show the last run, not dates changed after it.
 */
#include "trpart_service.h"

#include "core/helpers.h"
#include "core/frames/reportwidgets.h"
#include "core/sharedstate.h"
#include "platform/placement.h"
#include "platform/report/mask.h"
#include "platform/report/report.h"

#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTime>
#include <QVBoxLayout>

namespace tamra::service {

using namespace tamra::report;

namespace {

// For the grid and the totals on screen. The print mask below has one digit place fewer before the
// decimal point and the same two decimals.
const QString kMoney = QStringLiteral("###,###,##0.00");
const QString kPrintMoney = QStringLiteral("##,###,##0.00");

// One column of a printed layout.
struct PrintColumn {
    // Names the printed item, and with "head_" or "sum_" in front also the column's heading and
    // its sum.
    const char* name;
    // UTF-8 text, decoded with fromUtf8 when the heading is made.
    const char* head;
    // The result column the values come from.
    const char* field;
    // In millimetres. Columns have no stored position; buildReport adds up the widths from the
    // left.
    double width;
    // Numbers are aligned right and get the print mask; other values are aligned left as they
    // come.
    bool number;
    bool summed; // in the row after the last line
};

// sumsRow decides whether the row of column sums is printed at all; without it the summed flags of
// the columns have no effect.
struct PrintLayout {
    bool landscape;
    bool sumsRow;
    std::vector<PrintColumn> columns;
};

// With names there is a single layout, and the number is ignored. Otherwise 2 picks the landscape
// list and any other number the portrait one. The layouts are static, so the returned reference
// stays valid after the call.
const PrintLayout& printLayout(bool withNames, int layout) {
    // The widths add up to 195.9, the width of portrait letter paper, 215.9, less two margins of
    // 10. A wider column has to take its space from another. The discount is a percentage, so it
    // is a number but is not summed.
    static const PrintLayout lines1{false,
                                    true,
                                    {{"serv_no", "เลขใบสำคัญ", "serv_no", 24, false, false},
                                     {"serv_date", "วันที่", "serv_date", 18, false, false},
                                     {"descrip", "รายการ", "DESCRIP", 49.9, false, false},
                                     {"qty", "จำนวน", "QTY", 14, true, true},
                                     {"tt_price", "เป็นเงิน", "tt_price", 20, true, true},
                                     {"disc", "ลด %", "DISC", 10, true, false},
                                     {"total_price", "รวม", "total_price", 20, true, true},
                                     {"total_rate_vat", "ภาษี", "total_rate_vat", 18, true, true},
                                     {"total_vat", "รวมสุทธิ", "total_vat", 22, true, true}}};
    // Landscape leaves 279.4 - 20 = 259.4, which these widths fill exactly. That makes room for
    // the customer number and a longer description.
    static const PrintLayout lines2{true,
                                    false,
                                    {{"serv_no", "เลขใบสำคัญ", "serv_no", 24, false, false},
                                     {"serv_date", "วันที่", "serv_date", 18, false, false},
                                     {"cust_no", "ลูกค้า", "cust_no", 24, false, false},
                                     {"descrip", "รายการ", "DESCRIP", 74.4, false, false},
                                     {"qty", "จำนวน", "QTY", 16, true, false},
                                     {"tt_price", "เป็นเงิน", "tt_price", 22, true, false},
                                     {"disc", "ลด %", "DISC", 12, true, false},
                                     {"total_price", "รวม", "total_price", 22, true, false},
                                     {"total_rate_vat", "ภาษี", "total_rate_vat", 22, true, false},
                                     {"total_vat", "รวมสุทธิ", "total_vat", 25, true, false}}};
    // Portrait again, 195.9 in all. The customer and technician names take the space that lines1
    // gives to the price, discount and tax columns.
    static const PrintLayout maker{false,
                                   true,
                                   {{"serv_no", "เลขใบสำคัญ", "serv_no", 24, false, false},
                                    {"serv_date", "วันที่", "serv_date", 18, false, false},
                                    {"cust_name", "ลูกค้า", "CUST_NAME", 40, false, false},
                                    {"maker_name", "ช่าง", "MAKER_NAME", 30, false, false},
                                    {"descrip", "รายการ", "DESCRIP", 49.9, false, false},
                                    {"qty", "จำนวน", "QTY", 14, true, true},
                                    {"total_vat", "รวมสุทธิ", "total_vat", 20, true, true}}};
    if (withNames)
        return maker;
    return layout == 2 ? lines2 : lines1;
}

} // namespace

PartsUsageWindow::PartsUsageWindow(bool withNames, QWidget* parent)
    : ReportFrame(parent), m_withNames(withNames) {
    setWindowTitle(QStringLiteral("รายการใช้งานอะไหล่"));
    m_result = new ResultModel(this);

    // Both dates start at today, so the first run covers a single day unless the user widens it.
    auto picker = [this](const char* name) {
        QDateEdit* d = reportDatePicker(this, name);
        d->setDate(QDate::currentDate());
        return d;
    };
    auto button = [this](const char* name, const QString& caption) { return reportButton(this, name, caption); };
    m_from = picker("DateTimePicker1");
    m_to = picker("DateTimePicker2");
    m_process = button("ProcessButton", QStringLiteral("&ประมวลผล"));
    m_report1 = button("Report1Button", QStringLiteral("รายงาน 1"));
    m_report2 = button("Report2Button", QStringLiteral("รายงาน 2"));
    m_export = button("ExportButton", QStringLiteral("Export CSV"));
    m_close = button("CloseButton", QStringLiteral("เ&ลิก"));

    m_grid = resultGrid(this, "DBGrid1", m_result, false);
    m_grid->setMinimumSize(960, 360);

    auto* totals = new QHBoxLayout;
    totals->addStretch();
    // Makes a caption and its value label as a pair, since showTotals shows or hides the two
    // together. The value starts at 0.00 and is aligned right.
    auto total = [this, totals](const char* name, const QString& caption) {
        TotalLine t{new QLabel(caption, this), new QLabel(QStringLiteral("0.00"), this)};
        t.caption->setObjectName(QString::fromLatin1(name) + QStringLiteral("Caption"));
        t.value->setObjectName(QString::fromLatin1(name));
        t.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t.value->setMinimumWidth(90);
        t.value->setFrameShape(QFrame::StyledPanel);
        totals->addWidget(t.caption);
        totals->addWidget(t.value);
        totals->addSpacing(8);
        return t;
    };
    m_sum = total("Sum", QStringLiteral("รวม"));
    m_discount = total("Discount", QStringLiteral("ส่วนลดรวม"));
    m_afterDiscount = total("AfterDiscount", QStringLiteral("หลังหักส่วนลดรวม"));
    m_vat = total("Vat", QStringLiteral("ภาษี"));
    m_net = total("Net", QStringLiteral("รวมสุทธิ"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("ตั้งแต่วันที่"), this));
    top->addWidget(m_from);
    top->addWidget(new QLabel(QStringLiteral("ถึงวันที่"), this));
    top->addWidget(m_to);
    top->addWidget(m_process);
    top->addStretch();
    top->addWidget(m_report1);
    top->addWidget(m_report2);
    top->addWidget(m_export);
    top->addWidget(m_close);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addWidget(m_grid, 1);
    lay->addLayout(totals);

    connect(m_process, &QPushButton::clicked, this, &PartsUsageWindow::ProcessClick);
    connect(m_report1, &QPushButton::clicked, this, &PartsUsageWindow::Report1Click);
    connect(m_report2, &QPushButton::clicked, this, &PartsUsageWindow::Report2Click);
    connect(m_export, &QPushButton::clicked, this, &PartsUsageWindow::ExportClick);
    connect(m_close, &QPushButton::clicked, this, &PartsUsageWindow::closeWindow);

    // The second layout exists only for the list without names. followRows repeats this condition,
    // since it sets the button's visibility again after each run.
    m_report2->setVisible(!withNames);
    // Both calls need the grid, the model and the five total labels made above. The VAT settings
    // have not been read yet, so this is a first setup that firstActivation does over.
    bindGrid();
    showTotals();
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(1, 1));
}

PartsUsageWindow::~PartsUsageWindow() = default;

// The two windows differ only in the flag they pass and in their object name.
Trpart_service::Trpart_service(QWidget* parent) : PartsUsageWindow(false, parent) {
    setObjectName(QStringLiteral("Trpart_service"));
}

Trpart_maker::Trpart_maker(QWidget* parent) : PartsUsageWindow(true, parent) {
    setObjectName(QStringLiteral("Trpart_maker"));
}

// The steps depend on their order: the pricing is worked out from the VAT settings, and the
// columns and totals from the pricing. Old rows are cleared before followRows looks at the row
// count, so the report buttons end up hidden and the export disabled.
void PartsUsageWindow::firstActivation() {
    setWindowTitle(QStringLiteral("รายการใช้งานอะไหล่"));
    m_haveVat = shared().HaveVat;
    m_pricing = partsPricing(m_haveVat, shared().VatType);
    bindGrid();
    m_result->clear();
    // Zero amounts still go through partsUsageTotals, because its result also says which of the
    // total lines are shown under this pricing.
    m_totals = partsUsageTotals(m_pricing, 0, 0);
    showTotals();
    followRows();
}

// Sets the model's columns and then fits the grid to them. It is called again once the pricing is
// known, as two of the field names in the list without names depend on it.
void PartsUsageWindow::bindGrid() {
    std::vector<ReportColumn> columns;
    if (m_withNames) {
        // The last three columns, from index 7 on, are hidden below but stay in the model:
        // ProcessClick adds up total_price and Total_rate_vat from them.
        columns = {{"serv_no", "เลขใบสำคัญ", {}},    {"serv_date", "วันที่", {}},
                   {"CUST_NAME", "ลูกค้า", {}},       {"MAKER_NAME", "ชื่อช่าง", {}},
                   {"descrip", "รายการสินค้า", {}},   {"qty", "จำนวน", kMoney},
                   {"Total_vat", "รวมสุทธิ", kMoney}, {"TT_price", "เป็นเงิน", kMoney},
                   {"total_price", "รวม", kMoney},  {"Total_rate_vat", "มูลค่าภาษี", kMoney}};
    } else {
        // Index 5, the u_name column, is hidden below by its position, so a column added before it
        // would move that index.
        columns = {{"serv_no", "เลขใบสำคัญ", {}},
                   {"serv_date", "วันที่", {}},
                   {"cust_no", "ลูกค้า", {}},
                   {"descrip", "รายการสินค้า", {}},
                   {"qty", "จำนวน", kMoney},
                   {"u_name", "หน่วยนับ", {}},
                   {partsAmountField(m_pricing), "เป็นเงิน", kMoney},
                   {"disc", "ลด%", kMoney},
                   {"total_price", "รวม", kMoney},
                   {"Total_rate_vat", "มูลค่าภาษี", kMoney},
                   {partsNetField(m_pricing), "รวมสุทธิ", kMoney}};
    }
    // Numbers, job numbers, dates and codes keep the width their text needs; the names and
    // descriptions share the rest.
    const QFontMetrics fm(m_grid->font());
    QHeaderView* header = m_grid->horizontalHeader();
    std::vector<int> widths;
    for (const ReportColumn& c : columns) {
        // The mask is tested first, so every masked column is measured by the same sample number.
        // The field names are compared with regard to case, so the lists above must spell serv_no,
        // serv_date and cust_no in lower case to get a fixed width.
        const QString sample = !c.mask.isEmpty()                        ? QStringLiteral("000,000.00")
                               : c.field == QStringLiteral("serv_no")   ? QStringLiteral("S0000000000")
                               : c.field == QStringLiteral("serv_date") ? QStringLiteral("00/00/0000")
                               : c.field == QStringLiteral("cust_no")   ? QStringLiteral("C000000000")
                                                                        : QString();
        // The wider of sample and title counts, plus 16 pixels of room, so a long title is not cut
        // off above short values. Width 0 marks a column that stretches.
        widths.push_back(sample.isEmpty()
                             ? 0
                             : std::max(fm.horizontalAdvance(sample), fm.horizontalAdvance(c.title)) + 16);
    }
    // The count, like the widths, is taken before the move, after which the contents of columns
    // can no longer be relied on.
    const int count = int(columns.size());
    m_result->setColumns(std::move(columns));
    // Runs after setColumns because the header can set a resize mode only for a section that
    // exists.
    for (int c = 0; c < count; ++c) {
        m_grid->setColumnHidden(c, m_withNames ? c >= 7 : c == 5);
        if (widths[size_t(c)] > 0) {
            header->setSectionResizeMode(c, QHeaderView::Fixed);
            header->resizeSection(c, widths[size_t(c)]);
        } else {
            header->setSectionResizeMode(c, QHeaderView::Stretch);
        }
    }
}

// Uses the pricing stored at activation and not the shared settings, so that the query and the
// totals agree with the columns already in the grid.
void PartsUsageWindow::ProcessClick() {
    PartsUsageSearch s;
    s.fromKey = DateKeyFromDate(m_from->date());
    s.toKey = DateKeyFromDate(m_to->date());
    s.haveVat = m_haveVat;
    s.pricing = m_pricing;
    s.withNames = m_withNames;
    runInto(*m_result, PartsUsageQuery(kind(), s), true);
    double amounts = 0, vat = 0;
    for (int r = 0; r < m_result->rowCount(); ++r) {
        amounts += m_result->value(r, "total_price").toDouble();
        vat += m_result->value(r, "Total_rate_vat").toDouble();
    }
    // Turns the two sums into the five figures and their visibility according to the pricing.
    m_totals = partsUsageTotals(m_pricing, amounts, vat);
    showTotals();
    followRows();
}

// The first and last lines are shown in every case; the three between them follow the flags in
// m_totals. A hidden line gets its text too, so nothing old shows when it reappears.
void PartsUsageWindow::showTotals() {
    const auto show = [](const TotalLine& t, double value, bool visible) {
        t.value->setText(formatFloat(value, kMoney));
        t.caption->setVisible(visible);
        t.value->setVisible(visible);
    };
    show(m_sum, m_totals.sum, true);
    show(m_discount, m_totals.discount, m_totals.showDiscount);
    show(m_afterDiscount, m_totals.afterDiscount, m_totals.showAfterDiscount);
    show(m_vat, m_totals.vat, m_totals.showVat);
    show(m_net, m_totals.net, true);
}

// Without rows the report buttons disappear, while the export button stays in place but disabled.
void PartsUsageWindow::followRows() {
    const bool rows = m_result->rowCount() > 0;
    m_report1->setVisible(rows);
    m_report2->setVisible(rows && !m_withNames);
    m_export->setEnabled(rows);
}

// Lays out the current rows and totals without running the query again, so it belongs after
// ProcessClick. The layout number matters only for the list without names.
std::unique_ptr<Report> PartsUsageWindow::buildReport(int layout) {
    const PrintLayout& design = printLayout(m_withNames, layout);
    auto r = std::make_unique<Report>();
    r->title = QStringLiteral("รายการใช้งานอะไหล่");
    r->page = PageSetup::letter().withMargins(10, 10, 10, 10);
    // The orientation must be set before the width is taken from pageSize: portrait gives 215.9 -
    // 20 = 195.9 and landscape 279.4 - 20 = 259.4.
    r->page.landscape = design.landscape;
    const double width = r->page.pageSize().width() - 20;
    const Font head{QStringLiteral("Angsana New"), 18, true};
    const Font body{QStringLiteral("Angsana New"), 12, false};

    Band& h = r->addBand(BandKind::PageHeader, 20);
    h.text("title", {0, 0, width, 9}, QStringLiteral("รายการใช้งานอะไหล่"))
        .withFont(head)
        .withAlign(Align::Center);
    h.text("printed", {width - 60, 2, 60, 6},
           DateToThaiText(QDate::currentDate()) + QStringLiteral(" ") +
               QTime::currentTime().toString(QStringLiteral("hh:mm:ss")))
        .withFont(body)
        .withAlign(Align::Right);
    Band& d = r->addBand(BandKind::Detail, 6);
    double left = 0;
    // Heading and value share the running left edge. In the first layout the description starts at
    // 24 + 18 = 42 and the quantity at 42 + 49.9 = 91.9.
    for (const PrintColumn& c : design.columns) {
        const QString name = QString::fromLatin1(c.name);
        const Align align = c.number ? Align::Right : Align::Left;
        h.text(QStringLiteral("head_") + name, {left, 12, c.width, 6}, QString::fromUtf8(c.head))
            .withFont(body)
            .withAlign(align);
        Item& it = d.field(name, {left, 0, c.width, 6}, QString::fromLatin1(c.field))
                       .withFont(body)
                       .withAlign(align);
        if (c.number)
            it.withMask(kPrintMoney);
        left += c.width;
    }
    h.hline("head_line", 0, 19, width);

    if (design.sumsRow) {
        Band& sums = r->addBand(BandKind::Summary, 8);
        sums.hline("sums_line", 0, 0.5, width);
        sums.text("sums_caption", {0, 1, 24, 6}, QStringLiteral("รวม ")).withFont(body);
        // The edge starts again from 0 and moves on past columns that are not summed as well;
        // otherwise each sum would slip to the left of its column.
        left = 0;
        for (const PrintColumn& c : design.columns) {
            if (c.summed)
                sums.sum(QStringLiteral("sum_") + QString::fromLatin1(c.name), {left, 1, c.width, 6},
                         QString::fromLatin1(c.field))
                    .withMask(kPrintMoney)
                    .withFont(body)
                    .withAlign(Align::Right);
            left += c.width;
        }
    }

    // A band of its own after the row of sums, if there is one. Its height of 32 fits all five
    // lines and is set again below once the visible ones are known.
    Band& t = r->addBand(BandKind::Summary, 32);
    t.hline("totals_line", width - 80, 0.5, 80);
    // The figures come from m_totals rather than from sums made by the report, with the same
    // visibility flags as on screen.
    const struct {
        const char* name;
        const char* caption;
        double value;
        bool visible;
    } totals[] = {
        {"totals_sum", "รวม", m_totals.sum, true},
        {"totals_discount", "ส่วนลดรวม", m_totals.discount, m_totals.showDiscount},
        {"totals_after_discount", "หลังส่วนลดรวม", m_totals.afterDiscount, m_totals.showAfterDiscount},
        {"totals_vat", "ภาษี", m_totals.vat, m_totals.showVat},
        {"totals_net", "รวมสุทธิ", m_totals.net, true}};
    double top = 1;
    // A hidden line is still added, at the place the next visible one will take, but it does not
    // move top on and so leaves no gap.
    for (const auto& line : totals) {
        const QString name = QString::fromLatin1(line.name);
        t.text(name + QStringLiteral("_caption"), {width - 80, top, 40, 6}, QString::fromUtf8(line.caption))
            .withFont(body)
            .hidden(!line.visible);
        t.text(name, {width - 40, top, 40, 6}, formatFloat(line.value, kPrintMoney))
            .withFont(body)
            .withAlign(Align::Right)
            .hidden(!line.visible);
        if (line.visible) // the shown lines follow one another
            top += 6;
    }
    // With all five lines top ends at 1 + 5 * 6 = 31 and the height is 32; with three lines it is
    // 1 + 18 + 1 = 20.
    t.height = top + 1;

    Band& f = r->addBand(BandKind::PageFooter, 8);
    f.hline("foot_line", 0, 0.5, width);
    f.pageNumber("page", {0, 1, 40, 6}, QStringLiteral("หน้า %1")).withFont(body);

    setReportRows(*r, *m_result);
    return r;
}

void PartsUsageWindow::Report1Click() {
    buildReport(1)->openPreview(this);
}

// Can be reached only in the list without names, where followRows shows this button, so 2 means
// the landscape layout here.
void PartsUsageWindow::Report2Click() {
    buildReport(2)->openPreview(this);
}

// Hands over the query kept in the model, so the export follows the last run and not the date
// fields.
void PartsUsageWindow::ExportClick() {
    exportCsv(m_result->query(), QStringLiteral("รายการใช้อะไหล่.csv"), false);
}

} // namespace tamra::service
