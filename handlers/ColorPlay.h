#pragma once
// Colour play: clicks recolour text from the 16-colour palette.

#include "form/Colour.h"
#include "form/MonthBlocks.h"

#include <array>
#include <string_view>

namespace orevin {

class Form;
class Label;

// The palette the colour draw picks from, numbered 0 to 15.
inline constexpr std::array<Rgb, 16> colourPlayPalette{{
    {0, 0, 0},       // black
    {0, 0, 128},     // blue
    {0, 128, 0},     // green
    {0, 128, 128},   // cyan
    {128, 0, 0},     // red
    {128, 0, 128},   // magenta
    {128, 128, 0},   // yellow (olive)
    {192, 192, 192}, // white (light grey)
    {128, 128, 128}, // grey
    {0, 0, 255},     // light blue
    {0, 255, 0},     // light green
    {0, 255, 255},   // light cyan
    {255, 0, 0},     // light red
    {255, 0, 255},   // light magenta
    {255, 255, 0},   // light yellow
    {255, 255, 255}, // bright white
}};

// A day a title click paints again: the cell whose caption is the day number.
struct RepaintDay {
    int day = 0; // 0: an unused place in the row
    Rgb colour{};
    std::string_view tooltip{}; // set again when not empty
};

// What a title click paints again after the block has taken the drawn colour.
// Kept apart from the holiday table on purpose: May 28 is not repainted, and
// the Sunday-rule days of July end red through the weekend rows.
struct MonthRepaintList {
    int month;
    std::array<RepaintDay, 7> days;
};

inline constexpr std::array<MonthRepaintList, 12> monthRepaintLists{{
    {1, {{{1, colours::red}, {7, colours::red}, {10, colours::blue}, {15, colours::blue}, {25, colours::blue}}}},
    {2, {{{23, colours::red, "День защитника Отечества"}}}},
    {3, {{{8, colours::red}, {5, colours::blue}, {19, colours::blue}, {21, colours::blue}, {22, colours::blue}}}},
    {4, {}},
    {5,
     {{{1, colours::red},
       {9, colours::red},
       {5, colours::blue},
       {7, colours::blue},
       {13, colours::blue},
       {18, colours::blue},
       {21, colours::blue}}}},
    {6, {{{12, colours::red}, {1, colours::blue}, {20, colours::blue}}}},
    {7, {{{17, colours::blue, "День авиации ВМФ"}}}},
    {8, {}},
    {9, {{{8, colours::blue}}}},
    {10, {{{8, colours::blue}, {30, colours::blue}}}},
    {11, {{{4, colours::red}, {15, colours::blue}, {19, colours::blue}, {27, colours::blue}}}},
    {12, {{{9, colours::blue}}}},
}};

// The first step of every click: the next random number to a palette colour.
void drawColour(Form& form);

// A click on a month title: the whole block, then its holidays and weekends again.
void titleClick(Form& form, const MonthBlock& block);
// Image3: all 84 weekday headers.
void weekdayHeadersClick(Form& form);
// The program title, names panel, date line, feast line and clock recolour themselves.
void singleLabelClick(Form& form, Label& label);

} // namespace orevin
