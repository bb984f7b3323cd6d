#pragma once
// What the handlers keep for themselves from one event to the next. Whoever
// makes the form holds it beside it and gives it to the form, which carries it
// to the handlers without looking into it.

#include "feasts/MoveableFeasts.h"

#include <string>

namespace orevin {

struct HandlerState {
    std::string mciReply;   // the answer to the last media command, as decimal text; empty when no music was found
    std::string lineBuffer; // the last line the name-day reader read
    EasterYear easter;      // this year's Easter and its feasts, reckoned at load and on each new day
};

} // namespace orevin
