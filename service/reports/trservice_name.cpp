#include "trservice_name.h"

#include "core/helpers.h"
#include "core/frames/reportwidgets.h"
#include "core/sharedstate.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "platform/report/mask.h"
#include "platform/report/report.h"
#include "platform/sqldialect.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <cmath>

namespace tamra::service {

using namespace tamra::report;

namespace {

const QString kMoney = QStringLiteral("###,###,##0.00");

struct GridColumn {
    const char* field;
    const char* thai;
    const char* english;
    bool money;
    bool hidden;
};

// Grid of each twin; the English titles of the cost columns borrow the words of the other twin.
const GridColumn kNameGrid[] = {
    {"SERV_NO", "เลขใบสำคัญ", "Bill No", false, false},  {"SERV_DATE", "วันที่", "Date", false, false},
    {"Serv_Time", "เวลา", "Time", false, false},         {"CUST_NO", "ลูกค้า", "Cust.", false, false},
    {"CUST_NAME", "ชื่อลูกค้า", "Cust. Name", false, false}, {"MAKER_NO", "รหัสพนักงาน", "Sales", false, false},
    {"SPR_NO", "รายการสินค้า", "Descript", false, false},  {"QTY", "จำนวน", "Qty", false, false},
    {"Tt_price", "เป็นเงิน", "Price", true, false},        {"DISCOUNT", "ลด%", "disc%", false, false},
    {"Total_Price", "รวม", "Sub Total", true, false},     {"Total_rate_vat", "ภาษี", "Tax", true, false},
    {"TOTAL", "รวมสุทธิ", "Total", true, false},
};
const GridColumn kCostGrid[] = {
    {"SERV_NO", "เลขใบสำคัญ", "Bill No", false, false},  {"SERV_DATE", "วันที่", "Date", false, false},
    {"Serv_Time", "เวลา", "Time", false, true},          {"CUST_NO", "ลูกค้า", "Cust.", false, true},
    {"CUST_NAME", "ชื่อลูกค้า", "Cust. Name", false, false}, {"MAKER_NO", "พนักงาน", "Sales", false, false},
    {"DESCRIP", "รายการสินค้า", "Descript", false, false}, {"QTY", "จำนวน", "Qty", false, false},
    {"Tt_price", "เป็นเงิน", "Price", true, true},         {"DISCOUNT", "ลด%", "disc%", false, true},
    {"total_budget", "รวมต้นทุน", "Price", true, false},  {"Total_Price", "รวมจำหน่าย", "Sub Total", true, false},
    {"Total_all", "รวมส่วนต่าง", "Total", true, false},
};

qint64 units(const QVariant& v) {
    return std::llround(v.toDouble() * 10000.0);
}

QString tr2(bool english, const char* thai, const char* en) {
    return english ? QString::fromUtf8(en) : QString::fromUtf8(thai);
}

} // namespace

QString jobKindOfTaxSystem(const QString& haveVat) {
    return haveVat == QStringLiteral("0") ? QStringLiteral("1") : QStringLiteral("2");
}

ReportQuery ServiceLinesQuery(tamra::db::DbKind kind, ServiceLinesKind which, const ServiceLinesSearch& s) {
    using namespace tamra::sql;
    const QString amount = QStringLiteral("service1.qty * service1.p_peru");
    const QString cost = QStringLiteral("service1.qty * service1.b_price");
    const QString selling = QStringLiteral("(CASE WHEN service1.disc > 0 THEN %1 - %1 * service1.disc / 100 ELSE %1 END)")
                                .arg(amount);
    const QString computed =
        which == ServiceLinesKind::ByTechnician
            ? QStringLiteral("%1 AS Tt_price, service1.sum AS Total_Price, '' AS t_price, service1.tax AS Total_rate_vat")
                  .arg(amount)
            : QStringLiteral("%1 AS total_budget, %2 AS Total_Price, %2 - %1 AS Total_all").arg(cost, selling);
    ReportQuery q;
    q.sql = QStringLiteral(
                "SELECT service.serv_no AS SERV_NO, service.serv_date AS SERV_DATE, service.of_no AS OF_NO, "
                "service.cust_no AS CUST_NO, service.cust_name AS CUST_NAME, service.discount AS DISCOUNT, "
                "service.maker_no AS MAKER_NO, service.maker_name AS MAKER_NAME, service1.auto AS AUTO, "
                "service1.serv_no AS SERV_NO_1, service1.spr_no AS SPR_NO, service1.descrip AS DESCRIP, "
                "service1.attrib AS ATTRIB, service1.qty AS QTY, service1.u_name AS U_NAME, "
                "service1.warn_term AS WARN_TERM, service1.warn_date AS WARN_DATE, service1.p_peru AS P_PERU, "
                "service1.b_price AS B_PRICE, service1.disc AS DISC, service1.sum AS SUM, "
                "service1.tax_rate AS TAX_RATE, service1.tax AS TAX, service1.total AS TOTAL, "
                "service1.cut_stock AS CUT_STOCK, service1.stk_post AS STK_POST, service1.pbill AS PBILL, "
                "service1.serv_date AS Serv_Date_1, service1.serv_time AS Serv_Time, service1.of_no AS OF_NO_1, %1 "
                "FROM service INNER JOIN service1 ON service.serv_no = service1.serv_no WHERE ")
                .arg(computed);
    // The day range alone first, which the date index answers; then the moments on the end days.
    const QString day = dateKey(kind, QStringLiteral("service.serv_date"));
    q.sql += day + QStringLiteral(" BETWEEN ? AND ? AND ") + concat(kind, {day, QStringLiteral("service1.serv_time")}) +
             QStringLiteral(" BETWEEN ? AND ?");
    q.params << s.fromKey << s.toKey << s.fromKey + s.fromTime.trimmed() << s.toKey + s.toTime.trimmed();
    if (!s.branch.isEmpty()) {
        q.sql += QStringLiteral(" AND service1.of_no = ?");
        q.params << s.branch;
    }
    q.sql += QStringLiteral(" AND ") + substr(kind, QStringLiteral("service.serv_no"), 5, 1) + QStringLiteral(" = ?");
    q.params << jobKindOfTaxSystem(s.taxSystem);
    if (s.technician == TechnicianChoice::Code) {
        q.sql += QStringLiteral(" AND service.maker_no = ?");
        q.params << tamra::db::emptyIfNull(s.technicianText);
    } else if (s.technician == TechnicianChoice::Name) {
        q.sql += QStringLiteral(" AND service.maker_name LIKE ?");
        q.params << s.technicianText + QStringLiteral("%");
    }
    q.sql += QStringLiteral(" ORDER BY service.serv_no, service1.auto");
    return q;
}

ReportQuery ServiceDiscountQuery(tamra::db::DbKind kind, const ServiceLinesSearch& s) {
    using namespace tamra::sql;
    ReportQuery q;
    q.sql = QStringLiteral("SELECT COALESCE(SUM(sdisc), 0) FROM service WHERE ") +
            tamra::dateKeyBetween(kind, QStringLiteral("serv_date"));
    q.params << s.fromKey << s.toKey;
    if (!s.branch.isEmpty()) {
        q.sql += QStringLiteral(" AND of_no = ?");
        q.params << s.branch;
    }
    q.sql += QStringLiteral(" AND ") + substr(kind, QStringLiteral("serv_no"), 5, 1) + QStringLiteral(" = ?");
    q.params << jobKindOfTaxSystem(s.taxSystem);
    return q;
}

// ---------------------------------------------------------------- the window

ServiceLinesReport::ServiceLinesReport(ServiceLinesKind which, QWidget* parent) : ReportFrame(parent), m_which(which) {
    const bool names = which == ServiceLinesKind::ByTechnician;
    m_result = new ResultModel(this);

    auto picker = [this](const char* name) { return reportDatePicker(this, name); };
    auto timeBox = [this](const char* name, const QTime& t) {
        auto* e = new QTimeEdit(t, this);
        e->setObjectName(QString::fromLatin1(name));
        e->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        e->installEventFilter(this);
        selectDateSectionOnClick(e);
        return e;
    };
    auto button = [this](const char* name, const QString& caption) { return reportButton(this, name, caption); };
    auto label = [this](const char* name, const QString& caption) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    m_from = picker("DateTimePicker1");
    m_to = picker("DateTimePicker2");
    m_fromTime = timeBox("FromTime", QTime(0, 0, 0));
    m_toTime = timeBox("ToTime", QTime(23, 59, 59));
    m_branch = new QComboBox(this);
    m_branch->setObjectName(QStringLiteral("ComboBox1"));
    m_branch->setEditable(true);
    m_branch->setMinimumWidth(120);

    auto* techBox = new QGroupBox(QStringLiteral("  กำหนดพนักงานโดย   "), this);
    techBox->setObjectName(QStringLiteral("TechnicianBox"));
    auto* tl = new QHBoxLayout(techBox);
    m_technician = new QButtonGroup(this);
    const char* techNames[] = {"TechnicianCode", "TechnicianName", "TechnicianAll"};
    const char* techCaptions[] = {"รหัส", "Name", "ทั้งหมด"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(techCaptions[i]), techBox);
        r->setObjectName(QString::fromLatin1(techNames[i]));
        m_technician->addButton(r, i);
        tl->addWidget(r);
    }
    m_technician->button(int(TechnicianChoice::Name))->hide(); // the English choice only
    m_technicianCaption = new QLabel(QStringLiteral("ค้นหา..."), techBox);
    m_technicianCaption->setObjectName(QStringLiteral("TechnicianCaption"));
    m_technicianText = new QLineEdit(techBox);
    m_technicianText->setObjectName(QStringLiteral("TechnicianText"));
    m_technicianText->setMinimumWidth(120);
    tl->addWidget(m_technicianCaption);
    tl->addWidget(m_technicianText);

