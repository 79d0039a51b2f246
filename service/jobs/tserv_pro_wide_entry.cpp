// The repair job form's entry work: the status buttons, the job delete, the customer and serial
// look-ups, the part panel with its lines and the task panel.
#include "tserv_pro_wide.h"

#include "core/helpers.h"
#include "core/sharedstate.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "platform/sqldialect.h"
#include "platform/textentry.h"
#include "registers/registerrules.h"
#include "registers/productlookup.h"
#include "registers/productrules.h"
#include "registers/productstock.h"
#include "service/jobs/jobentry.h"
#include "service/documents/partsrequisition.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace tamra::service {

using tamra::db::DbError;
using tamra::db::emptyIfNull;

namespace {

// The date field's text still holds its separators when nothing is typed, so slashes and spaces
// are taken out before the test. "  /  /    " leaves an empty text and counts as blank; "1 /  /
// " leaves "1" and does not.
bool blankDate(const QString& text) {
    QString bare = text;
    bare.remove(QLatin1Char('/')).remove(QLatin1Char(' '));
    return bare.isEmpty();
}

} // namespace

// Makes the number the current job and shows it afresh. The line actions end here whether their
// write was done or refused, so the form shows what the database holds and not what was typed.
void TServ_Pro_Wide::reloadAndShow(const QString& number) {
    v.currentJob = number;
    showCurrentJob();
}

// ---------------------------------------------------------------------------------------------
// Building the panels.

void TServ_Pro_Wide::buildPartPanel() {
    auto* g = new QGridLayout(Panel5);
    g->setContentsMargins(6, 6, 6, 6);
    g->setVerticalSpacing(4);
    Label42 = new QLabel(Panel5);
    Label42->setObjectName(QStringLiteral("Label42"));
    QFont bold = Label42->font();
    bold.setBold(true);
    Label42->setFont(bold);
    RadioGroup4 = new QGroupBox(QStringLiteral("  ค้นหาโดย  "), Panel5);
    RadioGroup4->setObjectName(QStringLiteral("RadioGroup4"));
    auto* rl = new QHBoxLayout(RadioGroup4);
    rl->setContentsMargins(6, 2, 6, 2);
    // The button ids carry the search mode for the whole panel: 0 searches by code, 1 by name.
    // Every checkedId() == 1 test in the part methods depends on this order, and so do the two
    // columns of DBGrid5, code in 0 and name in 1.
    m_partKey = new QButtonGroup(this);
    const char* keys[] = {"รหัส", "ชื่อ"};
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(keys[i]), RadioGroup4);
        r->setObjectName(QStringLiteral("RadioGroup4_%1").arg(i));
        rl->addWidget(r);
        m_partKey->addButton(r, i);
    }
    m_partKey->button(0)->setChecked(true);
    auto edit = [&](const char* name, bool readOnly = false) {
        auto* e = new QLineEdit(Panel5);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(readOnly);
        // The form filters the events of each entry field, so it sees Enter and the loss of focus
        // before the field handles them; entryKey and entryFocusOut compare against these same
        // widgets.
        e->installEventFilter(this);
        return e;
    };
    auto caption = [&](const QString& text) { return new QLabel(text, Panel5); };
    LabelEdit1 = caption(QStringLiteral("รหัส"));
    LabelEdit1->setObjectName(QStringLiteral("LabelEdit1"));
    Edit1 = edit("Edit1");
    // The lot is not typed: it comes from the product picked or from the stored line, and
    // PartPanelSave reads it back from this field.
    Edit15 = edit("Edit15", true);
    DBGrid5 = new QTableWidget(Panel5);
    DBGrid5->setObjectName(QStringLiteral("DBGrid5"));
    DBGrid5->setColumnCount(2);
    DBGrid5->setHorizontalHeaderLabels({QStringLiteral("รหัสอะไหล่"), QStringLiteral("ชื่ออะไหล่")});
    DBGrid5->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid5->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid5->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid5->verticalHeader()->hide();
    DBGrid5->verticalHeader()->setDefaultSectionSize(20);
    DBGrid5->horizontalHeader()->setStretchLastSection(true);
    DBGrid5->setColumnWidth(0, 110);
    DBGrid5->installEventFilter(this);
    Label43 = new QLabel(Panel5);
    Label43->setObjectName(QStringLiteral("Label43"));
    Label43->setFrameShape(QFrame::StyledPanel);
    Label43->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edit5 = edit("Edit5");
    Label40 = new QLabel(Panel5);
    Label40->setObjectName(QStringLiteral("Label40"));
    Edit7 = edit("Edit7");
    Edit9 = edit("Edit9", true);
    Edit8 = edit("Edit8");
    LabelStock = new QLabel(Panel5);
    LabelStock->setObjectName(QStringLiteral("LabelStock"));
    LabelStock->setAutoFillBackground(true);
    Image2 = new QLabel(Panel5);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFixedSize(130, 100);
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setFrameShape(QFrame::StyledPanel);
    LabelPicture = new QLabel(Panel5);
    LabelPicture->setObjectName(QStringLiteral("LabelPicture"));
    BitBtnPartClose = new QPushButton(QStringLiteral("จบ/&ยกเลิก"), Panel5);
    BitBtnPartClose->setObjectName(QStringLiteral("BitBtnPartClose"));
    BitBtnPartSave = new QPushButton(QStringLiteral("บัน&ทึก"), Panel5);
    BitBtnPartSave->setObjectName(QStringLiteral("BitBtnPartSave"));

    g->addWidget(Label42, 0, 0);
    g->addWidget(RadioGroup4, 0, 1, 1, 3);
    g->addWidget(LabelEdit1, 1, 0);
    g->addWidget(Edit1, 1, 1);
    g->addWidget(caption(QStringLiteral("Lot")), 1, 2);
    g->addWidget(Edit15, 1, 3);
    g->addWidget(DBGrid5, 2, 0, 1, 4);
    g->addWidget(caption(QStringLiteral("จำนวนคงเหลือ")), 3, 0);
    g->addWidget(Label43, 3, 1);
    g->addWidget(LabelStock, 3, 2, 1, 2);
    g->addWidget(caption(QStringLiteral("จำนวนที่ใช้")), 4, 0);
    g->addWidget(Edit5, 4, 1);
    g->addWidget(caption(QStringLiteral("หน่วยเรียก")), 4, 2);
    g->addWidget(Label40, 4, 3);
    g->addWidget(caption(QStringLiteral("ราคา/หน่วย")), 5, 0);
    g->addWidget(Edit7, 5, 1);
    g->addWidget(caption(QStringLiteral("ภาษี %")), 5, 2);
    g->addWidget(Edit9, 5, 3);
    g->addWidget(caption(QStringLiteral("ลด %")), 6, 0);
    g->addWidget(Edit8, 6, 1);
    auto* pic = new QVBoxLayout;
    pic->addWidget(Image2);
    pic->addWidget(LabelPicture);
    g->addLayout(pic, 3, 4, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtnPartClose);
    buttons->addWidget(BitBtnPartSave);
    g->addLayout(buttons, 7, 0, 1, 5);
    g->setRowStretch(2, 1);
    Panel5->setAutoFillBackground(true);
    DBGrid5->setMinimumHeight(110);

    // Needs Edit1 and a checked radio button, so it comes after both are built.
    limitPartKey();
    connect(m_partKey, &QButtonGroup::idClicked, this, guard(&TServ_Pro_Wide::RadioGroup4Click));
    // textEdited answers the user's typing and not setText or clear. The handlers can therefore
    // write Edit1 themselves without moving the product list each time.
    connect(Edit1, &QLineEdit::textEdited, this, guard(&TServ_Pro_Wide::Edit1Changed));
    // A click loads the row by its code even when the search is by name, and leaves the focus
    // where it is. Edit1 is filled afterwards with the column that matches the search mode, so the
    // typed text and the list agree.
    connect(DBGrid5, &QTableWidget::cellClicked, this, [this](int row, int) {
        const QString code = DBGrid5->item(row, 0)->text();
        pickProduct(code, false, false);
        showText(Edit1, m_partKey->checkedId() == 1 ? DBGrid5->item(row, 1)->text() : code);
    });
    connect(BitBtnPartClose, &QPushButton::clicked, this, guard(&TServ_Pro_Wide::PartPanelClose));
    connect(BitBtnPartSave, &QPushButton::clicked, this, guard(&TServ_Pro_Wide::PartPanelSave));
    // The position in m_partButtons fixes the action: 0 adds, 1 edits, 2 deletes and 3 prints the
    // requisition. A button inserted in between would shift the others to the wrong handler.
    connect(m_partButtons[0], &QAbstractButton::clicked, this, guard(&TServ_Pro_Wide::BitBtn10Click));
    connect(m_partButtons[1], &QAbstractButton::clicked, this, guard(&TServ_Pro_Wide::BitBtn11Click));
    connect(m_partButtons[2], &QAbstractButton::clicked, this, guard(&TServ_Pro_Wide::BitBtn12Click));
    connect(m_partButtons[3], &QAbstractButton::clicked, this, guard(&TServ_Pro_Wide::BitBtn13Click));
}

