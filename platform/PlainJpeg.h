#pragma once
// JPEG pictures decoded with libjpeg alone, with no toolkit, so the background
// can be decoded on a worker thread from the first line of main: the
// toolkit's own decoders may only be looked up once its application object
// exists. Only pictures the toolkit's decoder gives pixel for pixel (colour or
// grey, no rotation mark, no damage) are taken; anything else is left to it.

#include "platform/YCbCrPlanes.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orevin {

struct RgbPicture {
    int width = 0;
    int height = 0;
    // 0xAARRGGBB, alpha 0xff, rows from the top: the toolkit's 32-bit RGB.
    std::vector<std::uint32_t> pixels;
};

// Nothing when the bytes are no plain JPEG picture, or libjpeg warns of damage.
std::optional<RgbPicture> decodePlainJpeg(std::string_view bytes);

// The stored planes of a plain colour JPEG picture whose colour differences
// are at half size both ways, the common case; nothing for any other, or on
// damage. rgbRows gives the same pixels decodePlainJpeg would.
std::optional<YCbCrPlanes> decodeJpegPlanes(std::string_view bytes);

} // namespace orevin
