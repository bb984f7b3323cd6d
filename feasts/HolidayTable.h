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

#include "feasts/DayRule.h"

#include <array>
#include <chrono>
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

struct HolidayRow {
    DayRule day;
    Holiday holiday;
    // Marked by its name alone: the day always falls at the weekend and keeps
    // the weekend's red whatever its kind.
    bool staysRed = false;
};

// Whether the row's day always falls at the weekend: it is named as a Saturday or a Sunday.
constexpr bool fallsAtTheWeekend(const HolidayRow& row)
{
    const auto weekday = weekdayNamedBy(row.day);
    return weekday == std::chrono::Saturday || weekday == std::chrono::Sunday;
}

namespace holiday {
using namespace std::chrono;

inline constexpr HolidayKind publicHoliday = HolidayKind::PublicHoliday;
inline constexpr HolidayKind commemoration = HolidayKind::Commemoration;
inline constexpr bool staysRed = true;

// August has no row; within a month no two rows name the same day.
// clang-format off
inline constexpr std::array<HolidayRow, 35> holidayTable{{
    {January / 1, {publicHoliday, "День тельняшки; Новый год"}},                              // labour code
    {January / 7, {publicHoliday, "Рождество Христово"}},                                     // labour code
    {January / 10, {commemoration, "День инженер-механика"}},                                 // navy
    {January / 15, {commemoration, "День Главного штаба ВМФ"}},                               // navy
    {January / 25, {commemoration, "День штурмана"}},                                         // navy
    {February / 23, {publicHoliday, "День защитника Отечества"}},                             // labour code
    {March / 5, {commemoration, "День Мореходных училищ"}},                                   // custom
    {March / 8, {publicHoliday, "Международный Женский день"}},                               // labour code
    {March / 19, {commemoration, "День моряка-подводника"}},                                  // navy
    {March / 21, {commemoration, "День весеннего равноденствия"}},                            // custom
    {March / 22, {commemoration, "День Балтийского моря"}},                                   // custom
    {April / Sunday[2], {commemoration, "День селёдки"}, staysRed},                           // custom
    {May / 1, {publicHoliday, "День весны и труда"}},                                         // labour code
    {May / 5, {commemoration, "День водолаза"}},                                              // navy
    {May / 7, {commemoration, "День связиста, специалиста РТС,Р"}},                           // navy
    {May / 9, {publicHoliday, "День Победы"}},                                                // labour code
    {May / 13, {commemoration, "День Черноморского флота"}},                                  // navy
    {May / 18, {commemoration, "День Балтийского флота"}},                                    // navy
    {May / 21, {commemoration, "День Тихоокеанского флота"}},                                 // navy
    {May / 28, {commemoration, "День пограничника"}},                                         // border
    {June / 1, {commemoration, "День Северного флота"}},                                      // navy
    {June / 12, {publicHoliday, "День России"}},                                              // labour code
    {June / 20, {commemoration, "День минера-торпедиста"}},                                   // navy
    {July / 17, {commemoration, "День авиации ВМФ"}},                                         // navy
    {July / Sunday[1], {commemoration, "День морского и речного флота"}},                     // ussr 1980
    {July / Sunday[2], {commemoration, "День рыбака"}},                                       // ussr 1980
    {July / Sunday[last], {commemoration, "День Военно-Морского Флота"}},                     // navy
    {September / 8, {commemoration, "Праздник Новороссийского военно-морского района"}},      // navy
    {October / 8, {commemoration, "День командира корабля"}},                                 // navy
    {October / 30, {commemoration, "День моряка-надводника"}},                                // navy
    {November / 4, {publicHoliday, "День народного единства"}},                               // labour code
    {November / 15, {commemoration, "День Каспийской флотилии"}},                             // navy
    {November / 19, {commemoration, "День ракетчика и артиллериста"}},                        // navy
    {November / 27, {commemoration, "День Морской пехоты"}},                                  // navy
    {December / 9, {commemoration, "День Каспийского высшего военно-морского училища"}},      // navy
}};
// clang-format on
} // namespace holiday

using holiday::holidayTable;

} // namespace orevin
