#include "shell/Layout.h"

#include "shell/model/Form.h"

namespace orevin {

void loadPicturesAndPlaceImages(Form&) {}

void sizeFormToScreen(Form& form)
{
    const ScreenSize screen = form.services().screenSize();
    FormWindow& window = form.window();
    window.setWidth(screen.width);
    window.setHeight(screen.height);
    window.setLeft(0);
}

void paintBackgroundAndPlaceLabels(Form& form)
{
    const ScreenSize screen = form.services().screenSize();
    form.window().paintBackground(form.PctFon().picture(), screen.width, screen.height);
    form.window().setRect({0, 0, screen.width, screen.height});
}

} // namespace orevin
