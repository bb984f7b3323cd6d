#include "qt/app/TargetChoice.h"

#include "qt/targets/fullscreen/FullScreen.h"
#include "qt/targets/hostwindow/HostedCalendar.h"
#include "qt/targets/wayland/WaylandFullScreen.h"

#include <QGuiApplication>

namespace orevin {

namespace {

struct Make {
    std::unique_ptr<DrawingTarget> operator()(const launch::WholeScreen&) const
    {
        // Qt itself may pick Wayland (XDG_SESSION_TYPE), so the platform it
        // started on decides, not the environment read before.
        if (QGuiApplication::platformName() == QLatin1String("wayland"))
            return std::make_unique<WaylandFullScreen>();
        return std::make_unique<FullScreen>();
    }
    std::unique_ptr<DrawingTarget> operator()(const launch::ForeignWindow& host) const
    {
        return std::make_unique<HostedCalendar>(host.window, host.byXScreenSaver);
    }
};

} // namespace

std::unique_ptr<DrawingTarget> drawingTargetFor(const launch::TargetRequest& request)
{
    return std::visit(Make{}, request);
}

} // namespace orevin
