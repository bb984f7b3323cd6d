#pragma once
// Today's name days in the names panel, and the patron-saint prayer on F10.

namespace orevin {

class Form;

inline constexpr int keyF10 = 121;

// Reads the name-day file beside the program; run once at load.
void lookupNameDays(Form& form);
void nameDaysKeyDown(Form& form, int keyCode);
void nameDaysKeyUp(Form& form, int keyCode);

} // namespace orevin
