/*
 * Turns the billing key and the shop's details into printable text. The key is cut by fixed
 * positions, and a key that is too short yields empty pieces instead of an error. Address and
 * contact parts bring their own leading blank, so an absent part leaves no gap.
 */
#include "core/documents/billtexts.h"

#include "core/sharedstate.h"

namespace tamra::documents {

// "06703112345" becomes "0-67-03-1-12345". Characters after the eleventh are dropped, and an empty
// key still prints its four dashes.
QString printedBillNumber(const QString& k) {
    return k.mid(0, 1) + QLatin1Char('-') + k.mid(1, 2) + QLatin1Char('-') + k.mid(3, 2) + QLatin1Char('-') +
           k.mid(5, 1) + QLatin1Char('-') + k.mid(6, 5);
}

QString thaiMonthName(const QString& m) {
    static const char* const names[] = {"มกราคม",  "กุมภาพันธ์", "มีนาคม",  "เมษายน",   "พฤษภาคม",  "มิถุนายน",
                                        "กรกฎาคม", "สิงหาคม",  "กันยายน", "ตุลาคม",   "พฤศจิกายน", "ธันวาคม"};
    // Only "01" to "11" are tested, since "12" reaches December through the fallback. The
    // comparison needs the leading zero: "3" does not match "03".
    for (int i = 0; i < 11; ++i)
        if (m == QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')))
            return QString::fromUtf8(names[i]);
    return QString::fromUtf8(names[11]);
}

QString billPeriodLine(const QString& billingKey) {
    return QStringLiteral("เดือน ") + thaiMonthName(billingKey.mid(3, 2)) + QStringLiteral(" พ.ศ. 25") +
           billingKey.mid(1, 2);
}

ShopLines shopLines() {
    const SharedState& s = shared();
    ShopLines l;
    l.name = s.OfficeName.trimmed() + QLatin1Char(' ');
    l.address = s.OfficeAddr1.trimmed();
    for (const QString& part : {s.OfficeAddr2, s.OfficeAddr4, s.OfficeZip})
        if (!part.trimmed().isEmpty())
            l.address += QLatin1Char(' ') + part.trimmed();
    // Each contact part starts with a blank, so the contact line does too, whichever part comes
    // first.
    if (!s.OfficeTel.trimmed().isEmpty())
        l.contact += QStringLiteral(" Tel. ") + s.OfficeTel.trimmed();
    if (!s.OfficeFax.trimmed().isEmpty())
        l.contact += QStringLiteral(" Fax. ") + s.OfficeFax.trimmed();
    if (!s.OfficeEmail.trimmed().isEmpty())
        l.contact += QStringLiteral(" Email : ") + s.OfficeEmail.trimmed();
    return l;
}

// Parts are joined untrimmed: "1 Road", "", "Town" and "10110" give "1 Road Town 10110".
QString customerAddressLine(const QString& add1, const QString& add2, const QString& add4, const QString& zip) {
    QString out = add1;
    for (const QString& part : {add2, add4, zip})
        if (!part.isEmpty())
            out += QLatin1Char(' ') + part;
    return out;
}

} // namespace tamra::documents
