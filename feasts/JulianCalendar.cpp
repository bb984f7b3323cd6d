#include "feasts/JulianCalendar.h"

namespace orevin {

namespace {
// Days from Julian 1 March of year 0 to civil 1970-01-01 (Julian 1969-12-19).
constexpr long daysFromYearZeroToEpoch = 719470;
} // namespace

// Counted in years that begin on 1 March, so that the leap day ends a year:
// days = 365·y + y div 4 + (153·m + 2) div 5 + (d − 1) − days to the epoch,
// with y the year from 1 March and m the month from March (0 .. 11).
long daysFromJulian(const Date& julian)
{
    const bool beforeMarch = julian.month <= 2;
    const long yearFromMarch = beforeMarch ? julian.year - 1 : julian.year;
    const long monthFromMarch = beforeMarch ? julian.month + 9 : julian.month - 3;
    const long dayOfYear = (153 * monthFromMarch + 2) / 5 + julian.day - 1; // 0 .. 365
    const long leapDays = yearFromMarch / 4;
    return 365 * yearFromMarch + leapDays + dayOfYear - daysFromYearZeroToEpoch;
}

Date civilFromJulian(const Date& julian)
{
    return civilFromDays(daysFromJulian(julian));
}

} // namespace orevin
