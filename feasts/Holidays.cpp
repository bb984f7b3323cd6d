#include "feasts/Holidays.h"

namespace orevin {

bool holidayRowFallsOn(const HolidayRow& row, const Date& day)
{
    return dateNamedBy(row.day, day.year) == day;
}

std::optional<Holiday> holidayOn(const Date& day)
{
    for (const HolidayRow& row : holidayTable) {
        if (holidayRowFallsOn(row, day))
            return row.holiday;
    }
    return std::nullopt;
}

} // namespace orevin
