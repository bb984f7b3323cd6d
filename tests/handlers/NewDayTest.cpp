/*
 * Checks that a program left running over a change of date ends up with the screen a new start on
 * that date would show. Each test starts a run on one day, moves the date and lets the timer event
 * notice it, then looks at the form. A new year must also set the month blocks filling again,
 * while a tick on the same day must leave everything alone.
 */
#include "handlers/FormEvents.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

using namespace orevin;

using orevin::testing::expectSameScreen;

namespace {

// Started as the program starts, on the given day.
struct StartedRun : orevin::testing::ProgramRun {
    explicit StartedRun(Date day) : ProgramRun(day) { start(); }
};

} // namespace

TEST(NewDay, TheScreenShowsWhatAStartOnTheNewDayShows)
{
    struct Case {
        const char* name;
        Date from;
        Date to;
    };
    // Days are both entered and left, since leaving a feast has to clear what entering it put
    // there. Dates also go backwards, so a handler that reacts only to a later date would fail.
    const Case cases[] = {
        {"midnight within a month", {2026, 12, 15}, {2026, 12, 16}},
        {"into a weekend", {2026, 12, 18}, {2026, 12, 19}},
        {"into the next month", {2026, 1, 31}, {2026, 2, 1}},
        {"onto a fixed feast", {2026, 1, 6}, {2026, 1, 7}},
        {"off a fixed feast", {2026, 1, 7}, {2026, 1, 8}},
        {"onto Easter", {2026, 4, 11}, {2026, 4, 12}},
        {"off Easter", {2026, 4, 12}, {2026, 4, 13}},
        {"onto a holiday", {2026, 5, 8}, {2026, 5, 9}},
        {"clock set back a day", {2026, 12, 16}, {2026, 12, 15}},
        {"clock set forward a month", {2026, 3, 10}, {2026, 4, 10}},
        {"New Year", {2026, 12, 31}, {2027, 1, 1}},
        {"into a leap year's February", {2027, 12, 31}, {2028, 1, 1}},
        {"clock set back a year", {2027, 1, 1}, {2026, 12, 31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartedRun run(c.from);
        run.tickOn(c.to);
        StartedRun start(c.to);
        expectSameScreen(run.form, start.form);
    }
}

TEST(NewDay, ANewYearFillsInAgainAndTheSameDayChangesNothing)
{
    StartedRun run({2026, 12, 31});
    run.services.date = {2027, 1, 1};
    // Fires the timer event by hand, so the month blocks can be seen just after their reset:
    // timers on and fillCell back at -1.
    Timer_Timer(run.form, Timer13);
    for (const MonthBlock& block : monthBlocks) {
        EXPECT_TRUE(run.form.timer(block.fillTimer).enabled()) << block.title;
        // Months count from 1 and the fill array from 0, so January is entry 0 and December entry
        // 11.
        EXPECT_EQ(run.form.handlerState().fill[static_cast<std::size_t>(block.month - 1)].fillCell, -1) << block.title;
    }

    // The filling has to finish first. Only when the fill timers are off can the checks after the
    // tick show that the same day did not start them again.
    run.fillAll();
    const std::string captionBefore = run.form.label(Label115).caption();
    run.tickOn({2027, 1, 1});
    for (const MonthBlock& block : monthBlocks)
        EXPECT_FALSE(run.form.timer(block.fillTimer).enabled()) << block.title;
    EXPECT_EQ(run.form.label(Label115).caption(), captionBefore);
}

// The 20-point feast font of 12 July stays for the rest of the run, as it
// always has: it shows no wrong day.
TEST(NewDay, TheFeastLineKeepsItsSmallerFontAfterTwelfthJuly)
{
    StartedRun run({2026, 7, 12});
    ASSERT_EQ(run.form.label(Label115).font().points, 20.0);
    run.tickOn({2026, 7, 13});
    EXPECT_EQ(run.form.label(Label115).caption(), "");
    EXPECT_EQ(run.form.label(Label115).font().points, 20.0);
}
