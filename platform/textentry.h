#pragma once
// Entry limits that count characters: a Thai letter, a tone mark or an emoji is one, whatever
// its length in UTF-16 units, and text is never cut inside a character.
#include <QString>

class QLineEdit;

namespace tamra::ui {

// Characters (Unicode code points) in a text.
int characterCount(const QString& text);
// The first n characters of a text.
QString firstCharacters(const QString& text, int n);

// Limits what the user types or pastes into the entry to n characters, as QLineEdit's own
// maximum length does for UTF-16 units: a paste that does not fit is cut to fit. A text longer
// than the limit, shown by showWhole, may be shortened by editing but is never cut.
void limitCharacters(QLineEdit* edit, int n);
// Sets the entry's text as it is, past its limit (a stored record shown).
void showWhole(QLineEdit* edit, const QString& text);

} // namespace tamra::ui
