/*
 * Prints the service lines of one item code prefix within a date range, with no list on screen.
 * ReportClick calls buildReport, which reads the dates and the checked prefix at that moment, runs
 * the query into m_result, lays out the page and hands it the rows. The model serves only to carry
 * rows from the query to the print, and each click fills it anew.
 */
#include "trep_service.h"

#include "core/helpers.h"
#include "core/frames/reportwidgets.h"
#include "platform/placement.h"
#include "platform/report/report.h"
#include "platform/sqldialect.h"
#include "registers/childwindow.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tamra::service {

using namespace tamra::report;

ReportQuery ServiceItemQuery(tamra::db::DbKind kind, const QString& fromKey, const QString& toKey,
                             const QString& prefix) {
    using tamra::sql::dateKey;
    // The join supplies the job's date and leaves out lines that have no service record. The
    // code's first two characters are compared with the prefix, so a code "0312" belongs to "03".
    // The values are bound in the order their conditions stand in the text: from, to, prefix. The
    // serv_no_1 alias keeps the two job number columns apart by name.
    return {QStringLiteral(
                "SELECT l.auto, l.serv_no, l.spr_no, l.descrip, l.attrib, l.qty, l.u_name, l.warn_term, "
                "l.warn_date, l.p_peru, l.disc, l.sum, l.stk_post, l.tax_rate, l.cut_stock, "
                "s.serv_no AS serv_no_1, s.serv_date FROM service1 l INNER JOIN service s "
                "ON s.serv_no = l.serv_no WHERE ") +
                tamra::dateKeyBetween(kind, QStringLiteral("s.serv_date")) + QStringLiteral(" AND ") +
                tamra::sql::substr(kind, QStringLiteral("l.spr_no"), 1, 2) +
                QStringLiteral(" = ? ORDER BY l.spr_no, ") + dateKey(kind, QStringLiteral("s.serv_date")) +
                QStringLiteral(", l.serv_no, l.auto"),
            {fromKey, toKey, tamra::db::emptyIfNull(prefix)}};
}


Trep_service::Trep_service(QWidget* parent) : ReportFrame(parent) {
    setObjectName(QStringLiteral("Trep_service"));
    setWindowTitle(QStringLiteral(" รายงานค่าตรวจ / บริการ"));
    m_result = new ResultModel(this);

    auto picker = [this](const char* name) { return reportDatePicker(this, name); };
    m_from = picker("DateTimePicker1");
    m_to = picker("DateTimePicker2");
    m_report = new QPushButton(QStringLiteral("รายงาน"), this);
    m_report->setObjectName(QStringLiteral("ReportButton"));
    m_report->setAutoDefault(false);
    m_close = new QPushButton(QStringLiteral("เลิก"), this);
    m_close->setObjectName(QStringLiteral("CloseButton"));
    m_close->setAutoDefault(false);

    auto* prefixBox = new QGroupBox(
        QStringLiteral("  เลือกรหัสนำหน้า  รายการตรวจซ่อม / บริการ  ( จะแสดงรายการที่นำหน้าด้วยตัวเลขที่กำหนด )  "),
        this);
    auto* pl = new QGridLayout(prefixBox);
    m_prefix = new QButtonGroup(this);
    // The button id is the prefix's second digit, which prefix() turns back into text. The buttons
    // fill two rows of five: 7 goes to row 7 / 5 = 1, column 7 % 5 = 2.
    for (int i = 0; i < 10; ++i) {
        auto* r = new QRadioButton(QStringLiteral("0%1").arg(i), prefixBox);
        r->setObjectName(QStringLiteral("Prefix0%1").arg(i));
        m_prefix->addButton(r, i);
        pl->addWidget(r, i / 5, i % 5);
    }
    m_prefix->button(0)->setChecked(true);

    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(QStringLiteral(" ตั้งแต่วันที่"), this));
    range->addWidget(m_from);
    range->addWidget(new QLabel(QStringLiteral("ถึงวันที่"), this));
    range->addWidget(m_to);
    range->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_report);
    buttons->addWidget(m_close);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(prefixBox);
    lay->addLayout(range);
    lay->addLayout(buttons);

    connect(m_report, &QPushButton::clicked, this, &Trep_service::ReportClick);
    connect(m_close, &QPushButton::clicked, this, &Trep_service::closeWindow);
    followFromDate(m_from, m_to);

    // The from date is set first, while already linked to the end date by followFromDate. Setting
    // the end date after it makes the month's edge stand, whatever the link has done to that
    // field.
    m_from->setDate(monthEdge(QDate::currentDate(), false));
    m_to->setDate(monthEdge(QDate::currentDate(), true));
    tamra::ui::place(this, tamra::ui::Placement::FrameCentred);
}

Trep_service::~Trep_service() = default;

// Puts the choice back to "00" on activation, while the dates keep what the user entered.
void Trep_service::activation() {
    m_prefix->button(0)->setChecked(true);
}

