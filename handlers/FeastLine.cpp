#include "handlers/FeastLine.h"

#include "handlers/Centring.h"
#include "feasts/FixedFeasts.h"
#include "feasts/MoveableFeasts.h"
#include "form/Form.h"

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

void computeMoveableFeasts(Form& form)
{
    const Date today = form.ports().clock.today();
    form.easter = reckonEasterYear(today.year);
    // On any other day the line keeps what it shows.
    if (const auto feast = moveableFeastOn(form.easter, today))
        form.label(Label115).setCaption(std::string(*feast));
}

void fixedFeastTick(Form& form)
{
    Label& feastLine = form.label(Label115);
    // On other days the line keeps what it shows, a moveable feast's name among others.
    if (const FixedFeast* feast = fixedFeastOn(form.ports().clock.today())) {
        feastLine.setCaption(std::string(feast->text));
        // Kept for the rest of the run, as the line has always done.
        if (feast->fontPoints)
            feastLine.setFontSize(*feast->fontPoints);
    }
    centreHorizontally(form, feastLine);
}

} // namespace orevin
