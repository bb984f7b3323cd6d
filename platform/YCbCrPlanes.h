#pragma once
// A colour JPEG picture kept as it is stored: brightness at full size and the
// two colour differences at half size both ways (4:2:0), half the memory of
// the same picture in 24-bit colour. Rows are turned into colour as they are
// drawn, exactly as libjpeg turns them when it decodes the whole picture
// (its smooth chroma upsampling and fixed-point colour conversion), so the
// pixels are the picture's own, not an approximation of them.

#include <cstdint>
#include <vector>

namespace orevin {

struct YCbCrPlanes {
    int width = 0;
    int height = 0;
    // Rows may be longer than the picture is wide, and more than it is high.
    int lumaStride = 0;
    int chromaStride = 0;
    // The colour differences' own size: half the picture's, rounded up.
    int chromaWidth = 0;
    int chromaHeight = 0;
    std::vector<std::uint8_t> luma;
    std::vector<std::uint8_t> blue; // Cb
    std::vector<std::uint8_t> red;  // Cr
};

// The pixels of rows top .. top + count - 1 and columns left .. left + width - 1
// in 0xffRRGGBB (the toolkit's 32-bit RGB), the rows `stride` pixels apart in `out`.
void rgbRows(const YCbCrPlanes& planes, int top, int count, int left, int width, std::uint32_t* out, int stride);

} // namespace orevin
