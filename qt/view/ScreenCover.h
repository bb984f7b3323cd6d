#pragma once
// A monitor the calendar is not on, covered by the form's background picture
// stretched over it. A click or a character key on it ends the program as on
// the calendar. Which monitors get one, and how they stay above other
// windows, is the drawing target's.

#include "qt/view/WindowBackground.h"

#include <QWidget>

class QScreen;

namespace orevin {

class Form;

class ScreenCover : public QWidget {
public:
    // bypassWindowManager: placed and stacked by the program, not by a window
    // manager (see qt/targets/fullscreen/X11Stacking.h).
    ScreenCover(Form& form, QScreen* screen, bool bypassWindowManager = false);

    // Over the whole of its screen.
    void place(QScreen* screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Nothing here shows the focus; QWidget's own handlers would repaint the
    // whole window on each change of it, at 7680 x 4320 a frame of 130 MB.
    void focusInEvent(QFocusEvent* /*event*/) override {}
    void focusOutEvent(QFocusEvent* /*event*/) override {}
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Form& form_;
    // The form's background stretched to the cover.
    WindowBackground picture_;
};

} // namespace orevin
