#include "textentry.h"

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

    State validate(QString& input, int& pos) const override {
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

private:
    int m_limit;
    QString m_previous;
};

} // namespace

void limitCharacters(QLineEdit* edit, int n) {
    edit->setMaxLength(32767);
    edit->setValidator(new CharacterLimit(edit, n));
}

void showWhole(QLineEdit* edit, const QString& text) {
    const QValidator* limit = edit->validator();
    edit->setValidator(nullptr); // QLineEdit validates set texts too
    edit->setText(text);
    edit->setValidator(limit);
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
