/*
 * Carries the life of a document window and the behaviour its fields have in common. Construction
 * opens a connection from the shared settings; the first show raises the open flag and then runs
 * the window's own activation under the exception guard; closing lowers the flag again. Text boxes
 * carry their limits as properties, which the change handler and the display of stored texts both
 * use. Failures end in a single message, chosen by their kind.
 */
#include "documentwindow.h"

#include "platform/messages.h"
#include "platform/textentry.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTableWidget>

namespace tamra::frames {

namespace {

const char* const kLockMessage =
    "ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ";

// How many characters a text box may hold now: its limit, or more while it shows a longer
// stored text.
const char* const kBoxLimit = "tamraCharacterLimit";
const char* const kBoxAllowed = "tamraCharactersAllowed";

// A click must place the cursor, and a closing popup or a reactivated window only hands the focus
// back to a field already in use; selecting the text then would let the next key wipe it.
bool keyboardOrProgram(Qt::FocusReason why) {
    return why != Qt::MouseFocusReason && why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason;
}

} // namespace

QSize FieldEdit::sizeHint() const {
    return {m_width, QLineEdit::sizeHint().height()};
}

QSize FieldEdit::minimumSizeHint() const {
    // Lets a layout squeeze a wide entry down to 40, while one designed narrower keeps its own
    // width: 200 gives 40, 30 gives 30.
    return {std::min(m_width, 40), QLineEdit::minimumSizeHint().height()};
}

void FieldEdit::focusInEvent(QFocusEvent* e) {
    // After the line edit has placed its cursor: left as it is, the cursor would stand past the
    // mask and the digits typed next would be lost.
    QLineEdit::focusInEvent(e);
    if (!inputMask().isEmpty() && keyboardOrProgram(e->reason()))
        selectAll();
}

QString lockMessageText() {
    return QString::fromUtf8(kLockMessage);
}

// The key lives in the item of column 0, so that item must be set first; without it nothing is
// stored and rowKey() reads 0.
void setRowKey(QTableWidget* grid, int row, qlonglong key) {
    if (QTableWidgetItem* item = grid->item(row, 0))
        item->setData(Qt::UserRole, key);
}

qlonglong rowKey(const QTableWidget* grid, int row) {
    const QTableWidgetItem* item = row >= 0 ? grid->item(row, 0) : nullptr;
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

qlonglong currentRowKey(const QTableWidget* grid) {
    return grid->rowCount() > 0 ? rowKey(grid, grid->currentRow()) : 0;
}

QTableView* listView(QWidget* parent, const char* name) {
    auto* v = new QTableView(parent);
    v->setObjectName(QString::fromLatin1(name));
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->hide();
    v->verticalHeader()->setDefaultSectionSize(22);
    v->horizontalHeader()->setStretchLastSection(true);
    return v;
}

void selectRow(QTableView* view, int row) {
    if (row < 0)
        return;
    // The view must have its model by now, since it is used without a test.
    const QModelIndex i = view->model()->index(row, 0);
    view->setCurrentIndex(i);
    view->scrollTo(i, QAbstractItemView::PositionAtTop);
}

DocumentWindow::DocumentWindow(const char* objectName, bool SharedState::*openFlag, tamra::ui::Placement placement,
                               QPoint offset, QWidget* parent)
    : QWidget(parent), m_openFlag(openFlag), m_placement(placement), m_offset(offset) {
    setObjectName(QString::fromLatin1(objectName));
    // Closing deletes the window, so it must be created with new and not be used after it has
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    const SharedState& s = shared();
    m_db = std::make_unique<tamra::db::Connection>(s.DbConnectionString, tamra::db::kindFromText(s.DbDialect));
}

DocumentWindow::~DocumentWindow() {
    // Covers a window destroyed while still showing, when no close event has lowered the flag. A
    // closed window is already hidden, and by the time it is deleted the flag may belong to a
    // newly opened one.
    if (m_activated && isVisible())
        shared().*m_openFlag = false;
    // Widgets emit while ~QWidget hides them: nothing may reach this half-destroyed window.
    for (QObject* o : findChildren<QObject*>())
        o->removeEventFilter(this);
    for (QObject* o : findChildren<QObject*>())
        disconnect(o, nullptr, this, nullptr);
}

void DocumentWindow::placeWindow() {
    tamra::ui::place(this, m_placement, m_offset);
}

void DocumentWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (m_activated)
        return;
    // Set before the activation runs, because show events can come again, even while a message box
    // opened by the activation is up.
    m_activated = true;
    shared().*m_openFlag = true;
    guarded([this] { firstActivation(); });
}

void DocumentWindow::closeEvent(QCloseEvent* e) {
    // The flag falls at once, so a window that may refuse to close must decide that before calling
    // this.
    shared().*m_openFlag = false;
    QWidget::closeEvent(e);
}

void DocumentWindow::applyButtonStates(std::span<const ButtonState> table, bool browsing) {
    for (const ButtonState& s : table)
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(s.name)))
            w->setEnabled(browsing ? s.browse : s.entry);
}

void DocumentWindow::selectWholeOnFocus(QWidget* field, const QFocusEvent* e) {
    // What is typed next replaces the text rather than being added to it: a quantity "1" typed
    // over with "2" is 2, not 12. A click places the cursor.
    if (auto* edit = qobject_cast<QLineEdit*>(field); edit && edit->inputMask().isEmpty() &&
                                                      keyboardOrProgram(e->reason()))
        edit->selectAll();
}

