#pragma once
// 16-bit stereo as SDL's disk audio driver writes it, read for the music
// benchmarks (bench/music.sh).

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace bench {

// The two channels' mean, -1..1, from the first sound to the last: the
// device sounds silence while the piece loads and after it ends.
inline std::vector<double> soundingMono(const char* file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> raw{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<double> mono;
    mono.reserve(raw.size() / 4);
    for (std::size_t i = 0; i + 3 < raw.size(); i += 4) {
        std::int16_t left = 0;
        std::int16_t right = 0;
        std::copy_n(&raw[i], 2, reinterpret_cast<char*>(&left));
        std::copy_n(&raw[i + 2], 2, reinterpret_cast<char*>(&right));
        mono.push_back((left + right) / 65536.0);
    }
    const auto sounding = [](double v) { return v != 0.0; };
    mono.erase(std::find_if(mono.rbegin(), mono.rend(), sounding).base(), mono.end());
    mono.erase(mono.begin(), std::find_if(mono.begin(), mono.end(), sounding));
    return mono;
}

} // namespace bench
