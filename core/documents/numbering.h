#pragma once
// Numbers of jobs and documents: a series head (a four-character prefix and the kind digit)
// followed by a six-digit running number. The rules that build the next number, the
// first-number box of an empty series with each caller's wording, and the next number taken
// inside a save's transaction under the series' lock.
#include "platform/db.h"

#include <QString>

#include <optional>

class QWidget;

namespace tamra::documents {

// The series head: the four-character prefix and the kind digit.
QString seriesHead(const QString& prefix, int kindDigit);
// The first text after every number of the head in the key's order (the head with its last
// character moved one on), so that [head, seriesEnd(head)) is a range the key's index serves.
QString seriesEnd(const QString& head);

// The highest running number is the most a number carries.
constexpr qint64 kLastRunningNumber = 999999;

// The running number of a stored number: every character after the head, all digits.
std::optional<qint64> runningNumberOf(const QString& number, int headLength = 5);
// head + the running number with six digits; nothing past 999999 or below 0.
std::optional<QString> composeNumber(const QString& head, qint64 running);

// The answer of the first-number box of an empty series.
struct FirstNumberAnswer {
    enum class Kind { Taken, NotANumber, Rejected };
    Kind kind = Kind::Rejected;
    QString running; // the six digits, when taken
};
// A cancelled box (std::nullopt) gives the default "000001". Six digits are taken; other whole
// numbers (negative, or not six characters) are rejected; anything else is not a number.
FirstNumberAnswer checkFirstNumberAnswer(const std::optional<QString>& answer);

// What numbering a new job or document gives, from the highest stored running number (none for
// an empty series) and, for an empty series, the first-number answer. An empty series numbers
// only with six digits taken from the box, never with the head alone.
struct NumberingOutcome {
    enum class Failure { None, Unreadable, NotANumber, Rejected, Exhausted };
    QString number;
    Failure failure = Failure::None;
    bool ok() const { return failure == Failure::None; }
};
NumberingOutcome nextNumber(const QString& head, bool seriesHasNumbers, std::optional<qint64> highestRunning,
                            const FirstNumberAnswer& answer);

// The wording of the first-number box and of the numbering messages, which each caller words
// its own way. An empty text is not shown.
struct NumberingTexts {
    const char* caption;
    const char* prompt;
    const char* notANumber;   // after an answer that is no whole number
    const char* wrongLength;  // after an answer that is not six characters long
    const char* cannotNumber; // a numbering that fails
    const char* badAnswer;    // after it, when the failure is an answer that was no number
};
enum class NumberingCaller { RepairJob, TradeDocument, TradeDocumentEnglish };
const NumberingTexts& numberingTexts(NumberingCaller caller);

// The first-number box of an empty series and the messages its answer calls for. Asked before
// the save's transaction begins.
FirstNumberAnswer askFirstNumber(const NumberingTexts& texts, QWidget* parent);
// The numbering messages of a failure, in the order the user sees them.
void showNumberingFailure(const NumberingTexts& texts, NumberingOutcome::Failure failure, QWidget* parent);

// Where the numbers of a series are stored: a table and its number column (the key).
struct NumberedTable {
    QString table;
    QString column;
};

// The highest stored number of a series. Only numbers whose running part is all digits count:
// a stray number such as "SV011-" neither hides the others nor stops the series. The running
// number is read from the highest number of each length, so numbers stored with fewer digits do
// not hide higher ones. A read the database refuses counts as a series with numbers and no
// running number, so no first number is asked and the numbering fails with its own messages.
struct HighestNumber {
    bool any = false;               // the series holds a number with an all-digit running part
    QString number;                 // the highest of them in text order
    std::optional<qint64> running;  // the highest running number
};
HighestNumber highestNumber(tamra::db::Connection& c, const NumberedTable& where, const QString& head);

// Takes the next number of the series inside the caller's transaction, serialised with every
// other writer of the series (the series' lock first, then the highest number). A database
// error (a lock not granted in time, a lost connection) is a failure with the numbering
// messages; the caller's transaction then rolls back.
NumberingOutcome takeNextNumber(tamra::db::Connection& c, const NumberedTable& where, const QString& head,
                                const FirstNumberAnswer& answer);

} // namespace tamra::documents
