/*
 * Logs a user in and lets an administrator maintain the users and their rights. LoginClick()
 * checks name and password, puts the user's level and name into the shared state and sends the
 * rights to the main menu by signal; an administrator then also gets the administration pages.
 * Those work on m_rows, the users as last loaded, with m_current as the index of the row shown, or
 * -1 when there is none. m_mode tells browsing from adding and editing: AddClick() and EditClick()
 * leave Normal, SaveClick() and CancelClick() return to it. After a change the rows are reloaded
 * and goTo() must set m_current afresh.
 */
#include "tpassword_advance.h"

#include "core/sharedstate.h"
#include "core/userlist.h"
#include "platform/messages.h"
#include "platform/placement.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tamra {
namespace {

using tamra::db::DbError;

// Captions and messages of the window: Thai, and English where there is a twin.
enum class Txt {
    Caption,
    LoginName,
    Password,
    Login,
    EnterWork,
    Logout,
    Hello,
    AdminPage,
    Code,
    Name,
    UserName,
    NewPassword,
    NewPassword2,
    UserType,
    TypeAdmin,
    TypeUser,
    SelectAll,
    UnselectAll,
    Add,
    Edit,
    Prior,
    Next,
    Delete,
    Print,
    Save,
    Cancel,
    Find,
    SearchBy,
    ByCode,
    ByName,
    Back,
    NoStaff,
    NotInStaff,
    CodeHasLogin,
    PasswordsDiffer,
    OnlyAdmin,
    AskDelete,
    CannotDo,
};
// An empty English text means there is no twin, and t() then falls back to the Thai one.
struct Text {
    Txt id;
    const char* th;
    const char* en;
};
// Searched by id, so the order of the entries is free. An id without an entry would give an empty
// caption.
constexpr Text Texts[] = {
    {Txt::Caption, " รหัสผ่าน", ""},
    {Txt::LoginName, "Login Name", "Login Name"},
    {Txt::Password, "Password", "Password"},
    {Txt::Login, "Login", "Login"},
    {Txt::EnterWork, "เข้าที่ทำงาน", ""},
    {Txt::Logout, "Logout", "Logout"},
    {Txt::Hello, "Hello ", "Hello "},
    {Txt::AdminPage, "กำหนดพนักงาน", ""},
    {Txt::Code, "รหัสพนักงาน", ""},
    {Txt::Name, "ชื่อพนักงาน", ""},
    {Txt::UserName, "User Name", "User Name"},
    {Txt::NewPassword, "Password", "Password"},
    {Txt::NewPassword2, "Password (อีกครั้ง)", ""},
    {Txt::UserType, " ประเภท USER ", ""},
    {Txt::TypeAdmin, "1 ADMIN ผู้ดูแลระบบ ", ""},
    {Txt::TypeUser, "2 USER อื่น ๆ ทั่วไป", ""},
    {Txt::SelectAll, "เลือกทั้งหมด", ""},
    {Txt::UnselectAll, "ไม่เลือกทั้งหมด", ""},
    {Txt::Add, "เพิ่ม", ""},
    {Txt::Edit, "แก้ไข", ""},
    {Txt::Prior, "<", "<"},
    {Txt::Next, ">", ">"},
    {Txt::Delete, "ลบ", ""},
    {Txt::Print, "พิมพ์", ""},
    {Txt::Save, "บันทึก", ""},
    {Txt::Cancel, "ยกเลิก", ""},
    {Txt::Find, "ค้นหา", ""},
    {Txt::SearchBy, " ค้นหาโดย ", ""},
    {Txt::ByCode, "รหัส", ""},
    {Txt::ByName, "ชื่อ", ""},
    {Txt::Back, "กลับ", ""},
    {Txt::NoStaff, "ยังไม่ได้กำหนดพนักงาน...", ""},
    {Txt::NotInStaff, "ไม่มีรหัสนี้ ใน ทะเบียนพนักงาน...", ""},
    {Txt::CodeHasLogin, "รหัสพนักงานนี้มีอยู่ใน ทะเบียน Login แล้ว...", ""},
    {Txt::PasswordsDiffer, "รหัสไม่เหมือนกัน ลองอีกครั้ง", ""},
    {Txt::OnlyAdmin, "ไม่สามารถลบข้อมูลได้...  ผู้ใช้งาน ระดับ Admin (ระดับ 1) มีเพียง USER เดียว ...", ""},
    {Txt::AskDelete, "ต้องการลบข้อมูลนี้ ?", ""},
    {Txt::CannotDo, "ไม่สามารถดำเนินการได้...", ""},
};

// The language is read at the moment of the call, so captions already put on widgets do not follow
// a later change of LangCode.
QString t(Txt id) {
    for (const Text& x : Texts)
        if (x.id == id) {
            // With LangCode "1", Login gives its English text, while Save has an empty twin and
            // stays Thai. With "0" the Thai column is used throughout.
            const bool english = shared().LangCode != QLatin1String("0") && x.en[0] != '\0';
            return QString::fromUtf8(english ? x.en : x.th);
        }
    return {};
}

constexpr int NarrowWidth = 330;

QPushButton* button(QWidget* parent, const char* name, Txt caption) {
    auto* b = new QPushButton(t(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(true); // a focused button works Enter itself
    return b;
}

QRadioButton* radio(QWidget* parent, const char* name, Txt caption) {
    auto* r = new QRadioButton(t(caption), parent);
    r->setObjectName(QString::fromLatin1(name));
    return r;
}

// The name becomes the object name, by which the field can be found from outside. A masked field
// shows a substitute character for what is typed.
QLineEdit* edit(QWidget* parent, const char* name, bool masked = false) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (masked) {
        e->setEchoMode(QLineEdit::Password);
        e->setStyleSheet(QStringLiteral("lineedit-password-character: 120;")); // 'x'
    }
    return e;
}

} // namespace

Tpassword_advance::Tpassword_advance(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("password_advance"));
    setWindowTitle(t(Txt::Caption));
    setModal(true);

