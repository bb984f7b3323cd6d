#include "platform/PlainJpeg.h"

#include <array>
#include <csetjmp>
#include <cstddef>
#include <cstdio> // jpeglib.h names FILE without declaring it
#include <cstring>

#include <jpeglib.h>

namespace orevin {

namespace {

constexpr int exifMarker = JPEG_APP0 + 1;

// The toolkit refuses to decode a picture of more than 256 MiB; a header may
// claim a size no file of that size holds.
constexpr std::uint64_t largestPictureBytes = 256u << 20;

// libjpeg reports a fatal error by calling error_exit, which must not return.
struct ErrorHandler {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

void leave(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorHandler*>(info->err)->escape, 1);
}

// A warning (level -1) is only counted, never printed: any at all leaves the
// picture to the toolkit, which says what it makes of the damage.
void countWarning(j_common_ptr info, int level)
{
    if (level < 0)
        ++info->err->num_warnings;
}

bool hasRotationMark(const jpeg_decompress_struct& info)
{
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        if (marker->marker == exifMarker && marker->data_length >= 6 && std::memcmp(marker->data, "Exif\0\0", 6) == 0)
            return true;
    }
    return false;
}

bool isPlainColourOrGrey(const jpeg_decompress_struct& info)
{
    return (info.jpeg_color_space == JCS_YCbCr && info.num_components == 3) ||
           (info.jpeg_color_space == JCS_RGB && info.num_components == 3) ||
           (info.jpeg_color_space == JCS_GRAYSCALE && info.num_components == 1);
}

// The toolkit's decoder at its default quality: the accurate transform and
// smooth chroma upsampling, libjpeg's own defaults.
bool decodeInto(jpeg_decompress_struct& info, RgbPicture& picture)
{
    jpeg_save_markers(&info, exifMarker, 0xffff);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !isPlainColourOrGrey(info) || hasRotationMark(info))
        return false;
    if (std::uint64_t{info.image_width} * info.image_height * 4 > largestPictureBytes)
        return false;
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    picture.width = static_cast<int>(info.output_width);
    picture.height = static_cast<int>(info.output_height);
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    while (info.output_scanline < info.output_height) {
        auto* row = reinterpret_cast<JSAMPROW>(
            &picture.pixels[static_cast<std::size_t>(info.output_scanline) * info.output_width]);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return info.err->num_warnings == 0;
}

bool isHalfSizeColour(const jpeg_decompress_struct& info)
{
    const auto sampled = [&](int component, int factor) {
        return info.comp_info[component].h_samp_factor == factor && info.comp_info[component].v_samp_factor == factor;
    };
    return info.jpeg_color_space == JCS_YCbCr && info.num_components == 3 && sampled(0, 2) && sampled(1, 1) &&
           sampled(2, 1);
}

// Each plane as libjpeg's raw output fills it: whole 8 x 8 blocks, so rows
// are padded to the blocks of a 16-pixel unit, and the unit's rows below the picture too.
bool decodePlanesInto(jpeg_decompress_struct& info, YCbCrPlanes& planes)
{
    constexpr int unit = 2 * DCTSIZE;
    jpeg_save_markers(&info, exifMarker, 0xffff);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !isHalfSizeColour(info) || hasRotationMark(info))
        return false;
    if (std::uint64_t{info.image_width} * info.image_height * 4 > largestPictureBytes)
        return false;
    info.raw_data_out = TRUE;
    jpeg_start_decompress(&info);
    planes.width = static_cast<int>(info.image_width);
    planes.height = static_cast<int>(info.image_height);
    planes.chromaWidth = (planes.width + 1) / 2;
    planes.chromaHeight = (planes.height + 1) / 2;
    const int units = (planes.width + unit - 1) / unit;
    const int unitRows = (planes.height + unit - 1) / unit;
    planes.lumaStride = units * unit;
    planes.chromaStride = units * DCTSIZE;
    planes.luma.resize(static_cast<std::size_t>(planes.lumaStride) * static_cast<std::size_t>(unitRows * unit));
    planes.blue.resize(static_cast<std::size_t>(planes.chromaStride) * static_cast<std::size_t>(unitRows * DCTSIZE));
    planes.red.resize(planes.blue.size());
    std::array<JSAMPROW, unit> luma{};
    std::array<JSAMPROW, DCTSIZE> blue{};
    std::array<JSAMPROW, DCTSIZE> red{};
    std::array<JSAMPARRAY, 3> components{luma.data(), blue.data(), red.data()};
    const auto lumaStride = static_cast<std::size_t>(planes.lumaStride);
    const auto chromaStride = static_cast<std::size_t>(planes.chromaStride);
    for (std::size_t row = 0; info.output_scanline < info.output_height; ++row) {
        for (std::size_t i = 0; i < unit; ++i)
            luma[i] = &planes.luma[(row * unit + i) * lumaStride];
        for (std::size_t i = 0; i < DCTSIZE; ++i) {
            blue[i] = &planes.blue[(row * DCTSIZE + i) * chromaStride];
            red[i] = &planes.red[(row * DCTSIZE + i) * chromaStride];
        }
        if (jpeg_read_raw_data(&info, components.data(), unit) == 0)
            return false;
    }
    jpeg_finish_decompress(&info);
    return info.err->num_warnings == 0;
}

// Runs a decode of bytes with libjpeg's errors caught; `decode` fills the result.
template <typename Result>
std::optional<Result> decodeWith(std::string_view bytes, bool (*decode)(jpeg_decompress_struct&, Result&))
{
    if (bytes.empty())
        return std::nullopt;
    jpeg_decompress_struct info{};
    ErrorHandler errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leave;
    errors.manager.emit_message = countWarning;
    // Both outlive a jump out of libjpeg: the result is read only when none
    // came, and `decoded` is set only once nothing can jump.
    Result result;
    bool decoded = false;
    if (setjmp(errors.escape) == 0) {
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                     static_cast<unsigned long>(bytes.size()));
        decoded = decode(info, result);
    }
    jpeg_destroy_decompress(&info);
    if (!decoded)
        return std::nullopt;
    return result;
}

} // namespace

std::optional<RgbPicture> decodePlainJpeg(std::string_view bytes)
{
    return decodeWith<RgbPicture>(bytes, decodeInto);
}

std::optional<YCbCrPlanes> decodeJpegPlanes(std::string_view bytes)
{
    return decodeWith<YCbCrPlanes>(bytes, decodePlanesInto);
}

} // namespace orevin
