#pragma once
// The Qt platform the program has to name itself before Qt starts. Left to
// itself Qt 6.4 tries xcb unless XDG_SESSION_TYPE says wayland, so a
// compositor without XWayland got no window, and in a Wayland session with
// XWayland it picks wayland even for a window id, which is always an X11
// window.

#include "launch/CommandLine.h"
#include "launch/DisplayEnvironment.h"
#include "launch/TargetRequest.h"

#include <optional>
#include <string>

namespace orevin::launch {

// The value for QT_QPA_PLATFORM, or nothing to leave Qt's own choice: xcb
// for another program's window, wayland for the whole screen when only a
// Wayland display is there. Qt's -platform option always wins, and so does
// QT_QPA_PLATFORM except for a window id.
std::optional<std::string> platformToForce(const CommandLine& line, const TargetRequest& target,
                                           const DisplayEnvironment& environment);

// The platform's name without its options ("xcb:nograb" is xcb); empty when none is named.
std::string platformName(const char* platform);

// Whether an X11 display is named: -display, or else DISPLAY.
bool namesX11Display(const CommandLine& line, const DisplayEnvironment& environment);

} // namespace orevin::launch
