/*
 * Checks the stage of a start that comes before Qt opens a display: handleBeforeDisplay either
 * ends the program with an exit code and some text, or lets it go on to Qt, perhaps with a
 * platform name. Most tests go through run(), which captures both streams and the exit code. The
 * result hangs on environment variables, so the tests that depend on them set them through
 * Environment objects, which have to be alive when the call is made.
 */
#include "launch/BeforeDisplay.h"
#include "support/Environment.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace orevin::launch;
using orevin::testing::Environment;

namespace {

struct Outcome {
    // No value means that the start goes on to Qt; a value means that the program ends here with
    // that code.
    std::optional<int> exitCode;
    std::string out;
    std::string err;
};

// Takes the list by value because the program name is put in front of it: {"--help"} becomes a
// count of 2 with "orevin" at index 0, as main would get it. The array has no closing null
// pointer, so the code under test has to go by the count. Of the returned Start only the exit code
// is kept.
Outcome run(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "orevin");
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> code =
        handleBeforeDisplay(static_cast<int>(arguments.size()), arguments.data(), out, err).exitCode;
    return {code, out.str(), err.str()};
}

// The first line feed must also be the last character: "a\nb\n" fails because find gives 1 and not
// 3, and "a" fails because nothing ends it. The check for empty text comes first, since back() on
// an empty string is undefined.
bool oneLine(const std::string& text)
{
    return !text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1;
}

} // namespace

TEST(BeforeDisplay, OptionsThatNeedNoDisplayEndHere)
{
    // A start that got as far as the display would end with 1 or go on to Qt, so the codes 0 and 2
    // below show that the option was settled earlier.
    const Environment noDisplay("DISPLAY", nullptr);
    const Environment xcb("QT_QPA_PLATFORM", nullptr);
    struct Case {
        const char* name;
        std::vector<const char*> arguments;
        int exitCode;
        // Only the beginning is compared, so the release number and the rest of the help may
        // change. An empty string matches whatever the stream holds.
        const char* outStart;
        const char* errStart;
    };
    const Case cases[] = {
        {"help", {"--help"}, 0, "Использование: orevin [ПАРАМЕТР]\n", ""},
        {"version", {"--version"}, 0, "orevin (Оревин) ", ""},
        {"a wrong window id",
         {"--window-id", "zz"},
         2,
         "",
         "orevin: неверный номер окна X11: «zz» (справка: orevin --help)\n"},
        {"XScreenSaver's window is no window",
         {"--root"},
         2,
         "",
         "orevin: XSCREENSAVER_WINDOW=«screen» не номер окна X11\n"},
    };
    // In force for all rows, though only --root turns it into an error; the other rows have to
    // come out the same in spite of it.
    const Environment xscreensaverWindow("XSCREENSAVER_WINDOW", "screen");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_TRUE(result.out.starts_with(c.outStart)) << result.out;
        EXPECT_TRUE(result.err.starts_with(c.errStart)) << result.err;
    }
}

TEST(BeforeDisplay, HelpNamesEveryOption)
{
    const std::string help = run({"--help"}).out;
    for (const char* option : {"--help", "--version", "--root", "-root", "--window-id", "-window-id",
                               "--register-xscreensaver", "/s", "/c", "/p"}) {
        SCOPED_TRACE(option);
        // The space in front keeps "-root" from being found inside "--root", or "/s" inside a path
        // such as /usr/share.
        EXPECT_NE(help.find(std::string(" ") + option), std::string::npos);
    }
}

TEST(BeforeDisplay, VersionIsOneLineWithTheRelease)
{
    const std::string version = run({"--version"}).out;
    EXPECT_TRUE(oneLine(version)) << version;
    // Any digit will do, so a new release number does not break the test.
    EXPECT_NE(version.find_first_of("0123456789"), std::string::npos) << version;
}

TEST(BeforeDisplay, RegistrationWritesTheUsersFile)
{
    // HOME points to this folder, so the run edits a .xscreensaver here and not the one of the
    // person running the tests. Declared before the variable, the folder is also destroyed after
    // it.
    orevin::testing::TempFolder home;
    const Environment homeVariable("HOME", home.path().c_str());
    const Environment noDisplay("DISPLAY", nullptr);

    const Outcome first = run({"--register-xscreensaver"});
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(home.path() / ".xscreensaver"));
    EXPECT_NE(first.out.find("добавлен"), std::string::npos) << first.out;

    // Finding the entry already there is a success as well: code 0, only with another message.
    const Outcome second = run({"--register-xscreensaver"});
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_NE(second.out.find("уже есть"), std::string::npos) << second.out;
}

