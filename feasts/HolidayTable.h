#pragma once
// The days the calendar marks on its day cells: public holidays, navy days and
// a few other commemorations, in the order a fill tick tests them.

#include "form/Colour.h"

#include <array>
#include <string_view>

namespace orevin {

enum class DayRule {
    Day,          // the cell shows exactly this day number
    SundayAmong,  // the cell shows a day of the range and stands in the Sunday row
    Cell,         // this cell of the block, whatever it shows (applied by the weekend repaint)
};

struct HolidayRow {
    int month;
    DayRule rule;
    int first; // the day, the range's first day, or the cell index
    int last;
    Rgb colour;
    std::string_view tooltip;
};

namespace holiday {
constexpr HolidayRow day(int month, int day, Rgb colour, std::string_view tooltip)
{
    return {month, DayRule::Day, day, day, colour, tooltip};
}
constexpr HolidayRow sundayAmong(int month, int first, int last, Rgb colour, std::string_view tooltip)
{
    return {month, DayRule::SundayAmong, first, last, colour, tooltip};
}
constexpr HolidayRow cell(int month, int cell, Rgb colour, std::string_view tooltip)
{
    return {month, DayRule::Cell, cell, cell, colour, tooltip};
}
} // namespace holiday

inline constexpr Rgb holidayRed = colours::red;
inline constexpr Rgb holidayBlue = colours::blue;

// August has no row; within a month no two rows can match the same cell.
inline constexpr std::array<HolidayRow, 35> holidayTable{{
    holiday::day(1, 1, holidayRed, "День тельняшки; Новый год"),
    holiday::day(1, 7, holidayRed, "Рождество Христово"),
    holiday::day(1, 10, holidayBlue, "День инженер-механика"),
    holiday::day(1, 15, holidayBlue, "День Главного штаба ВМФ"),
    holiday::day(1, 25, holidayBlue, "День штурмана"),
    holiday::day(2, 23, holidayRed, "День защитника Отечества"),
    holiday::day(3, 5, holidayBlue, "День Мореходных училищ"),
    holiday::day(3, 8, holidayRed, "Международный Женский день"),
    holiday::day(3, 19, holidayBlue, "День моряка-подводника"),
    holiday::day(3, 21, holidayBlue, "День весеннего равноденствия"),
    holiday::day(3, 22, holidayBlue, "День Балтийского моря"),
    // Cell 13 is the Sunday row of the second week column: always the second Sunday.
    holiday::cell(4, 13, holidayRed, "День селёдки"),
    holiday::day(5, 1, holidayRed, "День весны и труда"),
    holiday::day(5, 5, holidayBlue, "День водолаза"),
    holiday::day(5, 7, holidayBlue, "День связиста, специалиста РТС,Р"),
    holiday::day(5, 9, holidayRed, "День Победы"),
    holiday::day(5, 13, holidayBlue, "День Черноморского флота"),
    holiday::day(5, 18, holidayBlue, "День Балтийского флота"),
    holiday::day(5, 21, holidayBlue, "День Тихоокеанского флота"),
    holiday::day(5, 28, holidayBlue, "День пограничника"),
    holiday::day(6, 1, holidayBlue, "День Северного флота"),
    holiday::day(6, 12, holidayRed, "День России"),
    holiday::day(6, 20, holidayBlue, "День минера-торпедиста"),
    holiday::day(7, 17, holidayBlue, "День авиации ВМФ"),
    // Each range holds one Sunday: the first, the second and the last of July.
    holiday::sundayAmong(7, 1, 7, holidayBlue, "День морского и речного флота"),
    holiday::sundayAmong(7, 8, 14, holidayBlue, "День рыбака"),
    holiday::sundayAmong(7, 25, 31, holidayBlue, "День Военно-Морского Флота"),
    holiday::day(9, 8, holidayBlue, "Праздник Новороссийского военно-морского района"),
    holiday::day(10, 8, holidayBlue, "День командира корабля"),
    holiday::day(10, 30, holidayBlue, "День моряка-надводника"),
    holiday::day(11, 4, holidayRed, "День народного единства"),
    holiday::day(11, 15, holidayBlue, "День Каспийской флотилии"),
    holiday::day(11, 19, holidayBlue, "День ракетчика и артиллериста"),
    holiday::day(11, 27, holidayBlue, "День Морской пехоты"),
    holiday::day(12, 9, holidayBlue, "День Каспийского высшего военно-морского училища"),
}};

} // namespace orevin
