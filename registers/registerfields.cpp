// The register window's entry fields: the credit-term list and reading, writing and locking
// the fields.
#include "registerwindow.h"

#include "platform/textentry.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tamra::registers {

// ---------------------------------------------------------------------------------------------

TermComboBox::TermComboBox(QWidget* parent) : QComboBox(parent) {
    // Being editable gives the box the line edit that setReadOnly locks, and lets it show a text
    // that is not in its list. NoInsert keeps typed texts from being added to that list.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
}

// QComboBox has no read-only state of its own. The line edit is locked here, and the flag makes
// the mouse, key and wheel handlers below drop their events, since those could still change the
// choice.
void TermComboBox::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    if (lineEdit())
        lineEdit()->setReadOnly(readOnly);
}

void TermComboBox::showPopup() {
    QComboBox::showPopup();
    // Records whether a list really came up, so that hidePopup can tell a real closing from a call
    // with nothing open.
    m_popupOpen = view() && view()->isVisible();
}

void TermComboBox::hidePopup() {
    QComboBox::hidePopup();
    if (!m_popupOpen)
        return;
    // Cleared before the signal, so a slot that leads to hidePopup again does not emit popupClosed
    // a second time.
    m_popupOpen = false;
    emit popupClosed();
}

void TermComboBox::mousePressEvent(QMouseEvent* e) {
    if (!m_readOnly)
        QComboBox::mousePressEvent(e);
}

void TermComboBox::keyPressEvent(QKeyEvent* e) {
    if (!m_readOnly)
        QComboBox::keyPressEvent(e);
}

// Without this, turning the wheel over a locked field would step to another entry.
void TermComboBox::wheelEvent(QWheelEvent* e) {
    if (!m_readOnly)
        QComboBox::wheelEvent(e);
}

// ---------------------------------------------------------------------------------------------
// Fields.

QWidget* RegisterWindow::field(const char* objectName) const {
    const int i = fieldIndex(objectName);
    return i < 0 ? nullptr : m_fields[i];
}

// The index serves both m_def.fields and m_fields, which must therefore stay in the same order. An
// unknown name gives -1, which field and fieldText turn into nullptr and an empty text.
int RegisterWindow::fieldIndex(const char* objectName) const {
    for (size_t i = 0; i < m_def.fields.size(); ++i)
        if (qstrcmp(m_def.fields[i].objectName, objectName) == 0)
            return int(i);
    return -1;
}

QString RegisterWindow::fieldText(const char* objectName) const {
    const int i = fieldIndex(objectName);
    return i < 0 ? QString() : fieldTextAt(i);
}

// The index is not checked, so the caller must pass a valid one. A widget of none of the three
// kinds reads as empty.
QString RegisterWindow::fieldTextAt(int index) const {
    QWidget* w = m_fields[index];
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return m->toPlainText();
    return {};
}

void RegisterWindow::setFieldText(int index, const QString& text) {
    QWidget* w = m_fields[index];
    if (auto* e = qobject_cast<QLineEdit*>(w))
        tamra::ui::showWhole(e, text);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setEditText(text);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setPlainText(text);
}

void RegisterWindow::setFieldsReadOnly(bool readOnly) {
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (m_def.fields[i].hidden)
            continue;
        QWidget* w = m_fields[i];
        // Only the first field, the code, can escape the lock: with codeAlwaysEditable set, index
        // 0 stays open while the others are locked.
        const bool locked = readOnly && !(i == 0 && m_def.codeAlwaysEditable);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(locked);
        else if (auto* c = qobject_cast<TermComboBox*>(w))
            c->setReadOnly(locked);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            m->setReadOnly(locked);
    }
}

} // namespace tamra::registers
