#include "feasts/MoveableFeasts.h"

namespace orevin {

EasterYear reckonEasterYear(int year)
{
    EasterYear result;
    result.year = year;
    result.reckoning = reckonEaster(year);
    const Date& easter = result.reckoning.easter;
    // Each feast is Easter's day plus its offset, rolled over into the neighbouring months.
    for (const MoveableFeast& feast : moveableFeastTable)
        result.feasts.*feast.date = dateWithRollover(year, easter.month, easter.day + feast.daysFromEaster);
    return result;
}

std::optional<std::string_view> moveableFeastOn(const EasterYear& easterYear, const Date& day)
{
    if (day == easterYear.reckoning.easter)
        return easterName;
    for (const MoveableFeast& feast : moveableFeastTable) {
        if (easterYear.feasts.*feast.date == day)
            return feast.name;
    }
    return std::nullopt;
}

} // namespace orevin
