/*
 * Lists the product lines bought or sold in a date range, narrows them to one clicked value,
 * totals them and prints them in three layouts. run() loads the lines into the result model and
 * then calls applyFilter, which rebuilds the list of shown row numbers and the totals from it. The
 * total labels and buildReport both rely on that list and those totals, so each load must be
 * followed by applyFilter. Choosing another kind or order after the first processing loads again,
 * while a filter change only hides or shows rows already read.
 */
#include "reports/directclient.h"

#include "core/frames/reportwidgets.h"
#include "core/helpers.h"
#include "platform/placement.h"
#include "platform/report/mask.h"
#include "platform/report/report.h"
#include "platform/sqldialect.h"
#include "reports/reportcontrols.h"
#include "service/reports/tmaker_percent.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace tamra::reports {

using namespace tamra::report;
using tamra::service::fixedUnits;

namespace {

// Used for the three total labels and the printed totals; kNumber serves the price column and the
// printed line figures.
const QString kTotal = QStringLiteral("##,###,##0.00");
const QString kNumber = QStringLiteral("###,###,##0.00");

// The columns a click narrows by, with the caption in front of the value.
struct NarrowColumn {
    // Plain ASCII name of a result column, read with fromLatin1; the Thai caption beside it has to
    // go through fromUtf8.
    const char* field;
    const char* caption;
};
// GridClick uses the clicked column's number as the index here, so the entries must keep the order
// of the columns set in the TrPro constructor. A click on column 2, for example, narrows by
// inv_no.
const NarrowColumn kNarrow[] = {{"pro_no", "รหัสสินค้า ="}, {"Pro_Name", "ชื่อสินค้า ="}, {"inv_no", "เลขใบสำคัญ ="},
                                {"inv_Date", "วันที่ขาย ="}, {"Pro_Qty", "จำนวน ="},     {"Price", "ราคา ="}};

// Goes by the stored type and not by the content: a text such as "12" is not a number here.
bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

} // namespace

// Both joins are inner joins, so a line without a matching product or header does not appear. The
// range is tested on the header's date, not on a date of the line.
ReportQuery ProductLinesQuery(tamra::db::DbKind kind, bool sales, const QString& fromKey, const QString& toKey,
                              ProductLinesOrder order) {
    const QString lines = sales ? QStringLiteral("invoice1") : QStringLiteral("order1");
    const QString header = sales ? QStringLiteral("invoice") : QStringLiteral("order0");
    // The same key expression is selected as FInv_Date, which the date order then sorts by.
    const QString key = tamra::sql::dateKey(kind, QStringLiteral("h.inv_date"));
    ReportQuery q;
    q.sql = QStringLiteral("SELECT p.pro_no AS pro_no, p.pro_name AS \"Pro_Name\", l.pro_qty AS \"Pro_Qty\", "
                           "l.total AS \"Price\", l.tax AS tax, l.inv_no AS inv_no, h.inv_date AS \"inv_Date\", "
                           "%1 AS \"FInv_Date\" FROM product p JOIN %2 l ON l.pro_no = p.pro_no JOIN %3 h ON "
                           "h.inv_no = l.inv_no WHERE %4 IN (?, ?) AND ")
                .arg(key, lines, header, tamra::sql::substr(kind, QStringLiteral("h.inv_no"), 5, 1)) +
            tamra::dateKeyBetween(kind, QStringLiteral("h.inv_date"));
    // The order must follow the question marks: two kind digits first, then the two date keys.
    // Sales bind "1", "2", from, to; purchases bind "3", "4", from, to.
    q.params << (sales ? QStringLiteral("1") : QStringLiteral("3")) << (sales ? QStringLiteral("2") : QStringLiteral("4"))
             << fromKey << toKey;
    // Indexed by the value of ProductLinesOrder, so the entries must keep the order of the enum
    // and a new value needs an entry. Dates run newest first, codes and names ascending.
    static const char* const orders[] = {"\"FInv_Date\" DESC", "p.pro_no", "p.pro_name"};
    q.sql += QStringLiteral(" ORDER BY ") + QString::fromLatin1(orders[int(order)]);
    return q;
}

// One numeric side is enough for a comparison as numbers. The number 5 then matches the text
// "5.0", while a text that does not convert matches no number. The comparison is exact, without a
// tolerance.
bool LineFilter::matches(const QVariant& v) const {
    if (isNumber(value) || isNumber(v)) {
        bool a = false, b = false;
        const double x = value.toDouble(&a), y = v.toDouble(&b);
        return a && b && x == y;
    }
    return value.toString() == v.toString();
}

