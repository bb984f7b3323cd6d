#include "platform/Date.h"

#include <cstdio>

namespace orevin {

int daysInMonth(int year, int month)
{
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isGregorianLeapYear(year))
        return 29;
    return lengths[month - 1];
}

// Howard Hinnant's days_from_civil: count in 400-year eras that start on 1 March,
// so the leap day falls at the end of each counted year.
long daysFromCivil(const Date& date)
{
    const long year = date.month <= 2 ? date.year - 1 : date.year;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;                                      // 0..399
    const long monthFromMarch = (date.month + 9) % 12;                            // March = 0
    const long dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;         // 0..365
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

Date civilFromDays(long days)
{
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;                                             // 0..146096
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100); // 0..365
    const long monthFromMarch = (5 * dayOfYear + 2) / 153;                                 // March = 0
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return Date{static_cast<int>(year), month, day};
}

Date dateWithRollover(int year, int month, int day)
{
    return civilFromDays(daysFromCivil(Date{year, month, 1}) + (day - 1));
}

Date addDays(const Date& date, long days)
{
    return civilFromDays(daysFromCivil(date) + days);
}

int weekdayMondayFirst(const Date& date)
{
    // 1970-01-01 was a Thursday (4).
    const long days = daysFromCivil(date);
    const long fromMonday = ((days + 3) % 7 + 7) % 7;
    return static_cast<int>(fromMonday) + 1;
}

int weekdaySundayFirst(const Date& date)
{
    return weekdayMondayFirst(date) % 7 + 1;
}

std::optional<Date> parseDayMonth(std::string_view text, int year)
{
    auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    if (text.size() != 5 || !digit(0) || !digit(1) || text[2] != '.' || !digit(3) || !digit(4))
        return std::nullopt;
    const int day = (text[0] - '0') * 10 + (text[1] - '0');
    const int month = (text[3] - '0') * 10 + (text[4] - '0');
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return std::nullopt;
    return Date{year, month, day};
}

std::string formatShortDate(const Date& date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
    return text;
}

std::string formatTime(const TimeOfDay& time)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", time.hour, time.minute, time.second);
    return text;
}

} // namespace orevin
