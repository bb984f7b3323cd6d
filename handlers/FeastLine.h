#pragma once
// The feast line Label115: the moveable feast named at load, the fixed-date
// great feasts on Timer14's ticks.

namespace orevin {

class Form;

// Works out Easter and the six moveable feasts into form.easter and names
// today's feast in the feast line; run once at load.
void computeMoveableFeasts(Form& form);

// The tick of Timer14: names today's fixed feast and re-centres the feast line.
void fixedFeastTick(Form& form);

} // namespace orevin
