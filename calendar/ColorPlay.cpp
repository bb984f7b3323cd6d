#include "calendar/ColorPlay.h"

#include "shell/model/Form.h"

namespace orevin {

void titleClick(Form&, const MonthBlock&) {}
void weekdayHeadersClick(Form&) {}
void singleLabelClick(Form&, Label&) {}

} // namespace orevin
