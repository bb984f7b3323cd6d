#pragma once
// The clock, hiding the images and dragging Image2.

#include "form/ControlNames.h"
#include "platform/Date.h"

namespace orevin {

class Form;
class Control;

// The tick of Timer13: the clock shows the time of day given.
void clockTick(Form& form, const TimeOfDay& time);
// Double-click on Image1, click or double-click on Image2: hidden for the rest of the run.
void hideImage(Form& form, ImageId image);
// Left press on Image2 (button 1): starts the drag and remembers the grip point.
void Image2_MouseDown(Form& form, int button, int shift, float x, float y);
// Drop on the window's own surface, at a point in window twips.
void dropDraggedControl(Form& form, Control& source, float x, float y);

} // namespace orevin
