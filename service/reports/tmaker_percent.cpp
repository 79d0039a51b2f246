/*
 * Lists the jobs of a date range with the amount and the commission of the technician on each, and
 * prints or exports that list. ProcessClick turns the dates, the technician choice and the sort
 * order into a MakerSearch, MakerPercentQuery turns that into SQL with bound values, and the rows
 * land in m_result. The grid, the technician list, the totals, the printed report and the CSV
 * export are all fed from that one model, so a run must come before printing or exporting. Both
 * buttons stay disabled while the model has no rows.
 */
#include "tmaker_percent.h"

#include "core/helpers.h"
#include "core/frames/reportwidgets.h"
#include "core/sharedstate.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "platform/report/mask.h"
#include "platform/report/report.h"
#include "platform/sqldialect.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace tamra::service {

using namespace tamra::report;

// The values in params follow the order of the placeholders: the two date keys, the process value,
// then the technician if one is asked for. A condition added in the middle of the WHERE text needs
// its value at the same place in params.
ReportQuery MakerPercentQuery(tamra::db::DbKind kind, const MakerSearch& s) {
    using namespace tamra::sql;
    const QString sep = QStringLiteral("' / '");
    // Builds the description shown in the grid, cut to 50 characters. COALESCE is needed because
    // in standard SQL one NULL part would make the whole concatenation NULL. The quotes inside sep
    // belong to the SQL literal.
    const QString desc =
        substr(kind,
               concat(kind, {QStringLiteral("COALESCE(type, '')"), sep, QStringLiteral("COALESCE(brand, '')"), sep,
                             QStringLiteral("COALESCE(model, '')"), sep, QStringLiteral("COALESCE(ser_no1, '')")}),
               1, 50);
    ReportQuery q;
    // The aliases are the field names that the grid columns, the totals and the report look up, so
    // renaming one means changing it there too. arg(desc) applies to this literal alone, before
    // the date condition is appended.
    q.sql = QStringLiteral("SELECT serv_no AS SERV_NO, serv_date AS SERV_DATE, recv_date AS RECV_DATE, type AS TYPE, "
                           "brand AS BRAND, model AS MODEL, ser_no1 AS SER_NO1, locate AS LOCATE, sum AS SUM, "
                           "total AS TOTAL, process AS PROCESS, maker_name AS MAKER_NAME, maker_perc AS MAKER_PERC, "
                           "for_maker AS FOR_MAKER, %1 AS mDesp FROM service WHERE ")
                .arg(desc) +
            tamra::dateKeyBetween(kind, QStringLiteral("serv_date")) + QStringLiteral(" AND process = ?");
    q.params << s.fromKey << s.toKey << 4;
    if (s.oneTechnician) {
        q.sql += QStringLiteral(" AND maker_name = ?");
        q.params << tamra::db::emptyIfNull(s.technician);
    }
    // Every choice except the job number itself adds serv_no as a second key, so jobs with the
    // same date, technician or commission keep a fixed order between runs.
    QString by;
    switch (s.order) {
    case MakerOrder::JobNo:
        by = QStringLiteral("serv_no");
        break;
    case MakerOrder::IntakeDate:
        by = dateKey(kind, QStringLiteral("serv_date")) + QStringLiteral(", serv_no");
        break;
    case MakerOrder::Technician:
        by = QStringLiteral("maker_name, serv_no");
        break;
    case MakerOrder::Commission:
        by = QStringLiteral("for_maker, serv_no");
        break;
    }
    q.sql += QStringLiteral(" ORDER BY ") + by;
    return q;
}

