#include "calendar/MonthGrid.h"

#include "platform/Date.h"

namespace orevin {

MonthGrid monthGrid(int year, int month)
{
    const int dayOneWeekday = weekdayMondayFirst(Date{year, month, 1}); // 1 Monday .. 7 Sunday
    return {dayOneWeekday - 1, daysInMonth(year, month)};
}

int dayInCell(const MonthGrid& grid, int cell)
{
    const int day = cell - grid.firstCell + 1;
    return day >= 1 && day <= grid.days ? day : 0;
}

} // namespace orevin
