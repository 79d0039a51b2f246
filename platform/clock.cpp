/*
 * Gives now() and today() from one source, so a fixed moment moves both together.
 */
#include "clock.h"

namespace tamra::clock {
namespace {
QDateTime fixed;
}

QDateTime now() {
    return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}
QDate today() {
    return now().date();
}
void setFixed(const QDateTime& moment) {
    fixed = moment;
}

} // namespace tamra::clock
