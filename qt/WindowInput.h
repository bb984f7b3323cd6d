#pragma once
// Keys that reach a window of the program (the calendar's, or a cover on
// another monitor), passed to the form: every key down and up, and a key
// press for a key that produces a character.

class QKeyEvent;

namespace orevin {

class Form;

void deliverKeyDown(Form& form, const QKeyEvent* event, bool characterKeysEnd);
void deliverKeyUp(Form& form, const QKeyEvent* event);

} // namespace orevin
