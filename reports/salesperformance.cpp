/*
 * Searches invoices by date for the salespeople's sales and commission, shows and totals them, and
 * prints or exports the result; a second report lists the salespeople themselves. In TfSaleR,
 * ProcessClick turns the controls into a SalesSearch, fills m_result through SalesPerformanceQuery
 * and, on a run for everyone, refills the name list through SalespersonNamesQuery. That list is
 * what a one-person search chooses from, so a full run has to come first. The printing and export
 * start from m_result, while TrepSale opens its own connection and does not use the window.
 */
#include "reports/salesperformance.h"

#include "core/frames/reportwidgets.h"
#include "core/helpers.h"
#include "core/sharedstate.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "platform/report/mask.h"
#include "platform/report/report.h"
#include "platform/sqldialect.h"
#include "platform/textentry.h"
#include "reports/reportcontrols.h"
#include "service/reports/tmaker_percent.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tamra::reports {

using namespace tamra::report;

namespace {

const QString kMoney = QStringLiteral("##,###,##0.00");

// Each name serves twice: in lower case as the database column and in upper case as the alias by
// which grid and report look values up.
const char* const kInvoiceColumns[] = {
    "INV_NO",    "OF_NO",    "RET_NO",    "REF_BILL",  "P_BILL",   "INV_TYPE",  "INV_DATE", "INV_TIME", "WARN_DATE",
    "RET_DATE",  "CUST_NO",  "CUST_NAME", "CUST_CARD", "CUST_BIRTH", "SALE_NO", "SALE_NAME", "REF_ORDER", "TAX_RATE",
    "TOTAL",     "DISCOUNT", "TAX",       "SUM_TOTAL", "DUE_DATE", "GET_BILL", "FG_BILL",   "GET_MONEY", "FG_MONEY",
    "MONEY_OK",  "FG_OK",    "CUST_CRE",  "CUST_DISC", "EARN",     "FP",       "FG_END",    "FG_BYE"};
const char* const kSaleColumns[] = {"SALE_COM", "SALE_ADD1", "SALE_ADD2", "SALE_ADD3", "SALE_ADD4",
                                    "SALE_ZIP", "SALE_TEL",  "SALARY"};

// PostgreSQL folds unquoted names to lower case, so without the quotes the aliases would not come
// back in the spelling the lookups use.
QString quoted(const char* name) {
    return QLatin1Char('"') + QString::fromLatin1(name) + QLatin1Char('"');
}

// Both queries take their date column from here, which keeps the name list on the same basis as
// the invoices.
QString dateColumn(const SalesSearch& s) {
    return s.byDueDate ? QStringLiteral("i.due_date") : QStringLiteral("i.inv_date");
}

QString commission(tamra::db::DbKind kind) {
    // A total of 1,234.56 at a rate of 3.33 gives 41.110848, rounded to 41.1108. An invoice whose
    // salesperson has no rate, or is not in the register, earns 0.
    const QString product = QStringLiteral("i.total * COALESCE(s.sale_com, 0) / 100");
    // PostgreSQL offers ROUND with a number of digits for NUMERIC but not for floating point,
    // hence the cast.
    if (kind == tamra::db::DbKind::Postgres)
        return QStringLiteral("ROUND(CAST(%1 AS NUMERIC), 4)").arg(product);
    return QStringLiteral("ROUND(%1, 4)").arg(product);
}

} // namespace

