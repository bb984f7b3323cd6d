#pragma once
// Today's name days in the names panel, and the patron-saint prayer on F10.

#include "platform/Date.h"

namespace orevin {

class Form;

inline constexpr int keyF10 = 121;

// Reads the name-day file beside the program and shows today's names; run at
// load and on each new day.
void lookupNameDays(Form& form, const Date& today);
void nameDaysKeyDown(Form& form, int keyCode);
void nameDaysKeyUp(Form& form, int keyCode);

} // namespace orevin
