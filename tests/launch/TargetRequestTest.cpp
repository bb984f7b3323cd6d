/*
 * Checks how targetRequest decides between the whole screen and a window of another program. It
 * takes the parsed command line and the value of XSCREENSAVER_WINDOW as arguments, so no
 * environment has to be set up. An id on the command line goes first, the variable counts only
 * together with --root, and otherwise the screen is drawn on.
 */
#include "launch/TargetRequest.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

using namespace orevin::launch;

TEST(TargetRequest, TheWindowToDrawIntoOrTheScreen)
{
    struct Case {
        const char* name;
        std::initializer_list<std::string_view> arguments;
        const char* xscreensaverWindow;
        std::optional<std::uint32_t> hostWindow;
        // True only if the id came from the variable; with --window-id beside it the option wins
        // and this is false. Not looked at when hostWindow is empty.
        bool byXScreenSaver;
    };
    const Case cases[] = {
        {"nothing: the screen", {}, nullptr, std::nullopt, false},
        {"XScreenSaver's start, hex", {"--root"}, "0x1a00003", 0x1a00003, true},
        {"XScreenSaver's start, decimal", {"-root"}, "27262979", 27262979, true},
        {"--root by hand: the screen", {"--root"}, nullptr, std::nullopt, false},
        {"--root with the variable empty: the screen", {"--root"}, "", std::nullopt, false},
        {"the variable alone draws nowhere else", {}, "0x1a00003", std::nullopt, false},
        {"--window-id", {"--window-id", "0x400001"}, nullptr, 0x400001, false},
        {"-window-id=", {"-window-id=4194305"}, nullptr, 4194305, false},
        {"--window-id wins over XScreenSaver's window",
         {"--root", "--window-id", "0x400001"},
         "0x1a00003",
         0x400001,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TargetChoice choice = targetRequest(parseCommandLine(c.arguments), c.xscreensaverWindow);
        const TargetRequest expected =
            c.hostWindow ? TargetRequest{ForeignWindow{*c.hostWindow, c.byXScreenSaver}} : TargetRequest{WholeScreen{}};
        EXPECT_EQ(choice.target, expected);
        EXPECT_EQ(choice.problem, "");
    }
}

TEST(TargetRequest, AnXScreenSaverWindowThatIsNoWindowIsAProblem)
{
    // The values --window-id refuses are refused here too. An empty variable is not among them,
    // since it counts as unset.
    for (const char* variable : {"window", "0x", "0", "0x100000000"}) {
        SCOPED_TRACE(variable);
        const TargetChoice choice = targetRequest(parseCommandLine({"--root"}), variable);
        // The target still says the whole screen, so a caller has to look at the problem before
        // using it.
        EXPECT_EQ(choice.target, TargetRequest{WholeScreen{}});
        EXPECT_NE(choice.problem.find(std::string("XSCREENSAVER_WINDOW=«") + variable + "»"), std::string::npos)
            << choice.problem;
    }
}
