#pragma once
// Every message box, yes/no question and input box of the system goes through here,
// so tests can answer them and read what was shown.
#include <QString>
#include <optional>

class QWidget;

namespace tamra::ui {

enum class Icon { Information, Warning, Critical, Question };
enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct Message {
    Icon icon = Icon::Information;
    Buttons buttons = Buttons::Ok;
    QString title;
    QString text;
    bool defaultNo = false; // a Yes/No question whose Enter answers No
};

// The handler decides how a message reaches the user. The default one shows Qt dialogs.
class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    virtual Answer show(const Message& message, QWidget* parent) = 0;
    // std::nullopt when the user cancels.
    virtual std::optional<QString> input(const QString& title, const QString& prompt, const QString& initial,
                                         QWidget* parent) = 0;
};

// Installs a handler (nullptr restores the dialogs). The caller keeps ownership.
void setMessageHandler(MessageHandler* handler);
MessageHandler* messageHandler();

Answer show(const Message& message, QWidget* parent = nullptr);

// Convenience forms. The title defaults to the application name.
void info(const QString& text, QWidget* parent = nullptr, const QString& title = {});
void warning(const QString& text, QWidget* parent = nullptr, const QString& title = {});
void error(const QString& text, QWidget* parent = nullptr, const QString& title = {});
bool askYesNo(const QString& text, QWidget* parent = nullptr, const QString& title = {});
// As askYesNo, for a step that cannot be undone: No is the default answer.
bool askYesNoDefaultNo(const QString& text, QWidget* parent = nullptr, const QString& title = {});
Answer askYesNoCancel(const QString& text, QWidget* parent = nullptr, const QString& title = {});
bool askOkCancel(const QString& text, QWidget* parent = nullptr, const QString& title = {});
std::optional<QString> inputText(const QString& title, const QString& prompt, const QString& initial = {},
                                 QWidget* parent = nullptr);

} // namespace tamra::ui