void TServ_Pro_Wide::buildTaskPanel() {
    // The task panel belongs to the first page but to no layout there. It floats over the page, so
    // its size and place are set by hand below and it stays hidden until setTaskPanelOpen shows
    // it.
    PanelTask = new QFrame(Pages->widget(0));
    PanelTask->setObjectName(QStringLiteral("PanelTask"));
    PanelTask->setFrameShape(QFrame::Panel);
    PanelTask->setAutoFillBackground(true);
    auto* l = new QGridLayout(PanelTask);
    l->addWidget(new QLabel(QStringLiteral("งาน (เลือกจากรายการ)"), PanelTask), 0, 0, 1, 3);
    ComboBoxTask = new QComboBox(PanelTask);
    ComboBoxTask->setObjectName(QStringLiteral("ComboBoxTask"));
    ComboBoxTask->setEditable(true);
    // Without NoInsert, Enter in the editable box would add the typed text to the list, which is
    // to hold just the names read by fillTaskList.
    ComboBoxTask->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxTask->setMinimumContentsLength(30);
    // Typed keys arrive at the list, which takes the focus for its text: Enter is watched on both.
    ComboBoxTask->installEventFilter(this);
    ComboBoxTask->lineEdit()->installEventFilter(this);
    l->addWidget(ComboBoxTask, 1, 0, 1, 3);
    BitBtnTaskCancel = new QPushButton(QStringLiteral("&ยกเลิก"), PanelTask);
    BitBtnTaskCancel->setObjectName(QStringLiteral("BitBtnTaskCancel"));
    BitBtnTaskSave = new QPushButton(QStringLiteral("บัน&ทึก"), PanelTask);
    BitBtnTaskSave->setObjectName(QStringLiteral("BitBtnTaskSave"));
    l->addWidget(BitBtnTaskCancel, 2, 1);
    l->addWidget(BitBtnTaskSave, 2, 2);
    PanelTask->adjustSize();
    PanelTask->move(223, 61);
    PanelTask->hide();
    connect(BitBtnTaskCancel, &QPushButton::clicked, this, guard(&TServ_Pro_Wide::TaskPanelCancel));
    connect(BitBtnTaskSave, &QPushButton::clicked, this, guard(&TServ_Pro_Wide::TaskPanelSave));
    // Positions 0, 1 and 2 add, edit and delete a task line. The last button of the same list is
    // connected with the document actions and prints the job sheet.
    connect(m_taskButtons[0], &QAbstractButton::clicked, this, guard(&TServ_Pro_Wide::BitBtn14Click));
    connect(m_taskButtons[1], &QAbstractButton::clicked, this, guard(&TServ_Pro_Wide::BitBtn15Click));
    connect(m_taskButtons[2], &QAbstractButton::clicked, this, guard(&TServ_Pro_Wide::BitBtn16Click));
}