TEST(BeforeDisplay, NoDisplayIsOneLineAndExitCodeOne)
{
    // The first text is for a start that either kind of display would serve, the second for one
    // tied to X11 by its platform or by a window id.
    const char* neither = "нет дисплея (не заданы ни WAYLAND_DISPLAY, ни DISPLAY)";
    const char* noX11 = "нет дисплея X11 (переменная DISPLAY не задана)";
    struct Case {
        const char* name;
        const char* platform;
        const char* display;
        const char* waylandDisplay;
        std::vector<const char*> arguments;
        const char* says;
    };
    // An empty variable counts as unset. The command line goes before the environment: an empty
    // -display hides DISPLAY=:0, and -platform xcb replaces offscreen. A window id asks for X11
    // even where the platform variable says wayland.
    const Case cases[] = {
        {"neither display", nullptr, nullptr, nullptr, {}, neither},
        {"both empty", nullptr, "", "", {}, neither},
        {"under XScreenSaver", nullptr, nullptr, nullptr, {"--root"}, neither},
        {"Qt's empty -display counts before DISPLAY", nullptr, ":0", nullptr, {"-display", ""}, neither},
        {"xcb named", "xcb", "", nullptr, {}, noX11},
        {"xcb with its options", "xcb:nograb", nullptr, nullptr, {}, noX11},
        {"xcb named though Wayland is there", "xcb", nullptr, "wayland-1", {}, noX11},
        {"-platform xcb beats the variable", "offscreen", nullptr, nullptr, {"-platform", "xcb"}, noX11},
        {"a window id needs X11 under Wayland", nullptr, nullptr, "wayland-1", {"--window-id", "0x400001"}, noX11},
        {"a window id needs X11 whatever the platform",
         "wayland",
         nullptr,
         "wayland-1",
         {"--window-id", "0x400001"},
         noX11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These three live for one pass of the loop, so each row runs under its own values.
        const Environment platform("QT_QPA_PLATFORM", c.platform);
        const Environment display("DISPLAY", c.display);
        const Environment wayland("WAYLAND_DISPLAY", c.waylandDisplay);
        const Outcome result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(oneLine(result.err)) << result.err;
        EXPECT_EQ(result.err, std::string("orevin: ") + c.says + ", календарь показать негде\n");
        EXPECT_EQ(result.out, "");
    }
}

TEST(BeforeDisplay, TheStartNamesThePlatformOfItsDisplay)
{
    struct Case {
        const char* name;
        const char* display;
        const char* waylandDisplay;
        std::vector<const char*> arguments;
        // No value leaves the choice to Qt, as with X11 alone. With both displays there, a window
        // id has to give xcb, because the id belongs to X11.
        std::optional<std::string> platform;
    };
    const Case cases[] = {
        {"Wayland alone", nullptr, "wayland-1", {}, "wayland"},
        {"X11 alone", ":0", nullptr, {}, std::nullopt},
        {"a window id in a Wayland session with XWayland", ":0", "wayland-1", {"--window-id", "0x400001"}, "xcb"},
    };
    const Environment platform("QT_QPA_PLATFORM", nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Environment display("DISPLAY", c.display);
        const Environment wayland("WAYLAND_DISPLAY", c.waylandDisplay);
        std::vector<const char*> arguments = c.arguments;
        // Done by hand as in run(), whose Outcome has no place for qtPlatform.
        arguments.insert(arguments.begin(), "orevin");
        std::ostringstream out;
        std::ostringstream err;
        const Start start = handleBeforeDisplay(static_cast<int>(arguments.size()), arguments.data(), out, err);
        EXPECT_EQ(start.exitCode, std::nullopt) << err.str();
        EXPECT_EQ(start.qtPlatform, c.platform);
    }
}

TEST(BeforeDisplay, OtherPlatformsAreLeftToQt)
{
    struct Case {
        const char* name;
        const char* platform;
        std::vector<const char*> arguments;
    };
    const Case cases[] = {
        {"offscreen", "offscreen", {}},
        {"wayland", "wayland", {"/s"}},
        {"wayland without WAYLAND_DISPLAY: its socket by default", "wayland", {}},
        {"-platform beats the variable", "xcb", {"-platform", "offscreen"}},
    };
    // With neither display and no platform named, a start ends with code 1. A named platform other
    // than xcb skips that check, and in the last row -platform offscreen lifts the start out of
    // the xcb case that the variable alone would make.
    const Environment display("DISPLAY", nullptr);
    const Environment wayland("WAYLAND_DISPLAY", nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Environment platform("QT_QPA_PLATFORM", c.platform);
        const Outcome result = run(c.arguments);
        EXPECT_EQ(result.exitCode, std::nullopt);
        EXPECT_EQ(result.err, "");
    }
}
