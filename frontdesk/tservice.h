#pragma once
// The front-desk main window: the start-up of the program, the login by the front-desk right
// and the buttons that open the repair job form, the repair history and the repair print
// settings.
#include "frontdesk/frontdeskrules.h"
#include "platform/db.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tamra::frontdesk {

// How the window creates the windows it opens; each returns the window unshown (nullptr when
// it is not available). The program gives the real windows, tests may give others.
struct Openers {
    std::function<QWidget*()> jobForm, narrowJobForm, history, printSettings;
};
// The windows of the repair service that the front-desk program carries.
Openers serviceOpeners();

class Tservice : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString workingFolder; // where "app_path.txt" is; empty: the current folder
    };
    explicit Tservice(Openers openers, const Options& options);
    explicit Tservice(Openers openers = serviceOpeners());
    ~Tservice() override;

    // The settings could not be read: the program ends once the window is created.
    bool terminateRequested() const { return m_terminate; }
    Skin skin() const { return m_skin; }
    void ApplySkin(const QString& code);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Edit1KeyPress();
    void Edit2KeyPress();
    void Button7Click();
    void Button4Click();
    void Button2Click();
    void Button3Click();
    void Button1Click();
    void Image3Click();

private:
    void FormCreate(const Options& options);
    void buildWidgets();
    void setWorkButtons(bool enabled);
    void openJobForm(const std::function<QWidget*()>& create, bool open);
    void showOpened(QWidget* w, std::optional<QPoint> at = std::nullopt);
    bool FormClose();

    Openers m_openers;
    std::unique_ptr<tamra::db::Connection> m_db; // Database1
    Skin m_skin;
    bool m_terminate = false;
    bool m_closing = false;
    QString m_workingFolder;

    QLabel* Image3 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    QPushButton *Button7 = nullptr, *Button4 = nullptr, *Button2 = nullptr, *Button3 = nullptr,
                *Button1 = nullptr;
    QLabel *Label4 = nullptr, *Label3 = nullptr;
};

} // namespace tamra::frontdesk
