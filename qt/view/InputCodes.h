#pragma once
// Qt's input as the form's events carry it: the shift state as a bit set
// (1 Shift, 2 Ctrl, 4 Alt), mouse buttons as 1 left, 2 right, 4 middle, and
// the function keys as virtual key codes (F1 = 112).

#include <Qt>

class QKeyEvent;

namespace orevin {

int shiftState(Qt::KeyboardModifiers modifiers);
int buttonCode(Qt::MouseButton button);
// Virtual key codes of the function keys; other keys carry no code here.
int keyCode(const QKeyEvent* event);

} // namespace orevin
