#pragma once
// Music files for the player's tests: a WAV written sample by sample.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

namespace orevin::testing {

inline constexpr int wavSampleRate = 44100;

// 16-bit mono PCM: a 440 Hz sine at half scale for toneSeconds, then exact
// silence up to totalSeconds.
inline void writeWav(const std::filesystem::path& file, double toneSeconds, double totalSeconds)
{
    const auto frames = static_cast<std::uint32_t>(totalSeconds * wavSampleRate);
    const auto toneFrames = static_cast<std::uint32_t>(toneSeconds * wavSampleRate);
    std::vector<char> out;
    const auto text = [&out](const char* four) { out.insert(out.end(), four, four + 4); };
    const auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>(value >> (8 * i)));
    };
    text("RIFF");
    put(36 + frames * 2, 4);
    text("WAVE");
    text("fmt ");
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(wavSampleRate, 4);
    put(wavSampleRate * 2, 4);
    put(2, 2);
    put(16, 2);
    text("data");
    put(frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double phase = 2 * std::numbers::pi * 440.0 * i / wavSampleRate;
        const auto sample = i < toneFrames ? static_cast<std::int16_t>(16000 * std::sin(phase)) : std::int16_t{0};
        put(static_cast<std::uint16_t>(sample), 2);
    }
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
}

} // namespace orevin::testing
