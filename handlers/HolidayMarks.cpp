#include "handlers/HolidayMarks.h"

#include "calendar/MonthGrid.h"
#include "feasts/HolidayTable.h"
#include "form/Form.h"
#include "handlers/DayCells.h"
#include "handlers/HolidayColours.h"

#include <optional>
#include <string>

namespace orevin {

namespace {

// The weekend repaint marks the rows that stay red, so their days must stand in its rows.
constexpr bool staysRedOnlyAtTheWeekend()
{
    for (const HolidayRow& row : holidayTable) {
        if (row.staysRed && !fallsAtTheWeekend(row))
            return false;
    }
    return true;
}
static_assert(staysRedOnlyAtTheWeekend(), "a row that stays red must name a Saturday or a Sunday");

// The day of the month the row names in that year, when it names one in the block's month.
std::optional<int> dayOfRow(const HolidayRow& row, const MonthBlock& block, int year)
{
    if (monthOf(row.day) != block.month)
        return std::nullopt;
    const std::optional<Date> date = dateNamedBy(row.day, year);
    return date ? std::optional<int>(date->day) : std::nullopt;
}

} // namespace

void applyHolidayMarks(Form& form, const MonthBlock& block, int cellIndex, int year)
{
    if (cellIndex < 0 || cellIndex > lastCell)
        return;
    Label& cell = form.cell(block.cellsLabel, cellIndex);
    for (const HolidayRow& row : holidayTable) {
        const std::optional<int> day = row.staysRed ? std::nullopt : dayOfRow(row, block, year);
        if (!day || !showsDay(cell, *day))
            continue;
        cell.setForeColor(holidayColour(row.holiday.kind));
        cell.setTooltip(std::string(row.holiday.name));
    }
}

void markWeekendCell(Form& form, const MonthBlock& block, int cellIndex, int year)
{
    const MonthGrid grid = monthGrid(year, block.month);
    for (const HolidayRow& row : holidayTable) {
        const std::optional<int> day = row.staysRed ? dayOfRow(row, block, year) : std::nullopt;
        // The weekend's red stays; only the name is added.
        if (day && dayInCell(grid, cellIndex) == *day)
            form.cell(block.cellsLabel, cellIndex).setTooltip(std::string(row.holiday.name));
    }
}

} // namespace orevin
