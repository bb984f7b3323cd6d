#include "launch/DisplayCheck.h"

#include <xcb/xcb.h>

#include <memory>

namespace orevin::launch {

bool opensX11Display(const CommandLine& line, const char* qpaPlatformVariable)
{
    std::string platform = line.qtPlatform ? *line.qtPlatform : qpaPlatformVariable ? qpaPlatformVariable : "";
    // "xcb:option=value": the options follow the name.
    platform = platform.substr(0, platform.find(':'));
    return platform.empty() || platform == "xcb";
}

std::optional<std::string> x11DisplayProblem(const CommandLine& line, const char* displayVariable)
{
    const std::string name = line.qtDisplay ? *line.qtDisplay : displayVariable ? displayVariable : "";
    if (name.empty())
        return "orevin: нет дисплея X11 (переменная DISPLAY не задана), календарь показать негде";
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(name.c_str(), nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return "orevin: дисплей X11 \"" + name + "\" не отвечает, календарь показать негде";
    return std::nullopt;
}

} // namespace orevin::launch
