#include "shell/ClockAndImages.h"

#include "shell/model/Form.h"

namespace orevin {

void clockTick(Form&) {}
void hideImage(Form&, int) {}
void Image2_MouseDown(Form&, int, int, float, float) {}
void dropDraggedControl(Form&, Control&, float, float) {}

} // namespace orevin
