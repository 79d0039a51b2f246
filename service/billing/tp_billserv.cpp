/*
 * Drives repair billing as a chain: processing stores the chosen range, kind and status in
 * m_processed, fills the bill list and sums it; the bill that gets the focus then has its jobs
 * read, summed and kept in m_listed. Prints and the status save work from these loaded lists and
 * sums, so a bill has to be read before either. Each reading of jobs ends in the browsing state,
 * which closes an edit in progress. The signal of the bill grid's current row links the two lists.
 */
#include "tp_billserv.h"

#include "core/helpers.h"
#include "core/frames/reportwidgets.h"
#include "core/sharedstate.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "platform/report/mask.h"
#include "service/billing/billprints.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tamra::service {

namespace {
// One mask for the amount columns and both sum labels, so a figure reads the same in a grid and
// below it.
const char* const kMoney = "###,###,##0.00";

QString money(double v) {
    return tamra::report::formatFloat(v, QString::fromLatin1(kMoney));
}

QTableView* makeGrid(const char* name, QAbstractItemModel* model, QWidget* parent) {
    return resultGrid(parent, name, model); // every column in view
}
} // namespace

TP_BillServ::TP_BillServ(QWidget* parent) : ReportFrame(parent) {
    setObjectName(QStringLiteral("TP_BillServ"));
    m_bills = new ResultModel(this);
    // Kept in a local because the same list is needed twice: for the model here and for the column
    // widths once the grid exists.
    const std::vector<ReportColumn> billColumns = {
        {"pbill", "เลขใบวางบิล", {}}, {"cust_name", "ชื่อลูกค้า", {}}, {"amount", "เป็นเงิน", kMoney}};
    m_bills->setColumns(billColumns);
    m_jobs = new ResultModel(this);
    const std::vector<ReportColumn> jobColumns = {{"serv_no", "เลขที่ใบสำคัญ", {}},
                                                  {"serv_date", "วันที่", {}},
                                                  {"due_date", "วันครบชำระ", {}},
                                                  {"total", "รวมเงิน", kMoney},
                                                  {"fg_ok", "สถานะ", {}}};
    m_jobs->setColumns(jobColumns);

    auto picker = [this](const char* name) { return reportDatePicker(this, name); };
    auto button = [this](const char* name, const QString& caption) { return reportButton(this, name, caption); };
    m_from = picker("DateTimePicker1");
    m_to = picker("DateTimePicker2");
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("TypeChoice"));
    m_type->addItems({QStringLiteral("ใบส่งของ"), QStringLiteral("ใบกำกับภาษี")});
    m_filter = new QComboBox(this);
    m_filter->setObjectName(QStringLiteral("FilterChoice"));
    m_filter->addItems({QStringLiteral("ยังไม่ดำเนินการ"), QStringLiteral("ได้รับเงินแล้ว"), QStringLiteral("รอเรียกเก็บ")});
    m_process = button("ProcessButton", QStringLiteral("ประมวลผล"));
    m_note = button("BillNoteButton", QStringLiteral("ใบวางบิล"));
    m_receipt = button("ReceiptButton", QStringLiteral("ใบเสร็จ"));
    m_report = button("ReportButton", QStringLiteral("รายงาน"));
    m_closeButton = button("CloseButton", QStringLiteral("เลิก"));
    m_billGrid = makeGrid("BillGrid", m_bills, this);
    m_jobGrid = makeGrid("JobGrid", m_jobs, this);
    fitResultColumns(m_billGrid, billColumns);
    fitResultColumns(m_jobGrid, jobColumns);
    m_billGrid->setMinimumSize(290, 300);
    m_jobGrid->setMinimumSize(415, 300);
    m_billTotalLabel = new QLabel(QStringLiteral("0.00"), this);
    m_billTotalLabel->setObjectName(QStringLiteral("BillTotal"));
    m_grandTotalLabel = new QLabel(QStringLiteral("0.00"), this);
    m_grandTotalLabel->setObjectName(QStringLiteral("GrandTotal"));

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("ครบชำระวันที่"), this), 0, 0);
    top->addWidget(m_from, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("ถึงวันที่"), this), 0, 2);
    top->addWidget(m_to, 0, 3);
    top->addWidget(new QLabel(QStringLiteral(" ประเภท"), this), 1, 0);
    top->addWidget(m_type, 1, 1);
    top->addWidget(new QLabel(QStringLiteral(" กรองข้อมูลเฉพาะที่ "), this), 1, 2);
    top->addWidget(m_filter, 1, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_process, m_note, m_receipt, m_report, m_closeButton})
        buttons->addWidget(b);
    buttons->addStretch();

    auto* billSide = new QVBoxLayout;
    billSide->addWidget(m_billGrid, 1);
    auto* grand = new QHBoxLayout;
    grand->addStretch();
    grand->addWidget(new QLabel(QStringLiteral("ยอดรวมทั้งหมด"), this));
    grand->addWidget(m_grandTotalLabel);
    billSide->addLayout(grand);

    // Status panel
    auto* panel = new QGroupBox(QStringLiteral("บันทึกการรับเงิน"), this);
    auto* pl = new QGridLayout(panel);
    m_status = new QComboBox(panel);
    m_status->setObjectName(QStringLiteral("StatusChoice"));
    // The choices' captions without their accelerator marks, which a drop-down list would show.
    m_status->addItems({QStringLiteral("0 : ยังไม่ดำเนินการ"), QStringLiteral("1 : ได้รับเงินแล้ว"),
                        QStringLiteral("2 : รอเรียกเก็บ")});
    m_edit = new QPushButton(QStringLiteral("แก้ไข"), panel);
    m_edit->setObjectName(QStringLiteral("EditButton"));
    m_save = new QPushButton(QStringLiteral("บันทึก"), panel);
    m_save->setObjectName(QStringLiteral("SaveButton"));
    m_cancel = new QPushButton(QStringLiteral("ยกเลิก"), panel);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    pl->addWidget(new QLabel(QStringLiteral("สถานะเงิน"), panel), 0, 0);
    pl->addWidget(m_status, 0, 1, 1, 3);
    const char* captions[][2] = {{"เงินสด", "บาท"}, {"เช็ค ", "บาท"}, {"ธนาคาร", nullptr},
                                 {"สาขา", nullptr},  {"เลขที่เช็ค", nullptr}, {"สั่งจ่ายวันที่", nullptr}};
    // Row 0 of the panel holds the status, so box i sits in row i + 1 and the buttons take row 7.
    // A null second caption means the box has no unit label. The count must match the rows of
    // captions.
    for (int i = 0; i < 6; ++i) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(QStringLiteral("PayBox%1").arg(i));
        e->setReadOnly(true);
        e->setMaximumWidth(110);
        m_payment.push_back(e);
        pl->addWidget(new QLabel(QString::fromUtf8(captions[i][0]), panel), i + 1, 0);
        pl->addWidget(e, i + 1, 1, 1, 2);
        if (captions[i][1])
            pl->addWidget(new QLabel(QString::fromUtf8(captions[i][1]), panel), i + 1, 3);
    }
    for (size_t i = 0; i < m_payment.size(); ++i) {
        // Enter moves through the boxes in order; the last one has no successor and passes the
        // focus to m_type. The cast gives both branches one pointer type.
        QWidget* next = i + 1 < m_payment.size() ? static_cast<QWidget*>(m_payment[i + 1]) : m_type;
        connect(m_payment[i], &QLineEdit::returnPressed, next, qOverload<>(&QWidget::setFocus));
    }
    auto* pb = new QHBoxLayout;
    pb->addWidget(m_edit);
    pb->addWidget(m_save);
    pb->addWidget(m_cancel);
    pl->addLayout(pb, 7, 0, 1, 4);

    auto* jobSide = new QVBoxLayout;
    jobSide->addWidget(m_jobGrid, 1);
    auto* billSum = new QHBoxLayout;
    billSum->addStretch();
    billSum->addWidget(new QLabel(QStringLiteral("รวมเงิน"), this));
    billSum->addWidget(m_billTotalLabel);
    jobSide->addLayout(billSum);

    auto* middle = new QHBoxLayout;
    middle->addLayout(billSide, 4);
    middle->addLayout(jobSide, 5);
    middle->addWidget(panel);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addLayout(buttons);
    lay->addLayout(middle, 1);

    connect(m_process, &QPushButton::clicked, this, &TP_BillServ::ProcessClick);
    connect(m_note, &QPushButton::clicked, this, &TP_BillServ::BillNoteClick);
    connect(m_receipt, &QPushButton::clicked, this, &TP_BillServ::ReceiptClick);
    connect(m_report, &QPushButton::clicked, this, &TP_BillServ::ReportClick);
    connect(m_closeButton, &QPushButton::clicked, this, &TP_BillServ::closeWindow);
    connect(m_edit, &QPushButton::clicked, this, &TP_BillServ::EditClick);
    connect(m_save, &QPushButton::clicked, this, &TP_BillServ::SaveClick);
    connect(m_cancel, &QPushButton::clicked, this, &TP_BillServ::CancelClick);
    connect(m_type, &QComboBox::currentIndexChanged, this, &TP_BillServ::TypeChanged);
    followFromDate(m_from, m_to);
    // selectionModel() is null until a grid has its model, so this must follow makeGrid. The row
    // signal, unlike the one for the current cell, stays silent when the focus only moves between
    // columns of one bill, which saves a query.
    connect(m_billGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TP_BillServ::BillRowChanged);

    // Set after followFromDate is connected, with m_to last, so that m_to ends on its own value
    // whatever the change of m_from does to it.
    m_from->setDate(monthEdge(QDate::currentDate(), false));
    m_to->setDate(monthEdge(QDate::currentDate(), true));
    setCaption();
    // No bill is loaded yet, and these buttons act on one; processBills, readJobs and browse open
    // them as data arrives.
    for (QPushButton* b : {m_note, m_receipt, m_report, m_edit, m_save, m_cancel})
        b->setEnabled(false);
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(1, 1));
}