// The sums are kept as integers, so adding many lines gathers no floating-point error. The callers
// divide by 10000 for display.
ProductLineTotals productLineTotals(const ResultModel& result, const std::vector<int>& rows) {
    ProductLineTotals t;
    for (int r : rows) {
        t.quantity += fixedUnits(result.value(r, "Pro_Qty").toDouble());
        const QString number = result.value(r, "inv_no").toString();
        // A number shorter than five characters yields a null character, which equals none of the
        // digits below, so such a line adds to the quantity alone.
        const QChar digit = number.size() > 4 ? number.at(4) : QChar();
        const qint64 total = fixedUnits(result.value(r, "Price").toDouble());
        if (digit == QLatin1Char('1') || digit == QLatin1Char('3')) {
            t.amount += total;
        } else if (digit == QLatin1Char('2') || digit == QLatin1Char('4')) {
            // For kinds 2 and 4 the tax comes on top of the line total. A line of 100.00 with tax
            // 7.00 adds 1,070,000 units to the amount and 70,000 to the VAT.
            const qint64 vat = fixedUnits(result.value(r, "tax").toDouble());
            t.amount += total + vat;
            t.vat += vat;
        }
    }
    return t;
}

TrPro::TrPro(QWidget* parent) : ReportFrame(parent) {
    setObjectName(QStringLiteral("TrPro"));
    setWindowTitle(QStringLiteral("รายงานสินค้า"));
    m_result = new ResultModel(this);
    m_result->setColumns({{"pro_no", "รหัสสินค้า", {}},
                          {"Pro_Name", "ชื่อสินค้า", {}},
                          {"inv_no", "เลขที่ใบสำคัญ", {}},
                          {"inv_Date", "วันที่", {}},
                          {"Pro_Qty", "จำนวน", {}},
                          {"Price", "ราคา", kNumber}});
    m_from = reportDatePicker(this, "DateTimePicker1");
    m_to = reportDatePicker(this, "DateTimePicker2");
    m_from->setDate(monthEdge(QDate::currentDate(), false));
    m_to->setDate(monthEdge(QDate::currentDate(), true));
    followFromDate(m_from, m_to);
    QGroupBox* kindBox =
        radioChoice(this, QStringLiteral(" สินค้าที่.....ในช่วงเวลาที่กำหนด "), m_kind, "Kind", {"ซื้อ", "ขาย"});
    QGroupBox* orderBox =
        radioChoice(this, QStringLiteral(" เรียงลำดับโดย "), m_order, "Order", {"วันที่", "รหัสสินค้า", "ชื่อสินค้า"});
    QGroupBox* filterBox = radioChoice(this, QStringLiteral(" กรองข้อมูล "), m_filterChoice, "Filter", {"กรอง", "ไม่กรอง"});
    // Button 0 means filter and button 1 means no filter. setChecked does not emit idClicked, so
    // it never runs FilterChosen by itself.
    m_filterChoice->button(1)->setChecked(true);
    auto* conditionBox = new QGroupBox(QStringLiteral(" เงื่อนไขในการกรอง "), this);
    auto* cl = new QHBoxLayout(conditionBox);
    m_filterCaption = new QLabel(QString::fromUtf8(kNarrow[0].caption), conditionBox);
    m_filterCaption->setObjectName(QStringLiteral("FilterCaption"));
    m_filterText = new QLineEdit(conditionBox);
    m_filterText->setObjectName(QStringLiteral("FilterText"));
    m_filterText->setReadOnly(true);
    cl->addWidget(m_filterCaption);
    cl->addWidget(m_filterText, 1);

    m_process = reportButton(this, "ProcessButton", QStringLiteral("ประมวลผล"));
    m_report1 = reportButton(this, "Report1Button", QStringLiteral(" รายงาน 1"));
    m_report2 = reportButton(this, "Report2Button", QStringLiteral("รายงาน 2"));
    m_summary = reportButton(this, "SummaryButton", QStringLiteral("สรุป"));
    m_close = reportButton(this, "CloseButton", QStringLiteral("เลิก"));
    for (QPushButton* b : {m_report1, m_report2, m_summary})
        b->setEnabled(false);
    m_quantityLabel = totalPanel(this, "QuantityTotal");
    m_vatLabel = totalPanel(this, "VatTotal");
    m_amountLabel = totalPanel(this, "AmountTotal");
    m_grid = resultGrid(this, "DBGrid1", m_result);
    m_grid->setMinimumSize(860, 320);

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("ช่วงเวลาเริ่มต้น"), this), 0, 0);
    top->addWidget(m_from, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("สิ้นสุด"), this), 0, 2);
    top->addWidget(m_to, 0, 3);
    top->addWidget(kindBox, 1, 0, 1, 2);
    top->addWidget(orderBox, 1, 2, 1, 2);
    top->addWidget(filterBox, 2, 0, 1, 2);
    top->addWidget(conditionBox, 2, 2, 1, 2);
    top->setColumnStretch(4, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(new QLabel(QStringLiteral("จำนวน / หน่วย :"), this));
    bottom->addWidget(m_quantityLabel);
    bottom->addWidget(new QLabel(QStringLiteral("ภาษี :"), this));
    bottom->addWidget(m_vatLabel);
    bottom->addWidget(new QLabel(QStringLiteral("รวมเงิน"), this));
    bottom->addWidget(m_amountLabel);
    stackReportPage(this, top, {m_process, m_report1, m_report2, m_summary, m_close}, m_grid, bottom);

    connect(m_process, &QPushButton::clicked, this, &TrPro::ProcessClick);
    // The three print buttons differ only in the layout number they pass. Each click builds a new
    // report from the rows shown at that moment.
    connect(m_report1, &QPushButton::clicked, this, [this] { buildReport(1)->openPreview(this); });
    connect(m_report2, &QPushButton::clicked, this, [this] { buildReport(2)->openPreview(this); });
    connect(m_summary, &QPushButton::clicked, this, [this] { buildReport(3)->openPreview(this); });
    connect(m_close, &QPushButton::clicked, this, &TrPro::closeWindow);
    // idClicked also fires when the button already checked is clicked again, so that click loads
    // the data once more.
    connect(m_kind, &QButtonGroup::idClicked, this, &TrPro::KindChosen);
    connect(m_order, &QButtonGroup::idClicked, this, &TrPro::OrderChosen);
    connect(m_filterChoice, &QButtonGroup::idClicked, this, &TrPro::FilterChosen);
    connect(m_grid, &QTableView::clicked, this, &TrPro::GridClick);
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(1, 1));
}