    m_process = button("ProcessButton", QStringLiteral("&ประมวลผล"));
    const char* reportNames[] = {"Report1Button", "ReportSummary1Button", "Report2Button", "ReportSummary2Button"};
    const char* reportCaptions[] = {"รายงาน 1", "รายงานสรุป 1", "รายงาน 2", "รายงานสรุป 2"};
    for (int i = 0; i < 4; ++i)
        m_reports[i] = button(reportNames[i], QString::fromUtf8(reportCaptions[i]));
    m_export = button("ExportButton", QStringLiteral("Export  CSV"));
    m_close = button("CloseButton", QStringLiteral("เ&ลิก"));

    m_grid = resultGrid(this, "DBGrid1", m_result);
    m_grid->setMinimumSize(990, 360);

    m_totalsPanel = new QGroupBox(this);
    m_totalsPanel->setObjectName(QStringLiteral("TotalsPanel"));
    auto* totals = new QHBoxLayout(m_totalsPanel);
    const char* totalNames[] = {"TotalSum", "TotalDiscount", "TotalAfterDiscount", "TotalVat", "TotalNet"};
    const char* costNames[] = {"TotalCost", "TotalSelling", "TotalMargin", "", ""};
    for (int i = 0; i < 5; ++i) {
        const char* name = names ? totalNames[i] : costNames[i];
        if (!*name)
            continue;
        m_totalCaption[i] = label((QByteArray(name) + "Caption").constData(), QString());
        m_totalValue[i] = label(name, QStringLiteral("0.00"));
        m_totalValue[i]->setMinimumWidth(110);
        m_totalValue[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_totalValue[i]->setFrameShape(QFrame::Panel);
        m_totalValue[i]->setFrameShadow(QFrame::Sunken);
        totals->addWidget(m_totalCaption[i]);
        totals->addWidget(m_totalValue[i]);
    }
    totals->addStretch();

    auto* top = new QGridLayout;
    top->addWidget(label("FromCaption", QStringLiteral("ตั้งแต่วันที่")), 0, 0);
    top->addWidget(m_from, 0, 1);
    top->addWidget(label("FromTimeCaption", QStringLiteral("เวลา")), 0, 2);
    top->addWidget(m_fromTime, 0, 3);
    top->addWidget(label("ToCaption", QStringLiteral("ถึงวันที่")), 0, 4);
    top->addWidget(m_to, 0, 5);
    top->addWidget(label("ToTimeCaption", QStringLiteral("เวลา")), 0, 6);
    top->addWidget(m_toTime, 0, 7);
    top->addWidget(label("BranchCaption", QStringLiteral("ต้องการดู สนง / สาขา")), 1, 0);
    top->addWidget(m_branch, 1, 1);
    top->addWidget(techBox, 1, 2, 1, 6);
    top->setColumnStretch(8, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_process);
    for (QPushButton* b : m_reports)
        buttons->addWidget(b);
    buttons->addWidget(m_export);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addLayout(buttons);
    lay->addWidget(m_grid, 1);
    lay->addWidget(m_totalsPanel);

    if (!names) {
        // The cost report has one layout, and its bounds are always the whole days.
        m_reports[2]->hide();
        m_reports[3]->hide();
        for (const char* n : {"FromTimeCaption", "ToTimeCaption"})
            findChild<QLabel*>(QString::fromLatin1(n))->hide();
        m_fromTime->hide();
        m_toTime->hide();
    }

    connect(m_process, &QPushButton::clicked, this, &ServiceLinesReport::ProcessClick);
    connect(m_reports[0], &QPushButton::clicked, this, &ServiceLinesReport::Report1Click);
    connect(m_reports[1], &QPushButton::clicked, this, &ServiceLinesReport::ReportSummary1Click);
    connect(m_reports[2], &QPushButton::clicked, this, &ServiceLinesReport::Report2Click);
    connect(m_reports[3], &QPushButton::clicked, this, &ServiceLinesReport::ReportSummary2Click);
    connect(m_export, &QPushButton::clicked, this, &ServiceLinesReport::ExportClick);
    connect(m_close, &QPushButton::clicked, this, &ServiceLinesReport::closeWindow);
    connect(m_technician, &QButtonGroup::idClicked, this, &ServiceLinesReport::TechnicianChoiceClick);
    connect(m_technicianText, &QLineEdit::returnPressed, this, &ServiceLinesReport::runQuery);
    connect(m_grid, &QTableView::clicked, this, &ServiceLinesReport::GridClick);
    connect(m_result, &QAbstractItemModel::modelReset, this, &ServiceLinesReport::followRows);

    m_from->setDate(tamra::clock::today());
    m_to->setDate(tamra::clock::today());
}

ServiceLinesReport::~ServiceLinesReport() {
    m_fromTime->removeEventFilter(this);
    m_toTime->removeEventFilter(this);
    disconnect(m_technicianText, nullptr, this, nullptr);
    disconnect(m_result, nullptr, this, nullptr);
}

bool ServiceLinesReport::english() const {
    return shared().LangCode == QStringLiteral("1");
}

void ServiceLinesReport::firstActivation() {
    const bool en = english();
    const bool names = m_which == ServiceLinesKind::ByTechnician;
    if (en) {
        setWindowTitle(QStringLiteral("Product out stock by Date/Time and Sale"));
        const char* reportCaptions[] = {"Report &1", "Report &2", "Report &3", "Report &4"};
        for (int i = 0; i < 4; ++i)
            m_reports[i]->setText(QString::fromLatin1(reportCaptions[i]));
        m_export->setText(QStringLiteral("Export CSV"));
        m_process->setText(QStringLiteral("&Process"));
        m_close->setText(QStringLiteral("E&xit"));
        findChild<QLabel*>(QStringLiteral("FromCaption"))->setText(QStringLiteral("Begin Date"));
        findChild<QLabel*>(QStringLiteral("ToCaption"))->setText(QStringLiteral("End Date"));
        findChild<QLabel*>(QStringLiteral("FromTimeCaption"))->setText(QStringLiteral("Time"));
        findChild<QLabel*>(QStringLiteral("ToTimeCaption"))->setText(QStringLiteral("Time"));
        findChild<QLabel*>(QStringLiteral("BranchCaption"))->setText(QStringLiteral("Office/Branch"));
        findChild<QGroupBox*>(QStringLiteral("TechnicianBox"))->setTitle(QStringLiteral(" Search sales by "));
        m_technician->button(0)->setText(QStringLiteral("Code"));
        m_technician->button(2)->setText(QStringLiteral("All"));
        m_technician->button(1)->show();
        m_technicianCaption->setText(QStringLiteral("Search..."));
    } else {
        setWindowTitle(names ? QStringLiteral("รายงานการซ่อมตามวันที่ - เวลา และช่าง") : QStringLiteral("รายงานต้นทุนการซ่อม"));
    }
    std::vector<ReportColumn> columns;
    const GridColumn* first = names ? std::begin(kNameGrid) : std::begin(kCostGrid);
    const GridColumn* last = names ? std::end(kNameGrid) : std::end(kCostGrid);
    for (const GridColumn* c = first; c != last; ++c)
        columns.push_back({QString::fromLatin1(c->field), tr2(en, c->thai, c->english), c->money ? kMoney : QString()});
    m_result->setColumns(columns);
    fitResultColumns(m_grid, columns);
    for (const GridColumn* c = first; c != last; ++c)
        m_grid->setColumnHidden(int(c - first), c->hidden);

    // Totals captions; which of them show follows the tax system.
    if (names) {
        const bool lumpSum = shared().HaveVat == QStringLiteral("0");
        const char* thai[] = {"รวม", "ส่วนลดรวม/บาท", "หลังหักส่วนลด", "ภาษี", "รวมสุทธิ"};
        const char* eng[] = {"Sum", "Disc Bath", "After Disc", "Tax", "Grand Total"};
        const bool shown[] = {true, lumpSum, false, !lumpSum, true};
        for (int i = 0; i < 5; ++i) {
            m_totalCaption[i]->setText(tr2(en, thai[i], eng[i]));
            m_totalCaption[i]->setVisible(shown[i]);
            m_totalValue[i]->setVisible(shown[i]);
        }
    } else {
        const char* thai[] = {"รวมต้นทุน", "รวมจำหน่าย", "รวมส่วนต่าง"};
        const char* eng[] = {"Price", "Sub Total", "Total"};
        for (int i = 0; i < 3; ++i)
            m_totalCaption[i]->setText(tr2(en, thai[i], eng[i]));
    }

    m_from->setDate(tamra::clock::today());
    m_to->setDate(tamra::clock::today());
    for (QPushButton* b : m_reports)
        b->setEnabled(false);
    m_export->setEnabled(false);
    m_technician->button(int(TechnicianChoice::All))->setChecked(true);
    m_technicianText->hide();
    m_technicianCaption->hide();

    m_branch->clear();
    m_branch->addItem(en ? QStringLiteral("All") : QStringLiteral("ทั้งหมด"));
    try {
        QSqlQuery q = db().exec(QStringLiteral("SELECT DISTINCT of_no FROM invoice ORDER BY of_no"));
        while (q.next())
            m_branch->addItem(q.value(0).toString());
    } catch (const tamra::db::DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    m_branch->setCurrentIndex(0);
    m_branchFilter = BranchFilterFromText(m_branch->currentText());
}

bool ServiceLinesReport::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == m_fromTime || watched == m_toTime) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            runQuery();
            return true;
        }
    }
    return ReportFrame::eventFilter(watched, event);
}

