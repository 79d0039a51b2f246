#pragma once
// Opening files and links through the desktop (help videos, manuals, web pages).
#include <QString>
#include <QUrl>
#include <functional>

namespace tamra::desktop {

// Opens a web address or a local file with the desktop's default program. False when the file
// does not exist or no program could be started for it.
bool openUrl(const QUrl& url);
// Opens a file given by its path; "\" in relative names of the system becomes "/".
bool openFile(const QString& path);

// Tests replace the opener to record what would be opened. An empty function restores the desktop.
using Opener = std::function<bool(const QUrl&)>;
void setOpener(Opener opener);

// "\" -> "/" for the Windows-style relative names the system uses.
QString portablePath(const QString& path);

} // namespace tamra::desktop
