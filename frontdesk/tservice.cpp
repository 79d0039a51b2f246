/*
 * Runs the front-desk window from start-up to closing. The constructor builds the widgets, then
 * reads the configuration and connects to the database; until a login is admitted the work buttons
 * stay disabled. Each button creates its window through an Openers function and passes it to
 * showOpened, which places it and lets it delete itself on closing. Job forms are guarded by open
 * flags in the shared state, and the same state carries the mode and search key they start with.
 * Closing this window closes the others first and then ends the program.
 */
#include "tservice.h"

#include "core/links.h"
#include "core/backup.h"
#include "core/sharedstate.h"
#include "core/startup.h"
#include "core/taboutme.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "service/reports/thistory_na.h"
#include "service/documents/tref_print_serv.h"
#include "service/jobs/tserv_pro_wide.h"
#include "frontdesk/tserv_pro.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace tamra::frontdesk {

using tamra::db::DbError;

// The windows are made without a parent, so none belongs to Tservice. Their deletion rests on the
// delete-on-close attribute that showOpened sets.
Openers serviceOpeners() {
    Openers o;
    o.jobForm = []() -> QWidget* { return new tamra::service::TServ_Pro_Wide; };
    o.narrowJobForm = []() -> QWidget* { return new TServ_Pro; };
    o.history = []() -> QWidget* {
        return new tamra::service::Thistory_na(nullptr, tamra::service::HistoryVariant::FrontDesk);
    };
    o.printSettings = []() -> QWidget* { return new tamra::service::Tref_print_serv; };
    return o;
}

Tservice::Tservice(Openers openers) : Tservice(std::move(openers), Options{}) {}

// The order matters: FormCreate disables buttons and sets captions on widgets that buildWidgets
// has to have made. Placing comes last, when the captions that affect the size are known.
Tservice::Tservice(Openers openers, const Options& options) : m_openers(std::move(openers)) {
    setObjectName(QStringLiteral("service"));
    setAttribute(Qt::WA_QuitOnClose, true);
    buildWidgets();
    FormCreate(options);
    tamra::ui::place(this, tamra::ui::Placement::Centred);
    Edit1->setFocus();
}

Tservice::~Tservice() = default;