void ServiceLinesReport::ProcessClick() {
    m_branchFilter = BranchFilterFromText(m_branch->currentText());
    runQuery();
}

void ServiceLinesReport::runQuery() {
    ServiceLinesSearch s;
    s.fromKey = DateKeyFromDate(m_from->date());
    s.toKey = DateKeyFromDate(m_to->date());
    if (m_which == ServiceLinesKind::ByTechnician) {
        s.fromTime = m_fromTime->time().toString(QStringLiteral("HH:mm:ss"));
        s.toTime = m_toTime->time().toString(QStringLiteral("HH:mm:ss"));
    }
    s.branch = m_branchFilter;
    s.taxSystem = shared().HaveVat;
    s.technician = TechnicianChoice(std::max(0, m_technician->checkedId()));
    s.technicianText = m_technicianText->text();

    m_totals = {};
    const bool ok = runInto(*m_result, ServiceLinesQuery(kind(), m_which, s), true);
    for (int r = 0; ok && r < m_result->rowsRead(); ++r) {
        if (m_which == ServiceLinesKind::ByTechnician) {
            m_totals.sum += units(m_result->value(r, "Total_Price"));
            m_totals.vat += units(m_result->value(r, "Total_rate_vat"));
        } else {
            m_totals.cost += units(m_result->value(r, "total_budget"));
            m_totals.selling += units(m_result->value(r, "Total_Price"));
            m_totals.margin += units(m_result->value(r, "Total_all"));
        }
    }
    if (ok && m_which == ServiceLinesKind::ByTechnician) {
        const ReportQuery h = ServiceDiscountQuery(kind(), s);
        try {
            m_totals.discount = units(db().scalar(h.sql, h.params));
        } catch (const tamra::db::DbError& e) {
            m_result->clear();
            m_totals = {};
            tamra::ui::error(e.message(), this);
        }
    }
    showTotals();
    followRows();
}

