#include "qt/system/QtPicture.h"

#include "platform/PlainJpeg.h"
#include "qt/system/PictureFiles.h"

#include <cstddef>
#include <string_view>

namespace orevin {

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
        image_ = decodePicture(encoded());
        decoded_ = true;
    }
    return image_;
}

QImage QtPicture::screenCopy(QSize devicePixels) const
{
    QImage copy;
    const QSize own = size();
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
    letGoOfDecode();
    return copy;
}

std::optional<YCbCrPlanes> QtPicture::ownSizePlanes() const
{
    const QByteArray& bytes = encoded();
    std::optional<YCbCrPlanes> planes =
        decodeJpegPlanes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (planes)
        letGoOfDecode();
    return planes;
}

void QtPicture::letGoOfDecode() const
{
    if (!encoded().isEmpty()) {
        image_ = QImage();
        decoded_ = false;
    }
}

QSize QtPicture::size() const
{
    if (decoded_)
        return image_.size();
    return decodedPictureSize(encoded());
}

} // namespace orevin
