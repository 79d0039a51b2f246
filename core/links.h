#pragma once
// Shell links of the windows (manual, paper forms, help videos, web pages): opened through the
// desktop, and a message naming what could not be opened, in the interface's language.
#include <QString>
#include <QUrl>

class QWidget;

namespace tamra::links {

// The message for a file or address that could not be opened.
QString cannotOpenText(const QString& what, bool thai);

// Opens a file with the desktop's "open" action; says so, naming the file, when it cannot.
bool openFile(const QString& path, QWidget* parent);
// A help video: the file of that name in "help_tamraservice" of the working folder.
bool openHelpVideo(const QString& fileName, QWidget* parent);
// The same for a web address.
bool openAddress(const QUrl& address, QWidget* parent);

} // namespace tamra::links
