/*
 * Checks how parseCommandLine turns the arguments into one CommandLine: the action, the window to
 * draw into, the music switch and what is handed on to Qt. The tests are tables of argument lists,
 * and each test looks at other fields of the same result. Options can take the next argument as
 * their value, so the same word may be an option in one row and plain data in another. The last
 * test also follows the result into screensaverSwitches, which reads what Qt leaves over.
 */
#include "launch/CommandLine.h"

#include <gtest/gtest.h>

using namespace orevin::launch;

namespace {

// Lets a row give its arguments in braces, without a program name in front. Only the views are
// copied into the vector; the text stays in the string literals, which outlive the call.
CommandLine parse(std::initializer_list<std::string_view> arguments)
{
    return parseCommandLine(std::vector<std::string_view>(arguments));
}

} // namespace

TEST(CommandLine, Actions)
{
    struct Case {
        const char* name;
        // An initializer_list does not own its elements. The arrays behind these live as long as
        // the table, so rows are read in place by reference; a Case copied out of the table would
        // still point into it.
        std::initializer_list<std::string_view> arguments;
        Action action;
    };
    // Where several options meet, help goes first, then version, then a wrong option, and only
    // then registration or the calendar. So "--version --window-id" shows the version although the
    // id is missing, while "--window-id --version" is refused: there the second word is used up as
    // the id.
    const Case cases[] = {
        {"nothing", {}, Action::ShowCalendar},
        {"help", {"--help"}, Action::ShowHelp},
        {"short help", {"-h"}, Action::ShowHelp},
        {"version", {"--version"}, Action::ShowVersion},
        {"registration", {"--register-xscreensaver"}, Action::RegisterXScreenSaver},
        {"unregistration", {"--unregister-xscreensaver"}, Action::UnregisterXScreenSaver},
        {"a wrong option stops the unregistration", {"--unregister-xscreensaver", "--window-id"}, Action::Refuse},
        {"the calendar without music", {"--no-music"}, Action::ShowCalendar},
        {"help before everything", {"--version", "--window-id", "zz", "--help"}, Action::ShowHelp},
        {"version before a wrong option", {"--version", "--window-id"}, Action::ShowVersion},
        {"the window id takes the next argument, whatever it is", {"--window-id", "--version"}, Action::Refuse},
        {"a wrong option stops the registration", {"--register-xscreensaver", "--window-id", "0"}, Action::Refuse},
        {"XScreenSaver's start", {"--root"}, Action::ShowCalendar},
        {"unknown options start the calendar", {"--frobnicate", "-x"}, Action::ShowCalendar},
        {"a switch", {"/c"}, Action::ShowCalendar},
        {"a help word among the switches is not --help", {"/p", "help"}, Action::ShowCalendar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parse(c.arguments).action, c.action);
    }
}