ReportQuery SalesPerformanceQuery(tamra::db::DbKind kind, const SalesSearch& s) {
    QStringList fields;
    for (const char* c : kInvoiceColumns)
        fields << QStringLiteral("i.") + QString::fromLatin1(c).toLower() + QStringLiteral(" AS ") + quoted(c);
    // The invoice already supplies SALE_NO and SALE_NAME, so the register's own values take the
    // suffix _1 to keep the names distinct.
    fields << QStringLiteral("s.sale_no AS \"SALE_NO_1\"") << QStringLiteral("s.sale_name AS \"SALE_NAME_1\"");
    for (const char* c : kSaleColumns)
        fields << QStringLiteral("s.") + QString::fromLatin1(c).toLower() + QStringLiteral(" AS ") + quoted(c);
    fields << commission(kind) + QStringLiteral(" AS \"Value_Com\"");
    ReportQuery q;
    // The LEFT JOIN keeps invoices whose sale_no has no match in the register. Their register
    // columns come back NULL, but their totals still count.
    q.sql = QStringLiteral("SELECT ") + fields.join(QStringLiteral(", ")) +
            QStringLiteral(" FROM invoice i LEFT JOIN sale s ON s.sale_no = i.sale_no WHERE ") +
            tamra::dateKeyBetween(kind, dateColumn(s));
    // Values must be added in the order of their marks in the text: the two date keys, then the
    // name if one is asked for.
    q.params << s.fromKey << s.toKey;
    if (s.onePerson) {
        // Compares the name written on the invoice, not the register's, because the list it was
        // picked from is also read from the invoices.
        q.sql += QStringLiteral(" AND i.sale_name = ?");
        q.params << tamra::db::emptyIfNull(s.name);
    }
    q.sql += QStringLiteral(" ORDER BY i.inv_no");
    return q;
}

ReportQuery SalespersonNamesQuery(tamra::db::DbKind kind, const SalesSearch& s) {
    ReportQuery q;
    // Ignores onePerson and name, so it returns everyone with an invoice in the period. NULL and
    // blank names are left out, as they would make an empty choice in the list.
    q.sql = QStringLiteral("SELECT DISTINCT i.sale_name AS sale_name FROM invoice i WHERE ") +
            tamra::dateKeyBetween(kind, dateColumn(s)) +
            QStringLiteral(" AND i.sale_name IS NOT NULL AND i.sale_name <> '' ORDER BY i.sale_name");
    q.params << s.fromKey << s.toKey;
    return q;
}

