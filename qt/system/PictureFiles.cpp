#include "qt/system/PictureFiles.h"

#include "platform/PlainJpeg.h"
#include "platform/RegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageIOHandler>
#include <QImageReader>

#include <future>
#include <string>

namespace orevin {

namespace {

// A background picture larger than this is no picture to show: it is taken
// as missing rather than read into memory.
constexpr std::size_t largestPictureFile = 64 << 20;

// What the worker makes, with no Qt: the file's bytes, and the picture when
// libjpeg alone could decode it: as stored when it can, that being half the
// memory, or else in colour.
struct ReadAhead {
    std::string encoded;
    std::optional<YCbCrPlanes> planes;
    std::optional<RgbPicture> plain;
};

// Only the main thread starts and takes the prefetch; the future carries the
// picture across.
struct Prefetch {
    std::filesystem::path file;
    std::future<ReadAhead> picture;
};

Prefetch& prefetch()
{
    static Prefetch pending;
    return pending;
}

ReadAhead readAhead(const std::filesystem::path& file)
{
    ReadAhead read;
    if (std::optional<std::string> bytes = readRegularFile(file, largestPictureFile)) {
        read.planes = decodeJpegPlanes(*bytes);
        if (!read.planes)
            read.plain = decodePlainJpeg(*bytes);
        read.encoded = std::move(*bytes);
    }
    return read;
}

// The decoded pixels become the image's own, without a copy.
QImage imageOf(RgbPicture picture)
{
    auto* pixels = new std::vector<std::uint32_t>(std::move(picture.pixels));
    return QImage(
        reinterpret_cast<uchar*>(pixels->data()), picture.width, picture.height,
        static_cast<qsizetype>(picture.width) * 4, QImage::Format_RGB32,
        [](void* kept) { delete static_cast<std::vector<std::uint32_t>*>(kept); }, pixels);
}

// A quarter turn either way puts the picture's width where its height was.
bool turnsSideways(QImageIOHandler::Transformations turn)
{
    return turn.testFlag(QImageIOHandler::TransformationRotate90);
}

} // namespace

QImage decodePicture(const QByteArray& encoded, QSize scaledTo)
{
    QBuffer buffer;
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (scaledTo.isValid()) {
        // The decoder scales the picture as stored, before it is turned.
        reader.setScaledSize(turnsSideways(reader.transformation()) ? scaledTo.transposed() : scaledTo);
        // Above the handler's threshold it scales smoothly, as the fallback does.
        reader.setQuality(100);
    }
    return reader.read();
}

QSize decodedPictureSize(const QByteArray& encoded)
{
    QBuffer buffer;
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize stored = reader.size();
    return turnsSideways(reader.transformation()) ? stored.transposed() : stored;
}

QByteArray pictureBytes(const QString& file)
{
    if (file.startsWith(QStringLiteral(":/"))) {
        QFile resource(file);
        return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
    }
    const std::optional<std::string> bytes = readRegularFile(file.toStdString(), largestPictureFile);
    return bytes ? QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())) : QByteArray();
}

DecodedPicture decodePictureFile(const std::filesystem::path& file)
{
    QByteArray encoded = pictureBytes(QString::fromStdString(file.string()));
    QImage image = decodePicture(encoded);
    return {std::move(image), std::move(encoded), std::nullopt};
}

void prefetchPictureFile(std::filesystem::path file)
{
    Prefetch& pending = prefetch();
    if (pending.picture.valid() || file.empty())
        return;
    pending.picture = std::async(std::launch::async, [file] { return readAhead(file); });
    pending.file = std::move(file);
}

std::optional<DecodedPicture> takePrefetchedPicture(const std::filesystem::path& file)
{
    Prefetch& pending = prefetch();
    if (!pending.picture.valid() || pending.file != file)
        return std::nullopt;
    ReadAhead read = pending.picture.get();
    QByteArray encoded(read.encoded.data(), static_cast<qsizetype>(read.encoded.size()));
    // What libjpeg alone could not take (a photo that must be turned among
    // them), Qt's decoders do, as for any other file.
    if (read.planes)
        return DecodedPicture{QImage(), std::move(encoded), std::move(read.planes)};
    QImage image = read.plain ? imageOf(std::move(*read.plain)) : decodePicture(encoded);
    return DecodedPicture{std::move(image), std::move(encoded), std::nullopt};
}

} // namespace orevin
