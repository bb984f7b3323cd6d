#include "handlers/Layout.h"

#include "form/Form.h"
#include "form/MonthBlocks.h"
#include "handlers/Centring.h"
#include "platform/Paths.h"

#include <string_view>

namespace orevin {

namespace {

// Relative to the current directory, not to the program's folder.
constexpr std::string_view backgroundFile = "Data\\orevin.jpg";

// The month labels the placement rules line others up with.
constexpr LabelId februaryTitle = monthBlocks[1].titleLabel;
constexpr LabelId septemberTuesday = headerLabel(monthBlocks[8], 1);
constexpr LabelId septemberFriday = headerLabel(monthBlocks[8], 4);

// A missing or unreadable file leaves the built-in picture in PctFon.
void loadBackgroundPicture(Form& form)
{
    const auto path = backgroundPicturePath(form.ports().files.pathRoots());
    if (path.empty())
        return;
    if (auto picture = form.ports().pictures.loadPicture(path))
        form.PctFon().setPicture(std::move(picture));
}

void placeImages(Form& form, const ScreenSize& screen)
{
    const double W = screen.width;
    const double H = screen.height;

    Image& music = form.image(Image1); // top-left corner
    music.setTop(0);
    music.setLeft(0);

    Image& ship = form.image(Image2); // bottom-right corner
    ship.setTop(H - ship.height());
    ship.setLeft(W - ship.width());

    Image& icon = form.image(Image4); // centred across, a tenth of the height down
    icon.setTop(H / 10);
    icon.setLeft(W / 2 - icon.width() / 2);

    Image& palette = form.image(Image3); // top-right corner
    palette.setLeft(W - palette.width());
    palette.setTop(0);
}

// Every label moves by the same offset, so the design canvas sits in the middle
// of the screen; images and the picture box keep their places.
void shiftLabels(Form& form, double dx, double dy)
{
    for (Label* label : form.allLabels()) {
        if (std::string_view(label->typeName()) == "Label")
            label->move(label->left() + dx, label->top() + dy);
    }
}

void centreAcross(Control& control, double W)
{
    control.setLeft(centredLeft(W, control.width()));
}

// On a wider screen the icon moves down level with the top row of month titles.
void lowerIconOnWideScreen(Form& form, const ScreenSize& screen)
{
    if (screen.width > designCanvasWidth)
        form.image(Image4).setTop(form.label(februaryTitle).top());
}

// The placement rules, in their order, on the shifted positions.
void applyPlacementRules(Form& form, const ScreenSize& screen)
{
    const double W = screen.width;
    const double H = screen.height;
    Label& feast = form.label(feastLine);

    centreAcross(form.label(makerCaption), W);
    centreAcross(form.label(makerAddress), W);
    centreAcross(form.label(programTitle), W);
    centreAcross(form.label(clockLabel), W);
    form.label(clockLabel).setTop(form.label(septemberTuesday).top());
    centreAcross(form.label(dateLine), W);
    feast.setTop(H / 2 - feast.height() / 2);
    form.label(dateLine).setTop(form.label(septemberFriday).top());
    form.label(namesPanel).setTop(form.label(programTitle).top() + 650);
    feast.bringToFront();
    lowerIconOnWideScreen(form, screen);
}

} // namespace

std::filesystem::path backgroundPicturePath(const PathRoots& roots)
{
    return resolveWindowsPath(backgroundFile, roots);
}

void loadPicturesAndPlaceImages(Form& form)
{
    loadBackgroundPicture(form);
    placeImages(form, form.ports().screen.screenSize());
}

void sizeFormToScreen(Form& form)
{
    const ScreenSize screen = form.ports().screen.screenSize();
    FormWindow& window = form.window();
    window.setWidth(screen.width);
    window.setHeight(screen.height);
    window.setLeft(0);
}

void paintBackgroundAndPlaceLabels(Form& form)
{
    const ScreenSize screen = form.ports().screen.screenSize();
    FormWindow& window = form.window();
    // Painted once for the screen, stretched to the form without keeping the picture's proportions.
    window.paintBackground(form.PctFon().picture(), window.rect().width, window.rect().height);

    const double dx = (screen.width - designCanvasWidth) / 2;
    const double dy = (screen.height - designCanvasHeight) / 2;
    shiftLabels(form, dx, dy);
    applyPlacementRules(form, screen);

    window.setRect({0, 0, screen.width, screen.height});
}

void followScreenSize(Form& form)
{
    const ScreenSize screen = form.ports().screen.screenSize();
    FormWindow& window = form.window();
    // The form covers the size it was laid out for.
    const Rect old = window.rect();
    if (old.width == screen.width && old.height == screen.height)
        return;
    placeImages(form, screen);
    window.setRect({0, 0, screen.width, screen.height});
    window.paintBackground(form.PctFon().picture(), screen.width, screen.height);
    // The label walk and the placement rules put every label at half the
    // screen's excess over the canvas from its design place, or centred, or
    // level with such a label: moving all of them by half the change puts them
    // where those steps would on the new screen. What the handlers did since
    // (the feast line re-centred across, taller by a feast's font but not
    // re-centred down) is moved along, as it would have happened there.
    shiftLabels(form, (screen.width - old.width) / 2, (screen.height - old.height) / 2);
    lowerIconOnWideScreen(form, screen);
}

} // namespace orevin
