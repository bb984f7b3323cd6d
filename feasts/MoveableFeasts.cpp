#include "feasts/MoveableFeasts.h"

#include "shell/model/Form.h"

namespace orevin {

void computeMoveableFeasts(Form&) {}

} // namespace orevin
