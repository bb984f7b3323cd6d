#pragma once
// The calendar drawn inside another program's X11 window (XScreenSaver's, or
// one named by --window-id): laid out for that window's size (or, in a small
// preview, for a screen of its shape and drawn smaller), following its
// resizes, and ended when it goes away. One copy runs per such window; only
// the host ends it, and it is inside its host, so never above other windows.

#include "qt/targets/DrawingTarget.h"
#include "qt/targets/hostwindow/CalendarFit.h"
#include "qt/targets/hostwindow/HostWindow.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QPointer>

#include <cstdint>
#include <memory>

class QGraphicsView;
class QWindow;

namespace orevin {

class HostedCalendar : public DrawingTarget {
    Q_OBJECT

public:
    // byXScreenSaver: the window is XScreenSaver's, and so is the end.
    HostedCalendar(std::uint32_t window, bool byXScreenSaver);
    ~HostedCalendar() override;

    std::optional<std::string> prepare(Form& form, FormView& view) override;
    CopyLock copyLock() const override;
    QSize layoutSize() const override { return fit_.layoutSize; }
    bool inputEnds() const override { return false; }
    bool mayStayAbove() const override { return false; }
    void show() override;
    void endedBySignal(int signal) override;

private:
    // The host's size in the logical pixels the calendar is laid out in.
    QSize logicalSize(QSize devicePixels) const;
    void follow(QSize devicePixels);
    void fitStage();

    std::uint32_t window_;
    bool byXScreenSaver_;
    QPointer<FormView> view_;
    std::unique_ptr<HostWindow> host_;
    CalendarFit fit_;
    QSize windowSize_;
    QGraphicsScene scene_;
    // The view is drawn through the scene, at the fit's scale, by one native
    // widget inside the host; Qt repaints only what changed, scaled.
    QPointer<QGraphicsProxyWidget> proxy_;
    // The host as Qt's parent window; it owns the stage's native window, so
    // it goes after the stage.
    std::unique_ptr<QWindow> foreign_;
    std::unique_ptr<QGraphicsView> stage_;
};

} // namespace orevin
