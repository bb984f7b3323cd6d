#pragma once
// Orthodox Easter: Gauss's algorithm for the Julian calendar, carried over to
// the civil calendar.

#include "platform/Date.h"

namespace orevin {

// The working values of one year's reckoning, named as the form keeps them.
struct EasterReckoning {
    int yearMod19 = 0;    // a = Y mod 19
    int moonOffset = 0;   // d = (19·a + 15) mod 30
    int yearMod4 = 0;     // b = Y mod 4
    int yearMod7 = 0;     // c = Y mod 7
    int sundayOffset = 0; // e = (2·b + 4·c + 6·d + 6) mod 7
    Date julianEaster;    // 22 March + (d + e) days, in the Julian calendar
    Date easter;          // the same day in the civil calendar
};

EasterReckoning reckonEaster(int year);

} // namespace orevin
