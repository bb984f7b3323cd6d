/*
 * Chooses between the full screen and a host window from the parsed options and the value of
 * XSCREENSAVER_WINDOW; drawingTargetOf gathers both itself and hands them to drawingTarget.
 */
#include "launch/DrawingTarget.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace orevin::launch {

DrawingTarget drawingTarget(const CommandLine& line, const char* xscreensaverWindow)
{
    if (line.windowId)
        return {line.windowId, false, {}};
    // An empty variable is as good as none: the screensaver was started by hand.
    if (!line.root || !xscreensaverWindow || !*xscreensaverWindow)
        return {};
    if (const std::optional<std::uint32_t> window = parseWindowId(xscreensaverWindow))
        return {window, true, {}};
    // A value that is set but unreadable is reported instead of falling back to the full screen:
    // "0" and "abc" end here.
    return {std::nullopt, false,
            "XSCREENSAVER_WINDOW=«" + std::string(xscreensaverWindow) + "» не номер окна X11"};
}

DrawingTarget drawingTargetOf(int argc, const char* const argv[])
{
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    return drawingTarget(parseCommandLine(arguments), std::getenv("XSCREENSAVER_WINDOW"));
}

} // namespace orevin::launch
