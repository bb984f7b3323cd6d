/*
 * Checks the play and stop commands from text parsing to the samples that reach the audio device.
 * Tests that need a player run in a fixture whose temporary folder stands for the program's
 * folder, with drive_c inside it as drive C. Sound files are written there by hand, commands go
 * through mciExecute, and the answer is compared together with mciMusicPlaying. Where the sound
 * itself matters, SDL's disk driver records the mix and the helpers look for tone, silence or
 * separate bursts. The player and the environment are shared by the whole process, so the device
 * must be closed before a newly chosen driver counts, and closed again before a recording is read.
 */
#include "platform/MciPlayer.h"
#include "platform/SynthesiserSettings.h"
#include "support/HostileEntries.h"
#include "support/WavFiles.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <poll.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace orevin;
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using orevin::testing::writeWav;

namespace {

constexpr int sampleRate = orevin::testing::wavSampleRate;
constexpr int outputChannels = 2; // the player opens the device in stereo

// Creates the parent folders first, so a test can name a file such as muz/garbage.wav in an empty
// temporary folder.
void writeBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Packs values of any bit width into bytes with the highest bit first, the order MPEG streams use.
// Fields may straddle byte boundaries: put(5, 3) into an empty writer gives the byte 0xA0, and the
// next put goes on at its fourth bit.
class BitWriter {
public:
    void put(std::uint32_t value, int bits)
    {
        for (int i = bits - 1; i >= 0; --i) {
            // A byte is added only when a bit is about to go into it, so used_ is always within
            // bytes_ and back() is the byte being filled.
            if (used_ % 8 == 0)
                bytes_.push_back(0);
            if ((value >> i) & 1)
                bytes_.back() |= static_cast<std::uint8_t>(0x80 >> (used_ % 8));
            ++used_;
        }
    }
    std::vector<std::uint8_t> bytes(std::size_t size) const
    {
        std::vector<std::uint8_t> out = bytes_;
        // Fills the rest of the frame with zero bits. A size smaller than what was written would
        // cut data off, so the caller has to pass at least the written length.
        out.resize(size, 0);
        return out;
    }

private:
    std::vector<std::uint8_t> bytes_;
    // Counts bits, not bytes; its remainder by 8 is the position inside the last byte.
    std::size_t used_ = 0;
};

// An MPEG-1 Layer III stream built by hand, as no encoder is at hand: mono,
// 44.1 kHz, 32 kbit/s, every granule holding one spectral line (line 27, near
// 1 kHz) and nothing else. The line is coded in the count1 region with table B
// (each quadruple a 4-bit complement of its magnitudes, then sign bits), no
// scalefactors, so the whole main data of a granule is 29 bits.
void writeMp3(const fs::path& file, double seconds)
{
    // Integer division drops the fraction, 4608000 / 44100 = 104.49, which matches the clear
    // padding bit in the header. The two have to agree, or a decoder would look for the next frame
    // at the wrong byte.
    constexpr int frameBytes = 144 * 32000 / sampleRate; // 104, no padding
    constexpr int samplesPerFrame = 1152;
    constexpr int line = 27;
    constexpr int quadruples = line / 4 + 1;
    // Seven 4-bit codes and one sign bit give 29. This number is also written as part2_3_length,
    // so it must equal what the main data loop below really puts.
    constexpr int granuleBits = 4 * quadruples + 1;
    constexpr int globalGain = 202; // 2^((202 - 210) / 4): the line at a quarter of full scale

    std::vector<std::uint8_t> out;
    // Rounds down to whole frames: 4.0 seconds give 153 frames, 1.0 second gives 38, so the piece
    // is slightly shorter than asked.
    const int frames = static_cast<int>(seconds * sampleRate / samplesPerFrame);
    for (int f = 0; f < frames; ++f) {
        BitWriter bits;
        bits.put(0xFFF, 12); // sync
        bits.put(1, 1);      // MPEG-1
        bits.put(1, 2);      // Layer III
        bits.put(1, 1);      // no CRC
        bits.put(1, 4);      // 32 kbit/s
        bits.put(0, 2);      // 44.1 kHz
        bits.put(0, 2);      // no padding, private bit clear
        bits.put(3, 2);      // single channel
        bits.put(0, 6);      // mode extension, copyright, original, emphasis

        // Zero makes every frame stand on its own, with no data borrowed from an earlier one. That
        // is why a frame can be cut away from its neighbours, as the test with junk between frames
        // does.
        bits.put(0, 9); // main data begins right after the side information
        bits.put(0, 5); // private bits
        bits.put(0, 4); // scalefactor selection
        // The side information of both granules comes before the main data of either, hence two
        // loops over the granules instead of one.
        for (int granule = 0; granule < 2; ++granule) {
            bits.put(granuleBits, 12); // part2_3_length
            bits.put(0, 9);            // big_values: none
            bits.put(globalGain, 8);
            bits.put(0, 4);  // scalefac_compress: no scalefactor bits
            bits.put(0, 1);  // long blocks
            bits.put(0, 15); // table_select x3
            bits.put(0, 7);  // region counts
            bits.put(0, 2);  // preflag, scalefac_scale
            bits.put(1, 1);  // count1 table B
        }
        for (int granule = 0; granule < 2; ++granule) {
            for (int q = 0; q < quadruples; ++q) {
                const std::uint32_t magnitudes = q == quadruples - 1 ? 1U << (3 - line % 4) : 0U;
                bits.put(15U - magnitudes, 4);
            }
            // One sign bit for the granule, since table B carries a sign only for lines that are
            // not zero and there is just one.
            bits.put(0, 1); // positive
        }
        // Header, side information and main data take 32 + 136 + 58 = 226 bits, or 29 bytes, so
        // the remaining 75 bytes of the 104 are filler.
        const std::vector<std::uint8_t> frame = bits.bytes(frameBytes);
        out.insert(out.end(), frame.begin(), frame.end());
    }
    writeBytes(file, out);
}

// Interleaved 16-bit samples as SDL's disk driver wrote them.
std::vector<std::int16_t> readSamples(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> raw{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Halving the byte count drops an odd last byte, so the copy below never reads past the raw
    // data. The samples are taken in the machine's own byte order.
    std::vector<std::int16_t> samples(raw.size() / 2);
    std::memcpy(samples.data(), raw.data(), samples.size() * 2);
    return samples;
}

// True when a single sample in the range exceeds 300 of 32767, about one percent of full scale, so
// faint noise does not pass as sound. The range is clipped to the recording, and an empty range is
// not audible.
bool audible(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to && i < samples.size(); ++i)
        if (std::abs(samples[i]) > 300)
            return true;
    return false;
}

// An empty range, or one past the end of the recording, counts as silent, so a caller has to check
// the recording's length first for the answer to mean anything.
bool exactSilence(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to && i < samples.size(); ++i)
        if (samples[i] != 0)
            return false;
    return true;
}

