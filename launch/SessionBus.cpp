#include "launch/SessionBus.h"

#include <filesystem>
#include <system_error>

namespace orevin::launch {

namespace {

// An address of no transport: every D-Bus library refuses it at once, where
// an unset variable sends it to start a bus.
constexpr const char* noBus = "disabled:";

bool hasUserBus(const char* runtimeFolder)
{
    if (!runtimeFolder || !*runtimeFolder)
        return false;
    std::error_code error;
    return std::filesystem::is_socket(std::filesystem::path(runtimeFolder) / "bus", error);
}

} // namespace

std::optional<std::string> sessionBusToForce(const char* address, const char* runtimeFolder)
{
    if ((address && *address) || hasUserBus(runtimeFolder))
        return std::nullopt;
    return noBus;
}

} // namespace orevin::launch
