// Decoding a background picture with libjpeg alone: whatever the bytes, no
// crash, no leak (a jump out of libjpeg included), and a picture taken has
// every pixel of its size, opaque.

#include "platform/PlainJpeg.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto picture = orevin::decodePlainJpeg(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!picture)
        return 0;
    if (picture->width <= 0 || picture->height <= 0 ||
        picture->pixels.size() != static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height))
        std::abort();
    for (std::uint32_t pixel : picture->pixels) {
        if (pixel >> 24 != 0xff)
            std::abort();
    }
    return 0;
}
