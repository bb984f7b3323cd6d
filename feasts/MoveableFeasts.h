#pragma once
// Orthodox Easter of the current year and the feasts that move with it.

namespace orevin {

class Form;

// Works out Easter and the six moveable feasts into form.easter and names
// today's feast in the feast line; run once at load.
void computeMoveableFeasts(Form& form);

} // namespace orevin
