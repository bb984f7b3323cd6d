#include "platform/Date.h"

#include <chrono>
#include <cstdio>

namespace orevin {

namespace {

namespace chrono = std::chrono;

// Counted from the 1st so that any day number rolls over into the
// neighbouring months: chrono::day holds only 0 to 255 and no negative day.
chrono::sys_days dayPointOf(const Date& date)
{
    return chrono::sys_days{chrono::year{date.year} / date.month / 1} + chrono::days{date.day - 1};
}

Date dateOf(chrono::sys_days dayPoint)
{
    const chrono::year_month_day date{dayPoint};
    return Date{static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                static_cast<int>(static_cast<unsigned>(date.day()))};
}

} // namespace

bool isGregorianLeapYear(int year)
{
    return chrono::year{year}.is_leap();
}

int daysInMonth(int year, int month)
{
    return static_cast<int>(static_cast<unsigned>((chrono::year{year} / month / chrono::last).day()));
}

long daysFromCivil(const Date& date)
{
    return dayPointOf(date).time_since_epoch().count();
}

Date civilFromDays(long days)
{
    return dateOf(chrono::sys_days{chrono::days{days}});
}

Date dateWithRollover(int year, int month, int day)
{
    return dateOf(dayPointOf(Date{year, month, day}));
}

Date addDays(const Date& date, long days)
{
    return dateOf(dayPointOf(date) + chrono::days{days});
}

int weekdayMondayFirst(const Date& date)
{
    return static_cast<int>(chrono::weekday{dayPointOf(date)}.iso_encoding());
}

int weekdaySundayFirst(const Date& date)
{
    return static_cast<int>(chrono::weekday{dayPointOf(date)}.c_encoding()) + 1;
}

std::optional<Date> parseDayMonth(std::string_view text, int year)
{
    auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    if (text.size() != 5 || !digit(0) || !digit(1) || text[2] != '.' || !digit(3) || !digit(4))
        return std::nullopt;
    const int day = (text[0] - '0') * 10 + (text[1] - '0');
    const int month = (text[3] - '0') * 10 + (text[4] - '0');
    if (!(chrono::year{year} / month / day).ok())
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
