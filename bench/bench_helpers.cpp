// Speed of the helper routines: amounts in words and due dates from credit terms.
#include "bench/benchsupport.h"
#include "core/helpers.h"

#include <QStringList>

#include <chrono>
#include <cstdio>

using tamra::bench::millisecondsFor;

// Times four text helpers in large loops and prints the milliseconds for each. The inputs are
// built before any clock starts, so that only the index arithmetic, the call and the size lookup
// are measured. Each loop adds the length of its results to one shared sum, printed at the end,
// which keeps the optimiser from dropping the calls as unused.
int main() {
    // A spread of amounts as callers pass them ("#######0.00").
    QStringList amounts;
    // Runs from "0.00" for i = 0 to "14095247.79" for i = 999, so short and long readings are both
    // timed.
    for (int i = 0; i < 1000; ++i)
        amounts << QString::number(double(i) * 98765.43 / 7.0 + i * 0.01, 'f', 2);
    const QStringList dates = {QStringLiteral("15/03/2567"), QStringLiteral("31/01/2566"),
                               QStringLiteral("29/02/2567"), QStringLiteral("20/11/2567")};
    const QStringList terms = {QStringLiteral("สด"),     QStringLiteral("3 ว."), QStringLiteral("30 D."),
                               QStringLiteral("120 ว."), QStringLiteral("1 ด."), QStringLiteral("6 M.")};

    constexpr int kAmountCalls = 1000000;
    constexpr int kTermCalls = 300000;
    qsizetype sink = 0;

    const double thai = millisecondsFor([&] {
        for (int i = 0; i < kAmountCalls; ++i)
            sink += tamra::BahtTextThai(amounts[i % 1000]).size();
    });
    const double english = millisecondsFor([&] {
        for (int i = 0; i < kAmountCalls; ++i)
            sink += tamra::BahtTextEnglish(amounts[i % 1000]).size();
    });
    const double due = millisecondsFor([&] {
        for (int i = 0; i < kTermCalls; ++i)
            sink += tamra::DueDateFromTerm(dates[i % 4], terms[i % 6]).size();
    });
    // The index starts at 1 to leave out the cash term "สด", which has no period to count.
    const double warranty = millisecondsFor([&] {
        for (int i = 0; i < kTermCalls; ++i)
            sink += tamra::PeriodEndFromTerm(dates[i % 4], terms[(i % 5) + 1]).size();
    });

    std::printf("BahtTextThai      %7d calls  %8.1f ms\n", kAmountCalls, thai);
    std::printf("BahtTextEnglish   %7d calls  %8.1f ms\n", kAmountCalls, english);
    std::printf("DueDateFromTerm   %7d calls  %8.1f ms\n", kTermCalls, due);
    std::printf("PeriodEndFromTerm %7d calls  %8.1f ms\n", kTermCalls, warranty);
    std::printf("(checksum %lld)\n", static_cast<long long>(sink));
    return 0;
}
