#pragma once
// Which holiday of the table falls on a civil date.

#include "feasts/HolidayTable.h"
#include "platform/Date.h"

#include <optional>

namespace orevin {

// Whether the row names that day.
bool holidayRowFallsOn(const HolidayRow& row, const Date& day);

// The holiday of the table on that day, if any.
std::optional<Holiday> holidayOn(const Date& day);

} // namespace orevin
