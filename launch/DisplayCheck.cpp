/*
 * Tells from the options and variables alone whether Qt would lack a display; nothing is opened
 * here.
 */
#include "launch/DisplayCheck.h"

#include "launch/QtPlatform.h"

namespace orevin::launch {

std::optional<std::string> displayProblem(const CommandLine& line, const DisplayEnvironment& environment)
{
    // -platform overrides the variable, and platform options are cut off, so "xcb:nograb" compares
    // as xcb.
    const std::string platform = platformName(line.qtPlatform ? line.qtPlatform->c_str() : environment.qpaPlatform);
    if (namesX11Display(line, environment))
        return std::nullopt;
    if (platform == "xcb")
        return "orevin: нет дисплея X11 (переменная DISPLAY не задана), календарь показать негде";
    const bool wayland = environment.waylandDisplay && *environment.waylandDisplay;
    // With no platform named either display will do; X11 was ruled out above.
    if (platform.empty() && !wayland)
        return "orevin: нет дисплея (не заданы ни WAYLAND_DISPLAY, ни DISPLAY), календарь показать негде";
    return std::nullopt;
}

} // namespace orevin::launch