TfSaleR::TfSaleR(QWidget* parent) : ReportFrame(parent) {
    setObjectName(QStringLiteral("TfSaleR"));
    setWindowTitle(QStringLiteral(" ผลงานพนักงานขาย"));
    m_result = new ResultModel(this);
    // The first entry of each column is an alias from SalesPerformanceQuery and has to match it.
    // Value_Com has no mask here, unlike TOTAL.
    m_result->setColumns({{"INV_NO", "เลขใบสำคัญ", {}},
                          {"INV_DATE", "วันที่ส่งของ", {}},
                          {"DUE_DATE", "วันครบชำระ", {}},
                          {"SALE_NAME", " ชื่อพนักงานขาย", {}},
                          {"TOTAL", "จำนวนเงิน", kMoney},
                          {"SALE_COM", "อัตราคอมฯ", {}},
                          {"Value_Com", "เงินค่าคอมฯ", {}},
                          {"CUST_NAME", "ชื่อลูกค้า", {}},
                          {"SALE_NO", "รหัสพนักงานขาย", {}}});

    m_from = reportDatePicker(this, "DateTimePicker1");
    m_to = reportDatePicker(this, "DateTimePicker2");
    m_fromCaption = new QLabel(QStringLiteral("วันที่ส่งของตั้งแต่"), this);
    m_fromCaption->setObjectName(QStringLiteral("FromCaption"));
    m_process = reportButton(this, "ProcessButton", QStringLiteral("&ประมวลผล"));
    m_report = reportButton(this, "ReportButton", QStringLiteral("&รายงาน"));
    m_export = reportButton(this, "ExportButton", QStringLiteral("Export CSV"));
    m_close = reportButton(this, "CloseButton", QStringLiteral("เ&ลิก"));
    QGroupBox* basisBox = radioChoice(this, QStringLiteral(" เลือกตาม"), m_basis, "Basis", {"ว.ด.ป.ที่ส่งของ", "ว.ด.ป.ที่ครบชำระ"});
    QGroupBox* scopeBox = radioChoice(this, QStringLiteral(" แสดง "), m_scope, "Show", {"0. ทั้งหมด", "1. เฉพาะราย"});
    auto* panel = new QGroupBox(QStringLiteral(" ชื่อพนักงานต้องการให้แสดง "), this);
    panel->setObjectName(QStringLiteral("NamePanel"));
    auto* pl = new QHBoxLayout(panel);
    m_names = new QComboBox(panel);
    m_names->setObjectName(QStringLiteral("NameList"));
    m_names->setMinimumWidth(240);
    pl->addWidget(m_names);
    // Stays hidden until ScopeChosen finds that an earlier run produced rows.
    m_namePanel = panel;
    m_namePanel->hide();

    m_salesLabel = totalPanel(this, "SalesTotal", 130);
    m_commissionLabel = totalPanel(this, "CommissionTotal", 130);
    m_grid = resultGrid(this, "DBGrid1", m_result);
    m_grid->setMinimumSize(900, 340);

    auto* top = new QGridLayout;
    top->addWidget(m_fromCaption, 0, 0);
    top->addWidget(m_from, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("ถึงวันที่"), this), 0, 2);
    top->addWidget(m_to, 0, 3);
    top->addWidget(basisBox, 1, 0, 1, 2);
    top->addWidget(scopeBox, 1, 2, 1, 2);
    top->addWidget(panel, 2, 0, 1, 4);
    top->setColumnStretch(4, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(new QLabel(QStringLiteral("รวมเงินที่ขายสินค้า"), this));
    bottom->addWidget(m_salesLabel);
    bottom->addWidget(new QLabel(QStringLiteral("รวมเงินค่าคอมมิสชั่น"), this));
    bottom->addWidget(m_commissionLabel);
    stackReportPage(this, top, {m_process, m_report, m_export, m_close}, m_grid, bottom);

    connect(m_process, &QPushButton::clicked, this, &TfSaleR::ProcessClick);
    connect(m_report, &QPushButton::clicked, this, &TfSaleR::ReportClick);
    connect(m_export, &QPushButton::clicked, this, &TfSaleR::ExportClick);
    connect(m_close, &QPushButton::clicked, this, &TfSaleR::closeWindow);
    // idClicked reports clicks by the user and not setChecked() calls, so the handlers can reset a
    // radio button in code without calling themselves again.
    connect(m_basis, &QButtonGroup::idClicked, this, &TfSaleR::BasisChosen);
    connect(m_scope, &QButtonGroup::idClicked, this, &TfSaleR::ScopeChosen);
    connect(m_grid, &QTableView::clicked, this, &TfSaleR::GridClick);
    connect(m_result, &QAbstractItemModel::modelReset, this, &TfSaleR::followRows);
    // The end date is set after the start date, so the value given here stands whatever the link
    // between the two pickers did when the start date changed.
    followFromDate(m_from, m_to);
    m_from->setDate(monthEdge(QDate::currentDate(), false));
    m_to->setDate(monthEdge(QDate::currentDate(), true));
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(1, 1));
}

TfSaleR::~TfSaleR() {
    // m_result is a child deleted by the base class, after this class's part of the window has
    // gone. Cutting the connection first keeps a late modelReset from reaching followRows.
    disconnect(m_result, nullptr, this, nullptr);
}

void TfSaleR::activation() {
    // Until ProcessClick clears m_first, an activation puts the choices back to the first option
    // and disables report and export. Afterwards, returning to the window leaves choices and
    // results as they were.
    if (!m_first)
        return;
    m_scope->button(0)->setChecked(true);
    m_basis->button(0)->setChecked(true);
    m_report->setEnabled(false);
    m_export->setEnabled(false);
}

void TfSaleR::BasisChosen(int id) {
    // The names were gathered for the other date column, so a change of basis goes back to showing
    // everyone. ScopeChosen is called directly because setChecked() on the next line does not
    // trigger it.
    ScopeChosen(0);
    m_scope->button(0)->setChecked(true);
    m_fromCaption->setText(id == 1 ? QStringLiteral("วันที่ครบชำระตั้งแต่") : QStringLiteral("วันที่ส่งของตั้งแต่"));
}

