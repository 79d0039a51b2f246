#pragma once
// The Thai single-byte code page (Windows-874) used by the system's text files.
#include <QByteArray>
#include <QString>

namespace tamra::codepage {

// Characters outside the code page become '?'.
QByteArray toWindows874(const QString& text);
QString fromWindows874(const QByteArray& bytes);

} // namespace tamra::codepage
