#include "feasts/HolidayMarks.h"

#include "shell/model/Form.h"

namespace orevin {

void applyHolidayMarks(Form&, const MonthBlock&, int) {}

void markWeekendCell(Form&, const MonthBlock&, int) {}

} // namespace orevin