void TfSaleR::ScopeChosen(int id) {
    if (id == 0) {
        m_names->setCurrentText(QString());
        m_namePanel->hide();
        return;
    }
    // m_found reflects the last run, so a single person can be chosen only if that run returned
    // rows.
    if (m_found) {
        m_namePanel->show();
        return;
    }
    // With nothing found there is no one to choose: the list is emptied, the user is told to run
    // for everyone first, and the selection returns to option 0.
    m_names->clear();
    m_namePanel->hide();
    tamra::ui::info(QStringLiteral("ประมวลผลทั้งหมดก่อน หากพบข้อมูลจึงสามารถเลือกเฉพาะรายได้."), this);
    m_scope->button(0)->setChecked(true);
}

void TfSaleR::GridClick() {
    const QModelIndex i = m_grid->currentIndex();
    if (!i.isValid())
        return;
    // The number is looked up by row and column name, so a click in any column of the row gives
    // the same invoice.
    const QString no = m_result->value(i.row(), "INV_NO").toString();
    if (!no.isEmpty())
        tamra::ui::info(QStringLiteral("หมายเลขใบส่งของ = ") + no, this);
}

void TfSaleR::ProcessClick() {
    m_first = false;
    SalesSearch s;
    s.fromKey = DateKeyFromDate(m_from->date());
    s.toKey = DateKeyFromDate(m_to->date());
    s.byDueDate = m_basis->checkedId() == 1;
    s.onePerson = m_scope->checkedId() == 1;
    // Read before the list is cleared further down. On a run for everyone the query ignores it.
    s.name = m_names->currentText();
    runInto(*m_result, SalesPerformanceQuery(kind(), s), true);
    m_found = m_result->rowCount() > 0;
    // A one-person run leaves the list alone; refilling it would lose the person just chosen. Only
    // a run for everyone renews the names.
    if (!s.onePerson) {
        m_names->clear();
        ResultModel names;
        if (runInto(names, SalespersonNamesQuery(kind(), s), true))
            for (int r = 0; r < names.rowsRead(); ++r)
                m_names->addItem(names.value(r, "sale_name").toString());
        // With no names the index is -1, which leaves the box without a selection.
        m_names->setCurrentIndex(m_names->count() > 0 ? 0 : -1);
    }
    const auto totals =
        tamra::service::performanceTotals(*m_result, QStringLiteral("TOTAL"), QStringLiteral("Value_Com"));
    m_salesUnits = totals.amount;
    m_commissionUnits = totals.commission;
    // The panels and the printed footer format the same two totals with the same mask, so screen
    // and paper agree.
    m_salesLabel->setText(formatFloat(salesTotal(), kMoney));
    m_commissionLabel->setText(formatFloat(commissionTotal(), kMoney));
    // Also connected to modelReset; the direct call brings the buttons in line with the final row
    // count even if reading emitted no reset.
    followRows();
}

void TfSaleR::followRows() {
    // Report and export are switched off while there are no rows, which is why their click
    // handlers do not check for an empty result themselves.
    const bool rows = m_result->rowCount() > 0;
    m_report->setEnabled(rows);
    m_export->setEnabled(rows);
}

