#pragma once
// The fixed-date great feasts of the feast line.

namespace orevin {

class Form;

// The tick of Timer14: names today's fixed feast and re-centres the feast line.
void fixedFeastTick(Form& form);

} // namespace orevin
