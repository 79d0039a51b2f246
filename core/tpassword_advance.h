/*
 * Declares one dialog that serves both as the login panel and as the editor of the user table. The
 * loaded rows, the index of the current one and the mode are state common to its methods, so code
 * that changes one of them has to leave the others in step. A login reaches the rest of the
 * program through two signals, which spares the dialog a pointer to the main menu.
 */
#pragma once
// The login window: logs a user in and out of the main program and, for an administrator,
// keeps the user table (users, passwords, user type, employee link and the 30 rights).
#include "core/rights.h"
#include "core/users.h"

#include <QDialog>

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QTabWidget;

namespace tamra::db {
class Connection;
}

namespace tamra {

class Tpassword_advance : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Normal, Add, Edit };

    explicit Tpassword_advance(QWidget* parent = nullptr);
    // m_db owns a type that is only forward-declared here, so the destructor body has to be
    // compiled where db::Connection is complete. Defaulting it in this header would break every
    // includer that lacks the full type.
    ~Tpassword_advance() override;

    Mode mode() const { return m_mode; }

signals:
    // The main menu follows these two: every guarded item off, or the logged-in user's rights.
    void rightsMenusDisabled();
    // The argument type is written with its full namespace because string-based Qt connections
    // compare the signature as text.
    void userRightsApplied(const tamra::rights::Rights& rights);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // QDialog sends accept() and reject() through done(), so this one override sees both ways of
    // ending the dialog.
    void done(int result) override;

private slots:
    void LoginClick();
    void EnterWorkClick();
    void LogoutClick();
    void AddClick();
    void EditClick();
    void SaveClick();
    void CancelClick();
    void DeleteClick();
    void PriorClick();
    void NextClick();
    void SelectAllClick();
    void FindClick();
    void FindReturnPressed();
    void SearchByClick();
    void BackClick();
    void PrintClick();

private:
    void FormActivate();
    void DisableRightsMenus();
    void ApplyUserRights(const users::User& u);
    void ClearRightBoxes();
    void clearUserValues();

    void buildLoginPanel(QFrame* panel);
    QWidget* buildAdminPage();
    QWidget* buildFinder();
    void setNarrow(bool narrow);
    void setBrowseState();
    void setEditState(bool withFinder);
    void setFieldsEditable(bool on);
    void reload();
    void goTo(int row);
    void showRow();
    // The level starts at 0, so this is false until a login through this window sets it to 1.
    bool isAdministrator() const { return m_loggedInLevel == 1; }
    users::Edit typedEdit() const;

    std::unique_ptr<tamra::db::Connection> m_db;
    Mode m_mode = Mode::Normal;
    std::vector<users::User> m_rows;
    // Index into m_rows. The starting value -1 matches no row, so test it before using it as an
    // index.
    int m_current = -1;
    std::vector<users::Staff> m_staff;
    QString m_rememberedCode, m_rememberedUser;
    int m_loggedInLevel = 0; // the user who logged in through this window
    bool m_selectState = true;
    bool m_activated = false;

    // Login panel.
    QFrame* m_loginPanel = nullptr;
    QLineEdit* m_loginName = nullptr;
    QLineEdit* m_password = nullptr;
    QPushButton* m_login = nullptr;
    QPushButton* m_enterWork = nullptr;
    QPushButton* m_logout = nullptr;
    QLabel* m_greeting = nullptr;
    QLabel* m_staffLabel = nullptr;

    // Administration page.
    QTabWidget* m_admin = nullptr;
    QStackedWidget* m_adminStack = nullptr;
    QLineEdit* m_code = nullptr;
    QLineEdit* m_staffName = nullptr;
    QLineEdit* m_userName = nullptr;
    QLineEdit* m_newPassword = nullptr;
    QLineEdit* m_newPassword2 = nullptr;
    QRadioButton* m_typeAdmin = nullptr;
    QRadioButton* m_typeUser = nullptr;
    // One slot for each right, indexed from 0 to rights::Count - 1. The braces make every pointer
    // null until a box is created.
    std::array<QCheckBox*, rights::Count> m_rightBoxes{};
    QPushButton* m_selectAll = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_prior = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_find = nullptr;

    // Employee finder.
    QLineEdit* m_findText = nullptr;
    QRadioButton* m_byCode = nullptr;
    QRadioButton* m_byName = nullptr;
    QTableWidget* m_finderList = nullptr;
    QPushButton* m_back = nullptr;
};

} // namespace tamra