    auto* layout = new QHBoxLayout(this);
    m_loginPanel = new QFrame(this);
    m_loginPanel->setFixedWidth(NarrowWidth - 20);
    buildLoginPanel(m_loginPanel);
    layout->addWidget(m_loginPanel, 0, Qt::AlignTop);

    m_admin = new QTabWidget(this);
    m_admin->setObjectName(QStringLiteral("adminPages"));
    // The page order is fixed by use: index 0 is the user form and index 1 the staff finder, and
    // the methods below switch between them by these numbers.
    m_adminStack = new QStackedWidget(m_admin);
    m_adminStack->addWidget(buildAdminPage());
    m_adminStack->addWidget(buildFinder());
    m_admin->addTab(m_adminStack, t(Txt::AdminPage));
    layout->addWidget(m_admin, 1);

    connect(m_login, &QPushButton::clicked, this, &Tpassword_advance::LoginClick);
    connect(m_enterWork, &QPushButton::clicked, this, &Tpassword_advance::EnterWorkClick);
    connect(m_logout, &QPushButton::clicked, this, &Tpassword_advance::LogoutClick);
    connect(m_add, &QPushButton::clicked, this, &Tpassword_advance::AddClick);
    connect(m_edit, &QPushButton::clicked, this, &Tpassword_advance::EditClick);
    connect(m_save, &QPushButton::clicked, this, &Tpassword_advance::SaveClick);
    connect(m_cancel, &QPushButton::clicked, this, &Tpassword_advance::CancelClick);
    connect(m_delete, &QPushButton::clicked, this, &Tpassword_advance::DeleteClick);
    connect(m_prior, &QPushButton::clicked, this, &Tpassword_advance::PriorClick);
    connect(m_next, &QPushButton::clicked, this, &Tpassword_advance::NextClick);
    connect(m_selectAll, &QPushButton::clicked, this, &Tpassword_advance::SelectAllClick);
    connect(m_find, &QPushButton::clicked, this, &Tpassword_advance::FindClick);
    connect(m_findText, &QLineEdit::returnPressed, this, &Tpassword_advance::FindReturnPressed);
    connect(m_byCode, &QRadioButton::clicked, this, &Tpassword_advance::SearchByClick);
    connect(m_byName, &QRadioButton::clicked, this, &Tpassword_advance::SearchByClick);
    connect(m_back, &QPushButton::clicked, this, &Tpassword_advance::BackClick);
    connect(m_print, &QPushButton::clicked, this, &Tpassword_advance::PrintClick);