TrPro::~TrPro() = default;

// Restores the starting choices only until the first processing. After that the user's order,
// filter and enabled buttons stay as they are.
void TrPro::activation() {
    if (m_processed)
        return;
    m_order->button(0)->setChecked(true);
    m_filterChoice->button(1)->setChecked(true);
    for (QPushButton* b : {m_report1, m_report2, m_summary})
        b->setEnabled(false);
}

bool TrPro::sales() const {
    return m_kind->checkedId() == 1;
}

QString TrPro::kindText() const {
    return sales() ? QStringLiteral("สินค้าที่ ขาย ในช่วงเวลาที่กำหนด") : QStringLiteral("สินค้าที่ ซื้อ ในช่วงเวลาที่กำหนด");
}

// Shared by ProcessClick, KindChosen and OrderChosen. It reads dates, kind and order from the
// controls at the time of the call.
void TrPro::run() {
    const QString caption = QStringLiteral("รายงาน  ") + kindText() + QStringLiteral("  ");
    setWindowTitle(caption + QStringLiteral(" ...กำลังประมวลผล..."));
    m_process->hide();
    // kind() is the database kind and sales() the buy or sell choice. Without a checked order
    // button checkedId() is -1, which std::max turns into 0, the order by date; a negative index
    // must not reach the array of orders.
    runInto(*m_result,
            ProductLinesQuery(kind(), sales(), DateKeyFromDate(m_from->date()), DateKeyFromDate(m_to->date()),
                              ProductLinesOrder(std::max(0, m_order->checkedId()))),
            true);
    m_process->show();
    setWindowTitle(caption);
    // Row numbers from the previous load no longer fit the new rows, so the list is rebuilt. A
    // filter that was on stays on: after a change of kind, the same product code still narrows the
    // new lines.
    applyFilter(m_filterOn);
}

// Shows the rows the filter keeps (or every row) and totals them.
void TrPro::applyFilter(bool on) {
    // A filter without a field counts as off, so every row is shown whatever the caller asked for.
    m_filterOn = on && !m_filter.field.isEmpty();
    m_shown.clear();
    for (int r = 0; r < m_result->rowsRead(); ++r) {
        const bool keep = !m_filterOn || m_filter.matches(m_result->value(r, m_filter.field));
        // Set for each row in both directions, because a row hidden by an earlier filter has to
        // come back when it matches now.
        m_grid->setRowHidden(r, !keep);
        if (keep)
            m_shown.push_back(r);
    }
    // Totals cover only the rows kept, so they change with the filter and agree with what is
    // visible.
    m_totals = productLineTotals(*m_result, m_shown);
    m_quantityLabel->setText(formatFloat(double(m_totals.quantity) / 10000.0, kTotal));
    m_vatLabel->setText(formatFloat(double(m_totals.vat) / 10000.0, kTotal));
    m_amountLabel->setText(formatFloat(double(m_totals.amount) / 10000.0, kTotal));
}