// Collects each name once, in the order of first appearance, so the list follows the sort order of
// the query. Rows without a technician add nothing. The comparison is exact: two spellings that
// differ in case count as two technicians.
QStringList technicianNames(const ResultModel& result) {
    QStringList names;
    for (int r = 0; r < result.rowsRead(); ++r) {
        const QString name = result.value(r, "MAKER_NAME").toString();
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}

// Picks the caption before the start date from the category code. An empty or unknown code falls
// through to the general wording, which is what the constructor shows before the code has been
// read.
QString makerFromCaption(const QString& category) {
    if (category == QStringLiteral("0"))
        return QStringLiteral("วันที่รับรถตั้งแต่");
    if (category == QStringLiteral("1"))
        return QStringLiteral("วันที่รับแจ้งตั้งแต่");
    if (category == QStringLiteral("2"))
        return QStringLiteral("วันที่รับซ่อมตั้งแต่");
    return QStringLiteral("วันที่รับเครื่องตั้งแต่");
}

// Converts an amount to whole ten-thousandths, rounding halves away from zero: 1250.5 becomes
// 12505000. Adding integers avoids the drift that repeated addition of doubles would bring.
qint64 fixedUnits(double amount) {
    return std::llround(amount * 10000.0);
}

// Adds both columns in the units of fixedUnits: amounts of 100.10 and 200.20 give 1001000 +
// 2002000 = 3003000, which is 300.30. A NULL or non-numeric value counts as zero. Rows the model
// has not read yet are not included, so the caller has to load them first.
PerformanceTotals performanceTotals(const ResultModel& result, const QString& amountField,
                                    const QString& commissionField) {
    PerformanceTotals t;
    for (int r = 0; r < result.rowsRead(); ++r) {
        t.amount += fixedUnits(result.value(r, amountField).toDouble());
        t.commission += fixedUnits(result.value(r, commissionField).toDouble());
    }
    return t;
}

Tmaker_percent::Tmaker_percent(QWidget* parent) : ReportFrame(parent) {
    setObjectName(QStringLiteral("Tmaker_percent"));
    setWindowTitle(QStringLiteral(" ผลงานช่าง"));
    m_result = new ResultModel(this);
    m_result->setColumns({{"SERV_NO", "เลฃที่", {}},
                          {"MAKER_NAME", "ชื่อช่าง", {}},
                          {"mDesp", "รายการ", {}},
                          {"SUM", "เป็นเงินรวม", {}},
                          {"MAKER_PERC", "อัตรา %", {}},
                          {"FOR_MAKER", "% ช่าง", QStringLiteral("###,###,##0.00")}});

    auto picker = [this](const char* name) { return reportDatePicker(this, name); };
    auto button = [this](const char* name, const QString& caption) { return reportButton(this, name, caption); };
    m_from = picker("DateTimePicker1");
    m_to = picker("DateTimePicker2");
    m_fromCaption = new QLabel(makerFromCaption(QString()), this);
    m_fromCaption->setObjectName(QStringLiteral("FromCaption"));
    m_process = button("ProcessButton", QStringLiteral("&ประมวลผล"));
    m_report = button("ReportButton", QStringLiteral("&รายงาน"));
    m_export = button("ExportButton", QStringLiteral("&Export CSV"));
    m_close = button("CloseButton", QStringLiteral("เ&ลิก"));

    m_show = new QButtonGroup(this);
    auto* showBox = choiceBox(this, "ShowBox", QStringLiteral("แสดง"), m_show, {{"Show0", "0. ทั้งหมด"}, {"Show1", "1. เฉพาะราย"}});
    // ProcessClick casts the checked id straight to MakerOrder, so these choices must stay in the
    // order of that enum.
    m_order = new QButtonGroup(this);
    auto* orderBox = choiceBox(this, "OrderBox", QStringLiteral("  จัดเรียงโดย  "), m_order,
                               {{"Order0", "เลขบิล"}, {"Order1", "วันที่"}, {"Order2", "ชื่อช่าง"}, {"Order3", "% ช่าง"}});

    auto* panel = new QGroupBox(QStringLiteral("ชื่อช่างที่ต้องการให้แสดง"), this);
    panel->setObjectName(QStringLiteral("TechnicianPanel"));
    auto* pl = new QHBoxLayout(panel);
    m_technicians = new QComboBox(panel);
    m_technicians->setObjectName(QStringLiteral("TechnicianList"));
    m_technicians->setMinimumWidth(240);
    pl->addWidget(m_technicians);
    m_technicianPanel = panel;
    m_technicianPanel->hide();

    m_commissionLabel = new QLabel(QStringLiteral("0.00"), this);
    m_commissionLabel->setObjectName(QStringLiteral("CommissionTotal"));
    m_commissionLabel->setMinimumWidth(130);
    m_commissionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_commissionLabel->setFrameShape(QFrame::Panel);
    m_commissionLabel->setFrameShadow(QFrame::Sunken);

    m_grid = resultGrid(this, "DBGrid1", m_result);
    m_grid->setMinimumSize(860, 340);

    auto* top = new QGridLayout;
    top->addWidget(m_fromCaption, 0, 0);
    top->addWidget(m_from, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("ถึงวันที่"), this), 0, 2);
    top->addWidget(m_to, 0, 3);
    top->addWidget(showBox, 1, 0, 1, 2);
    top->addWidget(orderBox, 1, 2, 1, 3);
    top->addWidget(panel, 2, 0, 1, 4);
    top->setColumnStretch(5, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_process, m_report, m_export, m_close})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral(" จะมีรายการเปลี่ยนแปลงหลังจากบันทึกการซ่อมเสร็จแล้ว ..."), this));
    bottom->addStretch();
    bottom->addWidget(m_commissionLabel);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addLayout(buttons);
    lay->addWidget(m_grid, 1);
    lay->addLayout(bottom);

    connect(m_process, &QPushButton::clicked, this, &Tmaker_percent::ProcessClick);
    connect(m_report, &QPushButton::clicked, this, &Tmaker_percent::ReportClick);
    connect(m_export, &QPushButton::clicked, this, &Tmaker_percent::ExportClick);
    connect(m_close, &QPushButton::clicked, this, &Tmaker_percent::closeWindow);
    connect(m_show, &QButtonGroup::idClicked, this, &Tmaker_percent::ShowChoiceClick);
    connect(m_grid, &QTableView::clicked, this, &Tmaker_percent::GridClick);
    followFromDate(m_from, m_to);
    connect(m_result, &QAbstractItemModel::modelReset, this, &Tmaker_percent::followRows);

    // The end date is set after the start date, so the month's end stands whatever followFromDate
    // does to m_to when m_from changes.
    m_from->setDate(monthEdge(QDate::currentDate(), false));
    m_to->setDate(monthEdge(QDate::currentDate(), true));
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(1, 1));
}

