#pragma once
// Colour play: clicks recolour text from the 16-colour palette.

#include "shell/model/MonthBlocks.h"

namespace orevin {

class Form;
class Label;

// A click on a month title: the whole block, then its holidays and weekends again.
void titleClick(Form& form, const MonthBlock& block);
// Image3: all 84 weekday headers.
void weekdayHeadersClick(Form& form);
// The program title, names panel, date line, feast line and clock recolour themselves.
void singleLabelClick(Form& form, Label& label);

} // namespace orevin
