#pragma once
// The settings window: a toolbar (edit, refresh, cancel, save, close), the controls of one
// settings row, browsing with locked controls, editing, and a save that writes the window's
// own columns with one update per table inside one transaction. Each settings window is this
// class plus its SettingsDefinition; what only one window does sits in its hooks.
#include "platform/db.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace tamra::settingswindow {

enum class Table { Sorvigsys, Servsys };

enum class ControlKind {
    Text,     // a box holding the column as typed
    Number,   // a box holding a real column; a save fails when it holds no number
    Choice,   // items stored as the digit of the chosen one
    CashPort, // the drop-down "0".."8" filled from "App_Cash.txt"
    Kept,     // not shown: the value as loaded is written back
};

struct ControlDefinition {
    const char* objectName;
    ControlKind kind;
    Table table;
    const char* column;
    QString caption; // the box's label, or the choice's group title
    QStringList items = {};
    int maxLength = 0;
    bool lockedWhileBrowsing = true; // false: changeable even while browsing
    QString note = {};               // shown beside the box
    QString group = {};              // boxes of one group share a titled frame
    int layoutColumn = 0;            // 0 left, 1 right
    int warnItem = -1;               // choosing this item shows warnText
    QString warnText = {};
    int firstItemValue = 0; // the stored digit of the first item (1 for layouts numbered from 1)
    bool inRow = false;     // a choice's items side by side rather than one under another
    bool keepsUnlisted = false; // a stored digit that names no item is written back as it is
};

// Captions in Thai with an English twin; an empty twin shows the Thai text.
struct Caption {
    QString thai;
    QString english = {};
    QString text(bool english_) const { return english_ && !english.isEmpty() ? english : thai; }
};

// What a control holds for the save: the digit of a choice, the text of a box.
using Values = QHash<QString, QString>;

enum class ServsysRow { OfId1, StartOfficeNo };

struct SettingsDefinition {
    const char* className;
    QString caption;
    QPoint offset; // where the window opens inside the main frame (FrameCorner)
    QString editButton = QStringLiteral("แ&ก้ไข");
    QString refreshButton; // empty: no refresh button
    QString cancelButton = QStringLiteral("&ยกเลิก");
    QString saveButton = QStringLiteral("บัน&ทึก");
    QString closeButton = QStringLiteral("เ&ลิก");
    const char* helpVideo = nullptr; // under "help_tamraservice/" in the working folder
    std::vector<ControlDefinition> controls;
    // The columns the save writes, per table; a save refuses when another workstation changed
    // one of them since Edit.
    QStringList sorvigsysColumns, servsysColumns;
    ServsysRow servsysRow = ServsysRow::OfId1;
    bool cancelRefills = true;    // false: the boxes keep what was typed after Cancel
    bool editRefills = false;     // true: Edit fills the controls from the row even when Cancel kept them
    bool enterMovesFocus = false; // Enter moves through the boxes in table order
    Caption saveFailed;
    // Writes the values inside the window's transaction; throws DbError on failure.
    std::function<void(tamra::db::Connection&, const Values&)> write;
};

// Messages of the pattern itself.
extern const Caption ChangedMeanwhile;
extern const Caption ChoiceMissing;

class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    SettingsWindow(const SettingsDefinition& def, QWidget* parent = nullptr);
    ~SettingsWindow() override;

    const SettingsDefinition& def() const { return m_def; }
    QString mode() const { return m_mode; }
    bool english() const { return m_english; }
    // The values a save would write now; missing holds the choices that have no value.
    Values currentValues(QStringList* missing = nullptr) const;
    // The window's columns of the stored rows (table order), as read now.
    QStringList readOwnColumns();

protected:
    // Called before the transaction; false stops the save (the hook says why).
    virtual bool validate(const Values&) { return true; }
    // Called after the commit, with the window back in browsing.
    virtual void afterCommit(const Values& /*saved*/, const QStringList& /*before*/) {}
    // Called after the controls were filled.
    virtual void afterFill() {}
    QWidget* control(const char* objectName) const;
    QLineEdit* box(const char* objectName) const;
    QString columnBefore(const QStringList& before, const char* column) const;
    tamra::db::Connection& connection() { return *m_db; }
    // Widgets above the controls (a logo, say) go into this row.
    QWidget* topRow() const { return m_topRow; }
    QToolButton* helpButton() const { return m_help; }
    void openHelp();
    // Reads the rows again and fills the controls.
    void load();

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void EditClick();
    void RefreshClick();
    void CancelClick();
    void SaveClick();
    void CloseClick();

private:
    void buildWidgets();
    void FormActivate();
    void fill();
    void setBrowsing(bool browsing);
    void lockControls(bool locked);
    QString servsysWhere() const;
    QVariantList servsysParams() const;

    const SettingsDefinition& m_def;
    bool m_english = false;
    std::unique_ptr<tamra::db::Connection> m_db;
    bool m_activated = false;
    QString m_mode = QStringLiteral("normal");

    // The rows last read: column -> text. Empty when the table has no row.
    QHash<QString, QString> m_sorvigsys, m_servsys;
    bool m_rowPresent = false;
    QHash<QString, QString> m_loaded; // object name -> stored text of choices and kept values
    QStringList m_shown;              // own columns as last shown
    QStringList m_editBase;           // own columns as read by Edit

    QHash<QString, QWidget*> m_controls;
    QHash<QString, QButtonGroup*> m_choices;
    QWidget* m_topRow = nullptr;
    QToolButton *m_editButton = nullptr, *m_refreshButton = nullptr, *m_cancelButton = nullptr,
                *m_saveButton = nullptr, *m_closeButton = nullptr, *m_help = nullptr;
};

// "App_Cash.txt" of the application folder: the port digit, "0" when the file is missing.
QString readCashPort(const QString& appPath);
// Writes the file whole or not at all; false (with the reason) when it cannot be written.
bool writeTextFileWhole(const QString& path, const QString& text, QString* error = nullptr);
// The item a stored choice selects: its digit when it is one within the items, else -1.
int choiceIndex(const QString& stored, int itemCount, int firstItemValue = 0);
// What a save writes for a choice: the chosen digit; with nothing chosen, a stored value that
// is not a digit goes back unchanged; std::nullopt when nothing can be written.
// keepUnlisted: a stored digit that names no item goes back unchanged as well.
std::optional<QString> choiceValue(int chosen, const QString& stored, int firstItemValue = 0,
                                   bool keepUnlisted = false);

} // namespace tamra::settingswindow
