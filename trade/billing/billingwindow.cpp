/*
 * One window serves two jobs, the billing of customers and the bills taken in from suppliers; a
 * BillingTwin supplies the captions, the table and the switch between them. SpeedButton2Click
 * turns the period and status filter into m_processed and fills the list of groups. Moving through
 * that list fills the documents, and m_listed keeps their numbers, statuses and sums for editing.
 * Edit, save and cancel work on the whole group shown, and an enabled BitBtn2 is the sign that
 * editing is on. The prints are built from the rows already loaded, and the billing note and
 * receipt add customer data read on the spot.
 */
#include "trade/billing/billingwindow.h"

#include "core/frames/reportwidgets.h"
#include "core/helpers.h"
#include "core/links.h"
#include "core/sharedstate.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "platform/report/mask.h"
#include "trade/billing/billprints.h"
#include "trade/headerboxes.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace tamra::trade {

using tamra::documents::BillFilter;
using tamra::documents::BillingTable;
using tamra::documents::BillStatusSave;

namespace {

const char* const kMoney = "###,###,##0.00";

QString T(const char* s) {
    return QString::fromUtf8(s);
}

// Captions shared by both windows: Thai, English.
struct Pair {
    const char* th;
    const char* en;
};
// The position of an entry is its button id and its status value: 0, 1 or 2. A new order here
// would change what the filter asks for and what the editor saves, and kEditorEntries has to keep
// the same order.
constexpr Pair kFilterEntries[] = {{"ยังไม่ดำเนินการ", "No Receive "}, {"ได้รับเงินแล้ว", "Received"}, {"รอเรียกเก็บ", "Wait"}};
constexpr Pair kEditorEntries[] = {
    {"&0 : ยังไม่ดำเนินการ", "No Receive "}, {"&1 : ได้รับเงินแล้ว", "Received"}, {"&2 : รอเรียกเก็บ", "Wait"}};

// Qt keeps override cursors on a stack, so a BusyCursor inside another, as in readWhole called
// from SpeedButton2Click, restores the outer one. The destructor does it on an early return or an
// exception as well.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// DueDate goes with the two date keys that SpeedButton2Click fills from the pickers, while
// purchaseBilling uses KeyMonth with a key made by chosenKeyMonth. The values are given by
// position, so their order has to follow the members of BillingTable.
const BillingTable& invoiceBilling() {
    static const BillingTable t{QStringLiteral("invoice"),   QStringLiteral("p_bill"),
                                QStringLiteral("inv_no"),    QStringLiteral("inv_date"),
                                QStringLiteral("sum_total"), BillingTable::Period::DueDate,
                                false,                       true,
                                false};
    return t;
}

const BillingTable& purchaseBilling() {
    static const BillingTable t{QStringLiteral("order0"),    QStringLiteral("p_bill"),
                                QStringLiteral("inv_no"),    QStringLiteral("inv_date"),
                                QStringLiteral("sum_total"), BillingTable::Period::KeyMonth,
                                true,                        false,
                                false};
    return t;
}

// Joins the last two digits of a four-digit year and the month: "2555" and "03" give "5503". The
// month must come with its leading zero, as the items of ComboBox1 have it.
QString chosenKeyMonth(const QString& year, const QString& month) {
    return year.mid(2, 2) + month;
}

const BillingTwin& salesBilling() {
    static const BillingTwin t{"TP_Bill2",
                               false,
                               &invoiceBilling,
                               1,
                               "  การวางบิล / เก็บเงิน",
                               "Billing Note",
                               "kvl_p_bill.mp4",
                               {"เลขใบวางบิล", "ชื่อลูกค้า", "รวมเงิน"},
                               {"เลขที่ใบสำคัญ", "วันที่", "วันครบชำระ", "รวมเงิน", "สถานะ"},
                               "บันทึกการรับเงิน",
                               "ใบส่งของ",
                               "สถานะเงิน"};
    return t;
}

const BillingTwin& supplierBilling() {
    static const BillingTwin t{"TR_Bill",
                               true,
                               &purchaseBilling,
                               3,
                               "  การรับวางบิล / จ่ายเงิน",
                               "Planning Bill",
                               "kvl_r_bill.mp4",
                               {"เลขที่ใบรับวางบิล", "ชื่อผู้ขาย", "รวมเงิน"},
                               {"เลขที่บิล", "วันที่บิล", "วันครบชำระ", "รวม", "สถานะ"},
                               "รายละเอียดการรับวางบิล",
                               "รายละเอียดใบส่งของ",
                               " สถานะเงิน "};
    return t;
}

// The name comes from the caller and is set before the query, so a customer number without a row
// still gives a receipt with a name and no address. A DbError passes through to SpeedButton5Click.
BillingPrintData receiptCustomer(tamra::db::Connection& c, const QString& custNo, const QString& groupName) {
    BillingPrintData d;
    d.CustomerName = groupName;
    QSqlQuery q = c.exec(QStringLiteral("SELECT cust_add1, cust_add2, cust_add4, cust_zip, cust_card, cust_attn "
                                        "FROM customer WHERE cust_no = ?"),
                         {tamra::db::emptyIfNull(custNo)});
    if (!q.next())
        return d;
    auto joined = [](const QString& first, const QString& second) {
        return second.isEmpty() ? first : first + QStringLiteral("  ") + second;
    };
    d.AddressLine1 = joined(q.value(0).toString(), q.value(1).toString());
    d.AddressLine2 = joined(q.value(2).toString(), q.value(3).toString());
    d.CustomerTaxId = q.value(4).toString();
    d.CustomerBranch = q.value(5).toString();
    return d;
}

BillingPrintData billingNoteCustomer(tamra::db::Connection& c, const QString& custNo) {
    BillingPrintData d;
    d.CustomerName = c.scalar(QStringLiteral("SELECT cust_name FROM customer WHERE cust_no = ?"),
                              {tamra::db::emptyIfNull(custNo)})
                         .toString();
    return d;
}

// buildWidgets has to run before the settings below, as they work on widgets it creates. Buttons
// that need processed rows start disabled, and which ones they are differs between the two twins.
BillingWindow::BillingWindow(const BillingTwin& twin, QWidget* parent) : ReportFrame(parent), m_twin(twin) {
    setObjectName(QString::fromLatin1(twin.objectName));
    setWindowTitle(T(twin.caption));
    buildWidgets();
    GrandTotal->setText(QStringLiteral("0.00"));
    const QDate today = tamra::clock::today();
    if (m_twin.supplier) {
        ComboBox1->setCurrentIndex(today.month() - 1);
        // Buddhist years run 543 ahead: 2024 becomes 2567. The list ends at 2555, so the year is
        // set as edit text, which an editable combo box shows without having such an item.
        ComboBox2->setEditText(QString::number(today.year() + 543));
        if (english())
            ApplyEnglishCaptions();
        for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4})
            b->setEnabled(false);
    } else {
        Picker1->setDate(monthEdge(today, false));
        Picker2->setDate(monthEdge(today, true));
        for (QPushButton* b : {SpeedButton6, SpeedButton5, BitBtn4, BitBtn1, BitBtn2, BitBtn3})
            b->setEnabled(false);
    }
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(1, 1));
}

