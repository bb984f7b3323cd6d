#pragma once
// Pictures made by a test, with content that tells one way of scaling from
// another, and how far two drawings of them lie apart.

#include "form/Controls.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace orevin::testing {

// Smooth colours only, so every scaler agrees with every other within a few levels.
inline QImage gradient(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, QColor(255 * x / size.width(), 255 * y / size.height(), 128));
    }
    return image;
}

// Sharp edges and colour changes from pixel to pixel, where upsampling shows.
inline QImage chequeredGradient(QSize size, QImage::Format format = QImage::Format_RGB32)
{
    QImage image = gradient(size);
    for (int y = 0; y < size.height(); y += 3) {
        for (int x = (y / 3) % 2; x < size.width(); x += 2)
            image.setPixelColor(x, y, QColor(20, 200, 40));
    }
    return image.convertToFormat(format);
}

// The picture as the Pictures port gives it, its bytes in a format that keeps every pixel.
inline std::shared_ptr<const Picture> pictureOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return std::make_shared<const Picture>(Picture{bytes.toStdString(), image.width(), image.height()});
}

inline QByteArray jpegOf(const QImage& image, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

// The JPEG with an Exif block right after its start of image, as cameras
// write one, whose only tag is the orientation (1 to 8): how the picture as
// stored is to be turned to be seen upright.
inline QByteArray withOrientation(QByteArray jpeg, int orientation)
{
    const QByteArray exif = QByteArray::fromHex("ffe10022") + QByteArray("Exif\0\0", 6) +
                            // Little-endian TIFF header, its first directory right after it.
                            QByteArray::fromHex("49492a0008000000") +
                            // One entry: tag 0x0112, type SHORT, one value; then no next directory.
                            QByteArray::fromHex("01001201030001000000") +
                            QByteArray(1, static_cast<char>(orientation)) + QByteArray::fromHex("00000000000000");
    return jpeg.insert(2, exif);
}

// The largest difference in one colour channel, over every step-th pixel of
// every step-th row of two pictures of one size.
inline int largestDifference(const QImage& a, const QImage& b, int step = 7)
{
    int largest = 0;
    for (int y = 0; y < a.height(); y += step) {
        for (int x = 0; x < a.width(); x += step) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            largest = std::max(
                {largest, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        }
    }
    return largest;
}

} // namespace orevin::testing
