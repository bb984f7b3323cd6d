/*
 * Builds small WAVE files in memory, byte by byte, and checks which of them the header reader
 * takes for playable. The helpers nest: numbers go into chunks, chunks into a RIFF file, and each
 * case passes the finished bytes on as a string. No sound is played and no file is read.
 */
#include "platform/WaveHeader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace orevin;

namespace {

// The lowest byte goes first, as RIFF stores numbers: little(44100, 2) gives 0x44 0xAC. bytes must
// not exceed 4, since shifting a 32-bit value by 32 or more is undefined.
std::string little(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>(value >> (8 * i)));
    return out;
}

// The size counts the body alone, without the eight bytes of id and size. No pad byte follows an
// odd body; a caller that needs one adds it, as the LIST case below does.
std::string chunk(const char* id, const std::string& body)
{
    return std::string(id, 4) + little(static_cast<std::uint32_t>(body.size()), 4) + body;
}

// The body comes to 16 bytes: 2 + 2 + 4 + 4 + 2 + 2. frameBytes is passed in, not worked out from
// channels, so that a case can ask for a frame of zero bytes.
std::string format(std::uint32_t channels, std::uint32_t rate, std::uint32_t frameBytes)
{
    return chunk("fmt ", little(1, 2) + little(channels, 2) + little(rate, 4) + little(rate * frameBytes, 4) +
                             little(frameBytes, 2) + little(16, 2));
}

std::string wave(const std::string& chunks)
{
    return "RIFF" + little(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

} // namespace

TEST(WaveHeader, OnlyNumbersSomeSoundHasArePlayable)
{
    const std::string data = chunk("data", std::string(16, '\0'));
    struct Case {
        const char* name;
        std::string bytes;
        bool playable;
    };
    // Neighbouring values pin the limits: 8000 Hz passes and 7999 does not, 192000 passes and
    // 192001 does not, eight channels pass and nine do not. The cut at 30 bytes leaves 10 of the
    // format body's 16, and offset 16 is the size field of the first chunk.
    const Case cases[] = {
        {"CD stereo", wave(format(2, 44100, 4) + data), true},
        {"telephone mono", wave(format(1, 8000, 2) + data), true},
        {"studio 7.1", wave(format(8, 192000, 16) + data), true},
        {"a list chunk of odd size before the format", wave(chunk("LIST", "odd") + '\0' + format(2, 48000, 4) + data),
         true},
        {"no channel", wave(format(0, 44100, 2) + data), false},
        {"nine channels", wave(format(9, 44100, 18) + data), false},
        {"one hertz", wave(format(1, 1, 2) + data), false},
        {"just below telephone rate", wave(format(1, 7999, 2) + data), false},
        {"above 192 kHz", wave(format(2, 192001, 4) + data), false},
        {"no bytes a frame", wave(format(2, 44100, 0) + data), false},
        {"no format chunk", wave(data), false},
        {"format chunk cut short", wave(format(2, 44100, 4)).substr(0, 30), false},
        {"format chunk too small", wave(chunk("fmt ", little(1, 2) + little(2, 2)) + data), false},
        {"a chunk that claims more than there is",
         wave(chunk("LIST", "") + format(2, 44100, 4)).replace(16, 4, "\xff\xff\xff\xff"), false},
        {"not RIFF", "RIFX" + wave(format(2, 44100, 4)).substr(4), false},
        {"nothing", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(waveHeaderPlayable(c.bytes), c.playable);
    }
}

TEST(WaveHeader, TellsAWaveByItsFirstBytes)
{
    // Being a wave is a separate question from being playable: this header has no channels, yet it
    // still counts as one.
    EXPECT_TRUE(looksLikeWave(wave(format(0, 1, 0))));
    EXPECT_FALSE(looksLikeWave("MThd\0\0\0\6"));
    EXPECT_FALSE(looksLikeWave("RIFF\0\0\0\0AVI "));
    EXPECT_FALSE(looksLikeWave("RIFF"));
}
