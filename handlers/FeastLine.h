#pragma once
// The feast line: the moveable feast named at load, the fixed-date great
// feasts on Timer14's ticks.

#include "platform/Date.h"

namespace orevin {

class Form;

// Works out the year's Easter and its six moveable feasts into the handlers'
// state and names today's feast in the feast line; run at load and on each new day.
void computeMoveableFeasts(Form& form, const Date& today);

// The tick of Timer14: names today's fixed feast and re-centres the feast line.
void fixedFeastTick(Form& form, const Date& today);

} // namespace orevin
