#pragma once
// The session bus the libraries below the program may look for. Where the
// session gives none, the D-Bus library would start one of its own for the
// first that asks (Qt's screen-reader bridge, SDL's audio): a bus process
// that outlives the calendar, and a wait of seconds before the window shows.

#include <optional>
#include <string>

namespace orevin::launch {

// The value DBUS_SESSION_BUS_ADDRESS is to be given before any library
// starts, or none when the session names its bus: by that variable, or by
// the user's bus socket "bus" in the runtime folder (XDG_RUNTIME_DIR), which
// the D-Bus library finds by itself.
std::optional<std::string> sessionBusToForce(const char* address, const char* runtimeFolder);

} // namespace orevin::launch
