#pragma once
// Which holiday of the table falls on a civil date.

#include "feasts/HolidayTable.h"
#include "platform/Date.h"

#include <optional>

namespace orevin {

// Whether the row names that day: a Day row by its day of the month, a
// SundayAmong row on the Sunday of its range, the Cell row on the day its
// cell of that month's grid shows.
bool holidayRowFallsOn(const HolidayRow& row, const Date& day);

// The holiday of the table on that day, if any.
std::optional<Holiday> holidayOn(const Date& day);

} // namespace orevin
