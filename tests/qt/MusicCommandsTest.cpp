#include "qt/system/MusicCommands.h"
#include "platform/MciPlayer.h"
#include "support/Environment.h"
#include "support/TempFolder.h"
#include "support/WavFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace orevin;
using orevin::testing::Environment;
using orevin::testing::TempFolder;

namespace {

const std::string play = R"(play "muz\tone.wav")";
const std::string stop = R"(stop "muz\tone.wav")";

// Music in muz\ of a fresh current folder, sounding on no real device.
struct MusicFolder {
    MusicFolder()
    {
        mciShutdown();
        orevin::testing::writeWav(folder.path() / "muz/tone.wav", 4.0, 4.0);
    }
    ~MusicFolder() { mciShutdown(); }

    MediaCommands::Answer recorder()
    {
        return [this](std::int32_t result) { answers.push_back(result); };
    }
    void send(MusicCommands& music, const std::string& command) { music.execute(command, roots, recorder()); }

    // The player's news reach the commands through the event loop.
    void waitForAnswers(std::size_t count)
    {
        QElapsedTimer waited;
        waited.start();
        while (answers.size() < count && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }

    const Environment silent{"SDL_AUDIODRIVER", "dummy"};
    const TempFolder folder;
    const PathRoots roots{folder.path(), folder.path() / "drive_c"};
    std::vector<std::int32_t> answers;
};

} // namespace

TEST(MusicCommands, PlayBeforeTheFirstPictureSoundsAfterIt)
{
    MusicFolder f;
    MusicCommands music;
    f.send(music, play);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.answers.empty());
    EXPECT_FALSE(mciMusicPlaying()) << "nothing sounds before the picture";

    music.windowDrawn();
    f.waitForAnswers(1);
    EXPECT_EQ(f.answers, std::vector<std::int32_t>{1});
    EXPECT_TRUE(mciMusicPlaying());

    f.send(music, stop);
    EXPECT_EQ(f.answers, (std::vector<std::int32_t>{1, 1})) << "after the picture a command answers at once";
    EXPECT_FALSE(mciMusicPlaying());
}

// A command that comes while the play still waits (a key pressed at once)
// plays it first: each answer is the one it would have been, in order.
TEST(MusicCommands, CommandsBeforeThePictureKeepTheirOrder)
{
    struct Case {
        const char* name;
        std::string next;
        std::vector<std::int32_t> answers;
        bool playingAfter;
    };
    const Case cases[] = {
        {"the exit's stop", stop, {1, 1}, false},
        {"the music button's play", play, {1, 1}, true},
        {"a play of a missing file", R"(play "muz\none.wav")", {1, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MusicFolder f;
        MusicCommands music;
        f.send(music, play);
        f.send(music, c.next);
        EXPECT_EQ(f.answers, c.answers);
        EXPECT_EQ(mciMusicPlaying(), c.playingAfter);
        music.windowDrawn();
        QCoreApplication::processEvents();
        EXPECT_EQ(f.answers, c.answers) << "answered twice";
    }
}

TEST(MusicCommands, PlayOfAMissingFileIsAnsweredAfterThePictureToo)
{
    MusicFolder f;
    MusicCommands music;
    f.send(music, R"(play "muz\none.wav")");
    music.windowDrawn();
    f.waitForAnswers(1);
    EXPECT_EQ(f.answers, std::vector<std::int32_t>{0});
}
