#pragma once
// Picture files read and decoded, now or ahead of time: the background is the
// slowest file of the load after the music, so it is read and decoded on a
// worker thread from the first line of main, while Qt connects to the display
// and the window is built. The worker uses libjpeg alone (PlainJpeg.h): Qt's
// decoders may not be looked up while QApplication is being made.

#include "platform/YCbCrPlanes.h"
#include <QByteArray>
#include <QImage>

#include <QSize>
#include <QString>

#include <filesystem>
#include <optional>

namespace orevin {

struct DecodedPicture {
    QImage image;
    // What it was decoded from, to decode it again at another size.
    QByteArray encoded;
    // Instead of the image, a JPEG picture's planes as stored (platform/YCbCrPlanes.h).
    std::optional<YCbCrPlanes> planes;

    bool isNull() const { return image.isNull() && !planes; }
};

// The encoded bytes of a picture: from the program's resources, or from a
// regular file and nothing else (RegularFile.h); empty when there are none.
QByteArray pictureBytes(const QString& file);

// The picture of encoded bytes turned as its Exif orientation says, as every
// picture viewer shows a camera's photo; decoded straight to `scaledTo` (a
// size of the turned picture) when that is given. Null when it is no picture.
QImage decodePicture(const QByteArray& encoded, QSize scaledTo = QSize());
// The size of the picture so turned, read from its header alone.
QSize decodedPictureSize(const QByteArray& encoded);

// A null image when the file is missing, not a regular file, or no picture.
DecodedPicture decodePictureFile(const std::filesystem::path& file);

// Starts reading and decoding the file on a worker thread; at most once per run.
void prefetchPictureFile(std::filesystem::path file);
// The prefetched picture, waiting for it if need be, when it is this file;
// nothing otherwise. Taken once.
std::optional<DecodedPicture> takePrefetchedPicture(const std::filesystem::path& file);

} // namespace orevin
