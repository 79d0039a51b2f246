#pragma once
// Money as documents keep it: baht in DOUBLE PRECISION columns, added up in ten-thousandths of
// a baht. An amount outside the range below (or not finite) is never stored: the save that would
// store it is refused with the number message.
#include <QtGlobal>

#include <optional>

namespace tamra::documents {

// The largest amount a document, line or bill holds, either sign.
inline constexpr double MaxMoney = 999'999'999'999.99;

// Whether an amount may be stored: finite and within MaxMoney either side of zero.
bool isStorableMoney(double amount);

// An amount rounded to two decimals (half away from zero, on the value as written), in
// ten-thousandths of a baht; nothing for an amount that may not be stored.
std::optional<qint64> moneyUnits(double amount);
double unitsToMoney(qint64 units);

// A sum of amounts that runs exactly in ten-thousandths, each amount rounded to two decimals
// first. An amount that may not be stored, or a sum beyond MaxMoney, makes the sum refused for
// good: it then says so rather than show a figure it cannot hold.
class MoneySum {
public:
    // False (and the sum refused) when the amount or the new sum cannot be represented.
    bool add(double amount);
    bool ok() const { return m_ok; }
    qint64 units() const { return m_ok ? m_units : 0; }
    double value() const { return unitsToMoney(units()); }

private:
    qint64 m_units = 0;
    bool m_ok = true;
};

} // namespace tamra::documents
