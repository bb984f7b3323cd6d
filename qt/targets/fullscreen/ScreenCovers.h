#pragma once
// With several monitors the calendar is on the primary one; every other
// monitor is covered, above all windows, by the background picture. A click
// or a character key on a cover ends the program as on the calendar.

#include "qt/view/ScreenCover.h"

#include <QObject>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

class QScreen;

namespace orevin {

class Form;

class ScreenCovers : public QObject {
public:
    ScreenCovers(Form& form, bool bypassWindowManager, QObject* parent);
    ~ScreenCovers() override;

    // After the load, when the background is painted: a cover for each monitor
    // but the primary.
    void show();
    // The monitors changed: a cover for each new one and none for the primary,
    // each over its own monitor's place.
    void follow();
    std::vector<QWidget*> windows() const;

private:
    void cover(QScreen* screen);

    Form& form_;
    bool bypassWindowManager_;
    bool shown_ = false;
    std::map<QScreen*, std::unique_ptr<ScreenCover>> covers_;
};

} // namespace orevin
