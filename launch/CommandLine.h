#pragma once
// The program's Linux command line, read before anything is shown.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orevin::launch {

enum class Action {
    ShowCalendar,
    ShowHelp,
    ShowVersion,
    RegisterXScreenSaver,
    UnregisterXScreenSaver,
    // A known option with a missing or wrong value: nothing starts.
    Refuse,
};

struct CommandLine {
    Action action = Action::ShowCalendar;
    // XScreenSaver's way of starting a screensaver: draw into the window that
    // XSCREENSAVER_WINDOW names, or cover the screen when it names none.
    bool root = false;
    std::optional<std::uint32_t> windowId;
    // --no-music: the calendar without its music.
    bool music = true;
    // Everything else, in order, left for the screensaver switches ("/s", "/c",
    // "/p 123") and for Qt's own options.
    std::vector<std::string> passedOn;
    // Qt's -platform and -display, which decide the display the program opens.
    std::optional<std::string> qtPlatform;
    std::optional<std::string> qtDisplay;
    // For Refuse: one line that says what is wrong.
    std::string problem;
};

// arguments: argv without the program name.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments);

// The screensaver switches as one text ("/p 123"): what is passed on, without
// Qt's display options, which Qt takes for itself.
std::string screensaverSwitches(const CommandLine& line);

// An X11 window id as XScreenSaver and xwininfo write it: "0x" and hex digits,
// or decimal. Nothing for zero, garbage or more than 32 bits.
std::optional<std::uint32_t> parseWindowId(std::string_view text);

} // namespace orevin::launch
