#pragma once
// A monitor the calendar is not on, covered by the form's background picture
// stretched over it. A click or a character key on it ends the program as on
// the calendar. Which monitors get one, and how they stay above other
// windows, is the drawing target's.

#include "qt/view/InputWindow.h"
#include "qt/view/WindowBackground.h"

#include <QWidget>

#include <functional>
#include <memory>

class QScreen;

namespace orevin {

class Form;

class ScreenCover : public InputWindow {
public:
    // bypassWindowManager: placed and stacked by the program, not by a window
    // manager (see qt/targets/fullscreen/X11Stacking.h). Covers of one size
    // given the same backgrounds hold one copy of the picture between them.
    ScreenCover(Form& form, QScreen* screen, bool bypassWindowManager, std::shared_ptr<SharedBackgrounds> backgrounds);

    // Over the whole of its screen.
    void place(QScreen* screen);
    // The window system draws the cover itself, each exposed region (in
    // device pixels) by drawExposed: Qt then keeps no window-sized buffer for it.
    void drawWith(std::function<void(const QRegion& exposed)> drawExposed);
    // The picture it shows; null when the window system draws it.
    const WindowBackground* background() const { return picture_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // None when the window system draws the cover: Qt paints nothing then.
    QPaintEngine* paintEngine() const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<SharedBackgrounds> backgrounds_;
    // The form's background stretched to the cover, shared with covers of its size.
    std::shared_ptr<const WindowBackground> picture_;
    std::function<void(const QRegion&)> drawExposed_;
    bool exposedSinceShown_ = false;
};

} // namespace orevin
