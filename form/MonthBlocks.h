#pragma once
// The twelve month blocks: one row each, read by the form's design, the month
// fill and the colour play alike.

#include "calendar/MonthGrid.h"
#include "form/ControlNames.h"

#include <array>
#include <string_view>

namespace orevin {

struct MonthBlock {
    int month;              // 1..12
    std::string_view title; // caption of the title label
    LabelId titleLabel;
    LabelId cellsLabel;         // the 37-cell array
    LabelId mondayHeader;       // header label of "Пн"
    int headerStep;             // +1 or -1: the numbers of "Вт" .. "Вс" from it
    double headerLeft;          // H, the header column's Left
    double titleLeft, titleTop; // T is titleTop
    double mondayRowOffset;     // Monday row at T + this (August sits lower)
    bool evenColumnSteps;       // March and November
    TimerId fillTimer;
    int length; // days; February's 29th is decided by the fill
    int stopValue;
};

inline constexpr std::array<MonthBlock, 12> monthBlocks{{
    {1, "Январь", Label11, Label10, Label3, +1, 360, 1080, 1200, 360, false, Timer1, 31, 38},
    {2, "Февраль", Label21, Label20, Label19, -1, 3240, 3840, 1200, 360, false, Timer2, 28, 36},
    {3, "Март", Label29, Label30, Label22, +1, 9840, 10680, 1200, 360, true, Timer3, 31, 38},
    {4, "Апрель", Label38, Label39, Label37, -1, 12960, 13680, 1200, 360, false, Timer4, 30, 38},
    {5, "Май", Label40, Label48, Label47, -1, 360, 1080, 3600, 360, false, Timer5, 31, 38},
    {6, "Июнь", Label56, Label57, Label49, +1, 12960, 13680, 3600, 360, false, Timer6, 30, 38},
    {7, "Июль", Label58, Label66, Label59, +1, 360, 1080, 6000, 360, false, Timer7, 31, 38},
    {8, "Август", Label67, Label75, Label74, -1, 12960, 13680, 6000, 480, false, Timer8, 31, 38},
    {9, "Сентябрь", Label76, Label84, Label83, -1, 360, 1080, 8400, 360, false, Timer9, 30, 38},
    {10, "Октябрь", Label85, Label93, Label86, +1, 3240, 3960, 8400, 360, false, Timer10, 31, 38},
    {11, "Ноябрь", Label94, Label102, Label101, -1, 9840, 10680, 8400, 360, true, Timer11, 30, 38},
    {12, "Декабрь", Label103, Label111, Label104, +1, 12960, 13680, 8400, 360, false, Timer12, 31, 38},
}};

// Header label of weekday row r (0 Monday .. 6 Sunday).
constexpr LabelId headerLabel(const MonthBlock& block, int row)
{
    return LabelId{number(block.mondayHeader) + block.headerStep * row};
}

inline constexpr std::array<std::string_view, 7> weekdayCaptions{"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};

} // namespace orevin
