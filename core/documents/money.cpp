/*
 * Rounds amounts to two decimals and sums them as whole numbers, so a long total picks up no
 * binary fraction error; an amount that isStorableMoney refuses never reaches the sum.
 */
#include "core/documents/money.h"

#include <QString>

#include <cmath>
#include <string>

namespace tamra::documents {

bool isStorableMoney(double amount) {
    return std::isfinite(amount) && std::fabs(amount) <= MaxMoney;
}

std::optional<qint64> moneyUnits(double amount) {
    if (!isStorableMoney(amount))
        return std::nullopt;
    const double cents = std::round(std::stod(QString::number(amount, 'g', 15).toStdString()) * 100.0);
    // Cents times 100 are ten-thousandths: 12.34 gives 1234 cents and 123400 units.
    return qint64(cents) * 100;
}

double unitsToMoney(qint64 units) {
    return double(units) / 10000.0;
}

bool MoneySum::add(double amount) {
    static const qint64 limit = *moneyUnits(MaxMoney);
    const auto units = moneyUnits(amount);
    if (!m_ok || !units)
        return m_ok = false;
    m_units += *units; // both within MaxMoney: far from the 64-bit limit
    if (m_units > limit || m_units < -limit)
        m_ok = false;
    return m_ok;
}

} // namespace tamra::documents
