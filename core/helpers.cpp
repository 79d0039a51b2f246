/*
 * Turns amounts into Thai or English words, reads and computes Buddhist-era date texts, pads short
 * texts, and exports query results as CSV. Amount text is parsed to whole satang first, then
 * assembled from a word table that each language builds once, so both languages share the same
 * steps. The date functions work on "dd/mm/yyyy" texts whose year runs 543 ahead of QDate's, and
 * the term functions look a term text up in a fixed table before moving the date. Both CSV exports
 * build the complete text in memory and hand it to one writer, so a read that fails part way
 * leaves no file behind. Wrong input is reported by a message box, an empty result or the
 * unchanged text, while database failures are thrown.
 */
#include "helpers.h"

#include "core/sharedstate.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/db.h"
#include "platform/messages.h"

#include <QHash>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace tamra {
namespace {

// ---------------------------------------------------------------------------------------------
// Amounts in words

// An amount read from its decimal text, rounded to whole satang.
struct Amount {
    bool positive = false; // above zero
    bool inRange = true;   // whole baht below 1,000,000,000
    int baht = 0;
    int satang = 0;
};

constexpr int kMaxBahtDigits = 9;

// Plain decimal text: blanks, optional sign, digits, optional "." and digits, blanks.
std::optional<Amount> parsePlainAmount(QStringView s) {
    // Works on digits rather than on a double, so that binary rounding can't move a satang.
    // "1234.565" gives whole 1234 and fraction 5, 6, 5, hence 123457 satang: 1234 baht and 57
    // satang.
    qsizetype i = 0, n = s.size();
    while (i < n && s[i].isSpace())
        ++i;
    while (n > i && s[n - 1].isSpace())
        --n;
    bool negative = false;
    if (i < n && (s[i] == u'-' || s[i] == u'+'))
        negative = s[i++] == u'-';
    std::int64_t whole = 0;
    int wholeDigits = 0, digits = 0;
    bool tooLong = false;
    for (; i < n && s[i].unicode() >= u'0' && s[i].unicode() <= u'9'; ++i, ++digits) {
        const int d = s[i].unicode() - u'0';
        // Leading zeros don't count towards the length limit, so "0000000000005" is still five
        // baht.
        if (whole == 0 && d == 0)
            continue;
        // Ten significant digits are accumulated and an eleventh only sets tooLong. That keeps
        // whole below 10,000,000,000, so the multiplication by 100 further down can't overflow.
        // Ten-digit amounts are then refused by the range test on cents.
        if (++wholeDigits > kMaxBahtDigits + 1)
            tooLong = true;
        else
            whole = whole * 10 + d;
    }
    int fraction[3] = {0, 0, 0};
    if (i < n && s[i] == u'.') {
        ++i;
        // Digits after the third are consumed but ignored: "0.0049" rounds on its third decimal,
        // 4, and becomes zero. They still have to be digits, or the whole text is refused.
        for (int k = 0; i < n && s[i].unicode() >= u'0' && s[i].unicode() <= u'9'; ++i, ++k, ++digits)
            if (k < 3)
                fraction[k] = s[i].unicode() - u'0';
    }
    // Anything left over, such as a thousands comma or an exponent, makes the text not plain. "5."
    // and ".5" pass, but a lone "." or an empty text has no digits and fails.
    if (i != n || digits == 0)
        return std::nullopt;
    // The third decimal rounds half up and may carry into the baht. "999999999.995" becomes
    // exactly 1,000,000,000 baht here, which is why the range is tested on cents and not on the
    // digits typed.
    std::int64_t cents = whole * 100 + fraction[0] * 10 + fraction[1] + (fraction[2] >= 5 ? 1 : 0);
    Amount a;
    a.positive = !negative && (cents > 0 || tooLong);
    a.inRange = !tooLong && cents < std::int64_t(1000000000) * 100;
    // baht and satang are filled only for amounts that can be worded. The range test comes first,
    // so the narrowing to int always fits.
    if (a.positive && a.inRange) {
        a.baht = int(cents / 100);
        a.satang = int(cents % 100);
    }
    return a;
}

// Tries the exact digit reading first and uses a double only for forms it refuses. "1e3" is
// converted to 1000, printed as "1000.000" and sent through the same parser, so rounding to satang
// happens in one place.
std::optional<Amount> parseAmount(const QString& text) {
    if (auto a = parsePlainAmount(text))
        return a;
    // Other number forms ("1e3") through the general conversion.
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    // Far beyond the largest amount that can be worded, so the value is reported as out of range
    // without being printed. The sign is kept because a negative amount is worded as zero whatever
    // its size.
    if (std::fabs(v) >= 1e12)
        return Amount{v > 0, false, 0, 0};
    return parsePlainAmount(QString::number(v, 'f', 3));
}

// The words of one language, built once: the group words of 0..999, the words of a thousands
// group, the satang part of 1..99 and the fixed pieces. Both languages run the same steps.
struct AmountWords {
    QString zero;                        // the amount is not above 0
    QString million;                     // after the millions group
    std::array<QString, 1000> group;     // group words of 0..999
    std::array<QString, 1000> thousands; // thousands group words of 1..999, with their unit word
    QString unitsBaht;                   // after a units group above 0
    QString bareBaht;                    // the units part of a units group of 0
    std::array<QString, 100> satang;     // satang part of 1..99
    QString whole;                       // no satang
};

AmountWords makeThaiWords() {
    static const char16_t* const digit[10] = {u"",   u"หนึ่ง", u"สอง", u"สาม", u"สี่",
                                              u"ห้า", u"หก",  u"เจ็ด", u"แปด", u"เก้า"};
    // Words of 1..99, shared by the group words and the satang part. Entry 0 stays empty, so a
    // round hundred adds nothing after its hundreds word.
    std::array<QString, 100> below100;
    for (int n = 1; n < 100; ++n) {
        const int t = n / 10, u = n % 10;
        QString w;
        if (t == 0) {
            w = QString::fromUtf16(digit[u]);
        } else {
            if (t == 1)
                w = QStringLiteral("สิบ");
            else if (t == 2)
                w = QStringLiteral("ยี่สิบ");
            else
                w = QString::fromUtf16(digit[t]) + QStringLiteral("สิบ");
            // A final one after a tens word has its own form: 21 ends in "เอ็ด", while 1 alone is
            // "หนึ่ง". For 20 the unit word is empty, so nothing follows the tens.
            w += u == 1 ? QStringLiteral("เอ็ด") : QString::fromUtf16(digit[u]);
        }
        below100[size_t(n)] = w;
    }
    AmountWords w;
    w.zero = QStringLiteral("ศูนย์บาทถ้วน");
    w.million = QStringLiteral("ล้าน");
    for (int n = 0; n < 1000; ++n) {
        const int a = n / 100, b = n / 10 % 10, c = n % 10;
        QString g;
        if (a != 0)
            g = QString::fromUtf16(digit[a]) + QStringLiteral("ร้อย");
        w.group[size_t(n)] = g + below100[size_t(n % 100)];
        // Thai names each place above a thousand separately, so this group can't reuse the words
        // of 0..999. For n = 123 it joins one "แสน", two "หมื่น" and three "พัน".
        QString t;
        if (a != 0)
            t += QString::fromUtf16(digit[a]) + QStringLiteral("แสน");
        if (b != 0)
            t += QString::fromUtf16(digit[b]) + QStringLiteral("หมื่น");
        if (c != 0)
            t += QString::fromUtf16(digit[c]) + QStringLiteral("พัน");
        w.thousands[size_t(n)] = t;
    }
    w.unitsBaht = QStringLiteral("บาท");
    w.bareBaht = QStringLiteral("บาท");
    for (int n = 1; n < 100; ++n)
        w.satang[size_t(n)] = QLatin1Char(' ') + below100[size_t(n)] + QStringLiteral("สตางค์ ");
    w.whole = QStringLiteral("ถ้วน");
    return w;
}

AmountWords makeEnglishWords() {
    static const char* const ones[20] = {"",        "one",     "two",       "three",    "four",
                                         "five",    "six",     "seven",     "eight",    "nine",
                                         "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                         "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const tens[10] = {"",      "",      "twenty",  "thirty", "forty",
                                         "fifty", "sixty", "seventy", "eighty", "ninety"};
    std::array<QString, 100> below100;
    for (int n = 1; n < 100; ++n) {
        if (n < 20)
            below100[size_t(n)] = QLatin1String(ones[n]);
        else if (n % 10 == 0)
            below100[size_t(n)] = QLatin1String(tens[n / 10]);
        else
            below100[size_t(n)] =
                QLatin1String(tens[n / 10]) + QLatin1Char('-') + QLatin1String(ones[n % 10]);
    }
    AmountWords w;
    w.zero = QStringLiteral("0 Baht only");
    w.million = QStringLiteral(" million ");
    for (int n = 0; n < 1000; ++n) {
        QString g;
        if (n / 100 != 0)
            g = QLatin1String(ones[n / 100]) + QLatin1String(" hundred ");
        w.group[size_t(n)] = g + below100[size_t(n % 100)];
        // The English thousands are the ordinary group words plus a unit. Entry 0 would read "
        // thousand ", so amountInWords must skip a thousands group of zero.
        w.thousands[size_t(n)] = w.group[size_t(n)] + QLatin1String(" thousand ");
    }
    w.unitsBaht = QStringLiteral(" Baht");
    w.bareBaht = QStringLiteral("Baht");
    for (int n = 1; n < 100; ++n)
        w.satang[size_t(n)] = QLatin1String(" and ") + below100[size_t(n)] + QLatin1String(" Stang ");
    w.whole = QStringLiteral(" Only ");
    return w;
}

// The amount in words: the millions part; a blank and the thousands part when there is one;
// a blank and the units part with its satang or "whole" ending.
QString amountInWords(const QString& amount, const AmountWords& w) {
    // Text that is no number gives an empty result, which callers can tell apart from the wording
    // for zero.
    const auto a = parseAmount(amount);
    if (!a)
        return {};
    // This test must precede the range test: a huge negative amount is flagged out of range too,
    // yet has to come out as zero.
    if (!a->positive)
        return w.zero;
    if (!a->inRange)
        return {};
    // Splits the baht into groups that index the tables, each below 1000 because an amount in
    // range is under 1,000,000,000. 1234567 gives 1, 234 and 567.
    const int millions = a->baht / 1000000, thousands = a->baht / 1000 % 1000, units = a->baht % 1000;
    QString out;
    out.reserve(128);
    if (millions > 0) {
        out += w.group[size_t(millions)];
        out += w.million;
    }
    if (thousands > 0) {
        out += QLatin1Char(' ');
        out += w.thousands[size_t(thousands)];
    }
    // The blank is added even when no higher group came before, so amounts below a million begin
    // with one. "0.50" in English gives " Baht and fifty Stang ".
    out += QLatin1Char(' ');
    if (units > 0) {
        out += w.group[size_t(units)];
        out += w.unitsBaht;
    } else {
        out += w.bareBaht;
    }
    out += a->satang > 0 ? w.satang[size_t(a->satang)] : w.whole;
    return out;
}

// ---------------------------------------------------------------------------------------------
// Date texts

// The number in `count` characters of s from `from` (0-based); only digits make a number.
std::optional<int> digitsAt(QStringView s, qsizetype from, qsizetype count) {
    // A text that is too short yields nothing, so callers need no length check of their own before
    // reading parts of it.
    if (from + count > s.size())
        return std::nullopt;
    int v = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = s[i].unicode();
        // Signs and blanks are refused as well, so a half-filled date such as " 1/ 2/2567" isn't
        // read as a number.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// The parts as written in the text: the year is a Buddhist one, and nothing here says that the
// three form a real date.
struct DayMonthYear {
    int day, month, year;
};

// Day, month and year from characters 1-2, 4-5 and 7-10 of a date text.
std::optional<DayMonthYear> readDateParts(QStringView s) {
    // Reads fixed positions only. The separators, the ranges and any text after the tenth
    // character are left to the caller.
    const auto d = digitsAt(s, 0, 2), m = digitsAt(s, 3, 2), y = digitsAt(s, 6, 4);
    if (!d || !m || !y)
        return std::nullopt;
    return DayMonthYear{*d, *m, *y};
}

void appendTwoDigits(QString& out, int v) {
    out += QChar(u'0' + v / 10 % 10);
    out += QChar(u'0' + v % 10);
}

// "dd/mm/" followed by the year as a plain number.
QString dateText(int day, int month, int year) {
    QString out;
    out.reserve(10);
    appendTwoDigits(out, day);
    out += QLatin1Char('/');
    appendTwoDigits(out, month);
    out += QLatin1Char('/');
    out += QString::number(year);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Terms

enum class TermUnit { Cash, Days, Months, Years };
struct Term {
    TermUnit unit;
    int count;
};

// Credit terms by their exact text, in Thai and English. The table is built on first use and
// shared after that. Month counts stop at 6, and DueDateFromTerm relies on this: a month sum never
// exceeds 18, so taking off 12 once is enough.
const QHash<QString, Term>& creditTerms() {
    static const QHash<QString, Term> terms = [] {
        QHash<QString, Term> t;
        t.insert(QStringLiteral("สด"), {TermUnit::Cash, 0});
        t.insert(QStringLiteral("Cash"), {TermUnit::Cash, 0});
        for (int n : {3, 7, 15, 30, 45, 60, 90, 120}) {
            t.insert(QString::number(n) + QStringLiteral(" ว."), {TermUnit::Days, n});
            t.insert(QString::number(n) + QStringLiteral(" D."), {TermUnit::Days, n});
        }
        // Starts at 0 because a credit period in months runs to a month's end: "0 M." means the
        // last day of the month the date is in.
        for (int n = 0; n <= 6; ++n) {
            t.insert(QString::number(n) + QStringLiteral(" ด."), {TermUnit::Months, n});
            t.insert(QString::number(n) + QStringLiteral(" M."), {TermUnit::Months, n});
        }
        return t;
    }();
    return terms;
}

// Warranty terms, in Thai only, with years in addition to days and months. Months stop at 6 here
// too, which PeriodEndFromTerm needs for its single step into the next year.
const QHash<QString, Term>& warrantyTerms() {
    static const QHash<QString, Term> terms = [] {
        QHash<QString, Term> t;
        for (int n : {3, 7, 15, 30, 45, 60, 90, 120, 180})
            t.insert(QString::number(n) + QStringLiteral(" ว."), {TermUnit::Days, n});
        for (int n = 1; n <= 6; ++n)
            t.insert(QString::number(n) + QStringLiteral(" ด."), {TermUnit::Months, n});
        for (int n = 1; n <= 3; ++n)
            t.insert(QString::number(n) + QStringLiteral(" ป."), {TermUnit::Years, n});
        return t;
    }();
    return terms;
}

std::optional<Term> lookupTerm(const QHash<QString, Term>& terms, const QString& term) {
    // The match is exact, including the blank between number and unit. An unknown term is no
    // error: both callers then return the date text unchanged.
    const auto it = terms.constFind(term);
    if (it == terms.constEnd())
        return std::nullopt;
    return *it;
}

// The date `days` after a date text read with ThaiTextToDate; the blank date text when the
// text is no date (ThaiTextToDate has shown why).
QString daysAfter(const QString& text, int days, QWidget* parent) {
    const QDate date = ThaiTextToDate(text, parent);
    if (!date.isValid())
        return blankDateText();
    return DateToThaiText(date.addDays(days));
}

// A coarse check that lets 31/02 through. It keeps the month sum within one year's step and keeps
// MonthLength from being asked for a month that doesn't exist.
bool plausibleDayMonth(const DayMonthYear& p) {
    return p.day >= 1 && p.day <= 31 && p.month >= 1 && p.month <= 12;
}

// ---------------------------------------------------------------------------------------------
// CSV

bool thai() {
    // Read on each call, so a change of LangCode applies to the next message.
    return shared().LangCode == QLatin1String("0");
}

QString csvValue(const QVariant& v) {
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 is written as 0.3.
    case QMetaType::Double:
        return QString::number(v.toDouble(), 'g', 15);
    // A float widened to double shows digits it never held, 0.1 becoming 0.100000001490116. Seven
    // digits bring back 0.1.
    case QMetaType::Float:
        return QString::number(double(v.toFloat()), 'g', 7);
    default:
        return v.toString();
    }
}

void appendQuoted(QString& out, const QString& value) {
    out += QLatin1Char('\'');
    out += value;
    out += QLatin1Char('\'');
}

void appendHeader(QString& out, const QSqlRecord& record) {
    for (int c = 0; c < record.count(); ++c) {
        if (c > 0)
            out += QLatin1Char(',');
        appendQuoted(out, record.fieldName(c));
    }
    out += QLatin1String("\r\n");
}

// One line of values; value(c) gives the value of column c.
template <typename Value> void appendRow(QString& out, int columns, Value value) {
    for (int c = 0; c < columns; ++c) {
        if (c > 0)
            out += QLatin1Char(',');
        appendQuoted(out, csvValue(value(c)));
    }
    out += QLatin1String("\r\n");
}

void showNoData(QWidget* parent) {
    ui::info(thai() ? QStringLiteral("ไม่มีรายการ...") : QStringLiteral("No Data..."), parent);
}

// Writes the whole file or nothing, and says which.
bool writeCsvFile(const QString& path, const QString& text, QWidget* parent) {
    const QByteArray bytes = codepage::toWindows874(text);
    QSaveFile file(path);
    // No bytes from a text means the code page is not available here.
    bool ok = !bytes.isEmpty() && file.open(QIODevice::WriteOnly);
    // A short write must be cancelled. QSaveFile writes to a temporary file and replaces the
    // target only in commit, so an existing file keeps its content on failure.
    if (ok && file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        ok = false;
    }
    if (ok)
        ok = file.commit();
    if (!ok) {
        ui::warning(thai() ? QStringLiteral("ไม่สามารถดำเนิการได้...") : QStringLiteral(" File not save..."),
                    parent);
        return false;
    }
    ui::info(thai() ? QStringLiteral("บันทึกลงแฟ้ม  ") + path + QStringLiteral(" สำเร็จ...")
                    : QStringLiteral("Save  ") + path + QStringLiteral(" OK..."),
             parent);
    return true;
}

// Positions a query on its first row; false when it has none.
bool moveToFirst(QSqlQuery& q) {
    if (q.at() == QSql::BeforeFirstRow)
        return q.next();
    if (!q.isForwardOnly())
        return q.first();
    // A forward-only result already read: run it again with its bound values.
    if (!q.exec())
        throw db::statementFailure(q.lastError());
    return q.next();
}

} // namespace

QString blankDateText() {
    return QStringLiteral("  /  /    ");
}

QString BahtTextThai(const QString& amount) {
    // The table of some two thousand strings is built on the first call only. It is never changed
    // afterwards, so later calls just read it.
    static const AmountWords words = makeThaiWords();
    return amountInWords(amount, words);
}

QString BahtTextEnglish(const QString& amount) {
    static const AmountWords words = makeEnglishWords();
    return amountInWords(amount, words);
}

QString DateToThaiText(const QDate& date) {
    // An invalid date becomes the blank text, whose slashes stand where a filled date has them.
    if (!date.isValid())
        return blankDateText();
    return dateText(date.day(), date.month(), date.year() + 543);
}

// Returns a valid date, or an invalid one after telling the user why. A wrong length counts as
// incomplete, and anything else that fails counts as wrong. The blank date text shrinks below ten
// characters when trimmed and so counts as incomplete.
QDate ThaiTextToDate(const QString& text, QWidget* parent) {
    const QString t = text.trimmed();
    if (t.size() != 10) {
        ui::info(QStringLiteral("ข้อมูล วัน เดือน ปี  ไม่ครบ"), parent);
        return {};
    }
    const auto p = readDateParts(t);
    // QDate accepts negative years as years before the common era, so a year of 543 or less has to
    // be stopped before the date is built.
    if (p && t[2] == u'/' && t[5] == u'/' && p->year - 543 >= 1) {
        const QDate date(p->year - 543, p->month, p->day);
        if (date.isValid())
            return date;
    }
    ui::info(WrongDateText(), parent);
    return {};
}

QString WrongDateText() {
    return QStringLiteral("ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที");
}

bool IsValidThaiDate(const QString& text) {
    const QString t = text.trimmed();
    if (t.size() != 10)
        return false;
    const auto p = readDateParts(t);
    if (!p)
        return false;
    // MonthLength gives 0 for a month outside 1..12, but the month is tested first so that the day
    // is compared with a real length.
    return p->month >= 1 && p->month <= 12 && p->day <= MonthLength(p->month, p->year);
}

bool IsTypedThaiDate(const QString& text) {
    if (!IsValidThaiDate(text))
        return false;
    // Reading the parts without a check is allowed here because IsValidThaiDate has just read the
    // same trimmed text.
    const int year = readDateParts(text.trimmed())->year;
    const int thisYear = clock::today().year() + 543;
    // Catches years typed in the other calendar: 2024 instead of 2567 is 543 years off and is
    // refused. A difference of exactly 100 years still passes.
    return std::abs(year - thisYear) <= 100;
}

bool IsValidNumber(const QString& text, QWidget* parent) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (ok && std::isfinite(v))
        return true;
    ui::info(QStringLiteral("ตัวเลข...ไม่ถูกต้อง "), parent);
    return false;
}

// Day terms count from the date itself, while month terms run to the end of the target month. An
// empty text stays empty, and cash, an unknown term or an unreadable date gives the text back as
// it came.
QString DueDateFromTerm(const QString& dateText, const QString& term, QWidget* parent) {
    if (dateText.isEmpty())
        return {};
    const auto p = readDateParts(dateText);
    const auto t = lookupTerm(creditTerms(), term);
    if (!p || !t)
        return dateText;
    switch (t->unit) {
    case TermUnit::Days:
        // "25/12/2567" with "7 D." gives "01/01/2568". Only this path checks the complete date and
        // may show a message.
        return daysAfter(dateText, t->count, parent);
    case TermUnit::Months: {
        if (p->month < 1 || p->month > 12)
            return dateText;
        // The day plays no part: "15/11/2567" with "3 M." makes month 14, which becomes month 2 of
        // 2568 and returns "28/02/2568".
        int month = p->month + t->count, year = p->year;
        if (month > 12) {
            month -= 12;
            ++year;
        }
        return LastDayOfMonthText(month, year);
    }
    default:
        return dateText;
    }
}

QString PeriodEndFromTerm(const QString& startText, const QString& term, QWidget* parent) {
    const auto p = readDateParts(startText);
    const auto t = lookupTerm(warrantyTerms(), term);
    if (!p || !t)
        return startText;
    switch (t->unit) {
    case TermUnit::Days:
        // The start day is the first day of the period, so one day fewer is added: "01/01/2567"
        // with seven days ends on "07/01/2567".
        return daysAfter(startText, t->count - 1, parent);
    case TermUnit::Months: {
        if (!plausibleDayMonth(*p))
            return startText;
        int month = p->month + t->count, year = p->year;
        if (month > 12) {
            month -= 12;
            ++year;
        }
        // A period from the first ends with the last day of the month before the target:
        // "01/03/2567" plus three months gives "31/05/2567". When the target is January, that day
        // lies in the previous year, so "01/10/2567" plus three months gives "31/12/2567".
        if (p->day == 1) {
            if (month == 1)
                return dateText(31, 12, year - 1);
            return dateText(MonthLength(month - 1, year), month - 1, year);
        }
        // The day before the start day, in the target month: "15/03/2567" plus one month gives
        // "14/04/2567".
        if (p->day <= 27)
            return dateText(p->day - 1, month, year);
        if (p->day == 28)
            return dateText(MonthLength(month, year), month, year);
        // The day is limited to the length of the target month: "31/01/2567" plus one month gives
        // "29/02/2567", not a 31st of February.
        return dateText(qMin(p->day, MonthLength(month, year)), month, year);
    }
    case TermUnit::Years: {
        if (!plausibleDayMonth(*p))
            return startText;
        const int year = p->year + t->count;
        // A period from New Year's Day covers whole calendar years: "01/01/2567" plus one year
        // ends on "31/12/2567".
        if (p->day == 1 && p->month == 1)
            return dateText(31, 12, year - 1);
        // Only February changes length between years: "29/02/2567" plus one year becomes
        // "28/02/2568".
        const int day = p->month == 2 ? qMin(p->day, MonthLength(2, year)) : p->day;
        return dateText(day, p->month, year);
    }
    default:
        return startText;
    }
}

QString FirstDayOfMonthText(int month, int buddhistYear) {
    if (month < 1 || month > 12)
        return blankDateText();
    return dateText(1, month, buddhistYear);
}

QString LastDayOfMonthText(int month, int buddhistYear) {
    if (month < 1 || month > 12)
        return blankDateText();
    return dateText(MonthLength(month, buddhistYear), month, buddhistYear);
}

// Takes the Buddhist year and converts it before the February test, because the two calendars
// don't share multiples of four: 2567 is 2024, giving 29 days. A month outside 1..12 gives 0, so
// callers check the month first.
int MonthLength(int month, int buddhistYear) {
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return (buddhistYear - 543) % 4 == 0 ? 29 : 28;
    default:
        return 0;
    }
}