void Tservice::buildWidgets() {
    setWindowTitle(WindowCaption);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(24, 12, 24, 16);
    body->setSpacing(10);

    Image3 = new QLabel(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setPixmap(style()->standardIcon(QStyle::SP_MediaPlay).pixmap(40, 40));
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->setToolTip(QStringLiteral("Help video"));
    // A QLabel has no click signal, so its mouse events are caught in eventFilter.
    Image3->installEventFilter(this);
    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(Image3);
    body->addLayout(top);

    auto* Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto* login = new QGridLayout(Panel1);
    login->setContentsMargins(16, 12, 16, 12);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(Panel1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    login->addWidget(new QLabel(QStringLiteral("User Name"), Panel1), 0, 0);
    login->addWidget(Edit1, 0, 1);
    login->addWidget(new QLabel(QStringLiteral("Password"), Panel1), 1, 0);
    login->addWidget(Edit2, 1, 1);
    login->setColumnMinimumWidth(1, 220);
    body->addWidget(Panel1);

    // Takes the member pointer by reference and fills it, so the slots and setWorkButtons can use
    // the button afterwards. The order of the calls is the order on the screen.
    auto button = [this, body](QPushButton*& b, const char* name, const QString& caption) {
        b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setMinimumHeight(44);
        // Enter on the focused button presses it: the login puts the focus on the job button.
        b->setAutoDefault(true);
        body->addWidget(b);
    };
    button(Button7, "Button7", QStringLiteral("รับงานซ่อม / ส่งคืน "));
    button(Button4, "Button4", QStringLiteral("ประวัติการซ่อม"));
    button(Button2, "Button2", QStringLiteral("คั้งค่าการพิมพ์"));
    button(Button3, "Button3", QStringLiteral("เลิกการทำงาน"));
    button(Button1, "Button1", QStringLiteral("รับงานซ่อม / ส่งคืน"));
    Button1->setVisible(false);
    body->addStretch();
    outer->addLayout(body, 1);

    auto* Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::StyledPanel);
    auto* status = new QHBoxLayout(Panel2);
    status->setContentsMargins(8, 3, 8, 3);
    Label4 = new QLabel(Panel2);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label3 = new QLabel(Panel2);
    Label3->setObjectName(QStringLiteral("Label3"));
    status->addWidget(Label4);
    status->addStretch();
    status->addWidget(Label3);
    outer->addWidget(Panel2);

    setMinimumSize(544, 472);

    // Enter in the name box moves on to the password; Enter in the password box is what performs
    // the login.
    connect(Edit1, &QLineEdit::returnPressed, this, &Tservice::Edit1KeyPress);
    connect(Edit2, &QLineEdit::returnPressed, this, &Tservice::Edit2KeyPress);
    connect(Button7, &QPushButton::clicked, this, &Tservice::Button7Click);
    connect(Button4, &QPushButton::clicked, this, &Tservice::Button4Click);
    connect(Button2, &QPushButton::clicked, this, &Tservice::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tservice::Button3Click);
    connect(Button1, &QPushButton::clicked, this, &Tservice::Button1Click);
}

// Button3 is left out, so the program can be quit without a login.
void Tservice::setWorkButtons(bool enabled) {
    Button7->setEnabled(enabled);
    Button4->setEnabled(enabled);
    Button2->setEnabled(enabled);
}

// Both early returns leave m_db empty. The window still works, but Edit2KeyPress then treats a
// login as a database failure and admits nobody.
void Tservice::FormCreate(const Options& options) {
    Button1->setEnabled(false);
    setWorkButtons(false);
    // Set before start-up can fail, because Image3Click needs the folder even when no settings
    // were read.
    m_workingFolder = options.workingFolder.isEmpty() ? QDir::currentPath() : options.workingFolder;

    SharedState& s = shared();
    tamra::startup::Options o;
    o.workingFolder = m_workingFolder;
    o.checkVersion = false;
    const tamra::startup::Result r = tamra::startup::run(s, o);
    if (!r.configurationRead)
        return; // the file error has been shown; the window opens with its buttons disabled
    if (!r.settingsRead) {
        // Only a flag is set, since the window is still being constructed; whoever created it asks
        // terminateRequested() afterwards.
        m_terminate = true;
        return;
    }
    s.ServiceLangCode = s.LangCode;
    s.SettingsLoaded = true;
    // A connection that fails to open does not throw here. The object exists with isOpen() false,
    // and the failure is reported at the login.
    m_db = std::make_unique<tamra::db::Connection>(s.DbConnectionString, tamra::db::kindFromText(s.DbDialect));

    const Captions c = captionsFor(s.LangCode);
    setWindowTitle(c.window);
    Button1->setText(c.narrowJob);
    Button2->setText(c.printSettings);
    Button3->setText(c.quit);

    ApplySkin(s.SkinBusiness);

    Label4->setText(branchText(s.StartOfficeNo));
    // One line: the first address.
    Label3->setText(tamra::ipLabelText(tamra::LocalIpAddresses()).section(QLatin1Char('\n'), 0, 0));
}

// The style sheet is set on the application and not on this window, so windows opened later take
// the same skin. The skin in use is passed to skinFor along with the new code.
void Tservice::ApplySkin(const QString& code) {
    m_skin = skinFor(code, shared().AppPath, m_skin);
    if (qApp)
        qApp->setStyleSheet(styleSheetFor(m_skin));
}

void Tservice::Edit1KeyPress() {
    Edit2->setFocus();
}

// Each way out sets the work buttons, so a failed attempt also takes away what an earlier login
// had enabled. The button state is the only record of the login in this window.
void Tservice::Edit2KeyPress() {
    Login outcome = Login::Wrong;
    try {
        if (!m_db || !m_db->isOpen())
            throw DbError(QString()); // the driver's text may name the connection
        // A DbError thrown while the user is being looked up lands in the same handler as a
        // missing connection.
        outcome = checkLogin(*m_db, Edit1->text(), Edit2->text());
    } catch (const DbError& e) {
        // No user table to ask: nobody is admitted.
        setWorkButtons(false);
        // The plain reason of a lock wait or a lost server; never the database's own text.
        const QString reason = tamra::db::failureText(e.failure());
        tamra::ui::error(QStringLiteral("ระบบฐานข้อมูลไม่รองรับ ...") +
                             (reason.isEmpty() ? QString() : QStringLiteral("\n") + reason),
                         this);
        return;
    }
    switch (outcome) {
    case Login::Wrong:
        setWorkButtons(false);
        Edit1->clear();
        Edit2->clear();
        Edit1->setFocus();
        tamra::ui::info(WrongLogin, this);
        break;
    case Login::Admitted:
        setWorkButtons(true);
        Edit1->clear();
        Edit2->clear();
        Button7->setFocus();
        break;
    case Login::NotAdmitted:
        // Whatever an earlier user had is withdrawn; the boxes keep what was typed.
        setWorkButtons(false);
        break;
    }
}

// Takes over a window that has not been shown. With a position it is moved before showing; without
// one, a window meant for a main frame is centred after showing, and any other stays where it
// placed itself.
void Tservice::showOpened(QWidget* w, std::optional<QPoint> at) {
    if (!w) {
        tamra::ui::info(QStringLiteral("หน้าต่างนี้ไม่มีในโปรแกรมนี้"), this);
        return;
    }
    // The window frees itself on closing, so no pointer to it is kept here. It must not end the
    // program when it closes; that is left to this window.
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    w->setAttribute(Qt::WA_QuitOnClose, false);
    // The job form's frame 2, 2 from the screen's corner.
    if (at)
        if (const QScreen* screen = w->screen())
            tamra::ui::moveFrame(w, screen->availableGeometry().topLeft() + *at);
    w->show();
    const auto placement = tamra::ui::placementOf(w);
    if (!at && placement && !tamra::ui::isTopLevel(*placement)) {
        // A window made for the main program's frame opens centred here, as a window of its own.
        if (QScreen* screen = w->screen()) {
            // The frame's size is known once the window is shown. A window larger than the screen
            // keeps its top left corner visible: on an area 1024 wide starting at 0, a frame 1100
            // wide would be centred at -38 and is put at 0 instead.
            const QRect area = screen->availableGeometry();
            QRect frame = w->frameGeometry();
            frame.moveCenter(area.center());
            w->move(frame.topLeft().x() < area.left() ? area.left() : frame.topLeft().x(),
                    frame.topLeft().y() < area.top() ? area.top() : frame.topLeft().y());
        }
    }
    w->raise();
    w->activateWindow();
}

// The open flag is read by the caller at the moment of the click and is not changed here.
void Tservice::openJobForm(const std::function<QWidget*()>& create, bool open) {
    if (open) {
        tamra::ui::info(CloseOthersFirst, this);
        return;
    }
    SharedState& s = shared();
    // Written before create() runs, so the form can already read both values in its constructor.
    s.ServiceFormMode = QStringLiteral("1");
    s.ServiceSearchKey = QStringLiteral("3");
    // A job form stands 2, 2 from the screen's corner.
    showOpened(create ? create() : nullptr, QPoint(2, 2));
}

void Tservice::Button7Click() {
    openJobForm(m_openers.jobForm, shared().ServiceFormOpen);
}

void Tservice::Button1Click() {
    openJobForm(m_openers.narrowJobForm, shared().NarrowServiceFormOpen);
}

// History and print settings have no open flag, so each click makes another window.
void Tservice::Button4Click() {
    showOpened(m_openers.history ? m_openers.history() : nullptr);
}

void Tservice::Button2Click() {
    showOpened(m_openers.printSettings ? m_openers.printSettings() : nullptr);
}

void Tservice::Button3Click() {
    close();
}

void Tservice::Image3Click() {
    tamra::links::openFile(QDir(m_workingFolder).filePath(HelpVideo), this);
}

// Only a left-button release on the picture is used up here; other events go on to the base class.
bool Tservice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image3 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Image3Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Returns false as soon as one window refuses to close. Windows closed before it stay closed, and
// the backup advice appears only when all have gone.
bool Tservice::FormClose() {
    // The windows this one opened close first; one that keeps itself open (work not saved)
    // keeps the program running.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Hidden top-level widgets are passed over, as they have nothing to ask the user.
        if (w == this || !w->isVisible())
            continue;
        // Closing can delete the window, so the guard tells whether it still exists before its
        // visibility is asked.
        QPointer<QWidget> guard(w);
        if (!w->close() && guard && guard->isVisible())
            return false;
    }
    tamra::ui::info(tamra::backup::BackupAdvice, this);
    return true;
}

void Tservice::closeEvent(QCloseEvent* e) {
    // Quitting can send this window a second close event; it is accepted at once, without asking
    // or advising again.
    if (m_closing) {
        e->accept();
        return;
    }
    if (!FormClose()) {
        e->ignore();
        return;
    }
    // Has to be set before quit(), or the repeated event would go through FormClose once more.
    m_closing = true;
    e->accept();
    QApplication::quit();
}

} // namespace tamra::frontdesk