// The panels are built first because they create the widgets that the other entry methods use. The
// part and task buttons, by contrast, must already exist when this is called, as the builders
// connect to them.
void TServ_Pro_Wide::connectEntryActions() {
    buildPartPanel();
    buildTaskPanel();
    connect(SpeedButton4, &QToolButton::clicked, this, guard(&TServ_Pro_Wide::SpeedButton4Click));
    connect(SpeedButton5, &QToolButton::clicked, this, guard(&TServ_Pro_Wide::SpeedButton5Click));
    connect(SpeedButton7, &QToolButton::clicked, this, guard(&TServ_Pro_Wide::SpeedButton7Click));
    connect(SpeedButton8, &QToolButton::clicked, this, guard(&TServ_Pro_Wide::SpeedButton8Click));
    connect(SpeedButton10, &QToolButton::clicked, this, guard(&TServ_Pro_Wide::SpeedButton10Click));
    // activated comes when the user picks a term, not when the code sets one, so showing a job
    // does not recalculate its due date.
    connect(ComboBox3, &QComboBox::activated, this, guard(&TServ_Pro_Wide::dueDateFromTerm));
    // A term may also be typed. The inner line edit has the focus then, so it is filtered itself,
    // and entryFocusOut recognises it as a child of ComboBox3.
    ComboBox3->lineEdit()->installEventFilter(this);
}

void TServ_Pro_Wide::fillTaskList() {
    try {
        // The names are read before the box is cleared: if the read throws, the former list stays
        // usable.
        const QStringList names = taskNames(*m_db);
        ComboBoxTask->clear();
        ComboBoxTask->addItems(names);
        if (!names.isEmpty())
            ComboBoxTask->setCurrentIndex(0);
    } catch (const DbError& e) {
        failure(e);
    }
}

// ---------------------------------------------------------------------------------------------
// Status workflow.

bool TServ_Pro_Wide::beginEdit() {
    // Common start of the edit buttons. It returns false, with the form still out of edit, when no
    // job is current or when the job is no longer stored; a caller must then change no field.
    if (v.currentJob.isEmpty())
        return false;
    // The edit starts from the job as stored now: its save is checked against this reading.
    showCurrentJob();
    // Tested after the reload, since it is showCurrentJob that refreshes v.stored. A job deleted
    // elsewhere stops here, and after a true return the callers may read v.stored without testing
    // it again.
    if (!v.stored)
        return false;
    FormState = Editing;
    v.rememberedJob = v.currentJob;
    setButtonStates(false);
    // The status and the technician may be set again by every kind of edit.
    RadioGroup8->setEnabled(true);
    ComboBox2->setEnabled(true);
    return true;
}

// Edits the job at its technician: the second tab is opened and the status and dates stay as
// loaded, unlike the next two buttons, which also choose a status and propose a date.
void TServ_Pro_Wide::SpeedButton5Click() {
    if (!beginEdit())
        return;
    PageControl2->setCurrentIndex(1);
    ComboBox2->setEnabled(true);
    ComboBox2->setFocus(Qt::OtherFocusReason);
}

// Proposes status 3 with today's date in MaskEdit3. The other date fields are locked so that this
// step can change just its own date. Nothing is written here; the values wait in the form for its
// save.
void TServ_Pro_Wide::SpeedButton7Click() {
    if (!beginEdit())
        return;
    for (QLineEdit* e : {MaskEdit2, MaskEdit1, MaskEdit4})
        e->setReadOnly(true);
    MaskEdit3->setReadOnly(false);
    m_status->button(3)->setChecked(true);
    MaskEdit3->setText(tamra::DateToThaiText(tamra::clock::today()));
    MaskEdit3->setFocus(Qt::OtherFocusReason);
    PageControl2->setCurrentIndex(0);
}

// Proposes status 4 in the same way, with today's date in MaskEdit4 as the one open date field,
// and works out the due date from it.
void TServ_Pro_Wide::SpeedButton8Click() {
    if (!beginEdit())
        return;
    PageControl2->setCurrentIndex(0);
    for (QLineEdit* e : {MaskEdit2, MaskEdit1, MaskEdit3})
        e->setReadOnly(true);
    MaskEdit4->setReadOnly(false);
    m_status->button(4)->setChecked(true);
    MaskEdit4->setText(tamra::DateToThaiText(tamra::clock::today()));
    // Reads MaskEdit4 back, so the date must be set on the line before. The calculation is done
    // directly because dueDateFromTerm would also move the focus to MaskEdit5.
    MaskEdit5->setText(tamra::DueDateFromTerm(MaskEdit4->text(), ComboBox3->currentText(), this));
    MaskEdit4->setFocus(Qt::OtherFocusReason);
}

// Opens the next visit's date, time and text for entry and locks the four job dates. The status is
// left alone. The fields are filled from v.stored, which beginEdit has just read and guaranteed.
void TServ_Pro_Wide::SpeedButton10Click() {
    if (!beginEdit())
        return;
    PageControl2->setCurrentIndex(0);
    for (QLineEdit* e : {MaskEdit2, MaskEdit1, MaskEdit3, MaskEdit4})
        e->setReadOnly(true);
    for (QLineEdit* e : {MaskEdit7, MaskEdit8, Edit12})
        e->setReadOnly(false);
    MaskEdit7->setText(shownDateText(v.stored->next_date));
    MaskEdit8->setText(v.stored->next_time);
    Edit12->setText(v.stored->next_serv);
    MaskEdit7->setFocus(Qt::OtherFocusReason);
}

// A date stored as the blank date text is shown as an empty field; any other text passes through
// unchanged.
QString TServ_Pro_Wide::shownDateText(const QString& stored) {
    return stored == tamra::blankDateText() ? QString() : stored;
}

// Runs when a term is picked and when the focus leaves the term box. Outside adding and editing it
// does nothing, so browsing cannot alter the due date. With no start date there is nothing to
// count from, and the due date already shown is kept.
void TServ_Pro_Wide::dueDateFromTerm() {
    if (FormState != Adding && FormState != Editing)
        return;
    if (blankDate(MaskEdit4->text()))
        return;
    MaskEdit5->setText(tamra::DueDateFromTerm(MaskEdit4->text(), ComboBox3->currentText(), this));
    MaskEdit5->setFocus(Qt::OtherFocusReason);
}

