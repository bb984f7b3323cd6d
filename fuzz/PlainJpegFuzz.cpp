// Decoding a background picture with libjpeg alone: whatever the bytes, no
// crash, no leak (a jump out of libjpeg included), and a picture taken has
// every pixel of its size, opaque; kept as stored, its rows turn into the
// same pixels.

#include "platform/PlainJpeg.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto picture = orevin::decodePlainJpeg(bytes);
    const auto planes = orevin::decodeJpegPlanes(bytes);
    if (!picture) {
        if (planes)
            std::abort();
        return 0;
    }
    if (picture->width <= 0 || picture->height <= 0 ||
        picture->pixels.size() != static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height))
        std::abort();
    for (std::uint32_t pixel : picture->pixels) {
        if (pixel >> 24 != 0xff)
            std::abort();
    }
    if (planes) {
        std::vector<std::uint32_t> pixels(picture->pixels.size());
        orevin::rgbRows(*planes, 0, planes->height, 0, planes->width, pixels.data(), planes->width);
        if (planes->width != picture->width || pixels != picture->pixels)
            std::abort();
    }
    return 0;
}
