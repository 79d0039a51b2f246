#pragma once
// The frame a document window stands on (a repair job, a sale, a purchase): its own connection,
// the first activation once, the open flag of the shared state, its placement, the form state,
// the button states of browsing and entry, the rules of its fields (selected whole when the
// keyboard enters them, the yellow current field, the Enter chain, character limits, no NUL,
// stored texts shown whole), the search lists, the line panel over the grid of lines, the lock
// message, and slots from which no database error escapes.
//
// The frame knows no document: each window keeps its values in one record and says in its own
// handlers how it shows and saves them.
#include "core/sharedstate.h"
#include "platform/db.h"
#include "platform/placement.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class QFocusEvent;
class QPlainTextEdit;
class QTableView;
class QTableWidget;

namespace tamra::frames {

// Which controls browsing and entry enable, by object name.
struct ButtonState {
    const char* name;
    bool browse;
    bool entry;
};

// One step of the Enter chain: Enter in the control named `from` moves the focus to `to`.
struct EnterStep {
    const char* from;
    const char* to;
};

// The widest text a field takes, in characters (its column's width).
struct TextLimit {
    const char* name;
    int characters;
};

// An entry whose preferred width is given, so that the window's natural size is the design's.
// A date or time typed into its mask is selected whole when the keyboard or the program enters
// it, so that the digits typed next replace it.
class FieldEdit : public QLineEdit {
public:
    FieldEdit(QWidget* parent, int width) : QLineEdit(parent), m_width(width) {}
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    int m_width;
};

// The lock message of every document window.
QString lockMessageText();

// The key a grid row carries (its line's `auto`), 0 for none.
void setRowKey(QTableWidget* grid, int row, qlonglong key);
qlonglong rowKey(const QTableWidget* grid, int row);
// The key of the grid's current row; 0 when no row is current.
qlonglong currentRowKey(const QTableWidget* grid);

// A search list: whole rows, one selected, read only.
QTableView* listView(QWidget* parent, const char* name);
// Makes the row current and scrolls it to the top (nothing for -1).
void selectRow(QTableView* view, int row);

class DocumentWindow : public QWidget {
    Q_OBJECT
public:
    ~DocumentWindow() override;

    // The form states.
    static inline const QString Normal = QStringLiteral("normal");
    static inline const QString Adding = QStringLiteral("add");
    static inline const QString Editing = QStringLiteral("edit");
    static inline const QString Deleting = QStringLiteral("Delete");

protected:
    // A window of that name that sets the open flag while it is open, placed by the word (and
    // the offset of a corner placement).
    DocumentWindow(const char* objectName, bool SharedState::*openFlag, tamra::ui::Placement placement,
                   QPoint offset, QWidget* parent);

    // The first activation (the window shown for the first time), after the open flag is set.
    virtual void firstActivation() {}
    // Gives the window its placement word; called once its layout is built.
    void placeWindow();

    bool browsing() const { return FormState == Normal; }
    bool entering() const { return FormState == Adding || FormState == Editing; }

    // Enables the named controls for browsing or for entry.
    void applyButtonStates(std::span<const ButtonState> table, bool browsing);

    // Field rules, for the window's event filter. A text field the keyboard or the program
    // enters is selected whole (a mask's field does so itself).
    static void selectWholeOnFocus(QWidget* field, const QFocusEvent* e);
    // Whether a focus-out is a leaving of the field: a drop-down or another window taking the
    // focus is not.
    static bool leavesField(const QFocusEvent* e);
    // The current field shows yellow while it has the focus.
    static void markCurrent(QWidget* field, bool current);
    // Moves the focus along the chain; false when the field has no step.
    bool followEnterChain(const QWidget* field, std::span<const EnterStep> chain);

    // Limits the named text fields (entries, drop-down texts, text boxes) to their characters,
    // and every other entry to its width.
    void limitTexts(std::span<const TextLimit> limits);
    static void limitText(QPlainTextEdit* box, int characters);
    // A stored text shown as it is, past the field's limit: editing may shorten it, never cut it.
    static void showText(QLineEdit* field, const QString& text);
    static void showText(QPlainTextEdit* box, const QString& text);
    // The first text field of the window (or under `within`) holding a NUL, which would cut its
    // text short on its way to the database; nullptr when none does.
    QWidget* fieldWithNul(const QWidget* within = nullptr) const;
    // Refuses a save whose fields hold a NUL: the message, the focus on the field, true.
    bool refuseNul(const QString& message, const QWidget* within = nullptr);

    // The line panel: opened over the grid of lines, the grid and the toolbar disabled while it
    // is open; closed back to the header.
    // A panel laid out below the grid (not over it) takes the grid's room while it is open, so the
    // window keeps the height it opened with: gridGivesWay hides the grid meanwhile.
    void setLinePanelOpen(QWidget* panel, QTableWidget* grid, QWidget* toolbar, bool open, bool gridGivesWay = false);

    void lockMessage();
    // The window's failure message for a database error: the lock message for a lock wait given
    // up, the plain reason of a lost server, otherwise the window's own message; never the
    // database's text.
    void failure(const tamra::db::DbError& e);
    void setFailureMessage(const QString& text) { m_failureMessage = text; }

    // Runs a handler so that no exception leaves it.
    template <class F>
    void guarded(F&& f) {
        try {
            f();
        } catch (const tamra::db::DbError& e) {
            failure(e);
        } catch (const std::exception&) {
            failedUnexpectedly();
        }
    }
    // A slot for connect() that runs the handler guarded.
    template <class W, class... A>
    auto guard(void (W::*slot)(A...)) {
        return [this, slot](A... a) { guarded([&] { (static_cast<W*>(this)->*slot)(a...); }); };
    }

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

    QString FormState = Normal;
    std::unique_ptr<tamra::db::Connection> m_db;

private:
    void failedUnexpectedly();

    bool SharedState::*m_openFlag;
    tamra::ui::Placement m_placement;
    QPoint m_offset;
    bool m_activated = false;
    QString m_failureMessage;
};

} // namespace tamra::frames
