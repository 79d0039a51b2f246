// The job form's search pages: jobs of the series, sold-item serials, customers of the jobs,
// and the sold-item panel. Each list is read as it is shown.
#include "tserv_pro_wide.h"

#include "core/sharedstate.h"
#include "platform/messages.h"
#include "platform/sqldialect.h"
#include "core/documents/pagedlist.h"

#include <QSqlQuery>

#include <QButtonGroup>
#include <QFrame>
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
#include <QVBoxLayout>

namespace tamra::service {

using tamra::db::DbError;
using tamra::frames::listView;
using tamra::frames::selectRow;

namespace {

// Job search sort choices: column, captions, prompt (the number's prompt follows the category).
struct SortChoice {
    // Goes into the query as a column name. The captions and the prompt hold Thai text and have to
    // be read with fromUtf8.
    const char* column;
    const char* thai;
    const char* english;
    // A null prompt in the job sorts makes RadioGroup2Click ask numberSearchPrompt for the wording
    // of the repair category.
    const char* prompt;
};
// The position of an entry is the id of its radio button, so order and count must match the four
// buttons made in buildJobSearchPage. Each column must also stay in both column lists of
// RadioGroup2Click, because the search box is filled from the sort column of the chosen row.
const SortChoice kJobSorts[] = {
    {"serv_no", "ใบสำคัญ", "1.Bill", "ค้นหาเลขใบสำคัญ"},
    {"serv_date", "วันที่", "2.Date", "ค้นหาวันที่ใบสำคัญ"},
    {"cust_name", "ลูกค้า", "3.Customer", "ค้นหาชื่อลูกค้า"},
    {"ser_no1", "หมายเลข", "4.S/N", nullptr},
};
// Indexed by the button id in the same way, for the three buttons of buildSoldItemPage and the
// query of RadioGroup5Click.
const SortChoice kSoldSorts[] = {
    {"inv_no", "เลขที่เอกสาร", "Doc. No.", nullptr},
    {"pro_name", "ชื่อสินค้า", "Product", nullptr},
    {"attrib", "หมายเลข", "S/N", nullptr},
};

// Builds a titled row of radio buttons with the ids 0 to count - 1 and hands the button group back
// through the reference. Captions are left to the caller and no button is checked, so checkedId()
// is -1 until the page is first opened; the click handlers turn that into 0.
QGroupBox* choiceGroup(QWidget* parent, const char* name, QButtonGroup*& group, int count, QObject* owner) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* l = new QHBoxLayout(box);
    // A button group is no widget and has no place in the layout; the owner given here is what
    // deletes it.
    group = new QButtonGroup(owner);
    for (int i = 0; i < count; ++i) {
        auto* r = new QRadioButton(box);
        // The id is part of the object name: button 2 of RadioGroup2 becomes "RadioGroup2_2".
        r->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(i));
        l->addWidget(r);
        group->addButton(r, i);
    }
    l->addStretch(1);
    return box;
}

} // namespace

