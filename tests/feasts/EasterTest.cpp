#include "feasts/Easter.h"
#include "feasts/MoveableFeasts.h"

#include <gtest/gtest.h>

using namespace orevin;
TEST(Easter, WorkedYearsGiveEveryWorkingValueAndFeast)
{
    struct Case {
        int year, a, b, c, d, e, s;
        Date easter, forgiveness, lent, palm, ascension, trinity, petersFast;
    };
    // clang-format off
    const Case cases[] = {
        {2000, 5, 0, 5, 20, 6, 26, {2000, 4, 30}, {2000, 3, 12}, {2000, 3, 13}, {2000, 4, 23}, {2000, 6, 8},
         {2000, 6, 18}, {2000, 6, 26}},
        {2010, 15, 2, 1, 0, 0, 0, {2010, 4, 4}, {2010, 2, 14}, {2010, 2, 15}, {2010, 3, 28}, {2010, 5, 13},
         {2010, 5, 23}, {2010, 5, 31}},
        {2011, 16, 3, 2, 19, 1, 20, {2011, 4, 24}, {2011, 3, 6}, {2011, 3, 7}, {2011, 4, 17}, {2011, 6, 2},
         {2011, 6, 12}, {2011, 6, 20}},
        {2021, 7, 1, 5, 28, 0, 28, {2021, 5, 2}, {2021, 3, 14}, {2021, 3, 15}, {2021, 4, 25}, {2021, 6, 10},
         {2021, 6, 20}, {2021, 6, 28}},
        {2024, 10, 0, 1, 25, 6, 31, {2024, 5, 5}, {2024, 3, 17}, {2024, 3, 18}, {2024, 4, 28}, {2024, 6, 13},
         {2024, 6, 23}, {2024, 7, 1}},
        {2025, 11, 1, 2, 14, 2, 16, {2025, 4, 20}, {2025, 3, 2}, {2025, 3, 3}, {2025, 4, 13}, {2025, 5, 29},
         {2025, 6, 8}, {2025, 6, 16}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        const EasterYear easterYear = reckonEasterYear(c.year);
        const EasterReckoning& r = easterYear.reckoning;
        EXPECT_EQ(easterYear.year, c.year);
        EXPECT_EQ(r.yearMod19, c.a);
        EXPECT_EQ(r.yearMod4, c.b);
        EXPECT_EQ(r.yearMod7, c.c);
        EXPECT_EQ(r.moonOffset, c.d);
        EXPECT_EQ(r.sundayOffset, c.e);
        EXPECT_EQ(r.moonOffset + r.sundayOffset, c.s);
        EXPECT_EQ(r.easter, c.easter);
        const MoveableFeastDates& feasts = easterYear.feasts;
        EXPECT_EQ(feasts.forgivenessSunday, c.forgiveness);
        EXPECT_EQ(feasts.lentStart, c.lent);
        EXPECT_EQ(feasts.palmSunday, c.palm);
        EXPECT_EQ(feasts.ascensionDay, c.ascension);
        EXPECT_EQ(feasts.trinityDay, c.trinity);
        EXPECT_EQ(feasts.petersFastStart, c.petersFast);
    }
}

// Orthodox Easter in the civil calendar, from published tables.
TEST(Easter, PublishedDatesFrom1900To2200)
{
    const Date published[] = {
        {1900, 4, 22}, {1901, 4, 14}, {1923, 4, 8},  {1945, 5, 6},  {1950, 4, 9},  {1983, 5, 8},
        {2000, 4, 30}, {2002, 5, 5},  {2013, 5, 5},  {2023, 4, 16}, {2024, 5, 5},  {2025, 4, 20},
        {2026, 4, 12}, {2037, 4, 5},  {2062, 4, 30}, {2078, 5, 8},  {2099, 4, 12}, {2100, 5, 2},
        {2101, 4, 24}, {2110, 4, 13}, {2150, 4, 19}, {2199, 4, 21}, {2200, 4, 6},  {2201, 4, 26},
    };
    for (const Date& easter : published) {
        SCOPED_TRACE(formatShortDate(easter));
        EXPECT_EQ(reckonEaster(easter.year).easter, easter);
        // Named on the day itself, and only on that day.
        const EasterYear easterYear = reckonEasterYear(easter.year);
        EXPECT_EQ(moveableFeastOn(easterYear, easter), "Пасха");
        EXPECT_EQ(moveableFeastOn(easterYear, addDays(easter, -1)), std::nullopt);
        EXPECT_EQ(moveableFeastOn(easterYear, addDays(easter, 7)), std::nullopt);
    }
}

// Up to 2099 the Julian date moved by 13 days, with the two branches as the
// reckoning was first written down: s > 10 gives day s + 4 of April, or of May
// past 30; s ≤ 10 gives April s + 4.
TEST(Easter, ThirteenDayShiftHoldsFor1900To2099)
{
    for (int year = 1900; year <= 2099; ++year) {
        const EasterReckoning r = reckonEaster(year);
        const int s = r.moonOffset + r.sundayOffset;
        const int civilDay = s + 4;
        const Date shifted = civilDay > 30 ? Date{year, 5, civilDay - 30} : Date{year, 4, civilDay};
        EXPECT_EQ(r.easter, shifted) << year;
        EXPECT_EQ(weekdaySundayFirst(r.easter), 1) << year;
    }
}

TEST(Easter, BranchesAroundTheThreshold)
{
    struct Case {
        const char* name;
        int year;
        int s;
        Date julian;
        Date easter;
    };
    // clang-format off
    const Case cases[] = {
        {"s = 0, earliest in March", 2010, 0, {2010, 3, 22}, {2010, 4, 4}},
        {"s = 9, last in March", 2031, 9, {2031, 3, 31}, {2031, 4, 13}},
        {"s = 10: 32 March rolls into April", 1996, 10, {1996, 4, 1}, {1996, 4, 14}},
        {"s = 10 in 2058", 2058, 10, {2058, 4, 1}, {2058, 4, 14}},
        {"s = 11, first in April", 1906, 11, {1906, 4, 2}, {1906, 4, 15}},
        {"s = 26 ends on 30 April", 2062, 26, {2062, 4, 17}, {2062, 4, 30}},
        {"s = 31 crosses into May", 2013, 31, {2013, 4, 22}, {2013, 5, 5}},
        {"latest of 1900 to 2099", 2078, 34, {2078, 4, 25}, {2078, 5, 8}},
        {"2100, a day further apart", 2100, 27, {2100, 4, 18}, {2100, 5, 2}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EasterReckoning r = reckonEaster(c.year);
        EXPECT_EQ(r.moonOffset + r.sundayOffset, c.s);
        EXPECT_EQ(r.julianEaster, c.julian);
        EXPECT_EQ(r.easter, c.easter);
    }
}

// Each moveable feast keeps its weekday: an offset typed wrong moves it off.
TEST(Easter, MoveableFeastsFallOnTheirWeekdays)
{
    struct Case {
        const char* name;
        Date MoveableFeastDates::*date;
        int mondayFirst;
    };
    // clang-format off
    const Case cases[] = {
        {"Forgiveness Sunday", &MoveableFeastDates::forgivenessSunday, 7},
        {"Lent from a Monday", &MoveableFeastDates::lentStart, 1},
        {"Palm Sunday", &MoveableFeastDates::palmSunday, 7},
        {"Ascension on a Thursday", &MoveableFeastDates::ascensionDay, 4},
        {"Trinity Sunday", &MoveableFeastDates::trinityDay, 7},
        {"Peter's fast from a Monday", &MoveableFeastDates::petersFastStart, 1},
    };
    // clang-format on
    for (int year = 1900; year <= 2099; ++year) {
        const EasterYear easterYear = reckonEasterYear(year);
        for (const Case& c : cases)
            EXPECT_EQ(weekdayMondayFirst(easterYear.feasts.*c.date), c.mondayFirst) << c.name << " " << year;
    }
}
