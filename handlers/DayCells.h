#pragma once
// Which day a day cell stands for, as the handlers ask it: by the text the
// cell shows. "1" matches only "1", and an emptied cell matches no day.

#include "form/Controls.h"

#include <string>

namespace orevin {

inline bool showsDay(const Label& cell, int day)
{
    return cell.caption() == std::to_string(day);
}

} // namespace orevin
