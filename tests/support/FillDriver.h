#pragma once
// Runs month fills the way their timers would, tick by tick.

#include "form/Form.h"
#include "form/MonthBlocks.h"
#include "handlers/FormEvents.h"

namespace orevin::testing {

inline const MonthBlock& monthBlock(int month)
{
    return monthBlocks[static_cast<std::size_t>(month - 1)];
}

// Ticks the month's fill until its timer switches itself off, or `limit` ticks
// have run; answers the number of ticks.
inline int runFill(Form& form, int month, int limit = 100)
{
    const MonthBlock& block = monthBlock(month);
    int ticks = 0;
    while (form.timer(block.fillTimer).enabled() && ticks < limit) {
        Timer_Timer(form, block.fillTimer);
        ++ticks;
    }
    return ticks;
}

} // namespace orevin::testing
