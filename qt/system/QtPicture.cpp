/*
 * Decodes a picture on demand and drops the pixels once a copy is handed out, as long as there are
 * encoded bytes to decode again. The methods are const, so what they cache is mutable. A size is
 * answered from the decode, the planes or the header, whichever is there first, and never causes a
 * decode.
 */
#include "qt/system/QtPicture.h"

#include "platform/PlainJpeg.h"
#include "qt/system/PictureFiles.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace orevin {

namespace {

QImage imageOf(const YCbCrPlanes& planes)
{
    QImage image(planes.width, planes.height, QImage::Format_RGB32);
    // The stride is passed in 32-bit pixels, hence the division by 4.
    rgbRows(planes, 0, planes.height, 0, planes.width, reinterpret_cast<std::uint32_t*>(image.bits()),
            static_cast<int>(image.bytesPerLine() / 4));
    return image;
}

} // namespace

const QByteArray& QtPicture::encoded() const
{
    if (!encodedRead_) {
        encoded_ = pictureBytes(file_);
        encodedRead_ = true;
    }
    return encoded_;
}

const QImage& QtPicture::image() const
{
    if (!decoded_) {
        image_ = planes_ ? imageOf(*planes_) : decodePicture(encoded());
        decoded_ = true;
    }
    return image_;
}

QImage QtPicture::screenCopy(QSize devicePixels) const
{
    QImage copy;
    const QSize own = size();
    // Both sides must shrink: 4000 x 3000 to 1920 x 1080 is decoded straight to size, to 1920 x
    // 3000 it is scaled from the full image.
    if (!decoded_ && devicePixels.width() < own.width() && devicePixels.height() < own.height())
        copy = decodePicture(encoded(), devicePixels);
    if (copy.isNull())
        copy = image().scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    letGoOfDecode();
    return copy;
}

QImage QtPicture::ownSizeCopy() const
{
    QImage copy = image();
    // QImage shares its pixels, so the copy keeps them when image_ lets go.
    letGoOfDecode();
    return copy;
}

std::optional<YCbCrPlanes> QtPicture::ownSizePlanes() const
{
    // Moved out, not copied: a second call decodes the bytes anew.
    std::optional<YCbCrPlanes> planes = std::exchange(planes_, std::nullopt);
    if (!planes) {
        const QByteArray& bytes = encoded();
        planes = decodeJpegPlanes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
    if (planes)
        letGoOfDecode();
    return planes;
}

void QtPicture::letGoOfDecode() const
{
    if (!encoded().isEmpty()) {
        image_ = QImage();
        decoded_ = false;
        planes_.reset();
    }
}

QSize QtPicture::size() const
{
    if (decoded_)
        return image_.size();
    if (planes_)
        return {planes_->width, planes_->height};
    return decodedPictureSize(encoded());
}

} // namespace orevin
