/*
 * Hands files and web addresses to the desktop and, when that reports failure, shows a warning in
 * the interface's language.
 */
#include "links.h"

#include "core/sharedstate.h"
#include "platform/desktop.h"
#include "platform/messages.h"

#include <QDir>

namespace tamra::links {
namespace {

// Any code other than "0", an empty one included, gives English messages.
bool thaiInterface() {
    return shared().LangCode == QLatin1String("0");
}

} // namespace

QString cannotOpenText(const QString& what, bool thai) {
    return thai ? QStringLiteral("เปิดไม่ได้ : %1\nไม่พบแฟ้มนี้ หรือไม่มีโปรแกรมที่เปิดแฟ้มชนิดนี้ได้").arg(what)
                : QStringLiteral("Cannot open %1\nThe file is missing or no program opens it.").arg(what);
}

bool openFile(const QString& path, QWidget* parent) {
    if (tamra::desktop::openFile(path))
        return true;
    // The message shows the path in the platform's own notation, not as the caller wrote it.
    tamra::ui::warning(cannotOpenText(QDir::toNativeSeparators(tamra::desktop::portablePath(path)),
                                      thaiInterface()),
                       parent);
    return false;
}

// Depends on the working folder at the moment of the call; a failure is reported by openFile.
bool openHelpVideo(const QString& fileName, QWidget* parent) {
    return openFile(QDir::current().absoluteFilePath(QStringLiteral("help_tamraservice/") + fileName), parent);
}

bool openAddress(const QUrl& address, QWidget* parent) {
    if (tamra::desktop::openUrl(address))
        return true;
    tamra::ui::warning(cannotOpenText(address.toDisplayString(), thaiInterface()), parent);
    return false;
}

} // namespace tamra::links
