// The repair job form: building the window, the first activation, showing and moving through
// the jobs of the series, and the entry states with the save.
#include "tserv_pro_wide.h"

#include "core/helpers.h"
#include "core/links.h"
#include "core/settings.h"
#include "core/sharedstate.h"
#include "platform/clock.h"
#include "platform/sqldialect.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "registers/childwindow.h"
#include "registers/registerrules.h"
#include "service/jobs/jobentry.h"
#include "core/documents/pagedlist.h"
#include "service/jobs/tref_cust_serv.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tamra::service {

using tamra::db::DbError;

namespace {

// Which controls browse and entry enable.
const tamra::frames::ButtonState kStates[] = {
    {"SpeedButton1", true, false},   {"SpeedButton3", true, false},
    {"SpeedButton4", true, false},  {"SpeedButton5", true, false},
    {"SpeedButton7", true, false},  {"SpeedButton8", true, false},
    {"SpeedButton10", true, false}, {"SpeedButton2", true, false},
    {"BitBtn3", true, false},        {"SpeedButton13", true, false},
    {"SpeedButton14", true, false},  {"Prior", true, false},
    {"Next", true, false},           {"Button8", false, true},
    {"SpeedButton6", false, true},   {"SpeedButton12", false, true},
    {"SpeedButton11", false, true},  {"RadioGroup9", false, true},
};


// An untouched date field still holds its separators, so "//" strips to nothing and gives the
// blank date. Other text comes back with its slashes: "12/05/2567" unchanged, and so does a
// half-typed date, which is why Button8Click() tests dates before a save.
QString dateOrBlank(const QLineEdit* e) {
    const QString t = e->text();
    QString bare = t;
    bare.remove(QLatin1Char('/')).remove(QLatin1Char(' '));
    return bare.isEmpty() ? tamra::blankDateText() : t;
}

// The same test for a time: a field holding just ":" gives an empty string, not the blank date,
// and other text comes back as typed.
QString timeOrBlank(const QLineEdit* e) {
    QString bare = e->text();
    bare.remove(QLatin1Char(':')).remove(QLatin1Char(' '));
    return bare.isEmpty() ? QStringLiteral("") : e->text();
}

// The way back from dateOrBlank(): the stored blank date shows as an empty field instead of as a
// date.
QString shownDate(const QString& stored) {
    return stored == tamra::blankDateText() ? QString() : stored;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Creation.

const JobFormTwin& wideJobForm() {
    // Made at the first call and kept until the program ends. The windows hold their twin by
    // reference, so it has to outlive them.
    static const JobFormTwin wide;
    return wide;
}

TServ_Pro_Wide::TServ_Pro_Wide(QWidget* parent) : TServ_Pro_Wide(wideJobForm(), parent) {}

// The twin is kept as a reference in m_twin, so the caller's object must live longer than the
// window. buildWidgets() comes before the lists and captions are filled, because the control
// pointers are null until then.
TServ_Pro_Wide::TServ_Pro_Wide(const JobFormTwin& twin, QWidget* parent)
    : DocumentWindow(twin.objectName, twin.openFlag, tamra::ui::Placement::FrameCorner, QPoint(2, 2), parent), m_twin(twin) {
    setWindowTitle(QStringLiteral("ซ่อม / เสนอราคา"));
    setFailureMessage(QStringLiteral("ไม่สามารถบันทึกข้อมูลได้..."));
    const SharedState& s = shared();
    // A first choice of the series from the tax setting; FormActivate() chooses again when
    // ServiceFormMode is "1".
    v.JobSeries = jobSeriesForTaxSystem(s.HaveVat);
    buildWidgets();
    // Enter on a button that has the focus presses it, as the Enter moves through the fields to
    // Save, "ตกลง" and "กลับใช้งาน" expect.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(true);
    Label57->setText((english() ? QStringLiteral("Branch ") : QStringLiteral("สาขา ")) + s.StartOfficeNo);
    if (m_db->isOpen()) {
        try {
            ComboBox1->addItems(brandNames(*m_db));
            ComboBox2->addItems(technicianNames(*m_db));
        } catch (const DbError& e) {
            failure(e);
        }
        // Runs after a failed read too: a list that got no names has count 0 and takes index -1,
        // no choice, while a filled one starts at its first name.
        ComboBox1->setCurrentIndex(ComboBox1->count() ? 0 : -1);
        ComboBox2->setCurrentIndex(ComboBox2->count() ? 0 : -1);
        // The category's captions now, so that the window is made at the size they need.
        try {
            // A failure is passed over here, since the first activation reads the same row again
            // through readRepairSettings() and reports it there.
            v.catagory = tamra::settings::readServsys(*m_db).text("catagory");
        } catch (const DbError&) {
        }
        applyCategoryLabels();
    }
    // Last, because the captions set above decide how much room the controls ask for.
    placeWindow();
}

TServ_Pro_Wide::~TServ_Pro_Wide() = default;

// The wide form's own English captions; a twin with a caption table of its own keeps the Thai
// design and puts its English captions over it.
bool TServ_Pro_Wide::english() const {
    return shared().LangCode == QLatin1String("1") && !m_twin.englishCaptions;
}

QString TServ_Pro_Wide::t(const char* thai, const char* eng) const {
    // A null English text falls back to the Thai one, so a caption without a translation can pass
    // nullptr. Both are read as UTF-8.
    return QString::fromUtf8(english() && eng ? eng : thai);
}

void TServ_Pro_Wide::reportError(const QString& text) {
    tamra::ui::error(text, this);
}

QString TServ_Pro_Wide::seriesHead() const {
    // Series 2 takes prefix2, any other value prefix1. The prefixes are empty until
    // readRepairSettings() has run, so a list of the series is right only after that. The call is
    // qualified because the member of the same name would hide the free function.
    return tamra::service::seriesHead(v.JobSeries == 2 ? v.prefix2 : v.prefix1, v.JobSeries);
}

// ---------------------------------------------------------------------------------------------
// First activation.

void TServ_Pro_Wide::showEvent(QShowEvent* e) {
    DocumentWindow::showEvent(e);
}

void TServ_Pro_Wide::firstActivation() {
    FormActivate();
}

// The order matters. The form is first emptied and locked, so a closed connection leaves a blank
// form that can't be typed in. Settings and series come before the search for the last job, since
// seriesHead() is made from both, and the buttons come after the job is shown, since they depend
// on whether there is one.
void TServ_Pro_Wide::FormActivate() {
    SharedState& s = shared();
    s.ServiceSearchKey = QStringLiteral("3");
    // 1.
    Pages->setCurrentIndex(JobPage);
    PageControl2->setCurrentIndex(0);
    Panel5->hide();
    // Set before setBrowseLock(), which reads FormState to decide whether the customer code may be
    // typed.
    FormState = Normal;
    clearJobFields();
    setBrowseLock(true);
    // 2.
    Label57->setText((english() ? QStringLiteral("Branch ") : QStringLiteral("สาขา ")) + s.StartOfficeNo);
    if (!m_db->isOpen()) {
        reportError(m_db->lastError());
        // No job has been read at this point, so v.currentJob is empty and the buttons that need a
        // job go off.
        setButtonStates(true);
        return;
    }
    try {
        // 3.
        v.prn_job = readRepairSettings().text("prn_job");
        v.vatMode = s.VatType;
        // Goes into the tax column of each job saved here, through jobFromFields().
        v.vatRate = 7;
        // 7.
        v.officeNo = tamra::settings::readSorvigsys(*m_db).text("OF_NO");
    } catch (const DbError& e) {
        // The activation goes on after the message; values that were not reached keep what they
        // held before.
        failure(e);
    }
    // 4.
    BitBtn3->setEnabled(true);
    SpeedButton11->setEnabled(false);
    SpeedButton15->setEnabled(false);
    // 5.
    if (s.ServiceFormMode == QLatin1String("1")) {
        // Only "0" means no VAT: it gives series 1 and hides the VAT caption and amount, and any
        // other value gives series 2 and shows them. In other modes the series chosen by the
        // constructor stands.
        const bool vat = s.HaveVat != QLatin1String("0");
        v.JobSeries = vat ? 2 : 1;
        LabelVat->setVisible(vat);
        Label25->setVisible(vat);
    }
    // 8.
    QPixmap picture;
    // Without a loadable picture the label stays as it was built. The picture is fitted inside
    // Image1 with its proportions kept.
    if (picture.load(s.AppPath + QStringLiteral("service.jpg")))
        Image1->setPixmap(picture.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // 9.
    applyCategoryLabels();
    fillTaskList();
    // 6. and 10.
    try {
        // The form opens on the last job of the series. If the answer is empty, showCurrentJob()
        // clears the fields.
        v.currentJob = JobSeriesList(*m_db, seriesHead()).last();
    } catch (const DbError& e) {
        failure(e);
    }
    showCurrentJob();
    setButtonStates(true);
    // setBrowseLock() leaves this box alone. While browsing, filterEvent() keeps it from use by
    // sending its focus on to Edit18.
    ComboBox3->setEnabled(true);
    Edit18->setFocus(Qt::OtherFocusReason);
    // The captions of the category may ask for more room: the window and its frame follow now.
    layout()->activate();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (sub->layout())
            sub->layout()->activate();
}

// The copies of the repair settings row that the first activation and the intake and return
// buttons read (the job-sheet layout is read at the first activation only).
tamra::settings::Row TServ_Pro_Wide::readRepairSettings() {
    // The row is read whole before the first copy is changed, so if readServsys() throws, v keeps
    // its earlier values and the error goes to the caller. The row is also returned, for a column
    // that only one caller wants, as FormActivate() does with prn_job.
    const auto r = tamra::settings::readServsys(*m_db);
    v.prefix1 = r.text("prefix1");
    v.prefix2 = r.text("prefix2");
    v.prefix3 = r.text("prefix3");
    v.prefix4 = r.text("prefix4");
    v.after_fi = r.integer("after_fi");
    v.line1 = r.text("line1");
    v.line2 = r.text("line2");
    v.line3 = r.text("line3");
    v.line4 = r.text("line4");
    v.remark1 = r.text("remark1");
    v.remark2 = r.text("remark2");
    v.catagory = r.text("catagory");
    v.blank = r.integer("blank");
    v.paper = r.integer("paper");
    v.paper1 = r.integer("paper1");
    v.paper2 = r.integer("paper2");
    v.logo = r.integer("logo");
    return r;
}

void TServ_Pro_Wide::SpeedButton2Click() {
    tamra::registers::closeChild(this);
}

void TServ_Pro_Wide::Image3Click() {
    tamra::links::openHelpVideo(QStringLiteral("kvl_tamrafront.mp4"), this);
}

// ---------------------------------------------------------------------------------------------
// Showing the current job.

void TServ_Pro_Wide::clearJobFields() {
    // Only the line edits of the job page are cleared, so what was typed on the search pages
    // stays. The edit inside a combo box is skipped here, because the boxes are emptied through
    // setEditText() below.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (Pages->widget(JobPage)->isAncestorOf(e) && !qobject_cast<QComboBox*>(e->parentWidget()))
            e->clear();
    Memo1->clear();
    Memo2->clear();
    ComboBox1->setEditText(QString());
    ComboBox2->setEditText(QString());
    ComboBox3->setEditText(QString());
    // button() looks up by id, not by position: id 0 is the first status, and in the group below
    // it is a repair, not a sale.
    m_status->button(0)->setChecked(true);
    m_business->button(0)->setChecked(true);
    BitBtn7->hide();
    DBGrid2->setRowCount(0);
    DBGrid3->setRowCount(0);
    // The copies go together with the grids, so that no line or total of the former job stays
    // behind an empty screen. v.currentJob and v.stored are left to the caller.
    v.lines.clear();
    v.totals = {};
    showTotals();
}

// Only displays v.totals, so the totals have to be worked out before the call. The grand total
// stands in two places, Label28 and Label19.
void TServ_Pro_Wide::showTotals() {
    Label20->setText(moneyText(v.totals.subtotal));
    Label25->setText(moneyText(v.totals.vat));
    Label28->setText(moneyText(v.totals.grandTotal));
    Label19->setText(moneyText(v.totals.grandTotal));
}

// The key found in the series, not the text passed in, becomes the current job. When the number
// isn't found or the read fails, v.currentJob and the screen stay as they were.
bool TServ_Pro_Wide::showJob(const QString& number) {
    QString found;
    try {
        found = JobSeriesList(*m_db, seriesHead()).find(number);
    } catch (const DbError& e) {
        failure(e);
        return false;
    }
    if (found.isEmpty())
        return false;
    v.currentJob = found;
    showBrowsedJob();
    return true;
}

void TServ_Pro_Wide::showBrowsedJob() {
    // Comes before the buttons, because it empties v.currentJob when the job's row is gone, and
    // setButtonStates() reads that.
    showCurrentJob();
    // The buttons of a shown job follow the job: a form that had none (an empty series, or a
    // job deleted elsewhere) reaches one saved on another workstation.
    if (browsing())
        setButtonStates(true);
}

// Works only while browsing, so it can't overwrite a job being typed. All four reads are finished
// before the first control changes: a failure halfway leaves the former job whole on the screen
// instead of mixing two jobs.
void TServ_Pro_Wide::showCurrentJob() {
    if (!browsing())
        return;
    std::optional<ServiceJob> job;
    std::optional<ServiceCustomer> customer;
    std::vector<ServiceLine> lines;
    std::vector<ServiceTask> tasks;
    try {
        // With no current job or a closed connection, job stays empty and the form is cleared
        // below, without an error.
        if (!v.currentJob.isEmpty() && m_db->isOpen())
            job = readServiceJob(*m_db, v.currentJob);
        if (job) {
            customer = readServiceCustomer(*m_db, job->cust_no);
            lines = readServiceLines(*m_db, job->serv_no);
            tasks = readServiceTasks(*m_db, job->serv_no);
        }
    } catch (const DbError& e) {
        failure(e);
        return;
    }
    // This copy is what a later save is compared with in updateServiceJobChecked(), and what
    // jobFromFields() starts from. It is renewed with each job shown.
    v.stored = job;
    v.customerChanged = false;
    SpeedButton3->setEnabled(job.has_value());
    SpeedButton4->setEnabled(job.has_value() && browsing());
    if (!job) {
        // The key is dropped along with the fields, so that setButtonStates() turns off the
        // buttons that need a job.
        v.currentJob.clear();
        clearJobFields();
        return;
    }
    const ServiceJob& j = *job;
    MaskEdit7->setText(shownDate(j.next_date));
    // Unlike the dates, a time is shown as stored: timeOrBlank() saves a missing one as an empty
    // string, which needs no translation.
    MaskEdit8->setText(j.next_time);
    showText(Edit12, j.next_serv);
    showText(Edit18, j.serv_no);
    MaskEdit2->setText(shownDate(j.serv_date));
    MaskEdit1->setText(shownDate(j.eval_date));
    MaskEdit3->setText(shownDate(j.fini_date));
    MaskEdit4->setText(shownDate(j.recv_date));
    MaskEdit5->setText(shownDate(j.due_date));
    showText(ComboBox2->lineEdit(), j.maker_name);
    // The stored process code is the button's id, and jobFromFields() saves the checked id back,
    // so the ids must not be renumbered.
    if (auto* b = m_status->button(j.process))
        b->setChecked(true);
    else
        for (QAbstractButton* b2 : m_status->buttons())
            b2->setChecked(false);
    showText(Edit132, j.ser_no1);
    showText(Edit127, j.type);
    showText(ComboBox1->lineEdit(), j.brand);
    showText(Edit129, j.model);
    showText(Edit130, j.ser_no2);
    showText(Edit125, j.status);
    showText(Edit126, j.damage);
    EditColor->setText(j.color);
    EditLocate->setText(j.locate);
    showText(Memo2, j.rem2);
    // The job's own remark: the customer's location fills the box only for a new job.
    showText(Memo1, j.rem);
    EditDiscount->setText(tamra::registers::numberText(j.sdisc));
    // The customer from the register; a job whose customer row is gone keeps its own.
    if (customer) {
        showText(Edit119, customer->code);
        Edit120->setText(customer->name);
        Edit121->setText(customer->address1);
        Edit122->setText(customer->address2);
        Edit123->setText(customer->province);
        Edit10->setText(customer->postcode);
        Edit124->setText(customer->telephone);
        Edit11->setText(customer->fax);
    } else {
        // Cleared by hand, or the address of the customer shown before would stand beside this
        // job's customer name.
        for (QLineEdit* e : {Edit121, Edit122, Edit123, Edit10, Edit124, Edit11})
            e->clear();
        showText(Edit119, j.cust_no);
        Edit120->setText(j.cust_name);
    }
    showText(ComboBox3->lineEdit(), j.cust_cre);
    v.creditTerm = j.cust_cre;
    // "1" is a sale and goes with button id 1; jobFromFields() writes the same pair back.
    const bool sale = j.type_business == QLatin1String("1");
    m_business->button(sale ? 1 : 0)->setChecked(true);
    BitBtn7->setVisible(sale);
    // The receipt goes for good once a repair or sale job is shown.
    if (sale || j.type_business == QLatin1String("0"))
        SpeedButton18->hide();

    DBGrid2->setRowCount(int(lines.size()));
    std::vector<ServiceLineAmounts> amounts;
    for (int r = 0; r < int(lines.size()); ++r) {
        const ServiceLine& l = lines[r];
        // The order of these texts is the order of the grid's columns.
        const QStringList cells = {l.spr_no,
                                   l.descrip,
                                   tamra::registers::numberText(l.qty),
                                   l.u_name,
                                   moneyText(l.p_peru),
                                   tamra::registers::numberText(l.disc),
                                   moneyText(l.sum)};
        // The table owns its items and deletes the one it replaces, so filling the grid again for
        // another job leaks nothing.
        for (int c = 0; c < cells.size(); ++c)
            DBGrid2->setItem(r, c, new QTableWidgetItem(cells[c]));
        // Each row carries the key of its stored line, so that a line is known by its key and not
        // by its place in the grid.
        tamra::frames::setRowKey(DBGrid2, r, l.autoKey);
        amounts.push_back({l.sum, l.tax});
    }
    v.lines = lines;
    DBGrid3->setRowCount(int(tasks.size()));
    for (int r = 0; r < int(tasks.size()); ++r) {
        DBGrid3->setItem(r, 0, new QTableWidgetItem(tasks[r].job_no));
        DBGrid3->setItem(r, 1, new QTableWidgetItem(tasks[r].job_name));
        tamra::frames::setRowKey(DBGrid3, r, tasks[r].jobAuto);
    }
    // Worked out from the lines just read and the text of EditDiscount, so the discount field has
    // to be filled before this point, as it is above.
    v.totals = RecalcServiceTotals(amounts, shared().HaveVat, EditDiscount->text());
    showTotals();
}

// The neighbour is looked up from the key of the current job, in a list made anew at each click.
// Before the first job the answer is empty and the shown job stays.
void TServ_Pro_Wide::NavigatorPrior() {
    try {
        const QString p = JobSeriesList(*m_db, seriesHead()).before(v.currentJob);
        if (!p.isEmpty()) {
            v.currentJob = p;
            showBrowsedJob();
        }
    } catch (const DbError& e) {
        failure(e);
    }
}

// The mirror of NavigatorPrior(): an empty answer after the last job changes nothing.
void TServ_Pro_Wide::NavigatorNext() {
    try {
        const QString n = JobSeriesList(*m_db, seriesHead()).after(v.currentJob);
        if (!n.isEmpty()) {
            v.currentJob = n;
            showBrowsedJob();
        }
    } catch (const DbError& e) {
        failure(e);
    }
}

// ---------------------------------------------------------------------------------------------
// Browse and entry states.

void TServ_Pro_Wide::setButtonStates(bool browsing) {
    // The table comes first and the lines below narrow it. SpeedButton3, for instance, is switched
    // on by the table while browsing and off again when no job is shown.
    applyButtonStates(kStates, browsing);
    // Lines and documents belong to a saved job: their buttons need one shown.
    for (auto* b : m_partButtons)
        b->setEnabled(browsing && !v.currentJob.isEmpty());
    for (auto* b : m_taskButtons)
        b->setEnabled(browsing && !v.currentJob.isEmpty());
    // The receipt, while the form has it, prints only while browsing.
    SpeedButton18->setEnabled(m_twin.receiptButton && browsing);
    if (browsing) {
        // Add, Exit, the job search and the two navigator buttons aren't in this list: with an
        // empty series they still let the user start a job, look for one or leave.
        for (QWidget* b : std::initializer_list<QWidget*>{SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton7,
                                                          SpeedButton8, SpeedButton10, SpeedButton13, SpeedButton14})
            b->setEnabled(!v.currentJob.isEmpty());
        SpeedButton15->setEnabled(false);
    } else {
        // During entry the serial look-up is open only for a sale, id 1. The business type
        // therefore has to be set before this call.
        SpeedButton15->setEnabled(m_business->checkedId() == 1);
    }
    // Stays last, so that it meets the buttons in the states set above and isn't overridden by
    // them.
    holdForOpenPanel();
}

// Set FormState before calling this, because the customer code reads it. Line edits become
// read-only, so their text can still be selected and copied; the combo boxes and the status group
// are disabled instead. EditColor, EditLocate, EditDiscount and ComboBox3 are not touched here.
void TServ_Pro_Wide::setBrowseLock(bool locked) {
    for (QLineEdit* e : {MaskEdit2, MaskEdit1, MaskEdit3, MaskEdit4, Edit127, Edit129, Edit130, Edit132, Edit125,
                         Edit126})
        e->setReadOnly(locked);
    // The due date follows the returned date and the term; the appointment is opened by its
    // own button.
    for (QLineEdit* e : {MaskEdit5, MaskEdit7, MaskEdit8, Edit12})
        e->setReadOnly(true);
    // Customer fields are filled by the look-up or the register, never typed.
    for (QLineEdit* e : {Edit120, Edit121, Edit122, Edit123, Edit10, Edit124, Edit11})
        e->setReadOnly(true);
    // The code can be typed only for a new job. While a stored job is edited, the customer changes
    // through the register.
    Edit119->setReadOnly(locked || FormState != Adding);
    Memo1->setReadOnly(locked);
    Memo2->setReadOnly(locked);
    ComboBox1->setEnabled(!locked);
    ComboBox2->setEnabled(!locked);
    RadioGroup8->setEnabled(!locked);
}

// Starts a new job without writing anything. FormState is set first, since the lock depends on it,
// and the stored copy is dropped so that jobFromFields() starts from an empty job and not from the
// one shown before.
void TServ_Pro_Wide::SpeedButton1Click() {
    v.rememberedJob = v.currentJob;
    FormState = Adding;
    clearJobFields();
    v.stored.reset();
    v.customerChanged = true; // a new job's customer is whatever the fields get
    // After clearJobFields(), which has put the business type back to id 0; a sale shown before
    // would otherwise leave SpeedButton15 enabled.
    setButtonStates(false);
    EditDiscount->setText(QStringLiteral("0"));
    setBrowseLock(false);
    PageControl2->setCurrentIndex(0);
    m_status->button(0)->setChecked(true);
    Edit18->setText(QStringLiteral("TempX000000"));
    // Both dates start as today. The first is required, as Button8Click() saves nothing without
    // it.
    MaskEdit2->setText(tamra::DateToThaiText(tamra::clock::today()));
    MaskEdit1->setText(MaskEdit2->text());
    ComboBox3->setEditText(QStringLiteral("สด"));
    Edit119->setFocus(Qt::OtherFocusReason);
    if (shared().AutoPilot == QLatin1String("1")) {
        SpeedButton11Click();
        // In entry the focus also drops down the technician list, through filterEvent().
        ComboBox2->setFocus(Qt::OtherFocusReason);
    }
}

void TServ_Pro_Wide::SpeedButton3Click() {
    // When beginEdit() refuses, the fields stay locked and the job stays in browsing.
    if (!beginEdit())
        return;
    setBrowseLock(false);
    SpeedButton11->setFocus(Qt::OtherFocusReason);
}

// What was typed is dropped by reading the job again. After an edit the form returns to that job,
// or to the last of the series if it is no longer there; after an add it goes to the last job.
// FormState is read before it is reset, because afterwards the two cases look alike.
void TServ_Pro_Wide::SpeedButton6Click() {
    const bool editing = FormState == Editing;
    FormState = Normal;
    setBrowseLock(true);
    try {
        JobSeriesList list(*m_db, seriesHead());
        const QString again = editing ? list.find(v.rememberedJob) : QString();
        v.currentJob = again.isEmpty() ? list.last() : again;
    } catch (const DbError& e) {
        failure(e);
    }
    showCurrentJob();
    setButtonStates(true);
    MaskEdit2->setFocus(Qt::OtherFocusReason);
}

// Begins with the stored row, so the columns that have no field on the form survive an update. The
// caller still has to set serv_no and for_maker. It queries the customer and the technician, so a
// DbError can come out of it.
ServiceJob TServ_Pro_Wide::jobFromFields() {
    ServiceJob j = v.stored.value_or(ServiceJob{});
    // checkedId() is -1 when no status is checked, and that is saved as 0.
    const int status = std::max(0, m_status->checkedId());
    j.of_no = v.officeNo;
    j.serv_date = dateOrBlank(MaskEdit2);
    j.cust_no = Edit119->text();
    j.cust_name = Edit120->text();
    j.rem = Memo1->toPlainText();
    if (v.stored && !v.customerChanged && j.cust_no == v.stored->cust_no) {
        // The job's own customer, whether or not the register still has the row.
        if (!readServiceCustomer(*m_db, j.cust_no))
            j.cust_name = v.stored->cust_name;
    }
    j.cust_cre = ComboBox3->currentText();
    // Derived from the term at each save, so the payment status can't drift from the credit term
    // beside it.
    v.fgOk = paymentStatusForTerm(j.cust_cre);
    j.fg_ok = v.fgOk;
    // Both columns get the same figure; text that parseNumber() can't read counts as 0.
    j.discount = j.sdisc = registers::parseNumber(EditDiscount->text()).value_or(0);
    j.tax = v.vatRate;
    j.type = Edit127->text();
    j.brand = ComboBox1->currentText();
    j.model = Edit129->text();
    j.color = EditColor->text();
    j.ser_no1 = Edit132->text();
    j.ser_no2 = Edit130->text();
    j.locate = EditLocate->text();
    j.status = Edit125->text();
    j.damage = Edit126->text();
    j.recieve_no = QStringLiteral("");
    j.maker_name = ComboBox2->currentText();
    // The form holds just the technician's name. Code and percentage are looked up at the save, so
    // they are the ones in force then.
    const Technician tech = technicianByName(*m_db, j.maker_name);
    j.maker_no = tech.code;
    j.maker_perc = tech.percent;
    v.commissionPercent = tech.percent;
    j.eval_date = dateOrBlank(MaskEdit1);
    j.fini_date = dateOrBlank(MaskEdit3);
    // The returned and due dates belong to status 4 alone. A job at status 3 gets the blank date
    // in both, whatever the fields or the stored row held.
    j.recv_date = status == 4 ? dateOrBlank(MaskEdit4) : tamra::blankDateText();
    j.due_date = status == 4 ? dateOrBlank(MaskEdit5) : tamra::blankDateText();
    j.next_date = dateOrBlank(MaskEdit7);
    j.next_time = timeOrBlank(MaskEdit8);
    j.next_serv = Edit12->text();
    j.process = status;
    j.rem2 = Memo2->toPlainText();
    // Set at each save, for an edited job as well, over what the stored row brought along.
    j.earnest = j.service = j.spart = 0;
    j.fp = j.f_ok = j.warn_term = j.warn_date = QStringLiteral("");
    j.spr_no = QStringLiteral("0");
    j.type_business = m_business->checkedId() == 1 ? QStringLiteral("1") : QStringLiteral("0");
    return j;
}

// The checks run first and each one that fails returns with the form still in entry, so the user
// can correct and save again. Then the job is inserted or updated, and only after that does the
// form go back to browsing and read the job anew.
void TServ_Pro_Wide::Button8Click() {
    const bool adding = FormState == Adding;
    if (!adding && FormState != Editing)
        return;
    const bool returned = m_status->checkedId() == 4;
    if (!returned) {
        // A returned date left from an earlier status would otherwise stay on screen although it
        // isn't saved.
        MaskEdit4->clear();
        MaskEdit5->clear();
    }
    const QString intake = dateOrBlank(MaskEdit2);
    if (intake == tamra::blankDateText())
        return;
    // A date typed whole is a real day of the Buddhist era; one typed in part is refused too
    // rather than stored squeezed.
    for (QLineEdit* date : {MaskEdit2, MaskEdit1, MaskEdit3, MaskEdit7})
        if (dateOrBlank(date) != tamra::blankDateText() && !tamra::IsTypedThaiDate(date->text())) {
            tamra::ui::info(QStringLiteral("ข้อมูลวันที่ผิด..."), this);
            date->setFocus(Qt::OtherFocusReason);
            return;
        }
    if (refuseNul(QStringLiteral("ไม่สามารถบันทึกข้อมูลได้..."), Pages->widget(JobPage)))
        return;
    if (returned) {
        // The due date follows the returned date that is saved.
        if (!tamra::IsTypedThaiDate(MaskEdit4->text())) {
            tamra::ui::info(QStringLiteral("ข้อมูลวันที่ ผิด แก้ไขด้วย"), this);
            return;
        }
        MaskEdit5->setText(tamra::DueDateFromTerm(MaskEdit4->text(), ComboBox3->currentText(), this));
    }
    try {
        ServiceJob job = jobFromFields();
        // A new job has no number until the insert gives it one. An edited job is written under
        // the key remembered when the edit began, not under the text of Edit18.
        job.serv_no = adding ? QString() : v.rememberedJob;
        job.for_maker = 0;
        if (adding) {
            const QString head = seriesHead();
            // The answer that stands when the series already has numbers. The user is asked for a
            // first number only when LastServiceNo() finds none.
            FirstNumberAnswer answer{FirstNumberAnswer::Kind::Taken, {}};
            if (!LastServiceNo(*m_db, head).any)
                answer = askFirstServiceNo(this);
            // A walk-in job (no customer code) gets its code with its number.
            v.numbering = insertServiceJobEntry(*m_db, job, head, answer);
            // FormState is still Adding here and the fields keep their text, so Save can be
            // pressed again.
            if (!v.numbering.ok()) {
                showNumberingFailure(v.numbering.failure, this);
                tamra::ui::info(QStringLiteral("ไม่สามารถบันทึกข้อมูลได้..."), this);
                return;
            }
            // The insert filled in the number, and the code of a walk-in customer, in job itself;
            // the screen takes them over from there.
            Edit18->setText(job.serv_no);
            Edit119->setText(job.cust_no);
        } else {
            // The stored copy is what the update is checked against. Without one there is nothing
            // to compare, which counts as changed and leads to a fresh read below.
            const WriteOutcome out = v.stored ? updateServiceJobChecked(*m_db, job, *v.stored, shared().HaveVat)
                                              : WriteOutcome::Changed;
            if (out == WriteOutcome::BadNumber) {
                tamra::ui::info(QStringLiteral("ตัวเลข...ไม่ถูกต้อง "), this);
                return;
            }
            if (out != WriteOutcome::Done) {
                // Another workstation changed the job meanwhile. What was typed stays on screen
                // until Cancel; the job is read again, so that the next save is checked against
                // it as it is now.
                lockMessage();
                v.stored = readServiceJob(*m_db, v.rememberedJob);
                return;
            }
        }
        v.fgOk = job.fg_ok;
        // The form shows the saved job, found by its number.
        FormState = Normal;
        setBrowseLock(true);
        // The saved number becomes the current job before showCurrentJob(), which reads it back,
        // so the form shows what the database holds and v.stored is fresh for the next edit.
        v.currentJob = job.serv_no;
        showCurrentJob();
        setButtonStates(true);
        MaskEdit2->setFocus(Qt::OtherFocusReason);
    } catch (const DbError& e) {
        // When a write throws, FormState has not yet changed: the form stays in entry with
        // everything typed.
        failure(e);
    }
}

void TServ_Pro_Wide::SpeedButton11Click() {
    // Set before the register is made. The chosen customer comes back through
    // receiveServiceCustomer(). The register is a child of this window, so Qt deletes it with the
    // form at the latest.
    shared().ServiceCustomerPickMode = QStringLiteral("1");
    auto* reg = new TRef_Cust_Serv(this);
    reg->execModal();
}

// The fields are read-only for the user, but setText() still fills them.
void TServ_Pro_Wide::receiveServiceCustomer(const PickedServiceCustomer& c) {
    Edit119->setText(c.code);
    Edit120->setText(c.name);
    Edit121->setText(c.address1);
    Edit122->setText(c.address2);
    Edit123->setText(c.province);
    Edit124->setText(c.telephone);
    Edit11->setText(c.fax);
    ComboBox3->setEditText(c.creditTerm);
    if (FormState == Adding)
        Memo1->setPlainText(c.location);
    // Set even when the same code is picked again: jobFromFields() then keeps the name given here
    // instead of going back to the stored one.
    v.customerChanged = true;
}

void TServ_Pro_Wide::SpeedButton12Click() {
    try {
        // clear() also drops the name chosen so far, and the first of the new list takes its
        // place.
        ComboBox2->clear();
        ComboBox2->addItems(technicianNames(*m_db));
        ComboBox2->setCurrentIndex(ComboBox2->count() ? 0 : -1);
    } catch (const DbError& e) {
        failure(e);
    }
}

// ---------------------------------------------------------------------------------------------
// Focus and the Enter chain.

bool TServ_Pro_Wide::eventFilter(QObject* watched, QEvent* event) {
    // Qt doesn't allow an exception to leave an event handler, so the work runs inside guarded().
    // handled starts as false, so an event whose handling breaks off still reaches its widget.
    bool handled = false;
    guarded([&] { handled = filterEvent(watched, event); });
    return handled;
}

// True swallows the event, false lets the widget have it as usual. Focus events end in false, so
// Qt finishes its own focus work after a redirection; Enter is swallowed where a field gives it a
// meaning.
bool TServ_Pro_Wide::filterEvent(QObject* watched, QEvent* event) {
    if (watched == Image3 && event->type() == QEvent::MouseButtonRelease) {
        Image3Click();
        return true;
    }
    const bool browsing = this->browsing();
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return false;
    QWidget* field = w;
    // In an editable combo box the events come from its inner line edit. Taking the box as the
    // field lets the comparisons below and the names in the chain work for both.
    if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget()))
        field = combo;
    if (event->type() == QEvent::FocusIn) {
        selectWholeOnFocus(w, static_cast<QFocusEvent*>(event));
        if (browsing) {
            if (field == RadioGroup8 || RadioGroup8->isAncestorOf(field)) {
                Edit126->setFocus(Qt::OtherFocusReason);
                return false;
            }
            if (field == ComboBox1) {
                Edit127->setFocus(Qt::OtherFocusReason);
                return false;
            }
            // ComboBox3 stays enabled while browsing, so moving the focus away is what keeps its
            // term from being changed there.
            if (field == ComboBox3 || field == ComboBox2) {
                Edit18->setFocus(Qt::OtherFocusReason);
                return false;
            }
        } else if (field == ComboBox2) {
            // Yellow by its palette: a style sheet set here would change the style under the
            // list that drops down next.
            QPalette yellow = ComboBox2->palette();
            yellow.setColor(QPalette::Base, Qt::yellow);
            ComboBox2->setPalette(yellow);
            // The list drops down to be chosen from (not again when its own list closes).
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                QTimer::singleShot(0, ComboBox2, [this] {
                    // Asked again when the timer fires, because the focus or the state may have
                    // changed since it was started. The member function is meant, not the local
                    // value taken at the time of the event.
                    if (ComboBox2->hasFocus() && ComboBox2->isEnabled() && ComboBox2->count() > 0 &&
                        !this->browsing())
                        ComboBox2->showPopup();
                });
        }
        if (field == Edit18 || field == Edit119 || field == Edit132)
            markCurrent(field, true);
    } else if (event->type() == QEvent::FocusOut) {
        const auto* out = static_cast<QFocusEvent*>(event);
        if (leavesField(out))
            entryFocusOut(field);
        // Opening the list also takes the focus, with PopupFocusReason; the yellow stays then and
        // goes when the field is really left.
        if (field == ComboBox2 && out->reason() != Qt::PopupFocusReason)
            ComboBox2->setPalette(QPalette());
        if (field == Edit18 || field == Edit119 || field == Edit132)
            markCurrent(field, false);
    } else if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            return false;
        // Pairs of control names, from the field with the focus to the next one: Enter in Edit125
        // leads to Edit126, and from there to MaskEdit1. Renaming a control breaks its link
        // without a compile error. The chain is asked last, after the fields with a meaning of
        // their own.
        static const tamra::frames::EnterStep chain[] = {
            {"Edit120", "Edit121"}, {"Edit121", "Edit122"}, {"Edit122", "Edit123"}, {"Edit123", "Edit10"},
            {"Edit10", "Edit124"},  {"Edit124", "Edit11"},  {"Memo1", "Edit126"},   {"Edit127", "ComboBox1"},
            {"ComboBox1", "Edit129"}, {"Edit129", "Edit130"}, {"Edit130", "Edit125"}, {"Edit125", "Edit126"},
            {"Edit126", "MaskEdit1"}};
        // Only an empty code while browsing opens the search. During entry, or with a code typed,
        // Enter goes on to entryKey().
        if (field == Edit119 && Edit119->text().isEmpty() && browsing) {
            showCustomerSearch();
            return true;
        }
        // An empty serial opens the look-up of sold items; a typed one goes on to entryKey().
        if (field == Edit132 && Edit132->text().isEmpty()) {
            SpeedButton15Click();
            return true;
        }
        if (field == Edit100) {
            Edit100Enter();
            return true;
        }
        if (field == Edit102) {
            Edit102Enter();
            return true;
        }
        if (field == Edit103) {
            Edit103Enter();
            return true;
        }
        if (field == Edit104) {
            Edit104Enter();
            return true;
        }
        if (field == DBGrid6) {
            // Enter takes the current row as a click would. An empty list has no valid index, and
            // then just the focus moves to the button, where the next Enter presses it.
            const QModelIndex i = DBGrid6->currentIndex();
            if (i.isValid())
                DBGrid6CellClick(i);
            BitBtn6->setFocus(Qt::OtherFocusReason);
            return true;
        }
        // Asked before the chain, so that a look-up started by Enter isn't skipped by a plain move
        // to the next field.
        if (entryKey(field))
            return true;
        return followEnterChain(field, chain);
    }
    return false;
}

} // namespace tamra::service
