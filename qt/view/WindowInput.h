#pragma once
// Keys and clicks that reach a window of the program (the calendar's, or a
// cover on another monitor), passed to the form: every key down and up, a key
// press for a key that produces a character, a click on the window, its close.

class QCloseEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace orevin {

class Form;

void deliverKeyDown(Form& form, const QKeyEvent* event, bool characterKeysEnd);
void deliverKeyUp(Form& form, const QKeyEvent* event);
// A left button let go over the window is a click on it.
void deliverButtonUp(Form& form, const QWidget& window, const QMouseEvent* event, bool clicksEnd);
void deliverClose(Form& form, QCloseEvent* event);

} // namespace orevin
