#pragma once
// The calendar drawn inside another program's window: laid out for that
// window's size (or, in a small preview, for a screen of its shape and drawn
// smaller), following its resizes, and ended when it goes away.

#include "qt/CalendarFit.h"
#include "qt/HostWindow.h"

#include <QGraphicsScene>

#include <memory>

class QGraphicsProxyWidget;
class QGraphicsView;
class QWindow;

namespace orevin {

class Form;
class FormView;
class QtServices;

class HostedCalendar {
public:
    // Before the load: the size to lay out for and the lock to take are the host's.
    HostedCalendar(Form& form, FormView& view, QtServices& services, std::unique_ptr<HostWindow> host);
    ~HostedCalendar();
    HostedCalendar(const HostedCalendar&) = delete;
    HostedCalendar& operator=(const HostedCalendar&) = delete;

    // After the load: shown inside the host, the timers running.
    void show();

private:
    // The host's size in the logical pixels the calendar is laid out in.
    QSize logicalSize(QSize devicePixels) const;
    void follow(QSize devicePixels);
    void fitStage();

    Form& form_;
    FormView& view_;
    QtServices& services_;
    std::unique_ptr<HostWindow> host_;
    CalendarFit fit_;
    QSize windowSize_;
    QGraphicsScene scene_;
    // The view is drawn through the scene, at the fit's scale, by one native
    // widget inside the host; Qt repaints only what changed, scaled.
    QGraphicsProxyWidget* proxy_ = nullptr;
    // The host as Qt's parent window; it owns the stage's native window, so
    // it goes after the stage.
    std::unique_ptr<QWindow> foreign_;
    std::unique_ptr<QGraphicsView> stage_;
};

} // namespace orevin
