#include "handlers/NameDays.h"

#include "form/ControlNames.h"
#include "form/Form.h"
#include "handlers/HandlerState.h"
#include "namedays/NameDayBook.h"
#include "namedays/Prayer.h"
#include "namedays/Utf8Text.h"

namespace orevin {

namespace {

// The load shows the whole names text; the F10 release a shorter, larger one.
constexpr std::size_t namesShownAtLoad = 1500;
constexpr std::size_t namesShownAfterPrayer = 250;
constexpr double prayerPoints = 14;
constexpr double namesPointsAfterPrayer = 16;

std::string firstCharacters(const std::string& text, std::size_t count)
{
    return midCharacters(text, 1, count);
}

} // namespace

void lookupNameDays(Form& form, const Date& today)
{
    const auto book = loadNameDayBook(form.ports().files.programFolder() / "Data" / "name.txt", namesShownAtLoad);
    if (!book)
        return;
    // The file was read line by line into the buffer, so it holds the last line read.
    if (!book->lines.empty())
        form.handlerState().lineBuffer = book->lines.back();
    const auto line = lineOfDay(*book, today);
    if (!line)
        return;
    // The whole line is kept: the F10 release cuts the names from it afresh.
    form.handlerState().nameLine = *line;
    form.label(namesPanel).setCaption(firstCharacters(namesOfLine(form.handlerState().nameLine), namesShownAtLoad));
}

void nameDaysKeyDown(Form& form, int keyCode)
{
    if (keyCode != keyF10)
        return;
    Label& panel = form.label(namesPanel);
    panel.setCaption(std::string(patronPrayer));
    panel.setFontSize(prayerPoints);
}

void nameDaysKeyUp(Form& form, int keyCode)
{
    if (keyCode != keyF10)
        return;
    Label& panel = form.label(namesPanel);
    // Only the prayer is taken back; a caption put there some other way stays.
    if (panel.caption() != patronPrayer)
        return;
    panel.setCaption(firstCharacters(namesOfLine(form.handlerState().nameLine), namesShownAfterPrayer));
    panel.setFontSize(namesPointsAfterPrayer);
}

} // namespace orevin
