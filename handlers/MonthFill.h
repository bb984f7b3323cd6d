#pragma once
// The month fill: each month's timer writes one day cell per tick until the
// month is laid out for the current year.

#include "form/MonthBlocks.h"
#include "platform/Date.h"

#include <cstdint>

namespace orevin {

class Form;

// Before the first tick: every month's counters at -1 and 0.
void resetFillCounters(Form& form);

// One tick of the month's fill timer: the grid, the today mark and the
// holidays all of the one date the tick was given.
void fillTick(Form& form, const MonthBlock& block, const Date& today);

// Sets currentYear, writes the date line and answers whether year is a leap year.
// year is taken by reference: the February fill passes currentYear itself.
bool LeapYear(Form& form, std::int16_t& year, const Date& today);

} // namespace orevin
