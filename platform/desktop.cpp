#include "desktop.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace tamra::desktop {
namespace {
Opener opener;
}

bool openUrl(const QUrl& url) {
    if (opener)
        return opener(url);
    // The desktop hands a file to its program without looking; a missing one would fail unseen.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
        return false;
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
