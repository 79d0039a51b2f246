#include "desktop.h"

#include <QDesktopServices>

namespace tamra::desktop {
namespace {
Opener opener;
}

bool openUrl(const QUrl& url) {
    if (opener)
        return opener(url);
    return QDesktopServices::openUrl(url);
}

bool openFile(const QString& path) {
    return openUrl(QUrl::fromLocalFile(portablePath(path)));
}

void setOpener(Opener o) {
    opener = std::move(o);
}

QString portablePath(const QString& path) {
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

} // namespace tamra::desktop
