#pragma once
// Public holidays and navy days on the day cells: public holidays red,
// commemorations blue, each with its name as the tooltip.
//
// Which mark a day cell ends with: the weekend red wins over all, since every
// later tick paints the Saturday and Sunday rows again; a holiday's colour and
// name win over the today mark, which keeps only its border; the today mark
// wins over the cell's own colour.

#include "form/MonthBlocks.h"

namespace orevin {

class Form;

// Applies the month's holiday rows to the cell a fill tick of that year has
// just written: a row's day is found by the caption.
void applyHolidayMarks(Form& form, const MonthBlock& block, int cell, int year);

// Called by the weekend repaint right after it has painted a cell red: the
// rows that stay red get their name on the cell their day stands in on that
// year's grid, whatever the cell shows yet.
void markWeekendCell(Form& form, const MonthBlock& block, int cell, int year);

} // namespace orevin
