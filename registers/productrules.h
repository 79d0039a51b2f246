#pragma once
// Plain rules of the product register: the EAN-13 check digit of a typed code, the checks of
// Save in their order, the picture file of a code and when the EAN-13 labels may print.
#include <QString>

#include <array>

namespace tamra::registers {

// With the EAN choice on: a code of 12 characters gets its check digit appended, a code of 13
// has its 13th character replaced by it. Shorter or longer codes, and codes whose first twelve
// characters are not all digits, stay as typed.
QString withEan13CheckDigit(const QString& code);

// A code of 13 digits whose last digit is the check digit of the first twelve.
bool isValidEan13(const QString& code);

// Why a Save stops, in the order the checks run.
enum class ProductSaveCheck { Passed, DuplicateCode, WrongTaxRate, MissingCode };

// codeTaken: while adding, another product has the code (letter case ignored); while editing,
// another product than the one being edited has it. A code that is empty after trimming
// counts as missing.
ProductSaveCheck checkProductSave(bool codeTaken, const QString& taxRateText, const QString& code);

// The name of the picture of a code in the picture folder: the code with ".jpg", "temp.jpg"
// for an empty code. A code that cannot name a plain file there (a separator, "..", a control
// character, one of : < > " | ? *, a trailing dot or blank, a device name such as CON or
// LPT1) gives an empty name: the fallback picture is shown.
QString productPictureName(const QString& code);

// "x " and the quantity step as a plain number: the heading of a selling-price entry.
QString priceStepHeading(double step);

} // namespace tamra::registers
