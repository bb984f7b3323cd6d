#include "feasts/MoveableFeasts.h"

#include "feasts/Easter.h"
#include "shell/model/Form.h"

#include <array>
#include <string>
#include <string_view>

namespace orevin {

namespace {

struct MoveableFeast {
    Date EasterState::*date;
    int daysFromEaster;
    std::string_view text;
};

// In the order the feast line tests them; the seven days are all different.
constexpr std::array<MoveableFeast, 6> moveableFeasts{{
    {&EasterState::forgivenessSunday, -49, "Прощеное воскресенье"},
    {&EasterState::palmSunday, -7, "Вербное воскресенье"},
    {&EasterState::lentStart, -48, "Начало Великого Поста"},
    {&EasterState::trinityDay, 49, "Троица. Пятидесятница"},
    {&EasterState::ascensionDay, 39, "Вознесение Господне"},
    {&EasterState::petersFastStart, 57, "Начало Петрова Поста"},
}};

constexpr std::string_view easterText = "Пасха";

bool isEaster(const Date& today, int easterDay, int easterMonth)
{
    return weekdaySundayFirst(today) == 1 && today.day == easterDay && today.month == easterMonth;
}

} // namespace

void computeMoveableFeasts(Form& form)
{
    EasterState& easter = form.easter;
    easter.easterYear = form.services().today().year;
    const EasterReckoning reckoning = reckonEaster(easter.easterYear);
    easter.yearMod19 = reckoning.yearMod19;
    easter.moonOffset = reckoning.moonOffset;
    easter.yearMod4 = reckoning.yearMod4;
    easter.yearMod7 = reckoning.yearMod7;
    easter.sundayOffset = reckoning.sundayOffset;
    easter.easterDay = reckoning.easter.day;
    const int easterMonth = reckoning.easter.month;

    // Each feast is Easter's day plus its offset, rolled over into the neighbouring months.
    for (const MoveableFeast& feast : moveableFeasts)
        easter.*feast.date = dateWithRollover(easter.easterYear, easterMonth, easter.easterDay + feast.daysFromEaster);

    // Today is read afresh for every test; a test that holds names the feast, none clears the line.
    Label& feastLine = form.label(Label115);
    if (isEaster(form.services().today(), easter.easterDay, easterMonth))
        feastLine.setCaption(std::string(easterText));
    for (const MoveableFeast& feast : moveableFeasts) {
        if (easter.*feast.date == form.services().today())
            feastLine.setCaption(std::string(feast.text));
    }
}

} // namespace orevin