// The grids are child widgets and are destroyed by the QObject base after the members of this
// class are gone. Without this, a change of the current row during that time could still call
// GroupChanged or DocumentChanged.
BillingWindow::~BillingWindow() {
    disconnect(DBGrid1->selectionModel(), nullptr, this, nullptr);
    disconnect(DBGrid2->selectionModel(), nullptr, this, nullptr);
}

bool BillingWindow::english() const {
    return shared().LangCode == QLatin1String("1");
}

QString BillingWindow::text(const char* thai, const char* eng) const {
    return T(english() ? eng : thai);
}

void BillingWindow::buildWidgets() {
    auto button = [this](QPushButton*& b, const char* name, const char* caption) {
        b = reportButton(this, name, T(caption));
    };
    auto label = [this](QLabel*& l, const char* name, const char* caption) {
        l = new QLabel(T(caption), this);
        l->setObjectName(QString::fromLatin1(name));
    };
    auto* top = new QGridLayout;
    // One set of period widgets is created here: the combo boxes for suppliers, the date pickers
    // otherwise. Code that touches them has to ask m_twin.supplier first.
    if (m_twin.supplier) {
        label(periodFromLabel, "Label1", "ครบชำระเดือน");
        label(periodToLabel, "Label2", "พ.ศ.");
        ComboBox1 = new QComboBox(this);
        ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
        ComboBox1->setEditable(true);
        for (int m = 1; m <= 12; ++m)
            ComboBox1->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
        ComboBox2 = new QComboBox(this);
        ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
        ComboBox2->setEditable(true);
        for (int y = 2539; y <= 2555; ++y)
            ComboBox2->addItem(QString::number(y));
        top->addWidget(ComboBox1, 0, 1);
        top->addWidget(ComboBox2, 0, 3);
        connect(ComboBox1, &QComboBox::activated, this, &BillingWindow::ComboBox1Click);
    } else {
        label(periodFromLabel, "Label1", "ครบชำระวันที่");
        label(periodToLabel, "Label2", "ถึงวันที่");
        Picker1 = reportDatePicker(this, "Picker1");
        Picker2 = reportDatePicker(this, "Picker2");
        followFromDate(Picker1, Picker2);
        top->addWidget(Picker1, 0, 1);
        top->addWidget(Picker2, 0, 3);
    }
    top->addWidget(periodFromLabel, 0, 0);
    top->addWidget(periodToLabel, 0, 2);

    auto radios = [this](QGroupBox*& box, QButtonGroup*& group, const char* name, const char* title,
                         const Pair (&entries)[3]) {
        group = radioChoice(this, name, T(title), {T(entries[0].th), T(entries[1].th), T(entries[2].th)}, &box);
    };
    radios(filterBox, m_filter, "RadioGroup1", " กรองข้อมูลเฉพาะที่ ", kFilterEntries);
    top->addWidget(filterBox, 1, 0, 1, 4);

    button(SpeedButton2, "SpeedButton2", "ประมวลผล");
    button(SpeedButton6, "SpeedButton6", "ใบวางบิล");
    button(SpeedButton5, "SpeedButton5", "ใบเสร็จ");
    button(BitBtn4, "BitBtn4", "รายงาน");
    button(SpeedButton1, "SpeedButton1", "เลิก");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {SpeedButton2, SpeedButton6, SpeedButton5, BitBtn4, SpeedButton1})
        buttons->addWidget(b);
    // Both buttons exist for suppliers too and are just hidden, so code that goes through the
    // buttons, such as ApplyEnglishCaptions, needs no null check.
    SpeedButton6->setVisible(!m_twin.supplier);
    SpeedButton5->setVisible(!m_twin.supplier);
    label(Image3, "Image3", "?");
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->installEventFilter(this);
    buttons->addWidget(Image3);
    buttons->addStretch();

    m_groups = new ResultModel(this);
    // The rest of the window finds values by these field names, not by position. cust_no is no
    // column here, yet the prints ask groupValue for it, so billListQuery has to deliver it as
    // well.
    const std::vector<ReportColumn> groupColumns = {{"p_bill", T(m_twin.groupHeads[0]), {}},
                                                    {"cust_name", T(m_twin.groupHeads[1]), {}},
                                                    {"amount", T(m_twin.groupHeads[2]), kMoney}};
    m_groups->setColumns(groupColumns);
    m_documents = new ResultModel(this);
    const std::vector<ReportColumn> documentColumns = {{"inv_no", T(m_twin.documentHeads[0]), {}},
                                                       {"inv_date", T(m_twin.documentHeads[1]), {}},
                                                       {"due_date", T(m_twin.documentHeads[2]), {}},
                                                       {"sum_total", T(m_twin.documentHeads[3]), kMoney},
                                                       {"fg_ok", T(m_twin.documentHeads[4]), {}}};
    m_documents->setColumns(documentColumns);
    DBGrid1 = resultGrid(this, "DBGrid1", m_groups);
    DBGrid2 = resultGrid(this, "DBGrid2", m_documents);
    fitResultColumns(DBGrid1, groupColumns);
    fitResultColumns(DBGrid2, documentColumns);
    DBGrid1->setMinimumSize(330, 300);
    DBGrid2->setMinimumSize(415, 300);
    label(groupsTitle, "Label3", m_twin.groupsTitle);
    label(documentsTitle, "Label4", m_twin.documentsTitle);
    label(grandCaption, "Label5", "ยอดรวมทั้งหมด");
    label(GrandTotal, "GrandTotal", "0.00");

    auto* groupSide = new QVBoxLayout;
    groupSide->addWidget(groupsTitle);
    groupSide->addWidget(DBGrid1, 1);
    auto* grand = new QHBoxLayout;
    grand->addStretch();
    grand->addWidget(grandCaption);
    grand->addWidget(GrandTotal);
    groupSide->addLayout(grand);
    auto* documentSide = new QVBoxLayout;
    documentSide->addWidget(documentsTitle);
    documentSide->addWidget(DBGrid2, 1);

    radios(editorBox, m_editor, "RadioGroup2", m_twin.editorTitle, kEditorEntries);
    button(BitBtn1, "BitBtn1", "แก้ไข");
    button(BitBtn2, "BitBtn2", "บันทึก");
    button(BitBtn3, "BitBtn3", "ยกเลิก");
    auto* editSide = new QVBoxLayout;
    editSide->addWidget(editorBox);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3})
        editSide->addWidget(b);
    editSide->addStretch();
    static_cast<QHBoxLayout*>(editorBox->layout())->setDirection(QBoxLayout::TopToBottom);

    auto* middle = new QHBoxLayout;
    middle->addLayout(groupSide, 4);
    middle->addLayout(documentSide, 5);
    middle->addLayout(editSide);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addLayout(buttons);
    lay->addLayout(middle, 1);

    connect(SpeedButton2, &QPushButton::clicked, this, &BillingWindow::SpeedButton2Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &BillingWindow::SpeedButton6Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &BillingWindow::SpeedButton5Click);
    connect(BitBtn4, &QPushButton::clicked, this, &BillingWindow::BitBtn4Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &BillingWindow::SpeedButton1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &BillingWindow::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &BillingWindow::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &BillingWindow::BitBtn3Click);
    // These connections belong to the selection models the grids have now. Setting another model
    // on a grid makes a new selection model, and the slots would no longer be called.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &BillingWindow::GroupChanged);
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &BillingWindow::DocumentChanged);
}

