#include "taboutme.h"

#include "core/links.h"
#include "core/sharedstate.h"
#include "core/startup.h"
#include "platform/codepage.h"
#include "platform/messages.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QHostInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStringDecoder>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tamra {
namespace {

const QString TextFile = QStringLiteral("tamraservice50LC.txt");
const QString LinkGray = QStringLiteral("color: gray; text-decoration: underline;");
const QString LinkBlack = QStringLiteral("color: black; text-decoration: underline;");

// The installation's text files are UTF-8 or, from older installations, Windows-874.
QString decodeText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? tamra::codepage::fromWindows874(bytes) : text;
}

} // namespace

QStringList LocalIpAddresses() {
    QStringList out;
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName().left(64));
    if (info.error() != QHostInfo::NoError)
        return out;
    for (const QHostAddress& a : info.addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            out << a.toString();
    return out;
}

QString ipLabelText(const QStringList& addresses) {
    QString text = QStringLiteral("IP ");
    for (const QString& a : addresses)
        text += a + QLatin1Char('\n');
    return text;
}

QString databaseLabel(const QString& dbDialect) {
    if (dbDialect == QLatin1String("1"))
        return QStringLiteral("MySQL / MariaDB");
    if (dbDialect == QLatin1String("2"))
        return QStringLiteral("Database : MSSQL");
    if (dbDialect == QLatin1String("3"))
        return QStringLiteral("Database : SqLITE");
    if (dbDialect == QLatin1String("4"))
        return QStringLiteral("Database : PostgreSQL");
    return {};
}

QString publicIpAddressPage(const QString& appPath) {
    QFile f(appPath + PublicIpFile);
    if (f.open(QIODevice::ReadOnly)) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        const QUrl url(line, QUrl::StrictMode);
        if (url.isValid() &&
            (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
            !url.host().isEmpty())
            return line;
    }
    return DefaultPublicIpAddress;
}

TAboutMe::TAboutMe(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("AboutMe"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lblTitle"));
    QFont big = m_title->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    m_title->setFont(big);
    m_subtitle = new QLabel(this);
    m_subtitle->setObjectName(QStringLiteral("lblSubtitle"));
    m_version = new QLabel(this);
    m_version->setObjectName(QStringLiteral("lblVersion"));
    m_database = new QLabel(this);
    m_database->setObjectName(QStringLiteral("lblDatabase"));
    for (QLabel* l : {m_title, m_subtitle, m_version, m_database})
        titles->addWidget(l);
    top->addLayout(titles, 1);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("imgClose"));
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setToolTip(QStringLiteral("เลิก... ครับ"));
    close->setAutoRaise(true);
    top->addWidget(close, 0, Qt::AlignTop | Qt::AlignRight);
    v->addLayout(top);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("memoText"));
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    v->addWidget(m_text, 1);

    m_ip = new QLabel(this);
    m_ip->setObjectName(QStringLiteral("lblIp"));
    v->addWidget(m_ip);
    m_publicIp = new QLabel(QStringLiteral("Public IP Address"), this);
    m_publicIp->setObjectName(QStringLiteral("lblPublicIp"));
    m_publicIp->setStyleSheet(LinkGray);
    m_publicIp->setCursor(Qt::PointingHandCursor);
    m_publicIp->installEventFilter(this);
    v->addWidget(m_publicIp);

    connect(close, &QToolButton::clicked, this, &TAboutMe::CloseImageClick);
    resize(520, 420);
    // Centred on the desktop it opens on.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    FormCreate();
}

void TAboutMe::FormCreate() {
    const QString path = shared().AppPath + TextFile;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        tamra::ui::error(startup::cannotOpenMessage(path, f.errorString()), this);
        return;
    }
    m_text->setPlainText(decodeText(f.readAll()));
    m_database->setText(databaseLabel(shared().DbDialect));
    setWindowTitle(QStringLiteral("Quillex"));
    m_title->setText(QStringLiteral("Ostra TamraSERVICE"));
    m_subtitle->setText(QStringLiteral("โปรแกรมบริหารงานซ่อม - บริการ และงานขาย"));
    m_version->setText(QStringLiteral("VER 5.58"));
    m_ip->setText(ipLabelText(LocalIpAddresses()));
}

bool TAboutMe::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_publicIp) {
        switch (event->type()) {
        case QEvent::Enter:
            m_publicIp->setStyleSheet(LinkBlack);
            break;
        case QEvent::Leave:
            m_publicIp->setStyleSheet(LinkGray);
            break;
        case QEvent::MouseButtonRelease:
            PublicIpClick();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TAboutMe::CloseImageClick() {
    close();
}

void TAboutMe::PublicIpClick() {
    tamra::links::openAddress(QUrl(publicIpAddressPage(shared().AppPath)), this);
}

} // namespace tamra
