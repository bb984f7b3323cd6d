#include "feasts/FixedFeasts.h"
#include "feasts/DayRule.h"
#include "feasts/JulianCalendar.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace orevin;

namespace {
int number(unsigned value)
{
    return static_cast<int>(value);
}
} // namespace

// In every year the two calendars stand 13 days apart from January to
// December, each row's civil date is the day its church date names.
TEST(FixedFeasts, CivilDatesAreTheChurchDatesThirteenDaysOn)
{
    for (int year = 1901; year <= 2099; ++year) {
        for (const FixedFeast& feast : fixedFeastTable) {
            SCOPED_TRACE(feast.text);
            const std::optional<Date> civil = dateNamedBy(feast.date, year);
            ASSERT_TRUE(civil.has_value());
            const int julianMonth = number(unsigned{feast.julian.month()});
            // Christmas of the church's December is the civil January of the next year.
            const int julianYear = julianMonth > civil->month ? year - 1 : year;
            EXPECT_EQ(civilFromJulian({julianYear, julianMonth, number(unsigned{feast.julian.day()})}), *civil) << year;
        }
    }
}

// Every day of seven centuries names the same row as the table's former
// dd.mm texts, read in the day's own year: after 2100 too the feasts stay on
// their civil dates.
TEST(FixedFeasts, EveryDayFrom1700To2400NamesTheRowItsFormerDateTextNamed)
{
    const char* const formerTexts[] = {"07.01", "14.01", "19.01", "15.02", "07.04", "07.07", "12.07",
                                       "19.08", "28.08", "11.09", "21.09", "27.09", "14.10", "04.12"};
    ASSERT_EQ(std::size(formerTexts), fixedFeastTable.size());
    for (Date day{1700, 1, 1}; day.year <= 2400; day = addDays(day, 1)) {
        const FixedFeast* former = nullptr;
        for (std::size_t i = 0; i < fixedFeastTable.size() && !former; ++i) {
            if (parseDayMonth(formerTexts[i], day.year) == day)
                former = &fixedFeastTable[i];
        }
        ASSERT_EQ(fixedFeastOn(day), former) << formatShortDate(day);
    }
}
