#pragma once
// The main window of tamramain: a multi-document frame whose menu opens every module.
#include "core/mainmenu.h"
#include "core/rights.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QMdiArea;

namespace tamra {

class TMAIN : public QMainWindow {
    Q_OBJECT
public:
    explicit TMAIN(const QString& workingFolder = {}, QWidget* parent = nullptr);
    ~TMAIN() override;

    QMdiArea* mdiArea() const { return m_mdi; }
    // True when start-up asked for the end of the program (wrong database version).
    bool terminateRequested() const { return m_terminate; }

    // The menu item (or menu) of that object name; nullptr when there is none.
    QAction* menuItem(const QString& name) const;
    // The item's switch as start-up and the rights left it. Hidden items keep theirs even though
    // an invisible item can never be chosen.
    bool itemEnabled(const QString& name) const { return m_enabled.value(name); }

    // Every guarded item off (start-up, logout, a failed login).
    void DisableMenus();
    // The guarded items as the logged-in user's rights say.
    void applyUserRights(const tamra::rights::Rights& rights);

    // Ends the program through the main window's close path: windows inside are asked first,
    // then closed; no quit question, no backup. Does nothing when a window refuses.
    void requestProgramEnd();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void mmlogin1Click();
    void EXIT1Click();
    void CannotReadTHAI1Click();
    void AboutClick();

private:
    void FormCreate(const QString& workingFolder);
    void buildMenu();
    void MenuItemClick(const mainmenu::Item& item);
    void openShellLink(const QString& relativePath);
    // A single-instance window: where the main window keeps it and the open flag it sets.
    struct InstanceSlot {
        QPointer<QWidget>* window = nullptr;
        bool SharedState::*flag = nullptr;
    };
    InstanceSlot instanceSlot(mainmenu::Instance instance);
    void showModuleWindow(QWidget* window);
    void showInFrame(QWidget* window);
    // The module windows open now: the frame's child windows and the top-level ones.
    QList<QWidget*> moduleWindows() const;
    bool childrenMayClose();
    bool closeChildren();

    QMdiArea* m_mdi = nullptr;
    QString m_workingFolder;
    void setItemEnabled(const QString& name, bool on);

    QHash<QString, QAction*> m_items;
    QHash<QString, bool> m_enabled;
    QPointer<QWidget> m_sale, m_purchase, m_creditNote, m_moveOrder;
    QList<QPointer<QWidget>> m_topLevel; // module windows that opened outside the frame
    bool m_terminate = false;
    bool m_endRequested = false;
};

// For windows that end the program (settings windows, the database-kind chooser): through the
// main window's close path when there is one, else the application simply quits.
void requestProgramEnd();

} // namespace tamra
