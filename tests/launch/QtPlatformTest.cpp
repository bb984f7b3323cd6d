/*
 * Checks when the program has to name the Qt platform itself instead of leaving the choice to Qt.
 * platformToForce weighs the parsed command line, the target to draw into and the display
 * variables. For the whole screen it names wayland if that is the only display; for a window of
 * another program it names xcb, unless -platform or an xcb variable has settled the matter.
 */
#include "launch/QtPlatform.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

using namespace orevin::launch;

TEST(QtPlatform, ThePlatformTheStartNamesItself)
{
    struct Case {
        const char* name;
        std::initializer_list<std::string_view> arguments;
        // Filled by position: the platform variable, DISPLAY, WAYLAND_DISPLAY. Null means unset,
        // and an empty display counts as none.
        DisplayEnvironment environment;
        std::optional<std::string> forced;
    };
    const Case cases[] = {
        {"X11 alone: Qt's own choice", {}, {nullptr, ":0", nullptr}, std::nullopt},
        {"Wayland alone: wayland", {}, {nullptr, nullptr, "wayland-1"}, "wayland"},
        {"Wayland alone, DISPLAY empty: wayland", {}, {nullptr, "", "wayland-1"}, "wayland"},
        {"WAYLAND_DISPLAY empty is none", {}, {nullptr, nullptr, ""}, std::nullopt},
        {"neither: nothing to name", {}, {nullptr, nullptr, nullptr}, std::nullopt},
        {"both: Qt's own choice", {}, {nullptr, ":0", "wayland-1"}, std::nullopt},
        {"-display names X11", {"-display", ":0"}, {nullptr, nullptr, "wayland-1"}, std::nullopt},
        {"the variable wins for the screen", {}, {"offscreen", nullptr, "wayland-1"}, std::nullopt},
        {"--root by hand is the screen", {"--root"}, {nullptr, nullptr, "wayland-1"}, "wayland"},
        {"a window id: xcb", {"--window-id", "0x400001"}, {nullptr, ":0", "wayland-1"}, "xcb"},
        {"a window id beats the variable", {"--window-id", "0x400001"}, {"wayland", ":0", "wayland-1"}, "xcb"},
        {"a window id keeps xcb's options", {"--window-id", "0x400001"}, {"xcb:nograb", ":0", nullptr}, std::nullopt},
        {"a window id without X: xcb all the same",
         {"--window-id", "0x400001"},
         {nullptr, nullptr, "wayland-1"},
         "xcb"},
        {"-platform wins for a window id",
         {"--window-id", "0x400001", "-platform", "offscreen"},
         {nullptr, ":0", "wayland-1"},
         std::nullopt},
        {"-platform wins for the screen", {"-platform", "offscreen"}, {nullptr, nullptr, "wayland-1"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine line = parseCommandLine(c.arguments);
        // Built from the window id alone, without targetRequest, so --root here stands for the
        // whole screen, as it does when XScreenSaver gives no window.
        const TargetRequest target =
            line.windowId ? TargetRequest{ForeignWindow{*line.windowId, false}} : TargetRequest{WholeScreen{}};
        EXPECT_EQ(platformToForce(line, target, c.environment), c.forced);
    }
}

TEST(QtPlatform, XScreenSaversWindowIsAnX11WindowToo)
{
    // The line itself holds no window id, so the target alone has to lead to xcb. For the whole
    // screen the same two displays would leave the choice to Qt.
    const CommandLine line = parseCommandLine({"--root"});
    const DisplayEnvironment waylandSession{nullptr, ":0", "wayland-1"};
    EXPECT_EQ(platformToForce(line, ForeignWindow{0x1a00003, true}, waylandSession), "xcb");
}
