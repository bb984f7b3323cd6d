#include "qt/WindowInput.h"

#include "handlers/FormEvents.h"
#include "qt/InputCodes.h"

#include <QKeyEvent>

namespace orevin {

void deliverKeyDown(Form& form, const QKeyEvent* event, bool characterKeysEnd)
{
    Form_KeyDown(form, keyCode(event), shiftState(event->modifiers()));
    // Only a key that produces a character is a key press; arrows, Shift and
    // the function keys carry no text.
    if (characterKeysEnd && !event->text().isEmpty())
        Form_KeyPress(form, event->text().at(0).unicode());
}

void deliverKeyUp(Form& form, const QKeyEvent* event)
{
    // A held key repeats its press, never its release.
    if (!event->isAutoRepeat())
        Form_KeyUp(form, keyCode(event), shiftState(event->modifiers()));
}

} // namespace orevin