    // Enter moves through the fields.
    connect(m_loginName, &QLineEdit::returnPressed, m_password, [this] { m_password->setFocus(); });
    connect(m_password, &QLineEdit::returnPressed, m_login, [this] { m_login->setFocus(); });
    connect(m_code, &QLineEdit::returnPressed, m_staffName, [this] { m_staffName->setFocus(); });
    connect(m_staffName, &QLineEdit::returnPressed, m_userName, [this] { m_userName->setFocus(); });
    connect(m_userName, &QLineEdit::returnPressed, m_newPassword, [this] { m_newPassword->setFocus(); });
    connect(m_newPassword, &QLineEdit::returnPressed, m_newPassword2, [this] { m_newPassword2->setFocus(); });
    // Save is disabled while browsing and could not take the focus, so Enter then stays in the
    // field.
    connect(m_newPassword2, &QLineEdit::returnPressed, m_save, [this] {
        if (m_mode != Mode::Normal)
            m_save->setFocus();
    });

    // Takes the connection settings as they stand now; a later change of the shared settings does
    // not reach this dialog. The dialog owns the connection and lends it to the users and userlist
    // functions.
    m_db = std::make_unique<tamra::db::Connection>(shared().DbConnectionString,
                                                   tamra::db::kindFromText(shared().DbDialect));
    // Nobody has logged in yet, so the window starts with the login panel alone.
    setNarrow(true);
    tamra::ui::place(this, tamra::ui::Placement::Corner);
}

Tpassword_advance::~Tpassword_advance() = default;

void Tpassword_advance::buildLoginPanel(QFrame* panel) {
    auto* v = new QVBoxLayout(panel);
    auto* form = new QFormLayout;
    m_loginName = edit(panel, "LoginName");
    // The same limit as for the user name on the administration page, so a name entered there can
    // also be typed here.
    m_loginName->setMaxLength(16);
    m_password = edit(panel, "Password", true);
    form->addRow(t(Txt::LoginName), m_loginName);
    form->addRow(t(Txt::Password), m_password);
    v->addLayout(form);
    auto* row = new QHBoxLayout;
    m_login = button(panel, "btnLogin", Txt::Login);
    m_enterWork = button(panel, "btnEnterWork", Txt::EnterWork);
    m_logout = button(panel, "btnLogout", Txt::Logout);
    row->addWidget(m_login);
    row->addWidget(m_enterWork);
    row->addWidget(m_logout);
    v->addLayout(row);
    m_greeting = new QLabel(panel);
    m_greeting->setObjectName(QStringLiteral("lblGreeting"));
    m_staffLabel = new QLabel(panel);
    m_staffLabel->setObjectName(QStringLiteral("lblStaff"));
    v->addWidget(m_greeting);
    v->addWidget(m_staffLabel);
    v->addStretch();
}

