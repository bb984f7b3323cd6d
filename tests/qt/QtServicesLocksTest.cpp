#include "platform/MciPlayer.h"
#include "qt/QtServices.h"
#include "support/Environment.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace orevin;
using orevin::testing::Environment;
using orevin::testing::TempFolder;

namespace {

// A copy of the program as the locks see it: full screen, or in a window.
std::unique_ptr<QtServices> copyFor(std::optional<std::uint32_t> window)
{
    auto services = std::make_unique<QtServices>();
    if (window)
        services->drawInHostWindow(*window);
    return services;
}

// A second of silence as a WAV file, in the drive C the program resolves.
std::string writeMusic(const TempFolder& driveC)
{
    const int rate = 8000;
    const std::uint32_t samples = rate;
    std::ofstream out(driveC.path() / "music.wav", std::ios::binary);
    auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>(value >> (8 * i)));
    };
    out << "RIFF";
    put(36 + samples, 4);
    out << "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate, 4), put(1, 2), put(8, 2);
    out << "data";
    put(samples, 4);
    for (std::uint32_t i = 0; i < samples; ++i)
        out.put(static_cast<char>(128));
    return "\"C:\\music.wav\"";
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
    std::vector<std::unique_ptr<QtServices>> running;
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        running.push_back(copyFor(start.window));
        EXPECT_EQ(running.back()->anotherInstanceRunning(), start.anotherRuns);
    }
}

TEST(QtServicesLocks, OnlyTheCopyWithTheMusicLockPlays)
{
    const TempFolder runtimeFolder;
    const Environment runtime("XDG_RUNTIME_DIR", runtimeFolder.path().c_str());
    const TempFolder driveC;
    const Environment drive("OREVIN_DRIVE_C", driveC.path().c_str());
    const Environment silent("SDL_AUDIODRIVER", "dummy");
    const std::string music = writeMusic(driveC);

    auto first = copyFor(0x1a00003);
    auto second = copyFor(0x1c00003);
    EXPECT_EQ(first->mciExecute("play " + music), 1);
    // The player is one per process, so what the refused copy would stop is
    // the first one's music: only plays are asked here.
    EXPECT_EQ(second->mciExecute("play " + music), 0) << "the device is the first copy's";
    EXPECT_EQ(first->mciExecute("play " + music), 1) << "the holder plays again";
    EXPECT_EQ(first->mciExecute("stop " + music), 1);

    first.reset();
    EXPECT_EQ(second->mciExecute("play " + music), 1) << "the holder is gone";
    mciShutdown();
}
