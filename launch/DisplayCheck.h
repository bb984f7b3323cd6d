#pragma once
// Whether there is an X11 display to open at all. Qt ends a program without
// one with an abort; the program says so in one line instead. Whether the
// display answers is left to Qt's own connection (qt/DisplayStart.h): a test
// connection here would be the server's only client, and an X server resets
// when its last client leaves, refusing the next connection for a moment.

#include "launch/CommandLine.h"

#include <optional>
#include <string>

namespace orevin::launch {

// Whether Qt would open an X11 display: its platform is xcb unless -platform
// or QT_QPA_PLATFORM (read in that order) names another one.
bool opensX11Display(const CommandLine& line, const char* qpaPlatformVariable);

// One line for stderr when no X11 display (-display, or else DISPLAY) is named.
std::optional<std::string> x11DisplayProblem(const CommandLine& line, const char* displayVariable);

} // namespace orevin::launch