void TrPro::ProcessClick() {
    m_processed = true;
    m_filterChoice->button(1)->setChecked(true);
    // Must be cleared before run(), which would otherwise apply the old filter to the new rows.
    m_filterOn = false;
    run();
    // The product code of the first row becomes the ready-made condition, so the filter can be
    // switched on without a click in the grid.
    m_filter = {QStringLiteral("pro_no"), m_result->rowsRead() > 0 ? m_result->value(0, "pro_no") : QVariant()};
    m_filterCaption->setText(QString::fromUtf8(kNarrow[0].caption));
    m_filterText->setText(m_filter.value.toString());
    // With no rows there is no value to filter by. The empty field makes FilterChosen refuse until
    // a grid click or another processing sets one.
    if (m_result->rowsRead() == 0)
        m_filter.field.clear();
    m_report1->setEnabled(true);
}

void TrPro::KindChosen() {
    if (!m_processed)
        return;
    run();
    m_report1->setEnabled(true);
}

// Before the first processing only the buttons change; the order itself is read by the next run().
void TrPro::OrderChosen(int id) {
    if (m_processed)
        run();
    // The two layouts behind these buttons group by product, and in date order the lines of one
    // product need not be adjacent.
    m_report2->setEnabled(id != 0);
    m_summary->setEnabled(id != 0);
}

void TrPro::FilterChosen(int id) {
    // Without data or a condition the choice jumps back to no filter, and the rows on show stay as
    // they are.
    if (!m_processed || m_filter.field.isEmpty()) {
        m_filterChoice->button(1)->setChecked(true);
        return;
    }
    applyFilter(id == 0);
    m_report2->setEnabled(id == 0);
    m_summary->setEnabled(id == 0);
}

void TrPro::GridClick(const QModelIndex& index) {
    // Columns past the end of kNarrow have no condition to offer, so a click there changes
    // nothing.
    if (!index.isValid() || index.column() >= int(std::size(kNarrow)))
        return;
    const NarrowColumn& c = kNarrow[index.column()];
    // The condition keeps the stored value for comparing, while the text box shows the display
    // text of the cell. A new click replaces the old condition and does not add to it: after
    // narrowing to one product, clicking a quantity of 5 shows the lines with quantity 5 of every
    // product.
    m_filter = {QString::fromLatin1(c.field), m_result->value(index.row(), QString::fromLatin1(c.field))};
    m_filterCaption->setText(QString::fromUtf8(c.caption));
    m_filterText->setText(index.data().toString());
    m_filterChoice->button(0)->setChecked(true);
    // Called directly because checking the button from code sends no idClicked.
    FilterChosen(0);
}

