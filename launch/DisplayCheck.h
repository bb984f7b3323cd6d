#pragma once
// Whether there is a display to open at all. Qt ends a program without one
// with an abort; the program says so in one line instead. Whether the display
// answers is left to Qt's own connection (qt/app/DisplayStart.h): a test
// connection here would be the server's only client, and an X server resets
// when its last client leaves, refusing the next connection for a moment.

#include "launch/CommandLine.h"
#include "launch/DisplayEnvironment.h"

#include <optional>
#include <string>

namespace orevin::launch {

// One line for stderr when Qt would find no display: xcb named (by -platform
// or by QT_QPA_PLATFORM, as the start may have set it) without an X11
// display, or no platform named and neither display. Other platforms are
// left to Qt.
std::optional<std::string> displayProblem(const CommandLine& line, const DisplayEnvironment& environment);

} // namespace orevin::launch
