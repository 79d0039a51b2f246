#pragma once
// Display masks of printed numbers and texts, as the layouts give them:
// "##,###,##0.00", "###,###,##0.00", "#######0.00", "###,###,###.00", "##,###,###.##", "##.#", "#,##0", "0".
//
// Number masks: '0' is a digit that always prints, '#' a digit that prints only when needed,
// ',' anywhere before the point turns on thousands separators, '.' is the decimal point (dropped
// when no decimal digit follows it). Values are rounded half away from zero on their decimal value
// (the double is first taken to 15 significant digits, so 2.675 and 1.005 round up as written).
// A negative value gets a leading '-' unless it rounds to zero.
#include <QString>
#include <QVariant>

namespace tamra::report {

QString formatFloat(double value, const QString& mask);

// Text masks ("####-#-######"): every '#' takes the next character of the text, every other
// character of the mask is printed as it is; characters of the text beyond the mask follow at the end.
QString applyTextMask(const QString& text, const QString& mask);

// A mask with only '#', '0', ',' and '.' is a number mask; anything else is a text mask.
bool isNumberMask(const QString& mask);

// What a data field prints: numbers (and texts that read as numbers) through a number mask,
// texts through a text mask, values as they are when the mask is empty.
QString formatValue(const QVariant& value, const QString& mask);

} // namespace tamra::report