// The page is made without a parent; the stacked widget takes it over when the constructor adds
// it.
QWidget* Tpassword_advance::buildAdminPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    m_code = edit(page, "editCode");
    m_code->setMaxLength(10);
    m_find = button(page, "btnFind", Txt::Find);
    m_staffName = edit(page, "editStaffName");
    m_userName = edit(page, "editUserName");
    m_userName->setMaxLength(16);
    m_newPassword = edit(page, "editPassword", true);
    m_newPassword2 = edit(page, "editPassword2", true);
    grid->addWidget(new QLabel(t(Txt::Code), page), 0, 0);
    grid->addWidget(m_code, 0, 1);
    grid->addWidget(m_find, 0, 2);
    grid->addWidget(new QLabel(t(Txt::Name), page), 1, 0);
    grid->addWidget(m_staffName, 1, 1, 1, 2);
    grid->addWidget(new QLabel(t(Txt::UserName), page), 2, 0);
    grid->addWidget(m_userName, 2, 1, 1, 2);
    grid->addWidget(new QLabel(t(Txt::NewPassword), page), 3, 0);
    grid->addWidget(m_newPassword, 3, 1, 1, 2);
    grid->addWidget(new QLabel(t(Txt::NewPassword2), page), 4, 0);
    grid->addWidget(m_newPassword2, 4, 1, 1, 2);
    auto* type = new QGroupBox(t(Txt::UserType), page);
    auto* tl = new QVBoxLayout(type);
    m_typeAdmin = radio(type, "rbAdmin", Txt::TypeAdmin);
    m_typeUser = radio(type, "rbUser", Txt::TypeUser);
    m_typeUser->setChecked(true);
    tl->addWidget(m_typeAdmin);
    tl->addWidget(m_typeUser);
    // Spans the five field rows in a fourth column, beside the fields.
    grid->addWidget(type, 0, 3, 5, 1);
    v->addLayout(grid);

    auto* boxes = new QGridLayout;
    for (const rights::Right& r : rights::table()) {
        auto* box = new QCheckBox(r.caption, page);
        box->setObjectName(rights::columnName(r.number));
        // Right numbers start at 1 and the array at 0. The table has to supply a box for each
        // number from 1 to Count, because later loops use the whole array without a null check.
        m_rightBoxes[r.number - 1] = box;
        // Fills the boxes downwards in two columns. If Count were 20, half would be 10, and right
        // 13 would have index 12: row 2, column 1. With an odd Count the last box would start a
        // third column.
        const int half = rights::Count / 2;
        boxes->addWidget(box, (r.number - 1) % half, (r.number - 1) / half);
    }
    v->addLayout(boxes);

    auto* row = new QHBoxLayout;
    m_selectAll = button(page, "btnSelectAll", Txt::SelectAll);
    m_add = button(page, "btnAdd", Txt::Add);
    m_edit = button(page, "btnEdit", Txt::Edit);
    m_prior = button(page, "btnPrior", Txt::Prior);
    m_next = button(page, "btnNext", Txt::Next);
    m_delete = button(page, "btnDelete", Txt::Delete);
    m_print = button(page, "btnPrint", Txt::Print);
    m_save = button(page, "btnSave", Txt::Save);
    m_cancel = button(page, "btnCancel", Txt::Cancel);
    // Each button as wide as its caption (the toggle as its longer one), not the style's wide
    // minimum: nine buttons of that width would push the widened window past a 1024 screen.
    const QFontMetrics fm(m_add->font());
    for (QPushButton* b :
         {m_selectAll, m_add, m_edit, m_prior, m_next, m_delete, m_print, m_save, m_cancel}) {
        int text = fm.horizontalAdvance(b->text());
        // The toggle changes its caption in use, and a fixed width cannot grow with it, so the
        // longer text is measured beforehand.
        if (b == m_selectAll)
            text = std::max(text, fm.horizontalAdvance(t(Txt::UnselectAll)));
        // 24 pixels go around the text, with 56 as the least width: a text of 20 pixels gives 44
        // and so 56, one of 50 gives 74.
        b->setFixedWidth(std::max(56, text + 24));
        row->addWidget(b);
    }
    row->addStretch();
    v->addLayout(row);
    return page;
}

QWidget* Tpassword_advance::buildFinder() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("finder"));
    auto* v = new QVBoxLayout(page);
    auto* by = new QGroupBox(t(Txt::SearchBy), page);
    auto* bl = new QHBoxLayout(by);
    m_byCode = radio(by, "rbByCode", Txt::ByCode);
    m_byName = radio(by, "rbByName", Txt::ByName);
    m_byCode->setChecked(true);
    bl->addWidget(m_byCode);
    bl->addWidget(m_byName);
    v->addWidget(by);
    m_findText = edit(page, "editFind");
    v->addWidget(m_findText);
    // A table row has the same number as its entry in m_staff. FindClick(), FindReturnPressed()
    // and BackClick() rely on that, so the table must not be sorted by itself.
    m_finderList = new QTableWidget(0, 2, page);
    m_finderList->setObjectName(QStringLiteral("finderList"));
    m_finderList->setHorizontalHeaderLabels({t(Txt::ByCode), t(Txt::ByName)});
    m_finderList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_finderList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_finderList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_finderList->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(m_finderList, 1);
    m_back = button(page, "btnBack", Txt::Back);
    v->addWidget(m_back);
    return page;
}

void Tpassword_advance::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Runs on the first showing and not in the constructor, because FormActivate() sends a signal
    // and the owner can connect to it only once the dialog exists. Hiding and showing again does
    // not reset a login.
    if (!m_activated) {
        m_activated = true;
        FormActivate();
    }
}