// The model is a child of this widget and is deleted later, by the base class destructor. Without
// the disconnect, a modelReset sent at that point would call followRows on an object whose own
// members are already gone.
Tmaker_percent::~Tmaker_percent() {
    disconnect(m_result, nullptr, this, nullptr);
}

// Reads the category code from the first row of servsys. If the table is empty or the read fails,
// m_category stays as it was and the window remains usable.
void Tmaker_percent::firstActivation() {
    try {
        QSqlQuery q = db().exec(QStringLiteral("SELECT catagory FROM servsys"));
        if (q.next())
            m_category = q.value(0).toString().trimmed();
    } catch (const tamra::db::DbError& e) {
        failure(e);
    }
    m_report->setEnabled(false);
    m_export->setEnabled(false);
    m_fromCaption->setText(makerFromCaption(m_category));
}

void Tmaker_percent::ProcessClick() {
    MakerSearch s;
    s.fromKey = DateKeyFromDate(m_from->date());
    s.toKey = DateKeyFromDate(m_to->date());
    s.oneTechnician = m_show->checkedId() == 1;
    // Must be read before the run, since the list is cleared and refilled below.
    s.technician = m_technicians->currentText();
    // checkedId() is -1 when no button is checked; max turns that into the first order.
    s.order = MakerOrder(std::max(0, m_order->checkedId()));
    runInto(*m_result, MakerPercentQuery(kind(), s), true);
    m_found = m_result->rowCount() > 0;
    // The list is rebuilt from the rows just found. After a run for one technician it therefore
    // offers only names from those rows, and a run for all brings the others back.
    m_technicians->clear();
    m_technicians->addItems(technicianNames(*m_result));
    m_technicians->setCurrentIndex(m_technicians->count() > 0 ? 0 : -1);
    const PerformanceTotals totals = performanceTotals(*m_result, QStringLiteral("SUM"), QStringLiteral("FOR_MAKER"));
    // The totals are stored before the label is filled through commissionTotal().
    m_sumUnits = totals.amount;
    m_commissionUnits = totals.commission;
    m_commissionLabel->setText(formatFloat(commissionTotal(), QStringLiteral("##,###,##0.00")));
    if (m_found)
        m_grid->setCurrentIndex(m_result->index(0, 0));
    followRows();
}

