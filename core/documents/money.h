#pragma once
// Money as documents keep it: baht in DOUBLE PRECISION columns, added up in ten-thousandths of
// a baht. An amount outside the range below (or not finite) is never stored: the save that would
// store it is refused with the number message.
namespace tamra::documents {

// The largest amount a document, line or bill holds, either sign.
inline constexpr double MaxMoney = 999'999'999'999.99;

// Whether an amount may be stored: finite and within MaxMoney either side of zero.
bool isStorableMoney(double amount);

} // namespace tamra::documents
