#pragma once
// Public holidays and navy days on the day cells.

#include "form/MonthBlocks.h"

namespace orevin {

class Form;

// Applies the month's holiday rows to the cell a fill tick has just written.
void applyHolidayMarks(Form& form, const MonthBlock& block, int cell);

// Called by the weekend repaint right after it has painted a cell red.
void markWeekendCell(Form& form, const MonthBlock& block, int cell);

} // namespace orevin