// Stretches of sound separated by at least a tenth of a second of exact silence.
int countBursts(const std::vector<std::int16_t>& samples)
{
    // Counted over interleaved samples of both channels: 4410 frames make 8820 values. It assumes
    // a device at sampleRate, so it does not fit a recording of MIDI, which runs at
    // midiSampleRate.
    const std::size_t gap = static_cast<std::size_t>(sampleRate / 10) * outputChannels;
    int bursts = 0;
    // Starting with a full gap lets a sound at the very first sample count as a burst.
    std::size_t silentRun = gap;
    for (std::int16_t s : samples) {
        if (s == 0) {
            ++silentRun;
            continue;
        }
        // A wave also passes through zero while it sounds; such short runs stay below the gap and
        // do not split a burst in two.
        if (silentRun >= gap)
            ++bursts;
        silentRun = 0;
    }
    return bursts;
}

// Converts a time span to a count of interleaved values, for example 200 ms at 44100 Hz to 8820
// frames and 17640 values. The division comes before the channel factor, so the result is always a
// whole number of stereo frames.
std::size_t samplesFor(std::chrono::milliseconds span, int rate = sampleRate)
{
    return static_cast<std::size_t>(span.count()) * static_cast<std::size_t>(rate) / 1000 * outputChannels;
}

class MciPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "OREVIN_SOUNDFONT"}) {
            const char* value = std::getenv(name);
            // The value is copied, as the pointer from getenv may not survive the setenv calls
            // that follow. An empty optional records that the variable was not set at all, which
            // TearDown restores as unset, not as an empty string.
            savedEnv_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        std::string pattern = (fs::temp_directory_path() / "orevin-mci-XXXXXX").string();
        // mkdtemp replaces the X characters in the string itself, so pattern holds the real folder
        // name only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // Relative paths in commands resolve under the first folder, and paths on drive C under
        // the second.
        roots_ = {dir_, dir_ / "drive_c"};
        // The player is process-wide: start each test with the device closed, so
        // the audio driver chosen here is the one the next play opens.
        mciShutdown();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("OREVIN_SOUNDFONT");
    }

    void TearDown() override
    {
        // Closes the device before the environment is put back and the folder removed, so no music
        // is still being read from a file that is about to go.
        mciShutdown();
        for (const auto& [name, value] : savedEnv_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        // With an error code, a failed removal does not throw out of TearDown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // The mixed output goes to a file from the next play on.
    fs::path captureToDisk(const char* name)
    {
        fs::path output = dir_ / name;
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        // SDL reads the driver variables when it opens a device, so one that is already open has
        // to be closed for the recording to start with the next play.
        mciShutdown();
        return output;
    }

    // Closing the device flushes everything it was given to the file.
    std::vector<std::int16_t> finishCapture(const fs::path& output)
    {
        mciShutdown();
        return readSamples(output);
    }

    fs::path dir_;
    PathRoots roots_;
    // Holds each variable's name and its value before the test, with an empty optional for one
    // that was unset.
    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnv_;
};

} // namespace