// The grids and models are children, deleted by the base class destructor when this class's
// members are already gone. A row change signalled during that teardown would call BillRowChanged
// on a partly destroyed window, so the link is cut first.
TP_BillServ::~TP_BillServ() {
    disconnect(m_billGrid->selectionModel(), nullptr, this, nullptr);
}

void TP_BillServ::firstActivation() {
    m_status->setEnabled(false);
}

void TP_BillServ::setCaption(bool busy) {
    QString t = QStringLiteral("การวางบิล / เก็บเงิน  ") +
                (m_type->currentIndex() == 1 ? QStringLiteral("ประเภทใบกำกับภาษี") : QStringLiteral("ประเภทใบส่งของ"));
    if (busy)
        t = QStringLiteral("การวางบิล / เก็บเงิน  ") + m_type->currentText() + QStringLiteral("  ....กำลังประมวลผล....");
    setWindowTitle(t);
}

void TP_BillServ::TypeChanged() {
    setCaption();
}

// Joins the range and kind of the last processing with the status chosen now. For example, after
// processing with status 0, switching the choice to 1 makes the next bill row list its jobs under
// status 1, still within the processed dates.
BillFilter TP_BillServ::filter() const {
    BillFilter f = m_processed;
    f.status = m_filter->currentIndex(); // every later reading follows the current choice
    return f;
}

