/*
 * Builds the job status report from the search to the printed page. ProcessClick packs the form
 * into a StatusSearch and runs JobStatusQuery into m_result; the grid, the total, the print and
 * the CSV export then work from that result, not from the form. The preset comes from shared state
 * at two moments: the constructor uses it to fix the grid columns, and firstActivation stores it
 * in m_preset for the query, the captions and the print. The servsys category decides whether a
 * job gets a description and how that column is headed.
 */
#include "trstatus_service.h"

#include "core/helpers.h"
#include "core/frames/reportwidgets.h"
#include "core/sharedstate.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "platform/report/mask.h"
#include "platform/report/report.h"
#include "platform/sqldialect.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace tamra::service {

using namespace tamra::report;

namespace {
// The comparison is exact, so the caller passes a trimmed code. Any other value, the empty string
// included, leaves the description blank both in the query and on the print.
bool describedCategory(const QString& c) {
    return c == QStringLiteral("0") || c == QStringLiteral("1") || c == QStringLiteral("2") || c == QStringLiteral("3");
}
} // namespace

QString statusDateColumn(int preset) {
    return preset == 3 ? QStringLiteral("fini_date") : preset == 4 ? QStringLiteral("recv_date") : QStringLiteral("serv_date");
}

// The placeholders are bound by position: five status texts, the process value, the two date keys,
// then the name pattern. A condition added to the text needs its parameter added at the same place
// in this order.
ReportQuery JobStatusQuery(tamra::db::DbKind kind, const StatusSearch& s) {
    using namespace tamra::sql;
    ReportQuery q;
    // The quotes belong to the value: this is an SQL literal that takes its place among the column
    // expressions in concat.
    const QString sep = QStringLiteral("' / '");
    // COALESCE keeps one NULL part from turning the whole joined text into NULL. An empty part
    // still keeps its separators, so type "TV" and model "X1" alone give "TV /  / X1 / ". The raw
    // columns are selected as well, because the print joins them itself without the 40 character
    // cut.
    const QString desc =
        describedCategory(s.category)
            ? substr(kind,
                     concat(kind, {QStringLiteral("COALESCE(type, '')"), sep, QStringLiteral("COALESCE(brand, '')"), sep,
                                   QStringLiteral("COALESCE(model, '')"), sep, QStringLiteral("COALESCE(ser_no1, '')")}),
                     1, 40)
            : QStringLiteral("''");
    q.sql = QStringLiteral("SELECT serv_no, serv_date, recv_date, CUST_NAME, type, brand, model, ser_no1, locate, total, "
                           "process, %1 AS mDesp, CASE WHEN process = 0 THEN ? WHEN process IN (1, 2) THEN ? "
                           "WHEN process = 3 THEN ? WHEN process = 4 THEN ? ELSE ? END AS mprocess, FINI_DATE "
                           "FROM service WHERE ")
                .arg(desc);
    q.params = {QStringLiteral("ระหว่างซ่อม/รับแจ้ง"), QStringLiteral("ระหว่างซ่อม"), QStringLiteral("ซ่อมเสร็จ"),
                QStringLiteral("ส่งคืน/ส่งงาน"), QStringLiteral("ทุกประเภท")};
    // A preset outside 0..4 lists the jobs of the other statuses together, except those whose
    // process is 5. A NULL process matches neither comparison, so such a job is not listed under
    // any preset.
    if (s.preset >= 0 && s.preset <= 4) {
        q.sql += QStringLiteral("process = ?");
        q.params << s.preset;
    } else {
        q.sql += QStringLiteral("process <> ?");
        q.params << 5;
    }
    // The range follows the preset's own date column: preset 3 with keys 25670301 and 25670331
    // takes the jobs finished in that March, whenever they were taken in.
    q.sql += QStringLiteral(" AND ") + tamra::dateKeyBetween(kind, statusDateColumn(s.preset));
    q.params << s.fromKey << s.toKey;
    // An empty text gives the pattern %%, which matches any name that is not NULL.
    if (s.oneCustomer) {
        q.sql += QStringLiteral(" AND cust_name LIKE ?");
        q.params << QStringLiteral("%") + s.customerText + QStringLiteral("%");
    }
    q.sql += QStringLiteral(" ORDER BY serv_no");
    return q;
}

QString statusWindowTitle(int preset) {
    switch (preset) {
    case 0:
        return QStringLiteral(" การดำเนินการ สินค้าที่อยู่ระหว่างซ่อม - รับแจ้ง");
    case 1:
    case 2:
        return QStringLiteral(" การดำเนินการ ....");
    case 3:
        return QStringLiteral(" การดำเนินการ สินค้าที่ซ่อมเสร็จ");
    case 4:
        return QStringLiteral(" การดำเนินการ สินค้าที่ส่งคืน - ส่งงานแล้ว");
    default:
        return QStringLiteral(" การดำเนินการ สินค้าที่ซ่อมทั้งหมด");
    }
}

