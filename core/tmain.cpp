/*
 * Builds the menu bar from a table of items, opens the module windows chosen there and takes the
 * program through its closing steps. A click runs through MenuItemClick() to a built-in command or
 * to a module factory, whose window lands in the MDI area or outside it as its placement says.
 * Menu switches pass through setItemEnabled(), fed by start-up and by the login dialog's signals.
 * Closing asks the open modules, then the user, and closes the modules before a backup is offered.
 * The menu has to exist before FormCreate() runs, since that switches items off by name.
 */
#include "tmain.h"

#include "core/backup.h"
#include "core/closequery.h"
#include "core/links.h"
#include "core/modules.h"
#include "core/sharedstate.h"
#include "core/startup.h"
#include "core/taboutme.h"
#include "core/tpassword_advance.h"
#include "platform/messages.h"
#include "platform/placement.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QDir>
#include <QMdiArea>
#include <QLayout>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

namespace tamra {

namespace {

// A child window of the frame: fixed at its window's size, never maximised, and gone with its
// window however that window closes (its own close button included).
class FrameWindow : public QMdiSubWindow {
public:
    explicit FrameWindow(QWidget* window) {
        // showModuleWindow() gives the window inside the same attribute; childEvent() covers the
        // case where that one goes first.
        setAttribute(Qt::WA_DeleteOnClose);
        setWidget(window);
        m_window = window;
        setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        // SetFixedSize ties the frame to the layout's size hint, so it follows the window inside
        // and its edges cannot be dragged.
        if (QLayout* l = layout())
            l->setSizeConstraint(QLayout::SetFixedSize);
    }

protected:
    // Hidden and shown again, the window keeps the field that had the focus.
    void hideEvent(QHideEvent* e) override {
        // Noted before the base class handles the hiding. The QPointer turns null if the field is
        // deleted meanwhile, and showEvent() also checks that the field still belongs to the
        // window inside.
        m_focus = widget() ? widget()->focusWidget() : nullptr;
        QMdiSubWindow::hideEvent(e);
    }
    void showEvent(QShowEvent* e) override {
        QMdiSubWindow::showEvent(e);
        if (m_focus && widget() && widget()->isAncestorOf(m_focus))
            m_focus->setFocus(Qt::OtherFocusReason);
    }
    void childEvent(QChildEvent* e) override {
        QMdiSubWindow::childEvent(e);
        // The event may come from within the child's own destructor, so the frame goes by
        // deleteLater() instead of being deleted on the spot.
        if (e->removed() && e->child() == m_window) {
            m_window = nullptr;
            hide();
            deleteLater();
        }
    }

private:
    QObject* m_window = nullptr; // compared only, never used: it may be half destroyed
    QPointer<QWidget> m_focus;
};

} // namespace

using mainmenu::Instance;
using mainmenu::Item;
using mainmenu::Kind;
using mainmenu::Special;
using mainmenu::WhenOpen;

TMAIN::TMAIN(const QString& workingFolder, QWidget* parent)
    : QMainWindow(parent), m_mdi(new QMdiArea(this)), m_workingFolder(workingFolder) {
    setObjectName(QStringLiteral("MAIN"));
    setCentralWidget(m_mdi);
    setWindowTitle(startup::DesignedCaption);
    // FormCreate() looks the guarded items up in m_items, which buildMenu() fills. The other way
    // round they would come out enabled.
    buildMenu();
    FormCreate(workingFolder);
}

TMAIN::~TMAIN() = default;

// The guarded items go off before start-up runs and stay off until a login sends rights. A wish to
// terminate is recorded here and not acted on.
void TMAIN::FormCreate(const QString& workingFolder) {
    DisableMenus();
    startup::Options options;
    options.workingFolder = workingFolder;
    const startup::Result r = startup::run(shared(), options);
    setWindowTitle(r.caption);
    m_terminate = r.terminate;
}

void TMAIN::buildMenu() {
    QHash<QString, QMenu*> menus;
    for (const Item& item : mainmenu::items()) {
        // A parent must stand before its children in the table. An entry whose parent is not found
        // goes straight onto the menu bar, as a menu or as an action with an icon.
        QMenu* parentMenu = menus.value(item.parent);
        QAction* action = nullptr;
        if (item.kind == Kind::Menu || item.kind == Kind::Submenu) {
            QMenu* menu = parentMenu ? parentMenu->addMenu(item.caption) : menuBar()->addMenu(item.caption);
            menu->setObjectName(item.name);
            menus.insert(item.name, menu);
            action = menu->menuAction();
        } else if (parentMenu) {
            action = parentMenu->addAction(item.caption);
        } else {
            action = menuBar()->addAction(style()->standardIcon(QStyle::SP_FileDialogInfoView), item.caption);
        }
        action->setObjectName(item.name);
        action->setVisible(!item.hidden);
        m_items.insert(item.name, action);
        // Has to follow the insert above, because setItemEnabled() ignores names that are not in
        // m_items.
        setItemEnabled(item.name, !item.neverEnabled);
        // The lambda holds a reference to the item, so the table behind items() must outlive this
        // window.
        if (item.kind == Kind::Action && item.special != Special::NoAction)
            connect(action, &QAction::triggered, this, [this, &item] { MenuItemClick(item); });
    }
}

QAction* TMAIN::menuItem(const QString& name) const {
    return m_items.value(name);
}

void TMAIN::DisableMenus() {
    for (const QString& name : mainmenu::guardedItemNames())
        setItemEnabled(name, false);
}

void TMAIN::applyUserRights(const rights::Rights& r) {
    const QHash<QString, bool> state = rights::menuStateFor(r);
    for (auto it = state.constBegin(); it != state.constEnd(); ++it)
        setItemEnabled(it.key(), it.value());
}

// The state is kept in m_enabled as well, so that itemEnabled() does not depend on what QAction
// reports for a hidden item. An unknown name changes nothing here and reads as false there.
void TMAIN::setItemEnabled(const QString& name, bool on) {
    if (QAction* a = m_items.value(name)) {
        a->setEnabled(on);
        m_enabled.insert(name, on);
    }
}

// For Any both members are null, which MenuItemClick() takes to mean that several windows of the
// kind may be open.
TMAIN::InstanceSlot TMAIN::instanceSlot(Instance instance) {
    switch (instance) {
    case Instance::Sale:
        return {&m_sale, &SharedState::SaleFormOpen};
    case Instance::Purchase:
        return {&m_purchase, &SharedState::PurchaseFormOpen};
    case Instance::CreditNote:
        return {&m_creditNote, &SharedState::CreditNoteFormOpen};
    case Instance::MoveOrder:
        return {&m_moveOrder, &SharedState::MoveOrderFormOpen};
    case Instance::Any:
        break;
    }
    return {};
}

void TMAIN::MenuItemClick(const Item& item) {
    switch (item.special) {
    case Special::Login:
        mmlogin1Click();
        return;
    case Special::Exit:
        EXIT1Click();
        return;
    case Special::CannotReadThai:
        CannotReadTHAI1Click();
        return;
    case Special::About:
        AboutClick();
        return;
    case Special::ShellLink:
        openShellLink(item.shellLink);
        return;
    case Special::NoAction:
        return;
    case Special::None:
        break;
    }

    const InstanceSlot once = instanceSlot(item.instance);
    // The shared flag decides whether the window counts as open; the pointer serves to find it. If
    // the flag is set and the pointer null, no second window is opened.
    if (once.window && shared().*once.flag) {
        if (item.whenOpen == WhenOpen::Refuse) {
            tamra::ui::info(mainmenu::OpenWindowRefusal, this);
            return;
        }
        if (QWidget* open = *once.window) {
            // A window in the frame has its QMdiSubWindow as parent, and that shell is what must
            // be restored and activated.
            if (auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget())) {
                sub->showNormal();
                m_mdi->setActiveSubWindow(sub);
            } else {
                open->showNormal();
                open->raise();
                open->activateWindow();
            }
        }
        return;
    }