// Puts the dialog into its state before a login. The guarded menus go off here already, whether or
// not a login follows.
void Tpassword_advance::FormActivate() {
    m_mode = Mode::Normal;
    DisableRightsMenus();
    ClearRightBoxes();
    m_selectAll->setEnabled(false);
    m_login->setEnabled(true);
    m_print->setEnabled(true);
    m_find->setEnabled(false);
    m_logout->setEnabled(false);
    m_greeting->clear();
    m_staffLabel->clear();
    m_enterWork->setVisible(false);
    m_loginName->setFocus();
}

void Tpassword_advance::keyPressEvent(QKeyEvent* event) {
    // A focused button works Enter itself and the fields move the focus on; an Enter that a field
    // passes up must not click the button the focus has just moved to.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    // Other keys keep QDialog's handling; Escape rejects the dialog and so passes through done().
    QDialog::keyPressEvent(event);
}

// Accepting, rejecting and closing the dialog all come through here, so the typed name and
// password do not stay in the fields for a next showing.
void Tpassword_advance::done(int result) {
    m_loginName->clear();
    m_password->clear();
    QDialog::done(result);
}

void Tpassword_advance::setNarrow(bool narrow) {
    // The window's size follows its layout: the login panel alone, or with the administration.
    if (!narrow)
        m_adminStack->setCurrentIndex(0);
    m_admin->setVisible(!narrow);
}

void Tpassword_advance::DisableRightsMenus() {
    emit rightsMenusDisabled();
}

// Brings the rights to three places: the boxes, the shared sales permission and, by signal, the
// main menu. It is meant for the user who logged in; showRow() fills the boxes for a row that is
// merely looked at.
void Tpassword_advance::ApplyUserRights(const users::User& u) {
    for (int i = 0; i < rights::Count; ++i)
        m_rightBoxes[i]->setChecked(u.rights[i]);
    shared().MayEditSales = rights::mayEditSales(u.rights);
    emit userRightsApplied(u.rights);
}

// m_selectState is the value the next click on the toggle will give the boxes. With the boxes
// empty it must be true, and the caption has to agree with it.
void Tpassword_advance::ClearRightBoxes() {
    for (QCheckBox* b : m_rightBoxes)
        b->setChecked(false);
    m_selectState = true;
    m_selectAll->setText(t(Txt::SelectAll));
}

// Forgets the user in the shared state and in the dialog. The menus are not touched here, so
// callers pair it with DisableRightsMenus().
void Tpassword_advance::clearUserValues() {
    SharedState& s = shared();
    s.UserLevel = 0;
    s.MayEditSales = false;
    s.LoginSalespersonName.clear();
    m_loggedInLevel = 0;
}

// If loading throws, the old rows stay. After a success m_current may point at another user or
// past the end, until goTo() puts it right.
void Tpassword_advance::reload() {
    m_rows = users::loadAll(*m_db);
}

void Tpassword_advance::goTo(int row) {
    // Callers may pass a row out of range: with 3 rows, 5 becomes 2 and -1 becomes 0. An empty
    // list gives -1, which other methods test before using the index.
    m_current = m_rows.empty() ? -1 : std::clamp(row, 0, int(m_rows.size()) - 1);
    // While adding or editing just the index moves, so that the typed fields are not overwritten.
    if (m_mode == Mode::Normal)
        showRow();
}

void Tpassword_advance::showRow() {
    // The password fields are emptied and not filled from the row, so browsing shows no password.
    m_newPassword->clear();
    m_newPassword2->clear();
    if (m_current < 0) {
        m_code->clear();
        m_staffName->clear();
        m_userName->clear();
        ClearRightBoxes();
        return;
    }
    const users::User& u = m_rows[m_current];
    m_code->setText(u.perNo);
    m_staffName->setText(u.name);
    m_userName->setText(u.usrname);
    (u.level() == 1 ? m_typeAdmin : m_typeUser)->setChecked(true);
    // The boxes show the row; the main menu keeps following the user who logged in.
    for (int i = 0; i < rights::Count; ++i)
        m_rightBoxes[i]->setChecked(u.rights[i]);
}

