#include "core/documents/money.h"

#include <cmath>

namespace tamra::documents {

bool isStorableMoney(double amount) {
    return std::isfinite(amount) && std::fabs(amount) <= MaxMoney;
}

} // namespace tamra::documents
