#include "launch/DisplayCheck.h"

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
    return std::nullopt;
}

} // namespace orevin::launch
