#pragma once
// The twelve month blocks: one row each, read by the form's design, the month
// fill and the colour play alike.

#include <array>
#include <string_view>

namespace orevin {

struct MonthBlock {
    int month;                  // 1..12
    std::string_view title;     // caption of the title label
    int titleLabel;
    int cellsLabel;             // the 37-cell array
    int mondayHeader;           // header label of "Пн"
    int headerStep;             // +1 or -1: the numbers of "Вт" .. "Вс" from it
    double headerLeft;          // H, the header column's Left
    double titleLeft, titleTop; // T is titleTop
    double mondayRowOffset;     // Monday row at T + this (August sits lower)
    bool evenColumnSteps;       // March and November
    int fillTimer;              // Timer1 .. Timer12
    std::string_view dayOneText;
    int length;                 // days; February's 29th is decided by the fill
    int stopValue;
};

inline constexpr std::array<MonthBlock, 12> monthBlocks{{
    {1, "Январь", 11, 10, 3, +1, 360, 1080, 1200, 360, false, 1, "01.01", 31, 38},
    {2, "Февраль", 21, 20, 19, -1, 3240, 3840, 1200, 360, false, 2, "01.02", 28, 36},
    {3, "Март", 29, 30, 22, +1, 9840, 10680, 1200, 360, true, 3, "01.03", 31, 38},
    {4, "Апрель", 38, 39, 37, -1, 12960, 13680, 1200, 360, false, 4, "01.04", 30, 38},
    {5, "Май", 40, 48, 47, -1, 360, 1080, 3600, 360, false, 5, "01.05", 31, 38},
    {6, "Июнь", 56, 57, 49, +1, 12960, 13680, 3600, 360, false, 6, "01.06", 30, 38},
    {7, "Июль", 58, 66, 59, +1, 360, 1080, 6000, 360, false, 7, "01.07", 31, 38},
    {8, "Август", 67, 75, 74, -1, 12960, 13680, 6000, 480, false, 8, "01.08", 31, 38},
    {9, "Сентябрь", 76, 84, 83, -1, 360, 1080, 8400, 360, false, 9, "01.09", 30, 38},
    {10, "Октябрь", 85, 93, 86, +1, 3240, 3960, 8400, 360, false, 10, "01.10", 31, 38},
    {11, "Ноябрь", 94, 102, 101, -1, 9840, 10680, 8400, 360, true, 11, "01.11", 30, 38},
    {12, "Декабрь", 103, 111, 104, +1, 12960, 13680, 8400, 360, false, 12, "01.12", 31, 38},
}};

// Header label of weekday row r (0 Monday .. 6 Sunday).
constexpr int headerLabel(const MonthBlock& block, int row)
{
    return block.mondayHeader + block.headerStep * row;
}

inline constexpr std::array<std::string_view, 7> weekdayCaptions{"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};

// Cells of the Saturday row, then of the Sunday row, in the order they are painted.
inline constexpr std::array<int, 10> weekendCells{5, 12, 19, 26, 33, 6, 13, 20, 27, 34};

} // namespace orevin
