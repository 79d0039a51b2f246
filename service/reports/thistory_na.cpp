/*
 * Shows the repair history in a window of two pages: a searchable job list, and one job with its
 * part lines. A search or view-all click stores its mode and branch, gathers the inputs into a
 * HistorySearch and opens the resulting query in the paged list. The list's signals then set the
 * print and export buttons and the three memos. The details page is filled from the list's current
 * row, so it needs an open list with rows. Printing and export start from the list's query, not
 * from the inputs.
 */
#include "thistory_na.h"

#include "core/helpers.h"
#include "core/links.h"
#include "core/frames/reportwidgets.h"
#include "core/sharedstate.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "platform/report/report.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <span>

namespace tamra::service {

using namespace tamra::report;

namespace {

QTableView* makeGrid(const char* name, QAbstractItemModel* model, QWidget* parent) {
    QTableView* g = resultGrid(parent, name, model, false);
    // The row height follows the font, with 6 pixels to spare: a font 16 high gives rows of 22.
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    return g;
}

QPlainTextEdit* makeMemo(const char* name, QWidget* parent) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setReadOnly(true);
    // Room for three lines of text and 10 pixels for the frame and margins, so a font 16 high
    // gives 58. Longer text scrolls.
    m->setFixedHeight(m->fontMetrics().height() * 3 + 10);
    return m;
}

QDateEdit* makePicker(const char* name, QWidget* parent) {
    return reportDatePicker(parent, name);
}

} // namespace