    // Written to the shared state before the window is built, so that its constructor can already
    // find the choice made by this click.
    mainmenu::applySelector(item, shared());
    QWidget* window = tamra::modules::create(item.name, this);
    // A name unknown to has() brings a message; a known one for which create() gave nullptr ends
    // here without one.
    if (!window) {
        if (!tamra::modules::has(item.name))
            tamra::ui::info(shared().LangCode == QLatin1String("1") ? mainmenu::WindowNotBuiltEnglish
                                                                     : mainmenu::WindowNotBuilt,
                            this);
        return;
    }
    // The QPointer clears itself when the window is deleted, so closing needs no step to empty the
    // slot.
    if (once.window)
        *once.window = window;
    showModuleWindow(window);
}

void TMAIN::showModuleWindow(QWidget* window) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    const auto placement = tamra::ui::placementOf(window);
    // A window without a known placement goes into the frame.
    if (!placement || !tamra::ui::isTopLevel(*placement)) {
        showInFrame(window);
        return;
    }
    // Owned by the main window, so that it stays above it and ends with it.
    window->setParent(this, window->windowFlags());
    // Windows deleted since the last opening have left null entries; dropping them keeps the list
    // from growing.
    m_topLevel.removeAll(nullptr);
    m_topLevel << window;
    // setParent() hides a widget even when its window flags are passed along, so showing comes
    // last.
    window->show();
}