void Tpassword_advance::LoginClick() {
    // Taken back before the check, so that the level of an earlier login does not outlive a failed
    // attempt.
    shared().UserLevel = 0;
    std::optional<users::User> found;
    std::optional<QString> staff;
    // Qt does not support exceptions leaving a slot, so database errors are caught here, as in the
    // other slots that use the connection.
    try {
        reload();
        found = users::login(*m_db, m_loginName->text(), m_password->text());
        if (found)
            staff = users::staffName(*m_db, found->perNo);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
        // An error while reading the staff name can come after the user was found. The reset makes
        // that a failed login too.
        found.reset();
    }
    // A wrong name or password brings no message from here; the focus simply returns to the login
    // name.
    if (!found) {
        DisableRightsMenus();
        clearUserValues();
        m_greeting->clear();
        setNarrow(true);
        m_loginName->setFocus();
        return;
    }

    SharedState& s = shared();
    m_loggedInLevel = found->level();
    s.UserLevel = m_loggedInLevel;
    s.LoginSalespersonName = staff.value_or(QString());
    (m_loggedInLevel == 1 ? m_typeAdmin : m_typeUser)->setChecked(true);
    m_byCode->setChecked(true);
    // Must precede goTo(), which redraws the row in Normal mode alone.
    m_mode = Mode::Normal;
    // Looks for the user's own row, by user name and staff code together. Row 0 stands in when
    // there is no match.
    int row = 0;
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (m_rows[i].usrname == found->usrname && m_rows[i].perNo == found->perNo) {
            row = i;
            break;
        }
    goTo(row);
    // Follows goTo(), because showRow() writes the same boxes; in this order they end up with the
    // rights of the user who logged in.
    ApplyUserRights(*found);

    // Without a staff entry the login still stands and the rights are applied, but this branch
    // neither shows the button for entering work nor enables logging out. An administrator still
    // gets the administration below.
    if (!staff) {
        m_greeting->clear();
        m_staffLabel->clear();
        tamra::ui::info(t(Txt::NoStaff), this);
    } else {
        m_staffLabel->setText(found->perNo + QStringLiteral(" : ") + *staff);
        m_logout->setEnabled(true);
        m_enterWork->setVisible(true);
        m_enterWork->setFocus();
        m_greeting->setText(t(Txt::Hello) + found->name);
    }

    if (isAdministrator()) {
        setNarrow(false);
        setBrowseState();
    } else {
        setNarrow(true);
    }
}

// Just closes the dialog; the menus and shared values set by LoginClick() stay in force.
void Tpassword_advance::EnterWorkClick() {
    accept();
}

// The menus and the shared user values are reset before accept() ends the dialog, so the caller of
// exec() already finds nobody logged in.
void Tpassword_advance::LogoutClick() {
    setNarrow(true);
    DisableRightsMenus();
    clearUserValues();
    accept();
}

// Covers the text fields. The boxes and the type buttons can be clicked while browsing too, but
// SaveClick() stores nothing in Normal mode and the next showRow() overwrites them.
void Tpassword_advance::setFieldsEditable(bool on) {
    for (QLineEdit* e : {m_code, m_staffName, m_userName, m_newPassword, m_newPassword2})
        e->setReadOnly(!on);
}

// The counterpart of setEditState(). Neither of the two changes m_mode, so the caller must set it
// to match. Going to page 0 also leaves the finder.
void Tpassword_advance::setBrowseState() {
    m_adminStack->setCurrentIndex(0);
    for (QPushButton* b : {m_delete, m_edit, m_print, m_prior, m_next, m_add})
        b->setEnabled(true);
    for (QPushButton* b : {m_save, m_cancel, m_find, m_selectAll})
        b->setEnabled(false);
    setFieldsEditable(false);
}

void Tpassword_advance::setEditState(bool withFinder) {
    for (QPushButton* b : {m_delete, m_edit, m_print, m_prior, m_next, m_add})
        b->setEnabled(false);
    for (QPushButton* b : {m_save, m_cancel, m_selectAll})
        b->setEnabled(true);
    // The finder fills in the staff code of a new user, so AddClick() asks for it and EditClick()
    // does not.
    m_find->setEnabled(withFinder);
    setFieldsEditable(true);
}

void Tpassword_advance::AddClick() {
    if (!isAdministrator())
        return;
    // m_current is left as it is, so that CancelClick() can bring back the row shown before.
    m_mode = Mode::Add;
    setEditState(true);
    ClearRightBoxes();
    for (QLineEdit* e : {m_code, m_staffName, m_userName, m_newPassword, m_newPassword2})
        e->clear();
    m_code->setFocus();
}