// Builds the page once, without rows: the query, the column titles and the prompt come from
// RadioGroup2Click when the page is opened. The page is returned without a parent, so the caller
// has to place it.
QWidget* TServ_Pro_Wide::buildJobSearchPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet2"));
    auto* l = new QVBoxLayout(page);
    RadioGroup2 = choiceGroup(page, "RadioGroup2", m_sort, 4, this);
    auto* row = new QHBoxLayout;
    row->addWidget(RadioGroup2, 1);
    Label100 = new QLabel(page);
    Label100->setObjectName(QStringLiteral("Label100"));
    Edit100 = new QLineEdit(page);
    Edit100->setObjectName(QStringLiteral("Edit100"));
    Edit100->installEventFilter(this);
    BitBtn5 = new QPushButton(page);
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    row->addWidget(Label100);
    row->addWidget(Edit100, 1);
    row->addWidget(BitBtn5);
    l->addLayout(row);
    DBGrid4 = listView(page, "DBGrid4");
    // The list keeps working on the window's connection, so m_db must be set before the pages are
    // built.
    m_jobList = new PagedList(*m_db, this);
    DBGrid4->setModel(m_jobList);
    l->addWidget(DBGrid4, 1);
    Label101 = new QLabel(page);
    Label101->setObjectName(QStringLiteral("Label101"));
    Label101->setText(QStringLiteral("สถานะ    0 = ระหว่าง , 1 = ระหว่าง , 2 = ระหว่าง , 3 = ซ่อมเสร็จ , 4 = ส่งคืน,"));
    l->addWidget(Label101);
    const bool en = english();
    RadioGroup2->setTitle(en ? QStringLiteral(" Sort by ") : QStringLiteral("  เรียงลำดับโดย  "));
    for (int i = 0; i < 4; ++i)
        m_sort->button(i)->setText(QString::fromUtf8(en ? kJobSorts[i].english : kJobSorts[i].thai));
    // The short list has a Thai caption in either language; only the full list follows the
    // language.
    BitBtn5->setText(m_twin.shortJobList ? QStringLiteral("กลับ")
                                         : en ? QStringLiteral("Next") : QStringLiteral("กลับใช้งาน"));
    // The list without a status column needs no legend for it.
    Label101->setVisible(!m_twin.shortJobList);
    // idClicked reports clicks by the user, not setChecked, which is why BitBtn3Click calls the
    // handler itself after checking a button.
    connect(m_sort, &QButtonGroup::idClicked, this, guard(&TServ_Pro_Wide::RadioGroup2Click));
    connect(DBGrid4, &QTableView::clicked, this, guard(&TServ_Pro_Wide::DBGrid4CellClick));
    connect(BitBtn5, &QPushButton::clicked, this, guard(&TServ_Pro_Wide::BitBtn5Click));
    return page;
}

// Same pattern as the job search page, but with fixed Thai captions and no choice of sort.
// SpeedButton15Click fills the list.
QWidget* TServ_Pro_Wide::buildSerialPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet3"));
    auto* l = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    Label102 = new QLabel(QStringLiteral("หมายเลข / เลขทะเบียน / SN:"), page);
    Label102->setObjectName(QStringLiteral("Label102"));
    Edit102 = new QLineEdit(page);
    Edit102->setObjectName(QStringLiteral("Edit102"));
    Edit102->installEventFilter(this);
    BitBtn6 = new QPushButton(QStringLiteral("ตกลง"), page);
    BitBtn6->setObjectName(QStringLiteral("BitBtn6"));
    row->addWidget(Label102);
    row->addWidget(Edit102, 1);
    row->addWidget(BitBtn6);
    l->addLayout(row);
    DBGrid6 = listView(page, "DBGrid6");
    // Here the window filters the events of the grid as well as those of the search box.
    DBGrid6->installEventFilter(this);
    m_serials = new PagedList(*m_db, this);
    DBGrid6->setModel(m_serials);
    l->addWidget(DBGrid6, 1);
    connect(DBGrid6, &QTableView::clicked, this, guard(&TServ_Pro_Wide::DBGrid6CellClick));
    connect(BitBtn6, &QPushButton::clicked, this, guard(&TServ_Pro_Wide::BitBtn6Click));
    return page;
}

QWidget* TServ_Pro_Wide::buildCustomerPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet4"));
    auto* l = new QVBoxLayout(page);
    // The ids 0 and 1 double as positions in the column list of RadioGroup3Click, so code must
    // stay first and name second.
    RadioGroup3 = choiceGroup(page, "RadioGroup3", m_custKey, 2, this);
    m_custKey->button(0)->setText(QStringLiteral("1. รหัส"));
    m_custKey->button(1)->setText(QStringLiteral("2. ชื่อ"));
    auto* row = new QHBoxLayout;
    row->addWidget(RadioGroup3);
    // Stays without text until RadioGroup3Click sets the wording for the chosen key.
    Label103 = new QLabel(page);
    Label103->setObjectName(QStringLiteral("Label103"));
    Edit103 = new QLineEdit(page);
    Edit103->setObjectName(QStringLiteral("Edit103"));
    Edit103->installEventFilter(this);
    BitBtn8 = new QPushButton(QStringLiteral("ตกลง"), page);
    BitBtn8->setObjectName(QStringLiteral("BitBtn8"));
    row->addWidget(Label103);
    row->addWidget(Edit103, 1);
    row->addWidget(BitBtn8);
    l->addLayout(row);
    DBGrid7 = listView(page, "DBGrid7");
    m_customers = new PagedList(*m_db, this);
    DBGrid7->setModel(m_customers);
    l->addWidget(DBGrid7, 1);
    connect(m_custKey, &QButtonGroup::idClicked, this, guard(&TServ_Pro_Wide::RadioGroup3Click));
    connect(DBGrid7, &QTableView::clicked, this, guard(&TServ_Pro_Wide::DBGrid7CellClick));
    connect(BitBtn8, &QPushButton::clicked, this, guard(&TServ_Pro_Wide::BitBtn8Click));
    return page;
}

