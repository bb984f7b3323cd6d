#include "feasts/DayRule.h"

#include <gtest/gtest.h>

using namespace orevin;
using namespace std::chrono;

TEST(DayRule, DateNamedInAYear)
{
    struct Case {
        const char* name;
        DayRule rule;
        int year;
        std::optional<Date> date;
    };
    const Case cases[] = {
        {"a date", January / 7, 2026, Date{2026, 1, 7}},
        {"a leap day in a leap year", February / 29, 2024, Date{2024, 2, 29}},
        {"no leap day in a common year", February / 29, 2026, std::nullopt},
        {"second Sunday, month from a Sunday", April / Sunday[2], 2018, Date{2018, 4, 8}},
        {"second Sunday, month from a Monday", April / Sunday[2], 2024, Date{2024, 4, 14}},
        {"first Sunday on the 7th", July / Sunday[1], 2024, Date{2024, 7, 7}},
        {"last Sunday on the 31st", July / Sunday[last], 2022, Date{2022, 7, 31}},
        {"last Sunday on the 25th", July / Sunday[last], 2027, Date{2027, 7, 25}},
        {"a fifth Sunday where there is one", February / Sunday[5], 2032, Date{2032, 2, 29}},
        {"no fifth Sunday", February / Sunday[5], 2026, std::nullopt},
        {"after 2100", November / 4, 2100, Date{2100, 11, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dateNamedBy(c.rule, c.year), c.date);
    }
}

TEST(DayRule, MonthAndWeekdayOfARule)
{
    EXPECT_EQ(monthOf(December / 25), 12);
    EXPECT_EQ(monthOf(April / Sunday[2]), 4);
    EXPECT_EQ(monthOf(July / Sunday[last]), 7);
    EXPECT_EQ(weekdayNamedBy(May / 9), std::nullopt);
    EXPECT_EQ(weekdayNamedBy(April / Sunday[2]), Sunday);
    EXPECT_EQ(weekdayNamedBy(July / Saturday[last]), Saturday);
}
