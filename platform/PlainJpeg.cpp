#include "platform/PlainJpeg.h"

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

// libjpeg scales by eighths; the smallest scale whose picture still covers
// the size asked for, the whole picture when none is asked for.
unsigned eighthsCovering(const jpeg_decompress_struct& info, int coverWidth, int coverHeight)
{
    const auto covers = [&](unsigned eighths) {
        return (info.image_width * eighths + 7) / 8 >= static_cast<unsigned>(coverWidth) &&
               (info.image_height * eighths + 7) / 8 >= static_cast<unsigned>(coverHeight);
    };
    if (coverWidth <= 0 || coverHeight <= 0)
        return 8;
    unsigned eighths = 1;
    while (eighths < 8 && !covers(eighths))
        ++eighths;
    return eighths;
}

// The toolkit's decoder at its default quality: the accurate transform and
// smooth chroma upsampling, libjpeg's own defaults.
bool decodeInto(jpeg_decompress_struct& info, int coverWidth, int coverHeight, RgbPicture& picture)
{
    jpeg_save_markers(&info, exifMarker, 0xffff);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !isPlainColourOrGrey(info) || hasRotationMark(info))
        return false;
    if (std::uint64_t{info.image_width} * info.image_height * 4 > largestPictureBytes)
        return false;
    info.out_color_space = JCS_RGB;
    info.scale_num = eighthsCovering(info, coverWidth, coverHeight);
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    picture.width = static_cast<int>(info.output_width);
    picture.height = static_cast<int>(info.output_height);
    picture.stride = (picture.width * 3 + 3) / 4 * 4;
    picture.rows.resize(static_cast<std::size_t>(picture.stride) * static_cast<std::size_t>(picture.height));
    while (info.output_scanline < info.output_height) {
        JSAMPROW row =
            &picture.rows[static_cast<std::size_t>(info.output_scanline) * static_cast<std::size_t>(picture.stride)];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return info.err->num_warnings == 0;
}

} // namespace

std::optional<RgbPicture> decodePlainJpeg(std::string_view bytes, int coverWidth, int coverHeight)
{
    if (bytes.empty())
        return std::nullopt;
    jpeg_decompress_struct info{};
    ErrorHandler errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leave;
    errors.manager.emit_message = countWarning;
    // Both outlive a jump out of libjpeg: the picture is read only when none
    // came, and `decoded` is set only once nothing can jump.
    RgbPicture picture;
    bool decoded = false;
    if (setjmp(errors.escape) == 0) {
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                     static_cast<unsigned long>(bytes.size()));
        decoded = decodeInto(info, coverWidth, coverHeight, picture);
    }
    jpeg_destroy_decompress(&info);
    if (!decoded)
        return std::nullopt;
    return picture;
}

} // namespace orevin
