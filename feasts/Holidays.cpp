#include "feasts/Holidays.h"

#include "calendar/MonthGrid.h"

namespace orevin {

bool holidayRowFallsOn(const HolidayRow& row, const Date& day)
{
    if (row.month != day.month)
        return false;
    switch (row.rule) {
    case DayRule::Day:
        return day.day == row.first;
    case DayRule::SundayAmong:
        return day.day >= row.first && day.day <= row.last && weekdayMondayFirst(day) == 7;
    case DayRule::Cell:
        return dayInCell(monthGrid(day.year, day.month), row.first) == day.day;
    }
    return false;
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
