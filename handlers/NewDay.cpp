#include "handlers/NewDay.h"

#include "calendar/MonthGrid.h"
#include "form/Form.h"
#include "handlers/FeastLine.h"
#include "handlers/HandlerState.h"
#include "handlers/MonthFill.h"
#include "handlers/NameDays.h"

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
    form.handlerState().fill[static_cast<std::size_t>(block.month - 1)] = FillCounters{};
    form.timer(block.fillTimer).setEnabled(true);
}

// Within the year only the months of the old and the new today change; they
// are filled again at once, so no animation runs over a single mark.
void refillAtOnce(Form& form, const MonthBlock& block, const Date& today)
{
    restartFill(form, block);
    while (form.timer(block.fillTimer).enabled())
        fillTick(form, block, today);
}

void showGridsOf(Form& form, const Date& shown, const Date& today)
{
    if (today.year != shown.year) {
        // A new year fills in as a start would show it, the animation included.
        for (const MonthBlock& block : monthBlocks)
            restartFill(form, block);
        return;
    }
    refillAtOnce(form, blockOf(shown.month), today);
    if (today.month != shown.month)
        refillAtOnce(form, blockOf(today.month), today);
}

void showFeastOf(Form& form, const Date& today)
{
    // A start shows no feast until the load or the feast tick names one.
    form.label(feastLine).setCaption("");
    computeMoveableFeasts(form, today);
    fixedFeastTick(form, today);
}

void showNamesOf(Form& form, const Date& today)
{
    form.handlerState().nameLine.clear();
    form.label(namesPanel).setCaption("");
    lookupNameDays(form, today);
}

} // namespace

void rememberShownDay(Form& form, const Date& today)
{
    form.handlerState().shownDay = today;
}

void followTheDate(Form& form, const Date& today)
{
    if (today == form.handlerState().shownDay)
        return;
    const Date shown = form.handlerState().shownDay;
    form.handlerState().shownDay = today;
    showGridsOf(form, shown, today);
    LeapYear(form, form.handlerState().currentYear, today); // the date line, as the February fill writes it
    showFeastOf(form, today);
    showNamesOf(form, today);
}

} // namespace orevin
