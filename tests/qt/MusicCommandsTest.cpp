#include "qt/system/MusicCommands.h"
#include "platform/MciPlayer.h"
#include "support/Environment.h"
#include "support/TempFolder.h"
#include "support/WavFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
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
    MusicFolder() { orevin::testing::writeWav(folder.path() / "muz/tone.wav", 4.0, 4.0); }

    MediaCommands::Answer recorder()
    {
        return [this](std::int32_t result) { answers.push_back(result); };
    }
    // A text that is no command is refused where it enters, as the services do.
    void send(MusicCommands& music, const std::string& command)
    {
        music.execute(parseMciCommand(command), roots, recorder());
    }

    // The event loop runs until the condition holds, ten seconds at most.
    static bool runUntil(const std::function<bool()>& condition)
    {
        QElapsedTimer waited;
        waited.start();
        while (!condition() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        return condition();
    }
    void waitForAnswers(std::size_t count)
    {
        runUntil([&] { return answers.size() >= count; });
    }

    // Silent again, the device closed, before the next player starts.
    void finish(MusicCommands& music)
    {
        const std::size_t before = answers.size();
        send(music, stop);
        waitForAnswers(before + 1);
        EXPECT_TRUE(runUntil([&] { return !music.player().deviceOpen(); }));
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
    EXPECT_FALSE(music.playerStarted()) << "nothing starts before the picture";

    music.windowDrawn();
    f.waitForAnswers(1);
    EXPECT_EQ(f.answers, std::vector<std::int32_t>{1});
    EXPECT_TRUE(music.player().sounding());

    f.send(music, stop);
    f.waitForAnswers(2);
    EXPECT_EQ(f.answers, (std::vector<std::int32_t>{1, 1}));
    EXPECT_FALSE(music.player().sounding());
    f.finish(music);
}

// A command that comes while the play still waits (a key pressed at once)
// sends it first: each answer is the one it would have been, in order, a
// command refused where it entered included.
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
        {"no command at all", R"(pause "muz\tone.wav")", {1, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MusicFolder f;
        MusicCommands music;
        f.send(music, play);
        f.send(music, c.next);
        f.waitForAnswers(c.answers.size());
        EXPECT_EQ(f.answers, c.answers);
        EXPECT_EQ(music.player().sounding(), c.playingAfter);
        music.windowDrawn();
        QCoreApplication::processEvents();
        EXPECT_EQ(f.answers, c.answers) << "answered twice";
        f.finish(music);
    }
}

// A refused command answers 0 at once when nothing is before it, and waits
// its turn behind one the player still has.
TEST(MusicCommands, RefusedCommandsAnswerInTheirTurn)
{
    MusicFolder f;
    MusicCommands music;
    music.windowDrawn();
    f.send(music, R"(play muz\tone.wav)");
    EXPECT_EQ(f.answers, std::vector<std::int32_t>{0}) << "refused at once";
    f.send(music, play);
    f.send(music, R"(stop "muz\tone.wav)");
    EXPECT_EQ(f.answers, std::vector<std::int32_t>{0}) << "answered before the play";
    f.waitForAnswers(3);
    EXPECT_EQ(f.answers, (std::vector<std::int32_t>{0, 1, 0}));
    f.finish(music);
}

TEST(MusicCommands, PlayOfAMissingFileIsAnsweredAfterThePictureToo)
{
    MusicFolder f;
    MusicCommands music;
    f.send(music, R"(play "muz\none.wav")");
    music.windowDrawn();
    f.waitForAnswers(1);
    EXPECT_EQ(f.answers, std::vector<std::int32_t>{0});
    f.finish(music);
}
