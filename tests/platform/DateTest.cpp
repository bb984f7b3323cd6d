/*
 * Checks the calendar functions: day counts from 1 January 1970 and back, weekdays in both
 * numberings, days that roll over month ends, and the reading and writing of short dates. The
 * first tests use values written out by hand, many at the edges of months and years. The last one
 * walks through eight centuries with its own running count and compares the functions with it on
 * each day.
 */
#include "platform/Date.h"

#include <gtest/gtest.h>

using namespace orevin;

TEST(Date, DayCountRoundTripsAndKnownWeekdays)
{
    struct Case {
        const char* name;
        Date date;
        long days;
        int mondayFirst;
    };
    // mondayFirst runs from 1 for Monday to 7 for Sunday. 1 March 1900 lies 25508 days before the
    // epoch; were 1900 taken for a leap year, the count would be one off.
    const Case cases[] = {
        {"epoch", {1970, 1, 1}, 0, 4},
        {"day before epoch", {1969, 12, 31}, -1, 3},
        {"leap day 2000", {2000, 2, 29}, 11016, 2},
        {"1900 is no leap year", {1900, 3, 1}, -25508, 4},
        {"first of 2100", {2100, 1, 1}, 47482, 5},
        {"new year 2024 Monday", {2024, 1, 1}, 19723, 1},
        {"Sunday 5 May 2024", {2024, 5, 5}, 19848, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(daysFromCivil(c.date), c.days);
        EXPECT_EQ(civilFromDays(c.days), c.date);
        EXPECT_EQ(weekdayMondayFirst(c.date), c.mondayFirst);
        // Turns Monday-first into Sunday-first numbering: Monday 1 becomes 2 and Sunday 7 becomes
        // 7 % 7 + 1 = 1.
        EXPECT_EQ(weekdaySundayFirst(c.date), c.mondayFirst % 7 + 1);
    }
}

TEST(Date, RolloverIntoNeighbouringMonths)
{
    // Day 0 is the last day of the month before, and -1 the day before that.
    EXPECT_EQ(dateWithRollover(2024, 3, 0), (Date{2024, 2, 29}));
    EXPECT_EQ(dateWithRollover(2023, 3, -1), (Date{2023, 2, 27}));
    EXPECT_EQ(dateWithRollover(2024, 1, 32), (Date{2024, 2, 1}));
    EXPECT_EQ(dateWithRollover(2000, 4, 30 - 49), (Date{2000, 3, 12}));
    // Day 62 of May passes two month ends: less 31 for May leaves 31, less 30 for June leaves 1
    // July.
    EXPECT_EQ(dateWithRollover(2024, 5, 5 + 57), (Date{2024, 7, 1}));
    EXPECT_EQ(dateWithRollover(2024, 12, 32), (Date{2025, 1, 1}));
}

TEST(Date, ParseDayMonth)
{
    EXPECT_EQ(parseDayMonth("07.01", 2026), (Date{2026, 1, 7}));
    EXPECT_EQ(parseDayMonth("29.02", 2024), (Date{2024, 2, 29}));
    EXPECT_EQ(parseDayMonth("29.02", 2026), std::nullopt);
    // The form is strict: two digits, a dot, two digits and nothing after them, with day and month
    // both from 1 up.
    for (const char* bad : {"", "7.01", "07-01", "32.01", "00.01", "01.13", "01.00", "ab.cd", "07.01 "})
        EXPECT_EQ(parseDayMonth(bad, 2026), std::nullopt) << bad;
}

TEST(Date, RussianShortFormats)
{
    EXPECT_EQ(formatShortDate({2012, 3, 5}), "05.03.2012");
    // The hour has no leading zero, while minutes and seconds always have two digits.
    EXPECT_EQ(formatTime({9, 5, 7}), "9:05:07");
    EXPECT_EQ(formatTime({23, 59, 0}), "23:59:00");
    EXPECT_EQ(formatTime({10, 0, 0}), "10:00:00");
    EXPECT_EQ(formatTime({0, 0, 5}), "0:00:05");
}

// Every day from 1600 to 2400 against a count kept by hand: its own month
// lengths and leap rule, a day number that starts 370 years of 365 days and
// 90 leap days before 1970, and a weekday that turns from Saturday, 1 January
// 1600. Each date converts both ways, steps to its neighbours, rolls over
// from the start of its year and of the next, and reads back from its dd.mm.
TEST(Date, EveryDayOfEightCenturiesAgreesWithACountByHand)
{
    long dayNumber = -(370L * 365 + 90);
    int weekday = 6; // Monday 1 .. Sunday 7
    Date previous{1599, 12, 31};
    for (int year = 1600; year <= 2400; ++year) {
        const bool leap = year % 400 == 0 || (year % 100 != 0 && year % 4 == 0);
        const int yearLength = leap ? 366 : 365;
        const int lengths[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // Fatal checks, because one wrong day would otherwise repeat as a failure on every later
        // date.
        ASSERT_EQ(isGregorianLeapYear(year), leap) << year;
        int dayOfYear = 0;
        for (int month = 1; month <= 12; ++month) {
            ASSERT_EQ(daysInMonth(year, month), lengths[month - 1]) << year << "-" << month;
            for (int day = 1; day <= lengths[month - 1]; ++day) {
                const Date date{year, month, day};
                const std::string text = formatShortDate(date);
                ++dayOfYear;
                ASSERT_EQ(daysFromCivil(date), dayNumber) << text;
                ASSERT_EQ(civilFromDays(dayNumber), date) << text;
                ASSERT_EQ(weekdayMondayFirst(date), weekday) << text;
                ASSERT_EQ(weekdaySundayFirst(date), weekday % 7 + 1) << text;
                ASSERT_EQ(addDays(previous, 1), date) << text;
                ASSERT_EQ(addDays(date, -1), previous) << text;
                ASSERT_EQ(dateWithRollover(year, 1, dayOfYear), date) << text;
                // Counts back from January of the next year: 31 December gives day 0, and 1
                // January 1600 gives 1 - 366 = -365.
                ASSERT_EQ(dateWithRollover(year + 1, 1, dayOfYear - yearLength), date) << text;
                // The first five characters of dd.mm.yyyy are the dd.mm that parseDayMonth reads.
                ASSERT_EQ(parseDayMonth(text.substr(0, 5), year), date) << text;
                previous = date;
                ++dayNumber;
                // Date, day number and weekday must move on together, once a day; after Sunday, 7
                // % 7 + 1 gives Monday again.
                weekday = weekday % 7 + 1;
            }
        }
        ASSERT_EQ(dayOfYear, yearLength) << year;
    }
    // Shows that the loops really reached the last day.
    EXPECT_EQ(previous, (Date{2400, 12, 31}));
}
