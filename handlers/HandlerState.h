#pragma once
// What the handlers keep from one event to the next, and nothing else does
// but read it (the view the drag's grip, the tests what they check). Whoever
// makes the form holds it beside it and gives it to the form, which carries it
// to the handlers without looking into it: the form stays the window's data.

#include "feasts/MoveableFeasts.h"
#include "form/Colour.h"
#include "platform/Date.h"

#include <array>
#include <cstdint>
#include <string>

namespace orevin {

// One month's fill counters; both 16-bit as the fill's stop rule relies on.
struct FillCounters {
    std::int16_t fillCell = -1;
    std::int16_t fillDay = 0;
};

struct HandlerState {
    std::string musicFile;       // the piece the load found in muz\, as the media commands name it
    std::string mciReply;        // the answer to the last media command, as decimal text; empty when no music was found
    std::int16_t colorIndex = 0; // the colour play's step
    Rgb pickedColor;             // the colour the play picked last
    std::array<FillCounters, 12> fill; // January = 0
    std::int16_t currentYear = 0;      // the year the fill writes
    Date shownDay;                     // the day the screen shows: the load's, then each new day's as it comes
    std::string nameLine;              // the names of the shown day
    std::string lineBuffer;            // the last line the name-day reader read
    EasterYear easter;                 // this year's Easter and its feasts, reckoned at load and on each new day
    float dragStartX = 0;              // where the ship was gripped, in twips of the ship
    float dragStartY = 0;
};

} // namespace orevin