// Replaces captions on existing widgets, so it must run after buildWidgets: in the constructor for
// suppliers, on the first activation otherwise. The field names in both setColumns calls must stay
// as in buildWidgets, as they are the keys for reading values.
void BillingWindow::ApplyEnglishCaptions() {
    setWindowTitle(T(m_twin.captionEn));
    periodFromLabel->setText(QStringLiteral("Month"));
    periodToLabel->setText(QStringLiteral("Year"));
    const std::pair<QPushButton*, const char*> buttons[] = {
        {SpeedButton2, "&Process"}, {SpeedButton6, "&Billing Note"}, {SpeedButton5, "R&eceive"},
        {BitBtn4, "&Report"},       {SpeedButton1, "E&xit"},         {BitBtn1, "&Edit"},
        {BitBtn2, "&Save"},         {BitBtn3, "&Cancel"}};
    for (const auto& [b, caption] : buttons)
        b->setText(T(caption));
    groupsTitle->setText(QStringLiteral("Master"));
    documentsTitle->setText(QStringLiteral("Detail"));
    grandCaption->setText(QStringLiteral("Sum Total"));
    filterBox->setTitle(QStringLiteral(" Status "));
    editorBox->setTitle(QStringLiteral(" Status "));
    for (int i = 0; i < 3; ++i) {
        m_filter->button(i)->setText(T(kFilterEntries[i].en));
        m_editor->button(i)->setText(T(kEditorEntries[i].en));
    }
    m_groups->setColumns({{"p_bill", "The bill No", {}}, {"cust_name", "Supply Name", {}}, {"amount", "Total", kMoney}});
    m_documents->setColumns({{"inv_no", "Invoice No", {}},
                             {"inv_date", "Date", {}},
                             {"due_date", "Due Date", {}},
                             {"sum_total", "Total", kMoney},
                             {"fg_ok", "Status", {}}});
}

