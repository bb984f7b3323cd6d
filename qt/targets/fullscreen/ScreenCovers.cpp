#include "qt/targets/fullscreen/ScreenCovers.h"

#include <QGuiApplication>
#include <QScreen>

namespace orevin {

ScreenCovers::ScreenCovers(Form& form, bool bypassWindowManager, QObject* parent)
    : QObject(parent), form_(form), bypassWindowManager_(bypassWindowManager)
{
}

ScreenCovers::~ScreenCovers() = default;

void ScreenCovers::show()
{
    shown_ = true;
    // Qt would move a cover from a monitor that is gone onto the calendar.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this](QScreen* screen) { covers_.erase(screen); });
    follow();
}

void ScreenCovers::follow()
{
    if (!shown_)
        return;
    // A monitor that has become the primary has the calendar now.
    covers_.erase(QGuiApplication::primaryScreen());
    for (QScreen* screen : QGuiApplication::screens()) {
        if (const auto found = covers_.find(screen); found != covers_.end())
            found->second->place(screen);
        else
            cover(screen);
    }
}

std::vector<QWidget*> ScreenCovers::windows() const
{
    std::vector<QWidget*> windows;
    for (const auto& [screen, cover] : covers_)
        windows.push_back(cover.get());
    return windows;
}

void ScreenCovers::cover(QScreen* screen)
{
    if (screen == QGuiApplication::primaryScreen())
        return;
    auto cover = std::make_unique<ScreenCover>(form_, screen, bypassWindowManager_);
    // Without a window manager to put it there, the cover's own place holds.
    bypassWindowManager_ ? cover->show() : cover->showFullScreen();
    covers_[screen] = std::move(cover);
}

} // namespace orevin