// Shows that the grammar is exact: a lower-case verb, one blank, and a quoted, non-empty path that
// ends the text. What stands between the quotes must come out unchanged, inner blanks included.
// The lone quote row matters because there the opening and the last character are the same one.
TEST(MciCommand, AcceptsOnlyPlayOrStopWithOneQuotedPath)
{
    struct Case {
        const char* name;
        const char* text;
        std::optional<MciVerb> verb; // empty: rejected
        const char* path;
    };
    const Case cases[] = {
        {"play relative", R"(play "muz\orevin.mid")", MciVerb::Play, R"(muz\orevin.mid)"},
        {"stop relative", R"(stop "muz\orevin.mp3")", MciVerb::Stop, R"(muz\orevin.mp3)"},
        {"drive, blanks and Cyrillic kept", R"(play "C:\Program Files\Варлон\Оревин\muz\orevin.wav")", MciVerb::Play,
         R"(C:\Program Files\Варлон\Оревин\muz\orevin.wav)"},
        {"blanks inside the quotes kept", R"(play " muz\orevin.mid ")", MciVerb::Play, R"( muz\orevin.mid )"},
        {"empty text", "", std::nullopt, ""},
        {"verb alone", "play", std::nullopt, ""},
        {"verb and blank alone", "play ", std::nullopt, ""},
        {"other verb", R"(pause "muz\orevin.mid")", std::nullopt, ""},
        {"upper-case verb", R"(PLAY "muz\orevin.mid")", std::nullopt, ""},
        {"no quotes", R"(play muz\orevin.mid)", std::nullopt, ""},
        {"no closing quote", R"(play "muz\orevin.mid)", std::nullopt, ""},
        {"no opening quote", R"(play muz\orevin.mid")", std::nullopt, ""},
        {"lone quote", R"(play ")", std::nullopt, ""},
        {"empty path", R"(play "")", std::nullopt, ""},
        {"trailing blank", R"(play "muz\orevin.mid" )", std::nullopt, ""},
        {"trailing word", R"(stop "muz\orevin.mid" wait)", std::nullopt, ""},
        {"leading blank", R"( play "muz\orevin.mid")", std::nullopt, ""},
        {"two blanks after the verb", R"(play  "muz\orevin.mid")", std::nullopt, ""},
        {"tab after the verb", "play\t\"muz\\orevin.mid\"", std::nullopt, ""},
        {"verb glued to the quote", R"(play"muz\orevin.mid")", std::nullopt, ""},
        {"quote inside the path", R"(play "muz\ore"vin.mid")", std::nullopt, ""},
        {"typographic quotes", "play \u201Cmuz\\orevin.mid\u201D", std::nullopt, ""},
        {"single quotes", R"(play 'muz\orevin.mid')", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<MciCommand> parsed = parseMciCommand(c.text);
        // The fatal form ends the test on a mismatch, so the verb below is never read from an
        // empty optional. The path of a rejected row is not compared.
        ASSERT_EQ(parsed.has_value(), c.verb.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->verb, *c.verb);
            EXPECT_EQ(parsed->path, c.path);
        }
    }
}