// Builds both pages once, and the variant decides whether the technician appears as a column and
// as a search choice. The models are made before the grids because makeGrid() needs them, and the
// connections come last because they use the widgets and the grid's selection model. Setting
// another model on m_grid later would give it a new selection model, without the connection to
// showCurrentJob().
Thistory_na::Thistory_na(QWidget* parent, HistoryVariant variant) : ReportFrame(parent), m_variant(variant) {
    const bool technician = variant == HistoryVariant::Main;
    setObjectName(QStringLiteral("Thistory_na"));
    setWindowTitle(QStringLiteral("ประวัติการซ่อม "));
    m_list = new tamra::documents::KeyPagedList(this);
    std::vector<ReportColumn> listColumns{{"MAKER_NAME", "ชื่อช่าง", {}},
                                          {"CUST_NAME", "ชื่อลูกค้า", {}},
                                          {"CUST_TEL", "เบอร์โทร.", {}},
                                          {"SER_NO1", "เลขทะเบียน / SN:", {}},
                                          {"SERV_NO", "เลขที่ใบสำคัญ", {}},
                                          {"SERV_DATE", "วันที่ซ่อม", {}},
                                          {"FINI_DATE", "วันที่ซ่อมเสร็จ", {}},
                                          {"RECV_DATE", "วันที่ส่งคืน", {}}};
    // Drops MAKER_NAME by position, so that column has to stay first in the list above.
    if (!technician)
        listColumns.erase(listColumns.begin());
    m_list->setColumns(std::move(listColumns));
    m_job = new ResultModel(this);
    m_job->setColumns({{"SERV_NO", "เลขที่ใบสำคัญ", {}},
                       {"SERV_DATE", "วันที่ซ่อม", {}},
                       {"CUST_NAME", "ชื่อลูกค้า", {}},
                       {"CUST_TEL", "เบอร์โทร.", {}},
                       {"SER_NO1", "หมายเลข SN:", {}},
                       {"RECV_DATE", "วันที่ส่งคืน", {}},
                       {"TOTAL", "เป็นเงิน", "###,###,##0.00"}});
    m_parts = new ResultModel(this);
    m_parts->setColumns({{"SPR_NO", "รหัสอะไหล่", {}},
                         {"DESCRIP", "ชื่ออะไหล่", {}},
                         {"QTY", "จำนวน", {}},
                         {"P_PERU", "ราคาต่อหน่วย", "###,###,##0.00"},
                         {"SUM", "เป็นเงิน", "###,###,##0.00"}});

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));

    // Search page
    auto* search = new QWidget(m_pages);
    auto* kindBox = new QGroupBox(QStringLiteral(" ค้นหาโดย "), search);
    kindBox->setObjectName(QStringLiteral("RadioGroup1"));
    auto* kindLay = new QHBoxLayout(kindBox);
    m_searchKind = new QButtonGroup(this);
    // The button ids count up from 0 and are cast straight to HistorySearchKind elsewhere, so the
    // captions must stand in the order of the enum. Technician is the last value, 4, so breaking
    // off there leaves the ids 0 to 3 unchanged for the front desk.
    int i = 0;
    for (const char* t : {"ชื่อลูกค้า", "เลขสินค้า S/N", "เลขใบสำคัญ", "เบอร์โทร.", "ชื่อช่าง"}) {
        if (!technician && i == int(HistorySearchKind::Technician))
            break;
        auto* r = new QRadioButton(QString::fromUtf8(t), kindBox);
        r->setObjectName(QStringLiteral("SearchKind%1").arg(i));
        m_searchKind->addButton(r, i++);
        kindLay->addWidget(r);
    }
    m_searchKind->button(0)->setChecked(true);

    auto* basisBox = new QGroupBox(QStringLiteral(" กำหนดช่วงวันที่โดย "), search);
    basisBox->setObjectName(QStringLiteral("RadioGroup2"));
    auto* basisLay = new QHBoxLayout(basisBox);
    m_dateBasis = new QButtonGroup(this);
    // The same pairing holds here with HistoryDateBasis: id 0 is Intake and id 1 is Return.
    i = 0;
    for (const char* t : {"วันที่รับซ่อม", "วันที่ส่งคืน"}) {
        auto* r = new QRadioButton(QString::fromUtf8(t), basisBox);
        r->setObjectName(QStringLiteral("DateBasis%1").arg(i));
        m_dateBasis->addButton(r, i++);
        basisLay->addWidget(r);
    }
    m_dateBasis->button(0)->setChecked(true);

    m_from = makePicker("DateTimePicker1", search);
    m_to = makePicker("DateTimePicker2", search);
    m_branch = new QComboBox(search);
    m_branch->setObjectName(QStringLiteral("ComboBox1"));
    m_branch->setEditable(true);
    m_branch->setMinimumWidth(120);
    m_text = new QLineEdit(search);
    m_text->setObjectName(QStringLiteral("Edit1"));
    m_text->setMinimumWidth(260);

    auto button = [this](const char* name, const QString& caption, QWidget* parent) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(true); // Enter on the focused button presses it
        return b;
    };
    m_search = button("SearchButton", QStringLiteral("ค้นหา"), search);
    m_all = button("ViewAllButton", QStringLiteral("ดูทั้งหมด"), search);
    m_bill = button("BillButton", QStringLiteral("รายละเอียดบิล"), search);
    m_print = button("PrintButton", QStringLiteral("พิมพ์"), search);
    m_export = button("ExportButton", QStringLiteral("&Export CSV"), search);
    m_close = button("CloseButton", QStringLiteral("เลิก"), search);
    m_close->setToolTip(QStringLiteral("เลิกการทำงาน"));
    auto* help = new QToolButton(search);
    help->setObjectName(QStringLiteral("HelpPicture"));
    help->setText(QStringLiteral("?"));
    help->setToolTip(QStringLiteral("kvl_history_product.mp4"));

    auto* filters = new QGridLayout;
    filters->addWidget(kindBox, 0, 0, 1, 4);
    filters->addWidget(basisBox, 1, 0, 1, 2);
    filters->addWidget(new QLabel(QStringLiteral("ต้องการดู สนง / สาขา"), search), 1, 2);
    filters->addWidget(m_branch, 1, 3);
    filters->addWidget(new QLabel(QStringLiteral("ตั้งแต่วันที่"), search), 2, 0);
    filters->addWidget(m_from, 2, 1);
    filters->addWidget(new QLabel(QStringLiteral("ถึงวันที่"), search), 2, 2);
    filters->addWidget(m_to, 2, 3);
    filters->addWidget(new QLabel(QStringLiteral("ข้อมูลที่ต้องการค้นหา"), search), 3, 0);
    filters->addWidget(m_text, 3, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    // The casts give the list one element type, since it mixes QPushButton and QToolButton
    // pointers. The order here is the order on the screen.
    for (QWidget* w : {static_cast<QWidget*>(m_search), static_cast<QWidget*>(m_all), static_cast<QWidget*>(m_bill),
                       static_cast<QWidget*>(m_print), static_cast<QWidget*>(m_export), static_cast<QWidget*>(help),
                       static_cast<QWidget*>(m_close)})
        buttons->addWidget(w);

    m_grid = makeGrid("DBGrid1", m_list, search);
    m_grid->setMinimumSize(860, 300);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_status = makeMemo("DBMemo1", search);
    m_damage = makeMemo("DBMemo2", search);
    m_rem = makeMemo("DBMemo3", search);
    auto* memos = new QGridLayout;
    memos->addWidget(new QLabel(QStringLiteral("สภาพ"), search), 0, 0);
    memos->addWidget(new QLabel(QStringLiteral("อาการเสีย"), search), 0, 1);
    memos->addWidget(new QLabel(QStringLiteral("หมายเหตุ"), search), 0, 2);
    memos->addWidget(m_status, 1, 0);
    memos->addWidget(m_damage, 1, 1);
    memos->addWidget(m_rem, 1, 2);

    auto* searchLay = new QVBoxLayout(search);
    searchLay->addLayout(filters);
    searchLay->addLayout(buttons);
    // The stretch of 1 gives the grid the extra height when the window grows, while the memos
    // below keep their fixed height.
    searchLay->addWidget(m_grid, 1);
    searchLay->addLayout(memos);
    m_pages->addWidget(search);

    // Bill-details page
    auto* bill = new QWidget(m_pages);
    m_jobGrid = makeGrid("DBGrid2", m_job, bill);
    // This grid shows a single job, so its height is fixed at two text lines plus 24 pixels, for
    // the header and one row, and the part lines get the rest of the page.
    m_jobGrid->setFixedHeight(m_jobGrid->fontMetrics().height() * 2 + 24);
    m_partGrid = makeGrid("DBGrid3", m_parts, bill);
    m_partGrid->horizontalHeader()->setStretchLastSection(true);
    m_back = button("BackButton", QStringLiteral("กลับ"), bill);
    auto* billLay = new QVBoxLayout(bill);
    billLay->addWidget(new QLabel(QStringLiteral("ใบสำคัญ"), bill));
    billLay->addWidget(m_jobGrid);
    billLay->addWidget(new QLabel(QStringLiteral("รายละเอียดการใช้อะไหล่"), bill));
    billLay->addWidget(m_partGrid, 1);
    billLay->addWidget(m_back, 0, Qt::AlignRight);
    // The order of the addWidget() calls sets the page numbers: the search page is 0 and this page
    // is 1, and the handlers below switch and test by those numbers.
    m_pages->addWidget(bill);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(m_pages);

    connect(m_search, &QPushButton::clicked, this, &Thistory_na::SearchClick);
    connect(m_all, &QPushButton::clicked, this, &Thistory_na::ViewAllClick);
    connect(m_bill, &QPushButton::clicked, this, &Thistory_na::BillDetailsClick);
    connect(m_back, &QPushButton::clicked, this, &Thistory_na::BackClick);
    connect(m_print, &QPushButton::clicked, this, &Thistory_na::PrintClick);
    connect(m_export, &QPushButton::clicked, this, &Thistory_na::ExportClick);
    connect(m_close, &QPushButton::clicked, this, &Thistory_na::closeWindow);
    connect(help, &QToolButton::clicked, this, &Thistory_na::HelpClick);
    connect(m_grid, &QTableView::clicked, this, &Thistory_na::ListCellClick);
    connect(m_jobGrid, &QTableView::clicked, this, &Thistory_na::JobGridClick);
    connect(m_partGrid, &QTableView::doubleClicked, this, &Thistory_na::PartGridDoubleClick);
    connect(m_searchKind, &QButtonGroup::idClicked, this, &Thistory_na::RadioClick);
    connect(m_dateBasis, &QButtonGroup::idClicked, this, &Thistory_na::RadioClick);
    // Enter in the search text only moves the focus to the search button and does not start the
    // search. The empty qOverload picks the setFocus() without arguments.
    connect(m_text, &QLineEdit::returnPressed, m_search, qOverload<>(&QWidget::setFocus));
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &Thistory_na::showCurrentJob);
    // The list is read in portions, so its rows can change after it was opened. Watching
    // insertions and removals as well as resets keeps the buttons and memos in step with the row
    // count.
    connect(m_list, &QAbstractItemModel::modelReset, this, &Thistory_na::followRows);
    connect(m_list, &QAbstractItemModel::rowsInserted, this, &Thistory_na::followRows);
    connect(m_list, &QAbstractItemModel::rowsRemoved, this, &Thistory_na::followRows);
    m_grid->installEventFilter(this);

    // Its own top-level window, 2 from the left and 5 from the top of the desktop.
    tamra::ui::place(this, tamra::ui::Placement::Corner, QPoint(2, 5));
}