void Tpassword_advance::EditClick() {
    if (!isAdministrator() || m_current < 0)
        return;
    setEditState(false);
    m_mode = Mode::Edit;
    // The pair finds the record again in SaveClick(), where the fields may already hold another
    // code or user name.
    m_rememberedCode = m_rows[m_current].perNo;
    m_rememberedUser = m_rows[m_current].usrname;
    // Called directly, since goTo() does not redraw outside Normal mode. The password fields start
    // empty.
    showRow();
    m_code->setFocus();
}

// Takes the texts as typed, without trimming, and the password from the first field; comparing it
// with the second is left to SaveClick().
users::Edit Tpassword_advance::typedEdit() const {
    users::Edit e;
    e.perNo = m_code->text();
    e.name = m_staffName->text();
    e.usrname = m_userName->text();
    e.password = m_newPassword->text();
    e.typeUser = m_typeAdmin->isChecked() ? QStringLiteral("1") : QStringLiteral("2");
    for (int i = 0; i < rights::Count; ++i)
        e.rights[i] = m_rightBoxes[i]->isChecked();
    return e;
}

// Checks first, then writes, reloads and returns to browsing. A failed check or a database error
// returns early with mode and fields untouched, so the user can correct the input and save again.
void Tpassword_advance::SaveClick() {
    if (!isAdministrator() || m_mode == Mode::Normal)
        return;
    const users::Edit e = typedEdit();
    try {
        if (m_mode == Mode::Add) {
            // A new login needs a code that exists among the staff and has no login yet.
            if (!users::staffName(*m_db, e.perNo)) {
                tamra::ui::info(t(Txt::NotInStaff), this);
                return;
            }
            if (users::hasLoginFor(*m_db, e.perNo)) {
                tamra::ui::info(t(Txt::CodeHasLogin), this);
                return;
            }
        }
        if (e.usrname.isEmpty())
            return;
        // The only administrator may no more become a plain user than be deleted: nobody
        // could keep the users then.
        if (m_mode == Mode::Edit && e.typeUser != QLatin1String("1")) {
            // Searched by the remembered pair, because the fields may have been changed. The type
            // typed is not yet in m_rows, so the count of administrators is the one before this
            // edit.
            const auto it = std::find_if(m_rows.begin(), m_rows.end(), [this](const users::User& u) {
                return u.usrname == m_rememberedUser && u.perNo == m_rememberedCode;
            });
            if (it != m_rows.end() && users::isOnlyAdministrator(m_rows, *it)) {
                tamra::ui::info(t(Txt::OnlyAdmin), this);
                return;
            }
        }
        // Two empty fields are equal and pass as well.
        if (m_newPassword->text() != m_newPassword2->text()) {
            tamra::ui::info(t(Txt::PasswordsDiffer), this);
            m_newPassword->setFocus();
            return;
        }
        if (m_mode == Mode::Add)
            users::insertUser(*m_db, e);
        else
            users::updateUser(*m_db, m_rememberedUser, m_rememberedCode, e);
        reload();
    } catch (const DbError& ex) {
        tamra::ui::error(ex.message(), this);
        return;
    }
    setBrowseState();
    // After an addition the last row becomes current; an edit falls back to it if neither code
    // below is found.
    int row = int(m_rows.size()) - 1;
    if (m_mode == Mode::Edit) {
        // The old code is tried first, then the typed one, ignoring case. If "A1" was changed to
        // "B2", the reloaded rows no longer match "A1" and the second round finds "B2".
        for (const QString& code : {m_rememberedCode, e.perNo}) {
            const auto it = std::find_if(m_rows.begin(), m_rows.end(), [&](const users::User& u) {
                return u.perNo.compare(code, Qt::CaseInsensitive) == 0;
            });
            if (it != m_rows.end()) {
                row = int(it - m_rows.begin());
                break;
            }
        }
    }
    goTo(row); // still in the edit mode: the fields keep what was typed
    m_mode = Mode::Normal;
    // Cleared by hand, as goTo() did not run showRow() in the edit mode.
    m_newPassword->clear();
    m_newPassword2->clear();
}

// Nothing was written and m_current did not move, so redrawing the row is enough to discard what
// was typed.
void Tpassword_advance::CancelClick() {
    setBrowseState();
    m_mode = Mode::Normal;
    showRow();
}

