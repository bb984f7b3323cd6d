#include "platform/YCbCrPlanes.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace orevin {

namespace {

// libjpeg's fixed point: 16 fraction bits, rounded (jdcolor.c).
constexpr int scaleBits = 16;
constexpr std::int32_t oneHalf = std::int32_t{1} << (scaleBits - 1);
constexpr std::int32_t fix(double x)
{
    return static_cast<std::int32_t>(x * (1 << scaleBits) + 0.5);
}

// The colour differences' share of each primary, per value, as libjpeg tabulates it.
struct ColourTables {
    std::array<int, 256> redFromCr{};
    std::array<int, 256> blueFromCb{};
    std::array<std::int32_t, 256> greenFromCr{};
    std::array<std::int32_t, 256> greenFromCb{};
};

constexpr ColourTables makeColourTables()
{
    ColourTables tables;
    for (int i = 0; i < 256; ++i) {
        const std::int32_t x = i - 128;
        // R = Y + 1.402 Cr;  B = Y + 1.772 Cb;  G = Y - 0.34414 Cb - 0.71414 Cr
        tables.redFromCr[i] = static_cast<int>((fix(1.40200) * x + oneHalf) >> scaleBits);
        tables.blueFromCb[i] = static_cast<int>((fix(1.77200) * x + oneHalf) >> scaleBits);
        tables.greenFromCr[i] = -fix(0.71414) * x;
        tables.greenFromCb[i] = -fix(0.34414) * x + oneHalf;
    }
    return tables;
}

constexpr ColourTables colourTables = makeColourTables();

std::uint32_t clamped(int value)
{
    return static_cast<std::uint32_t>(std::clamp(value, 0, 255));
}

// One output row of a colour difference, upsampled as libjpeg's
// h2v2_fancy_upsample does: each output sample is 9/16 of the nearest stored
// sample, 3/16 of each of the two next, 1/16 of the diagonal one; the edges
// repeat the outermost samples. `nearest` is the stored row under the output
// row, `other` the one above (even output rows) or below (odd).
void upsampledRow(const std::uint8_t* nearest, const std::uint8_t* other, int storedWidth, std::uint8_t* out)
{
    const auto columnSum = [&](int column) { return nearest[column] * 3 + other[column]; };
    int last = columnSum(0);
    int here = last;
    for (int column = 0; column < storedWidth; ++column) {
        const int next = column + 1 < storedWidth ? columnSum(column + 1) : here;
        // The bias alternates (8, 7) so that rounding does not drift one way.
        out[2 * column] = static_cast<std::uint8_t>((here * 3 + last + 8) >> 4);
        out[2 * column + 1] = static_cast<std::uint8_t>((here * 3 + next + 7) >> 4);
        last = here;
        here = next;
    }
}

} // namespace

void rgbRows(const YCbCrPlanes& planes, int top, int count, int left, int width, std::uint32_t* out, int stride)
{
    std::vector<std::uint8_t> blue(2 * static_cast<std::size_t>(planes.chromaWidth));
    std::vector<std::uint8_t> red(blue.size());
    for (int y = top; y < top + count; ++y, out += stride) {
        const int stored = y / 2;
        const int other = std::clamp(y % 2 == 0 ? stored - 1 : stored + 1, 0, planes.chromaHeight - 1);
        const auto chromaRow = [&](const std::vector<std::uint8_t>& plane, int row) {
            return plane.data() + static_cast<std::ptrdiff_t>(row) * planes.chromaStride;
        };
        upsampledRow(chromaRow(planes.blue, stored), chromaRow(planes.blue, other), planes.chromaWidth, blue.data());
        upsampledRow(chromaRow(planes.red, stored), chromaRow(planes.red, other), planes.chromaWidth, red.data());
        const std::uint8_t* luma = planes.luma.data() + static_cast<std::ptrdiff_t>(y) * planes.lumaStride;
        for (int x = left; x < left + width; ++x) {
            const int brightness = luma[x];
            const int cb = blue[x];
            const int cr = red[x];
            const int green =
                static_cast<int>((colourTables.greenFromCb[cb] + colourTables.greenFromCr[cr]) >> scaleBits);
            out[x - left] = 0xff000000U | clamped(brightness + colourTables.redFromCr[cr]) << 16 |
                            clamped(brightness + green) << 8 | clamped(brightness + colourTables.blueFromCb[cb]);
        }
    }
}

} // namespace orevin
