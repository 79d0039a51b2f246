#pragma once
// The layouts name Windows fonts; they print with the Thai fonts of fonts-thai-tlwg.
#include <QFont>
#include <QString>

namespace tamra::report {

struct Font {
    QString family = QStringLiteral("Microsoft Sans Serif"); // the name the layout gives
    double size = 10;                                        // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct MappedFont {
    QString family; // installed family
    double scale;   // the UPC fonts draw small for their size: their stand-ins are scaled down
};

// One table: Windows family (case ignored) -> installed Thai family and size factor.
// Unknown families map to Loma at full size.
MappedFont mapFont(const QString& windowsFamily);

// The QFont that prints a layout font (point size already scaled).
QFont qtFont(const Font& font);

} // namespace tamra::report
