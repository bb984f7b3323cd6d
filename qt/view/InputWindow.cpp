#include "qt/view/InputWindow.h"

#include "handlers/FormEvents.h"
#include "qt/view/InputCodes.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace orevin {

InputWindow::InputWindow(Form& form, Qt::WindowFlags flags) : QWidget(nullptr, flags), form_(form)
{
    setFocusPolicy(Qt::StrongFocus);
}

void InputWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (endsOnInput_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Form_Click(form_);
}

void InputWindow::keyPressEvent(QKeyEvent* event)
{
    Form_KeyDown(form_, keyCode(event), shiftState(event->modifiers()));
    // Only a key that produces a character is a key press; arrows, Shift and
    // the function keys carry no text.
    if (endsOnInput_ && !event->text().isEmpty())
        Form_KeyPress(form_, event->text().at(0).unicode());
}

void InputWindow::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats its press, never its release.
    if (!event->isAutoRepeat())
        Form_KeyUp(form_, keyCode(event), shiftState(event->modifiers()));
}

void InputWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    Form_Unload(form_);
}

} // namespace orevin
