#pragma once
// With several monitors the calendar is on one of them; every other monitor
// is covered, above all windows, by the background picture. A click or a
// character key on a cover ends the program as on the calendar. Which
// monitor the calendar is on is the drawing target's to say (X11's primary,
// the output a Wayland compositor gave the calendar's window); the covers
// follow it, and a monitor that goes takes its cover with it.
//
// Covers of one size share one copy of the picture; on X11 the server draws
// them from the copy it holds (X11CoverDrawing.h), so the program keeps no
// pixels of a cover at all.

#include "qt/view/ScreenCover.h"

#include <QObject>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

class QScreen;

namespace orevin {

class Form;
class SharedBackgrounds;
class X11CoverDrawing;

class MonitorCovers : public QObject {
public:
    // bypassWindowManager: see ScreenCover. The backgrounds are the calendar's
    // (FormView::backgrounds): a cover of its size shows its very copy.
    MonitorCovers(Form& form, std::shared_ptr<SharedBackgrounds> backgrounds, bool bypassWindowManager,
                  QObject* parent);
    ~MonitorCovers() override;

    // A cover over each monitor but the calendar's (each, when it has none),
    // over its monitor's present place; the calendar's monitor loses its cover.
    void follow(QScreen* calendarScreen);
    std::vector<QWidget*> windows() const;

private:
    void cover(QScreen* screen);

    Form& form_;
    bool bypassWindowManager_;
    std::shared_ptr<SharedBackgrounds> backgrounds_;
    // Null where Qt paints the covers.
    std::unique_ptr<X11CoverDrawing> serverDrawing_;
    bool askedServer_ = false;
    // After the drawing, which they use: destroyed first.
    std::map<QScreen*, std::unique_ptr<ScreenCover>> covers_;
};

} // namespace orevin