void ServiceLinesReport::showTotals() {
    auto show = [this](int i, double v) {
        if (m_totalValue[i])
            m_totalValue[i]->setText(formatFloat(v, kMoney));
    };
    const ServiceLinesTotals& t = m_totals;
    if (m_which == ServiceLinesKind::ByTechnician) {
        show(0, t.value(t.sum));
        show(1, t.value(t.discount));
        show(2, t.afterDiscount());
        show(3, t.value(t.vat));
        show(4, t.net());
    } else {
        show(0, t.value(t.cost));
        show(1, t.value(t.selling));
        show(2, t.value(t.margin));
    }
}

void ServiceLinesReport::followRows() {
    const bool rows = m_result->rowCount() > 0;
    for (QPushButton* b : m_reports)
        b->setEnabled(rows);
    m_export->setEnabled(rows);
}

void ServiceLinesReport::TechnicianChoiceClick(int id) {
    const bool byCode = id == int(TechnicianChoice::Code) || id == int(TechnicianChoice::Name);
    m_technicianText->setVisible(byCode);
    m_technicianCaption->setVisible(byCode);
    if (byCode) {
        m_technicianText->clear();
        m_technicianText->setFocus();
    }
}

void ServiceLinesReport::GridClick() {
    if (m_technician->checkedId() == int(TechnicianChoice::Code) && m_grid->currentIndex().isValid())
        m_technicianText->setText(m_result->value(m_grid->currentIndex().row(), "MAKER_NO").toString());
}