bool DocumentWindow::leavesField(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

void DocumentWindow::markCurrent(QWidget* field, bool current) {
    // An empty sheet removes whatever style sheet the field had, so a field marked this way cannot
    // keep one of its own.
    field->setStyleSheet(current ? QStringLiteral("background: yellow;") : QString());
}

bool DocumentWindow::followEnterChain(const QWidget* field, std::span<const EnterStep> chain) {
    for (const EnterStep& s : chain)
        if (field->objectName() == QLatin1String(s.from)) {
            if (auto* next = findChild<QWidget*>(QString::fromLatin1(s.to)))
                next->setFocus(Qt::OtherFocusReason);
            // The step counts as taken even when the target does not exist, so the caller does not
            // treat Enter as unhandled.
            return true;
        }
    return false;
}

void DocumentWindow::limitTexts(std::span<const TextLimit> limits) {
    for (const TextLimit& l : limits) {
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(l.name));
        // An editable drop-down is limited through its inner line edit. A name that finds no
        // widget gives null in each cast and is skipped.
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
            tamra::ui::limitCharacters(combo->lineEdit(), l.characters);
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            tamra::ui::limitCharacters(edit, l.characters);
        else if (auto* box = qobject_cast<QPlainTextEdit*>(w))
            limitText(box, l.characters);
    }
    // Every other entry takes its width in characters.
    tamra::ui::limitEntries(this);
}

// Call it once for each box, as every call connects another handler. With a limit of 10 and a
// stored text of 15, the box allows 15; cut down to 12 it allows 12, and cut down to 8 it allows
// 10 again.
void DocumentWindow::limitText(QPlainTextEdit* box, int characters) {
    box->setProperty(kBoxLimit, characters);
    box->setProperty(kBoxAllowed, characters);
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box] {
        const QString text = box->toPlainText();
        const int n = tamra::ui::characterCount(text);
        const int allowed = box->property(kBoxAllowed).toInt();
        if (n <= allowed) {
            // A stored text shortened by editing may grow again up to its new length only.
            box->setProperty(kBoxAllowed, std::max(box->property(kBoxLimit).toInt(), n));
            return;
        }
        // What was just typed or pasted, before the cursor, is cut so that the text fits.
        QTextCursor cursor = box->textCursor();
        const int end = cursor.position();
        QString before = text.left(end);
        const QString after = text.mid(end);
        // The text after the cursor has first claim on the room. With 10 allowed, "XYZW" pasted
        // after "abc" in "abcdefgh" leaves 10 - 5 = 5 for the front: "abcXY" + "defgh", cursor
        // after "Y".
        const int keep = std::max(0, allowed - tamra::ui::characterCount(after));
        before = tamra::ui::firstCharacters(before, keep);
        // Setting the text would otherwise emit textChanged and enter this handler again; other
        // listeners do not hear of the cut either.
        const QSignalBlocker block(box);
        // Nothing before the cursor to cut: the end goes.
        box->setPlainText(tamra::ui::firstCharacters(before + after, allowed));
        cursor = box->textCursor();
        cursor.setPosition(int(before.size()));
        box->setTextCursor(cursor);
    });
}

void DocumentWindow::showText(QLineEdit* field, const QString& text) {
    tamra::ui::showWhole(field, text);
}

void DocumentWindow::showText(QPlainTextEdit* box, const QString& text) {
    const QVariant limit = box->property(kBoxLimit);
    // The allowance must rise before the text is set, because setting it runs the change handler,
    // which would cut a long stored text. A box without a limit has no such property and needs no
    // allowance.
    if (limit.isValid())
        box->setProperty(kBoxAllowed, std::max(limit.toInt(), tamra::ui::characterCount(text)));
    box->setPlainText(text);
}

QWidget* DocumentWindow::fieldWithNul(const QWidget* within) const {
    const QWidget* root = within ? within : this;
    // Line edits are searched before text boxes, so the first hit is not necessarily the topmost
    // on screen. For a drop-down the combo box is returned rather than its inner edit.
    for (QLineEdit* e : root->findChildren<QLineEdit*>())
        if (e->text().contains(QChar(0)))
            return qobject_cast<QComboBox*>(e->parentWidget()) ? e->parentWidget() : e;
    for (QPlainTextEdit* b : root->findChildren<QPlainTextEdit*>())
        if (b->toPlainText().contains(QChar(0)))
            return b;
    return nullptr;
}

// A true result means the user has been told and the caller must stop saving.
bool DocumentWindow::refuseNul(const QString& message, const QWidget* within) {
    QWidget* field = fieldWithNul(within);
    if (!field)
        return false;
    tamra::ui::info(message, this);
    field->setFocus(Qt::OtherFocusReason);
    return true;
}

void DocumentWindow::setLinePanelOpen(QWidget* panel, QTableWidget* grid, QWidget* toolbar, bool open,
                                      bool gridGivesWay) {
    if (open)
        panel->raise();
    if (gridGivesWay && open)
        grid->hide(); // before the panel shows, so the window never grows past its height
    panel->setVisible(open);
    // On closing the order is reversed: the panel goes before the grid returns, so the two never
    // claim height together.
    if (gridGivesWay && !open)
        grid->show();
    grid->setEnabled(!open);
    toolbar->setEnabled(!open);
}

void DocumentWindow::lockMessage() {
    tamra::ui::info(lockMessageText(), this);
}

void DocumentWindow::failure(const tamra::db::DbError& e) {
    if (e.failure() == tamra::db::Failure::Locked) {
        lockMessage();
        return;
    }
    const QString reason = tamra::db::failureText(e.failure());
    // A failure kind without a text of its own falls back to the window's message, which is empty
    // until setFailureMessage() has been called.
    tamra::ui::error(reason.isEmpty() ? m_failureMessage : reason, this);
}

// Reached from guarded() for standard exceptions other than database errors; their own text is not
// shown.
void DocumentWindow::failedUnexpectedly() {
    tamra::ui::error(m_failureMessage, this);
}

} // namespace tamra::frames