// Deletes the current job. Part lines are looked for before the question is asked, so the user is
// not asked to confirm a delete that must be refused; the jobs's last word still comes from
// deleteServiceJob, which can report HasParts if a line was added meanwhile.
void TServ_Pro_Wide::SpeedButton4Click() {
    if (v.currentJob.isEmpty())
        return;
    try {
        if (!readServiceLines(*m_db, v.currentJob).empty()) {
            tamra::ui::info(QStringLiteral("มีข้อมูลการใช้อะไหล่อยู่ ต้องลบข้อมูลออกก่อน..."), this);
            return;
        }
    } catch (const DbError& e) {
        failure(e);
        return;
    }
    if (!tamra::ui::askYesNo(QStringLiteral("ต้องการลบข้อมูลนี้ ?"), this)) {
        tamra::ui::info(QStringLiteral("ไม่ดำเนินการลบข้อมูล ..."), this);
        return;
    }
    FormState = Deleting;
    // The outcome starts as Changed, so a database error caught below falls into the default
    // branch and gets the "cannot save now" message instead of being taken for a delete.
    WriteOutcome out = WriteOutcome::Changed;
    try {
        out = deleteServiceJob(*m_db, v.currentJob);
    } catch (const DbError&) {
    }
    // The Deleting state covers just the delete call. It is put back before any message opens and
    // before the form is shown again, on the failing path too.
    FormState = Normal;
    switch (out) {
    case WriteOutcome::Done:
        tamra::ui::info(QStringLiteral("ข้อมูลถูกลบแล้ว  ..."), this);
        break;
    case WriteOutcome::HasParts:
        tamra::ui::info(QStringLiteral("มีข้อมูลการใช้อะไหล่อยู่ ต้องลบข้อมูลออกก่อน..."), this);
        break;
    default:
        tamra::ui::info(
            QStringLiteral("ไม่สามารถบันทึกข้อมูล ขณะนี้ได้ อาจเกิดจาก User อื่นกำลัง Lock ข้อมูล อยู่ "), this);
        break;
    }
    // After a delete the form moves to the last job of the series. After a refusal or an error the
    // number is kept, and showCurrentJob reads the same job again.
    try {
        if (out == WriteOutcome::Done)
            v.currentJob = JobSeriesList(*m_db, seriesHead()).last();
    } catch (const DbError& e) {
        failure(e);
    }
    showCurrentJob();
    setButtonStates(true);
}

// ---------------------------------------------------------------------------------------------
// Look-ups.

void TServ_Pro_Wide::Edit119Enter() {
    // Replaces the typed code with the stored one and fills the name, address and telephone. An
    // unknown code leaves the fields as they are. The focus moves on to the serial number in each
    // case, even after a database error.
    try {
        const auto c = readServiceCustomer(*m_db, Edit119->text());
        if (c) {
            Edit119->setText(c->code);
            Edit120->setText(c->name);
            Edit121->setText(c->address1);
            Edit122->setText(c->address2);
            Edit123->setText(c->province);
            Edit124->setText(c->telephone);
            // The mark is set just while a job is being entered; looking a customer up on a job
            // that is merely shown does not count as a change.
            if (entering())
                v.customerChanged = true;
            if (FormState == Adding) // a shown job keeps its own remark
                Memo1->setPlainText(c->location);
        }
    } catch (const DbError& e) {
        failure(e);
    }
    Edit132->setFocus(Qt::OtherFocusReason);
}

// Fills type, brand, model and colour from an earlier job with the same serial number. Of several
// such jobs the one with the lowest serv_no is used, through the ordering and the one-row limit.
// With no match the method returns early, leaving fields and focus alone.
void TServ_Pro_Wide::Edit132Enter() {
    try {
        QSqlQuery q = m_db->exec(
            tamra::sql::firstRows(m_db->kind(),
                                  QStringLiteral("SELECT ser_no1, type, brand, model, color FROM service "
                                                 "WHERE ser_no1 = ? ORDER BY serv_no"),
                                  1),
            {emptyIfNull(Edit132->text())});
        if (!q.next())
            return;
        Edit132->setText(q.value(0).toString());
        Edit127->setText(q.value(1).toString());
        ComboBox1->setEditText(q.value(2).toString());
        Edit129->setText(q.value(3).toString());
        EditColor->setText(q.value(4).toString());
        // These three fields are not taken over from the earlier job. They are emptied so that
        // nothing typed for another serial number remains beside the values just loaded.
        Edit130->clear();
        Edit125->clear();
        Edit126->clear();
        Edit127->setFocus(Qt::OtherFocusReason);
    } catch (const DbError& e) {
        failure(e);
    }
}

