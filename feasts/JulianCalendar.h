#pragma once
// Dates of the Julian calendar, in which the church reckons Easter.

#include "platform/Date.h"

namespace orevin {

// Days since civil 1970-01-01 of a Julian-calendar date from 1 March of year 0
// on, on the same count as daysFromCivil, so civilFromDays turns it into the
// civil date of that day.
long daysFromJulian(const Date& julian);

// The civil date of the day a Julian-calendar date names.
Date civilFromJulian(const Date& julian);

} // namespace orevin