void BillingWindow::firstActivation() {
    if (m_twin.supplier)
        return; // set up when it was created; its status editor starts enabled
    if (english())
        ApplyEnglishCaptions();
    // Locked until BitBtn1Click opens it for a status change.
    editorBox->setEnabled(false);
}

bool BillingWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image3 && event->type() == QEvent::MouseButtonRelease) {
        Image3Click();
        return true;
    }
    return ReportFrame::eventFilter(watched, event);
}

// With a HaveVat of "1" sales bills get "2" and supplier bills "4". An empty or non-numeric
// HaveVat counts as 0 and gives "1" and "3".
QString BillingWindow::kindDigit() const {
    return QString::number(shared().HaveVat.trimmed().toInt() + m_twin.kindOffset);
}

int BillingWindow::currentGroup() const {
    const QModelIndex i = DBGrid1->currentIndex();
    return i.isValid() && i.row() < m_groups->rowCount() ? i.row() : -1;
}

QString BillingWindow::groupValue(const char* field) const {
    const int row = currentGroup();
    return row < 0 ? QString() : m_groups->value(row, QString::fromLatin1(field)).toString();
}

// Fills the group list, then the total, then the documents of the first group. A failed read
// leaves an empty list, so nothing is added to the total and the sales buttons go off.
void BillingWindow::SpeedButton2Click() {
    BusyCursor busy;
    BillFilter f;
    if (m_twin.supplier) {
        f.fromKey = f.toKey = chosenKeyMonth(ComboBox2->currentText(), ComboBox1->currentText());
    } else {
        f.fromKey = DateKeyFromDate(Picker1->date());
        f.toKey = DateKeyFromDate(Picker2->date());
    }
    f.kindDigit = kindDigit();
    f.status = m_filter->checkedId();
    // The filter is kept because readDocuments uses it again later. The user may change the period
    // or status meanwhile, and the documents still match the group amounts on screen.
    m_processed = f;
    m_grandSum = {};
    GrandTotal->setText(QStringLiteral("0.00"));
    const bool ok = readWhole(*m_groups, billListQuery(kind(), m_twin.table(), m_processed));
    for (int r = 0; r < m_groups->rowCount(); ++r)
        m_grandSum.add(m_groups->value(r, "amount").toDouble());
    GrandTotal->setText(m_grandSum.ok() ? tamra::report::formatFloat(m_grandSum.value(), QString::fromLatin1(kMoney))
                                        : QString());
    const bool rows = ok && m_groups->rowCount() > 0;
    if (m_twin.supplier) {
        if (!rows)
            tamra::ui::info(text("ไม่พบข้อมูลการรับวางบิลนี้..", "No Data Found.."), this);
        BitBtn4->setEnabled(true);
    } else {
        for (QPushButton* b : {SpeedButton6, SpeedButton5, BitBtn4})
            b->setEnabled(rows);
    }
    if (!m_grandSum.ok())
        tamra::ui::info(QStringLiteral("ตัวเลข...ไม่ถูกต้อง "), this);
    // A move to row 0 makes the grid report a new current row, and GroupChanged reads the
    // documents. If row 0 is current already, no signal comes, so the documents are read directly;
    // this also empties them when there are no groups.
    if (rows && currentGroup() != 0)
        DBGrid1->setCurrentIndex(m_groups->index(0, 0)); // reads its documents
    else
        readDocuments();
}

