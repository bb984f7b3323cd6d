#pragma once
// A month laid out on a wall-calendar grid: 37 cells in seven weekday rows,
// Monday first, and six week columns. Cell k stands in row k mod 7 and column
// k div 7; day 1 stands in the row of its weekday, the days follow it.

#include <array>

namespace orevin {

inline constexpr int cellsPerMonth = 37;
inline constexpr int lastCell = cellsPerMonth - 1;

// Cells of the Saturday row, then of the Sunday row, in the order they are painted.
inline constexpr std::array<int, 10> weekendCells{5, 12, 19, 26, 33, 6, 13, 20, 27, 34};

struct MonthGrid {
    int firstCell = 0; // the cell of day 1: its weekday, Monday = 0
    int days = 0;      // days in the month
};

MonthGrid monthGrid(int year, int month);

// The day a cell shows, or 0 when it stands before day 1 or after the last day.
int dayInCell(const MonthGrid& grid, int cell);

} // namespace orevin
