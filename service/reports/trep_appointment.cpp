/*
 * Lists the jobs whose next_date falls in a chosen range, shows the telephone of the current row's
 * customer, and prints or exports the list. The process button, the closing of either calendar and
 * a click on an order radio button all lead to ProcessClick, which runs the query again rather
 * than sorting the rows it holds. A model reset or a move to another row leads to rowChanged,
 * which sets the buttons and the telephone. Printing and export work from m_result, so dates
 * edited since the last run have no effect on them.
 */
#include "trep_appointment.h"

#include "core/helpers.h"
#include "core/frames/reportwidgets.h"
#include "core/sharedstate.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "platform/report/report.h"
#include "platform/sqldialect.h"
#include "service/reports/historyquery.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>


namespace tamra::service {

using namespace tamra::report;

// The two keys are the only bound values, in the order from, to. The sort text is put together
// from fixed literals, so nothing the user types becomes part of the SQL text.
ReportQuery AppointmentQuery(tamra::db::DbKind kind, const QString& fromKey, const QString& toKey,
                             AppointmentOrder order) {
    using tamra::sql::dateKey;
    QString by;
    // Each order ends in serv_no, so that rows which tie on the leading columns still come out in
    // a settled order: two appointments on one day at one time follow their job numbers. The order
    // must be one of the four enumerators, because by is filled only in these cases.
    switch (order) {
    case AppointmentOrder::Customer:
        by = QStringLiteral("cust_name, serv_no");
        break;
    case AppointmentOrder::AppointmentDate:
        by = dateKey(kind, QStringLiteral("next_date")) + QStringLiteral(", next_time, serv_no");
        break;
    case AppointmentOrder::JobNo:
        by = QStringLiteral("serv_no");
        break;
    case AppointmentOrder::IntakeDate:
        by = dateKey(kind, QStringLiteral("serv_date")) + QStringLiteral(", serv_no");
        break;
    }
    return {QStringLiteral("SELECT ") + jobColumns(QStringLiteral("service")) + QStringLiteral(" FROM service WHERE ") +
                tamra::dateKeyBetween(kind, QStringLiteral("next_date")) + QStringLiteral(" ORDER BY ") + by,
            {fromKey, toKey}};
}

Trep_appointment::Trep_appointment(QWidget* parent) : ReportFrame(parent) {
    setObjectName(QStringLiteral("Trep_appointment"));
    setWindowTitle(QStringLiteral(" รายงานการนัดให้บริการครั้งต่อไป"));
    m_result = new ResultModel(this);
    m_result->setColumns({{"SERV_NO", "เลขใบสำคัญ", {}},
                          {"SERV_DATE", "วันที่ให้บริการ", {}},
                          {"CUST_NO", "รหัสลูกค้า", {}},
                          {"CUST_NAME", "ชื่อลูกค้า", {}},
                          {"NEXT_DATE", "วันที่นัดครั้งต่อไป", {}},
                          {"NEXT_TIME", "เวลานัด", {}},
                          {"NEXT_SERV", "นัดเพื่อ", {}}});
    auto picker = [this](const char* name) { return reportDatePicker(this, name); };
    auto button = [this](const char* name, const QString& caption) { return reportButton(this, name, caption); };
    m_from = picker("DateTimePicker1");
    m_to = picker("DateTimePicker2");
    m_process = button("ProcessButton", QStringLiteral("ประมวลผล"));
    m_print = button("PrintButton", QStringLiteral("พิมพ์"));
    m_export = button("ExportButton", QStringLiteral("&Export CSV"));
    m_close = button("CloseButton", QStringLiteral("เลิก"));
    auto* orderBox = new QGroupBox(QStringLiteral("  จัดเรียงโดย  "), this);
    auto* ol = new QHBoxLayout(orderBox);
    m_order = new QButtonGroup(this);
    int i = 0;
    // The button ids run from 0 in caption order and ProcessClick casts the checked id to
    // AppointmentOrder, so the captions must stay in the enum's order. The third caption, for
    // example, gets id 2, which is JobNo.
    for (const char* t : {"ลูกค้า", "วันที่นัด", "ใบสำคัญ", "วันที่ให้บริการ"}) {
        auto* r = new QRadioButton(QString::fromUtf8(t), orderBox);
        r->setObjectName(QStringLiteral("Order%1").arg(i));
        m_order->addButton(r, i++);
        ol->addWidget(r);
    }
    m_order->button(0)->setChecked(true);
    auto* rangeBox = new QGroupBox(QStringLiteral(" วันที่นัดให้บริการระหว่างวันที่  "), this);
    auto* rl = new QGridLayout(rangeBox);
    rl->addWidget(new QLabel(QStringLiteral("วันที่เริ่มต้น"), rangeBox), 0, 0);
    rl->addWidget(m_from, 0, 1);
    rl->addWidget(new QLabel(QStringLiteral("วันที่สิ้นสุด"), rangeBox), 0, 2);
    rl->addWidget(m_to, 0, 3);
    rl->addWidget(m_process, 0, 4);
    auto* telBox = new QGroupBox(QStringLiteral("หมายเลขโทรศัพท์"), this);
    auto* tl = new QHBoxLayout(telBox);
    m_tel = new QLineEdit(telBox);
    m_tel->setObjectName(QStringLiteral("Telephone"));
    m_tel->setReadOnly(true);
    tl->addWidget(m_tel);

    m_grid = resultGrid(this, "DBGrid1", m_result);
    // Column 2 is CUST_NO. It is hidden by position, not removed, because rowChanged reads it to
    // look up the telephone; a column inserted before it in setColumns would need this index
    // moved.
    m_grid->setColumnHidden(2, true);
    m_grid->setMinimumSize(860, 340);

    auto* top = new QHBoxLayout;
    top->addWidget(orderBox);
    top->addWidget(rangeBox);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(telBox, 1);
    bottom->addWidget(m_print);
    bottom->addWidget(m_export);
    bottom->addWidget(m_close);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addWidget(m_grid, 1);
    lay->addLayout(bottom);

    connect(m_process, &QPushButton::clicked, this, &Trep_appointment::ProcessClick);
    for (QDateEdit* picker : {m_from, m_to})
        onCalendarClosed(picker, [this] { ProcessClick(); });
    // idClicked comes from a user's click and not from setChecked, so checking the first button
    // above runs no query.
    connect(m_order, &QButtonGroup::idClicked, this, &Trep_appointment::ProcessClick);
    connect(m_print, &QPushButton::clicked, this, &Trep_appointment::PrintClick);
    connect(m_export, &QPushButton::clicked, this, &Trep_appointment::ExportClick);
    connect(m_close, &QPushButton::clicked, this, &Trep_appointment::closeWindow);
    // The view has a selection model only once its model is set, and setting another model later
    // would replace it and lose this connection.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &Trep_appointment::rowChanged);
    // A model reset clears the current index without a currentRowChanged signal, so the reset
    // needs a connection of its own.
    connect(m_result, &QAbstractItemModel::modelReset, this, &Trep_appointment::rowChanged);

    m_from->setDate(monthEdge(QDate::currentDate(), false));
    m_to->setDate(monthEdge(QDate::currentDate(), true));
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(1, 1));
}

