/*
 * Holds the product register's rules as functions that touch neither database nor screen. The two
 * EAN-13 functions share ean13CheckDigit, which works on the first twelve characters and reports
 * unusable ones with a negative result. checkProductSave returns the first failure it meets, and
 * productPictureName maps a code to a file name or to nothing.
 */
#include "registers/productrules.h"

#include "platform/report/barcode.h"
#include "registers/registerrules.h"

#include <QStringList>

namespace tamra::registers {

QString withEan13CheckDigit(const QString& code) {
    if (code.size() != 12 && code.size() != 13)
        return code;
    const int digit = tamra::report::ean13CheckDigit(code.left(12));
    if (digit < 0)
        return code;
    // 123456789012 becomes 1234567890128. A thirteenth character is replaced whatever it was, even
    // a letter.
    return code.left(12) + QChar(u'0' + digit);
}

bool isValidEan13(const QString& code) {
    // isDigit also accepts the digits of other scripts; the second test leaves just 0 to 9, which
    // the subtraction below needs.
    if (code.size() != 13 || !code[12].isDigit() || code[12].unicode() > u'9')
        return false;
    const int digit = tamra::report::ean13CheckDigit(code.left(12));
    return digit >= 0 && code[12].unicode() - u'0' == digit;
}

ProductSaveCheck checkProductSave(bool codeTaken, const QString& taxRateText, const QString& code) {
    if (codeTaken)
        return ProductSaveCheck::DuplicateCode;
    // The text is compared as it stands, so 7.0 or a 7 with a blank is refused.
    if (taxRateText != QLatin1String("0") && taxRateText != QLatin1String("7"))
        return ProductSaveCheck::WrongTaxRate;
    if (code.trimmed().isEmpty())
        return ProductSaveCheck::MissingCode;
    return ProductSaveCheck::Passed;
}

QString productPictureName(const QString& code) {
    if (code.isEmpty())
        return QStringLiteral("temp.jpg");
    if (code.contains(QLatin1String("..")) || code.endsWith(u'.') || code.endsWith(u' '))
        return {};
    for (const QChar ch : code) {
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f || ch.category() == QChar::Other_Control)
            return {};
        if (QStringLiteral("/\\:<>\"|?*").contains(ch))
            return {};
    }
    // Windows opens a device for these names, whatever the extension.
    static const QStringList devices = [] {
        QStringList d{QStringLiteral("CON"), QStringLiteral("PRN"),    QStringLiteral("AUX"),
                      QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
        for (int i = 0; i <= 9; ++i)
            d << QStringLiteral("COM%1").arg(i) << QStringLiteral("LPT%1").arg(i);
        // Windows reads these superscript digits as port numbers too.
        d << QStringLiteral("COM¹") << QStringLiteral("COM²") << QStringLiteral("COM³")
          << QStringLiteral("LPT¹") << QStringLiteral("LPT²") << QStringLiteral("LPT³");
        return d;
    }();
    // The device name counts up to the first dot and without blanks around it, so con.2 is refused
    // just like CON.
    const QString stem = code.section(u'.', 0, 0).trimmed();
    if (devices.contains(stem, Qt::CaseInsensitive))
        return {};
    return code + QStringLiteral(".jpg");
}

QString priceStepHeading(double step) {
    return QStringLiteral("x ") + numberText(step);
}

} // namespace tamra::registers
