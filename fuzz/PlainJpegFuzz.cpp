// Decoding a background picture with libjpeg alone: whatever the bytes, no
// crash, no leak (a jump out of libjpeg included), and a picture taken has
// every row of its size, whole or scaled to cover a smaller size.

#include "platform/PlainJpeg.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

void check(const std::optional<orevin::RgbPicture>& picture)
{
    if (!picture)
        return;
    if (picture->width <= 0 || picture->height <= 0 || picture->stride < picture->width * 3 ||
        picture->rows.size() != static_cast<std::size_t>(picture->stride) * static_cast<std::size_t>(picture->height))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto whole = orevin::decodePlainJpeg(bytes);
    check(whole);
    const auto scaled = orevin::decodePlainJpeg(bytes, 3, 2);
    check(scaled);
    if (whole.has_value() != scaled.has_value() || (scaled && (scaled->width < 3 || scaled->height < 2)))
        std::abort();
    return 0;
}