// The grid and the list are child objects, destroyed by the base class after this class's own part
// is gone. A signal sent during that time would reach showCurrentJob() or followRows() on an
// object that no longer has its members, so both senders are cut off first.
Thistory_na::~Thistory_na() {
    disconnect(m_grid->selectionModel(), nullptr, this, nullptr);
    disconnect(m_list, nullptr, this, nullptr);
}

void Thistory_na::firstActivation() {
    m_pages->setCurrentIndex(0);
    m_from->setDate(QDate::currentDate());
    m_to->setDate(QDate::currentDate());
    // Printing and export stay off until followRows() sees rows in the list.
    m_print->setEnabled(false);
    m_export->setEnabled(false);
    m_searching = false;
    // Clearing first keeps a repeated call from adding the entry for all branches twice.
    m_branch->clear();
    m_branch->addItem(shared().LangCode == QStringLiteral("1") ? QStringLiteral("All") : QStringLiteral("ทั้งหมด"));
    m_branch->setCurrentIndex(0);
    m_text->setFocus();
}

// Takes the text, the dates and the radio choices as they stand now, but the mode and the branch
// from the members set by the last search or view-all click. Those two must therefore be set
// before BuildHistoryQuery() is called.
HistorySearch Thistory_na::currentSearch() const {
    HistorySearch s;
    s.searching = m_searching;
    // checkedId() is -1 when no button is checked, and max() turns that into 0, the first choice.
    // Without it the cast would give a value outside the enum, which historyList() uses as an
    // array index.
    s.searchKind = HistorySearchKind(std::max(0, m_searchKind->checkedId()));
    s.text = m_text->text();
    s.dateBasis = HistoryDateBasis(std::max(0, m_dateBasis->checkedId()));
    s.fromKey = DateKeyFromDate(m_from->date());
    s.toKey = DateKeyFromDate(m_to->date());
    s.officeNo = m_branchFilter;
    return s;
}

