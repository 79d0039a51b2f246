#include "textentry.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QValidator>

namespace tamra::ui {

int characterCount(const QString& text) {
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++n)
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    return n;
}

QString firstCharacters(const QString& text, int n) {
    qsizetype i = 0;
    for (int count = 0; i < text.size() && count < n; ++i, ++count)
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    return text.left(i);
}

namespace {

// A validator that cuts what was just inserted (the characters before the cursor) so that the
// text grows no further than the limit; a text already longer may shrink but not grow.
class CharacterLimit final : public QValidator {
public:
    CharacterLimit(QLineEdit* edit, int limit) : QValidator(edit), m_limit(limit), m_previous(edit->text()) {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { m_previous = t; });
    }

    int limit() const { return m_limit; }

    State validate(QString& input, int& pos) const override {
        const State cut = limited(input, pos);
        return holdsNul(input) ? Intermediate : cut;
    }

private:
    State limited(QString& input, int& pos) const {
        const int n = characterCount(input);
        const int allowed = std::max(m_limit, characterCount(m_previous));
        if (n <= allowed)
            return Acceptable;
        int excess = n - allowed;
        qsizetype end = std::clamp<qsizetype>(pos, 0, input.size());
        qsizetype start = end;
        while (excess > 0 && start > 0) {
            --start;
            if (input.at(start).isLowSurrogate() && start > 0 && input.at(start - 1).isHighSurrogate())
                --start;
            --excess;
        }
        input.remove(start, end - start);
        pos = int(start);
        if (excess > 0) // nothing before the cursor to cut: the end goes
            input = firstCharacters(input, allowed);
        return Acceptable;
    }

    int m_limit;
    QString m_previous;
};

} // namespace

void limitCharacters(QLineEdit* edit, int n) {
    edit->setMaxLength(32767);
    edit->setValidator(new CharacterLimit(edit, n));
}

namespace {
bool ownedByABox(const QLineEdit* e) {
    return qobject_cast<QAbstractSpinBox*>(e->parentWidget()) != nullptr;
}
} // namespace

void limitEntries(QWidget* window) {
    // An entry given no width holds as many characters as its UTF-16 ceiling has room for, any
    // character taking at most two units.
    const int unbounded = QLineEdit().maxLength() / 2;
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (!ownedByABox(e) && !e->validator() && e->inputMask().isEmpty())
            limitCharacters(e, std::min(e->maxLength(), unbounded));
}

void showWhole(QLineEdit* edit, const QString& text) {
    const QValidator* limit = edit->validator();
    edit->setValidator(nullptr); // QLineEdit validates set texts too
    edit->setText(text);
    edit->setValidator(limit);
}

int characterLimit(const QLineEdit* edit) {
    const auto* limit = dynamic_cast<const CharacterLimit*>(edit->validator());
    return limit ? limit->limit() : 0;
}

bool holdsNul(const QString& text) {
    return text.contains(QChar(0));
}

QLineEdit* entryHoldingNul(const QWidget* window) {
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        if (!ownedByABox(e) && holdsNul(e->text()))
            return e;
    }
    return nullptr;
}

bool leavesFieldWithin(const QWidget* window, const QWidget* field, const QEvent* focusOut) {
    const auto* e = static_cast<const QFocusEvent*>(focusOut);
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return false;
    // The focus has already moved when the field hears of it: to nothing, when a deactivated
    // sub-window clears it, or to a control of another window, such as a message box.
    const QWidget* now = QApplication::focusWidget();
    return now && now != field && window->isAncestorOf(now);
}

} // namespace tamra::ui