// Handles Enter in one field and returns true when the key is used up, false when it is left to
// the widget. The order matters: fields with a look-up or a condition come first, then the plain
// chain of next fields, then the product search.
bool TServ_Pro_Wide::entryKey(QWidget* field) {
    const bool entry = entering();
    if (field == Edit119) {
        if (!Edit119->text().isEmpty())
            Edit119Enter();
        // The text is read again after the look-up. An empty customer code is used up during
        // entry, but is left to the field when the form is browsing.
        return !Edit119->text().isEmpty() || entry;
    }
    if (field == Edit132 && !Edit132->text().isEmpty()) {
        Edit132Enter();
        return true;
    }
    if (field == MaskEdit4 && entry) {
        Button8->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Enter leaves these fields just when the text is a full date. Otherwise the focus stays for
    // correction, yet the key still counts as used.
    if ((field == MaskEdit1 && !browsing()) || (field == MaskEdit3 && entry)) {
        if (tamra::IsTypedThaiDate(static_cast<QLineEdit*>(field)->text()))
            Button8->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Pairs of a field and the one Enter goes to. In the part panel the path is Edit5, Edit7,
    // Edit9, Edit8, then the save button, so a line can be entered from the keyboard alone.
    const std::pair<QWidget*, QWidget*> chain[] = {
        {MaskEdit7, MaskEdit8}, {MaskEdit8, Edit12}, {Edit12, Button8},  {Edit5, Edit7},
        {Edit7, Edit9},         {Edit9, Edit8},      {Edit8, BitBtnPartSave}, {ComboBoxTask, BitBtnTaskSave}};
    // The event may come from the line edit inside the task box. It is mapped to the box itself,
    // because the chain lists the box and not its child.
    QWidget* f = field;
    if (ComboBoxTask->isAncestorOf(field))
        f = ComboBoxTask;
    for (const auto& [from, to] : chain)
        if (f == from) {
            to->setFocus(Qt::OtherFocusReason);
            return true;
        }
    // In the search field Enter loads the product the list stands on. The key passed is the column
    // of the search mode, which lineProduct is told through byName. With no matching product
    // nothing is loaded and the key is still used up.
    if (field == Edit1 || field == Edit15) {
        const int row = productRowForEnter();
        if (row >= 0) {
            const bool byName = m_partKey->checkedId() == 1;
            pickProduct(DBGrid5->item(row, byName ? 1 : 0)->text(), byName, true);
        }
        return true;
    }
    if (field == DBGrid5) {
        const int row = DBGrid5->currentRow();
        if (row >= 0)
            showText(Edit1, DBGrid5->item(row, m_partKey->checkedId() == 1 ? 1 : 0)->text());
        Edit5->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

// Checks on leaving a field, made during entry alone. A wrong start date brings a message but does
// not pull the focus back, and a locked MaskEdit4 is not checked, since the user could not correct
// it.
void TServ_Pro_Wide::entryFocusOut(QWidget* field) {
    const bool entry = entering();
    if (!entry)
        return;
    if (field == MaskEdit4 && !MaskEdit4->isReadOnly() && !tamra::IsTypedThaiDate(MaskEdit4->text()))
        tamra::ui::info(QStringLiteral("ข้อมูลวันที่ ผิด แก้ไขด้วย"), this);
    else if (ComboBox3->isAncestorOf(field) || field == ComboBox3)
        dueDateFromTerm();
}

// ---------------------------------------------------------------------------------------------
// Part lines.

void TServ_Pro_Wide::setPartPanelOpen(bool open) {
    if (open) {
        // At its design place, moved in as far as the page needs to show all of it.
        QWidget* page = Panel5->parentWidget();
        Panel5->resize(Panel5->sizeHint().expandedTo(QSize(560, 0)).boundedTo(page->size()));
        // The size is settled first because the place depends on it. With a page 800 wide, a panel
        // 560 wide and a design x of 300, the panel goes to min(300, 240) = 240. If the panel is
        // as wide as the page, x becomes 0 and never negative.
        Panel5->move(std::max(0, std::min(m_twin.partPanelAt.x(), page->width() - Panel5->width())),
                     std::max(0, std::min(m_twin.partPanelAt.y(), page->height() - Panel5->height())));
    }
    setLinePanelOpen(Panel5, DBGrid2, ToolBar1, open);
    // On closing, this gives back the toolbar only. setButtonStates must follow it to set the line
    // buttons again according to the job shown.
    holdForOpenPanel();
    if (!open)
        setButtonStates(true);
}

// isHidden tells whether the panel itself was closed. isVisible would also be false when the
// panel's page or the form is not on screen, and an open panel would then release its hold.
bool TServ_Pro_Wide::linePanelOpen() const {
    return !Panel5->isHidden() || !PanelTask->isHidden();
}

// While one line panel is open it holds the toolbar, the search and the line buttons of both
// grids: the form stays on its job until the panel is closed.
void TServ_Pro_Wide::holdForOpenPanel() {
    const bool held = linePanelOpen();
    ToolBar1->setEnabled(!held);
    // With no panel open the other buttons are not simply enabled here, because whether they may
    // be used depends on the form's state, which setButtonStates knows.
    if (!held)
        return;
    BitBtn3->setEnabled(false);
    for (auto* b : m_partButtons)
        b->setEnabled(false);
    for (auto* b : m_taskButtons)
        b->setEnabled(false);
}

void TServ_Pro_Wide::loadProductList() {
    const bool byName = m_partKey->checkedId() == 1;
    // Grid and list are emptied before the read, so that after an error both are empty together
    // instead of showing products in the order of the other search mode.
    DBGrid5->setRowCount(0);
    m_products.clear();
    try {
        m_products = tamra::registers::productList(*m_db, byName);
    } catch (const DbError& e) {
        failure(e);
    }
    // Row r of the grid is m_products[r]. positionProductList and productRowForEnter rely on this,
    // so the grid must not be sorted or filtered apart from the list.
    DBGrid5->setRowCount(int(m_products.size()));
    for (int r = 0; r < int(m_products.size()); ++r) {
        DBGrid5->setItem(r, 0, new QTableWidgetItem(m_products[size_t(r)].code));
        DBGrid5->setItem(r, 1, new QTableWidgetItem(m_products[size_t(r)].name));
    }
    positionProductList();
}

// The whole register in order, at the first product that begins with the typed text; no
// product current when none does.
int TServ_Pro_Wide::positionProductList() {
    const bool byName = m_partKey->checkedId() == 1;
    const int row = tamra::registers::firstBeginningWith(m_products, Edit1->text(), byName);
    if (row < 0) {
        DBGrid5->setCurrentCell(-1, -1);
        DBGrid5->clearSelection();
        return row;
    }
    DBGrid5->setCurrentCell(row, 0);
    // Placing the match at the top leaves the products that follow it in order visible below,
    // where the user can go on choosing.
    DBGrid5->scrollToItem(DBGrid5->item(row, 0), QAbstractItemView::PositionAtTop);
    return row;
}

// The product Enter loads: the current one when it begins with the typed text, else the first
// that does; -1 when none does.
int TServ_Pro_Wide::productRowForEnter() {
    const bool byName = m_partKey->checkedId() == 1;
    const int current = DBGrid5->currentRow();
    if (current >= 0 && current < int(m_products.size())) {
        const auto& e = m_products[size_t(current)];
        // The current row wins so that a choice made with the arrow keys is kept. With "AB" typed
        // and the cursor on AB20, Enter loads AB20 although AB10 comes first. An empty text
        // matches any row, so the current one is kept then too.
        if ((byName ? e.name : e.code).startsWith(Edit1->text()))
            return current;
    }
    return positionProductList();
}

// The typed text takes the width of the product's code or name.
void TServ_Pro_Wide::limitPartKey() {
    // QLineEdit does not own its validator, so the old one is deleted before the new limit is set.
    // On the first call there is none, and deleting a null pointer does nothing.
    delete Edit1->validator();
    tamra::ui::limitCharacters(Edit1, m_partKey->checkedId() == 1 ? 50 : 15);
}

// Switches between search by code and by name. The width limit and the list order both depend on
// the mode, so both are renewed; the text already typed is kept and used to position the new list.
void TServ_Pro_Wide::RadioGroup4Click() {
    const bool byName = m_partKey->checkedId() == 1;
    LabelEdit1->setText(byName ? QStringLiteral("ชื่อ") : QStringLiteral("รหัส"));
    limitPartKey();
    loadProductList();
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TServ_Pro_Wide::Edit1Changed(const QString&) {
    positionProductList();
}

void TServ_Pro_Wide::showPartPicture(const QString& code) {
    const QString name = tamra::registers::productPictureName(code);
    const QString folder = shared().AppPath + QStringLiteral("picture\\");
    QPixmap p;
    LabelPicture->setText(name);
    // The fallback covers a product without a picture name and a file that cannot be read. The
    // caption then says that no picture was found and temp.jpg is shown in its place.
    if (name.isEmpty() || !p.load(tamra::desktop::portablePath(folder + name))) {
        LabelPicture->setText(QStringLiteral("ไม่พบรูป ..."));
        p.load(tamra::desktop::portablePath(folder + QStringLiteral("temp.jpg")));
    }
    // Should temp.jpg be missing too, the pixmap is null and the frame is left empty rather than
    // scaled. A picture keeps its proportions: 400 by 200 in the 130 by 100 frame becomes 130 by
    // 65.
    Image2->setPixmap(p.isNull() ? QPixmap() : p.scaled(Image2->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The part panel's stock mark: every flag but "0" shows as taking stock.
void TServ_Pro_Wide::showStockMark(const QString& stockFlag) {
    const bool shownTracked = stockFlag != QLatin1String("0");
    LabelStock->setText(shownTracked ? QStringLiteral("ปรับ Stock ") : QStringLiteral("ไม่ปรับ Stock "));
    LabelStock->setStyleSheet(shownTracked ? QStringLiteral("background: blue; color: white;")
                                           : QStringLiteral("background: white;"));
}

// Loads a product into v.part and the panel's fields. The enter flag marks the keyboard path: it
// moves the focus to the list and lets an edited line's own quantity count as available. An
// unknown key leaves the panel unchanged.
void TServ_Pro_Wide::pickProduct(const QString& key, bool byName, bool enter) {
    try {
        const auto found = tamra::registers::lineProduct(*m_db, key, byName);
        if (!found)
            return;
        // v.part is what PartPanelSave stores as code, name, buying price and stock flag; Edit1 is
        // just the search text. The old values and the line key in it are not touched here, so an
        // edit remembers its line when another product is picked.
        auto& p = v.part;
        p.code = found->code;
        p.name = found->name;
        p.lot = found->lot;
        p.buyPrice = found->buyPrice;
        p.stockFlag = found->stockFlag;
        p.unit = found->unit;
        // Stock is counted for flag "1" alone, the same test that sets line.tracked in
        // PartPanelSave. For any other flag the quantity on hand is shown as 0.
        const bool tracked = p.stockFlag == QLatin1String("1");
        showStockMark(p.stockFlag);
        Edit15->setText(p.lot);
        Edit8->setText(QStringLiteral("0"));
        Edit7->setText(tamra::registers::numberText(found->salePrice));
        // The product's tax rate is proposed for job series 2 and 0 for the rest. Edit9 is
        // read-only, so this is the rate the line is saved with.
        Edit9->setText(v.JobSeries == 2 ? tamra::registers::numberText(found->taxRate) : QStringLiteral("0"));
        Edit5->setText(QStringLiteral("1"));
        Label40->setText(p.unit);
        double onHand = 0;
        if (tracked) {
            onHand = found->carried + tamra::registers::LotBalance(*m_db, p.code, p.lot);
            // The edited line has already taken its quantity from stock, so it is added back while
            // product and lot are the same. With 10 carried, a lot balance of -4 and an old
            // quantity of 2, the panel shows 10 - 4 + 2 = 8.
            if (enter && v.PartLineMode == QLatin1String("edit") && p.code == p.oldCode && p.lot == p.oldLot)
                onHand += p.oldQty;
        }
        Label43->setText(tamra::registers::numberText(onHand));
        showPartPicture(p.code);
        if (enter)
            DBGrid5->setFocus(Qt::OtherFocusReason);
    } catch (const DbError& e) {
        failure(e);
    }
}

// Opens the part panel for a new line. PartPanelSave calls it again after each line added, so it
// must reset all that the line before left behind. The emptied v.part makes the save refuse until
// a product has been picked.
void TServ_Pro_Wide::BitBtn10Click() {
    if (v.currentJob.isEmpty())
        return;
    v.PartLineMode = QStringLiteral("add");
    v.rememberedJob = v.currentJob;
    v.part = {};
    setPartPanelOpen(true);
    // setChecked does not send idClicked, so RadioGroup4Click does not run; the width limit and
    // the caption are therefore set here as well.
    m_partKey->button(0)->setChecked(true);
    limitPartKey();
    LabelEdit1->setText(QStringLiteral("รหัส"));
    Label42->setText(QStringLiteral("เพิ่ม"));
    Label43->clear();
    Edit5->setText(QStringLiteral("1"));
    Edit7->clear();
    Edit8->setText(QStringLiteral("0"));
    Edit9->clear();
    Edit15->clear();
    Label40->clear();
    // Cleared before the list is loaded, because loadProductList ends by positioning on the text
    // in Edit1.
    Edit1->clear();
    loadProductList();
    Edit1->setFocus(Qt::OtherFocusReason);
}

// The shown part line of the grid's current row, by its key; nullptr when no row is current.
const ServiceLine* TServ_Pro_Wide::currentPartLine() const {
    // A key of 0 means no current row. The pointer returned leads into v.lines and is lost when
    // the job is reloaded, so callers copy what they need before that.
    const qlonglong key = tamra::frames::currentRowKey(DBGrid2);
    for (const ServiceLine& l : v.lines)
        if (key != 0 && l.autoKey == key)
            return &l;
    return nullptr;
}

void TServ_Pro_Wide::BitBtn11Click() {
    const ServiceLine* shown = currentPartLine();
    if (!shown) {
        tamra::ui::info(QStringLiteral("ไม่มีรายการแก้ไข..."), this);
        return;
    }
    const qlonglong key = shown->autoKey;
    // The line as stored now, by its key: a line deleted elsewhere is not another line's values.
    std::optional<ServiceLine> stored;
    for (const ServiceLine& l : readServiceLines(*m_db, v.currentJob))
        if (l.autoKey == key)
            stored = l;
    // The line was deleted elsewhere since it was shown. The user is told and the job is read
    // again, and the panel stays closed.
    if (!stored) {
        lockMessage();
        reloadAndShow(v.currentJob);
        setButtonStates(true);
        return;
    }
    const ServiceLine& l = *stored;
    // The tax rate and the stock flag are those of the line itself. The edit so keeps the terms
    // the line was written under, even if the product's own settings have changed since.
    QSqlQuery q = m_db->exec(QStringLiteral("SELECT tax_rate, cut_stock FROM service1 WHERE auto = ?"), {key});
    const double rate = q.next() ? q.value(0).toDouble() : 0;
    const QString lineFlag = q.value(1).toString();
    QSqlQuery pr = m_db->exec(QStringLiteral("SELECT pro_total, pro_bprice FROM product WHERE pro_no = ?"),
                              {emptyIfNull(l.spr_no)});
    // The product may be gone from the register. Its carried quantity and buying price then count
    // as 0 and the line can still be opened.
    const bool found = pr.next();
    const double proTotal = found ? pr.value(0).toDouble() : 0;
    const double buyPrice = found ? pr.value(1).toDouble() : 0;
    const double balance = tamra::registers::LotBalance(*m_db, l.spr_no, l.attrib);
    v.PartLineMode = QStringLiteral("edit");
    v.rememberedJob = v.currentJob;
    auto& p = v.part;
    p = {};
    p.code = l.spr_no;
    p.name = l.descrip;
    p.lot = l.attrib;
    p.unit = l.u_name;
    // What the line held before the edit. pickProduct compares against these to add the old
    // quantity back, and PartPanelSave hands them to the stock handling together with the new
    // values.
    p.oldCode = l.spr_no;
    p.oldLot = l.attrib;
    p.oldQty = l.qty;
    p.lineKey = key;
    p.buyPrice = buyPrice;
    p.stockFlag = lineFlag;
    setPartPanelOpen(true);
    Label42->setText(QStringLiteral("แก้ไข"));
    // Unlike an add, an edit keeps the search mode last chosen, so the text is the name or the
    // code accordingly. It must be set before the list is loaded, which positions on it.
    showText(Edit1, m_partKey->checkedId() == 1 ? l.descrip : l.spr_no);
    loadProductList();
    Edit15->setText(l.attrib);
    Edit8->setText(tamra::registers::numberText(l.disc));
    Edit7->setText(tamra::registers::numberText(l.p_peru));
    Edit9->setText(tamra::registers::numberText(rate));
    Edit5->setText(tamra::registers::numberText(l.qty));
    Label40->setText(l.u_name);
    Label43->setText(tamra::registers::numberText(proTotal + balance));
    showStockMark(lineFlag);
    showPartPicture(l.spr_no);
    Edit5->setFocus(Qt::OtherFocusReason);
}

void TServ_Pro_Wide::BitBtn12Click() {
    const ServiceLine* shown = currentPartLine();
    if (!shown) {
        tamra::ui::info(QStringLiteral("ไม่มีรายการลบ..."), this);
        return;
    }
    const qlonglong key = shown->autoKey;
    // Copied before the question is asked, so that what is checked at the delete is the line as
    // the user saw it when choosing it, and not what the form may show later.
    const SelectedLine selected{shown->spr_no, shown->attrib, shown->qty};
    if (!tamra::ui::askYesNo(QStringLiteral("ต้องการลบข้อมูลนี้ ?"), this))
        return;
    const QString job = v.currentJob;
    try {
        // The line selected, by its key, as it was selected: one deleted or changed meanwhile
        // is refused.
        if (deleteServicePart(*m_db, job, key, shared().HaveVat, selected) != WriteOutcome::Done)
            lockMessage();
    } catch (const DbError& e) {
        failure(e);
    }
    reloadAndShow(job);
    setButtonStates(true);
}

void TServ_Pro_Wide::BitBtn13Click() {
    if (DBGrid2->rowCount() == 0) {
        tamra::ui::info(QStringLiteral("ไม่มีรายการพิมพ์..."), this);
        return;
    }
    try {
        // The technician is the one now shown in ComboBox2, passed as text; the job and its lines
        // are identified by the current number.
        auto r = partsRequisition(*m_db, v.currentJob, ComboBox2->currentText());
        r->openPreview(this);
    } catch (const DbError& e) {
        failure(e);
    }
}

// Leaves the panel without saving and returns to the job it was opened for. The buttons are set
// once more after the reload, so that they follow the job just read.
void TServ_Pro_Wide::PartPanelClose() {
    v.PartLineMode = QStringLiteral("normal");
    setPartPanelOpen(false);
    reloadAndShow(v.rememberedJob.isEmpty() ? v.currentJob : v.rememberedJob);
    setButtonStates(true);
}

void TServ_Pro_Wide::PartPanelSave() {
    // A typed text is not enough: a product must have been loaded into v.part, by Enter, by a
    // click or from the line being edited.
    if (Edit1->text().isEmpty() || v.part.code.isEmpty()) {
        tamra::ui::info(QStringLiteral("ใส่รหัสสินค้าก่อน..."), this);
        return;
    }
    // 1. The numbers; a text that is no number stops the save.
    double numbers[4];
    // The order fixes the meaning of numbers: 0 is the quantity, 1 the unit price, 2 the discount
    // and 3 the tax rate.
    QLineEdit* fields[] = {Edit5, Edit7, Edit8, Edit9};
    for (int i = 0; i < 4; ++i) {
        // Just an empty tax field stands for 0. The other three are parsed as they are.
        const QString t = fields[i]->text().trimmed().isEmpty() && fields[i] == Edit9 ? QStringLiteral("0")
                                                                                       : fields[i]->text();
        const auto n = tamra::registers::parseNumber(t);
        if (!n) {
            tamra::ui::error(QStringLiteral("'%1' is not a valid floating point value").arg(fields[i]->text()), this);
            return;
        }
        numbers[i] = *n;
    }
    const QString job = v.rememberedJob.isEmpty() ? v.currentJob : v.rememberedJob;
    PartLine line;
    // Key 0 asks for a new line; an edit carries the key of the line it was opened on.
    line.autoKey = v.PartLineMode == QLatin1String("edit") ? v.part.lineKey : 0;
    line.serv_no = job;
    line.of_no = shared().StartOfficeNo;
    line.serv_date = v.stored ? v.stored->serv_date : tamra::blankDateText();
    line.serv_time = tamra::clock::now().time().toString(QStringLiteral("hh:mm:ss"));
    line.spr_no = v.part.code;
    line.descrip = v.part.name;
    line.attrib = Edit15->text();
    line.u_name = Label40->text();
    line.qty = numbers[0];
    line.p_peru = numbers[1];
    line.disc = numbers[2];
    line.tax_rate = numbers[3];
    line.b_price = v.part.buyPrice;
    line.tracked = v.part.stockFlag == QLatin1String("1");
    line.oldCode = v.part.oldCode;
    line.oldLot = v.part.oldLot;
    line.oldQty = v.part.oldQty;
    // Worked out after the four numbers are set, since it is made from them together with the job
    // series and the VAT mode. The check that follows includes this result and stops a line that
    // cannot be stored before the database is touched.
    line.money = partLineMoney(line.qty, line.p_peru, line.disc, line.tax_rate, v.JobSeries, v.vatMode);
    if (!partLineStorable(line)) {
        tamra::ui::info(QStringLiteral("ตัวเลข...ไม่ถูกต้อง "), this);
        return;
    }
    PartSaveResult r;
    try {
        r = SaveServicePart(*m_db, line, shared().HaveVat);
    } catch (const DbError& e) {
        failure(e);
        return;
    }
    if (r.outcome == WriteOutcome::BadNumber) {
        tamra::ui::info(QStringLiteral("ตัวเลข...ไม่ถูกต้อง "), this);
        return;
    }
    // Too little stock leaves the panel open with all entries in place and shows the quantity that
    // was available, so that the user can lower the figure and save again. A bad number and a
    // database error keep the panel open too.
    if (r.outcome == WriteOutcome::NoStock) {
        Label43->setText(tamra::registers::numberText(r.available));
        tamra::ui::info(QStringLiteral("จำนวนไม่พอ..."), this);
        return;
    }
    if (r.outcome != WriteOutcome::Done)
        lockMessage();
    Label43->setText(tamra::registers::numberText(line.tracked ? r.available : 0));
    reloadAndShow(job);
    // A successful add goes straight on to the next line with a fresh panel; opening it again also
    // renews the hold on the buttons after the reload. An edit, or a line refused because it
    // changed meanwhile, ends the panel below.
    if (r.outcome == WriteOutcome::Done && v.PartLineMode == QLatin1String("add") && !v.currentJob.isEmpty()) {
        BitBtn10Click();
        return;
    }
    v.PartLineMode = QStringLiteral("normal");
    setPartPanelOpen(false);
}

// ---------------------------------------------------------------------------------------------
// Task lines.

void TServ_Pro_Wide::setTaskPanelOpen(bool open) {
    // The panel lies over other widgets of the page, so it is raised when shown. On closing, the
    // order is that of the part panel: release the hold first, then set the buttons.
    PanelTask->setVisible(open);
    if (open)
        PanelTask->raise();
    holdForOpenPanel();
    if (!open)
        setButtonStates(true);
}

void TServ_Pro_Wide::BitBtn14Click() {
    if (v.currentJob.isEmpty())
        return;
    v.TaskLineMode = QStringLiteral("add");
    v.taskLineKey = 0;
    setTaskPanelOpen(true);
    ComboBoxTask->setEditText(QString());
    ComboBoxTask->setFocus(Qt::OtherFocusReason);
}

void TServ_Pro_Wide::BitBtn15Click() {
    const qlonglong key = tamra::frames::currentRowKey(DBGrid3);
    if (key == 0) {
        tamra::ui::info(QStringLiteral("ไม่มีรายการให้แก้ไข..."), this);
        return;
    }
    v.TaskLineMode = QStringLiteral("edit");
    v.taskLineKey = key; // the panel saves into this line, whatever the grid shows meanwhile
    setTaskPanelOpen(true);
    // Column 1 of the task grid holds the task's text. A key other than 0 means there is a current
    // row, so its item can be read.
    ComboBoxTask->setEditText(DBGrid3->item(DBGrid3->currentRow(), 1)->text());
    ComboBoxTask->setFocus(Qt::OtherFocusReason);
}

void TServ_Pro_Wide::BitBtn16Click() {
    const qlonglong key = tamra::frames::currentRowKey(DBGrid3);
    if (key == 0) {
        tamra::ui::info(QStringLiteral("ไม่มีรายการให้ลบ..."), this);
        return;
    }
    if (!tamra::ui::askYesNo(QStringLiteral("ต้องการลบข้อมูลนี้ ?"), this))
        return;
    try {
        if (deleteServiceTask(*m_db, key) != WriteOutcome::Done)
            lockMessage();
    } catch (const DbError& e) {
        failure(e);
    }
    reloadAndShow(v.currentJob);
    // The deleted row took the selection with it. The first remaining line is made current, if
    // there is one, so that the edit and delete buttons have a line to work on.
    if (DBGrid3->rowCount())
        DBGrid3->setCurrentCell(0, 0);
    setButtonStates(true);
}

void TServ_Pro_Wide::TaskPanelCancel() {
    v.TaskLineMode = QStringLiteral("normal");
    setTaskPanelOpen(false);
}

void TServ_Pro_Wide::TaskPanelSave() {
    const QString name = ComboBoxTask->currentText();
    // A true result stops the save while the panel is still open, so the typed text can be
    // corrected. This is why the check comes before the panel is closed.
    if (refuseNul(QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "), PanelTask))
        return;
    setTaskPanelOpen(false);
    // An empty name stores nothing. The panel is already closed by then, so the message appears
    // over the form and the user starts again with the add or edit button.
    if (name.isEmpty()) {
        tamra::ui::info(QStringLiteral("ใส่งานที่จะต้องดำเนินการก่อนก่อน..."), this);
        return;
    }
    try {
        // The mode decides between a new line, with key 0, and the line remembered when the panel
        // was opened. It must be read before it is set back to normal below.
        const qlonglong key = v.TaskLineMode == QLatin1String("edit") ? v.taskLineKey : 0;
        const WriteOutcome out = saveServiceTask(*m_db, v.currentJob, key, name);
        if (out == WriteOutcome::Changed)
            lockMessage(); // the line was deleted meanwhile
        else if (out != WriteOutcome::Done)
            tamra::ui::info(QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "), this);
    } catch (const DbError& e) {
        failure(e);
    }
    reloadAndShow(v.currentJob);
    v.TaskLineMode = QStringLiteral("normal");
    setButtonStates(true);
}

} // namespace tamra::service