// A page for looking only: a click on a row is connected to nothing, and the button leads back
// without carrying a value to the job.
QWidget* TServ_Pro_Wide::buildSoldItemPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Panel7"));
    auto* l = new QVBoxLayout(page);
    RadioGroup5 = choiceGroup(page, "RadioGroup5", m_soldKey, 3, this);
    const bool en = english();
    for (int i = 0; i < 3; ++i)
        m_soldKey->button(i)->setText(QString::fromUtf8(en ? kSoldSorts[i].english : kSoldSorts[i].thai));
    auto* row = new QHBoxLayout;
    row->addWidget(RadioGroup5);
    Edit104 = new QLineEdit(page);
    Edit104->setObjectName(QStringLiteral("Edit104"));
    Edit104->installEventFilter(this);
    BitBtn9 = new QPushButton(QStringLiteral("กลับ"), page);
    BitBtn9->setObjectName(QStringLiteral("BitBtn9"));
    row->addWidget(Edit104, 1);
    row->addWidget(BitBtn9);
    l->addLayout(row);
    DBGrid8 = listView(page, "DBGrid8");
    m_sold = new PagedList(*m_db, this);
    DBGrid8->setModel(m_sold);
    l->addWidget(DBGrid8, 1);
    connect(m_soldKey, &QButtonGroup::idClicked, this, guard(&TServ_Pro_Wide::RadioGroup5Click));
    connect(BitBtn9, &QPushButton::clicked, this, guard(&TServ_Pro_Wide::BitBtn9Click));
    return page;
}

// The way back from the serial and the customer page, whose openers hide the toolbar. The job
// search and sold-item pages leave the toolbar alone, so their buttons switch the page directly.
void TServ_Pro_Wide::backToJobPage() {
    Pages->setCurrentIndex(JobPage);
    ToolBar1->show();
}

// ---------------------------------------------------------------------------------------------
// Job search page.

void TServ_Pro_Wide::BitBtn3Click() {
    // Each opening starts again with the sort by number, whereas the customer and sold-item pages
    // keep the last choice.
    Pages->setCurrentIndex(JobSearchPage);
    m_sort->button(0)->setChecked(true);
    RadioGroup2Click();
}