// Layouts 1 and 3 are tested by number; another value gives the by-product layout with its detail
// lines. The title, the range and the kind come from the controls, the rows and totals from the
// last applyFilter.
std::unique_ptr<Report> TrPro::buildReport(int layout) {
    const bool list = layout == 1, totalsOnly = layout == 3;
    const QString range = QStringLiteral(" ระหว่างวันที่ ") + DateToThaiText(m_from->date()) +
                          QStringLiteral(" ถึงวันที่ ") + DateToThaiText(m_to->date());
    auto r = std::make_unique<Report>();
    r->title = list ? QStringLiteral("รายงาน ") : QStringLiteral("รายงาน");
    r->page = PageSetup::letter().withMargins(5, 10, 10, 12);
    const double width = r->page.printable().width();
    const Font head{QStringLiteral("Angsana New"), 18, true};
    const Font body{QStringLiteral("Angsana New"), 14, false};
    const Font bold{QStringLiteral("Angsana New"), 14, true};

    // Layout 3 has no column headings, so its header ends below the date range at 16 instead of
    // 24. The reference is used again further down, after other bands have been added, so addBand
    // must leave this band in place.
    Band& h = r->addBand(BandKind::PageHeader, totalsOnly ? 16 : 24);
    h.text("title", {0, 0, width, 9}, r->title).withFont(head).withAlign(Align::Center);
    h.text("range", {0, 9, width, 6},
           (list ? kindText() : (sales() ? QStringLiteral("สินค้าที่ขาย") : QStringLiteral("สินค้าที่ซื้อ"))) + range)
        .withFont(body)
        .withAlign(Align::Center);
    struct Col {
        const char* field;
        const char* head;
        double width; // 0: what is left
        bool number;
    };
    std::vector<Col> cols{{"inv_no", "เลขใบส่งของ", 28, false}, {"inv_Date", "ว.ด.ป.ส่งของ", 24, false}};
    if (list) {
        cols.push_back({"pro_no", "รหัสสินค้า", 30, false});
        cols.push_back({"Pro_Name", "สินค้า", 0, false});
    }
    cols.push_back({"Pro_Qty", "จำนวน", 26, true});
    cols.push_back({"Price", "จำนวนเงิน", 30, true});
    if (!list) {
        Band& g = r->addBand(BandKind::GroupHeader, 7);
        g.groupField = m_order->checkedId() == 2 ? QStringLiteral("pro_no") : QStringLiteral("Pro_Name");
        g.text("group_caption", {0, 0, 24, 6}, QStringLiteral("** ชื่อสินค้า")).withFont(body);
        g.field("group_name", {24, 0, 90, 6}, QStringLiteral("Pro_Name")).withFont(body);
        g.text("group_code_caption", {116, 0, 24, 6}, QStringLiteral("รหัสสินค้า")).withFont(bold);
        g.field("group_code", {140, 0, 40, 6}, QStringLiteral("pro_no")).withFont(body);
    }
    // A column of width 0 adds nothing here and later receives the remainder. In the list the
    // fixed widths make 28 + 24 + 30 + 26 + 30 = 138, so a page 200 wide leaves 62 for the name.
    // The other layouts have no such column and leave the rest of the line blank.
    double fixed = 0;
    for (const Col& c : cols)
        fixed += c.width;
    Band& d = r->addBand(BandKind::Detail, 6);
    // The detail fields are still defined for layout 3; the callback turns the band down for each
    // row, which leaves the group headers and the summary.
    if (totalsOnly)
        d.beforePrint = [](BandContext&) { return false; };
    double left = 0;
    if (!totalsOnly) {
        h.hline("head_top", 0, 16, width);
        h.hline("head_bottom", 0, 23.5, width);
    }
    for (const Col& c : cols) {
        const QString key = QString::fromLatin1(c.field);
        const double w = c.width > 0 ? c.width : width - fixed;
        const Align align = c.number ? Align::Right : Align::Left;
        if (!totalsOnly)
            h.text(QStringLiteral("head_") + key, {left, 17, w, 6}, QString::fromUtf8(c.head)).withFont(bold).withAlign(align);
        Item& f = d.field(key, {left, 0, w, 6}, key).withFont(body).withAlign(align);
        if (c.number)
            f.withMask(kNumber);
        // The running left edge is shared by heading and field, which keeps the two aligned
        // whichever columns the layout has.
        left += w;
    }
    // Converts ten-thousandths back, so 1,070,000 prints as 107.00. A total that is not above zero
    // leaves its place blank.
    auto shown = [](qint64 units) {
        return units > 0 ? formatFloat(double(units) / 10000.0, kTotal) : QString();
    };
    Band& s = r->addBand(BandKind::Summary, 8);
    s.text("vat_caption", {width - 130, 1, 20, 6}, QStringLiteral("ภาษี")).withFont(bold);
    s.text("total_vat", {width - 110, 1, 30, 6}, shown(m_totals.vat)).withFont(bold).withAlign(Align::Right);
    s.text("amount_caption", {width - 75, 1, 40, 6},
           list ? QStringLiteral("รวมเงิน") : QStringLiteral("รวมเป็นเงินทั้งสิ้น"))
        .withFont(bold);
    s.text("total_amount", {width - 32, 1, 32, 6}, shown(m_totals.amount)).withFont(bold).withAlign(Align::Right);
    Band& f = r->addBand(BandKind::PageFooter, 8);
    if (!totalsOnly) {
        f.text("legend", {0, 0, width - 40, 6}, QStringLiteral("สถานะ  0:ยังไม่ดำเนินการ  1:รับเงินแล้ว  2:รอเรียกเก็บ"))
            .withFont(body);
        f.hline("foot_line", 0, 6.5, width);
    }
    f.pageNumber("page", {width - 40, 1, 40, 6}, QStringLiteral("หน้า %1")).withFont(body).withAlign(Align::Right);

    // Only the rows on show are copied, in grid order, so the printed lines match the totals in
    // m_totals. The report then owns its copy of the rows.
    RowSet rows(m_result->fields());
    for (int i : m_shown)
        rows.append(m_result->row(i));
    r->setRows(std::move(rows));
    whiteBands(*r);
    return r;
}

} // namespace tamra::reports
