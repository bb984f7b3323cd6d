#pragma once
// With several monitors the calendar is on the primary one; every other
// monitor is covered, above all windows, by the background picture. A click
// or a character key on a cover ends the program as on the calendar.

#include "qt/view/WindowBackground.h"

#include <QObject>
#include <QWidget>

#include <map>
#include <memory>

class QScreen;

namespace orevin {

class Form;

class ScreenCover : public QWidget {
public:
    ScreenCover(Form& form, QScreen* screen);

protected:
    void paintEvent(QPaintEvent* event) override;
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

class ScreenCovers : public QObject {
public:
    explicit ScreenCovers(Form& form);
    ~ScreenCovers() override;

    // After the load, when the background is painted: a cover for each monitor
    // but the primary, and for each one plugged in later while the program runs.
    void show();

private:
    void cover(QScreen* screen);

    Form& form_;
    std::map<QScreen*, std::unique_ptr<ScreenCover>> covers_;
};

} // namespace orevin
