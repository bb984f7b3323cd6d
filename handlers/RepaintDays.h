#pragma once
// What a title click paints again once the month block has taken the drawn
// colour: the holiday table's days of a fixed date, each found by its caption.
// Where the click departs from the table it is named here, and nowhere else.

#include "form/Colour.h"

#include <array>
#include <chrono>
#include <string_view>
#include <vector>

namespace orevin {

// A day a title click paints again: the cell whose caption is the day number.
struct RepaintDay {
    int day = 0;
    Rgb colour{};
    std::string_view tooltip{}; // set again when not empty

    friend bool operator==(const RepaintDay&, const RepaintDay&) = default;
};

namespace repaint {
using namespace std::chrono;

// Marked by the fill, but left in the drawn colour by a title click.
inline constexpr std::array<month_day, 1> notRepainted{May / 28};
// The only days whose name a title click sets again.
inline constexpr std::array<month_day, 2> tooltipSetAgain{February / 23, July / 17};
} // namespace repaint

// The month's days a title click paints again, in the order of the holiday
// table. A day the table names by its weekday is not among them: it is a
// Saturday or a Sunday, which the click paints red at its end in any case.
std::vector<RepaintDay> repaintDaysOf(int month);

} // namespace orevin
