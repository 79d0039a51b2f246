#pragma once
// Plain rules of the repair job form: job numbers, totals, the technician's commission, the
// billing key, the payment status of a save, and the labels that follow the repair category.
#include <QString>

#include <optional>
#include <vector>

namespace tamra::service {

// The tax series of a job window: 1 lump-sum tax, 2 VAT-registered (the kind digit).
int jobSeriesForTaxSystem(const QString& haveVat); // "0" -> 1, anything else -> 2

// The series head: the four-character prefix and the kind digit.
QString seriesHead(const QString& prefix, int series);
// The first text after every number of the head in the key's order (the head with its last
// character moved one on), so that [head, seriesEnd(head)) is a range the key's index serves.
QString seriesEnd(const QString& head);

// The highest running number is the most a job number carries.
constexpr qint64 kLastRunningNumber = 999999;

// The running number of a stored job number: every character after the head, all digits.
std::optional<qint64> runningNumberOf(const QString& jobNumber, int headLength = 5);
// head + the running number with six digits; nothing past 999999 or below 0.
std::optional<QString> composeJobNumber(const QString& head, qint64 running);

// The answer of the first-number box of an empty series.
struct FirstNumberAnswer {
    enum class Kind { Taken, NotANumber, Rejected };
    Kind kind = Kind::Rejected;
    QString running; // the six digits, when taken
};
// A cancelled box (std::nullopt) gives the default "000001". Six digits are taken; other whole
// numbers (negative, or not six characters) are rejected; anything else is not a number.
FirstNumberAnswer checkFirstNumberAnswer(const std::optional<QString>& answer);

// What numbering a new job of a series gives, from the highest stored running number (none for
// an empty series) and, for an empty series, the first-number answer.
struct NumberingOutcome {
    enum class Failure { None, Unreadable, NotANumber, Rejected, Exhausted };
    QString number;
    Failure failure = Failure::None;
    bool ok() const { return failure == Failure::None; }
};
NumberingOutcome nextNumber(const QString& head, bool seriesHasJobs, std::optional<qint64> highestRunning,
                            const FirstNumberAnswer& answer);

// Job totals from the job's lines.
struct ServiceLineAmounts {
    double sum = 0; // line amount after the line discount
    double tax = 0; // line VAT
};
struct ServiceTotals {
    double subtotal = 0;
    double vat = 0;
    double billDiscount = 0;
    double grandTotal = 0;
};
// Lump-sum ("0"): subtotal - bill discount; VAT-registered ("1"): subtotal + VAT, the bill
// discount not applied; any other tax system: a grand total of 0. A bill-discount text that is
// no number counts 0.
ServiceTotals RecalcServiceTotals(const std::vector<ServiceLineAmounts>& lines, const QString& haveVat,
                                  const QString& billDiscountText);

// The technician's commission in baht: subtotal x percent / 100 for a percent above 0, else 0.
double serviceCommission(double subtotal, double percent);

// pbill: "0", the year's last two digits and the month of the return date, the kind digit of
// the job number, the customer code. A blank return date gives four blanks.
QString serviceBillingKey(const QString& returnDate, const QString& jobNumber, const QString& customerCode);

// fg_ok of a save: 1 for the credit term "สด" exactly, else 0.
int paymentStatusForTerm(const QString& creditTerm);

// Money as the form shows it, "##,###,##0.00".
QString moneyText(double value);

// Captions that follow the repair category (catagory of servsys). An empty text keeps the
// design caption.
struct CategoryLabels {
    QString intakeDate, promisedDate, number, other, condition;
    QString item, brand, model, symptoms;
    QString repairedDate, returnedDate, appointment, time, purpose;
};
CategoryLabels categoryLabels(const QString& category, bool english);
// The job search page's prompt for the number sort.
QString numberSearchPrompt(const QString& category);

} // namespace tamra::service