// A category of 0 to 3 settles the caption alone; the preset counts only for another or an empty
// category, as in the constructor, where the category has not been read yet.
QString statusFromCaption(int preset, const QString& category) {
    if (category == QStringLiteral("0"))
        return QStringLiteral("วันที่รับรถตั้งแต่");
    if (category == QStringLiteral("1"))
        return QStringLiteral("วันที่รับแจ้งตั้งแต่");
    if (category == QStringLiteral("2") || category == QStringLiteral("3"))
        return QStringLiteral("วันที่รับซ่อมตั้งแต่");
    return preset == 3 ? QStringLiteral("วันที่ซ่อมเสร็จ") : preset == 4 ? QStringLiteral("วันที่คืน") : QStringLiteral("วันที่รับแจ้ง");
}

Trstatus_service::Trstatus_service(QWidget* parent) : ReportFrame(parent) {
    setObjectName(QStringLiteral("Trstatus_service"));
    setWindowTitle(QStringLiteral(" การดำเนินการ"));
    // The fifth grid column and its heading are fixed here from this value. m_preset is still 0 at
    // this point and is filled in firstActivation.
    const int creationPreset = shared().JobStatusPreset;
    m_result = new ResultModel(this);
    const bool fini = creationPreset == 3;
    // Only these columns are shown. The query returns more, among them total, which ProcessClick
    // sums, and the parts of the description, which the print joins.
    const std::vector<ReportColumn> columns = {
        {"serv_no", "เลขที่", {}},
        {"serv_date", "วันที่", {}},
        {"CUST_NAME", "ชื่อลูกค้า", {}},
        {"mDesp", "ประเภท/ยี่ห้อ/รุ่น/หมายเลข", {}},
        {fini ? "FINI_DATE" : "recv_date", fini ? "ว.ด.ป ซ่อมเสร็จ" : creationPreset == 4 ? "ว.ด.ป คืน" : "วันส่งคืน/ส่งงาน",
         {}},
        {"mprocess", "สถานะ", {}}};
    m_result->setColumns(columns);

    auto picker = [this](const char* name) { return reportDatePicker(this, name); };
    auto button = [this](const char* name, const QString& caption) { return reportButton(this, name, caption); };
    m_from = picker("DateTimePicker1");
    m_to = picker("DateTimePicker2");
    m_fromCaption = new QLabel(statusFromCaption(creationPreset, QString()), this);
    m_fromCaption->setObjectName(QStringLiteral("FromCaption"));
    m_process = button("ProcessButton", QStringLiteral("&ประมวลผล"));
    m_report = button("ReportButton", QStringLiteral("&รายงาน"));
    m_export = button("ExportButton", QStringLiteral("&Export"));
    m_close = button("CloseButton", QStringLiteral("เ&ลิก"));
    auto* custBox = new QGroupBox(QStringLiteral("  ลูกค้า  "), this);
    auto* cl = new QHBoxLayout(custBox);
    m_customerChoice = new QButtonGroup(this);
    auto* all = new QRadioButton(QStringLiteral("ทั้งหมด"), custBox);
    all->setObjectName(QStringLiteral("CustomerAll"));
    auto* one = new QRadioButton(QStringLiteral("เฉพาะราย"), custBox);
    one->setObjectName(QStringLiteral("CustomerOne"));
    // The ids carry the meaning: 0 is all customers, 1 is one customer. ProcessClick,
    // CustomerChoiceClick and GridClick compare with 1, and activation selects button 0.
    m_customerChoice->addButton(all, 0);
    m_customerChoice->addButton(one, 1);
    all->setChecked(true);
    m_customer = new QLineEdit(custBox);
    m_customer->setObjectName(QStringLiteral("CustomerText"));
    m_customer->setMinimumWidth(220);
    cl->addWidget(all);
    cl->addWidget(one);
    cl->addWidget(m_customer);
    m_totalLabel = new QLabel(QStringLiteral("0.00"), this);
    m_totalLabel->setObjectName(QStringLiteral("Total"));

    m_grid = resultGrid(this, "DBGrid1", m_result);
    m_grid->setMinimumSize(860, 360);
    fitResultColumns(m_grid, columns);

    auto* top = new QGridLayout;
    top->addWidget(m_fromCaption, 0, 0);
    top->addWidget(m_from, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("ถึงวันที่"), this), 0, 2);
    top->addWidget(m_to, 0, 3);
    top->addWidget(custBox, 1, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_process, m_report, m_export, m_close})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(new QLabel(QStringLiteral("รวมเงิน"), this));
    buttons->addWidget(m_totalLabel);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addLayout(buttons);
    lay->addWidget(m_grid, 1);

    connect(m_process, &QPushButton::clicked, this, &Trstatus_service::ProcessClick);
    connect(m_report, &QPushButton::clicked, this, &Trstatus_service::ReportClick);
    connect(m_export, &QPushButton::clicked, this, &Trstatus_service::ExportClick);
    connect(m_close, &QPushButton::clicked, this, &Trstatus_service::closeWindow);
    connect(m_customerChoice, &QButtonGroup::idClicked, this, &Trstatus_service::CustomerChoiceClick);
    connect(m_grid, &QTableView::clicked, this, &Trstatus_service::GridClick);
    followFromDate(m_from, m_to);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &Trstatus_service::followRows);
    // The buttons are set again when the model is reset as well as when the current row moves, so
    // an emptied result also turns them off.
    connect(m_result, &QAbstractItemModel::modelReset, this, &Trstatus_service::followRows);

    m_from->setDate(monthEdge(QDate::currentDate(), false));
    // The end date is set last, so the month's edge stands whatever the start date's change has
    // done to this picker.
    m_to->setDate(monthEdge(QDate::currentDate(), true));
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(1, 1));
}

