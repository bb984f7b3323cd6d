#include "qt/app/TargetChoice.h"

#include "qt/targets/fullscreen/FullScreen.h"
#include "qt/targets/hostwindow/HostedCalendar.h"

namespace orevin {

namespace {

struct Make {
    std::unique_ptr<DrawingTarget> operator()(const launch::WholeScreen&) const
    {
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
