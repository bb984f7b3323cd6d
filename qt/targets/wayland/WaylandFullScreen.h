#pragma once
// The calendar full screen on a Wayland compositor's output: the first one
// Qt knows, or the one the compositor gives it, laid out for that output and
// following it; every other output covered by the background picture. A
// click or a character key ends it; one copy runs per user.
//
// A client cannot place or stack its windows on Wayland: the full-screen
// state is all it asks for, and the compositor decides what that keeps
// below (sway and weston: every ordinary window and the panels). Nor can it
// hold the keyboard: the compositor gives the focus.

#include "qt/targets/DrawingTarget.h"

#include <QPointer>

class QScreen;

namespace orevin {

class MonitorCovers;

class WaylandFullScreen : public DrawingTarget {
    Q_OBJECT

public:
    std::optional<std::string> prepare(Form& form, FormView& view) override;
    CopyLock copyLock() const override { return {}; }
    QSize layoutSize() const override;
    bool inputEnds() const override { return true; }
    // xdg-shell has no request to stay above; the full-screen state is the most there is.
    bool mayStayAbove() const override { return false; }
    void show() override;

private:
    // The output the calendar is on changed (the compositor moved it) or changed its size.
    void follow(QScreen* screen);
    // Once the calendar shows: every output but its window's covered.
    void coverOthers();

    QPointer<FormView> view_;
    QPointer<QScreen> screen_;
    QPointer<MonitorCovers> covers_;
};

} // namespace orevin
