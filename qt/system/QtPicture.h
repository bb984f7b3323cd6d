#pragma once
// A picture of the form's, decoded by Qt when it is first drawn, and given to
// the window at the size it is drawn at.

#include "form/ports/Pictures.h"
#include "platform/YCbCrPlanes.h"
#include "qt/system/PictureFiles.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>
#include <utility>

namespace orevin {

class QtPicture : public Picture {
public:
    // Decoded already; the bytes it came from let it be decoded again once released.
    QtPicture(QImage image, QByteArray encoded)
        : encoded_(std::move(encoded)), encodedRead_(true), image_(std::move(image)), decoded_(true)
    {
    }
    // As a file's picture was read (PictureFiles.h): decoded, or its planes as stored.
    explicit QtPicture(DecodedPicture read)
        : encoded_(std::move(read.encoded)),
          encodedRead_(true),
          image_(std::move(read.image)),
          decoded_(!image_.isNull()),
          planes_(std::move(read.planes))
    {
    }
    // Decoded only when first drawn: the built-in background is rarely the one shown.
    // A file outside the program's resources is read as loadPicture reads it.
    explicit QtPicture(QString file) : file_(std::move(file)) {}
    int widthPixels() const override { return size().width(); }
    int heightPixels() const override { return size().height(); }
    const QImage& image() const;
    // At this size in device pixels, decoded straight to it when smaller than
    // the picture; the picture's own decode is let go, as the copy is what is drawn.
    QImage screenCopy(QSize devicePixels) const;
    // At its own size, for a screen larger than it; the decode is let go as by screenCopy.
    QImage ownSizeCopy() const;
    // At its own size as the file stores it, when it is a JPEG picture of the
    // common kind (platform/PlainJpeg.h); the decode is let go as by screenCopy.
    std::optional<YCbCrPlanes> ownSizePlanes() const;

private:
    QSize size() const;
    const QByteArray& encoded() const;
    // Only when the bytes are there to decode it again.
    void letGoOfDecode() const;

    QString file_;
    mutable QByteArray encoded_;
    mutable bool encodedRead_ = false;
    mutable QImage image_;
    mutable bool decoded_ = false;
    // Given when read, until the picture is decoded otherwise or they are handed on.
    mutable std::optional<YCbCrPlanes> planes_;
};

} // namespace orevin
