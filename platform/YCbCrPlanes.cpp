#include "platform/YCbCrPlanes.h"

#include <algorithm>
#include <cstddef>

namespace orevin {

namespace {

// libjpeg's fixed point (jdcolor.c): 16 fraction bits; each factor is
// x * 65536 rounded, as its FIX(x) makes them.
constexpr int scaleBits = 16;
constexpr int oneHalf = 1 << (scaleBits - 1);
constexpr int redPerCr = 91881;   // 1.40200
constexpr int greenPerCb = 22554; // 0.34414
constexpr int greenPerCr = 46802; // 0.71414
constexpr int bluePerCb = 116130; // 1.77200

// 0xffRRGGBB from one brightness and two colour-difference samples, as
// libjpeg's tables give it:
// R = Y + 1.402 Cr;  G = Y - 0.34414 Cb - 0.71414 Cr;  B = Y + 1.772 Cb
std::uint32_t rgbOf(int brightness, int cb, int cr)
{
    cb -= 128;
    cr -= 128;
    const int red = brightness + ((redPerCr * cr + oneHalf) >> scaleBits);
    const int green = brightness + ((-greenPerCb * cb - greenPerCr * cr + oneHalf) >> scaleBits);
    const int blue = brightness + ((bluePerCb * cb + oneHalf) >> scaleBits);
    const auto limited = [](int value) { return static_cast<std::uint32_t>(std::min(std::max(value, 0), 255)); };
    return 0xff000000U | limited(red) << 16 | limited(green) << 8 | limited(blue);
}

// One output row of a colour difference, upsampled as libjpeg's
// h2v2_fancy_upsample does: each output sample is 9/16 of the nearest stored
// sample, 3/16 of each of the two next, 1/16 of the diagonal one; the edges
// repeat the outermost samples. `nearest` is the stored row under the output
// row, `other` the one above (even output rows) or below (odd). `sums` is
// scratch for the stored width.
void upsampledRow(const std::uint8_t* nearest, const std::uint8_t* other, int storedWidth, int* sums, std::uint8_t* out)
{
    for (int column = 0; column < storedWidth; ++column)
        sums[column] = nearest[column] * 3 + other[column];
    // The bias alternates (8, 7) so that rounding does not drift one way.
    const auto sample = [&](int column, int last, int next) {
        std::uint8_t* pair = out + 2 * static_cast<std::ptrdiff_t>(column);
        pair[0] = static_cast<std::uint8_t>((sums[column] * 3 + sums[last] + 8) >> 4);
        pair[1] = static_cast<std::uint8_t>((sums[column] * 3 + sums[next] + 7) >> 4);
    };
    const int lastColumn = storedWidth - 1;
    sample(0, 0, std::min(1, lastColumn));
    for (int column = 1; column < lastColumn; ++column)
        sample(column, column - 1, column + 1);
    if (lastColumn > 0)
        sample(lastColumn, lastColumn - 1, lastColumn);
}

} // namespace

void rgbRows(const YCbCrPlanes& planes, int top, int count, int left, int width, std::uint32_t* out, int stride)
{
    std::vector<int> sums(static_cast<std::size_t>(planes.chromaWidth));
    std::vector<std::uint8_t> blue(2 * sums.size());
    std::vector<std::uint8_t> red(blue.size());
    const auto chromaRow = [&](const std::vector<std::uint8_t>& plane, int row) {
        return plane.data() + static_cast<std::ptrdiff_t>(row) * planes.chromaStride;
    };
    for (int y = top; y < top + count; ++y, out += stride) {
        const int stored = y / 2;
        const int other = std::clamp(y % 2 == 0 ? stored - 1 : stored + 1, 0, planes.chromaHeight - 1);
        upsampledRow(chromaRow(planes.blue, stored), chromaRow(planes.blue, other), planes.chromaWidth, sums.data(),
                     blue.data());
        upsampledRow(chromaRow(planes.red, stored), chromaRow(planes.red, other), planes.chromaWidth, sums.data(),
                     red.data());
        const std::uint8_t* luma = planes.luma.data() + static_cast<std::ptrdiff_t>(y) * planes.lumaStride;
        const std::uint8_t* blueRow = blue.data();
        const std::uint8_t* redRow = red.data();
        for (int x = left; x < left + width; ++x)
            out[x - left] = rgbOf(luma[x], blueRow[x], redRow[x]);
    }
}

} // namespace orevin
