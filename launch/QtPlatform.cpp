/*
 * Works out from the options and the environment which platform Qt should be told to use, if any.
 */
#include "launch/QtPlatform.h"

namespace orevin::launch {

namespace {

bool isSet(const char* variable)
{
    return variable && *variable;
}

} // namespace

std::string platformName(const char* platform)
{
    const std::string named = platform ? platform : "";
    // Without a colon find gives npos, and substr then takes the whole name.
    return named.substr(0, named.find(':'));
}

bool namesX11Display(const CommandLine& line, const DisplayEnvironment& environment)
{
    // A given -display hides DISPLAY even when its value is empty.
    return line.qtDisplay ? !line.qtDisplay->empty() : isSet(environment.display);
}

std::optional<std::string> platformToForce(const CommandLine& line, const TargetRequest& target,
                                           const DisplayEnvironment& environment)
{
    if (line.qtPlatform)
        return std::nullopt;
    // Nothing is forced when xcb is already named, which keeps options such as those in
    // "xcb:nograb".
    if (std::holds_alternative<ForeignWindow>(target))
        return platformName(environment.qpaPlatform) == "xcb" ? std::nullopt : std::optional<std::string>("xcb");
    if (isSet(environment.qpaPlatform) || namesX11Display(line, environment) || !isSet(environment.waylandDisplay))
        return std::nullopt;
    return "wayland";
}

} // namespace orevin::launch
