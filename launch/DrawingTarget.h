#pragma once
// Where the calendar is drawn: the whole screen, or a window that another
// program made for it (XScreenSaver's, or any named by --window-id).

#include "launch/CommandLine.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orevin::launch {

struct DrawingTarget {
    // Nothing: the full screen.
    std::optional<std::uint32_t> hostWindow;
    // The window is XScreenSaver's (XSCREENSAVER_WINDOW), and so is the end:
    // it sends SIGTERM and takes any other end for a crash.
    bool byXScreenSaver = false;
    // Set when XSCREENSAVER_WINDOW names no window; nothing may start then.
    std::string problem;
};

// --window-id wins; --root draws into XSCREENSAVER_WINDOW when that is set,
// and covers the screen when it is not.
DrawingTarget drawingTarget(const CommandLine& line, const char* xscreensaverWindow);

// The same from the program's own arguments and XSCREENSAVER_WINDOW.
DrawingTarget drawingTargetOf(int argc, const char* const argv[]);

} // namespace orevin::launch
