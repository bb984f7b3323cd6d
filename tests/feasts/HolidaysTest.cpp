/*
 * Checks which holiday a date gets, if it gets one. One test asks holidayOn about picked days and
 * compares the whole answer. The other puts every table row to holidayRowFallsOn for each day of
 * 28 years and counts the hits by row and by day. The first pins names and dates, the second the
 * shape of the table, so a new or moved row has to satisfy both.
 */
#include "feasts/Holidays.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

using namespace orevin;

namespace {
// The returned Holiday may refer to the same characters as name, so pass text that outlives it;
// the string literals used here last for the whole run.
Holiday publicHoliday(std::string_view name)
{
    return {HolidayKind::PublicHoliday, name};
}
Holiday commemoration(std::string_view name)
{
    return {HolidayKind::Commemoration, name};
}
} // namespace

// Some rows fix a Sunday of a month, not a date, so the cases vary the weekday of the 1st. April
// 2018 starts on a Sunday and its second Sunday is 1 + 7 = 8; April 2024 starts on a Monday, its
// Sundays are 7 and 14, and the row falls on the 14th.
TEST(Holidays, HolidayOnWorkedDays)
{
    struct Case {
        const char* name;
        Date day;
        // An empty optional means that no row names the day; it equals only another empty one.
        std::optional<Holiday> holiday;
    };
    // July has rows for the first, second and last Sunday. The last is the fifth when July starts
    // early enough in the week's cycle: the 29th in 2018 and the 30th in 2023, but the fourth, the
    // 28th, in 2024. The fixed 17 July cannot meet them, since they stay within 1 to 7, 8 to 14
    // and 25 to 31.
    const Case cases[] = {
        {"New Year's Day", {2026, 1, 1}, publicHoliday("День тельняшки; Новый год")},
        {"Christmas", {2026, 1, 7}, publicHoliday("Рождество Христово")},
        {"the day after Christmas", {2026, 1, 8}, std::nullopt},
        {"a commemoration on a Saturday is one all the same", {2026, 1, 10}, commemoration("День инженер-механика")},
        {"Defender of the Fatherland Day", {2025, 2, 23}, publicHoliday("День защитника Отечества")},
        {"a leap day", {2024, 2, 29}, std::nullopt},
        {"April from a Sunday: the 8th", {2018, 4, 8}, commemoration("День селёдки")},
        {"April from a Sunday: the first Sunday", {2018, 4, 1}, std::nullopt},
        {"April from a Monday: the 14th", {2024, 4, 14}, commemoration("День селёдки")},
        {"April from a Monday: the first Sunday", {2024, 4, 7}, std::nullopt},
        {"April from a Friday: the 10th", {2022, 4, 10}, commemoration("День селёдки")},
        {"Black Sea Fleet Day", {2024, 5, 13}, commemoration("День Черноморского флота")},
        {"Victory Day", {2024, 5, 9}, publicHoliday("День Победы")},
        {"July from a Sunday: the 1st", {2018, 7, 1}, commemoration("День морского и речного флота")},
        {"July from a Sunday: the 8th", {2018, 7, 8}, commemoration("День рыбака")},
        {"July from a Sunday: the 29th", {2018, 7, 29}, commemoration("День Военно-Морского Флота")},
        {"July from a Sunday: the third Sunday", {2018, 7, 15}, std::nullopt},
        {"July from a Monday: the 1st is no Sunday", {2024, 7, 1}, std::nullopt},
        {"July from a Monday: the 7th", {2024, 7, 7}, commemoration("День морского и речного флота")},
        {"July from a Monday: the 14th", {2024, 7, 14}, commemoration("День рыбака")},
        {"July from a Monday: the 28th", {2024, 7, 28}, commemoration("День Военно-Морского Флота")},
        {"July from a Monday: the 31st", {2024, 7, 31}, std::nullopt},
        {"July from a Saturday: the 30th", {2023, 7, 30}, commemoration("День Военно-Морского Флота")},
        {"naval aviation on a Sunday", {2022, 7, 17}, commemoration("День авиации ВМФ")},
        {"August", {2026, 8, 12}, std::nullopt},
        {"Unity Day in 2100", {2100, 11, 4}, publicHoliday("День народного единства")},
        {"the last row", {2026, 12, 9}, commemoration("День Каспийского высшего военно-морского училища")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(holidayOn(c.day), c.holiday);
    }
}

// 2000 to 2027 hold every layout of a year: each weekday for 1 January, leap
// and common. Every row names one day a year, and no day has two rows.
TEST(Holidays, EveryRowNamesOneDayAYearAndNoDayTwo)
{
    for (int year = 2000; year <= 2027; ++year) {
        // One counter for each row, set to zero again for each year, so that a row missing in one
        // year cannot be made up for by a double hit in another.
        std::array<int, holidayTable.size()> daysNamed{};
        for (Date day{year, 1, 1}; day.year == year; day = addDays(day, 1)) {
            int rows = 0;
            for (std::size_t i = 0; i < holidayTable.size(); ++i) {
                if (holidayRowFallsOn(holidayTable[i], day)) {
                    ++daysNamed[i];
                    ++rows;
                }
            }
            // Two rows on one day would leave holidayOn with two candidates for a single answer.
            ASSERT_LE(rows, 1) << formatShortDate(day);
        }
        for (std::size_t i = 0; i < holidayTable.size(); ++i)
            EXPECT_EQ(daysNamed[i], 1) << year << ": " << holidayTable[i].holiday.name;
    }
}
