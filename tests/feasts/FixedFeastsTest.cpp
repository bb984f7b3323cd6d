#include "feasts/FixedFeasts.h"
#include "feasts/JulianCalendar.h"

#include <gtest/gtest.h>

using namespace orevin;

// In every year the two calendars stand 13 days apart from January to
// December, each row's civil date is the day its church date names.
TEST(FixedFeasts, CivilDatesAreTheChurchDatesThirteenDaysOn)
{
    for (int year = 1901; year <= 2099; ++year) {
        for (const FixedFeast& feast : fixedFeastTable) {
            SCOPED_TRACE(feast.text);
            const std::optional<Date> civil = parseDayMonth(feast.dateText, year);
            ASSERT_TRUE(civil.has_value());
            // Christmas of the church's December is the civil January of the next year.
            const int julianYear = feast.julian.month > civil->month ? year - 1 : year;
            EXPECT_EQ(civilFromJulian({julianYear, feast.julian.month, feast.julian.day}), *civil) << year;
        }
    }
}
