#include "feasts/FixedFeasts.h"

#include "feasts/DayRule.h"

namespace orevin {

const FixedFeast* fixedFeastOn(const Date& day)
{
    for (const FixedFeast& feast : fixedFeastTable) {
        if (dateNamedBy(feast.date, day.year) == day)
            return &feast;
    }
    return nullptr;
}

} // namespace orevin
