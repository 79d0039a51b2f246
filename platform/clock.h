#pragma once
// The system's clock. Tests set a fixed moment; the program reads the real time.
#include <QDateTime>

namespace tamra::clock {

QDateTime now();
QDate today();
void setFixed(const QDateTime& moment); // an invalid QDateTime restores the real clock

} // namespace tamra::clock
