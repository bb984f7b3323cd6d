#include "namedays/NameDays.h"

#include "namedays/NameDayFile.h"
#include "namedays/Prayer.h"
#include "namedays/Utf8Text.h"
#include "platform/Date.h"
#include "shell/model/ControlNames.h"
#include "shell/model/Form.h"

namespace orevin {

namespace {

// One line for each day of a leap year; anything after them is not read.
constexpr std::size_t linesRead = 366;
// Where the names begin: after "dd.mm" and one separator.
constexpr std::size_t namesColumn = 7;
// The load shows the whole names text; the F10 release a shorter, larger one.
constexpr std::size_t namesShownAtLoad = 1500;
constexpr std::size_t namesShownAfterPrayer = 250;
// Of a line, no more is ever shown than the load shows.
constexpr std::size_t lineCharactersUsed = namesColumn - 1 + namesShownAtLoad;
constexpr double prayerPoints = 14;
constexpr double namesPointsAfterPrayer = 16;

bool isDatedToday(const std::string& line, const Date& today)
{
    return parseDayMonth(midCharacters(line, 1, 5), today.year) == today;
}

} // namespace

void lookupNameDays(Form& form)
{
    const auto lines = readNameDayLines(form.services().programFolder() / "Data" / "name.txt", linesRead,
                                        lineCharactersUsed);
    if (!lines)
        return;
    const Date today = form.services().today();
    // Every line is looked at, so the order of the file is not relied on and
    // a later line for today replaces an earlier one.
    for (const std::string& line : *lines) {
        form.lineBuffer = line;
        if (isDatedToday(form.lineBuffer, today)) {
            form.nameLine = form.lineBuffer;
            form.label(Label113).setCaption(midCharacters(form.nameLine, namesColumn, namesShownAtLoad));
        }
    }
}

void nameDaysKeyDown(Form& form, int keyCode)
{
    if (keyCode != keyF10)
        return;
    Label& panel = form.label(Label113);
    panel.setCaption(std::string(patronPrayer));
    panel.setFontSize(prayerPoints);
}

void nameDaysKeyUp(Form& form, int keyCode)
{
    if (keyCode != keyF10)
        return;
    Label& panel = form.label(Label113);
    // Only the prayer is taken back; a caption put there some other way stays.
    if (panel.caption() != patronPrayer)
        return;
    panel.setCaption(midCharacters(form.nameLine, namesColumn, namesShownAfterPrayer));
    panel.setFontSize(namesPointsAfterPrayer);
}

} // namespace orevin
