#include "handlers/NewDay.h"

#include "handlers/FeastLine.h"
#include "handlers/MonthFill.h"
#include "handlers/NameDays.h"
#include "calendar/MonthGrid.h"
#include "form/Form.h"

namespace orevin {

namespace {

const MonthBlock& blockOf(int month)
{
    return monthBlocks[static_cast<std::size_t>(month - 1)];
}

// The day cells as the design has them, before any fill has marked them.
void unmarkCells(Form& form, const MonthBlock& block)
{
    for (int k = 0; k <= lastCell; ++k) {
        Label& cell = form.cell(block.cellsLabel, k);
        cell.setBorder(false);
        cell.setForeColor(colours::black);
        cell.setTooltip("");
    }
}

void restartFill(Form& form, const MonthBlock& block)
{
    unmarkCells(form, block);
    form.fill[static_cast<std::size_t>(block.month - 1)] = FillCounters{};
    form.timer(block.fillTimer).setEnabled(true);
}

// Within the year only the months of the old and the new today change; they
// are filled again at once, so no animation runs over a single mark.
void refillAtOnce(Form& form, const MonthBlock& block)
{
    restartFill(form, block);
    while (form.timer(block.fillTimer).enabled())
        fillTick(form, block);
}

void showGridsOf(Form& form, const Date& shown, const Date& today)
{
    if (today.year != shown.year) {
        // A new year fills in as a start would show it, the animation included.
        for (const MonthBlock& block : monthBlocks)
            restartFill(form, block);
        return;
    }
    refillAtOnce(form, blockOf(shown.month));
    if (today.month != shown.month)
        refillAtOnce(form, blockOf(today.month));
}

void showFeastOf(Form& form)
{
    // A start shows no feast until the load or the feast tick names one.
    form.label(Label115).setCaption("");
    computeMoveableFeasts(form);
    fixedFeastTick(form);
}

void showNamesOf(Form& form)
{
    form.nameLine.clear();
    form.label(Label113).setCaption("");
    lookupNameDays(form);
}

} // namespace

void rememberShownDay(Form& form)
{
    form.shownDay = form.ports().clock.today();
}

void followTheDate(Form& form)
{
    const Date today = form.ports().clock.today();
    if (today == form.shownDay)
        return;
    const Date shown = form.shownDay;
    form.shownDay = today;
    showGridsOf(form, shown, today);
    LeapYear(form, form.currentYear); // the date line, as the February fill writes it
    showFeastOf(form);
    showNamesOf(form);
}

} // namespace orevin
