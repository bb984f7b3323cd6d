#include "feasts/FixedFeasts.h"

#include "feasts/FixedFeastTable.h"
#include "shell/model/Form.h"

#include <string>

namespace orevin {

namespace {

const FixedFeast* fixedFeastOn(const Date& today)
{
    for (const FixedFeast& feast : fixedFeastTable) {
        if (parseDayMonth(feast.dateText, today.year) == today)
            return &feast;
    }
    return nullptr;
}

// From the width the line has now, after any new caption and font; the line
// sizes itself to its text.
void centreHorizontally(Form& form, Label& line)
{
    const float screenWidth = static_cast<float>(form.services().screenSize().width);
    const float lineWidth = static_cast<float>(line.width());
    const float left = screenWidth / 2.0f - lineWidth / 2.0f;
    line.setLeft(left);
}

} // namespace

void fixedFeastTick(Form& form)
{
    Label& feastLine = form.label(Label115);
    // On other days the line keeps what it shows, a moveable feast's name among others.
    if (const FixedFeast* feast = fixedFeastOn(form.services().today())) {
        feastLine.setCaption(std::string(feast->text));
        if (feast->fontPoints)
            feastLine.setFontSize(*feast->fontPoints);
    }
    centreHorizontally(form, feastLine);
}

} // namespace orevin
