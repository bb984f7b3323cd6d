#pragma once
// What the program does before it opens its display: the options that need no
// window, and the refusal to start without a display.

#include <optional>
#include <ostream>

namespace orevin::launch {

// Answers the exit code when the program ends here (help, version,
// registration, a wrong option, no display); nothing when the calendar may
// start. Reads QT_QPA_PLATFORM, DISPLAY, XSCREENSAVER_WINDOW and HOME.
std::optional<int> handleBeforeDisplay(int argc, const char* const argv[], std::ostream& out, std::ostream& err);

} // namespace orevin::launch
