#include "handlers/FeastLine.h"

#include "feasts/FixedFeasts.h"
#include "feasts/MoveableFeasts.h"
#include "form/Form.h"
#include "handlers/Centring.h"
#include "handlers/HandlerState.h"

#include <string>

namespace orevin {

namespace {

// From the width the line has now, after any new caption and font; the line
// sizes itself to its text. Worked in single precision, as the line's place
// has always been reckoned, so that it lands on the same twip.
void centreHorizontally(Form& form, Label& line)
{
    const float screenWidth = static_cast<float>(form.ports().screen.screenSize().width);
    line.setLeft(centredLeft(screenWidth, static_cast<float>(line.width())));
}

} // namespace

void computeMoveableFeasts(Form& form, const Date& today)
{
    EasterYear& easter = form.handlerState().easter;
    easter = reckonEasterYear(today.year);
    // On any other day the line keeps what it shows.
    if (const auto feast = moveableFeastOn(easter, today))
        form.label(feastLine).setCaption(std::string(*feast));
}

void fixedFeastTick(Form& form, const Date& today)
{
    Label& line = form.label(feastLine);
    // On other days the line keeps what it shows, a moveable feast's name among others.
    if (const FixedFeast* feast = fixedFeastOn(today)) {
        line.setCaption(std::string(feast->text));
        // Kept for the rest of the run, as the line has always done.
        if (feast->fontPoints)
            line.setFontSize(*feast->fontPoints);
    }
    centreHorizontally(form, line);
}

} // namespace orevin
