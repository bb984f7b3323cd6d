#pragma once
// The variables that say which displays a session has and which one Qt is
// to open, read once at the start.

namespace orevin::launch {

struct DisplayEnvironment {
    // QT_QPA_PLATFORM: Qt's platform ("xcb", "wayland", "offscreen", ...).
    const char* qpaPlatform = nullptr;
    // DISPLAY: the X11 display, XWayland's in a Wayland session.
    const char* display = nullptr;
    // WAYLAND_DISPLAY: the compositor's socket.
    const char* waylandDisplay = nullptr;
};

} // namespace orevin::launch
