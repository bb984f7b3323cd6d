#include "handlers/ClockAndImages.h"

#include "form/Form.h"
#include "handlers/HandlerState.h"

namespace orevin {

namespace {
constexpr int leftButton = 1;
}

void clockTick(Form& form, const TimeOfDay& time)
{
    // The clock label has a fixed size: a longer time neither moves nor widens it.
    form.label(clockLabel).setCaption(formatTime(time));
}

void hideImage(Form& form, ImageId image)
{
    form.image(image).setVisible(false);
}

void Image2_MouseDown(Form& form, int button, int, float x, float y)
{
    if (button != leftButton)
        return;
    Image& ship = form.image(Image2);
    ship.beginDrag();
    form.handlerState().dragStartX = x;
    form.handlerState().dragStartY = y;
    // Labels and images that overlap it are drawn over it from now on.
    ship.sendToBack();
}

void dropDraggedControl(Form& form, Control& source, float x, float y)
{
    // The grabbed point lands under the mouse; no bound keeps it on the screen.
    const float left = x - form.handlerState().dragStartX;
    const float top = y - form.handlerState().dragStartY;
    source.move(left, top);
}

} // namespace orevin
