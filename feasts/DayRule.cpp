#include "feasts/DayRule.h"

namespace orevin {

int monthOf(const DayRule& rule)
{
    return std::visit([](const auto& named) { return static_cast<int>(static_cast<unsigned>(named.month())); }, rule);
}

// Through the day count, so that a weekday's place resolves to its date.
std::optional<Date> dateNamedBy(const DayRule& rule, int year)
{
    return std::visit(
        [year](const auto& named) -> std::optional<Date> {
            const auto inYear = std::chrono::year{year} / named;
            if (!inYear.ok())
                return std::nullopt;
            const std::chrono::year_month_day date{std::chrono::sys_days{inYear}};
            return Date{static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                        static_cast<int>(static_cast<unsigned>(date.day()))};
        },
        rule);
}

} // namespace orevin
