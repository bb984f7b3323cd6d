#include "handlers/ColorPlay.h"

#include "form/Form.h"
#include "handlers/DayCells.h"
#include "handlers/HandlerState.h"
#include "handlers/RepaintDays.h"

#include <cmath>
#include <string>

namespace orevin {

namespace {

// Compares the caption with each day of the list, as text; a match takes that day's look.
void repaintHoliday(Label& cell, const std::vector<RepaintDay>& days)
{
    for (const RepaintDay& day : days) {
        if (!showsDay(cell, day.day))
            continue;
        cell.setForeColor(day.colour);
        if (!day.tooltip.empty())
            cell.setTooltip(std::string(day.tooltip));
    }
}

} // namespace

void drawColour(Form& form)
{
    const float r = form.ports().random.nextRandom();
    // floor(r * 16), never the nearest whole number: r < 1 gives 0 to 15.
    form.handlerState().colorIndex = static_cast<std::int16_t>(std::floor(r * 16.0f));
    form.handlerState().pickedColor = colourPlayPalette[static_cast<std::size_t>(form.handlerState().colorIndex)];
}

void titleClick(Form& form, const MonthBlock& block)
{
    drawColour(form);
    Label& title = form.label(block.titleLabel);
    const std::vector<RepaintDay> days = repaintDaysOf(block.month);

    // The month's fill counter is the loop counter: a fill still running finds
    // it at the last cell afterwards and stops there.
    std::int16_t& k = form.handlerState().fill[static_cast<std::size_t>(block.month - 1)].fillCell;
    for (k = 0;; ++k) {
        Label& cell = form.cell(block.cellsLabel, k);
        cell.setForeColor(form.handlerState().pickedColor);
        title.setForeColor(form.handlerState().pickedColor);
        if (k == lastCell)
            break;
        repaintHoliday(cell, days);
    }

    // Saturday and Sunday rows red, over any holiday colour given above.
    for (int weekendCell : weekendCells)
        form.cell(block.cellsLabel, weekendCell).setForeColor(colours::red);
}

void weekdayHeadersClick(Form& form)
{
    drawColour(form);
    for (const MonthBlock& block : monthBlocks) {
        for (int row = 0; row < 7; ++row)
            form.label(headerLabel(block, row)).setForeColor(form.handlerState().pickedColor);
    }
}

void singleLabelClick(Form& form, Label& label)
{
    drawColour(form);
    label.setForeColor(form.handlerState().pickedColor);
}

} // namespace orevin
