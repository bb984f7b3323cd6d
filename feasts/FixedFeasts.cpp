#include "feasts/FixedFeasts.h"

#include "shell/model/Form.h"

namespace orevin {

void fixedFeastTick(Form&) {}

} // namespace orevin
