#include "handlers/FormEvents.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

using namespace orevin;
using orevin::testing::expectSameScreen;
using orevin::testing::ProgramRun;
using orevin::testing::runFill;

// Midnight passes inside one event: every read of the clock after the event's
// first gives the next day. The event must show what it shows while the clock
// stands on the day of its first read, one date on the whole screen; a second
// read would bring the next day onto part of it.
TEST(ClockReads, MidnightInsideOneEventShowsTheDayItBegan)
{
    struct Case {
        const char* name;
        Date preparedOn;
        void (*prepare)(ProgramRun&);
        Date eventOn;
        void (*event)(Form&);
    };
    const Case cases[] = {
        {"the load on New Year's Eve",
         {2026, 12, 31},
         [](ProgramRun&) {},
         {2026, 12, 31},
         [](Form& form) { Form_Load(form); }},
        {"a February fill tick on New Year's Eve",
         {2026, 12, 31},
         [](ProgramRun& run) { runFill(run.form, 2, 20); },
         {2026, 12, 31},
         [](Form& form) { Timer_Timer(form, Timer2); }},
        // February 2026 starts on a Sunday: the 34th tick writes the 28th into cell 33.
        {"the fill tick that writes today",
         {2026, 2, 28},
         [](ProgramRun& run) { runFill(run.form, 2, 33); },
         {2026, 2, 28},
         [](Form& form) { Timer_Timer(form, Timer2); }},
        {"the clock tick that finds a new day",
         {2026, 12, 30},
         [](ProgramRun& run) { run.start(); },
         {2026, 12, 31},
         [](Form& form) { Timer_Timer(form, Timer13); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun crossing(c.preparedOn);
        ProgramRun standing(c.preparedOn);
        c.prepare(crossing);
        c.prepare(standing);
        crossing.services.date = standing.services.date = c.eventOn;
        crossing.services.laterDates = {addDays(c.eventOn, 1)};
        const int readsBefore = crossing.services.dateReads;

        c.event(crossing.form);
        c.event(standing.form);

        EXPECT_EQ(crossing.services.dateReads - readsBefore, 1);
        expectSameScreen(crossing.form, standing.form);
    }
}
