#pragma once
// Entry limits that count characters: a Thai letter, a tone mark or an emoji is one, whatever
// its length in UTF-16 units, and text is never cut inside a character.
#include <QString>

class QEvent;
class QLineEdit;
class QWidget;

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

// Whether a focus-out event of a field inside window is the user leaving the field for another
// control of the same window. A message box, another window or a drop-down list taking the
// focus, or a sub-window of the desktop giving it up while it is deactivated, is not.
bool leavesFieldWithin(const QWidget* window, const QWidget* field, const QEvent* focusOut);

} // namespace tamra::ui
