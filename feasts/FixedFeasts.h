#pragma once
// Which fixed-date great feast, if any, falls on a day.

#include "feasts/FixedFeastTable.h"
#include "platform/Date.h"

namespace orevin {

// The first row of the table whose date is that day; null on other days.
const FixedFeast* fixedFeastOn(const Date& day);

} // namespace orevin
