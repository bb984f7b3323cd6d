#include "qt/system/PictureFiles.h"

#include "platform/PlainJpeg.h"
#include "platform/RegularFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageIOHandler>
#include <QImageReader>
#include <QString>

#include <future>
#include <optional>
#include <utility>
#include <vector>

namespace orevin {

namespace {

// A background picture larger than this is no picture to show: it is taken
// as missing rather than read into memory.
constexpr std::size_t largestPictureFile = 64 << 20;

// What the worker makes, with no Qt: the file's bytes, and the picture when
// libjpeg alone could decode it.
struct ReadAhead {
    std::optional<std::string> encoded;
    std::optional<RgbPicture> decoded;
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

// The load's decode, until the first window that draws the picture takes it.
struct LoadDecode {
    std::weak_ptr<const Picture> picture;
    QImage image;
};

LoadDecode& loadDecode()
{
    static LoadDecode waiting;
    return waiting;
}

ReadAhead readAhead(const std::filesystem::path& file)
{
    ReadAhead read{readRegularFile(file, largestPictureFile), std::nullopt};
    if (read.encoded)
        read.decoded = decodePlainJpeg(*read.encoded);
    return read;
}

// The decoded rows become the image's own, without a copy.
QImage imageOf(RgbPicture picture)
{
    auto* rows = new std::vector<std::uint8_t>(std::move(picture.rows));
    return {rows->data(),
            picture.width,
            picture.height,
            picture.stride,
            QImage::Format_RGB888,
            [](void* kept) { delete static_cast<std::vector<std::uint8_t>*>(kept); },
            rows};
}

QByteArray bytesOf(const std::string& encoded)
{
    return QByteArray::fromRawData(encoded.data(), static_cast<qsizetype>(encoded.size()));
}

// A quarter turn either way puts the picture's width where its height was.
bool turnsSideways(QImageIOHandler::Transformations turn)
{
    return turn.testFlag(QImageIOHandler::TransformationRotate90);
}

// Qt's decode of the bytes, turned as their Exif orientation says, straight
// to `size` (a size of the turned picture) when that is valid.
QImage decodedByQt(const std::string& encoded, QSize size)
{
    QByteArray bytes = bytesOf(encoded);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (size.isValid()) {
        // The decoder scales the picture as stored, before it is turned.
        reader.setScaledSize(turnsSideways(reader.transformation()) ? size.transposed() : size);
        // Above the handler's threshold it scales smoothly.
        reader.setQuality(100);
    }
    return reader.read();
}

// libjpeg's decode when it takes the picture, scaled by it to cover `size`
// and then by Qt to the size exactly; Qt's otherwise. The picture's own size
// when `size` is not valid.
QImage decoded(const std::string& encoded, QSize size)
{
    std::optional<RgbPicture> plain =
        size.isValid() ? decodePlainJpeg(encoded, size.width(), size.height()) : decodePlainJpeg(encoded);
    if (!plain)
        return decodedByQt(encoded, size);
    QImage image = imageOf(std::move(*plain));
    if (size.isValid() && image.size() != size)
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

std::shared_ptr<const Picture> pictureOf(std::string encoded, QImage image)
{
    if (image.isNull())
        return nullptr;
    auto picture = std::make_shared<const Picture>(Picture{std::move(encoded), image.width(), image.height()});
    loadDecode() = {picture, std::move(image)};
    return picture;
}

} // namespace

void prefetchPictureFile(std::filesystem::path file)
{
    Prefetch& pending = prefetch();
    if (pending.picture.valid() || file.empty())
        return;
    pending.picture = std::async(std::launch::async, [file] { return readAhead(file); });
    pending.file = std::move(file);
}

std::shared_ptr<const Picture> loadPictureFile(const std::filesystem::path& file)
{
    Prefetch& pending = prefetch();
    if (pending.picture.valid() && pending.file == file) {
        ReadAhead read = pending.picture.get();
        if (!read.encoded)
            return nullptr;
        QImage image = read.decoded ? imageOf(std::move(*read.decoded)) : decodedByQt(*read.encoded, QSize());
        return pictureOf(std::move(*read.encoded), std::move(image));
    }
    std::optional<std::string> encoded = readRegularFile(file, largestPictureFile);
    if (!encoded)
        return nullptr;
    QImage image = decoded(*encoded, QSize());
    return pictureOf(std::move(*encoded), std::move(image));
}

std::shared_ptr<const Picture> pictureDecodedWhenDrawn(const QString& file)
{
    std::string encoded;
    if (file.startsWith(QStringLiteral(":/"))) {
        QFile resource(file);
        if (resource.open(QIODevice::ReadOnly))
            encoded = resource.readAll().toStdString();
    } else {
        encoded = readRegularFile(file.toStdString(), largestPictureFile).value_or(std::string());
    }
    if (encoded.empty())
        return nullptr;
    QByteArray bytes = bytesOf(encoded);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize shown = turnsSideways(reader.transformation()) ? reader.size().transposed() : reader.size();
    return std::make_shared<const Picture>(Picture{std::move(encoded), shown.width(), shown.height()});
}

QImage decodedAt(const Picture& picture, QSize size)
{
    LoadDecode& waiting = loadDecode();
    if (waiting.picture.lock().get() == &picture) {
        QImage image = std::exchange(waiting.image, QImage());
        waiting.picture.reset();
        return image.size() == size ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return decoded(picture.encoded, size);
}

} // namespace orevin