// Inside the class this name hides the free function BuildHistoryQuery(), which returns the whole
// list as one statement. This one opens the paged form through historyList().
void Thistory_na::BuildHistoryQuery() {
    m_fromText = DateToThaiText(m_from->date());
    m_toText = DateToThaiText(m_to->date());
    openList(historyList(kind(), currentSearch()));
}

// Opens the query in the list under a wait cursor. Override cursors are stacked, so each path
// restores exactly once, and the failing path does so before failure() so that the wait cursor is
// gone by then. The list is cleared on an error, so rows of the previous search do not remain
// under the new inputs.
void Thistory_na::openList(const tamra::documents::KeyPagedList::Query& query) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        m_list->open(db(), query);
    } catch (const tamra::db::DbError& e) {
        m_list->clear();
        QApplication::restoreOverrideCursor();
        failure(e);
        return;
    }
    QApplication::restoreOverrideCursor();
}

void Thistory_na::SearchClick() {
    // An empty text stops here before the mode or the branch is changed, so the current list and
    // its state stay as they were. Text made up of blanks is not empty and is searched for.
    if (m_text->text().isEmpty()) {
        tamra::ui::info(QStringLiteral("ไม่มีข้อมูลที่ค้นหา..."), this);
        return;
    }
    m_searching = true;
    m_branchFilter = BranchFilterFromText(m_branch->currentText());
    BuildHistoryQuery();
}

// Leaves search mode and empties the text, so the box does not show a condition that is not
// applied. The dates, the date basis and the branch are still read from the inputs.
void Thistory_na::ViewAllClick() {
    m_text->clear();
    m_searching = false;
    m_branchFilter = BranchFilterFromText(m_branch->currentText());
    BuildHistoryQuery();
}

// Reads one field of the selected job. With no current cell it falls back to row 0, so right after
// opening a list the details page and the text box work with the first job.
QString Thistory_na::currentListValue(const QString& field) const {
    const QModelIndex current = m_grid->currentIndex();
    return m_list->value(current.isValid() ? current.row() : 0, field).toString();
}

void Thistory_na::BillDetailsClick() {
    if (!m_list->isOpen() || m_list->rowCount() == 0) {
        tamra::ui::info(QStringLiteral("ไม่มีข้อมูล..."), this);
        return;
    }
    // The page is switched before the call because JobGridClick() checks for page 1 when the job
    // has not been read yet.
    m_pages->setCurrentIndex(1);
    JobGridClick();
}