// Each row starts afresh with tone.wav playing and sends one more command. The rule under test is
// that a refused command, one answering 0, leaves the music running, whether the file is missing,
// is no sound, or the text is malformed.
TEST_F(MciPlayerTest, CommandsWhilePlayingSucceedOrChangeNothing)
{
    // Four seconds are far longer than a row takes, so music that is no longer playing was stopped
    // by the command and did not simply run out.
    writeWav(dir_ / "muz/tone.wav", 4.0, 4.0);
    writeWav(dir_ / "muz/other.wav", 4.0, 4.0);
    // There is no music folder directly under the temporary folder, so a play of \music\tone.wav
    // can succeed only by looking on drive C.
    writeWav(dir_ / "drive_c/music/tone.wav", 4.0, 4.0);
    writeWav(dir_ / "drive_c/Program Files/Варлон/Оревин/muz/orevin.wav", 4.0, 4.0);
    writeBytes(dir_ / "muz/garbage.wav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e', '\n'});

    struct Case {
        const char* name;
        const char* command; // sent while muz\tone.wav plays
        std::int32_t result;
        bool playingAfter;
    };
    const Case cases[] = {
        {"same file again", R"(play "muz\tone.wav")", 1, true},
        {"same file, forward slashes", R"(play "muz/tone.wav")", 1, true},
        {"another file cuts in", R"(play "muz\other.wav")", 1, true},
        {"file on drive C", R"(play "C:\music\tone.wav")", 1, true},
        {"rooted path is on drive C", R"(play "\music\tone.wav")", 1, true},
        {"blanks and Cyrillic in the path", R"(play "C:\Program Files\Варлон\Оревин\muz\orevin.wav")", 1, true},
        {"missing file", R"(play "muz\missing.wav")", 0, true},
        {"folder, not a file", R"(play "muz")", 0, true},
        {"drive with no folder here", R"(play "D:\muz\tone.wav")", 0, true},
        {"not a sound file", R"(play "muz\garbage.wav")", 0, true},
        {"malformed play", R"(play muz\tone.wav)", 0, true},
        {"stop the file playing", R"(stop "muz\tone.wav")", 1, false},
        {"stop, spelt another way", R"(stop "muz/./tone.wav")", 1, false},
        {"stop another file", R"(stop "muz\other.wav")", 0, true},
        {"stop a missing file", R"(stop "muz\missing.wav")", 0, true},
        {"malformed stop", R"(stop "muz\tone.wav)", 0, true},
        {"upper-case stop", R"(STOP "muz\tone.wav")", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mciShutdown();
        ASSERT_EQ(mciExecute(R"(play "muz\tone.wav")", roots_), 1);
        ASSERT_TRUE(mciMusicPlaying());
        EXPECT_EQ(mciExecute(c.command, roots_), c.result);
        EXPECT_EQ(mciMusicPlaying(), c.playingAfter);
    }
}

// A stop is answered by which file was played last, not by whether it still sounds: it gives 0
// before any play, but 1 after the piece has run out and 1 again when repeated.
TEST_F(MciPlayerTest, StopAnswersForTheFileLastPlayed)
{
    writeWav(dir_ / "muz/short.wav", 0.1, 0.1);
    const std::string stop = R"(stop "muz\short.wav")";

    EXPECT_EQ(mciExecute(stop, roots_), 0) << "nothing played yet";

    ASSERT_EQ(mciExecute(R"(play "muz\short.wav")", roots_), 1);
    // Polls for at most three seconds, 300 times 10 ms, so a piece that never ends fails the test
    // instead of hanging it.
    for (int i = 0; i < 300 && mciMusicPlaying(); ++i)
        std::this_thread::sleep_for(10ms);
    ASSERT_FALSE(mciMusicPlaying()) << "a tenth of a second of music should have ended";
    EXPECT_EQ(mciExecute(stop, roots_), 1) << "after the music ended by itself";

    // The exit sends stop twice in a row.
    ASSERT_EQ(mciExecute(R"(play "muz\short.wav")", roots_), 1);
    EXPECT_EQ(mciExecute(stop, roots_), 1);
    EXPECT_EQ(mciExecute(stop, roots_), 1);
    EXPECT_FALSE(mciMusicPlaying());
}

// Records each format for about 900 ms, 500 before the stop and 400 after it, then expects sound
// in the earlier part and pure zeros in the last 200 ms.
TEST_F(MciPlayerTest, EachFormatSoundsUntilStopped)
{
    writeWav(dir_ / "muz/tone.wav", 4.0, 4.0);
    writeMp3(dir_ / "muz/tone.mp3", 4.0);
    // Relative paths now lead to the resources folder of the source tree, where the shipped piece
    // lies, while drive C stays in the temporary folder.
    const PathRoots shipped{fs::path(OREVIN_SOURCE_DIR) / "resources", roots_.driveC};

    struct Case {
        const char* name;
        const char* file;
        // A reference, so roots_ and shipped have to outlive the table.
        const PathRoots& roots;
        // The rate at which the device is opened for this format. Times are converted to sample
        // counts with it, and a wrong rate would move the tail out of the silent part.
        int deviceRate;
    };
    const Case cases[] = {
        {"WAV", R"(muz\tone.wav)", roots_, sampleRate},
        {"MP3", R"(muz\tone.mp3)", roots_, sampleRate},
        {"the shipped MIDI", R"(muz\orevin.mid)", shipped, midiSampleRate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path output = captureToDisk(c.name);
        ASSERT_EQ(mciExecute("play \"" + std::string(c.file) + "\"", c.roots), 1);
        std::this_thread::sleep_for(500ms);
        ASSERT_EQ(mciExecute("stop \"" + std::string(c.file) + "\"", c.roots), 1);
        std::this_thread::sleep_for(400ms);
        const std::vector<std::int16_t> samples = finishCapture(output);

        // Every piece lasts seconds, so silence at the end is the stop's doing.
        const std::size_t tail = samplesFor(200ms, c.deviceRate);
        // Has to come first: it keeps size minus tail from wrapping below zero, and it keeps the
        // silence check from passing on an empty recording. The bound leaves 200 ms of slack under
        // the 900 ms waited.
        ASSERT_GT(samples.size(), samplesFor(700ms, c.deviceRate));
        EXPECT_TRUE(audible(samples, 0, samples.size() - tail));
        EXPECT_TRUE(exactSilence(samples, samples.size() - tail, samples.size()));
    }
}

// The tone ends at 0.2 s and the second play comes at 0.6 s, so the 0.4 s between them is well
// over the tenth of a second that separates bursts. Had the first play merely gone on, the count
// would be 1.
TEST_F(MciPlayerTest, PlayWhilePlayingStartsAgainFromTheBeginning)
{
    // A short tone at the start and a long silence: only a restart sounds twice.
    writeWav(dir_ / "muz/blip.wav", 0.2, 3.0);
    const fs::path output = captureToDisk("restart");
    ASSERT_EQ(mciExecute(R"(play "muz\blip.wav")", roots_), 1);
    std::this_thread::sleep_for(600ms);
    ASSERT_EQ(mciExecute(R"(play "muz\blip.wav")", roots_), 1);
    std::this_thread::sleep_for(600ms);
    EXPECT_EQ(countBursts(finishCapture(output)), 2);
}

TEST_F(MciPlayerTest, PlayThatCannotSoundOpensNoDevice)
{
    writeWav(dir_ / "muz/tone.wav", 1.0, 1.0);
    const fs::path output = captureToDisk("never");
    EXPECT_EQ(mciExecute(R"(play "muz\missing.wav")", roots_), 0);
    EXPECT_EQ(mciExecute(R"(play "muz")", roots_), 0);
    EXPECT_EQ(mciExecute(R"(play muz\tone.wav)", roots_), 0);
    EXPECT_EQ(mciExecute(R"(stop "muz\tone.wav")", roots_), 0);
    // The disk driver creates its file when the device is opened, so a missing file shows that
    // none of the commands got that far.
    EXPECT_FALSE(fs::exists(output));
}

// Whatever lies at the music's place that is no regular file, or a file no
// decoder takes, fails the play without a device, a wait or a crash.
TEST_F(MciPlayerTest, PlayOfAnythingButAMusicFileFailsAtOnce)
{
    const fs::path output = captureToDisk("never");
    for (const orevin::testing::HostileEntry& entry : orevin::testing::hostileEntries) {
        SCOPED_TRACE(entry.name);
        fs::create_directories(dir_ / "muz");
        entry.make(dir_ / "muz" / "orevin.mid");
        // Set up after the entry exists and before the play, so it is already in place if the play
        // waits on a pipe.
        orevin::testing::PipeWatchdog watchdog(dir_ / "muz");
        EXPECT_EQ(mciExecute(R"(play "muz\orevin.mid")", roots_), 0);
        EXPECT_FALSE(watchdog.blocked()) << "the play waited on a pipe";
        // Clears the place so that the next entry can be made under the same name.
        fs::remove_all(dir_ / "muz");
    }
    // Read whole by the synthesiser, a huge MIDI file is refused before a device is opened.
    fs::create_directories(dir_ / "muz");
    orevin::testing::writeBytes(dir_ / "muz/huge.mid", "MThd");
    // Grows the four bytes to 1 GiB by setting the length alone, without writing the contents.
    fs::resize_file(dir_ / "muz/huge.mid", std::uintmax_t{1} << 30);
    EXPECT_EQ(mciExecute(R"(play "muz\huge.mid")", roots_), 0);
    // Checked before the rows below, since those MIDI files may be accepted and open the device.
    EXPECT_FALSE(fs::exists(output)) << "a device was opened";

    std::string noise;
    // Repeatable noise: unsigned multiplication wraps, and the cast keeps the low byte, so the
    // bytes start 0x00, 0xEF, 0xDE and are the same on each run.
    for (unsigned i = 0; i < 4096; ++i)
        noise.push_back(static_cast<char>((i * 2654435761u) >> 11));
    // The MIDI synthesiser takes any bytes as a piece, even none: those rows
    // only show that it survives them.
    struct Case {
        const char* name;
        std::string bytes;
        // Empty where either answer will do; the row then passes as long as the call returns.
        std::optional<int> result;
    };
    const Case cases[] = {
        {"muz/empty.wav", "", 0},
        {"muz/noise.wav", noise, 0},
        {"muz/zeros.mp3", std::string(4096, '\0'), 0},
        {"muz/empty.mid", "", std::nullopt},
        {"muz/noise.mid", noise, std::nullopt},
    };
    fs::create_directories(dir_ / "muz");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends whatever an earlier row left playing, so the check that nothing plays speaks of
        // this row alone.
        mciShutdown();
        orevin::testing::writeBytes(dir_ / c.name, c.bytes);
        const int result = mciExecute("play \"" + std::string(c.name) + "\"", roots_);
        if (c.result) {
            EXPECT_EQ(result, *c.result);
            EXPECT_FALSE(mciMusicPlaying());
        }
    }
}

// The MP3 decoder's own complaints about a damaged file never reach stderr:
// neither those of a load that fails nor those of a piece that sounds on past junk.
TEST_F(MciPlayerTest, TheMp3DecoderKeepsItsComplaintsToItself)
{
    writeMp3(dir_ / "muz/tone.mp3", 1.0);
    std::ifstream in(dir_ / "muz/tone.mp3", std::ios::binary);
    const std::string tone{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string junk;
    // 200 copies of 19 characters make 3800 bytes. Plain ASCII has no 0xFF byte, so a frame sync
    // cannot turn up in it by chance.
    for (int i = 0; i < 200; ++i)
        junk += "no MPEG frame here ";
    // Ten frames of 104 bytes: the cut at byte 1040 falls on a frame boundary, so every real frame
    // on both sides of the junk stays whole.
    const std::size_t tenFrames = std::size_t{10} * 104;
    struct Case {
        const char* name;
        std::string bytes;
        int result;
    };
    const Case cases[] = {
        {"junk and no frame at all", junk, 0},
        {"junk between the frames", tone.substr(0, tenFrames) + junk + tone.substr(tenFrames), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        orevin::testing::writeBytes(dir_ / "muz/damaged.mp3", c.bytes);
        ::testing::internal::CaptureStderr();
        const int result = mciExecute(R"(play "muz\damaged.mp3")", roots_);
        for (int i = 0; i < 300 && mciMusicPlaying(); ++i)
            std::this_thread::sleep_for(10ms);
        // Read before the shutdown, which would end the music and hide a piece that never
        // finished.
        const bool stillPlaying = mciMusicPlaying();
        // The device is closed while stderr is still captured, so anything said during playback or
        // closing is caught too.
        mciShutdown();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, c.result);
        EXPECT_FALSE(stillPlaying) << "a second of music should have ended";
        EXPECT_EQ(said, "");
    }
}

// A failed opening must not be remembered: once a working driver is named, the next play succeeds
// with no mciShutdown in between. The failed plays do not count as the last file played either, so
// the stop answers 0.
TEST_F(MciPlayerTest, NoAudioDeviceFailsQuietlyAndIsTriedAgainLater)
{
    writeWav(dir_ / "muz/tone.wav", 1.0, 1.0);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(mciExecute(R"(play "muz\tone.wav")", roots_), 0);
    EXPECT_EQ(mciExecute(R"(play "muz\tone.wav")", roots_), 0);
    EXPECT_FALSE(mciMusicPlaying());
    EXPECT_EQ(mciExecute(R"(stop "muz\tone.wav")", roots_), 0) << "nothing was played";

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(mciExecute(R"(play "muz\tone.wav")", roots_), 1);
    EXPECT_TRUE(mciMusicPlaying());
}

// A soundfont that is named but missing makes the play fail instead of falling back on another
// one. The second half needs the named font installed on the machine that runs the test.
TEST_F(MciPlayerTest, MidiSoundsOnlyThroughTheChosenSoundfont)
{
    const PathRoots shipped{fs::path(OREVIN_SOURCE_DIR) / "resources", roots_.driveC};
    const std::string play = R"(play "muz\orevin.mid")";

    setenv("OREVIN_SOUNDFONT", (dir_ / "missing.sf2").c_str(), 1);
    EXPECT_EQ(mciExecute(play, shipped), 0);
    EXPECT_FALSE(mciMusicPlaying());

    mciShutdown();
    setenv("OREVIN_SOUNDFONT", "/usr/share/sounds/sf2/TimGM6mb.sf2", 1);
    EXPECT_EQ(mciExecute(play, shipped), 1);
    EXPECT_TRUE(mciMusicPlaying());
}

namespace {

// A one-track MIDI file of the given events (each with its delta time), at
// 480 ticks a quarter note and the default 120 beats a minute: 960 ticks a second.
std::vector<std::uint8_t> midiFile(const std::vector<std::uint8_t>& events)
{
    std::vector<std::uint8_t> track = events;
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00}); // end of track
    // The chunk length covers the end-of-track event as well. It goes into the header highest byte
    // first; nine bytes of events, for example, give 13, written 0, 0, 0, 13.
    const auto size = static_cast<std::uint32_t>(track.size());
    // The header chunk is 6 bytes long and says format 0, one track, and 0x01E0 = 480 ticks a
    // quarter note.
    std::vector<std::uint8_t> file = {'M',
                                      'T',
                                      'h',
                                      'd',
                                      0,
                                      0,
                                      0,
                                      6,
                                      0,
                                      0,
                                      0,
                                      1,
                                      0x01,
                                      0xE0,
                                      'M',
                                      'T',
                                      'r',
                                      'k',
                                      static_cast<std::uint8_t>(size >> 24),
                                      static_cast<std::uint8_t>(size >> 16),
                                      static_cast<std::uint8_t>(size >> 8),
                                      static_cast<std::uint8_t>(size)};
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

// Delta 960 as a variable-length quantity: one second.
constexpr std::uint8_t oneSecond[] = {0x87, 0x40};

// Looks a function up in the synthesiser library only if it is already in the process: RTLD_NOLOAD
// never loads it. A null result therefore also tells that no play has brought the library in.
template <typename Function>
Function synthesiserFunction(const char* name)
{
    void* library = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_NOLOAD);
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

} // namespace

// A MIDI piece sounds at the synthesiser's own rate, through a synthesiser
// made with the program's settings rather than the library's defaults.
TEST_F(MciPlayerTest, MidiSynthesiserIsSetUpLean)
{
    const PathRoots shipped{fs::path(OREVIN_SOURCE_DIR) / "resources", roots_.driveC};
    const fs::path output = captureToDisk("midi");
    ASSERT_EQ(mciExecute(R"(play "muz\orevin.mid")", shipped), 1);
    std::this_thread::sleep_for(1000ms);
    const std::size_t written = finishCapture(output).size();
    // The disk driver writes in real time, a buffer at a time.
    EXPECT_GT(written, samplesFor(700ms, midiSampleRate));
    // The bounds tie the recording to the rate: about 1000 ms are expected, whereas a device at
    // twice the rate would write 2000 ms' worth and one at half the rate 500, both outside.
    EXPECT_LT(written, samplesFor(1500ms, midiSampleRate));

    // What the mixer gets when it asks for the synthesiser's settings: the
    // program's stand-in, exported from the executable.
    using Make = FluidSettings* (*)();
    using GetInteger = int (*)(FluidSettings*, const char*, int*);
    using Delete = void (*)(FluidSettings*);
    // A search from RTLD_DEFAULT meets the executable before its libraries, so this finds the
    // program's function, while the two below come from the library itself.
    const auto make = reinterpret_cast<Make>(dlsym(RTLD_DEFAULT, "new_fluid_settings"));
    const auto getInteger = synthesiserFunction<GetInteger>("fluid_settings_getint");
    const auto remove = synthesiserFunction<Delete>("delete_fluid_settings");
    ASSERT_TRUE(make && getInteger && remove) << "the synthesiser library was not loaded by the play";
    FluidSettings* settings = make();
    ASSERT_NE(settings, nullptr);
    for (const SynthesiserSetting& setting : synthesiserSettings) {
        SCOPED_TRACE(setting.name);
        // Starts at a value the library did not write, so a name it does not know does not leave a
        // plausible number behind.
        int value = -1;
        EXPECT_EQ(getInteger(settings, setting.name, &value), 0); // FLUID_OK
        EXPECT_EQ(value, setting.value);
    }
    remove(settings);
}

// Instruments are read from the soundfont only when a piece selects them, so
// a piece that selects one the soundfont lacks must still get the one the
// synthesiser falls back on, samples and all.
TEST_F(MciPlayerTest, PieceNamingInstrumentsTheSoundfontLacksStillSounds)
{
    struct Case {
        const char* name;
        // Raw MIDI bytes. The first row selects bank 17 and then program 40 on channel 0; the
        // second selects program 100 on channel 9, the percussion channel when counting from 0.
        std::vector<std::uint8_t> selection; // events at the start, each with delta 0
        std::uint8_t channel;
    };
    const Case cases[] = {
        {"a bank the soundfont lacks", {0x00, 0xB0, 0x00, 17, 0x00, 0xC0, 40}, 0},
        {"a drum kit the soundfont lacks", {0x00, 0xC9, 100}, 9},
        {"no selection at all", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> events = c.selection;
        // The low four bits of a status byte are the channel, so channel 9 gives 0x99 here and
        // 0x89 for the note's end.
        const auto noteOn = static_cast<std::uint8_t>(0x90 | c.channel);
        const auto noteOff = static_cast<std::uint8_t>(0x80 | c.channel);
        // Note 38 starts at once and is held for 7 * 128 + 64 = 960 ticks, one second, so it is
        // still down when the recording ends after 700 ms.
        events.insert(events.end(), {0x00, noteOn, 38, 110, oneSecond[0], oneSecond[1], noteOff, 38, 0});
        writeBytes(dir_ / "muz/lacking.mid", midiFile(events));
        const fs::path output = captureToDisk(c.name);
        ASSERT_EQ(mciExecute(R"(play "muz\lacking.mid")", roots_), 1);
        std::this_thread::sleep_for(700ms);
        const std::vector<std::int16_t> samples = finishCapture(output);
        // The answer 1 only says that the piece was started; the samples show that an instrument
        // was really there to play it.
        EXPECT_TRUE(audible(samples, 0, samples.size()));
    }
}

// Loaded ahead on a worker, the piece sounds only when a play asks for it, and
// every command answers what it would have answered without the preparation.
TEST_F(MciPlayerTest, PreparedPlayAnswersAsAPlainPlay)
{
    struct Case {
        const char* name;
        const char* prepared; // the play command prepared
        // Runs right after mciPrepare without waiting for the worker, so the load may be finished
        // or still under way; the answer must be the same in both cases.
        std::function<void(const fs::path& muz)> between;
        const char* command;
        std::int32_t result;
        bool playingAfter;
    };
    const auto nothing = [](const fs::path&) {};
    const Case cases[] = {
        {"the same file", R"(play "muz\tone.wav")", nothing, R"(play "muz\tone.wav")", 1, true},
        {"the same file spelt another way", R"(play "muz\tone.wav")", nothing, R"(play "muz/./tone.wav")", 1, true},
        {"another file", R"(play "muz\tone.wav")", nothing, R"(play "muz\other.wav")", 1, true},
        {"removed in between", R"(play "muz\tone.wav")", [](const fs::path& muz) { fs::remove(muz / "tone.wav"); },
         R"(play "muz\tone.wav")", 0, false},
        {"replaced by no sound in between", R"(play "muz\tone.wav")",
         [](const fs::path& muz) {
             // Removing the file first makes the new one a separate file, instead of changing
             // bytes under a worker that may still have the old one open.
             fs::remove(muz / "tone.wav");
             orevin::testing::writeBytes(muz / "tone.wav", "not a wave");
         },
         R"(play "muz\tone.wav")", 0, false},
        {"missing, then there", R"(play "muz\later.wav")",
         [](const fs::path& muz) { writeWav(muz / "later.wav", 4.0, 4.0); }, R"(play "muz\later.wav")", 1, true},
        {"a stop comes first", R"(play "muz\tone.wav")", nothing, R"(stop "muz\tone.wav")", 0, false},
        {"a stop is not prepared", R"(stop "muz\tone.wav")", nothing, R"(stop "muz\tone.wav")", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mciShutdown();
        // Earlier rows remove, replace or add files, so the folder is built anew for each.
        fs::remove_all(dir_ / "muz");
        writeWav(dir_ / "muz/tone.wav", 4.0, 4.0);
        writeWav(dir_ / "muz/other.wav", 4.0, 4.0);
        mciPrepare(c.prepared, roots_);
        c.between(dir_ / "muz");
        EXPECT_EQ(mciExecute(c.command, roots_), c.result);
        EXPECT_EQ(mciMusicPlaying(), c.playingAfter);
    }
}

// A piece that sounded while being prepared would give a second burst, its 0.2 s tone being
// followed by 0.2 s of silence before the play. One that ran on silently would be past its tone by
// then and give none.
TEST_F(MciPlayerTest, PreparedPieceStaysSilentUntilPlayed)
{
    writeWav(dir_ / "muz/blip.wav", 0.2, 3.0);
    const fs::path output = captureToDisk("prepared");
    mciPrepare(R"(play "muz\blip.wav")", roots_);
    std::this_thread::sleep_for(400ms);
    EXPECT_FALSE(mciMusicPlaying());
    ASSERT_EQ(mciExecute(R"(play "muz\blip.wav")", roots_), 1);
    std::this_thread::sleep_for(600ms);
    const std::vector<std::int16_t> samples = finishCapture(output);
    EXPECT_EQ(countBursts(samples), 1) << "the piece sounded once, from the play on";
}

namespace {

// Linux lists one entry per thread of the process in this folder. The mixer runs a thread of its
// own while the device is open, so the count shows from outside whether it was closed.
std::size_t threadCount()
{
    const fs::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(fs::begin(tasks), fs::end(tasks)));
}

// Waits at most the given time, and a wait of 0 only looks at the present state. Nothing is read,
// so asking does not use up the news; a timeout or an error answers false.
bool readableWithin(int descriptor, std::chrono::milliseconds wait)
{
    pollfd watched{descriptor, POLLIN, 0};
    return ::poll(&watched, 1, static_cast<int>(wait.count())) == 1;
}

} // namespace

// Follows the notifier through one piece: quiet while music plays, readable once it has ended,
// quiet again after mciReleaseIfEnded. The device stays open between the end and that call, and
// closing it must not forget which file was played last.
TEST_F(MciPlayerTest, DeviceIsLetGoOnceTheMusicHasEnded)
{
    writeWav(dir_ / "muz/short.wav", 0.1, 0.1);
    writeWav(dir_ / "muz/long.wav", 4.0, 4.0);
    const int ended = mciNewsNotifier();
    ASSERT_GE(ended, 0);
    mciReleaseIfEnded(); // what earlier tests' stops told
    // Taken after the release above, so it is the count with the device closed, against which the
    // later counts are compared.
    const std::size_t threadsWithoutDevice = threadCount();

    ASSERT_EQ(mciExecute(R"(play "muz\long.wav")", roots_), 1);
    // Called too early on purpose: while a piece sounds this must change nothing.
    mciReleaseIfEnded();
    EXPECT_TRUE(mciMusicPlaying()) << "released while it sounded";
    EXPECT_FALSE(readableWithin(ended, 0ms));

    ASSERT_EQ(mciExecute(R"(play "muz\short.wav")", roots_), 1);
    for (int i = 0; i < 300 && mciMusicPlaying(); ++i)
        std::this_thread::sleep_for(10ms);
    // The wait allows for the news arriving a little after mciMusicPlaying has turned false.
    ASSERT_TRUE(readableWithin(ended, 1000ms)) << "the end of the piece was not told";
    EXPECT_GT(threadCount(), threadsWithoutDevice) << "the mixer's thread";
    mciReleaseIfEnded();
    EXPECT_EQ(threadCount(), threadsWithoutDevice) << "the device is still open";
    EXPECT_FALSE(readableWithin(ended, 0ms)) << "the end was told once";

    EXPECT_EQ(mciExecute(R"(stop "muz\short.wav")", roots_), 1) << "stop after the end";
    // The short piece cut in on the long one and is the last played, so a stop for the long one is
    // refused.
    EXPECT_EQ(mciExecute(R"(stop "muz\long.wav")", roots_), 0);
    ASSERT_EQ(mciExecute(R"(play "muz\long.wav")", roots_), 1) << "played again";
    EXPECT_TRUE(mciMusicPlaying());
}
