/*
 * Lays out a month one day cell per timer tick, redoing the blanks and weekend colours each time
 * before marking the cell just written. Progress between ticks lives in the handler state's
 * counters, which must be reset before a fill starts.
 */
#include "handlers/MonthFill.h"

#include "calendar/MonthGrid.h"
#include "form/Form.h"
#include "handlers/DayCells.h"
#include "handlers/HandlerState.h"
#include "handlers/HolidayMarks.h"

#include <string>

namespace orevin {

namespace {

bool isCell(int i)
{
    return i >= 0 && i <= lastCell;
}

// Both ends are inclusive and clipped to the grid; a range of 0 to -1, as when day one is in cell
// 0, clears nothing.
void emptyCells(Form& form, const MonthBlock& block, int from, int to)
{
    for (int k = from < 0 ? 0 : from; k <= to && k <= lastCell; ++k)
        form.cell(block.cellsLabel, k).setCaption("");
}

// Trailing cells after the month's last day; February asks LeapYear about its 29th.
void emptyTrailingCells(Form& form, const MonthBlock& block, int dayOneCell, const Date& today)
{
    if (block.month != 2) {
        emptyCells(form, block, dayOneCell + block.length, lastCell);
        return;
    }
    // With day one in cell 3 the 29th falls in cell 31, blanked here only in a common year.
    if (!LeapYear(form, form.handlerState().currentYear, today))
        emptyCells(form, block, dayOneCell + 28, dayOneCell + 28);
    emptyCells(form, block, dayOneCell + 29, lastCell);
}

void repaintWeekends(Form& form, const MonthBlock& block, int year)
{
    for (int k : weekendCells) {
        form.cell(block.cellsLabel, k).setForeColor(colours::red);
        markWeekendCell(form, block, k, year);
    }
}

void markToday(Form& form, const MonthBlock& block, int i, const Date& today)
{
    Label& cell = form.cell(block.cellsLabel, i);
    if (today.month != block.month || !showsDay(cell, today.day))
        return;
    cell.setBorder(true);
    cell.setForeColor(colours::yellow);
    cell.setTooltip("Сегодня " + formatShortDate(today));
}

} // namespace

void resetFillCounters(Form& form)
{
    for (FillCounters& counters : form.handlerState().fill)
        counters = FillCounters{};
}

void fillTick(Form& form, const MonthBlock& block, const Date& today)
{
    FillCounters& counters = form.handlerState().fill[static_cast<std::size_t>(block.month - 1)];
    ++counters.fillCell;
    ++counters.fillDay;
    const int i = counters.fillCell;
    const int d = counters.fillDay;
    // An equality test, so the counters must start below stopValue: refillAtOnce in NewDay loops
    // until this disables the timer. The rest of the last tick still runs.
    if (d == block.stopValue || i == block.stopValue)
        form.timer(block.fillTimer).setEnabled(false);

    // The grid of the current year, laid out anew on every tick.
    const int dayOneCell = monthGrid(today.year, block.month).firstCell;

    emptyCells(form, block, 0, dayOneCell - 1);
    // After a reset d is i + 1: with day one in cell 3, the tick for cell 3 has d = 4 and writes
    // 1.
    if (isCell(i))
        form.cell(block.cellsLabel, i).setCaption(std::to_string(d - dayOneCell));
    emptyTrailingCells(form, block, dayOneCell, today);
    repaintWeekends(form, block, today.year);
    if (isCell(i)) {
        markToday(form, block, i, today);
        applyHolidayMarks(form, block, i, today.year);
    }
}

bool LeapYear(Form& form, std::int16_t& year, const Date& today)
{
    // Must come before year is read: year may be currentYear itself, and the date line and the
    // answer then use the new value.
    form.handlerState().currentYear = static_cast<std::int16_t>(today.year);
    form.label(dateLine).setCaption(formatShortDate(today).substr(0, 6) + std::to_string(year));
    return isGregorianLeapYear(year);
}

} // namespace orevin
