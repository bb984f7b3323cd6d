#pragma once
// Civil (proleptic Gregorian) calendar dates without a time of day, and the
// Russian short formats the program prints them in.

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace orevin {

struct Date {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31

    friend constexpr auto operator<=>(const Date&, const Date&) = default;
};

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

bool isGregorianLeapYear(int year);

int daysInMonth(int year, int month);

// Days since 1970-01-01; negative before it.
long daysFromCivil(const Date& date);
Date civilFromDays(long days);

// The date of year/month/1 plus (day - 1) days, so day 0 is the last day of
// the previous month and day 32 of a 31-day month the 1st of the next.
Date dateWithRollover(int year, int month, int day);

Date addDays(const Date& date, long days);

// 1 Monday .. 7 Sunday.
int weekdayMondayFirst(const Date& date);
// 1 Sunday .. 7 Saturday.
int weekdaySundayFirst(const Date& date);

// "07.01" read as that day of the given year; nothing when the text is not
// a dd.mm date that exists in that year (29.02 in a common year).
std::optional<Date> parseDayMonth(std::string_view text, int year);

// dd.mm.yyyy
std::string formatShortDate(const Date& date);
// H:mm:ss, hours without a leading zero.
std::string formatTime(const TimeOfDay& time);

} // namespace orevin
