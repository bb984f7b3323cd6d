#pragma once
// A place the calendar is drawn in: the whole screen with its monitor covers,
// or another program's window. Each is a folder of its own below this one;
// the program picks one at the start (qt/app/TargetChoice.h) and asks it
// only through this interface. The form's Screen port is the target's.

#include "form/ports/Screen.h"
#include "qt/system/CopyLock.h"

#include <QObject>
#include <QSize>

#include <optional>
#include <string>

namespace orevin {

class Form;
class FormView;

class DrawingTarget : public QObject, public Screen {
    Q_OBJECT

public:
    // Before the load, with the window that mirrors the form: one line for
    // stderr when the calendar cannot be drawn here.
    virtual std::optional<std::string> prepare(Form& form, FormView& view) = 0;
    // Which copies of the program exclude each other here.
    virtual CopyLock copyLock() const = 0;
    // The screen the form is laid out for, in logical pixels; a change is
    // announced by layoutSizeChanged.
    virtual QSize layoutSize() const = 0;
    // Whether a click or a character key ends the program.
    virtual bool inputEnds() const = 0;
    // Whether the calendar may stay above all other windows.
    virtual bool mayStayAbove() const = 0;
    // After the load: shown, the timers running.
    virtual void show() = 0;
    // The exit handlers have run for the signal; by default the program then
    // ends with code 0, as on any other way out.
    virtual void endedBySignal(int signal);

    ScreenSize screenSize() final;
    long SetWindowPos(WindowHandle hWnd, long hWndInsertAfter, int x, int y, int cx, int cy, unsigned flags) final;

signals:
    void layoutSizeChanged();
    // The place is gone, and with it everything drawn there.
    void gone();
};

} // namespace orevin