void Tpassword_advance::DeleteClick() {
    if (!isAdministrator() || m_mode != Mode::Normal || m_current < 0)
        return;
    // A copy, because reload() replaces m_rows.
    const users::User row = m_rows[m_current];
    if (users::isOnlyAdministrator(m_rows, row)) {
        tamra::ui::info(t(Txt::OnlyAdmin), this);
        return;
    }
    if (!tamra::ui::askYesNo(t(Txt::AskDelete), this))
        return;
    try {
        users::deleteUser(*m_db, row.usrname, row.perNo);
        reload();
    } catch (const DbError&) {
        tamra::ui::error(t(Txt::CannotDo), this);
        return;
    }
    // Shows the last row that is left; with an empty list goTo() turns the -1 into "no row" and
    // the fields are cleared.
    goTo(int(m_rows.size()) - 1);
}

// Stops at the first row, as NextClick() does at the last; there is no wrapping round. With no
// rows m_current is -1, and both conditions fail.
void Tpassword_advance::PriorClick() {
    if (m_mode == Mode::Normal && m_current > 0)
        goTo(m_current - 1);
}

void Tpassword_advance::NextClick() {
    if (m_mode == Mode::Normal && m_current + 1 < int(m_rows.size()))
        goTo(m_current + 1);
}

// Gives the boxes one common value whatever they held, then turns the toggle. From true, a click
// ticks them and the caption offers unselecting; the next click clears them.
void Tpassword_advance::SelectAllClick() {
    for (QCheckBox* b : m_rightBoxes)
        b->setChecked(m_selectState);
    m_selectState = !m_selectState;
    m_selectAll->setText(t(m_selectState ? Txt::SelectAll : Txt::UnselectAll));
}

void Tpassword_advance::FindClick() {
    if (!isAdministrator() || m_mode != Mode::Add)
        return;
    try {
        // If loading fails, the earlier list stays and the finder does not open.
        m_staff = users::loadStaff(*m_db);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
        return;
    }
    m_findText->clear();
    m_finderList->setRowCount(int(m_staff.size()));
    int at = 0;
    // The finder opens on the staff code of the row shown before adding began, or on the first
    // entry if that code is not in the list.
    const QString current = m_current >= 0 ? m_rows[m_current].perNo : QString();
    for (int i = 0; i < int(m_staff.size()); ++i) {
        // The table owns its items and deletes the old one when a cell is set again, so repeated
        // openings need no clearing.
        m_finderList->setItem(i, 0, new QTableWidgetItem(m_staff[i].saleNo));
        m_finderList->setItem(i, 1, new QTableWidgetItem(m_staff[i].saleName));
        if (m_staff[i].saleNo == current)
            at = i;
    }
    if (!m_staff.empty())
        m_finderList->selectRow(at);
    m_adminStack->setCurrentIndex(1);
    m_findText->setFocus();
}

void Tpassword_advance::SearchByClick() {
    // A text typed for the other key would no longer fit.
    m_findText->clear();
}

void Tpassword_advance::FindReturnPressed() {
    const QString typed = m_findText->text();
    for (int i = 0; i < int(m_staff.size()); ++i) {
        const QString& key = m_byName->isChecked() ? m_staff[i].saleName : m_staff[i].saleNo;
        // The first entry in list order that begins with the text wins, with case observed. An
        // empty text fits the first entry, and without a match the selection stays where it was.
        if (key.startsWith(typed, Qt::CaseSensitive)) {
            m_finderList->selectRow(i);
            break;
        }
    }
    // With the focus on Back, a second Enter takes the selected entry.
    m_back->setFocus();
}

void Tpassword_advance::BackClick() {
    m_adminStack->setCurrentIndex(0);
    const int row = m_finderList->currentRow();
    // With an empty staff list there is no current row, and the code and name keep what was typed.
    // The bound also ensures that the row has an entry in m_staff.
    if (row >= 0 && row < int(m_staff.size())) {
        m_code->setText(m_staff[row].saleNo);
        m_staffName->setText(m_staff[row].saleName);
    }
}

void Tpassword_advance::PrintClick() {
    if (!isAdministrator())
        return;
    try {
        userlist::preview(*m_db, this);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
}

} // namespace tamra
