#pragma once
// Colour play: clicks recolour text from the 16-colour palette.

#include "form/Colour.h"
#include "form/MonthBlocks.h"

#include <array>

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

// The first step of every click: the next random number to a palette colour.
void drawColour(Form& form);

// A click on a month title: the whole block, then its holidays and weekends again.
void titleClick(Form& form, const MonthBlock& block);
// Image3: all 84 weekday headers.
void weekdayHeadersClick(Form& form);
// The program title, names panel, date line, feast line and clock recolour themselves.
void singleLabelClick(Form& form, Label& label);

} // namespace orevin
