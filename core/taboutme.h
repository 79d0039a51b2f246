#pragma once
// The about box: title and version, the database kind, the local IPv4 addresses, the text
// file of the installation and a link to a web page that reports the public address.
#include <QStringList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace tamra {

// The computer's IPv4 addresses in dotted form, in the order the host-name lookup gives them.
QStringList LocalIpAddresses();
// "IP " and every address followed by a line break.
QString ipLabelText(const QStringList& addresses);
// The database label of a DbDialect; empty for an unknown kind.
QString databaseLabel(const QString& dbDialect);

// The address behind "Public IP Address": the first line of AppPath + "App_PublicIp.txt" when it
// holds an http or https address, else DefaultPublicIpAddress.
inline const QString PublicIpFile = QStringLiteral("App_PublicIp.txt");
inline const QString DefaultPublicIpAddress = QStringLiteral("https://api.ipify.org/");
QString publicIpAddressPage(const QString& appPath);

class TAboutMe : public QWidget {
    Q_OBJECT
public:
    explicit TAboutMe(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void CloseImageClick();
    void PublicIpClick();

private:
    void FormCreate();

    QPlainTextEdit* m_text = nullptr;
    QLabel* m_database = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_ip = nullptr;
    QLabel* m_publicIp = nullptr;
};

} // namespace tamra
