#include "feasts/JulianCalendar.h"

namespace orevin {

namespace {
// Julian day number of civil 1970-01-01, the day daysFromCivil counts from.
constexpr long julianDayOfEpoch = 2440588;
} // namespace

long daysFromJulian(const Date& julian)
{
    // Julian day number: JDN = day + (153·m + 2) div 5 + 365·y + y div 4 − 32083,
    // with the year counted from 4801 BC and starting on 1 March (m = 0 is March),
    // so the leap day falls at the end of a counted year.
    const long beforeMarch = julian.month <= 2 ? 1 : 0;
    const long yearsFromMarch = julian.year + 4800 - beforeMarch;
    const long monthFromMarch = julian.month + 12 * beforeMarch - 3;
    const long dayOfYear = (153 * monthFromMarch + 2) / 5 + julian.day;
    const long julianDayNumber = dayOfYear + 365 * yearsFromMarch + yearsFromMarch / 4 - 32083;
    return julianDayNumber - julianDayOfEpoch;
}

Date civilFromJulian(const Date& julian)
{
    return civilFromDays(daysFromJulian(julian));
}

} // namespace orevin
