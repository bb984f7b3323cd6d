/*
 * Parses the program's options in one pass, and afterwards picks a single action from the flags
 * collected. Arguments that are not its own go to passedOn in order, Qt's -platform and -display
 * among them with their values copied out as well; screensaverSwitches later joins passedOn
 * without those pairs. A bad window id does not stop the pass: it leaves a problem text that the
 * final choice weighs.
 */
#include "launch/CommandLine.h"

#include <charconv>

namespace orevin::launch {

namespace {

// Qt takes its options with one dash or two.
bool isQtOption(std::string_view argument, std::string_view name)
{
    if (argument.starts_with("--"))
        argument.remove_prefix(1);
    return argument.size() == name.size() + 1 && argument.front() == '-' && argument.substr(1) == name;
}

struct ValuedOption {
    bool named = false;
    std::optional<std::string_view> value;
};

// "--name VALUE" or "--name=VALUE", one dash or two; advances i past a separate value.
ValuedOption valuedOption(const std::vector<std::string_view>& arguments, std::size_t& i, std::string_view name)
{
    std::string_view argument = arguments[i];
    if (argument.starts_with("--"))
        argument.remove_prefix(2);
    else if (argument.starts_with("-"))
        argument.remove_prefix(1);
    else
        return {};
    if (argument == name) {
        if (i + 1 >= arguments.size())
            return {true, std::nullopt};
        // The next argument is the value whatever it looks like: in "--window-id --help" it is
        // "--help", which parseWindowId then rejects.
        return {true, arguments[++i]};
    }
    // The '=' must follow the name directly, so a longer option such as "--window-ids" is not
    // taken for this one.
    if (argument.starts_with(name) && argument.size() > name.size() && argument[name.size()] == '=')
        return {true, argument.substr(name.size() + 1)};
    return {};
}

} // namespace

std::optional<std::uint32_t> parseWindowId(std::string_view text)
{
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    if (text.empty())
        return std::nullopt;
    std::uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id, base);
    // The whole text must be digits: "12x" stops early and leaves end short. from_chars reports an
    // overflow above 4294967295 and accepts no minus sign for an unsigned type.
    if (error != std::errc{} || end != text.data() + text.size() || id == 0)
        return std::nullopt;
    return id;
}

std::string screensaverSwitches(const CommandLine& line)
{
    std::string joined;
    for (std::size_t i = 0; i < line.passedOn.size(); ++i) {
        const std::string_view argument = line.passedOn[i];
        // Name and value are dropped together: "-platform xcb /p 123" gives "/p 123". A name that
        // comes last has no value to skip and stays in the text.
        if ((isQtOption(argument, "platform") || isQtOption(argument, "display")) && i + 1 < line.passedOn.size()) {
            ++i;
            continue;
        }
        if (!joined.empty())
            joined += ' ';
        joined += argument;
    }
    return joined;
}

CommandLine parseCommandLine(const std::vector<std::string_view>& arguments)
{
    CommandLine line;
    bool help = false;
    bool version = false;
    bool registration = false;
    bool unregistration = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            help = true;
            continue;
        }
        if (argument == "--version") {
            version = true;
            continue;
        }
        if (argument == "--register-xscreensaver") {
            registration = true;
            continue;
        }
        if (argument == "--unregister-xscreensaver") {
            unregistration = true;
            continue;
        }
        if (argument == "--no-music") {
            line.music = false;
            continue;
        }
        if (argument == "--root" || argument == "-root") {
            line.root = true;
            continue;
        }
        const ValuedOption id = valuedOption(arguments, i, "window-id");
        if (id.named) {
            const std::optional<std::uint32_t> window = id.value ? parseWindowId(*id.value) : std::nullopt;
            // The last good id wins, but the first problem stays even if a good id follows, so the
            // choice below still refuses unless help or version was asked for.
            if (window)
                line.windowId = window;
            else if (line.problem.empty())
                line.problem = id.value ? "неверный номер окна X11: «" + std::string(*id.value) + "»"
                                        : std::string("после --window-id нужен номер окна X11");
            continue;
        }
        line.passedOn.emplace_back(argument);
        for (auto [name, value] : {std::pair{"platform", &line.qtPlatform}, std::pair{"display", &line.qtDisplay}}) {
            // Advancing i keeps the value from being read as an option of its own.
            if (isQtOption(argument, name) && i + 1 < arguments.size()) {
                *value = std::string(arguments[++i]);
                line.passedOn.emplace_back(arguments[i]);
            }
        }
    }
    // The order is the precedence: "--window-id abc --help" prints the help, while "--window-id
    // abc --register-xscreensaver" is refused and changes no list.
    if (help)
        line.action = Action::ShowHelp;
    else if (version)
        line.action = Action::ShowVersion;
    else if (!line.problem.empty())
        line.action = Action::Refuse;
    else if (registration)
        line.action = Action::RegisterXScreenSaver;
    else if (unregistration)
        line.action = Action::UnregisterXScreenSaver;
    return line;
}

} // namespace orevin::launch
