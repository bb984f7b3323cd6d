/*
 * Keeps full-screen covers in a map that owns them, keyed by screen, and brings it up to date when
 * the calendar changes screen or a screen comes or goes.
 */
#include "qt/targets/wayland/OutputCovers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace orevin {

OutputCovers::OutputCovers(Form& form, QObject* parent) : QObject(parent), form_(form) {}

OutputCovers::~OutputCovers() = default;

void OutputCovers::show(QWindow* calendar)
{
    calendar_ = calendar;
    coverOthers();
    connect(calendar, &QWindow::screenChanged, this, &OutputCovers::coverOthers);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &OutputCovers::coverOthers);
    // Qt would move a cover from an output that is gone onto another one.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this](QScreen* screen) { covers_.erase(screen); });
}

void OutputCovers::coverOthers()
{
    QScreen* calendarScreen = calendar_ ? calendar_->screen() : nullptr;
    // Must come before the loop: when the calendar moves from A to B, B's cover is deleted here,
    // and A, which had none, gets its cover below.
    covers_.erase(calendarScreen);
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen == calendarScreen || covers_.count(screen))
            continue;
        auto cover = std::make_unique<ScreenCover>(form_, screen);
        cover->showFullScreen();
        covers_[screen] = std::move(cover);
    }
}

} // namespace orevin