void Tmaker_percent::followRows() {
    const bool rows = m_result->rowCount() > 0;
    m_report->setEnabled(rows);
    m_export->setEnabled(rows);
}

// Choosing one technician needs a list of names, which exists only after a run that found rows.
// Without one, the user is told to process everything first and the choice goes back to all.
void Tmaker_percent::ShowChoiceClick(int id) {
    if (id == 0) {
        m_technicianPanel->hide();
        return;
    }
    if (m_found) {
        m_technicianPanel->show();
        return;
    }
    tamra::ui::info(QStringLiteral("ประมวลผลทั้งหมดก่อน หากพบข้อมูลจึงสามารถเลือกเฉพาะรายได้."), this);
    m_technicianPanel->hide();
    // Checking a button from code does not emit idClicked, so this does not re-enter the slot;
    // that is why the panel is hidden explicitly.
    m_show->button(0)->setChecked(true);
}

void Tmaker_percent::GridClick() {
    const QModelIndex i = m_grid->currentIndex();
    if (!i.isValid())
        return;
    const QString job = m_result->value(i.row(), "SERV_NO").toString();
    if (!job.isEmpty())
        tamra::ui::info(QStringLiteral("หมายเลขใบรับเครื่อง = ") + job, this);
}

// Lays out the current rows. For one technician the name moves into the page heading and its
// column is dropped, leaving more room for the description.
std::unique_ptr<Report> Tmaker_percent::buildReport() {
    const bool one = m_show->checkedId() == 1;
    auto r = std::make_unique<Report>();
    r->title = QStringLiteral(" รายงานผลงานช่าง");
    r->page = PageSetup::letter().withMargins(9.906, 6.35, 9.906, 7.62);
    const double width = r->page.printable().width();
    const Font head{QStringLiteral("Angsana New"), 18, true};
    const Font body{QStringLiteral("Angsana New"), 12, false};
    const Font bold{QStringLiteral("Angsana New"), 12, true};
    const QString money = QStringLiteral("###,###,##0.00");

    Band& h = r->addBand(BandKind::PageHeader, 26);
    h.text("title", {0, 0, width, 9}, QStringLiteral(" รายงานผลงานช่าง")).withFont(head).withAlign(Align::Center);
    h.pageNumber("page", {width - 40, 2, 40, 6}, QStringLiteral("หน้า %1")).withFont(body).withAlign(Align::Right);
    if (one)
        h.field("maker_name_head", {0, 10, width, 6}, "MAKER_NAME").withFont(bold).withAlign(Align::Center);
    struct Col {
        const char* key;
        const char* head;
        const char* field;
        double width;
        bool right;
        const char* mask;
    };
    const Col cols[] = {{"serv_no", "เลขที่", "SERV_NO", 26, false, ""},
                        {"maker_name", "ชื่อช่าง", "MAKER_NAME", 36, false, ""},
                        {"desc", "รายการ", "", 0, false, ""}, // takes the width left over
                        {"sum", "เป็นเงินรวม", "SUM", 24, true, "###,###,##0.00"},
                        {"maker_perc", "อัตรา %", "MAKER_PERC", 16, true, ""},
                        {"for_maker", "% ช่าง", "FOR_MAKER", 24, true, "###,###,##0.00"}};
    // Sums the fixed widths so the description can take the rest: 126 with the technician column,
    // 90 without. On a printable width of 196 the description gets 70 or 106. The key is wrapped
    // in QByteArray to compare text, not pointers.
    double fixed = 0;
    for (const Col& c : cols)
        if (!(one && QByteArray(c.key) == "maker_name"))
            fixed += c.width;
    Band& d = r->addBand(BandKind::Detail, 6);
    double left = 0, sumLeft = 0, commissionLeft = 0;
    for (const Col& c : cols) {
        const QString key = QString::fromLatin1(c.key);
        if (one && key == QStringLiteral("maker_name"))
            continue;
        const double w = c.width > 0 ? c.width : width - fixed;
        const Align align = c.right ? Align::Right : Align::Left;
        h.text(QStringLiteral("head_") + key, {left, 18, w, 6}, QString::fromUtf8(c.head)).withFont(bold).withAlign(align);
        // The description has no field of its own; it is placed empty here and filled for each row
        // by beforePrint, which finds it by the name "desc".
        if (key == QStringLiteral("desc"))
            d.text("desc", {left, 0, w, 6}, QString()).withFont(body).withStretch();
        else
            d.field(key, {left, 0, w, 6}, QString::fromLatin1(c.field))
                .withFont(body)
                .withAlign(align)
                .withMask(QString::fromLatin1(c.mask));
        // Remembers where the two money columns start, so the footer totals line up beneath them
        // whether or not the technician column is present.
        if (key == QStringLiteral("sum"))
            sumLeft = left;
        if (key == QStringLiteral("for_maker"))
            commissionLeft = left;
        left += w;
    }
    h.hline("head_line", 0, 25, width);
    // Joins the four parts in full, unlike mDesp, which stops at 50 characters. An empty part
    // keeps its separators: TV, no brand, X1 and 55 print as "TV /  / X1 / 55".
    d.beforePrint = [](BandContext& c) {
        QStringList parts;
        for (const char* f : {"TYPE", "BRAND", "MODEL", "SER_NO1"})
            parts << c.value(QString::fromLatin1(f)).toString().trimmed();
        c.item("desc").text = parts.join(QStringLiteral(" / "));
        return true;
    };
    // The totals are fixed text made when the report is built, so each page footer shows the total
    // of the whole run, not of the page. Their width of 24 repeats that of the sum and for_maker
    // columns and has to change with it.
    Band& f = r->addBand(BandKind::PageFooter, 8);
    f.hline("foot_line", 0, 0.5, width);
    f.text("total_caption", {sumLeft - 30, 1, 28, 6}, QStringLiteral("รวมเงิน")).withFont(bold).withAlign(Align::Right);
    f.text("total_sum", {sumLeft, 1, 24, 6}, formatFloat(sumTotal(), money)).withFont(bold).withAlign(Align::Right);
    f.text("total_for_maker", {commissionLeft, 1, 24, 6}, formatFloat(commissionTotal(), money))
        .withFont(bold)
        .withAlign(Align::Right);

    setReportRows(*r, *m_result);
    return r;
}

void Tmaker_percent::ReportClick() {
    // The report belongs to a temporary and is destroyed as soon as openPreview returns.
    buildReport()->openPreview(this);
}

void Tmaker_percent::ExportClick() {
    // Uses the query held by the model, so dates or choices changed since the last run do not
    // affect the exported file.
    exportCsv(m_result->query(), QStringLiteral("รายงานผลงานช่าง.csv"), false);
}

} // namespace tamra::service
