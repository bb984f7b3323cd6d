#include "platform/WaveHeader.h"

#include <cstdint>

namespace orevin {

namespace {

constexpr unsigned maxChannels = 8;
constexpr std::uint32_t minRate = 8000;
constexpr std::uint32_t maxRate = 192000;

constexpr std::size_t chunkHeader = 8; // id, then the size of what follows
constexpr std::size_t formatBytes = 16;

std::uint32_t little(std::string_view bytes, std::size_t at, std::size_t width)
{
    std::uint32_t value = 0;
    for (std::size_t i = width; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

} // namespace

bool looksLikeWave(std::string_view start)
{
    return start.size() >= 12 && start.substr(0, 4) == "RIFF" && start.substr(8, 4) == "WAVE";
}

bool waveHeaderPlayable(std::string_view start)
{
    if (!looksLikeWave(start))
        return false;
    std::size_t at = 12;
    while (at + chunkHeader <= start.size()) {
        const std::uint64_t size = little(start, at + 4, 4);
        if (start.substr(at, 4) != "fmt ") {
            // Chunks are padded to an even size.
            at += chunkHeader + size + (size & 1);
            continue;
        }
        if (size < formatBytes || at + chunkHeader + formatBytes > start.size())
            return false;
        const std::size_t format = at + chunkHeader;
        const std::uint32_t channels = little(start, format + 2, 2);
        const std::uint32_t rate = little(start, format + 4, 4);
        const std::uint32_t frameBytes = little(start, format + 12, 2);
        return channels >= 1 && channels <= maxChannels && rate >= minRate && rate <= maxRate && frameBytes > 0;
    }
    return false;
}

} // namespace orevin