void TMAIN::showInFrame(QWidget* window) {
    auto* sub = new FrameWindow(window);
    m_mdi->addSubWindow(sub);
    sub->show();
    // Wholly inside the frame, however many windows came before.
    const QRect area = m_mdi->viewport()->rect();
    QRect g = sub->geometry();
    // The lower bound is applied last, so a window too big for the area keeps its left edge
    // visible. In an area 800 wide, a window 300 wide at 600 moves to 500; one 900 wide gives
    // min(left, -100) and then 0.
    g.moveLeft(std::max(0, std::min(g.left(), area.width() - g.width())));
    g.moveTop(std::max(0, std::min(g.top(), area.height() - g.height())));
    sub->move(g.topLeft());
}

// The list is mixed: QMdiSubWindow shells for the frame, the module windows themselves for the
// rest. A caller that wants the module must unwrap the shell with widget().
QList<QWidget*> TMAIN::moduleWindows() const {
    QList<QWidget*> out;
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        out << sub;
    for (const QPointer<QWidget>& w : m_topLevel)
        if (w)
            out << w.data();
    return out;
}

void TMAIN::openShellLink(const QString& relativePath) {
    const QDir working(m_workingFolder.isEmpty() ? QDir::currentPath() : m_workingFolder);
    tamra::links::openFile(working.absoluteFilePath(relativePath), this);
}

void TMAIN::mmlogin1Click() {
    // Connected before exec(), because the dialog sends rightsMenusDisabled when it is first
    // shown. Opening the login therefore already switches the guarded items off, and they stay off
    // if it is left without logging in.
    Tpassword_advance login(this);
    connect(&login, &Tpassword_advance::rightsMenusDisabled, this, &TMAIN::DisableMenus);
    connect(&login, &Tpassword_advance::userRightsApplied, this, &TMAIN::applyUserRights);
    login.exec();
}

void TMAIN::EXIT1Click() {
    close();
}

void TMAIN::CannotReadTHAI1Click() {
    tamra::ui::info(mainmenu::CannotReadThaiText, this);
}

void TMAIN::AboutClick() {
    auto* box = new TAboutMe(this);
    box->show();
}

// Asks without closing anything. Windows that do not implement CloseQuery count as willing, and
// the first refusal ends the round.
bool TMAIN::childrenMayClose() {
    for (QWidget* w : moduleWindows()) {
        auto* sub = qobject_cast<QMdiSubWindow*>(w);
        if (auto* query = dynamic_cast<CloseQuery*>(sub ? sub->widget() : w); query && !query->mayClose())
            return false;
    }
    return true;
}

// Works on QPointer copies, since closing one window may delete others. If a window refuses, those
// closed before it stay closed.
bool TMAIN::closeChildren() {
    const QList<QWidget*> windows = moduleWindows();
    for (const QPointer<QWidget> w : QList<QPointer<QWidget>>(windows.begin(), windows.end()))
        if (w && !w->close())
            return false;
    return true;
}

void TMAIN::closeEvent(QCloseEvent* event) {
    if (!childrenMayClose()) {
        // Dropped on a refusal, so that a later close by the user puts the quit question again.
        m_endRequested = false;
        event->ignore();
        return;
    }
    backup::Quit quit = backup::Quit::LeaveSilently;
    if (!m_endRequested) {
        quit = backup::askQuit(shared(), this);
        if (quit == backup::Quit::Stay) {
            event->ignore();
            return;
        }
    }
    if (!closeChildren()) {
        m_endRequested = false;
        event->ignore();
        return;
    }
    // The module windows are closed by now, so none is open during the backup. Leave brings the
    // backup question and then the advice, LeaveSilently just the advice.
    if (!m_endRequested) {
        if (quit == backup::Quit::Leave)
            backup::askBackup(shared(), this);
        tamra::ui::info(backup::BackupAdvice, this);
    }
    event->accept();
    QCoreApplication::quit();
}

// The flag must be up before close(), which runs closeEvent() before it returns.
void TMAIN::requestProgramEnd() {
    m_endRequested = true;
    if (!close())
        m_endRequested = false;
}

void requestProgramEnd() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<TMAIN*>(w)) {
            main->requestProgramEnd();
            return;
        }
    QCoreApplication::quit();
}

} // namespace tamra
