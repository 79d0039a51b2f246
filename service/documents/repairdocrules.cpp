/*
 * Turns raw customer, appointment and settings values into the texts and switches that the repair
 * documents print. The functions keep no state and read no database, so a result depends on the
 * arguments alone. Address and contact lines grow from left to right through appendPart, each part
 * bringing its own separator. The layout functions map a setting's number to a member's name,
 * which is then looked up in the layout table.
 */
#include "service/documents/repairdocrules.h"

#include <QStringList>

namespace tamra::service {

using tamra::documents::appendPart;

QString customerLine1(const QString& add1, const QString& add2) {
    return appendPart(add1.trimmed(), QStringLiteral("  "), add2);
}

QString customerLine2(const QString& add4, const QString& zip, const QString& tel, const QString& fax,
                      bool withFax) {
    QString line = add4.trimmed();
    line = appendPart(line, QStringLiteral("  "), zip);
    line = appendPart(line, QStringLiteral(" Tel. "), tel);
    return withFax ? appendPart(line, QStringLiteral(" Fax. "), fax) : line;
}

QString returnCustomerAddress(const QString& add1, const QString& add2, const QString& add4,
                              const QString& zip) {
    QString line = add1.trimmed();
    for (const QString* p : {&add2, &add4, &zip})
        line = appendPart(line, QStringLiteral("  "), *p);
    return line;
}

// The contact person is tested after trimming, so a name of blanks gives no empty brackets.
QString returnCustomerContact(const QString& tel, const QString& fax, const QString& attn, bool withAttn) {
    QString line = appendPart({}, QStringLiteral(" Tel. "), tel);
    line = appendPart(line, QStringLiteral(" Fax. "), fax);
    if (withAttn && !attn.trimmed().isEmpty())
        line += QStringLiteral(" (") + attn.trimmed() + QLatin1Char(')');
    return line;
}

// shortForm decides two things at once: the separator before add4 and whether attn is printed.
// When it is false, attn is ignored even if it is given.
QString customerOneLine(const QString& add1, const QString& add2, const QString& add4, const QString& zip,
                        const QString& tel, const QString& fax, const QString& attn, bool shortForm) {
    QString line = add1.trimmed();
    line = appendPart(line, QStringLiteral("  "), add2);
    line = appendPart(line, shortForm ? QStringLiteral("  ") : QStringLiteral(" "), add4);
    line = appendPart(line, QStringLiteral("  "), zip);
    line = appendPart(line, QStringLiteral(" Tel. "), tel);
    line = appendPart(line, QStringLiteral(" Fax. "), fax);
    if (shortForm && !attn.trimmed().isEmpty())
        line += QStringLiteral(" (") + attn.trimmed() + QLatin1Char(')');
    return line;
}

// An untouched date field holds its two slashes between blanks. Trimming does not make that empty,
// so it has its own exact comparison. Only the date decides; an empty time or purpose still leaves
// its caption in the line.
QString appointmentLine(const QString& nextDate, const QString& nextTime, const QString& nextServ) {
    if (nextDate.trimmed().isEmpty() || nextDate == QStringLiteral("  /  /    "))
        return {};
    return QStringLiteral("*** นัดครั้งต่อไป วันที่ ") + nextDate + QStringLiteral("  เวลา ") + nextTime +
           QStringLiteral("  เพื่อ ") + nextServ;
}

// The vat switch is the caller's test under every rule; the other three depend on the rule. With
// tax rate 7 and discount 0, Short prints the sum without discount or net, while with both at 0 it
// prints none of the three. ShortSum differs only in that blank paper forces the sum. Long leaves
// net off, and drops the discount only on blank paper with vat.
TotalsLines totalsLines(TotalsRule rule, bool blankPaper, bool vatTest, double taxRate, double discount) {
    TotalsLines t;
    t.vat = vatTest;
    switch (rule) {
    case TotalsRule::Long:
        t.sum = true;
        t.discount = blankPaper ? !vatTest : true;
        break;
    case TotalsRule::Short:
        t.sum = taxRate > 0 || discount > 0;
        t.discount = t.net = discount > 0;
        break;
    case TotalsRule::ShortSum:
        t.sum = blankPaper || taxRate > 0 || discount > 0;
        t.discount = t.net = discount > 0;
        break;
    case TotalsRule::Form:
        t.sum = true;
        t.discount = t.net = discount > 0;
        break;
    }
    return t;
}

// The setting counts from 1 and its order is not that of the digits in the names: 4 gives
// TrIN55form and 5 gives TrIn3. Reordering the array would change what saved settings print.
QString intakeLayoutName(int paper) {
    static const char* const names[] = {"TrIn1", "TrIn2", "TrIn4", "TrIN55form",
                                        "TrIn3", "TrIn5", "TrIn7", "TrIn8"};
    return paper >= 1 && paper <= 8 ? QString::fromLatin1(names[paper - 1]) : QString();
}

QString returnLayoutName(int paper1) {
    static const char* const names[] = {"TPrnDOPart5", "TrOut2", "TrOut4", "TrOut55form",
                                        "TrOut4_sum", "TPrnDOPart5_sum", "TrOut7", "TPrnCreNote"};
    return paper1 >= 1 && paper1 <= 8 ? QString::fromLatin1(names[paper1 - 1]) : QString();
}

// The same number can mean another layout than on the return side: 4 is TrOut3 here but
// TrOut55form there, and 7 is TPrnCreNote here but TrOut7 there.
QString receiptLayoutName(int paper1) {
    static const char* const names[] = {"TPrnDOPart5", "TrOut2", "TrOut4", "TrOut3",
                                        "TrOut4_sum", "TPrnDOPart5_sum", "TPrnCreNote"};
    return paper1 >= 1 && paper1 <= 7 ? QString::fromLatin1(names[paper1 - 1]) : QString();
}

// Only an exact "0" selects Trjob1; an empty or unknown setting falls to Trjob2, so this one never
// gives an empty name.
QString jobSheetLayoutName(const QString& prnJob) {
    return prnJob == QStringLiteral("0") ? QStringLiteral("Trjob1") : QStringLiteral("Trjob2");
}

} // namespace tamra::service
