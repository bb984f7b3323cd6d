#pragma once
// What the program does before it opens its display: the options that need no
// window, and the refusal to start without a display.

#include "launch/CommandLine.h"
#include "launch/TargetRequest.h"

#include <optional>
#include <ostream>
#include <string>

namespace orevin::launch {

// The start as read once, for everything after it.
struct Start {
    CommandLine line;
    TargetRequest target;
    // Set when the program names Qt's platform itself: QT_QPA_PLATFORM is set
    // to it before Qt starts.
    std::optional<std::string> qtPlatform;
    // Set when the session gives no bus: DBUS_SESSION_BUS_ADDRESS is set to
    // it before Qt starts, so that no library starts a bus of its own.
    std::optional<std::string> sessionBus;
    // Set when the program ends here: help, version, registration, a wrong
    // option, no display. Unset when the calendar may start.
    std::optional<int> exitCode;
};

// Reads QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY, XSCREENSAVER_WINDOW, HOME,
// DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR.
Start handleBeforeDisplay(int argc, const char* const argv[], std::ostream& out, std::ostream& err);

} // namespace orevin::launch
