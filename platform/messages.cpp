/*
 * Sends message boxes, questions and text prompts to one replaceable handler. The convenience
 * forms build a Message, fill in an empty title and call show(), which passes it to the handler
 * that messageHandler() returns: the installed one, or the built-in Qt dialogs when none is set.
 * The answer travels back the same way, and the yes/no and ok/cancel forms narrow it to a bool.
 * The handler pointer is shared and not owned here, so an installed object must stay alive until
 * another one, or nullptr, replaces it.
 */
#include "messages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QSpacerItem>

namespace tamra::ui {
namespace {

// Each call builds its own dialog and blocks until the user closes it. Nothing is kept between
// calls, so one instance serves them all.
class DialogHandler final : public MessageHandler {
public:
    Answer show(const Message& m, QWidget* parent) override {
        QMessageBox box(parent);
        box.setWindowTitle(m.title);
        box.setText(m.text);
        switch (m.icon) {
        case Icon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case Icon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case Icon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case Icon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        }
        // The buttons set here decide what exec() can return, so a new Buttons value needs a case
        // here and a look at the mapping after exec().
        switch (m.buttons) {
        case Buttons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case Buttons::YesNo:
            // Qt takes a lone No button as the escape button, so closing this box with Escape
            // answers No; with a Cancel button present, Escape answers Cancel.
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            if (m.defaultNo)
                box.setDefaultButton(QMessageBox::No);
            break;
        case Buttons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case Buttons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        }
        // A short message makes a narrow box, whose title the window manager would cut short:
        // the box is kept wide enough for its title, the title bar's buttons and the icon.
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
            QFont bold = box.font();
            bold.setBold(true);
            const int width = QFontMetrics(bold).horizontalAdvance(m.title) + 120;
            // The spacer fills a new bottom row across all columns, so its width widens the whole
            // grid while its height of 0 adds no space. The layout fixes the box's size, so a
            // plain resize would not last. The grid owns the spacer.
            grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                          grid->rowCount(), 0, 1, grid->columnCount());
        }
        switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        default:
            // Ok lands here too. An OkCancel box that ended without a clicked button counts as
            // Cancel, so dismissing it does not confirm anything.
            return m.buttons == Buttons::OkCancel && box.clickedButton() == nullptr ? Answer::Cancel
                                                                                    : Answer::Ok;
        }
    }

    std::optional<QString> input(const QString& title, const QString& prompt, const QString& initial,
                                 QWidget* parent) override {
        bool ok = false;
        const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, initial, &ok);
        // The flag, not the text, tells a cancel: an empty text that was accepted is returned as
        // an empty string.
        if (!ok)
            return std::nullopt;
        return text;
    }
};

DialogHandler& dialogs() {
    static DialogHandler handler;
    return handler;
}

MessageHandler* current = nullptr;

QString titleOr(const QString& title) {
    return title.isEmpty() ? QApplication::applicationName() : title;
}

} // namespace

void setMessageHandler(MessageHandler* handler) {
    current = handler;
}
MessageHandler* messageHandler() {
    return current ? current : &dialogs();
}

// Hands the title on as it is; the convenience forms have already replaced an empty one.
Answer show(const Message& message, QWidget* parent) {
    return messageHandler()->show(message, parent);
}

void info(const QString& text, QWidget* parent, const QString& title) {
    show({Icon::Information, Buttons::Ok, titleOr(title), text}, parent);
}

void warning(const QString& text, QWidget* parent, const QString& title) {
    show({Icon::Warning, Buttons::Ok, titleOr(title), text}, parent);
}

void error(const QString& text, QWidget* parent, const QString& title) {
    show({Icon::Critical, Buttons::Ok, titleOr(title), text}, parent);
}

// Any answer but Yes gives false, also when an installed handler returns Ok or Cancel.
bool askYesNo(const QString& text, QWidget* parent, const QString& title) {
    return show({Icon::Question, Buttons::YesNo, titleOr(title), text}, parent) == Answer::Yes;
}

bool askYesNoDefaultNo(const QString& text, QWidget* parent, const QString& title) {
    Message m{Icon::Question, Buttons::YesNo, titleOr(title), text};
    m.defaultNo = true;
    return show(m, parent) == Answer::Yes;
}

Answer askYesNoCancel(const QString& text, QWidget* parent, const QString& title) {
    return show({Icon::Question, Buttons::YesNoCancel, titleOr(title), text}, parent);
}

bool askOkCancel(const QString& text, QWidget* parent, const QString& title) {
    return show({Icon::Question, Buttons::OkCancel, titleOr(title), text}, parent) == Answer::Ok;
}

std::optional<QString> inputText(const QString& title, const QString& prompt, const QString& initial,
                                 QWidget* parent) {
    return messageHandler()->input(titleOr(title), prompt, initial, parent);
}

} // namespace tamra::ui