// Fills the details page for the list's current job. The header is read on the first visit and
// again when the list has moved to another job: with job A shown and B now selected, A differs
// from B and the header is reread. For the same job the header stays as it was read.
void Thistory_na::JobGridClick() {
    const QString servNo = currentListValue(QStringLiteral("SERV_NO"));
    if (m_pages->currentIndex() == 1 && !m_job->isOpen())
        runInto(*m_job, historyJob(servNo));
    else if (m_job->value(0, QStringLiteral("SERV_NO")).toString() != servNo)
        runInto(*m_job, historyJob(servNo));
    // The part lines are read on each call, even when the header is kept, so a click on the job
    // grid refreshes them.
    runInto(*m_parts, historyJobLines(servNo));
}

void Thistory_na::BackClick() {
    m_pages->setCurrentIndex(0);
}

// Goes back to the list and shows the other jobs of the same customer. The name is read first,
// because openList() replaces the rows it comes from. The date and branch inputs play no part in
// this query, and since it becomes the list's query, printing and export follow it too.
void Thistory_na::PartGridDoubleClick() {
    const QString name = currentListValue(QStringLiteral("CUST_NAME"));
    m_pages->setCurrentIndex(0);
    m_text->setText(name);
    openList(historyByCustomerName(name));
}

// Copies the field that matches the chosen search kind from the current row into the search text,
// ready for another search. For Telephone the text is left as typed. If no button is checked the
// id of -1 matches no case and nothing changes.
void Thistory_na::ListCellClick() {
    switch (HistorySearchKind(m_searchKind->checkedId())) {
    case HistorySearchKind::CustomerName:
        m_text->setText(currentListValue(QStringLiteral("CUST_NAME")));
        break;
    case HistorySearchKind::SerialNo:
        m_text->setText(currentListValue(QStringLiteral("SER_NO1")));
        break;
    case HistorySearchKind::JobNo:
        m_text->setText(currentListValue(QStringLiteral("SERV_NO")));
        break;
    case HistorySearchKind::Technician:
        m_text->setText(currentListValue(QStringLiteral("MAKER_NAME")));
        break;
    case HistorySearchKind::Telephone:
        break;
    }
}

bool Thistory_na::eventFilter(QObject* watched, QEvent* event) {
    // When the grid gains the focus, the current row's value goes into the search text, as a click
    // would do for the same three kinds. The row count is tested so that moving into an empty list
    // does not overwrite what was typed.
    if (watched == m_grid && event->type() == QEvent::FocusIn && m_list->rowCount() > 0) {
        const auto k = HistorySearchKind(m_searchKind->checkedId());
        if (k == HistorySearchKind::CustomerName || k == HistorySearchKind::SerialNo || k == HistorySearchKind::JobNo)
            ListCellClick();
    }
    // The event is passed on to the base class and not swallowed, so the grid still handles its
    // own focus change.
    return ReportFrame::eventFilter(watched, event);
}

// Serves both radio groups, so a change of date basis empties the text too. idClicked comes from
// clicks and not from setChecked(), so the defaults set in the constructor do not trigger it.
void Thistory_na::RadioClick() {
    m_text->clear();
    m_text->setFocus();
}

// Fills the memos from the row already in the list model, with no query for the single job. As in
// currentListValue(), row 0 stands in when there is no current cell.
void Thistory_na::showCurrentJob() {
    const QModelIndex current = m_grid->currentIndex();
    const int r = current.isValid() ? current.row() : 0;
    m_status->setPlainText(m_list->value(r, QStringLiteral("STATUS")).toString());
    m_damage->setPlainText(m_list->value(r, QStringLiteral("DAMAGE")).toString());
    m_rem->setPlainText(m_list->value(r, QStringLiteral("REM")).toString());
}

void Thistory_na::followRows() {
    const bool rows = m_list->rowCount() > 0;
    m_print->setEnabled(rows);
    m_export->setEnabled(rows);
    // A model reset clears the selection without sending currentRowChanged, so the memos have to
    // be refreshed here or they would keep the text of the previous list.
    showCurrentJob();
}

