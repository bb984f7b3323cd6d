#include "qt/PictureFiles.h"

#include "platform/RegularFile.h"

#include <QFile>

#include <future>
#include <string>

namespace orevin {

namespace {

// A background picture larger than this is no picture to show: it is taken
// as missing rather than read into memory.
constexpr std::size_t largestPictureFile = 64 << 20;

// Only the main thread starts and takes the prefetch; the future carries the
// picture across.
struct Prefetch {
    std::filesystem::path file;
    std::future<DecodedPicture> picture;
};

Prefetch& prefetch()
{
    static Prefetch pending;
    return pending;
}

} // namespace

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
    QImage image = QImage::fromData(encoded);
    return {std::move(image), std::move(encoded)};
}

void prefetchPictureFile(std::filesystem::path file)
{
    Prefetch& pending = prefetch();
    if (pending.picture.valid() || file.empty())
        return;
    pending.picture = std::async(std::launch::async, [file] { return decodePictureFile(file); });
    pending.file = std::move(file);
}

std::optional<DecodedPicture> takePrefetchedPicture(const std::filesystem::path& file)
{
    Prefetch& pending = prefetch();
    if (!pending.picture.valid() || pending.file != file)
        return std::nullopt;
    return pending.picture.get();
}

} // namespace orevin
