#include "platform/PlainJpeg.h"
#include "qt/system/PictureFiles.h"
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

// Whatever size is asked first (the load's decode, scaled) or after (a decode
// of its own, scaled by libjpeg and then Qt), it is the file's picture at that size.
TEST(BackgroundPicture, EverySizeHasTheFilesPicture)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("background.jpg"));
    const QImage original = gradient({400, 240});
    ASSERT_TRUE(original.save(file, "JPEG", 95));
    FullScreen screen;
    QtServices services(screen, {});

    struct Case {
        const char* name;
        QSize size;
    };
    const Case cases[] = {
        {"a smaller screen", {200, 120}}, {"a quarter and a bit", {90, 50}}, {"the picture's own size", {400, 240}},
        {"a larger screen", {800, 480}},  {"other proportions", {300, 300}}, {"just under its own size", {399, 239}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<const Picture> picture = services.loadPicture(file.toStdString());
        ASSERT_TRUE(picture);
        EXPECT_EQ(QSize(picture->width, picture->height), QSize(400, 240));
        const QImage expected = original.scaled(c.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (const char* time : {"the load's decode", "a decode of its own"}) {
            SCOPED_TRACE(time);
            const QImage copy = decodedAt(*picture, c.size);
            ASSERT_EQ(copy.size(), c.size);
            EXPECT_LE(largestDifference(copy, expected), 12);
        }
    }
}

// The warm-up's read serves the load of its own file, once; another file is read as usual.
TEST(BackgroundPicture, APrefetchServesTheLoadOfItsOwnFileOnce)
{
    QTemporaryDir dir;
    const QString early = dir.filePath(QStringLiteral("early.jpg"));
    const QString other = dir.filePath(QStringLiteral("other.jpg"));
    ASSERT_TRUE(gradient({64, 48}).save(early, "JPEG", 95));
    ASSERT_TRUE(gradient({32, 16}).save(other, "JPEG", 95));
    FullScreen screen;
    QtServices services(screen, {});

    prefetchPictureFile(early.toStdString());
    const std::shared_ptr<const Picture> otherPicture = services.loadPicture(other.toStdString());
    ASSERT_TRUE(otherPicture);
    EXPECT_EQ(otherPicture->width, 32);

    const std::shared_ptr<const Picture> earlyPicture = services.loadPicture(early.toStdString());
    ASSERT_TRUE(earlyPicture);
    EXPECT_EQ(QSize(earlyPicture->width, earlyPicture->height), QSize(64, 48));
    ASSERT_TRUE(gradient({16, 8}).save(early, "JPEG", 95));
    const std::shared_ptr<const Picture> again = services.loadPicture(early.toStdString());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width, 16) << "the prefetch is taken once: the file is read again";
}

// A prefetched picture, decoded by libjpeg alone, gives the pixels of Qt's
// own decode at its size, to a window and to a window system alike.
TEST(BackgroundPicture, APrefetchedPictureGivesTheDecodedPixels)
{
    QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("early.jpg")).toStdString();
    ASSERT_TRUE(gradient({160, 96}).save(QString::fromStdString(file), "JPEG", 90));
    const QImage decoded = QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
    FullScreen screen;
    QtServices services(screen, {});

    prefetchPictureFile(file);
    const std::shared_ptr<const Picture> picture = services.loadPicture(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(QSize(picture->width, picture->height), decoded.size());
    EXPECT_EQ(WindowBackground(picture.get(), decoded.size(), 1.0).keptRows(0, 96), decoded);
    EXPECT_EQ(decodedAt(*picture, decoded.size()).convertToFormat(QImage::Format_RGB32), decoded);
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

// A window of the picture's own size draws the picture's pixels, in whatever
// parts it is exposed, and hands them to a window system as they are.
TEST(BackgroundPicture, AtItsOwnSizeDrawsThePicturesPixels)
{
    const QByteArray bytes = jpegOf(chequeredGradient({200, 120}, QImage::Format_RGB32));
    const QImage decoded = QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
    const Picture picture{bytes.toStdString(), 200, 120};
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

// Asked to cover a smaller size, libjpeg decodes at the smallest of its
// eighths that still covers it, the picture scaled as a whole.
TEST(PlainJpeg, ScalesByTheSmallestEighthThatCoversTheSize)
{
    const QImage original = gradient({400, 240});
    const QByteArray bytes = jpegOf(original);
    struct Case {
        const char* name;
        QSize cover;
        QSize decoded;
    };
    const Case cases[] = {
        {"nothing asked", {0, 0}, {400, 240}},
        {"half", {200, 120}, {200, 120}},
        {"a little more than half", {201, 100}, {250, 150}},
        {"taller than half", {100, 121}, {250, 150}},
        {"an eighth", {50, 30}, {50, 30}},
        {"less than an eighth", {10, 10}, {50, 30}},
        {"just under its own size", {399, 239}, {400, 240}},
        {"more than its own size", {800, 480}, {400, 240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<RgbPicture> plain =
            decodePlainJpeg(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                            c.cover.width(), c.cover.height());
        ASSERT_TRUE(plain);
        ASSERT_EQ(QSize(plain->width, plain->height), c.decoded);
        const QImage decoded(plain->rows.data(), plain->width, plain->height, plain->stride, QImage::Format_RGB888);
        EXPECT_LE(
            largestDifference(decoded, original.scaled(c.decoded, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
            16);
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
        const QImage decoded(plain->rows.data(), plain->width, plain->height, plain->stride, QImage::Format_RGB888);
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), expected);
    }
}
