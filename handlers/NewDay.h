#pragma once
// A run that outlives its day: when the date changes (midnight, or the clock
// set forward or back), the screen is brought to what a start at that moment
// would show, so the one screen whose job is to show today never shows
// yesterday.

namespace orevin {

class Form;

// Remembers the day the load has just shown.
void rememberShownDay(Form& form);

// Run on every clock tick: nothing while the date is the one shown.
void followTheDate(Form& form);

} // namespace orevin
