#include "namedays/NameDays.h"

#include "shell/model/Form.h"

namespace orevin {

void lookupNameDays(Form&) {}
void nameDaysKeyDown(Form&, int) {}
void nameDaysKeyUp(Form&, int) {}

} // namespace orevin