// Id 7 gives "07". With no button checked the id is -1, which max raises to 0, giving "00".
QString Trep_service::prefix() const {
    return QStringLiteral("0%1").arg(std::max(0, m_prefix->checkedId()));
}

std::unique_ptr<Report> Trep_service::buildReport() {
    // The query runs before any layout work, so a refusal costs nothing more than the null result,
    // which callers must test for. The number of rows is not looked at here.
    if (!runInto(*m_result,
                 ServiceItemQuery(kind(), DateKeyFromDate(m_from->date()), DateKeyFromDate(m_to->date()),
                                  prefix()),
                 true))
        return nullptr;
    auto r = std::make_unique<Report>();
    r->title = QStringLiteral("รายงานค่าตรวจซ่อม / บริการ");
    r->page = PageSetup::letter().withMargins(5.08, 5.08, 5.08, 5.08);
    // Letter paper, 215.9 mm wide, less two margins of 5.08 mm leaves 205.74 mm.
    const double width = 215.9 - 2 * 5.08;
    const Font head{QStringLiteral("Angsana New"), 18, true};
    const Font body{QStringLiteral("Angsana New"), 12, false};
    const QString money = QStringLiteral("###,###,##0.00");

    Band& h = r->addBand(BandKind::PageHeader, 22);
    h.text("title", {0, 0, width, 9}, QStringLiteral("รายงานค่าตรวจซ่อม / บริการ"))
        .withFont(head)
        .withAlign(Align::Center);
    h.text("printed", {width - 50, 2, 50, 6}, DateToThaiText(QDate::currentDate()))
        .withFont(body)
        .withAlign(Align::Right);
    struct Col {
        const char* name;
        const char* head;
        double left, width;
    };
    // These positions serve the headings only; the detail band below repeats them as numbers, and
    // the total repeats those of the last column. A changed width has to be carried to all three
    // places. The description takes what the others leave, 83.74, so that the amount ends at
    // 175.74 + 30 = 205.74, the full width.
    static const Col cols[] = {{"no", "ที่", 0, 12},
                               {"serv_date", "วันที่", 12, 22},
                               {"serv_no", "ใบสำคัญ", 34, 28},
                               {"spr_no", "รหัส", 62, 30},
                               {"descrip", "ค่าตรวจซ่อม /  บริการ", 92, 83.74},
                               {"sum", "จำนวนเงิน", 175.74, 30}};
    h.hline("head_line_top", 0, 12, width);
    // The name is wrapped in a QByteArray so that == compares its text; on two plain char pointers
    // it would compare addresses. Only the amount heading goes to the right, above its
    // right-aligned figures.
    for (const Col& c : cols)
        h.text(QStringLiteral("head_") + c.name, {c.left, 13.5, c.width, 6}, QString::fromUtf8(c.head))
            .withFont(body)
            .withAlign(QByteArray(c.name) == "sum" ? Align::Right : Align::Left);
    h.hline("head_line", 0, 20.5, width);

    Band& d = r->addBand(BandKind::Detail, 6);
    // The running number comes from the report itself and not from a column of the query.
    d.lineNumber("no", {0, 0, 12, 6}).withFont(body);
    d.field("serv_date", {12, 0, 22, 6}, QStringLiteral("serv_date")).withFont(body);
    d.field("serv_no", {34, 0, 28, 6}, QStringLiteral("SERV_NO")).withFont(body);
    d.field("spr_no", {62, 0, 30, 6}, QStringLiteral("spr_no")).withFont(body);
    d.field("descrip", {92, 0, 83.74, 6}, QStringLiteral("descrip")).withFont(body);
    d.field("sum", {175.74, 0, 30, 6}, QStringLiteral("SUM"))
        .withMask(money)
        .withFont(body)
        .withAlign(Align::Right);

    Band& s = r->addBand(BandKind::Summary, 9);
    s.hline("sum_line_top", 0, 0.5, width);
    s.text("sum_caption", {92, 1.5, 40, 6}, QStringLiteral("รวม")).withFont(body);
    // The total is added up by the report over its rows, not by the SQL, and has the left and
    // width of the amount column so that it stands under it.
    s.sum("sum_total", {175.74, 1.5, 30, 6}, QStringLiteral("sum"))
        .withMask(money)
        .withFont(body)
        .withAlign(Align::Right);
    s.hline("sum_line", 0, 8, width);

    Band& f = r->addBand(BandKind::PageFooter, 8);
    f.hline("foot_line", 0, 0.5, width);
    f.pageNumber("page", {0, 1, 40, 6}, QStringLiteral("หน้า %1")).withFont(body);

    // The bands name only the fields they show; the rows for them are supplied here from the model
    // filled above.
    setReportRows(*r, *m_result);
    return r;
}

void Trep_service::ReportClick() {
    // A null report means the query failed, and then no preview opens.
    if (auto r = buildReport())
        r->openPreview(this);
}

} // namespace tamra::service