TEST(CommandLine, ScreensaverModes)
{
    struct Case {
        const char* name;
        std::initializer_list<std::string_view> arguments;
        // Independent of windowId: the last row sets both, and it is left to targetRequest to
        // decide between them.
        bool root;
        // The id may be hex with 0x or 0X, or decimal: 0x1a00003 and 27262979 are the same number.
        std::optional<std::uint32_t> windowId;
    };
    const Case cases[] = {
        {"none", {}, false, std::nullopt},
        {"--root", {"--root"}, true, std::nullopt},
        {"older configurations' -root", {"-root"}, true, std::nullopt},
        {"hex id", {"--window-id", "0x1a00003"}, false, 0x1a00003},
        {"upper-case hex", {"--window-id", "0X1A00003"}, false, 0x1a00003},
        {"decimal id", {"-window-id", "27262979"}, false, 27262979},
        {"id after =", {"--window-id=0x400001"}, false, 0x400001},
        {"both", {"-root", "-window-id", "0x10"}, true, 0x10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine line = parse(c.arguments);
        EXPECT_EQ(line.action, Action::ShowCalendar);
        EXPECT_EQ(line.root, c.root);
        EXPECT_EQ(line.windowId, c.windowId);
        // The program's own options are used up here together with their values, so that Qt does
        // not meet them.
        EXPECT_TRUE(line.passedOn.empty());
    }
}

TEST(CommandLine, MusicSwitch)
{
    struct Case {
        const char* name;
        std::initializer_list<std::string_view> arguments;
        bool music;
    };
    // Only the spelling with two dashes counts, unlike -root and -window-id, which work with one.
    // After -display the same word is the value of that option, so the music stays on.
    const Case cases[] = {
        {"music by default", {"--root"}, true},
        {"--no-music", {"--no-music"}, false},
        {"among XScreenSaver's options", {"--root", "--no-music"}, false},
        {"one dash is not it", {"-no-music"}, true},
        {"a value of Qt's is not it", {"-display", "--no-music"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parse(c.arguments).music, c.music);
    }
}

TEST(CommandLine, WrongWindowIdsAreRefusedWithTheReason)
{
    struct Case {
        const char* name;
        std::initializer_list<std::string_view> arguments;
        const char* problem;
    };
    // Zero is refused, and so is 0x100000000, the first number beyond 32 bits, which must not be
    // cut down to 0. The whole word has to be a number: without 0x, "1a00003" is no hex id, and
    // "12ab" does not pass as 12. The text quotes the word as it was typed, and of two wrong ids
    // the first is reported.
    const Case cases[] = {
        {"missing", {"--window-id"}, "после --window-id нужен номер окна X11"},
        {"zero", {"--window-id", "0"}, "неверный номер окна X11: «0»"},
        {"not a number", {"--window-id", "root"}, "неверный номер окна X11: «root»"},
        {"bare 0x", {"--window-id", "0x"}, "неверный номер окна X11: «0x»"},
        {"hex digits without 0x", {"--window-id", "1a00003"}, "неверный номер окна X11: «1a00003»"},
        {"more than 32 bits", {"--window-id", "0x100000000"}, "неверный номер окна X11: «0x100000000»"},
        {"negative", {"--window-id", "-5"}, "неверный номер окна X11: «-5»"},
        {"trailing garbage", {"--window-id=12ab"}, "неверный номер окна X11: «12ab»"},
        {"the first of two", {"--window-id", "x", "--window-id", "y"}, "неверный номер окна X11: «x»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine line = parse(c.arguments);
        EXPECT_EQ(line.action, Action::Refuse);
        EXPECT_EQ(line.problem, c.problem);
    }
}

TEST(CommandLine, SwitchesAndQtOptionsArePassedOnInOrder)
{
    struct Case {
        const char* name;
        std::initializer_list<std::string_view> arguments;
        // Keeps the user's spelling as well as the order: "--display" is not shortened to
        // "-display".
        std::vector<std::string> passedOn;
        // This and the display are copies of the values; the options themselves also stay in
        // passedOn for Qt to read.
        std::optional<std::string> platform;
        std::optional<std::string> display;
        // What the screensaver switches read: Qt takes its display options away.
        std::string switches;
    };
    // An option of Qt's leaves the switches together with its value: "-platform offscreen /s"
    // leaves "/s". A lone -platform at the end has no value to go with, so it stays among them.
    const Case cases[] = {
        {"/s", {"/s"}, {"/s"}, std::nullopt, std::nullopt, "/s"},
        {"/p with its window", {"/p", "1234"}, {"/p", "1234"}, std::nullopt, std::nullopt, "/p 1234"},
        {"/c among XScreenSaver's options", {"--root", "/c"}, {"/c"}, std::nullopt, std::nullopt, "/c"},
        {"--no-music is the program's own", {"--no-music", "/s"}, {"/s"}, std::nullopt, std::nullopt, "/s"},
        {"Qt's platform",
         {"-platform", "offscreen", "/s"},
         {"-platform", "offscreen", "/s"},
         "offscreen",
         std::nullopt,
         "/s"},
        {"Qt's display with two dashes", {"--display", ":7"}, {"--display", ":7"}, std::nullopt, ":7", ""},
        {"-platform at the end has no value", {"-platform"}, {"-platform"}, std::nullopt, std::nullopt, "-platform"},
        {"a value that looks like an option stays a value",
         {"-display", "--root"},
         {"-display", "--root"},
         std::nullopt,
         "--root",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine line = parse(c.arguments);
        EXPECT_EQ(line.passedOn, c.passedOn);
        EXPECT_EQ(line.qtPlatform, c.platform);
        EXPECT_EQ(line.qtDisplay, c.display);
        // The remaining words are joined by a space, so {"/p", "1234"} reads "/p 1234".
        EXPECT_EQ(screensaverSwitches(line), c.switches);
    }
}
