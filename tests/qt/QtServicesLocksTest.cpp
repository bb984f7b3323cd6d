#include "qt/system/QtServices.h"
#include "qt/targets/fullscreen/FullScreen.h"
#include "qt/targets/hostwindow/HostedCalendar.h"
#include "support/Environment.h"
#include "support/TempFolder.h"
#include "support/WavFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace orevin;
using orevin::testing::Environment;
using orevin::testing::TempFolder;
using orevin::testing::writeWav;

namespace {

std::unique_ptr<DrawingTarget> targetFor(std::optional<std::uint32_t> window)
{
    if (window)
        return std::make_unique<HostedCalendar>(*window, true);
    return std::make_unique<FullScreen>();
}

// A copy of the program as the locks see it: full screen, or in a window.
struct Copy {
    explicit Copy(std::optional<std::uint32_t> window) : target(targetFor(window)) {}
    std::unique_ptr<DrawingTarget> target;
    QtServices services{*target, target->copyLock()};
};

std::unique_ptr<Copy> copyFor(std::optional<std::uint32_t> window)
{
    return std::make_unique<Copy>(window);
}

// What a copy answers to a command, once its window is up.
std::int32_t resultOf(Copy& copy, const std::string& command)
{
    copy.services.windowDrawn();
    std::optional<std::int32_t> result;
    copy.services.mciExecute(command, [&result](std::int32_t answer) { result = answer; });
    QElapsedTimer waited;
    waited.start();
    while (!result && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return result.value_or(-1);
}

// Whether the audio libraries are in the process, as they are while music sounds.
bool audioLoaded()
{
    void* mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (mixer)
        dlclose(mixer);
    return mixer != nullptr;
}

void waitUntilSilent()
{
    QElapsedTimer waited;
    waited.start();
    while (audioLoaded() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(audioLoaded());
}

} // namespace

TEST(QtServicesLocks, OneCopyForTheScreenAndOnePerHostWindow)
{
    // The user's runtime folder, where the locks live.
    const TempFolder runtimeFolder;
    const Environment runtime("XDG_RUNTIME_DIR", runtimeFolder.path().c_str());
    struct Start {
        const char* name;
        std::optional<std::uint32_t> window;
        bool anotherRuns;
    };
    const Start starts[] = {
        {"the full screen", std::nullopt, false},
        {"the full screen again", std::nullopt, true},
        {"XScreenSaver's window on one monitor", 0x1a00003, false},
        {"its window on the other monitor", 0x1c00003, false},
        {"the first window again", 0x1a00003, true},
    };
    std::vector<std::unique_ptr<Copy>> running;
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        running.push_back(copyFor(start.window));
        EXPECT_EQ(running.back()->services.anotherInstanceRunning(), start.anotherRuns);
    }
}

TEST(QtServicesLocks, OnlyTheCopyWithTheMusicLockPlays)
{
    const TempFolder runtimeFolder;
    const Environment runtime("XDG_RUNTIME_DIR", runtimeFolder.path().c_str());
    const TempFolder driveC;
    const Environment drive("OREVIN_DRIVE_C", driveC.path().c_str());
    const Environment silent("SDL_AUDIODRIVER", "dummy");
    writeWav(driveC.path() / "music.wav", 0.0, 1.0);
    const std::string music = "\"C:\\music.wav\"";

    auto first = copyFor(0x1a00003);
    auto second = copyFor(0x1c00003);
    EXPECT_EQ(resultOf(*first, "play " + music), 1);
    // The refused copy's stop would fail as before any play: only plays are asked here.
    EXPECT_EQ(resultOf(*second, "play " + music), 0) << "the device is the first copy's";
    EXPECT_EQ(resultOf(*first, "play " + music), 1) << "the holder plays again";
    EXPECT_EQ(resultOf(*first, "stop " + music), 1);
    waitUntilSilent();

    first.reset();
    EXPECT_EQ(resultOf(*second, "play " + music), 1) << "the holder is gone";
    EXPECT_EQ(resultOf(*second, "stop " + music), 1);
    waitUntilSilent();
}
