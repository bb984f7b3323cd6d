#pragma once
// The days the calendar marks on its day cells: public holidays, navy days and
// a few other commemorations, in the order a fill tick tests them.
//
// Sources, by the tag at the end of each row:
//   labour code  Labour Code of the Russian Federation, article 112: the
//                non-working public holidays. 23 February, 9 May and 4 November
//                are also days of military glory under the federal law "On days
//                of military glory and memorable dates of Russia" (No. 32-FZ of
//                13 March 1995).
//   navy         orders of the Navy's commander-in-chief on the yearly days of
//                the fleets, the flotilla, the naval schools and services and
//                the naval specialities; the Navy Day (last Sunday of July), the
//                submariners' day and the marines' day are professional holidays
//                of the Armed Forces by the presidential decree of 31 May 2006.
//   ussr 1980    decree of the Presidium of the Supreme Soviet of the USSR of
//                1 October 1980 "On holidays and memorable days": the day of the
//                sea and river fleet (first Sunday of July) and the fisherman's
//                day (second Sunday of July).
//   border       the Border Guards' Day, set by presidential decree in 1994.
//   custom       no act behind it: the vernal equinox, the Baltic Sea Day of the
//                Helsinki Commission, the merchant marine schools' day, and the
//                sailors' jests (the striped vest on New Year's Day, herring day).

#include <array>
#include <string_view>

namespace orevin {

enum class HolidayKind {
    PublicHoliday, // a non-working day by law
    Commemoration, // a memorable or professional day, worked as usual
};

struct Holiday {
    HolidayKind kind;
    std::string_view name; // the cell's tooltip

    friend constexpr bool operator==(const Holiday&, const Holiday&) = default;
};

enum class DayRule {
    Day,         // that day of the month
    SundayAmong, // the Sunday among the days of the range
    Cell,        // the day that this cell of the month grid shows (calendar/MonthGrid.h)
};

struct HolidayRow {
    int month;
    DayRule rule;
    int first; // the day, the range's first day, or the cell
    int last;
    Holiday holiday;
};

namespace holiday {
constexpr HolidayRow day(int month, int day, HolidayKind kind, std::string_view name)
{
    return {month, DayRule::Day, day, day, {kind, name}};
}
constexpr HolidayRow sundayAmong(int month, int first, int last, HolidayKind kind, std::string_view name)
{
    return {month, DayRule::SundayAmong, first, last, {kind, name}};
}
constexpr HolidayRow cell(int month, int cell, HolidayKind kind, std::string_view name)
{
    return {month, DayRule::Cell, cell, cell, {kind, name}};
}
inline constexpr HolidayKind publicHoliday = HolidayKind::PublicHoliday;
inline constexpr HolidayKind commemoration = HolidayKind::Commemoration;
} // namespace holiday

// August has no row; within a month no two rows name the same day.
inline constexpr std::array<HolidayRow, 35> holidayTable{{
    holiday::day(1, 1, holiday::publicHoliday, "День тельняшки; Новый год"),                          // labour code
    holiday::day(1, 7, holiday::publicHoliday, "Рождество Христово"),                                 // labour code
    holiday::day(1, 10, holiday::commemoration, "День инженер-механика"),                             // navy
    holiday::day(1, 15, holiday::commemoration, "День Главного штаба ВМФ"),                           // navy
    holiday::day(1, 25, holiday::commemoration, "День штурмана"),                                     // navy
    holiday::day(2, 23, holiday::publicHoliday, "День защитника Отечества"),                          // labour code
    holiday::day(3, 5, holiday::commemoration, "День Мореходных училищ"),                             // custom
    holiday::day(3, 8, holiday::publicHoliday, "Международный Женский день"),                         // labour code
    holiday::day(3, 19, holiday::commemoration, "День моряка-подводника"),                            // navy
    holiday::day(3, 21, holiday::commemoration, "День весеннего равноденствия"),                      // custom
    holiday::day(3, 22, holiday::commemoration, "День Балтийского моря"),                             // custom
    // Cell 13 stands in the Sunday row of the second week column: always the second Sunday.
    holiday::cell(4, 13, holiday::commemoration, "День селёдки"),                                     // custom
    holiday::day(5, 1, holiday::publicHoliday, "День весны и труда"),                                 // labour code
    holiday::day(5, 5, holiday::commemoration, "День водолаза"),                                      // navy
    holiday::day(5, 7, holiday::commemoration, "День связиста, специалиста РТС,Р"),                   // navy
    holiday::day(5, 9, holiday::publicHoliday, "День Победы"),                                        // labour code
    holiday::day(5, 13, holiday::commemoration, "День Черноморского флота"),                          // navy
    holiday::day(5, 18, holiday::commemoration, "День Балтийского флота"),                            // navy
    holiday::day(5, 21, holiday::commemoration, "День Тихоокеанского флота"),                         // navy
    holiday::day(5, 28, holiday::commemoration, "День пограничника"),                                 // border
    holiday::day(6, 1, holiday::commemoration, "День Северного флота"),                               // navy
    holiday::day(6, 12, holiday::publicHoliday, "День России"),                                       // labour code
    holiday::day(6, 20, holiday::commemoration, "День минера-торпедиста"),                            // navy
    holiday::day(7, 17, holiday::commemoration, "День авиации ВМФ"),                                  // navy
    // Each range holds one Sunday: the first, the second and the last of July.
    holiday::sundayAmong(7, 1, 7, holiday::commemoration, "День морского и речного флота"),           // ussr 1980
    holiday::sundayAmong(7, 8, 14, holiday::commemoration, "День рыбака"),                            // ussr 1980
    holiday::sundayAmong(7, 25, 31, holiday::commemoration, "День Военно-Морского Флота"),            // navy
    holiday::day(9, 8, holiday::commemoration, "Праздник Новороссийского военно-морского района"),    // navy
    holiday::day(10, 8, holiday::commemoration, "День командира корабля"),                            // navy
    holiday::day(10, 30, holiday::commemoration, "День моряка-надводника"),                           // navy
    holiday::day(11, 4, holiday::publicHoliday, "День народного единства"),                           // labour code
    holiday::day(11, 15, holiday::commemoration, "День Каспийской флотилии"),                         // navy
    holiday::day(11, 19, holiday::commemoration, "День ракетчика и артиллериста"),                    // navy
    holiday::day(11, 27, holiday::commemoration, "День Морской пехоты"),                              // navy
    holiday::day(12, 9, holiday::commemoration, "День Каспийского высшего военно-морского училища"),  // navy
}};

} // namespace orevin
