#include "qt/view/WindowInput.h"

#include "handlers/FormEvents.h"
#include "qt/view/InputCodes.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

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

void deliverButtonUp(Form& form, const QWidget& window, const QMouseEvent* event, bool clicksEnd)
{
    if (clicksEnd && event->button() == Qt::LeftButton && window.rect().contains(event->position().toPoint()))
        Form_Click(form);
}

void deliverClose(Form& form, QCloseEvent* event)
{
    event->accept();
    Form_Unload(form);
}

} // namespace orevin
