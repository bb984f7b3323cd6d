// The screensaver switches, through the smallest form there is: only "/c" (in
// any case, blanks around) shows a message and ends, "/p..." ends silently,
// anything else leaves the program running.

#include "form/Form.h"
#include "handlers/HandlerState.h"
#include "handlers/Startup.h"
#include "support/FakeServices.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string upperTrimmed(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static orevin::testing::FakeServices services;

    services.arguments.assign(reinterpret_cast<const char*>(data), size);
    services.messages.clear();
    services.endCalls = 0;
    orevin::HandlerState handlerState;
    orevin::Form probe(services, handlerState);
    orevin::CheckCommandLine(probe);

    const std::string switches = upperTrimmed(services.arguments);
    const bool configure = switches == "/C";
    const bool preview = switches.rfind("/P", 0) == 0;
    if (probe.ended() != (configure || preview) || services.endCalls != (probe.ended() ? 1 : 0))
        std::abort();
    if (services.messages.size() != (configure ? 1u : 0u))
        std::abort();
    if (configure && services.messages.front().text != "Конфигурации не требуется!")
        std::abort();
    return 0;
}
