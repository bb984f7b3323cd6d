#pragma once
// The background's path from its file to a window: read and decoded at its
// own size, ahead of time or on the load; decoded once more for each other
// size a window draws it at. The background is the slowest file of the load
// after the music, so it is read and decoded on a worker thread from the
// first line of main, while Qt connects to the display and the window is
// built. The worker uses libjpeg alone (platform/PlainJpeg.h): Qt's decoders
// may not be looked up while QApplication is being made. A picture libjpeg
// alone does not take (another format, one to be turned, damage) is Qt's.

#include "form/Controls.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <filesystem>
#include <memory>

namespace orevin {

// Starts reading and decoding the file on a worker thread; at most once per run.
void prefetchPictureFile(std::filesystem::path file);

// The picture of a file: from the prefetch when it is this file (taken once,
// waiting for it if need be), read and decoded now otherwise. Null when the
// file is missing, not a regular file (RegularFile.h), or no picture.
std::shared_ptr<const Picture> loadPictureFile(const std::filesystem::path& file);

// A picture read, and decoded only when first drawn: the built-in background
// is rarely the one shown. From the program's resources (":/...") or a
// regular file; null when there are no bytes to read.
std::shared_ptr<const Picture> pictureDecodedWhenDrawn(const QString& file);

// The picture at this size in device pixels, turned as its Exif orientation
// says. The first size asked for of a loaded picture gets the load's decode,
// scaled smoothly if need be; any other a decode of its own, scaled by the
// decoder where it is smaller than the picture. Null when it does not decode.
QImage decodedAt(const Picture& picture, QSize size);

} // namespace orevin
