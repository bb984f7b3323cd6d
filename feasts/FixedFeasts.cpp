#include "feasts/FixedFeasts.h"

namespace orevin {

const FixedFeast* fixedFeastOn(const Date& day)
{
    for (const FixedFeast& feast : fixedFeastTable) {
        if (parseDayMonth(feast.dateText, day.year) == day)
            return &feast;
    }
    return nullptr;
}

} // namespace orevin
