#pragma once
// Whether the display the program is about to open answers. Qt ends a program
// whose X11 display does not answer with an abort; the program says so in one
// line instead.

#include "launch/CommandLine.h"

#include <optional>
#include <string>

namespace orevin::launch {

// Whether Qt would open an X11 display: its platform is xcb unless -platform
// or QT_QPA_PLATFORM (read in that order) names another one.
bool opensX11Display(const CommandLine& line, const char* qpaPlatformVariable);

// One line for stderr when the X11 display (-display, or else DISPLAY) is
// not set or does not answer; nothing when it answers.
std::optional<std::string> x11DisplayProblem(const CommandLine& line, const char* displayVariable);

} // namespace orevin::launch
