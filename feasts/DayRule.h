#pragma once
// A day of the year named in the calendar's own terms: a date (January/7), or
// a weekday of a month by its place (April/Sunday[2], July/Sunday[last]).

#include "platform/Date.h"

#include <chrono>
#include <optional>
#include <variant>

namespace orevin {

using DayRule = std::variant<std::chrono::month_day, std::chrono::month_weekday, std::chrono::month_weekday_last>;

// The month the named day falls in, 1 to 12.
int monthOf(const DayRule& rule);

// The civil date the rule names in that year; none in a year without that day
// (29 February of a common year, a fifth Sunday).
std::optional<Date> dateNamedBy(const DayRule& rule, int year);

// The weekday a rule names its day by; none for a date.
constexpr std::optional<std::chrono::weekday> weekdayNamedBy(const DayRule& rule)
{
    if (const auto* byPlace = std::get_if<std::chrono::month_weekday>(&rule))
        return byPlace->weekday_indexed().weekday();
    if (const auto* byLast = std::get_if<std::chrono::month_weekday_last>(&rule))
        return byLast->weekday_last().weekday();
    return std::nullopt;
}

} // namespace orevin