// The rows of the statement read in one go (the statement run once); a refusal says so.
bool BillingWindow::readWhole(ResultModel& model, const tamra::ReportQuery& query) {
    BusyCursor busy;
    try {
        model.open(db(), query, true);
        return true;
    } catch (const tamra::db::DbError&) {
        model.clear();
        tamra::ui::error(text("ขณะนี้ ไม่สามารถอ่านข้อมูลได้ ", "Cannot read data... "), this);
        return false;
    }
}

void BillingWindow::GroupChanged() {
    readDocuments();
}

// The documents of the group in focus, under the range and status of the last processing
// (those its amount sums).
void BillingWindow::readDocuments() {
    // Emptied first, so that after a failed read, or with no group, nothing is left to edit or
    // save.
    m_listed.clear();
    const int row = currentGroup();
    if (row < 0) {
        m_documents->clear();
    } else if (readWhole(*m_documents, billJobsQuery(kind(), m_twin.table(), groupValue("p_bill"), m_processed))) {
        // m_listed must have the same rows in the same order as m_documents, because
        // DocumentChanged and BitBtn1Click use the grid row as an index into it.
        for (int r = 0; r < m_documents->rowCount(); ++r)
            m_listed.push_back({m_documents->value(r, "inv_no").toString(), m_documents->value(r, "fg_ok").toInt(),
                                m_documents->value(r, "sum_total").toDouble()});
    }
    if (!m_twin.supplier)
        for (QPushButton* b : {SpeedButton6, SpeedButton5, BitBtn4})
            b->setEnabled(m_groups->rowCount() > 0);
    if (!m_listed.empty())
        DBGrid2->setCurrentIndex(m_documents->index(0, 0));
    // Called directly as well, since selecting row 0 sends no signal if it is already current, and
    // an empty list selects nothing. A second run just sets the same states again.
    DocumentChanged();
}

