/*
 * Checks which music file is picked at the start and which commands go to the player. startMusic
 * looks in the muz folder, stores the chosen path in musicFile and sends a play command; the image
 * button sends it again, and a click on the form ends the run. With musicFile empty no command is
 * sent. The player's answer is kept as text in mciReply and has no other effect on the run.
 */
#include "handlers/Music.h"
#include "form/Form.h"
#include "handlers/FormEvents.h"
#include "handlers/HandlerState.h"
#include "support/InstalledForm.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace orevin;

namespace {

// The music files lie in muz\ under the current directory.
struct Fixture : orevin::testing::InstalledForm {
    Fixture(std::initializer_list<const char*> musicFiles, bool withFolder = true)
    {
        const std::filesystem::path muz = services.roots.currentDir / "muz";
        if (withFolder)
            std::filesystem::create_directories(muz);
        for (const char* name : musicFiles)
            std::ofstream(muz / name) << "x";
        // Differs from the 0 that later steps set, so a test can tell the first answer from a
        // later one.
        services.mciResult = 1;
    }
};

} // namespace

TEST(Music, WhichFileStartsPlaying)
{
    struct Case {
        const char* name;
        std::vector<const char*> files;
        bool folder;
        const char* musicFile;
    };
    // The first matching name in the listing decides, and a match with an unknown extension is not
    // skipped. With orevin.aac and orevin.mid the first is orevin.aac, so no music plays at all.
    // Capitals sort ahead of small letters, which puts Orevin.mid before orevin.wav with the same
    // result.
    const Case cases[] = {
        {"no music folder", {}, false, ""},
        {"empty music folder", {}, true, ""},
        {"only the WAV", {"orevin.wav"}, true, "muz\\orevin.wav"},
        {"MIDI before MP3", {"orevin.mp3", "orevin.mid"}, true, "muz\\orevin.mid"},
        {"capital extension is not recognised", {"orevin.MID"}, true, ""},
        {"another match listed first", {"orevin.aac", "orevin.mid"}, true, ""},
        {"capitals list first and block the rest", {"Orevin.mid", "orevin.wav"}, true, ""},
        {"hidden files are not listed", {".orevin.mid"}, true, ""},
        {"other names do not match", {"music.mid"}, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f({}, c.folder);
        // The MP3 is created before the MIDI file in its row, yet the MIDI file is chosen, so the
        // order of creation does not count.
        for (const char* name : c.files)
            std::ofstream(f.services.roots.currentDir / "muz" / name) << "x";
        startMusic(f.form);
        EXPECT_EQ(f.form.handlerState().musicFile, c.musicFile);
        // An empty name in the row means that no file is chosen, and then no command may be sent
        // either.
        if (*c.musicFile) {
            EXPECT_EQ(f.services.mciCommands, std::vector<std::string>{"play \"" + std::string(c.musicFile) + "\""});
            EXPECT_EQ(f.form.handlerState().mciReply, "1");
        } else {
            EXPECT_TRUE(f.services.mciCommands.empty());
            EXPECT_EQ(f.form.handlerState().mciReply, "");
        }
    }
}

TEST(Music, ButtonReplaysWithoutStopAndFailuresAreOnlyStored)
{
    Fixture f({"orevin.mid"});
    startMusic(f.form);
    // Later plays get another answer, so a stored 0 shows that the reply is replaced on a replay.
    f.services.mciResult = 0;
    Image_Click(f.form, Image1);
    Image_Click(f.form, Image1);
    EXPECT_EQ(f.services.mciCommands, (std::vector<std::string>{"play \"muz\\orevin.mid\"", "play \"muz\\orevin.mid\"",
                                                                "play \"muz\\orevin.mid\""}));
    EXPECT_EQ(f.form.handlerState().mciReply, "0");
    EXPECT_FALSE(f.form.ended());
}

// A player may answer after the command has returned, as the real one does
// for the play sent while the window is not yet up.
TEST(Music, AnswerGivenLaterIsStoredWhenItComes)
{
    Fixture f({"orevin.mid"});
    f.services.holdMciAnswers = true;
    startMusic(f.form);
    // Still empty: startMusic returns without waiting for the player.
    EXPECT_EQ(f.form.handlerState().mciReply, "");
    f.services.mciResult = 0;
    Image_Click(f.form, Image1);
    // Two play commands are waiting at this point, one from the start and one from the button.
    f.services.answerHeld();
    EXPECT_EQ(f.form.handlerState().mciReply, "0") << "the answer of the last command sent";
}

TEST(Music, WithoutMusicNothingIsEverSent)
{
    Fixture f({}, false);
    startMusic(f.form);
    Image_Click(f.form, Image1);
    Form_Click(f.form);
    EXPECT_TRUE(f.services.mciCommands.empty());
    EXPECT_EQ(f.form.handlerState().mciReply, "");
    // The click ends the run even when there is no music to stop.
    EXPECT_TRUE(f.form.ended());
}

TEST(Music, SwitchedOffNothingIsEverSent)
{
    struct Case {
        const char* name;
        bool wanted;
    };
    const Case cases[] = {
        {"music wanted", true},
        {"switched off", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f({"orevin.mid"});
        // Set before startMusic, which then leaves musicFile empty although the file exists; the
        // button and the form click find no path to send. The first row shows that the same steps
        // do send commands when music is wanted.
        f.services.music = c.wanted;
        startMusic(f.form);
        Image_Click(f.form, Image1);
        Form_Click(f.form);
        EXPECT_EQ(f.services.mciCommands.empty(), !c.wanted);
        EXPECT_EQ(f.form.handlerState().musicFile, c.wanted ? "muz\\orevin.mid" : "");
        EXPECT_TRUE(f.form.ended());
    }
}

TEST(Music, CommandTakesThePathWithoutSurroundingBlanks)
{
    Fixture f({});
    // Set by hand, since the names startMusic stores in these tests have no blanks around them.
    // The blanks must go before the quotes are added, or they would become part of the path.
    f.form.handlerState().musicFile = "  muz\\orevin.wav ";
    stopMusic(f.form);
    EXPECT_EQ(f.services.mciCommands, std::vector<std::string>{"stop \"muz\\orevin.wav\""});
}