std::unique_ptr<Report> TfSaleR::buildReport() {
    auto r = std::make_unique<Report>();
    r->title = QStringLiteral("ผลงานพนักงานขาย");
    r->page = PageSetup::letter().withMargins(10, 10, 10, 10);
    const double width = r->page.printable().width();
    const Font head{QStringLiteral("Angsana New"), 18, true};
    const Font body{QStringLiteral("Angsana New"), 14, false};
    const Font bold{QStringLiteral("Angsana New"), 14, true};
    const bool due = m_basis->checkedId() == 1;

    Band& h = r->addBand(BandKind::PageHeader, 28);
    h.text("title", {0, 0, width, 9}, QStringLiteral("ผลงานพนักงานขาย")).withFont(head).withAlign(Align::Center);
    h.text("period", {0, 10, width - 40, 6},
           (due ? QStringLiteral("วันที่ครบชำระ ตั้งแต่วันที่ ") : QStringLiteral("วันที่ส่งของ ตั้งแต่วันที่ ")) +
               DateToThaiText(m_from->date()) + QStringLiteral(" ถึงวันที่  ") + DateToThaiText(m_to->date()))
        .withFont(body);
    h.pageNumber("page", {width - 40, 10, 40, 6}, QStringLiteral("หน้า %1")).withFont(body).withAlign(Align::Right);
    h.hline("head_top", 0, 18, width);
    struct Col {
        const char* key;
        const char* head;
        double left, width;
        Align align;
    };
    // One table drives both the headings and the detail fields, so a column moved here stays
    // aligned. The last column takes the width left after 168, so narrowing the printable area
    // shrinks it first.
    const Col cols[] = {{"INV_NO", "เลขใบสำคัญ", 0, 28, Align::Center},
                        {"SALE_NAME", "ชื่อพนักงานขาย", 30, 60, Align::Left},
                        {"TOTAL", "จำนวนเงิน", 92, 28, Align::Right},
                        {"SALE_COM", "อัตราคอมฯ", 122, 18, Align::Center},
                        {"Value_Com", "เงินค่าคอมฯ", 142, 24, Align::Right},
                        {"note", "หมายเหตุ", 168, width - 168, Align::Left}};
    Band& d = r->addBand(BandKind::Detail, 6);
    for (const Col& c : cols) {
        const QString key = QString::fromLatin1(c.key);
        h.text(QStringLiteral("head_") + key, {c.left, 19.5, c.width, 6}, QString::fromUtf8(c.head))
            .withFont(bold)
            .withAlign(c.align);
        // The query has no note column. A ruled line is printed for handwriting instead, clipped
        // because the underscores may run past the column.
        if (key == QStringLiteral("note"))
            d.text("note", {c.left, 0, c.width, 6}, QStringLiteral("____________________________________"))
                .withFont(body)
                .withClip(true);
        else {
            Item& f = d.field(key, {c.left, 0, c.width, 6}, key).withFont(body).withAlign(c.align);
            if (key == QStringLiteral("TOTAL"))
                f.withMask(kMoney);
        }
    }
    h.hline("head_bottom", 0, 26, width);
    // The totals cover the whole result but sit in the page footer, so they are repeated on each
    // page. They are plain text fixed when the report is built.
    Band& f = r->addBand(BandKind::PageFooter, 9);
    f.hline("foot_top", 0, 0.5, width);
    f.text("sales_caption", {0, 1.5, 40, 6}, QStringLiteral("รวมเงินที่ขายสินค้า")).withFont(bold);
    f.text("sales_total", {40, 1.5, 40, 6}, formatFloat(salesTotal(), kMoney)).withFont(bold).withAlign(Align::Right);
    f.text("commission_caption", {90, 1.5, 45, 6}, QStringLiteral("รวมเงินค่าคอมมิสชั่น")).withFont(bold);
    f.text("commission_total", {135, 1.5, 40, 6}, formatFloat(commissionTotal(), kMoney))
        .withFont(bold)
        .withAlign(Align::Right);
    f.hline("foot_bottom", 0, 8.5, width);

    // The rows come from m_result, so the print follows the last run rather than starting a new
    // search.
    setReportRows(*r, *m_result);
    return r;
}

void TfSaleR::ReportClick() {
    buildReport()->openPreview(this);
}

void TfSaleR::ExportClick() {
    // Hands over the query held by the model, so the export does not rebuild the search from the
    // controls.
    exportCsv(m_result->query(), QStringLiteral("รายการผลงานพนักงาน.csv"), false);
}