void ServiceLinesReport::preview(int layout, bool summary) {
    buildReport(layout, summary)->openPreview(this);
}

void ServiceLinesReport::Report1Click() {
    preview(1, false);
}
void ServiceLinesReport::ReportSummary1Click() {
    preview(1, true);
}
void ServiceLinesReport::Report2Click() {
    preview(2, false);
}
void ServiceLinesReport::ReportSummary2Click() {
    preview(2, true);
}

void ServiceLinesReport::ExportClick() {
    const bool en = english();
    exportCsv(m_result->query(),
              en ? QStringLiteral("Product_out_stock_by_Date_Time_Sale.csv")
                 : QStringLiteral("สรุปการซ่อมตามวันที่-เวลา และช่าง.csv"),
              en);
}

Trservice_name::Trservice_name(QWidget* parent) : ServiceLinesReport(ServiceLinesKind::ByTechnician, parent) {
    setObjectName(QStringLiteral("Trservice_name"));
    setWindowTitle(QStringLiteral("รายงานการซ่อมตามวันที่ - เวลา และช่าง"));
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(2, 5));
}

Trservice_budget::Trservice_budget(QWidget* parent) : ServiceLinesReport(ServiceLinesKind::Cost, parent) {
    setObjectName(QStringLiteral("Trservice_budget"));
    setWindowTitle(QStringLiteral("รายงานต้นทุนการซ่อม"));
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(2, 5));
}

} // namespace tamra::service
