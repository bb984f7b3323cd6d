#include "launch/TargetRequest.h"

namespace orevin::launch {

TargetChoice targetRequest(const CommandLine& line, const char* xscreensaverWindow)
{
    if (line.windowId)
        return {ForeignWindow{*line.windowId, false}, {}};
    // An empty variable is as good as none: the screensaver was started by hand.
    if (!line.root || !xscreensaverWindow || !*xscreensaverWindow)
        return {WholeScreen{}, {}};
    if (const std::optional<std::uint32_t> window = parseWindowId(xscreensaverWindow))
        return {ForeignWindow{*window, true}, {}};
    return {WholeScreen{}, "XSCREENSAVER_WINDOW=«" + std::string(xscreensaverWindow) + "» не номер окна X11"};
}

} // namespace orevin::launch