// Builds the printed list from a fresh read of the list's query, since the paged model may hold
// just part of the rows. Returns null when that read fails, and the caller has to test for it.
std::unique_ptr<Report> Thistory_na::buildReport() {
    ResultModel rows; // the rows as the database holds them now, every one
    if (!runInto(rows, m_list->query(), true))
        return nullptr;
    auto r = std::make_unique<Report>();
    r->title = QStringLiteral("ประวัติการซ่อมสินค้า");
    // Letter paper is 215.9 mm wide, and 9.906 off each side leaves 196.088. The title and the
    // rules are therefore 196 wide.
    r->page = PageSetup::letter().withMargins(9.906, 9.906, 9.906, 9.906);
    const Font head{QStringLiteral("Angsana New"), 16, true};
    const Font body{QStringLiteral("Angsana New"), 12, false};
    Band& h = r->addBand(BandKind::PageHeader, 22);
    h.text("title", {0, 0, 196, 9}, QStringLiteral("ประวัติการซ่อมสินค้า")).withFont(head).withAlign(Align::Center);
    struct Col {
        const char* name;
        const char* head;
        const char* field;
        double left, width;
    };
    // Each entry gives both the heading and the field below it their place, so the two stay
    // aligned. The name must be unique within a table, as it names the field and, with head_ in
    // front, the heading.
    static const Col cols[] = {{"serv_no", "เลขที่ใบสำคัญ", "SERV_NO", 0, 26},
                               {"serv_date", "วันที่ซ่อม", "SERV_DATE", 27, 20},
                               {"maker_name", "ชื่อช่าง", "MAKER_NAME", 48, 30},
                               {"cust_name", "ชื่อลูกค้า", "CUST_NAME", 79, 46},
                               {"ser_no1", "เลขทะเบียน / SN :", "SER_NO1", 126, 30},
                               {"fini_date", "วันที่ซ่อมเสร็จ", "FINI_DATE", 157, 20},
                               {"recv_date", "วันที่ส่งคืน", "RECV_DATE", 177, 20}};
    // The front desk's list: the job columns alone, spread over the page.
    static const Col frontCols[] = {{"serv_no", "เลขที่ใบสำคัญ", "SERV_NO", 0, 30},
                                    {"serv_date", "วันที่ซ่อม", "SERV_DATE", 32, 24},
                                    {"ser_no1", "เลขทะเบียน / SN :", "SER_NO1", 58, 60},
                                    {"fini_date", "วันที่ซ่อมเสร็จ", "FINI_DATE", 120, 36},
                                    {"recv_date", "วันที่ส่งคืน", "RECV_DATE", 158, 38}};
    // A job takes two lines: the columns from 0 to 5, and the damage text from 5.5 to 10.5, which
    // fits the band height of 11.
    Band& d = r->addBand(BandKind::Detail, 11);
    // The two arrays have different lengths and so different types. Wrapping each in a span gives
    // the conditional one common type to loop over.
    for (const Col& c : m_variant == HistoryVariant::Main ? std::span<const Col>(cols) : std::span<const Col>(frontCols)) {
        h.text(QStringLiteral("head_") + c.name, {c.left, 13, c.width, 6}, QString::fromUtf8(c.head)).withFont(body);
        d.field(QString::fromLatin1(c.name), {c.left, 0, c.width, 5}, QString::fromLatin1(c.field)).withFont(body);
    }
    h.hline("head_line", 0, 20, 196);
    d.text("dash", {0, 5.5, 4, 5}, QStringLiteral("-")).withFont(body);
    d.field("damage", {4, 5.5, 192, 5}, QStringLiteral("DAMAGE")).withFont(body);
    Band& f = r->addBand(BandKind::PageFooter, 4);
    f.hline("foot_line", 0, 1, 196);
    setReportRows(*r, rows);
    return r;
}

void Thistory_na::PrintClick() {
    // The report counts its own rows again, because jobs may have gone from the database since the
    // list was opened and the button enabled. A failed read or an empty result opens no preview.
    if (auto r = buildReport(); r && r->rows().count() > 0)
        r->openPreview(this);
}

void Thistory_na::ExportClick() {
    // Uses the query behind the list, so inputs changed since the last search do not alter what is
    // exported.
    exportCsv(m_list->query(), QStringLiteral("รายงานประวัติการซ่อม.csv"), false);
}

void Thistory_na::HelpClick() {
    tamra::links::openHelpVideo(QStringLiteral("kvl_history_product.mp4"), this);
}

} // namespace tamra::service
