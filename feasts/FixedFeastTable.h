#pragma once
// The fixed-date great feasts of the church year, in the order they are searched.
//
// Source: the church calendar of the Russian Orthodox Church, which keeps the
// Julian calendar; each row gives the feast's day there beside the civil date
// the program reads. From March 1900 to February 2100 a Julian date falls 13
// days later in the civil calendar, so the civil dates hold for 1900 to 2099;
// from March 2100 on the feasts come a day later, but the line names them on
// the same civil dates, as it always has.

#include <array>
#include <chrono>
#include <optional>
#include <string_view>

namespace orevin {

struct FixedFeast {
    std::chrono::month_day date;      // the civil day, in every year
    std::chrono::month_day julian;    // the same day in the church calendar
    std::string_view text;            // for the feast line
    std::optional<double> fontPoints; // the feast line's new font size, kept for the rest of the run
};

namespace fixedFeast {
using namespace std::chrono;

inline constexpr std::array<FixedFeast, 14> fixedFeastTable{{
    {January / 7, December / 25, "Рождество Христово", {}},
    {January / 14, January / 1, "Обрезание Господне", {}},
    {January / 19, January / 6, "Крещение Господне", {}},
    {February / 15, February / 2, "Сретение Господне", {}},
    {April / 7, March / 25, "Благовещение Пресвятой Богородицы", {}},
    {July / 7, June / 24, "Рождество Иоанна Предтечи", {}},
    // The longest text of the table: smaller, so that it fits across the screen.
    {July / 12, June / 29, "Святых первоверховных апостолов Петра и Павла", 20.0},
    {August / 19, August / 6, "Преображение Господне (Спас)", {}},
    {August / 28, August / 15, "Успение Пресвятой Богородицы", {}},
    {September / 11, August / 29, "Усекновение главы Иоанна Предтечи", {}},
    {September / 21, September / 8, "Рождество Пресвятой Богородицы", {}},
    {September / 27, September / 14, "Воздвижение Креста Господня", {}},
    {October / 14, October / 1, "Покров Пресвятой Богородицы", {}},
    {December / 4, November / 21, "Введение во храм Пресвятой Богородицы", {}},
}};
} // namespace fixedFeast

using fixedFeast::fixedFeastTable;

} // namespace orevin
