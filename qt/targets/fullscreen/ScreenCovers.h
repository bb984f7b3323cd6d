#pragma once
// With several monitors the calendar is on the primary one; every other
// monitor is covered, above all windows, by the background picture. A click
// or a character key on a cover ends the program as on the calendar.

#include "qt/view/ScreenCover.h"

#include <QObject>

#include <map>
#include <memory>

class QScreen;

namespace orevin {

class Form;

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