// The model and the grid are children, destroyed by the base class after this class's part is
// gone. Cutting the connections first keeps a signal sent during that teardown from reaching
// followRows on a half-destroyed object.
Trstatus_service::~Trstatus_service() {
    disconnect(m_grid->selectionModel(), nullptr, this, nullptr);
    disconnect(m_result, nullptr, this, nullptr);
}

// If the read fails or servsys has no row, m_category stays empty: descriptions are blank and the
// caption follows the preset. Trimming matters because the category is compared exactly.
void Trstatus_service::firstActivation() {
    m_preset = shared().JobStatusPreset;
    try {
        QSqlQuery q = db().exec(QStringLiteral("SELECT catagory FROM servsys"));
        if (q.next())
            m_category = q.value(0).toString().trimmed();
    } catch (const tamra::db::DbError& e) {
        failure(e);
    }
}

// Puts the form back to all customers with print and export off. The dates and the rows in
// m_result are left as they are.
void Trstatus_service::activation() {
    m_report->setEnabled(false);
    m_export->setEnabled(false);
    setWindowTitle(statusWindowTitle(m_preset));
    m_fromCaption->setText(statusFromCaption(m_preset, m_category));
    // setChecked does not emit idClicked, so CustomerChoiceClick does not run here and the text
    // box has to be cleared and disabled by hand.
    m_customerChoice->button(0)->setChecked(true);
    m_customer->clear();
    m_customer->setEnabled(false);
}

void Trstatus_service::ProcessClick() {
    StatusSearch s;
    s.preset = m_preset;
    s.category = m_category;
    s.fromKey = DateKeyFromDate(m_from->date());
    s.toKey = DateKeyFromDate(m_to->date());
    s.oneCustomer = m_customerChoice->checkedId() == 1;
    s.customerText = m_customer->text();
    runInto(*m_result, JobStatusQuery(kind(), s), true);
    // The sum is kept in whole ten-thousandths, so adding many rows gathers no floating point
    // error: 100.125 counts as 1001250, and total() divides by 10000 again. It restarts at 0 on
    // each run, and a NULL total adds 0.
    m_totalUnits = 0;
    for (int r = 0; r < m_result->rowCount(); ++r)
        m_totalUnits += std::llround(m_result->value(r, "total").toDouble() * 10000.0);
    m_totalLabel->setText(formatFloat(total(), QStringLiteral("##,###,##0.00")));
    followRows();
}

void Trstatus_service::followRows() {
    const bool rows = m_result->rowCount() > 0;
    m_report->setEnabled(rows);
    m_export->setEnabled(rows);
}

void Trstatus_service::CustomerChoiceClick(int id) {
    m_customer->clear();
    m_customer->setEnabled(id == 1);
}

// Takes the clicked row's customer as the search text, only while one customer is chosen. The list
// itself does not change until the next ProcessClick.
void Trstatus_service::GridClick() {
    if (m_customerChoice->checkedId() == 1 && m_grid->currentIndex().isValid())
        m_customer->setText(m_result->value(m_grid->currentIndex().row(), "CUST_NAME").toString());
}

