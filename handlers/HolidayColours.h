#pragma once
// The colour a holiday gives its day cell: public holidays red, commemorations blue.

#include "feasts/HolidayTable.h"
#include "form/Colour.h"

namespace orevin {

constexpr Rgb holidayColour(HolidayKind kind)
{
    return kind == HolidayKind::PublicHoliday ? colours::red : colours::blue;
}

} // namespace orevin
