/*
 * Prints values through display masks, working on strings of decimal digits so that rounding
 * follows the written number and not its binary form. formatValue picks the way: a number mask
 * leads to formatFloat when the value reads as a number, another mask to applyTextMask.
 * formatFloat cuts the mask into prefix, body and suffix, gets the digits from decimalDigits, has
 * roundDigits round them, then applies padding, separators and sign in that order.
 */
#include "platform/report/mask.h"

#include <cmath>
#include <cstdio>

namespace tamra::report {
namespace {

bool isPlaceholder(QChar c) {
    return c == u'#' || c == u'0';
}

// The decimal digits of |value| to 15 significant digits: integer part and fraction part.
void decimalDigits(double value, QString& intDigits, QString& fracDigits) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value)); // d.dddddddddddddde±XX
    QString mantissa;
    const char* p = buf;
    // Keeping only digits also skips the decimal separator, whichever character the C locale uses.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            mantissa += QLatin1Char(*p);
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    // 1234.5 has exponent 3, so four digits stand before the point: "1234" and "50000000000". 0.05
    // has exponent -2, which gives -1: no integer digits, and one zero put before the mantissa.
    const int pointAt = exponent + 1; // digits before the decimal point
    if (pointAt <= 0) {
        intDigits.clear();
        fracDigits = QString(-pointAt, u'0') + mantissa;
    } else if (pointAt >= mantissa.size()) {
        intDigits = mantissa + QString(pointAt - mantissa.size(), u'0');
        fracDigits.clear();
    } else {
        intDigits = mantissa.left(pointAt);
        fracDigits = mantissa.mid(pointAt);
    }
}

// Rounds the decimal digits half away from zero to `decimals` fraction digits.
void roundDigits(QString& intDigits, QString& fracDigits, int decimals) {
    if (fracDigits.size() < decimals)
        fracDigits += QString(decimals - fracDigits.size(), u'0');
    // The first dropped digit alone decides. The digits carry no sign, so rounding up means away
    // from zero.
    const bool up = fracDigits.size() > decimals && fracDigits[decimals] >= u'5';
    fracDigits.truncate(decimals);
    if (!up)
        return;
    // The carry may run across the point: 9.995 to two decimals becomes "999", then "000", and the
    // prepended 1 makes "10" and "00". It also works with no digits at all: 0.7 to no decimals
    // starts from an empty text and ends as "1".
    QString all = intDigits + fracDigits;
    int i = all.size() - 1;
    for (; i >= 0; --i) {
        if (all[i] == u'9') {
            all[i] = u'0';
        } else {
            all[i] = QChar(all[i].unicode() + 1);
            break;
        }
    }
    if (i < 0)
        all.prepend(u'1');
    intDigits = all.left(all.size() - decimals);
    fracDigits = all.right(decimals);
}

QString grouped(const QString& digits) {
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        // Counts from the right end: "1234567" gets commas before the 2 and the 5.
        if (i > 0 && (n - i) % 3 == 0)
            out += u',';
        out += digits[i];
    }
    return out;
}

} // namespace

bool isNumberMask(const QString& mask) {
    bool placeholder = false;
    for (QChar c : mask) {
        if (isPlaceholder(c))
            placeholder = true;
        else if (c != u',' && c != u'.')
            return false;
    }
    // A mask of only commas and points, or an empty one, is no number mask.
    return placeholder;
}

QString formatFloat(double value, const QString& mask) {
    // Infinity and NaN have no digits to lay out, so they skip the mask.
    if (!std::isfinite(value))
        return QString::number(value);
    // Literal text before the first and after the last placeholder is kept as it is.
    int first = 0, last = int(mask.size()) - 1;
    while (first < mask.size() && !isPlaceholder(mask[first]) && mask[first] != u'.')
        ++first;
    while (last >= first && !isPlaceholder(mask[last]) && mask[last] != u'.')
        --last;
    const QString prefix = mask.left(first);
    const QString suffix = mask.mid(last + 1);
    const QString body = mask.mid(first, last - first + 1);

    const int point = int(body.indexOf(u'.'));
    const QString intMask = point < 0 ? body : body.left(point);
    const QString fracMask = point < 0 ? QString() : body.mid(point + 1);

    const bool thousands = intMask.contains(u',');
    // Every placeholder from the first '0' up to the point must print: "#######0" asks for one
    // digit, "0,000" for four.
    int minInt = 0;
    const int firstZero = int(intMask.indexOf(u'0'));
    if (firstZero >= 0)
        for (int i = firstZero; i < intMask.size(); ++i)
            minInt += isPlaceholder(intMask[i]) ? 1 : 0;
    // decimals is the most digits printed, required the fewest: "00#" gives 3 and 2.
    int decimals = 0, required = 0;
    for (QChar c : fracMask) {
        if (!isPlaceholder(c))
            continue;
        ++decimals;
        if (c == u'0')
            required = decimals;
    }

    QString intDigits, fracDigits;
    decimalDigits(value, intDigits, fracDigits);
    roundDigits(intDigits, fracDigits, decimals);

    // Judged on the rounded digits, so -0.004 through "0.00" prints without a sign.
    bool nonZero = false;
    for (QChar c : intDigits + fracDigits)
        nonZero = nonZero || c != u'0';

    // With no '0' before the point nothing is padded back: 0.5 through "#.##" prints ".5", and
    // zero through "##.#" prints an empty text.
    while (!intDigits.isEmpty() && intDigits[0] == u'0')
        intDigits.remove(0, 1);
    if (intDigits.size() < minInt)
        intDigits.prepend(QString(minInt - intDigits.size(), u'0'));
    while (fracDigits.size() > required && fracDigits.endsWith(u'0'))
        fracDigits.chop(1);

    // Grouping follows padding, so padded zeros are separated too: 5 through "0,000" prints
    // "0,005".
    QString out = thousands ? grouped(intDigits) : intDigits;
    if (!fracDigits.isEmpty())
        out += u'.' + fracDigits;
    if (value < 0 && nonZero)
        out.prepend(u'-');
    return prefix + out + suffix;
}

QString applyTextMask(const QString& text, const QString& mask) {
    QString out;
    int t = 0;
    for (QChar m : mask) {
        // Tested before literals as well, so a short text gets no trailing separators: through
        // "##-##", "12" stays "12" and "12345" becomes "12-345".
        if (t >= text.size())
            break;
        if (m == u'#')
            out += text[t++];
        else
            out += m;
    }
    return out + text.mid(t);
}

QString formatValue(const QVariant& value, const QString& mask) {
    // A null value prints nothing, even through a mask with '0'.
    if (!value.isValid() || value.isNull())
        return {};
    if (mask.isEmpty())
        return value.toString();
    if (isNumberMask(mask)) {
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (ok)
            return formatFloat(d, mask);
        const double fromText = value.toString().trimmed().toDouble(&ok);
        return ok ? formatFloat(fromText, mask) : value.toString();
    }
    return applyTextMask(value.toString(), mask);
}

} // namespace tamra::report
