#include "handlers/HolidayMarks.h"

#include "handlers/DayCells.h"
#include "feasts/HolidayTable.h"
#include "form/Colour.h"
#include "form/Form.h"

#include <string>

namespace orevin {

namespace {

Rgb colourOf(HolidayKind kind)
{
    return kind == HolidayKind::PublicHoliday ? colours::red : colours::blue;
}

bool showsDayAmong(const Label& cell, int first, int last)
{
    for (int day = first; day <= last; ++day) {
        if (showsDay(cell, day))
            return true;
    }
    return false;
}

bool rowMatches(const HolidayRow& row, const Label& cell, int cellIndex, int fillDay)
{
    switch (row.rule) {
    case DayRule::Day:
        return showsDay(cell, row.first);
    case DayRule::SundayAmong:
        // During a fill fillDay is the cell's position from 1: a multiple of 7 is the Sunday row.
        return showsDayAmong(cell, row.first, row.last) && fillDay % 7 == 0;
    case DayRule::Cell:
        return cellIndex == row.first;
    }
    return false;
}

// The one routine over the table. The fixed-cell rows belong to the weekend
// repaint, every other row to the marks after the today mark.
void applyRows(Form& form, const MonthBlock& block, int cellIndex, bool fromWeekendRepaint)
{
    if (cellIndex < 0 || cellIndex > lastCell)
        return;
    Label& cell = form.cell(block.cellsLabel, cellIndex);
    const int fillDay = form.fill[static_cast<std::size_t>(block.month - 1)].fillDay;
    for (const HolidayRow& row : holidayTable) {
        if (row.month != block.month || (row.rule == DayRule::Cell) != fromWeekendRepaint)
            continue;
        if (!rowMatches(row, cell, cellIndex, fillDay))
            continue;
        // A fixed-cell row keeps the red the weekend repaint has just given the cell.
        if (!fromWeekendRepaint)
            cell.setForeColor(colourOf(row.holiday.kind));
        cell.setTooltip(std::string(row.holiday.name));
    }
}

} // namespace

void applyHolidayMarks(Form& form, const MonthBlock& block, int cell)
{
    applyRows(form, block, cell, false);
}

void markWeekendCell(Form& form, const MonthBlock& block, int cell)
{
    applyRows(form, block, cell, true);
}

} // namespace orevin
