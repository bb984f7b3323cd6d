#include "qt/targets/MonitorCovers.h"

#include "qt/targets/X11Connection.h"
#include "qt/targets/X11CoverDrawing.h"
#include "qt/view/WindowBackground.h"

#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace orevin {

MonitorCovers::MonitorCovers(Form& form, std::shared_ptr<SharedBackgrounds> backgrounds, bool bypassWindowManager,
                             QObject* parent)
    : QObject(parent), form_(form), bypassWindowManager_(bypassWindowManager), backgrounds_(std::move(backgrounds))
{
    // Qt would move a cover from a monitor that is gone onto another one.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this](QScreen* screen) { covers_.erase(screen); });
}

MonitorCovers::~MonitorCovers() = default;

void MonitorCovers::follow(QScreen* calendarScreen)
{
    covers_.erase(calendarScreen);
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen == calendarScreen)
            continue;
        if (const auto found = covers_.find(screen); found != covers_.end())
            found->second->place(screen);
        else
            cover(screen);
    }
}

std::vector<QWidget*> MonitorCovers::windows() const
{
    std::vector<QWidget*> windows;
    for (const auto& [screen, cover] : covers_)
        windows.push_back(cover.get());
    return windows;
}

void MonitorCovers::cover(QScreen* screen)
{
    auto cover = std::make_unique<ScreenCover>(form_, screen, bypassWindowManager_, backgrounds_);
    // Asked at the first cover: with one monitor the start makes no round trip for it.
    if (!askedServer_) {
        serverDrawing_ = X11CoverDrawing::on(x11Connection(), form_, backgrounds_);
        askedServer_ = true;
    }
    if (serverDrawing_)
        serverDrawing_->take(*cover);
    // Without a window manager to put it there, the cover's own place holds.
    bypassWindowManager_ ? cover->show() : cover->showFullScreen();
    covers_[screen] = std::move(cover);
}

} // namespace orevin
