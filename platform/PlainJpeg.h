#pragma once
// JPEG pictures decoded with libjpeg alone, with no toolkit, so the background
// can be decoded on a worker thread from the first line of main: the
// toolkit's own decoders may only be looked up once its application object
// exists. Only pictures the toolkit's decoder gives pixel for pixel (colour or
// grey, no rotation mark, no damage) are taken; anything else is left to it.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orevin {

struct RgbPicture {
    int width = 0;
    int height = 0;
    // Bytes from one row to the next: three a pixel (red, green, blue),
    // padded to a multiple of four, as the toolkit's 24-bit images are.
    int stride = 0;
    std::vector<std::uint8_t> rows;
};

// Nothing when the bytes are no plain JPEG picture, or libjpeg warns of damage.
// Given a size smaller than the picture, libjpeg decodes it at the smallest
// of its own scales that still covers that size.
std::optional<RgbPicture> decodePlainJpeg(std::string_view bytes, int coverWidth = 0, int coverHeight = 0);

} // namespace orevin