// Lays out the rows now in m_result, with the total of the last ProcessClick.
std::unique_ptr<Report> Trstatus_service::buildReport() {
    auto r = std::make_unique<Report>();
    r->title = QStringLiteral("รายงานการดำเนินการ");
    r->page = PageSetup::letter().withMargins(10, 10, 10, 10);
    const Font head{QStringLiteral("Angsana New"), 18, true};
    const Font body{QStringLiteral("Angsana New"), 12, false};
    // Letter width in millimetres less the two side margins, 195.9. The last column ends exactly
    // there: 172 + 23.9.
    const double width = 215.9 - 20;
    const bool fini = m_preset == 3;
    const QString descHead = m_category == QStringLiteral("0")   ? QStringLiteral("ประเภท /  ยี่ห้อ / รุ่น / เลขทะเบียน")
                             : m_category == QStringLiteral("1") ? QStringLiteral("ประเภท /  ยี่ห้อ / รุ่น / สถานที่")
                             : describedCategory(m_category)     ? QStringLiteral("ประเภท /  ยี่ห้อ / รุ่น / หมายเลข")
                                                                 : QString();
    Band& h = r->addBand(BandKind::PageHeader, 20);
    h.text("title", {0, 0, width, 9}, QStringLiteral("รายงานการดำเนินการ")).withFont(head).withAlign(Align::Center);
    h.pageNumber("page", {150, 2, 45, 6}, QStringLiteral("หน้า %1")).withFont(body).withAlign(Align::Right);
    struct Col {
        const char* name;
        QString head;
        double left, width;
    };
    // This table places the headings only. The detail fields below repeat the same left edges and
    // widths, so a column must be moved in both places.
    const Col cols[] = {{"serv_no", "เลขที่", 0, 24},
                        {"serv_date", "ว.ด.ป.รับ", 24, 18},
                        {"cust_name", "ลูกค้า", 42, 40},
                        {"date", fini ? "ว.ด.ป ซ่อมเสร็จ" : "ว.ด.ป คืน", 82, 20},
                        {"desc", descHead, 102, 60},
                        {"process", "สถานะ", 162, 10},
                        {"total", "จำนวนเงิน", 172, 23.9}};
    Band& d = r->addBand(BandKind::Detail, 6);
    for (const Col& c : cols)
        h.text(QStringLiteral("head_") + c.name, {c.left, 12, c.width, 6}, c.head).withFont(body);
    h.hline("head_line", 0, 19, width);
    d.field("serv_no", {0, 0, 24, 6}, "serv_no").withFont(body);
    d.field("serv_date", {24, 0, 18, 6}, "serv_date").withFont(body);
    d.field("cust_name", {42, 0, 40, 6}, "CUST_NAME").withFont(body);
    d.field("date", {82, 0, 20, 6}, fini ? "FINI_DATE" : "recv_date").withFont(body);
    d.text("desc", {102, 0, 60, 6}, QString()).withFont(body).withStretch();
    d.field("process", {162, 0, 10, 6}, "process").withFont(body).withAlign(Align::Center);
    d.field("total", {172, 0, 23.9, 6}, "total").withMask("##,###,##0.00").withFont(body).withAlign(Align::Right);
    const bool described = describedCategory(m_category);
    // Fills the description row by row from the raw columns, so the full text is printed and may
    // stretch the row, where the grid shows at most 40 characters. The lambda holds a copy of the
    // flag and no pointer to this window.
    d.beforePrint = [described](BandContext& c) {
        if (described) {
            QStringList parts;
            for (const char* f : {"type", "brand", "model", "ser_no1"})
                parts << c.value(QString::fromLatin1(f)).toString().trimmed();
            c.item("desc").text = parts.join(QStringLiteral(" / "));
        }
        return true;
    };
    Band& f = r->addBand(BandKind::PageFooter, 14);
    f.hline("foot_line", 0, 0.5, width);
    f.text("total_caption", {130, 1, 20, 6}, QStringLiteral("รวมเงิน")).withFont(body);
    // The sum is fixed text put in when the report is built: a page foot shows the total of the
    // whole result, not that of its page.
    f.text("sum_total", {150, 1, 45.9, 6}, formatFloat(total(), QStringLiteral("##,###,###.##"))).withFont(body).withAlign(Align::Right);
    f.text("legend", {0, 7, width, 6},
           QStringLiteral("สถานะ 0.ระหว่างซ่อม/รับแจ้ง  1.ระหว่างซ่อม   2.ระหว่างซ่อม  3.ซ่อมเสร็จ  4.ส่งมอบให้ลูกค้า"))
        .withFont(body);
    setReportRows(*r, *m_result);
    return r;
}

void Trstatus_service::ReportClick() {
    buildReport()->openPreview(this);
}

// Exports the query held by m_result, so dates or a customer changed since the last processing
// have no effect on the file. The language code picks the file name and is passed on to exportCsv.
void Trstatus_service::ExportClick() {
    const bool english = shared().LangCode == QStringLiteral("1");
    exportCsv(m_result->query(), english ? QStringLiteral("Status_Service.csv") : QStringLiteral("สถานะการดำเนินการ.csv"),
              english);
}

} // namespace tamra::service
