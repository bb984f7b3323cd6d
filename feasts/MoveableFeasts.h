#pragma once
// The great feasts that move with Orthodox Easter, and which of them falls on
// a given day.

#include "feasts/Easter.h"
#include "platform/Date.h"

#include <array>
#include <optional>
#include <string_view>

namespace orevin {

// The feasts' dates of one church year, named as the form keeps them.
struct MoveableFeastDates {
    Date forgivenessSunday;
    Date lentStart;
    Date palmSunday;
    Date ascensionDay;
    Date trinityDay;
    Date petersFastStart;
};

struct MoveableFeast {
    Date MoveableFeastDates::*date;
    int daysFromEaster;
    std::string_view name; // as the feast line shows it
};

// Offsets from Easter Sunday, in the order the feast line tests them.
// Source: the Paschalion of the Russian Orthodox Church. The Lenten Triodion
// counts back from Easter: Forgiveness Sunday, the last Sunday before Lent,
// seven weeks before; Lent from the Monday after it; Palm Sunday, the Entry
// into Jerusalem, one week before. The Pentecostarion counts on, Easter being
// the first day: the Ascension on the 40th day, a Thursday; Trinity, Pentecost,
// on the 50th, a Sunday; Peter's fast from the Monday after the Sunday of All
// Saints, the Sunday after Pentecost.
// The six days and Easter are all different, so at most one names a day.
inline constexpr std::array<MoveableFeast, 6> moveableFeastTable{{
    {&MoveableFeastDates::forgivenessSunday, -49, "Прощеное воскресенье"},
    {&MoveableFeastDates::palmSunday, -7, "Вербное воскресенье"},
    {&MoveableFeastDates::lentStart, -48, "Начало Великого Поста"},
    {&MoveableFeastDates::trinityDay, 49, "Троица. Пятидесятница"},
    {&MoveableFeastDates::ascensionDay, 39, "Вознесение Господне"},
    {&MoveableFeastDates::petersFastStart, 57, "Начало Петрова Поста"},
}};

inline constexpr std::string_view easterName = "Пасха";

// Easter of one year with its working values, and the feasts that move with it.
struct EasterYear {
    int year = 0;
    EasterReckoning reckoning;
    MoveableFeastDates feasts;
};

EasterYear reckonEasterYear(int year);

// The name of Easter or the moveable feast on that day, if one falls on it.
std::optional<std::string_view> moveableFeastOn(const EasterYear& easterYear, const Date& day);

} // namespace orevin
