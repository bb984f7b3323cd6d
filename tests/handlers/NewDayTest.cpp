#include "handlers/FeastLine.h"
#include "handlers/FormEvents.h"
#include "handlers/NewDay.h"
#include "support/FillDriver.h"
#include "support/InstalledForm.h"

#include <gtest/gtest.h>

using namespace orevin;

namespace {

// A run as the program makes it: the load, the twelve fills to their end, one
// feast tick and one clock tick; with the shipped name-day file.
struct ProgramRun : orevin::testing::InstalledForm {
    explicit ProgramRun(Date start)
    {
        services.date = start;
        services.programDir = std::filesystem::path(OREVIN_SOURCE_DIR) / "resources";
        Form_Load(form);
        fillAll();
        Timer_Timer(form, Timer14);
        Timer_Timer(form, Timer13);
    }
    void fillAll()
    {
        for (int month = 1; month <= 12; ++month)
            orevin::testing::runFill(form, month);
    }
    // The clock ticks on the given day, then any fill it restarted runs out.
    void tickOn(Date day)
    {
        services.date = day;
        Timer_Timer(form, Timer13);
        fillAll();
    }
};

// Everything a label shows, and where. Sizes are left out: an auto-sized label
// fits its text only when its caption changes, so a cell that was emptied and
// written again is fitted where a fresh start kept the design size, and an
// empty label shows nothing wherever it stands.
void expectSameScreen(Form& run, Form& start)
{
    const std::vector<Label*> shown = run.allLabels();
    const std::vector<Label*> expected = start.allLabels();
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Label& a = *shown[i];
        const Label& b = *expected[i];
        SCOPED_TRACE(a.name() + "(" + std::to_string(a.index()) + ")");
        EXPECT_EQ(a.caption(), b.caption());
        EXPECT_EQ(a.foreColor(), b.foreColor());
        EXPECT_EQ(a.border(), b.border());
        EXPECT_EQ(a.tooltip(), b.tooltip());
        EXPECT_EQ(a.font(), b.font());
        if (!b.caption().empty()) {
            EXPECT_EQ(a.left(), b.left());
            EXPECT_EQ(a.top(), b.top());
        }
    }
    EXPECT_EQ(run.easter.year, start.easter.year);
    EXPECT_EQ(run.easter.reckoning.easter, start.easter.reckoning.easter);
    EXPECT_EQ(run.currentYear, start.currentYear);
}

} // namespace

TEST(NewDay, TheScreenShowsWhatAStartOnTheNewDayShows)
{
    struct Case { const char* name; Date from; Date to; };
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
        ProgramRun run(c.from);
        run.tickOn(c.to);
        ProgramRun start(c.to);
        expectSameScreen(run.form, start.form);
    }
}

TEST(NewDay, ANewYearFillsInAgainAndTheSameDayChangesNothing)
{
    ProgramRun run({2026, 12, 31});
    run.services.date = {2027, 1, 1};
    Timer_Timer(run.form, Timer13);
    for (const MonthBlock& block : monthBlocks) {
        EXPECT_TRUE(run.form.timer(block.fillTimer).enabled()) << block.title;
        EXPECT_EQ(run.form.fill[static_cast<std::size_t>(block.month - 1)].fillCell, -1) << block.title;
    }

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
    ProgramRun run({2026, 7, 12});
    ASSERT_EQ(run.form.label(Label115).font().points, 20.0);
    run.tickOn({2026, 7, 13});
    EXPECT_EQ(run.form.label(Label115).caption(), "");
    EXPECT_EQ(run.form.label(Label115).font().points, 20.0);
}
