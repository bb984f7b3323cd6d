#include "platform/PlainJpeg.h"
#include "qt/system/PictureFiles.h"
#include "qt/system/QtPicture.h"
#include "qt/system/QtServices.h"
#include "qt/targets/fullscreen/FullScreen.h"
#include "support/Pictures.h"

#include <QByteArray>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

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