int TP_BillServ::currentBill() const {
    const QModelIndex i = m_billGrid->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void TP_BillServ::ProcessClick() {
    m_processed.fromKey = DateKeyFromDate(m_from->date());
    m_processed.toKey = DateKeyFromDate(m_to->date());
    m_processed.kindDigit = m_type->currentIndex() == 1 ? QStringLiteral("2") : QStringLiteral("1");
    m_processed.status = m_filter->currentIndex();
    setCaption(true);
    // An empty key asks for no particular bill, so the last row gets the focus.
    processBills(m_processed, {});
    setCaption();
}

void TP_BillServ::showSum(QLabel* label, const tamra::documents::MoneySum& sum) {
    // A refused sum shows as a blank label, because value() would give 0 and look like a real
    // total.
    label->setText(sum.ok() ? money(sum.value()) : QString());
}

// Replaces the bill list, then moves the focus, which reads the jobs. The grand sum must be
// complete before that move: readJobs looks at m_grandSum to decide whether a message is still
// due.
void TP_BillServ::processBills(const BillFilter& filter, const QString& focusKey) {
    const bool ok = runInto(*m_bills, billListQuery(kind(), kJobBilling, filter), true);
    m_grandSum = {};
    for (int r = 0; r < m_bills->rowCount(); ++r)
        m_grandSum.add(m_bills->value(r, "amount").toDouble());
    showSum(m_grandTotalLabel, m_grandSum);
    // A failed query counts as an empty list, so the buttons close and the job list is cleared.
    const bool rows = ok && m_bills->rowCount() > 0;
    for (QPushButton* b : {m_note, m_receipt, m_report})
        b->setEnabled(rows);
    // The report prints the grand total and so needs a valid one as well; the note and the receipt
    // are decided again in readJobs by the sum of their own bill.
    m_report->setEnabled(rows && m_grandSum.ok());
    if (!m_grandSum.ok())
        tamra::ui::info(QStringLiteral("ตัวเลข...ไม่ถูกต้อง "), this);
    // Starts at the last row and moves to the row with the wanted key. With five bills, an empty
    // or unlisted key gives row 4, and a key found in row 1 gives 1.
    int focus = m_bills->rowCount() - 1;
    for (int r = 0; r < m_bills->rowCount(); ++r)
        if (!focusKey.isEmpty() && m_bills->value(r, kJobBilling.key).toString() == focusKey)
            focus = r;
    // Without rows there is no move to rely on, so the jobs of the previous run are cleared
    // directly.
    if (!rows)
        readJobs(-1);
    else if (focus == currentBill())
        readJobs(focus); // the same row again: no move to read it
    else
        m_billGrid->setCurrentIndex(m_bills->index(focus, 0)); // reads its jobs
}

void TP_BillServ::BillRowChanged() {
    readJobs(currentBill());
}

// Clears the sum and m_listed before querying, so after a failed query no job of the previous bill
// can be edited or saved. A negative row means no bill and empties the list.
void TP_BillServ::readJobs(int row) {
    m_billSum = {};
    m_listed.clear();
    if (row < 0) {
        m_jobs->clear();
    } else if (runInto(*m_jobs, billJobsQuery(kind(), kJobBilling, m_bills->value(row, kJobBilling.key).toString(),
                                              filter()),
                       true)) {
        // The bill's amount follows the filter now chosen, as its job list does.
        for (int r = 0; r < m_jobs->rowCount(); ++r) {
            const double total = m_jobs->value(r, kJobBilling.total).toDouble();
            m_billSum.add(total);
            // Number, status and total are kept as read, since SaveClick hands these to
            // saveBillStatus along with the new status.
            m_listed.push_back({m_jobs->value(r, kJobBilling.number).toString(), m_jobs->value(r, "fg_ok").toInt(),
                                total});
        }
    }
    showSum(m_billTotalLabel, m_billSum);
    // Both prints show the bill's sum and need a valid one. The report button is left as
    // processBills set it, as it does not depend on the bill in focus.
    const bool prints = m_bills->rowCount() > 0 && m_billSum.ok();
    m_note->setEnabled(prints);
    m_receipt->setEnabled(prints);
    // Silent when the grand sum has failed too, because processBills has already shown this
    // message for the run.
    if (!m_billSum.ok() && m_grandSum.ok())
        tamra::ui::info(QStringLiteral("ตัวเลข...ไม่ถูกต้อง "), this);
    // Moving to another bill during an edit drops that edit, so a status chosen for one bill
    // cannot be saved to the next.
    browse();
}

// The resting state between edits: the status is locked, and editing is offered only when the bill
// has listed jobs.
void TP_BillServ::browse() {
    m_status->setEnabled(false);
    m_save->setEnabled(false);
    m_cancel->setEnabled(false);
    m_edit->setEnabled(!m_listed.empty());
}

void TP_BillServ::EditClick() {
    const QModelIndex i = m_jobGrid->currentIndex();
    const size_t row = i.isValid() ? size_t(i.row()) : 0;
    // Presets the status of the job in focus, or of the first job when none is. The clamp keeps
    // the index within the three choices: a stored 2 selects the third, a stored 7 also gives 2,
    // and -1 gives 0.
    m_status->setCurrentIndex(std::clamp(row < m_listed.size() ? m_listed[row].status : 0, 0, 2));
    m_status->setEnabled(true);
    m_edit->setEnabled(false);
    m_save->setEnabled(true);
    m_cancel->setEnabled(true);
    m_payment.front()->setFocus();
}

void TP_BillServ::SaveClick() {
    using tamra::documents::BillStatusSave;
    const int status = m_status->currentIndex();
    // Starts as a failure, so a DbError leaves it unchanged and takes the path of a changed
    // status: a warning, with the edit left open for another try.
    BillStatusSave saved = BillStatusSave::StatusChanged;
    try {
        // The whole of m_listed goes in, so the one status applies to all jobs listed for the
        // bill, not just the one in focus.
        saved = saveBillStatus(db(), kJobBilling, m_listed, status);
    } catch (const tamra::db::DbError&) {
    }
    if (saved != BillStatusSave::Saved) {
        tamra::ui::warning(QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "), this);
        // Reruns the last processing with m_processed, not filter(), so the bill list keeps the
        // status it was built with. The key finds the same bill even if its row has moved, and the
        // reading that follows ends the edit.
        if (saved == BillStatusSave::TotalChanged) // the bill as it stands now, to be checked again
            processBills(m_processed, m_bills->value(currentBill(), kJobBilling.key).toString());
        return; // a changed status: stays in the edit state
    }
    // The lists keep their rows until the next processing; the jobs now hold the new status.
    for (auto& job : m_listed)
        job.status = status;
    // No query runs here; m_listed now carries the new status, so the next EditClick presets it
    // and the next save starts from it.
    browse();
}

void TP_BillServ::CancelClick() {
    // Nothing is written before SaveClick, so locking the controls is enough; the next EditClick
    // presets the status afresh.
    browse();
}

BillPrintData TP_BillServ::printData(bool withAddress) {
    BillPrintData d;
    const int row = currentBill();
    d.billingKey = m_bills->value(row, kJobBilling.key).toString();
    d.customerName = m_bills->value(row, "cust_name").toString();
    d.billTotal = billTotal();
    // The names must match the fields jobStyle() gives the layouts, and the values below are
    // appended in this order. The rows come from the job list as last read, the same rows
    // billTotal() sums.
    d.documents = tamra::report::RowSet({"serv_no", "serv_date", "due_date", "total"});
    for (int r = 0; r < m_jobs->rowCount(); ++r)
        d.documents.append({m_jobs->value(r, "serv_no"), m_jobs->value(r, "serv_date"), m_jobs->value(r, "due_date"),
                       m_jobs->value(r, "total")});
    if (withAddress) {
        const QModelIndex i = m_jobGrid->currentIndex();
        // The customer is taken from the job in focus, or from the first job. The job grid has no
        // cust_no column, so billJobsQuery has to supply the field.
        const QString custNo = m_jobs->value(i.isValid() ? i.row() : 0, "cust_no").toString();
        // A customer that is not found leaves the address empty; a database error is shown first.
        // Either way the receipt still opens.
        try {
            QSqlQuery q = db().exec(
                QStringLiteral("SELECT cust_add1, cust_add2, cust_add4, cust_zip FROM customer WHERE cust_no = ?"),
                {tamra::db::emptyIfNull(custNo)});
            if (q.next())
                d.customerAddress = tamra::documents::customerAddressLine(q.value(0).toString(), q.value(1).toString(),
                                                    q.value(2).toString(), q.value(3).toString());
        } catch (const tamra::db::DbError& e) {
            tamra::ui::error(e.message(), this);
        }
    }
    return d;
}

void TP_BillServ::BillNoteClick() {
    // The note is made without the address, so no customer query runs.
    TprnBill1Serv r(printData(false));
    r.openPreview(this);
}

void TP_BillServ::ReceiptClick() {
    TReceiptServ r(printData(true));
    r.openPreview(this);
}

void TP_BillServ::ReportClick() {
    tamra::report::RowSet rows({"pbill", "cust_name", "amount"});
    // Takes all listed bills, not just the one in focus, whose key is passed separately. An amount
    // that moneyUnits cannot convert would become 0, but the button is open only while the grand
    // sum is valid.
    for (int r = 0; r < m_bills->rowCount(); ++r)
        rows.append({m_bills->value(r, "pbill"), m_bills->value(r, "cust_name"),
                     tamra::documents::unitsToMoney(
                         tamra::documents::moneyUnits(m_bills->value(r, "amount").toDouble()).value_or(0))});
    TrBillREServ r(m_bills->value(currentBill(), kJobBilling.key).toString(), std::move(rows), grandTotal());
    r.openPreview(this);
}

} // namespace tamra::service
