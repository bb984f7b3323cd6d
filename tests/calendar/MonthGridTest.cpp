#include "calendar/MonthGrid.h"

#include <gtest/gtest.h>

using namespace orevin;

TEST(MonthGrid, WorkedMonths)
{
    struct Case {
        const char* name;
        int year, month;
        MonthGrid grid;
    };
    const Case cases[] = {
        {"starts on Monday", 2024, 1, {0, 31}},    {"starts on Sunday, 30 days", 2026, 11, {6, 30}},
        {"common February", 2026, 2, {6, 28}},     {"leap February", 2024, 2, {3, 29}},
        {"century common year", 2100, 2, {0, 28}}, {"four-century leap year", 2000, 2, {1, 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MonthGrid grid = monthGrid(c.year, c.month);
        EXPECT_EQ(grid.firstCell, c.grid.firstCell);
        EXPECT_EQ(grid.days, c.grid.days);
    }
}

// Every day from 1600 to 2400 counted one by one from a known Saturday,
// 1 January 1600, with its own month lengths: each lands in the cell of its
// weekday row, and every other cell is empty.
TEST(MonthGrid, EveryDayOfEightCenturiesStandsInItsWeekdayRow)
{
    int weekday = 5; // Monday 0 .. Sunday 6
    for (int year = 1600; year <= 2400; ++year) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        const int lengths[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int month = 1; month <= 12; ++month) {
            const MonthGrid grid = monthGrid(year, month);
            ASSERT_EQ(grid.days, lengths[month - 1]) << year << "-" << month;
            ASSERT_EQ(grid.firstCell, weekday) << year << "-" << month;
            int shown = 0;
            for (int cell = 0; cell <= lastCell; ++cell) {
                const int day = dayInCell(grid, cell);
                if (day == 0)
                    continue;
                ASSERT_EQ(cell % 7, (weekday + day - 1) % 7) << year << "-" << month << "-" << day;
                ++shown;
            }
            ASSERT_EQ(shown, grid.days);
            weekday = (weekday + grid.days) % 7;
        }
    }
}