std::unique_ptr<Report> TrepSale::buildReport(tamra::db::Connection& c) {
    auto r = std::make_unique<Report>();
    r->title = QStringLiteral("รายงานพนักงานขาย");
    r->page = PageSetup::letter().withMargins(10, 10, 10, 10);
    const double width = r->page.printable().width();
    const Font head{QStringLiteral("Angsana New"), 18, true};
    const Font body{QStringLiteral("Angsana New"), 14, false};
    const Font bold{QStringLiteral("Angsana New"), 14, true};
    Band& h = r->addBand(BandKind::PageHeader, 10);
    h.text("title", {0, 0, width, 9}, QStringLiteral("รายงานพนักงานขาย")).withFont(head);
    Band& ch = r->addBand(BandKind::ColumnHeader, 8);
    Band& d = r->addBand(BandKind::Detail, 6);
    struct Col {
        const char* key;
        const char* head;
        double left, width;
        Align align;
    };
    const Col cols[] = {{"no", "ที่", 0, 12, Align::Right},
                        {"SALE_NO", "รหัส", 14, 26, Align::Center},
                        {"SALE_NAME", "ชื่อพนักงานขาย", 42, 80, Align::Left},
                        {"SALE_TEL", "โทรศัพท์", 124, 40, Align::Left},
                        {"SALE_COM", "คอมมิสขั่น", 166, 24, Align::Center}};
    for (const Col& col : cols) {
        const QString key = QString::fromLatin1(col.key);
        ch.text(QStringLiteral("head_") + key, {col.left, 0, col.width, 6}, QString::fromUtf8(col.head))
            .withFont(bold)
            .withAlign(col.align);
        // The running number is not a database column, so it is a line number item; the other keys
        // are aliases in the query below.
        if (key == QStringLiteral("no"))
            d.lineNumber("no", {col.left, 0, col.width, 6}).withFont(body).withAlign(col.align);
        else
            d.field(key, {col.left, 0, col.width, 6}, key).withFont(body).withAlign(col.align);
    }
    ch.hline("head_line", 0, 7, width);
    Band& f = r->addBand(BandKind::PageFooter, 8);
    f.hline("foot_line", 0, 0.5, width);
    f.pageNumber("page", {width - 40, 1, 40, 6}, QStringLiteral("หน้า %1")).withFont(body).withAlign(Align::Right);
    // Lists the whole register by name, with or without sales, and needs no dates. The aliases
    // must match the keys in cols.
    r->setRows(RowSet::fromQuery(c,
                                 QStringLiteral("SELECT sale_no AS \"SALE_NO\", sale_name AS \"SALE_NAME\", sale_tel AS "
                                                "\"SALE_TEL\", sale_com AS \"SALE_COM\" FROM sale ORDER BY sale_name"),
                                 {}));
    whiteBands(*r);
    return r;
}

QWidget* TrepSale::preview(QWidget* parent) {
    try {
        // Both the connection and the report are locals, while the window returned outlives this
        // call, so nothing in the preview may depend on either after the return.
        tamra::db::Connection c(shared().DbConnectionString, tamra::db::kindFromText(shared().DbDialect));
        auto r = buildReport(c);
        QWidget* shown = r->openPreview(parent);
        if (shown) {
            // Opened straight from the menu, the preview is the command's window: it keeps the
            // program's rules for windows and their entries.
            auto limit = [shown] {
                tamra::ui::limitEntries(shown);
                // Boxes that already have a limit keep it; the others get 10 characters. A second
                // pass therefore changes nothing that was set by the first.
                for (QLineEdit* e : shown->findChildren<QLineEdit*>()) // the page and zoom boxes
                    if (tamra::ui::characterLimit(e) <= 0)
                        tamra::ui::limitCharacters(e, 10);
            };
            limit();
            // Runs when control returns to the event loop. Giving shown as the context object
            // drops the call if the window has been destroyed by then.
            QTimer::singleShot(0, shown, limit); // the dialog finishes its boxes once shown
            tamra::ui::place(shown, tamra::ui::Placement::Centred);
        }
        return shown;
    } catch (const tamra::db::DbError& e) {
        tamra::ui::error(e.message(), parent);
    }
    // Reached after a database error has been shown; callers must also expect null when no preview
    // was opened.
    return nullptr;
}

} // namespace tamra::reports
