#pragma once
// The calendar over the whole primary monitor, above all windows, with every
// other monitor covered by the background picture. A click or a character key
// ends it; one copy runs per user. On X11 it holds the keyboard and the
// pointer while it shows and stays above every other window under any window
// manager (X11Stacking.h, InputGrab.h). A change of the monitors (a new size,
// one plugged in or out, the primary moved) lays it out again as a start on
// the new primary would, and the covers follow.

#include "qt/targets/DrawingTarget.h"

#include <QPointer>
#include <QSize>

namespace orevin {

class InputGrab;
class MonitorCovers;
class X11Stacking;

class FullScreen : public DrawingTarget {
    Q_OBJECT

public:
    FullScreen();
    ~FullScreen() override;

    std::optional<std::string> prepare(Form& form, FormView& view) override;
    CopyLock copyLock() const override { return {}; }
    QSize layoutSize() const override;
    bool inputEnds() const override { return true; }
    bool mayStayAbove() const override { return true; }
    void show() override;

private:
    void followScreens();
    void keepAbove();

    QPointer<FormView> view_;
    MonitorCovers* covers_ = nullptr;
    X11Stacking* stacking_ = nullptr;
    InputGrab* grab_ = nullptr;
    // The size the form is laid out for.
    QSize laidOut_;
};

} // namespace orevin
