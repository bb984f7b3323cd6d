#include "qt/targets/wayland/WaylandFullScreen.h"

#include "qt/targets/MonitorCovers.h"
#include "qt/view/FormView.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace orevin {

std::optional<std::string> WaylandFullScreen::prepare(Form& form, FormView& view)
{
    view_ = &view;
    covers_ = new MonitorCovers(form, view.backgrounds(), false, this);
    screen_ = QGuiApplication::primaryScreen();
    if (!screen_)
        return std::nullopt;
    // The compositor puts a full-screen window on the output it is asked
    // for, that of the window's screen; the origin keeps Qt from taking the
    // window's place for another screen.
    view.setScreen(screen_);
    view.setScreenOrigin(screen_->geometry().topLeft());
    connect(screen_, &QScreen::geometryChanged, this, [this] { follow(screen_); });
    return std::nullopt;
}

QSize WaylandFullScreen::layoutSize() const
{
    return screen_ ? screen_->geometry().size() : QSize(1024, 768);
}

void WaylandFullScreen::show()
{
    view_->start();
    QWindow* calendar = view_->windowHandle();
    connect(calendar, &QWindow::screenChanged, this, &WaylandFullScreen::follow);
    coverOthers();
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &WaylandFullScreen::coverOthers);
}

void WaylandFullScreen::coverOthers()
{
    // The compositor may put the calendar on another output than the one
    // asked for, or move it when its output goes: no cover ever lies on the
    // output its window is on.
    const QWindow* calendar = view_ ? view_->windowHandle() : nullptr;
    if (calendar && calendar->isVisible())
        covers_->follow(calendar->screen());
}

void WaylandFullScreen::follow(QScreen* screen)
{
    if (!screen)
        return;
    if (screen != screen_) {
        if (screen_)
            disconnect(screen_, nullptr, this, nullptr);
        screen_ = screen;
        connect(screen_, &QScreen::geometryChanged, this, [this] { follow(screen_); });
    }
    view_->setScreenOrigin(screen_->geometry().topLeft());
    emit layoutSizeChanged();
    coverOthers();
}

} // namespace orevin
