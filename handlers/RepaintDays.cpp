/*
 * Picks from the holiday table the fixed-date days of one month that a title click must paint
 * again, with colour and, for a few, the name. Rows named by weekday are left out, which the
 * compile-time check below makes sound.
 */
#include "handlers/RepaintDays.h"

#include "feasts/HolidayTable.h"
#include "handlers/HolidayColours.h"

#include <algorithm>

namespace orevin {

namespace {

// Rejects at compile time a weekday-named row outside the weekend, since repaintDaysOf would skip
// it and the click would lose its colour.
constexpr bool namedByWeekdayOnlyAtTheWeekend()
{
    for (const HolidayRow& row : holidayTable) {
        if (weekdayNamedBy(row.day) && !fallsAtTheWeekend(row))
            return false;
    }
    return true;
}
static_assert(namedByWeekdayOnlyAtTheWeekend(), "a title click would have to repaint a weekday named by its place");

template <std::size_t size>
bool isAmong(const std::array<std::chrono::month_day, size>& days, const std::chrono::month_day& day)
{
    return std::find(days.begin(), days.end(), day) != days.end();
}

} // namespace

std::vector<RepaintDay> repaintDaysOf(int month)
{
    std::vector<RepaintDay> days;
    for (const HolidayRow& row : holidayTable) {
        const auto* date = std::get_if<std::chrono::month_day>(&row.day);
        if (!date || monthOf(row.day) != month || isAmong(repaint::notRepainted, *date))
            continue;
        // February 23 carries its name; a day outside tooltipSetAgain gets an empty one.
        const std::string_view tooltip = isAmong(repaint::tooltipSetAgain, *date) ? row.holiday.name : "";
        days.push_back(
            {static_cast<int>(static_cast<unsigned>(date->day())), holidayColour(row.holiday.kind), tooltip});
    }
    return days;
}

} // namespace orevin
