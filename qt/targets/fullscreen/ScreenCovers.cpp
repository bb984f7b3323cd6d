#include "qt/targets/fullscreen/ScreenCovers.h"

#include <QGuiApplication>
#include <QScreen>

namespace orevin {

ScreenCovers::ScreenCovers(Form& form) : form_(form) {}

ScreenCovers::~ScreenCovers() = default;

void ScreenCovers::show()
{
    for (QScreen* screen : QGuiApplication::screens())
        cover(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) { cover(screen); });
    // Qt would move a cover from a monitor that is gone onto the calendar.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this](QScreen* screen) { covers_.erase(screen); });
}

void ScreenCovers::cover(QScreen* screen)
{
    if (screen == QGuiApplication::primaryScreen() || covers_.count(screen))
        return;
    auto cover = std::make_unique<ScreenCover>(form_, screen);
    cover->showFullScreen();
    covers_[screen] = std::move(cover);
}

} // namespace orevin