void BillingWindow::DocumentChanged() {
    if (BitBtn2->isEnabled())
        return; // editing: the editor keeps the status chosen
    BitBtn1->setEnabled(!m_listed.empty());
    const QModelIndex i = DBGrid2->currentIndex();
    // The status is clamped to the three buttons: a stored 7 selects button 2 and -1 selects
    // button 0. The size check covers an index whose row has no entry in m_listed.
    if (i.isValid() && size_t(i.row()) < m_listed.size())
        if (QAbstractButton* b = m_editor->button(std::clamp(m_listed[size_t(i.row())].status, 0, 2)))
            b->setChecked(true);
}

// BitBtn2 doubles as the editing flag that DocumentChanged tests, so enabling it elsewhere would
// also stop the editor from following the current row. BitBtn1 comes back only if documents are
// listed.
void BillingWindow::setEditing(bool on) {
    BitBtn1->setEnabled(!on && !m_listed.empty());
    BitBtn2->setEnabled(on);
    BitBtn3->setEnabled(on);
    // The groups stay where they are while a status is edited: the save writes the group shown.
    DBGrid1->setEnabled(!on);
}

void BillingWindow::browse() {
    editorBox->setEnabled(false);
    setEditing(false);
}

// Once setEditing(true) has run, a move to another document leaves the chosen status alone.
// Without a current row the first document supplies the status to start from.
void BillingWindow::BitBtn1Click() {
    if (m_listed.empty())
        return;
    editorBox->setEnabled(true);
    setEditing(true);
    const QModelIndex i = DBGrid2->currentIndex();
    const size_t row = i.isValid() ? size_t(i.row()) : 0;
    if (row < m_listed.size())
        m_editor->button(std::clamp(m_listed[row].status, 0, 2))->setChecked(true);
}

// Gives the chosen status to saveBillStatus for all of m_listed, the whole group shown, not just
// the document in focus.
void BillingWindow::BitBtn2Click() {
    const int status = m_editor->checkedId();
    // Starts as a value other than Saved, so a DbError caught below ends in the same warning as a
    // refused save.
    BillStatusSave saved = BillStatusSave::StatusChanged;
    try {
        saved = saveBillStatus(db(), m_twin.table(), m_listed, status);
    } catch (const tamra::db::DbError&) {
    }
    if (saved != BillStatusSave::Saved) {
        tamra::ui::warning(text("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ", "Cannot save data... "), this);
        // The group as it stands now; the window stays in editing.
        readDocuments();
        // BitBtn2 is still enabled, so DocumentChanged kept the chosen status during the reread,
        // and the user can save again or cancel.
        BitBtn1->setEnabled(false);
        return;
    }
    // Read before browse, while editing still counts as on: the editor keeps the status just
    // saved, and browse then sets BitBtn1 by the new m_listed, which can be empty if the saved
    // status no longer fits the filter.
    readDocuments();
    browse();
}

