#include "feasts/Easter.h"

#include "feasts/JulianCalendar.h"

#include <cmath>

namespace orevin {

namespace {

// x mod n = x − n·⌊x/n⌋ on a floating-point quotient; the ordinary remainder
// for the positive values that occur.
int floorMod(int x, int n)
{
    return x - n * static_cast<int>(std::floor(static_cast<double>(x) / n));
}

// Easter falls s days after 22 March of the Julian calendar. Past 10 days
// that is April (s − 9); up to 10 it is March (22 + s), where s = 10 gives
// "32 March", rolled over into 1 April. March has 31 days in both calendars,
// so the civil roll-over serves.
Date julianEasterDate(int year, int s)
{
    if (s > 10)
        return Date{year, 4, s - 9};
    return dateWithRollover(year, 3, 22 + s);
}

} // namespace

EasterReckoning reckonEaster(int year)
{
    EasterReckoning r;
    r.yearMod19 = floorMod(year, 19);
    r.moonOffset = floorMod(19 * r.yearMod19 + 15, 30);
    r.yearMod4 = floorMod(year, 4);
    r.yearMod7 = floorMod(year, 7);
    r.sundayOffset = floorMod(2 * r.yearMod4 + 4 * r.yearMod7 + 6 * r.moonOffset + 6, 7);
    const int s = r.moonOffset + r.sundayOffset;
    r.julianEaster = julianEasterDate(year, s);
    // Through the day count rather than a fixed shift: the calendars stand 13 days
    // apart only from March 1900 to March 2100, and a day further apart after
    // every century year the civil calendar keeps as a common year.
    r.easter = civilFromJulian(r.julianEaster);
    return r;
}

} // namespace orevin
