#include "feasts/JulianCalendar.h"

#include <gtest/gtest.h>

using namespace orevin;

TEST(JulianCalendar, KnownCorrespondences)
{
    struct Case {
        const char* name;
        Date julian;
        Date civil;
    };
    const Case cases[] = {
        {"the reform of 1582", {1582, 10, 5}, {1582, 10, 15}},
        {"Julian leap day 1900", {1900, 2, 29}, {1900, 3, 13}},
        {"Russia changes calendar", {1918, 2, 1}, {1918, 2, 14}},
        {"Christmas 1899", {1899, 12, 25}, {1900, 1, 6}},
        {"Christmas 2025", {2025, 12, 25}, {2026, 1, 7}},
        {"last day 13 apart", {2100, 2, 28}, {2100, 3, 13}},
        {"Julian leap day 2100", {2100, 2, 29}, {2100, 3, 14}},
        {"14 apart from then on", {2100, 3, 1}, {2100, 3, 15}},
        {"Christmas 2100", {2100, 12, 25}, {2101, 1, 8}},
        {"15 apart after 2200", {2200, 3, 22}, {2200, 4, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(civilFromJulian(c.julian), c.civil);
    }
}

// Every Julian day from 1600 to 2400, counted by hand with the Julian month
// lengths (every fourth year leap). The civil date moves on by exactly one day
// a day, and it stays as many days ahead of the Julian date's own day and month
// as the reform made it (ten) plus one for each century year since that the
// civil calendar keeps common: the gap grows on 1 March of 1700, 1800, 1900,
// 2100, 2200 and 2300, right after the Julian 29 February that civil lacks.
TEST(JulianCalendar, EveryDayOfEightCenturiesMovesOnByOneCivilDay)
{
    int daysAhead = 10; // no century year lies between the reform and 1600
    long civilDayNumber = daysFromCivil(Date{1600, 1, 1 + daysAhead});
    for (int year = 1600; year <= 2400; ++year) {
        const bool leap = year % 4 == 0;
        const bool civilCommonCentury = year % 100 == 0 && year % 400 != 0;
        const int lengths[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int month = 1; month <= 12; ++month) {
            if (month == 3 && civilCommonCentury)
                ++daysAhead;
            for (int day = 1; day <= lengths[month - 1]; ++day) {
                const Date julian{year, month, day};
                const std::string text = formatShortDate(julian);
                const Date civil = civilFromJulian(julian);
                ASSERT_EQ(daysFromJulian(julian), civilDayNumber) << text;
                ASSERT_EQ(daysFromCivil(civil), civilDayNumber) << text;
                ASSERT_EQ(civil, dateWithRollover(year, month, day + daysAhead)) << text;
                ++civilDayNumber;
            }
        }
    }
    EXPECT_EQ(daysAhead, 16);
}
