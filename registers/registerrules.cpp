/*
 * Holds the registers' stateless helpers: each function works from its arguments and constant
 * lists alone, so any window may call them in any order. The prefix and exact finders share one
 * convention, the first match in list order or -1. The envelope texts are built in one pass from
 * an already filled EnvelopeSource, with the sender's line put together by its own helper.
 */
#include "registerrules.h"

#include <QLocale>

#include <cmath>

namespace tamra::registers {

const QStringList& creditTerms(bool english) {
    static const QStringList thai = {
        QStringLiteral("สด"),     QStringLiteral("3 ว."),  QStringLiteral("7 ว."),  QStringLiteral("15 ว."),
        QStringLiteral("30 ว."),  QStringLiteral("45 ว."), QStringLiteral("60 ว."), QStringLiteral("90 ว."),
        QStringLiteral("120 ว."), QStringLiteral("0 ด."),  QStringLiteral("1 ด."),  QStringLiteral("2 ด."),
        QStringLiteral("3 ด."),   QStringLiteral("4 ด."),  QStringLiteral("5 ด."),  QStringLiteral("6 ด.")};
    static const QStringList eng = {
        QStringLiteral("Cash"),   QStringLiteral("3 D."),  QStringLiteral("7 D."),  QStringLiteral("15 D."),
        QStringLiteral("30 D."),  QStringLiteral("45 D."), QStringLiteral("60 D."), QStringLiteral("90 D."),
        QStringLiteral("120 D."), QStringLiteral("0 M."),  QStringLiteral("1 M."),  QStringLiteral("2 M."),
        QStringLiteral("3 M."),   QStringLiteral("4 M."),  QStringLiteral("5 M."),  QStringLiteral("6 M.")};
    return english ? eng : thai;
}

bool isCreditTerm(const QString& text, bool english) {
    return creditTerms(english).contains(text);
}

std::optional<double> parseNumber(const QString& text) {
    QLocale c = QLocale::c();
    // Without this option a text such as "1,234" would be read as 1234; with it the conversion
    // fails and the caller gets nullopt.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString numberText(double value) {
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 shows as "0.3", and trailing
    // zeros are dropped.
    return QString::number(value, 'g', 15);
}

int findPrefix(const QStringList& values, const QString& text) {
    // The earliest match wins: "3" in the English credit terms gives index 1 ("3 D."), not 4 ("30
    // D.").
    for (int i = 0; i < values.size(); ++i)
        if (values.at(i).startsWith(text, Qt::CaseInsensitive))
            return i;
    return -1;
}

int findExact(const QStringList& values, const QString& text) {
    for (int i = 0; i < values.size(); ++i)
        if (values.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString envelopeSenderLineB(const QString& add1, const QString& add2, const QString& add4,
                            const QString& zip) {
    QString line;
    if (!add1.trimmed().isEmpty())
        line = add1;
    for (const QString* part : {&add2, &add4, &zip})
        if (!part->trimmed().isEmpty())
            line += QLatin1Char(' ') + *part;
    return line;
}

EnvelopeText envelopeText(const EnvelopeSource& s, bool englishHeading) {
    EnvelopeText t;
    t.heading = englishHeading ? QStringLiteral("TO") : QStringLiteral("กรุณาส่ง");
    t.senderName = s.officeName.trimmed();
    t.senderLine = envelopeSenderLineB(s.officeAdd1, s.officeAdd2, s.officeAdd4, s.officeZip);
    t.name = s.name;
    t.line1 = s.address1;
    t.line2 = s.address2;
    // The blank stands even when the province or the postcode is empty.
    t.line3 = s.province + QLatin1Char(' ') + s.postcode;
    return t;
}

} // namespace tamra::registers