// Reloads the job list for the checked sort and sets up titles, widths, prompt and focus to match.
// It serves both the opening of the page and a change of sort, so it must work on a grid that is
// already set up.
void TServ_Pro_Wide::RadioGroup2Click() {
    const int key = std::max(0, m_sort->checkedId());
    const SortChoice& s = kJobSorts[key];
    // Read anew on each call, so a changed tax setting takes effect at the next sort or opening.
    // The seriesHead calls below are qualified because the class has a seriesHead() of its own
    // that would hide the free function.
    const SharedState& st = shared();
    // The search lists the series of the tax system, as the settings say now.
    const QString head = st.HaveVat == QLatin1String("1") ? tamra::service::seriesHead(v.prefix2, 2)
                                                          : tamra::service::seriesHead(v.prefix1, 1);
    PagedList::Query q;
    if (m_twin.shortJobList)
        q.columns = {QStringLiteral("serv_no"), QStringLiteral("serv_date"), QStringLiteral("cust_no"),
                     QStringLiteral("cust_name"), QStringLiteral("ser_no1")};
    else
        q.columns = {QStringLiteral("serv_no"), QStringLiteral("serv_date"), QStringLiteral("cust_name"),
                     QStringLiteral("ser_no1"), QStringLiteral("type"),      QStringLiteral("brand"),
                     QStringLiteral("model"),   QStringLiteral("process"),   QStringLiteral("cust_no")};
    q.from = QStringLiteral("service");
    // The range bounds the key, and the substr test then drops a number that the database's
    // collation sorts into the range although it starts with other characters. The length of the
    // head is written into the SQL text, so text and parameters must come from the same head.
    q.where = QStringLiteral("serv_no >= ? AND serv_no < ? AND %1 = ?")
                  .arg(tamra::sql::substr(m_db->kind(), QStringLiteral("serv_no"), 1, int(head.size())));
    // In the order of the question marks: lower bound, excluded upper bound, then the head for the
    // prefix test.
    q.params = {head, seriesEnd(head), head};
    q.orderColumn = QString::fromLatin1(s.column);
    // Several jobs can share a date, a customer name or a serial number; the job number settles
    // their order.
    q.tieColumn = QStringLiteral("serv_no");
    try {
        m_jobList->setQuery(q);
    } catch (const DbError& e) {
        // The method goes on after a reported failure, so titles, prompt and focus are still set.
        failure(e);
    }
    const bool en = english();
    if (m_twin.shortJobList) {
        // Titles and widths go by position. Column 3 is the customer's name in this list but the
        // serial number in the full one, hence the different widths.
        m_jobList->setTitles({QStringLiteral("เลขใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("รหัส"),
                              QStringLiteral("ลูกค้า"), QStringLiteral("หมายเลข")});
        DBGrid4->setColumnWidth(0, 110);
        DBGrid4->setColumnWidth(3, 220);
    } else {
        m_jobList->setTitles(en ? QStringList{"Bill No.", "Date", "Cust Name", "S/N", "TYPE", "BRAND", "MODEL", "PROCESS"}
                                : QStringList{QStringLiteral("เลขใบสำคัญ"), QStringLiteral("วันที่"),
                                              QStringLiteral("ลูกค้า"), QStringLiteral("หมายเลข"),
                                              QStringLiteral("ประเภท"), QStringLiteral("ยี่ห้อ"), QStringLiteral("รุ่น"),
                                              QStringLiteral("สถานะ")});
        // The ninth column, cust_no, is read along but has no title and is not shown.
        DBGrid4->setColumnHidden(8, true);
        DBGrid4->setColumnWidth(0, 110);
        DBGrid4->setColumnWidth(3, 150);
        // The status at the width of its title; the customer's name takes what the others leave,
        // so that the list scrolls not sideways to the status.
        QHeaderView* header = DBGrid4->horizontalHeader();
        // With column 8 hidden the status is the last visible section, and stretching it would
        // override the width set next.
        header->setStretchLastSection(false);
        // Measured from the title the model returns, so setTitles has to run first; the 16 pixels
        // are room around the text.
        DBGrid4->setColumnWidth(7, header->fontMetrics().horizontalAdvance(
                                       m_jobList->headerData(7, Qt::Horizontal, Qt::DisplayRole).toString()) +
                                       16);
        header->setSectionResizeMode(2, QHeaderView::Stretch);
    }
    if (m_jobList->rowCount() > 0)
        selectRow(DBGrid4, 0);
    // The number sort is the one entry without a prompt of its own.
    Label100->setText(s.prompt ? QString::fromUtf8(s.prompt) : numberSearchPrompt(v.catagory));
    Edit100->clear();
    Edit100->setFocus(Qt::OtherFocusReason);
}

// Looks the typed text up in the current sort column. A hit selects the row and replaces the text
// with the full stored value; without one, both stay as they are. The focus moves to the button in
// either case, even after a database error.
void TServ_Pro_Wide::Edit100Enter() {
    try {
        const int row = m_jobList->locate(Edit100->text());
        if (row >= 0) {
            selectRow(DBGrid4, row);
            Edit100->setText(m_jobList->value(row, m_jobList->orderColumnIndex()));
        }
    } catch (const DbError& e) {
        failure(e);
    }
    BitBtn5->setFocus(Qt::OtherFocusReason);
}

void TServ_Pro_Wide::DBGrid4CellClick(const QModelIndex& index) {
    // Copies the value of the sort column, whichever cell was clicked: with the list sorted by
    // date, a click on a name gives the date.
    if (index.isValid())
        Edit100->setText(m_jobList->value(index.row(), m_jobList->orderColumnIndex()));
}

void TServ_Pro_Wide::BitBtn5Click() {
    const QModelIndex i = DBGrid4->currentIndex();
    // Column 0 is serv_no in both layouts and has to stay there. With an empty list there is no
    // current row, the number is empty, and the job page returns without loading a job.
    const QString number = i.isValid() ? m_jobList->value(i.row(), 0) : QString();
    Pages->setCurrentIndex(JobPage);
    if (!number.isEmpty())
        showJob(number);
}

// ---------------------------------------------------------------------------------------------
// Sold-item serial page.

void TServ_Pro_Wide::SpeedButton15Click() {
    // Stays hidden until backToJobPage shows it again, so a new way out of this page has to go
    // through that method.
    ToolBar1->hide();
    Pages->setCurrentIndex(SerialPage);
    PagedList::Query q;
    q.columns = {QStringLiteral("attrib2")};
    // A serial sold on several lines appears once. The derived table carries an alias because some
    // databases refuse one without.
    q.from = QStringLiteral("(SELECT DISTINCT attrib2 FROM invoice1) serials");
    q.orderColumn = QStringLiteral("attrib2");
    // DISTINCT leaves no two equal serials, so the order column needs no second column to break
    // ties.
    q.tieColumn = QStringLiteral("attrib2");
    try {
        m_serials->setQuery(q);
    } catch (const DbError& e) {
        failure(e);
    }
    m_serials->setTitles({QStringLiteral("เลข S/N")});
    if (m_serials->rowCount() > 0)
        selectRow(DBGrid6, 0);
    Edit102->clear();
    Edit102->setFocus(Qt::OtherFocusReason);
}

// Moves the selection to the row found but leaves the typed text alone. BitBtn6Click takes the
// grid's current row, not this text, so a search without a hit keeps the earlier row as the
// choice.
void TServ_Pro_Wide::Edit102Enter() {
    try {
        const int row = m_serials->locate(Edit102->text());
        if (row >= 0)
            selectRow(DBGrid6, row);
    } catch (const DbError& e) {
        failure(e);
    }
    BitBtn6->setFocus(Qt::OtherFocusReason);
}

void TServ_Pro_Wide::DBGrid6CellClick(const QModelIndex& index) {
    if (index.isValid())
        Edit102->setText(m_serials->value(index.row(), 0));
}

// Carries the selected serial and its product name into the job form. The list keeps its rows and
// current index when the page changes, so they can still be read after the switch back.
void TServ_Pro_Wide::BitBtn6Click() {
    backToJobPage();
    const QModelIndex i = DBGrid6->currentIndex();
    const QString serial = i.isValid() ? m_serials->value(i.row(), 0) : QString();
    QString number, name;
    try {
        // Several sales lines can hold the same serial; ordering by auto before cutting to one row
        // makes the line with the lowest auto supply the name. The serial is a null QString when
        // no row is selected, hence emptyIfNull on the parameter.
        QSqlQuery q = m_db->exec(
            tamra::sql::firstRows(m_db->kind(),
                                  QStringLiteral("SELECT attrib2, pro_name FROM invoice1 WHERE attrib2 = ? ORDER BY auto"), 1),
            {tamra::db::emptyIfNull(serial)});
        if (q.next()) {
            number = q.value(0).toString();
            name = q.value(1).toString();
        }
    } catch (const DbError& e) {
        failure(e);
    }
    // Written whether or not a line was found: with no match or after a database error, both
    // fields are emptied, and Memo1 is cleared in every case.
    Edit132->setText(number);
    Edit127->setText(name);
    Memo1->clear();
    Edit127->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// Customer search page.

void TServ_Pro_Wide::showCustomerSearch() {
    ToolBar1->hide();
    Pages->setCurrentIndex(CustomerPage);
    // The first opening selects the code; later ones keep the user's key. The handler is called
    // directly because checking a button in code emits no idClicked.
    if (m_custKey->checkedId() < 0)
        m_custKey->button(0)->setChecked(true);
    RadioGroup3Click();
}

// Lists the customers found in the stored jobs, not those of a customer table. DISTINCT works on
// the pair, so a code saved with two spellings of its name gives two rows.
void TServ_Pro_Wide::RadioGroup3Click() {
    const int key = std::max(0, m_custKey->checkedId());
    PagedList::Query q;
    q.columns = {QStringLiteral("cust_no"), QStringLiteral("cust_name")};
    q.from = QStringLiteral("(SELECT DISTINCT cust_no, cust_name FROM service) customers");
    q.orderColumn = q.columns.at(key);
    // The other column of the pair breaks ties: key 0 sorts by cust_no, then cust_name, and key 1
    // the reverse. As no pair occurs twice, the order is complete.
    q.tieColumn = q.columns.at(1 - key);
    try {
        m_customers->setQuery(q);
    } catch (const DbError& e) {
        failure(e);
    }
    m_customers->setTitles({QStringLiteral("รหัส"), QStringLiteral("ชื่อ")});
    if (m_customers->rowCount() > 0)
        selectRow(DBGrid7, 0);
    Label103->setText(key == 0 ? QStringLiteral("รหัสที่ต้องการค้นหา") : QStringLiteral("ชื่อที่ต้องการค้นหา"));
    Edit103->clear();
    Edit103->setFocus(Qt::OtherFocusReason);
}

// Selects the matching row, if there is one, and passes the focus to the button without changing
// the typed text.
void TServ_Pro_Wide::Edit103Enter() {
    try {
        const int row = m_customers->locate(Edit103->text());
        if (row >= 0)
            selectRow(DBGrid7, row);
    } catch (const DbError& e) {
        failure(e);
    }
    BitBtn8->setFocus(Qt::OtherFocusReason);
}

void TServ_Pro_Wide::DBGrid7CellClick(const QModelIndex& index) {
    if (index.isValid())
        Edit103->setText(m_customers->value(index.row(), m_customers->orderColumnIndex()));
}

void TServ_Pro_Wide::BitBtn8Click() {
    backToJobPage();
    try {
        // If the read throws, the assignment does not happen and the earlier job stays current. A
        // series without jobs gives an empty text, and showBrowsedJob has to be called after
        // either outcome to show the current job.
        v.currentJob = JobSeriesList(*m_db, seriesHead()).last();
    } catch (const DbError& e) {
        failure(e);
    }
    showBrowsedJob();
}

// ---------------------------------------------------------------------------------------------
// Sold-item panel: the shop's sales lines of serial items, to look through.

void TServ_Pro_Wide::BitBtn7Click() {
    Pages->setCurrentIndex(SoldItemPage);
    // Keeps the sort of the last visit; only the first opening selects the document number.
    if (m_soldKey->checkedId() < 0)
        m_soldKey->button(0)->setChecked(true);
    RadioGroup5Click();
}

// Loads the sales lines with stk_post 1 in the chosen order. Unlike the other lists, it selects no
// first row after loading.
void TServ_Pro_Wide::RadioGroup5Click() {
    const int key = std::max(0, m_soldKey->checkedId());
    PagedList::Query q;
    q.columns = {QStringLiteral("inv_no"),    QStringLiteral("pro_name"), QStringLiteral("pro_brand"),
                 QStringLiteral("pro_model"), QStringLiteral("pro_btu"),  QStringLiteral("attrib")};
    q.from = QStringLiteral("invoice1");
    q.where = QStringLiteral("stk_post = ?");
    q.params = {1};
    q.orderColumn = QString::fromLatin1(kSoldSorts[key].column);
    // Document numbers and product names repeat between lines, so auto settles the order; it is
    // used for sorting only and is not among the columns shown.
    q.tieColumn = QStringLiteral("auto");
    try {
        m_sold->setQuery(q);
    } catch (const DbError& e) {
        failure(e);
    }
    m_sold->setTitles({QStringLiteral("เลขที่เอกสาร"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("ยี่ห้อ"),
                       QStringLiteral("รุ่น"), QStringLiteral("BTU"), QStringLiteral("หมายเลข")});
    Edit104->clear();
    Edit104->setFocus(Qt::OtherFocusReason);
}

// Leaves the focus in the search box, so the next text can be typed at once; there is no choice to
// confirm on this page.
void TServ_Pro_Wide::Edit104Enter() {
    try {
        const int row = m_sold->locate(Edit104->text());
        if (row >= 0)
            selectRow(DBGrid8, row);
    } catch (const DbError& e) {
        failure(e);
    }
}

void TServ_Pro_Wide::BitBtn9Click() {
    // No toolbar call is needed, as BitBtn7Click does not hide it.
    Pages->setCurrentIndex(JobPage);
}

} // namespace tamra::service
