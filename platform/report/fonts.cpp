#include "platform/report/fonts.h"

#include <array>

namespace tamra::report {
namespace {

struct FontRow {
    const char* windows; // matched as the start of the family name, case ignored
    const char* installed;
    double scale;
};

// The UPC families and their "New" twins draw about two thirds the size of a Latin font of the
// same point size; their Tlwg stand-ins are scaled down by these factors to take about the same room.
constexpr std::array<FontRow, 17> kFonts{{
    {"AngsanaUPC", "Kinnari", 0.67},
    {"Angsana New", "Kinnari", 0.67},
    {"CordiaUPC", "Umpush", 0.65},
    {"Cordia New", "Umpush", 0.65},
    {"BrowalliaUPC", "Garuda", 0.68},
    {"Browallia New", "Garuda", 0.68},
    {"EucrosiaUPC", "Kinnari", 0.67},
    {"FreesiaUPC", "Laksaman", 0.66},
    {"IrisUPC", "Garuda", 0.68},
    {"JasmineUPC", "Norasi", 0.66},
    {"LilyUPC", "Kinnari", 0.67},
    {"TH Sarabun", "Laksaman", 0.66},
    {"Tahoma", "Loma", 1.0},
    {"Microsoft Sans Serif", "Loma", 1.0},
    {"MS Sans Serif", "Loma", 1.0},
    {"Times New Roman", "Norasi", 1.0},
    {"Courier", "Tlwg Mono", 1.0},
}};

} // namespace

MappedFont mapFont(const QString& windowsFamily) {
    const QString name = windowsFamily.trimmed();
    for (const FontRow& row : kFonts)
        if (name.startsWith(QLatin1String(row.windows), Qt::CaseInsensitive))
            return {QString::fromLatin1(row.installed), row.scale};
    return {QStringLiteral("Loma"), 1.0};
}

QFont qtFont(const Font& font) {
    const MappedFont mapped = mapFont(font.family);
    QFont f(mapped.family);
    f.setPointSizeF(font.size * mapped.scale);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStyleStrategy(QFont::PreferOutline);
    f.setHintingPreference(QFont::PreferNoHinting); // the same layout on screen, paper and PDF
    return f;
}

} // namespace tamra::report