// The grid and the model are children, deleted by the base class destructors when this part of the
// object is already gone. Cutting the connections first keeps a late signal from calling
// rowChanged on it.
Trep_appointment::~Trep_appointment() {
    disconnect(m_grid->selectionModel(), nullptr, this, nullptr);
    disconnect(m_result, nullptr, this, nullptr);
}

// No query has run yet, so there is nothing to print or export; rowChanged enables both buttons
// once there are rows.
void Trep_appointment::firstActivation() {
    m_print->setEnabled(false);
    m_export->setEnabled(false);
}

void Trep_appointment::ProcessClick() {
    // checkedId is -1 when no button is checked, and max turns that into 0, the customer order.
    runInto(*m_result,
            AppointmentQuery(kind(), DateKeyFromDate(m_from->date()), DateKeyFromDate(m_to->date()),
                             AppointmentOrder(std::max(0, m_order->checkedId()))),
            true);
    if (m_result->rowCount() > 0)
        m_grid->setCurrentIndex(m_result->index(0, 0));
    // Called directly as well, so that buttons and telephone are right even when the lines above
    // moved no current row, as with an empty result.
    rowChanged();
}

void Trep_appointment::rowChanged() {
    const bool rows = m_result->rowCount() > 0;
    m_print->setEnabled(rows);
    m_export->setEnabled(rows);
    m_tel->clear();
    if (!rows)
        return;
    // Right after a reset the view has no current index, so the first row stands in for it. The
    // check for rows above makes row 0 valid here.
    const QModelIndex i = m_grid->currentIndex();
    const QString custNo = m_result->value(i.isValid() ? i.row() : 0, "CUST_NO").toString();
    try {
        // One lookup is made per change of row. A customer number that is not found leaves the
        // field empty, as it was cleared above.
        QSqlQuery q = db().exec(QStringLiteral("SELECT cust_tel FROM customer WHERE cust_no = ?"),
                                {tamra::db::emptyIfNull(custNo)});
        if (q.next())
            m_tel->setText(q.value(0).toString());
    } catch (const tamra::db::DbError& e) {
        // The error must not leave the slot, since Qt does not support exceptions passing through
        // its signal delivery. The list stays usable, with an empty telephone.
        failure(e);
    }
}

