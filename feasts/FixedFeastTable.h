#pragma once
// The fixed-date great feasts of the church year, in the order they are searched.
//
// Source: the church calendar of the Russian Orthodox Church, which keeps the
// Julian calendar; each row gives the feast's day there beside the civil date
// the program reads. From March 1900 to February 2100 a Julian date falls 13
// days later in the civil calendar, so the civil dates hold for 1900 to 2099;
// from March 2100 on the feasts come a day later.

#include <array>
#include <optional>
#include <string_view>

namespace orevin {

struct JulianDayMonth {
    int day;
    int month;
};

struct FixedFeast {
    std::string_view dateText;        // dd.mm of the current civil year
    JulianDayMonth julian;            // the same day in the church calendar
    std::string_view text;            // for the feast line
    std::optional<double> fontPoints; // the feast line's new font size, kept for the rest of the run
};

inline constexpr std::array<FixedFeast, 14> fixedFeastTable{{
    {"07.01", {25, 12}, "Рождество Христово", {}},
    {"14.01", {1, 1}, "Обрезание Господне", {}},
    {"19.01", {6, 1}, "Крещение Господне", {}},
    {"15.02", {2, 2}, "Сретение Господне", {}},
    {"07.04", {25, 3}, "Благовещение Пресвятой Богородицы", {}},
    {"07.07", {24, 6}, "Рождество Иоанна Предтечи", {}},
    // The longest text of the table: smaller, so that it fits across the screen.
    {"12.07", {29, 6}, "Святых первоверховных апостолов Петра и Павла", 20.0},
    {"19.08", {6, 8}, "Преображение Господне (Спас)", {}},
    {"28.08", {15, 8}, "Успение Пресвятой Богородицы", {}},
    {"11.09", {29, 8}, "Усекновение главы Иоанна Предтечи", {}},
    {"21.09", {8, 9}, "Рождество Пресвятой Богородицы", {}},
    {"27.09", {14, 9}, "Воздвижение Креста Господня", {}},
    {"14.10", {1, 10}, "Покров Пресвятой Богородицы", {}},
    {"04.12", {21, 11}, "Введение во храм Пресвятой Богородицы", {}},
}};

} // namespace orevin
