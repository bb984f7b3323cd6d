#pragma once
// Where the command line and the environment ask the calendar to be drawn:
// the whole screen, or a window that another program made for it
// (XScreenSaver's, or any named by --window-id).

#include "launch/CommandLine.h"

#include <cstdint>
#include <string>
#include <variant>

namespace orevin::launch {

struct WholeScreen {
    bool operator==(const WholeScreen&) const = default;
};

struct ForeignWindow {
    std::uint32_t window = 0;
    // The window is XScreenSaver's (XSCREENSAVER_WINDOW), and so is the end:
    // it sends SIGTERM and takes any other end for a crash.
    bool byXScreenSaver = false;
    bool operator==(const ForeignWindow&) const = default;
};

using TargetRequest = std::variant<WholeScreen, ForeignWindow>;

struct TargetChoice {
    TargetRequest target;
    // Set when XSCREENSAVER_WINDOW names no window; nothing may start then.
    std::string problem;
};

// --window-id wins; --root draws into XSCREENSAVER_WINDOW when that is set,
// and covers the screen when it is not.
TargetChoice targetRequest(const CommandLine& line, const char* xscreensaverWindow);

} // namespace orevin::launch