std::unique_ptr<Report> Trep_appointment::buildReport() {
    auto r = std::make_unique<Report>();
    r->title = QStringLiteral("รายงานการนัดให้บริการครั้งต่อไป");
    r->page = PageSetup::letter().withMargins(9.906, 9.906, 9.906, 9.906);
    const Font head{QStringLiteral("Angsana New"), 18, true};
    const Font body{QStringLiteral("Angsana New"), 12, false};
    // Letter paper is 215.9 mm wide; less two margins of 9.906 mm this leaves 196.088 mm.
    const double width = 215.9 - 2 * 9.906;
    Band& h = r->addBand(BandKind::PageHeader, 20);
    h.text("title", {0, 0, width, 9}, QStringLiteral("รายงานการนัดให้บริการครั้งต่อไป")).withFont(head).withAlign(Align::Center);
    struct Col {
        const char* name;
        const char* head;
        const char* field;
        double left, width;
    };
    // Each left is the sum of the widths before it, 26 + 22 = 48 for the customer, and the last
    // column ends at 138 + 58 = 196, just inside the printable width. Widening one column means
    // moving all those to its right.
    static const Col cols[] = {{"serv_no", "เลขใบสำคัญ", "SERV_NO", 0, 26},
                               {"serv_date", "วันที่บริการ", "SERV_DATE", 26, 22},
                               {"cust_name", "ลูกค้า", "CUST_NAME", 48, 50},
                               {"next_date", "วันที่นัดครั้งต่อไป", "NEXT_DATE", 98, 26},
                               {"next_time", "เวลา", "NEXT_TIME", 124, 14},
                               {"next_serv", "วัตถุประสงค์", "NEXT_SERV", 138, 58}};
    Band& d = r->addBand(BandKind::Detail, 6);
    // Heading and value take left and width from the same entry, which keeps them aligned.
    for (const Col& c : cols) {
        h.text(QStringLiteral("head_") + c.name, {c.left, 12, c.width, 6}, QString::fromUtf8(c.head)).withFont(body);
        d.field(QString::fromLatin1(c.name), {c.left, 0, c.width, 6}, QString::fromLatin1(c.field)).withFont(body);
    }
    h.hline("head_line", 0, 19, width);
    Band& f = r->addBand(BandKind::PageFooter, 8);
    f.hline("foot_line", 0, 0.5, width);
    f.pageNumber("page", {0, 1, 40, 6}, QStringLiteral("หน้า %1")).withFont(body);
    f.text("printed", {150, 1, width - 150, 6}, DateToThaiText(QDate::currentDate())).withFont(body).withAlign(Align::Right);
    setReportRows(*r, *m_result);
    return r;
}

void Trep_appointment::PrintClick() {
    buildReport()->openPreview(this); // a window of its own; this one stays usable
}

void Trep_appointment::ExportClick() {
    exportCsv(m_result->query(), QStringLiteral("รายงานรายการนัด.csv"), false);
}

} // namespace tamra::service