QString ZeroPadLeft(const QString& text, int width) {
    const QString t = text.trimmed();
    // An empty text stays empty rather than turning into zeros, and a longer text is never cut. "
    // 42 " with width 5 gives "00042".
    if (t.isEmpty() || t.size() >= width)
        return t;
    return QString(width - t.size(), QLatin1Char('0')) + t;
}

QString PadTimeText(const QString& text) {
    // Meant for a time whose hour has one digit: "9:05:30" becomes "09:05:30". Any other length
    // but eight also gets exactly one zero in front.
    if (text.size() == 8)
        return text;
    return QLatin1Char('0') + text;
}

// Returns true only when the file was written. No rows or a failed write gives false after a
// message, and a database failure is thrown. The caller's query is left past its last row.
bool ExportDatasetCsv(const QString& path, QSqlQuery& table, QWidget* parent) {
    if (!table.isActive() || !table.isSelect())
        throw db::DbError(db::statementFailedText(), db::Failure::Other, QStringLiteral("The result table is not open"));
    if (!moveToFirst(table)) {
        // No first row can mean an empty result or a failed fetch, so the error is checked before
        // the user is told there is no data.
        if (table.lastError().isValid())
            throw db::statementFailure(table.lastError());
        showNoData(parent);
        return false;
    }
    const QSqlRecord record = table.record();
    const int columns = record.count();
    QString text;
    appendHeader(text, record);
    // moveToFirst already stands on the first row, so the row is written before next() is called;
    // testing next() first would lose it.
    do {
        appendRow(text, columns, [&table](int c) { return table.value(c); });
    } while (table.next());
    // next() returns false both at the end and on a failure. Checking before the file is written
    // keeps a cut-off result from passing as a complete export.
    if (table.lastError().isValid())
        throw db::statementFailure(table.lastError());
    return writeCsvFile(path, text, parent);
}

bool ExportDatasetCsv(const QString& path, QSqlQueryModel& table, QWidget* parent) {
    // The model loads rows in portions and rowCount covers only those loaded, so everything is
    // fetched before counting. Otherwise a long result would be exported in part.
    while (table.canFetchMore())
        table.fetchMore();
    if (table.lastError().isValid())
        throw db::statementFailure(table.lastError());
    const int rows = table.rowCount();
    if (rows <= 0) {
        showNoData(parent);
        return false;
    }
    // Called without a row, record() supplies just the field names for the header; the values come
    // from the record of each row.
    const QSqlRecord header = table.record();
    const int columns = header.count();
    QString text;
    appendHeader(text, header);
    for (int r = 0; r < rows; ++r) {
        const QSqlRecord row = table.record(r);
        appendRow(text, columns, [&row](int c) { return row.value(c); });
    }
    return writeCsvFile(path, text, parent);
}

} // namespace tamra
