#include "platform/PlainJpeg.h"
#include "qt/system/PictureFiles.h"
#include "qt/system/QtPicture.h"
#include "qt/system/QtServices.h"
#include "qt/targets/fullscreen/FullScreen.h"
#include "qt/view/WindowBackground.h"
#include "support/Pictures.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

using namespace orevin;
using orevin::testing::chequeredGradient;
using orevin::testing::gradient;
using orevin::testing::jpegOf;
using orevin::testing::largestDifference;

TEST(BackgroundPicture, ScreenCopyHasTheScreensSizeAndTheFilesPicture)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("background.jpg"));
    const QImage original = gradient({400, 240});
    ASSERT_TRUE(original.save(file, "JPEG", 95));
    FullScreen screen;
    QtServices services(screen, {});

    struct Case {
        const char* name;
        QSize screen;
        // The copy kept for a screen larger than the picture.
        bool ownSize = false;
    };
    const Case cases[] = {
        {"a smaller screen", {200, 120}},       {"a quarter and a bit", {90, 50}},
        {"the picture's own size", {400, 240}}, {"a larger screen", {800, 480}},
        {"other proportions", {300, 300}},      {"the picture itself, for a larger screen", {400, 240}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<const Picture> loaded = services.loadPicture(file.toStdString());
        ASSERT_TRUE(loaded);
        const auto& picture = dynamic_cast<const QtPicture&>(*loaded);
        const QImage expected = original.scaled(c.screen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (int time : {1, 2}) {
            SCOPED_TRACE(time == 1 ? "first copy" : "again, once the decode was let go");
            const QImage copy = c.ownSize ? picture.ownSizeCopy() : picture.screenCopy(c.screen);
            ASSERT_EQ(copy.size(), c.screen);
            EXPECT_LE(largestDifference(copy, expected), 12);
            EXPECT_EQ(picture.widthPixels(), 400);
            EXPECT_EQ(picture.heightPixels(), 240);
        }
        EXPECT_LE(largestDifference(picture.image(), original), 12);
    }
}

TEST(BackgroundPicture, APrefetchServesTheLoadOfItsOwnFileOnce)
{
    QTemporaryDir dir;
    const std::string early = dir.filePath(QStringLiteral("early.jpg")).toStdString();
    const std::string other = dir.filePath(QStringLiteral("other.jpg")).toStdString();
    ASSERT_TRUE(gradient({64, 48}).save(QString::fromStdString(early), "JPEG", 95));
    ASSERT_TRUE(gradient({32, 16}).save(QString::fromStdString(other), "JPEG", 95));
    FullScreen screen;
    QtServices services(screen, {});

    prefetchPictureFile(early);
    EXPECT_FALSE(takePrefetchedPicture(other)) << "another file is read as usual";
    const std::shared_ptr<const Picture> otherPicture = services.loadPicture(other);
    ASSERT_TRUE(otherPicture);
    EXPECT_EQ(otherPicture->widthPixels(), 32);

    const std::shared_ptr<const Picture> earlyPicture = services.loadPicture(early);
    ASSERT_TRUE(earlyPicture);
    EXPECT_EQ(earlyPicture->widthPixels(), 64);
    EXPECT_EQ(earlyPicture->heightPixels(), 48);
    EXPECT_FALSE(takePrefetchedPicture(early)) << "taken once";
}

// A prefetched JPEG picture arrives as its stored planes; every copy made of
// it is the picture a decode gives.
TEST(BackgroundPicture, APrefetchedPictureGivesTheDecodedPixelsAtEverySize)
{
    QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("stored.jpg")).toStdString();
    ASSERT_TRUE(gradient({160, 96}).save(QString::fromStdString(file), "JPEG", 90));
    const DecodedPicture read = decodePictureFile(file);
    ASSERT_TRUE(
        decodeJpegPlanes(std::string_view(read.encoded.constData(), static_cast<std::size_t>(read.encoded.size()))))
        << "the picture is of the kind kept as stored";
    const QImage decoded = read.image.convertToFormat(QImage::Format_RGB32);
    FullScreen screen;
    QtServices services(screen, {});

    const auto load = [&] {
        prefetchPictureFile(file);
        return services.loadPicture(file);
    };
    const std::shared_ptr<const Picture> own = load();
    ASSERT_TRUE(own);
    EXPECT_EQ(QSize(own->widthPixels(), own->heightPixels()), decoded.size());
    EXPECT_EQ(WindowBackground(own.get(), decoded.size(), 1.0).keptRows(0, 96), decoded);
    EXPECT_EQ(dynamic_cast<const QtPicture&>(*load()).image().convertToFormat(QImage::Format_RGB32), decoded);
    EXPECT_EQ(dynamic_cast<const QtPicture&>(*load()).ownSizeCopy().convertToFormat(QImage::Format_RGB32), decoded);
    const QImage smaller = dynamic_cast<const QtPicture&>(*load()).screenCopy({80, 48});
    EXPECT_LE(largestDifference(smaller, decoded.scaled(80, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 12);
}

namespace {

// An Exif block right after the start of image, as cameras write one.
QByteArray withExif(QByteArray jpeg)
{
    const QByteArray exif = QByteArray::fromHex("ffe1000c") + QByteArray("Exif\0\0", 6) + QByteArray(4, '\0');
    return jpeg.insert(2, exif);
}

// The frame header changed to claim a picture far larger than the file.
QByteArray claimingSize(QByteArray jpeg, int width, int height)
{
    const qsizetype frame = jpeg.indexOf(QByteArray::fromHex("ffc0"));
    EXPECT_GE(frame, 0);
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height & 0xff);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width & 0xff);
    return jpeg;
}

std::optional<RgbPicture> plainOf(const QByteArray& bytes)
{
    return decodePlainJpeg(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace

// A window of the picture's own size keeps it as stored; what it draws, and
// what it hands a window system, are still the picture's pixels.
TEST(BackgroundPicture, AtItsOwnSizeDrawsThePicturesPixels)
{
    const QByteArray bytes = jpegOf(chequeredGradient({200, 120}, QImage::Format_RGB32));
    ASSERT_TRUE(decodeJpegPlanes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        << "the picture is of the kind kept as stored";
    const QImage decoded = QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
    const QtPicture picture(decoded, bytes);
    const WindowBackground background(&picture, decoded.size(), 1.0);
    ASSERT_EQ(background.keptSize(), decoded.size());

    QImage drawn(decoded.size(), QImage::Format_RGB32);
    drawn.fill(Qt::magenta);
    QPainter painter(&drawn);
    for (const QRect& exposed : {QRect(0, 0, 200, 70), QRect(0, 70, 90, 50), QRect(90, 70, 110, 50)})
        background.drawExposedPart(painter, exposed);
    painter.end();
    EXPECT_EQ(drawn, decoded);
    EXPECT_EQ(background.keptRows(30, 40), decoded.copy(0, 30, 200, 40));
}

// Kept as stored and turned into colour row by row, a picture shows exactly
// the pixels the whole decode gives, at every edge and for odd sizes too.
TEST(PlainJpeg, StoredPlanesGiveThePixelsOfTheWholeDecode)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        bool taken;
    };
    QFile shipped(QStringLiteral(OREVIN_SOURCE_DIR "/resources/Data/orevin.jpg"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray background = shipped.readAll();
    const Case cases[] = {
        {"the shipped background", background, true},
        {"colour", jpegOf(chequeredGradient({400, 240}, QImage::Format_RGB32)), true},
        {"odd width and height", jpegOf(chequeredGradient({37, 23}, QImage::Format_RGB32)), true},
        {"one unit wide", jpegOf(chequeredGradient({16, 16}, QImage::Format_RGB32)), true},
        {"progressive", jpegOf(chequeredGradient({121, 91}, QImage::Format_RGB32), true), true},
        {"grey", jpegOf(chequeredGradient({64, 48}, QImage::Format_Grayscale8)), false},
        {"with an Exif block, which may turn it", withExif(jpegOf(gradient({64, 48}))), false},
        {"cut short", background.left(background.size() / 2), false},
        {"no picture", QByteArray(4096, 'x'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string_view bytes(c.bytes.constData(), static_cast<std::size_t>(c.bytes.size()));
        const std::optional<YCbCrPlanes> planes = decodeJpegPlanes(bytes);
        ASSERT_EQ(planes.has_value(), c.taken);
        if (!planes)
            continue;
        const std::optional<RgbPicture> whole = decodePlainJpeg(bytes);
        ASSERT_TRUE(whole);
        ASSERT_EQ(QSize(planes->width, planes->height), QSize(whole->width, whole->height));
        // In two bands and a column range, as a repaint asks for them.
        std::vector<std::uint32_t> pixels(whole->pixels.size());
        const int half = planes->height / 2;
        const std::ptrdiff_t halfway = std::ptrdiff_t{half} * planes->width;
        rgbRows(*planes, 0, half, 0, planes->width, pixels.data(), planes->width);
        rgbRows(*planes, half, planes->height - half, 0, planes->width, pixels.data() + halfway, planes->width);
        EXPECT_TRUE(pixels == whole->pixels);
        std::vector<std::uint32_t> inner(3);
        rgbRows(*planes, half, 1, 5, 3, inner.data(), 3);
        EXPECT_TRUE(std::equal(inner.begin(), inner.end(), whole->pixels.begin() + halfway + 5));
    }
}

TEST(PlainJpeg, DecodesPixelForPixelAsQtOrLeavesItToQt)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        bool taken;
    };
    const QByteArray colour = jpegOf(chequeredGradient({400, 240}, QImage::Format_RGB32));
    const Case cases[] = {
        {"colour", colour, true},
        {"odd size", jpegOf(chequeredGradient({37, 23}, QImage::Format_RGB32)), true},
        {"progressive", jpegOf(chequeredGradient({120, 90}, QImage::Format_RGB32), true), true},
        {"grey", jpegOf(chequeredGradient({64, 48}, QImage::Format_Grayscale8)), true},
        {"with an Exif block, which may turn it", withExif(colour), false},
        {"cut short", colour.left(colour.size() / 2), false},
        {"a header claiming 65000 x 65000 pixels", claimingSize(colour, 65000, 65000), false},
        {"no picture", QByteArray(4096, 'x'), false},
        {"nothing", QByteArray(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<RgbPicture> plain = plainOf(c.bytes);
        ASSERT_EQ(plain.has_value(), c.taken);
        if (!plain)
            continue;
        const QImage expected = QImage::fromData(c.bytes).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(QSize(plain->width, plain->height), expected.size());
        const QImage decoded(reinterpret_cast<const uchar*>(plain->pixels.data()), plain->width, plain->height,
                             static_cast<qsizetype>(plain->width) * 4, QImage::Format_RGB32);
        EXPECT_EQ(decoded, expected);
    }
}
