#pragma once
// A run that outlives its day: when the date changes (midnight, or the clock
// set forward or back), the screen is brought to what a start at that moment
// would show, so the one screen whose job is to show today never shows
// yesterday.

#include "platform/Date.h"

namespace orevin {

class Form;

// Remembers the day the load has just shown.
void rememberShownDay(Form& form, const Date& today);

// Run on every clock tick: nothing while the date is the one shown. The whole
// screen is brought to the one date given, however long that takes.
void followTheDate(Form& form, const Date& today);

} // namespace orevin
