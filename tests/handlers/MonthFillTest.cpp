/*
 * Checks how a month's grid of cells is filled by timer ticks. fillTick handles one cell per call
 * and keeps its position in the month's fillCell and fillDay counters; runFill repeats it until
 * the fill ends and returns the number of ticks. On the way the fill empties cells outside the
 * month, reddens weekends and marks today, and February's fill also writes the date line through
 * LeapYear. Tests that look between ticks call fillTick themselves.
 */
#include "handlers/MonthFill.h"
#include "form/Form.h"
#include "handlers/HandlerState.h"
#include "support/FillDriver.h"
#include "support/StandInForm.h"

#include <gtest/gtest.h>

#include <string>

using namespace orevin;
using orevin::testing::FakeServices;

namespace {

using orevin::testing::runFill;

const MonthBlock& block(int month)
{
    return orevin::testing::monthBlock(month);
}

std::string captionOf(Form& form, const MonthBlock& month, int k)
{
    // Cells count from 0 in weeks that start on Monday, so k % 7 is 5 for a Saturday and 6 for a
    // Sunday.
    return form.cell(month.cellsLabel, k).caption();
}

using Fixture = orevin::testing::StandInForm;

} // namespace

TEST(MonthFill, LaysOutEveryWeekdayOfDayOne)
{
    struct Case {
        const char* name;
        int year, month;
        int dayOneCell; // w - 1
        int lastDay;    // 31, 30, 28 or 29
    };
    const Case cases[] = {
        {"31 days from Monday", 2024, 1, 0, 31},
        {"31 days from Tuesday", 2019, 1, 1, 31},
        {"31 days from Wednesday", 2025, 1, 2, 31},
        {"31 days from Thursday", 2026, 1, 3, 31},
        {"31 days from Friday", 2027, 1, 4, 31},
        {"31 days from Saturday", 2022, 1, 5, 31},
        {"31 days from Sunday", 2023, 1, 6, 31},
        {"30 days from Monday", 2024, 4, 0, 30},
        {"30 days from Tuesday", 2025, 4, 1, 30},
        {"30 days from Wednesday", 2026, 4, 2, 30},
        {"30 days from Thursday", 2021, 4, 3, 30},
        {"30 days from Friday", 2022, 4, 4, 30},
        {"30 days from Saturday", 2023, 4, 5, 30},
        {"30 days from Sunday", 2018, 4, 6, 30},
        {"common February from Monday", 2027, 2, 0, 28},
        {"common February from Tuesday", 2022, 2, 1, 28},
        {"common February from Wednesday", 2023, 2, 2, 28},
        {"common February from Friday", 2019, 2, 4, 28},
        {"common February from Sunday", 2026, 2, 6, 28},
        {"leap February from Monday", 2016, 2, 0, 29},
        {"leap February from Tuesday", 2028, 2, 1, 29},
        {"leap February from Thursday", 2024, 2, 3, 29},
        {"leap February from Friday", 2036, 2, 4, 29},
        {"leap February from Saturday", 2020, 2, 5, 29},
        {"leap February from Sunday", 2032, 2, 6, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new form per row, since captions, colours and counters left by one fill would show in
        // the next.
        Fixture f;
        f.services.date = {c.year, 7, 20}; // today in another month: no today mark
        const MonthBlock& month = block(c.month);
        runFill(f.form, c.month);
        for (int k = 0; k < cellsPerMonth; ++k) {
            // Day 1 sits in dayOneCell and the rest follow. For January 2026 that is cell 3: cell
            // 0 gives -2 and must be empty, cell 33 gives 31, and cell 34 gives 32 and must be
            // empty again.
            const int day = k - c.dayOneCell + 1;
            const std::string expected = day >= 1 && day <= c.lastDay ? std::to_string(day) : "";
            EXPECT_EQ(captionOf(f.form, month, k), expected) << "cell " << k;
        }
        // Weekend cells are red even where they hold no day.
        for (int k : weekendCells)
            EXPECT_EQ(f.form.cell(month.cellsLabel, k).foreColor(), colours::red) << "weekend cell " << k;
    }
}

TEST(MonthFill, StopsOnItsLastTickAndLeavesCountersThere)
{
    struct Case {
        const char* name;
        int month, ticks, lastCell, lastDay;
    };
    const Case cases[] = {
        {"31-day month", 1, 38, 37, 38},
        {"30-day month", 6, 38, 37, 38},
        {"February", 2, 36, 35, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        resetFillCounters(f.form);
        // The tick count is one more than the final fillCell: 38 ticks leave it at 37, and
        // February's 36 ticks leave it at 35. The extra tick is the one that ends the fill and
        // switches the timer off.
        EXPECT_EQ(runFill(f.form, c.month), c.ticks);
        EXPECT_FALSE(f.form.timer(block(c.month).fillTimer).enabled());
        // Months count from 1 but the counters are stored from 0, so January is entry 0.
        EXPECT_EQ(f.form.handlerState().fill[static_cast<std::size_t>(c.month - 1)].fillCell, c.lastCell);
        EXPECT_EQ(f.form.handlerState().fill[static_cast<std::size_t>(c.month - 1)].fillDay, c.lastDay);
    }
}

TEST(MonthFill, LeadingCellShowsItsNumberForOneTick)
{
    Fixture f;
    f.services.date = {2025, 7, 1}; // 1 January 2025 is a Wednesday: day 1 in cell 2
    const MonthBlock& january = block(1);
    // The number is the cell minus the cell of day 1, plus 1: 0 - 2 + 1 = -1. It is written first
    // and emptied by the following tick, so stopping a fill early can leave such a number on show.
    fillTick(f.form, january, f.services.date);
    EXPECT_EQ(captionOf(f.form, january, 0), "-1");
    fillTick(f.form, january, f.services.date);
    EXPECT_EQ(captionOf(f.form, january, 0), "");
    EXPECT_EQ(captionOf(f.form, january, 1), "0");
    fillTick(f.form, january, f.services.date);
    EXPECT_EQ(captionOf(f.form, january, 1), "");
    EXPECT_EQ(captionOf(f.form, january, 2), "1");
    EXPECT_EQ(captionOf(f.form, january, 3), "4") << "cells not yet reached keep their design caption";
}

TEST(MonthFill, MarksTodayOnWeekdaysAndWeekends)
{
    struct Case {
        const char* name;
        Date today;
        int cell;
        Rgb colour;
    };
    // August has no holiday rows, so only the fill's own marks show.
    const Case cases[] = {
        {"Wednesday", {2026, 8, 12}, 16, colours::yellow},
        {"Saturday ends red", {2026, 8, 15}, 19, colours::red},
        {"Sunday ends red", {2026, 8, 16}, 20, colours::red},
        {"day 1 on a Monday in cell 0", {2022, 8, 1}, 0, colours::yellow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.services.date = c.today;
        runFill(f.form, 8);
        const Label& cell = f.form.cell(Label75, c.cell);
        EXPECT_EQ(cell.caption(), std::to_string(c.today.day));
        EXPECT_TRUE(cell.border());
        EXPECT_EQ(cell.foreColor(), c.colour);
        EXPECT_EQ(cell.tooltip(), "Сегодня " + formatShortDate(c.today));

        // September is filled on the same form with the same date. It has a day of that number
        // too, so the mark must depend on the month as well as the day.
        runFill(f.form, 9);
        for (int k = 0; k < cellsPerMonth; ++k)
            EXPECT_FALSE(f.form.cell(Label84, k).border()) << "September cell " << k;
    }
}

TEST(MonthFill, TodayTooltipReadsTheShortDate)
{
    Fixture f;
    f.services.date = {2012, 3, 6}; // 1 March 2012 was a Thursday: day 6 in cell 8
    runFill(f.form, 3);
    // Day and month are padded to two digits.
    EXPECT_EQ(f.form.cell(Label30, 8).tooltip(), "Сегодня 06.03.2012");
}

TEST(MonthFill, LeapYearAnswersAndWritesTheDateLine)
{
    struct Case {
        std::int16_t year;
        bool leap;
    };
    for (const Case& c :
         {Case{1900, false}, Case{2000, true}, Case{2024, true}, Case{2100, false}, Case{2026, false}}) {
        SCOPED_TRACE(c.year);
        Fixture f;
        std::int16_t year = c.year;
        // LeapYear does more than answer. It stores the year of the date passed in, here 2026, and
        // writes the date line with that date's day and month but the year asked about: asking for
        // 1900 leaves currentYear at 2026 and the line at 15.12.1900.
        EXPECT_EQ(LeapYear(f.form, year, f.services.date), c.leap);
        EXPECT_EQ(f.form.handlerState().currentYear, 2026);
        EXPECT_EQ(f.form.label(Label114).caption(), "15.12." + std::to_string(c.year));
    }
}

TEST(MonthFill, FebruaryFillWritesTodaysDateLine)
{
    Fixture f;
    f.services.date = {2024, 11, 3};
    // The fill asks about today's own year, so the date line shows today although the month being
    // filled is February.
    runFill(f.form, 2);
    EXPECT_EQ(f.form.label(Label114).caption(), "03.11.2024");
    EXPECT_EQ(f.form.handlerState().currentYear, 2024);
    // 1 February 2024 is a Thursday in cell 3, so day 29 falls in cell 3 + 28 = 31.
    EXPECT_EQ(captionOf(f.form, block(2), 31), "29");
}

TEST(MonthFill, CounterMovedFromOutsideEndsTheFill)
{
    // A title click leaves fillCell at 36 while the fill still runs.
    struct Case {
        const char* name;
        int month;
        int ticksAfterMove;
    };
    // The longer months stop on fillCell: from 36, one tick handles that cell and the next ends
    // the fill. February stops on fillDay, which the move does not touch, so 10 + 26 ticks make
    // the same 36 as an undisturbed fill.
    const Case cases[] = {
        {"31-day month ends within two ticks", 1, 2},
        {"30-day month ends within two ticks", 4, 2},
        {"February runs on until fillDay reaches 36", 2, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.services.date = {2026, 7, 20};
        const MonthBlock& month = block(c.month);
        for (int tick = 0; tick < 10; ++tick)
            fillTick(f.form, month, f.services.date);
        f.form.handlerState().fill[static_cast<std::size_t>(c.month - 1)].fillCell = 36;
        EXPECT_EQ(runFill(f.form, c.month), c.ticksAfterMove);
        // Cells the fill never reached keep their design captions, but for the emptying.
        EXPECT_EQ(captionOf(f.form, month, 20), "21");
    }
}
