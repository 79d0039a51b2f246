/*
 * Builds the next number of a series and reports why one cannot be given. For an empty series the
 * first number comes from askFirstNumber, whose answer is carried into takeNextNumber; that takes
 * the lock, reads the series with highestNumber and leaves the decision to nextNumber, which
 * touches no database. Failures travel as values of NumberingOutcome::Failure, not as exceptions,
 * and showNumberingFailure turns them into messages afterwards.
 */
#include "core/documents/numbering.h"

#include "core/helpers.h"
#include "platform/messages.h"
#include "platform/sqldialect.h"

#include <QSqlQuery>

namespace tamra::documents {

using tamra::db::Connection;
using tamra::db::DbError;
using tamra::db::emptyIfNull;

namespace {

// Compares with ASCII 0 to 9 because QChar::isDigit would also accept Thai digits.
bool sixDigits(const QString& text) {
    if (text.size() != 6)
        return false;
    for (QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}

void showIfAny(const char* text, QWidget* parent) {
    if (text && *text)
        tamra::ui::info(QString::fromUtf8(text), parent);
}

} // namespace

QString seriesHead(const QString& prefix, int kindDigit) {
    return prefix + QString::number(kindDigit);
}

// Head "SV011" gives "SV012": "SV011999999" falls inside the range and "SV012000001" outside it.
// An empty head has no last character to move, so U+FFFF stands in as the upper bound.
QString seriesEnd(const QString& head) {
    if (head.isEmpty())
        return QString(QChar(0xFFFF));
    QString end = head;
    end[end.size() - 1] = QChar(end.at(end.size() - 1).unicode() + 1);
    return end;
}

// With a head of five, "SV011001007" gives 1007. The limit of twelve digits keeps toLongLong far
// from overflow, and a number no longer than its head gives nothing.
std::optional<qint64> runningNumberOf(const QString& number, int headLength) {
    const QString tail = number.mid(headLength);
    if (tail.isEmpty() || tail.size() > 12)
        return std::nullopt;
    for (QChar ch : tail)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
    return tail.toLongLong();
}

// Head "SV011" and 42 give "SV011000042". ZeroPadLeft fills up to six digits, so a running number
// of seven would break the fixed width; it is refused here.
std::optional<QString> composeNumber(const QString& head, qint64 running) {
    if (running < 0 || running > kLastRunningNumber)
        return std::nullopt;
    return head + tamra::ZeroPadLeft(QString::number(running), 6);
}

FirstNumberAnswer checkFirstNumberAnswer(const std::optional<QString>& answer) {
    const QString text = answer.value_or(QStringLiteral("000001"));
    FirstNumberAnswer result;
    bool whole = false;
    // toLongLong is looser than six digits: "1007" and "+00001" both convert, and sixDigits then
    // rejects them, while "12a" or an empty text is not a number at all.
    const qlonglong n = text.toLongLong(&whole);
    if (!whole) {
        result.kind = FirstNumberAnswer::Kind::NotANumber;
        return result;
    }
    if (n < 0 || !sixDigits(text)) {
        result.kind = FirstNumberAnswer::Kind::Rejected;
        return result;
    }
    result.kind = FirstNumberAnswer::Kind::Taken;
    result.running = text;
    return result;
}

NumberingOutcome nextNumber(const QString& head, bool seriesHasNumbers, std::optional<qint64> highestRunning,
                            const FirstNumberAnswer& answer) {
    using F = NumberingOutcome::Failure;
    NumberingOutcome out;
    // The answer counts only while the series is still empty. If another save stored the first
    // number after the box was shown, the answer is ignored and numbering goes on from the stored
    // one.
    if (!seriesHasNumbers) {
        switch (answer.kind) {
        case FirstNumberAnswer::Kind::Taken:
            // An answer never asked (or not six digits) must not leave the head alone as a number.
            if (!sixDigits(answer.running)) {
                out.failure = F::Rejected;
                return out;
            }
            out.number = head + answer.running;
            return out;
        case FirstNumberAnswer::Kind::NotANumber:
            out.failure = F::NotANumber;
            return out;
        case FirstNumberAnswer::Kind::Rejected:
            out.failure = F::Rejected;
            return out;
        }
    }
    // Numbers present but no highest one is how highestNumber reports a failed read; guessing a
    // number here could repeat one already used.
    if (!highestRunning) {
        out.failure = F::Unreadable;
        return out;
    }
    // After 1007 comes 001008; after 999999 composeNumber gives nothing and the series is
    // exhausted.
    const auto number = composeNumber(head, *highestRunning + 1);
    if (!number) {
        out.failure = F::Exhausted;
        return out;
    }
    out.number = *number;
    return out;
}

const NumberingTexts& numberingTexts(NumberingCaller caller) {
    static const char* const cannot = " ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง";
    // Indexed by the value of NumberingCaller, so the rows must stay in the order of that enum.
    static const NumberingTexts texts[] = {
        {"กำหนดเลขที่ใบสำคัญครั้งแรก", "เลขจำนวน 6 หลัก เช่น 001007 <ต้องเป็นตัวเลขเท่านั้น> ค่าโดยปริยาย 000001",
         "ไม่สามารถกำหนดใบสำคัญได้", "", cannot, "ข้อมูลเลขใบสำคํญไม่ถูกต้อง..."},
        {"กำหนดเลขที่ใบสำคัญครั้งแรก", "เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001",
         "ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.", "ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.", cannot, ""},
        {"Set Number of The first Bill", "Numeric 6 Digit Etc 001007  Default value = 000001",
         "ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.", "ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.",
         " Cannot Process Now.. Do it again...", ""},
    };
    return texts[int(caller)];
}

FirstNumberAnswer askFirstNumber(const NumberingTexts& texts, QWidget* parent) {
    const auto typed = tamra::ui::inputText(QString::fromUtf8(texts.caption), QString::fromUtf8(texts.prompt),
                                            QStringLiteral("000001"), parent);
    const FirstNumberAnswer answer = checkFirstNumberAnswer(typed);
    if (answer.kind == FirstNumberAnswer::Kind::NotANumber)
        showIfAny(texts.notANumber, parent);
    // Tested apart from the kind of answer, so one answer can bring both messages: "12a" is no
    // number and also not six characters long, while "abcdef" brings only the first.
    if (typed.value_or(QStringLiteral("000001")).size() != 6)
        showIfAny(texts.wrongLength, parent);
    return answer;
}

void showNumberingFailure(const NumberingTexts& texts, NumberingOutcome::Failure failure, QWidget* parent) {
    if (failure == NumberingOutcome::Failure::None)
        return;
    showIfAny(texts.cannotNumber, parent);
    if (failure == NumberingOutcome::Failure::NotANumber)
        showIfAny(texts.badAnswer, parent);
}

HighestNumber highestNumber(Connection& c, const NumberedTable& where, const QString& head) {
    const int headLength = int(head.size());
    const QString& col = where.column;
    const QString len = tamra::sql::length(c.kind(), col);
    // The range on the bare column narrows the search and the substr test then demands the exact
    // head. Grouping by length makes MAX dependable, since among all-digit tails of equal length
    // text order is number order.
    const QString sql =
        QStringLiteral("SELECT %1, MAX(%2) FROM %3 WHERE %2 >= ? AND %2 < ? AND %4 = ? AND %5 GROUP BY %1")
            .arg(len, col, where.table, tamra::sql::substr(c.kind(), col, 1, headLength),
                 tamra::sql::allDigits(c.kind(), tamra::sql::substr(c.kind(), col, headLength + 1, 50)));
    HighestNumber h;
    try {
        QSqlQuery q = c.exec(sql, {emptyIfNull(head), seriesEnd(head), emptyIfNull(head)});
        while (q.next()) {
            const QString number = q.value(1).toString();
            const auto running = runningNumberOf(number, headLength);
            if (!running)
                continue; // over twelve digits: no running number this program writes
            h.any = true;
            // The two maxima may come from different rows: of "SV01199" and "SV011000100" the
            // first is higher as text, but the highest running number is 100.
            if (number > h.number)
                h.number = number;
            if (!h.running || *running > *h.running)
                h.running = running;
        }
    } catch (const DbError&) {
        return {true, {}, std::nullopt};
    }
    return h;
}

NumberingOutcome takeNextNumber(Connection& c, const NumberedTable& where, const QString& head,
                                const FirstNumberAnswer& answer) {
    // Another workstation holding the series is waited for within the connection's lock bound.
    const auto lock = tamra::sql::serialLock(c.kind(), where.table);
    try {
        // A named lock carries table and head, so two series of one table ask for different names.
        if (lock.takesName)
            c.exec(lock.sql, {QStringLiteral("tamra.") + where.table + QLatin1Char('.') + head});
        else
            c.exec(lock.sql);
    } catch (const DbError&) {
        NumberingOutcome out;
        out.failure = NumberingOutcome::Failure::Unreadable;
        return out;
    }
    // Read only once the lock is held: two saves that both read 1007 beforehand would both take
    // 1008.
    const HighestNumber highest = highestNumber(c, where, head);
    return nextNumber(head, highest.any, highest.running, answer);
}

} // namespace tamra::documents
