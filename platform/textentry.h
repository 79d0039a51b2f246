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
// Gives every plain entry of the window that has no character limit one: the length the window
// gave it (its column's width, by setMaxLength) counted in characters. Entries with a mask or a
// validator of their own, and the editors inside date, time and number boxes, keep their rule.
void limitEntries(QWidget* window);
// Sets the entry's text as it is, past its limit (a stored record shown).
void showWhole(QLineEdit* edit, const QString& text);
// The limit limitCharacters gave the entry; 0 for an entry without one.
int characterLimit(const QLineEdit* edit);
// True when the text holds a NUL, which would cut it short on its way to the database. An entry
// with a character limit holding one has no acceptable input; the window's save refuses it
// with the field's message.
bool holdsNul(const QString& text);
// The first entry of the window whose text holds a NUL (the editors inside date, time and number
// boxes aside); none when no entry holds one.
QLineEdit* entryHoldingNul(const QWidget* window);

// Whether a focus-out event of a field inside window is the user leaving the field for another
// control of the same window. A message box, another window or a drop-down list taking the
// focus, or a sub-window of the desktop giving it up while it is deactivated, is not.
bool leavesFieldWithin(const QWidget* window, const QWidget* field, const QEvent* focusOut);

} // namespace tamra::ui