// Nothing is written or reread. For suppliers the status box stays enabled, as it is from the
// start.
void BillingWindow::BitBtn3Click() {
    if (!m_twin.supplier)
        editorBox->setEnabled(false);
    setEditing(false);
}

void BillingWindow::ComboBox1Click() {
    setWindowTitle(QStringLiteral("การรับวางบิล / จ่ายเงิน  ") + QStringLiteral("ประเภทใบส่งของ"));
}

void BillingWindow::SpeedButton1Click() {
    closeWindow();
}

void BillingWindow::Image3Click() {
    tamra::links::openHelpVideo(QString::fromLatin1(m_twin.helpVideo), this);
}

// Collects the current group and the documents loaded for it; customer supplies the rest. Without
// a group the total is 0 and the key empty.
tamra::documents::BillPrintData BillingWindow::printData(const BillingPrintData& customer) const {
    tamra::documents::BillPrintData d;
    const int row = currentGroup();
    d.billingKey = groupValue("p_bill");
    d.customerName = customer.CustomerName;
    d.customerAddress = customer.AddressLine1;
    d.addressLine2 = customer.AddressLine2;
    d.customerTaxId = customer.CustomerTaxId;
    d.customerBranch = customer.CustomerBranch;
    // The amount goes through moneyUnits and back, so the print gets a value made from those
    // units; an amount without a result there counts as 0.
    d.billTotal = row < 0 ? 0
                          : tamra::documents::unitsToMoney(
                                tamra::documents::moneyUnits(m_groups->value(row, "amount").toDouble()).value_or(0));
    d.documents = tamra::report::RowSet({"inv_no", "inv_date", "due_date", "sum_total"});
    for (int r = 0; r < m_documents->rowCount(); ++r)
        d.documents.append({m_documents->value(r, "inv_no"), m_documents->value(r, "inv_date"),
                            m_documents->value(r, "due_date"), m_documents->value(r, "sum_total")});
    return d;
}

// The print object lives until the end of the try block, so the preview must not need it after
// openPreview returns. If reading the customer throws, the message appears and no preview opens.
void BillingWindow::SpeedButton6Click() {
    try {
        TprnBill2 r(printData(billingNoteCustomer(db(), groupValue("cust_no"))), english());
        r.openPreview(this);
    } catch (const tamra::db::DbError&) {
        tamra::ui::error(text("ขณะนี้ ไม่สามารถอ่านข้อมูลได้ ", "Cannot read data... "), this);
    }
}

// Unlike the billing note, the receipt takes the customer name from the group list and just the
// address, tax and branch data from the customer table.
void BillingWindow::SpeedButton5Click() {
    try {
        TReceipt_add r(printData(receiptCustomer(db(), groupValue("cust_no"), groupValue("cust_name"))), english());
        r.openPreview(this);
    } catch (const tamra::db::DbError&) {
        tamra::ui::error(text("ขณะนี้ ไม่สามารถอ่านข้อมูลได้ ", "Cannot read data... "), this);
    }
}

// Builds the report from the groups already loaded. key is the group in focus, empty if there is
// none, while rows holds all groups of the last processing.
void BillingWindow::BitBtn4Click() {
    tamra::report::RowSet rows({"p_bill", "cust_name", "amount"});
    for (int r = 0; r < m_groups->rowCount(); ++r)
        rows.append({m_groups->value(r, "p_bill"), m_groups->value(r, "cust_name"),
                     tamra::documents::unitsToMoney(
                         tamra::documents::moneyUnits(m_groups->value(r, "amount").toDouble()).value_or(0))});
    const QString key = groupValue("p_bill");
    if (m_twin.supplier) {
        TrPbill1 r(key, std::move(rows), grandTotal(), english());
        r.openPreview(this);
    } else {
        TrBillRE r(key, std::move(rows), grandTotal());
        r.openPreview(this);
    }
}

} // namespace tamra::trade
