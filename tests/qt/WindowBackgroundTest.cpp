#include "qt/view/WindowBackground.h"
#include "qt/system/PictureFiles.h"
#include "support/Pictures.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace orevin;
using orevin::testing::chequeredGradient;
using orevin::testing::gradient;
using orevin::testing::jpegOf;
using orevin::testing::largestDifference;

namespace {

struct Window {
    QSize logical;
    qreal ratio;
};

QSize devicePixels(Window window)
{
    return window.logical * window.ratio;
}

// A window's surface as its backing store holds it; magenta wherever nothing was painted.
QImage surfaceOf(Window window)
{
    QImage surface(devicePixels(window), QImage::Format_RGB32);
    surface.setDevicePixelRatio(window.ratio);
    surface.fill(Qt::magenta);
    return surface;
}

QImage paintedWhole(const WindowBackground& background, Window window)
{
    QImage surface = surfaceOf(window);
    QPainter painter(&surface);
    background.drawExposedPart(painter, QRect(QPoint(0, 0), window.logical));
    return surface;
}

// As a window comes back from under others: in rectangles of odd sizes, each
// its own paint.
QImage paintedInParts(const WindowBackground& background, Window window, QSize part)
{
    QImage surface = surfaceOf(window);
    for (int y = 0; y < window.logical.height(); y += part.height()) {
        for (int x = 0; x < window.logical.width(); x += part.width()) {
            QPainter painter(&surface);
            background.drawExposedPart(painter, QRect(QPoint(x, y), part) & QRect(QPoint(0, 0), window.logical));
        }
    }
    return surface;
}

// The picture as the Pictures port gives a JPEG file's.
std::shared_ptr<const Picture> jpegPictureOf(const QImage& image)
{
    return std::make_shared<const Picture>(Picture{jpegOf(image).toStdString(), image.width(), image.height()});
}

} // namespace

TEST(WindowBackground, KeepsTheCopyWithFewerPixelsAndPaintsThePartsOfAWindowAsTheWhole)
{
    const QSize picture(160, 120);
    struct Case {
        const char* name;
        Window window;
        QSize kept;
        // Qt steps along a row of a scaled drawing in 16.16 fixed point, so a
        // long span drifts from a short one unless the picture's width over
        // the window's is a binary fraction (as 1920 or 1680 over 3840 are).
        int drift = 0;
    };
    const Case cases[] = {
        {"a smaller window", {{100, 80}, 1}, {100, 80}},
        {"the picture's size", {{160, 120}, 1}, {160, 120}},
        {"narrower and taller, fewer pixels", {{120, 150}, 1}, {120, 150}},
        {"wider and shorter, as many pixels", {{256, 75}, 1}, {256, 75}},
        {"wider and shorter, a few more pixels", {{256, 76}, 1}, {160, 120}},
        {"twice the size", {{320, 240}, 1}, {160, 120}},
        {"other proportions, larger", {{640, 97}, 1}, {160, 120}},
        {"a width that is no binary multiple", {{400, 300}, 1}, {160, 120}, 1},
        {"smaller at ratio 2", {{40, 30}, 2}, {80, 60}},
        {"the picture's size at ratio 2", {{80, 60}, 2}, {160, 120}},
        {"larger at ratio 2", {{160, 120}, 2}, {160, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto loaded = jpegPictureOf(chequeredGradient(picture));
        const WindowBackground background(loaded.get(), c.window.logical, c.window.ratio);
        ASSERT_FALSE(background.isNull());
        EXPECT_EQ(background.keptSize(), c.kept);
        EXPECT_TRUE(background.covers(QRect(QPoint(0, 0), c.window.logical)));
        EXPECT_FALSE(background.covers(QRect(QPoint(0, 0), c.window.logical + QSize(1, 0))));

        const QImage whole = paintedWhole(background, c.window);
        ASSERT_EQ(whole.size(), devicePixels(c.window));
        for (const QSize part : {QSize(7, 5), QSize(16, 16), QSize(33, 1)}) {
            SCOPED_TRACE(QStringLiteral("in parts of %1 x %2").arg(part.width()).arg(part.height()).toStdString());
            EXPECT_LE(largestDifference(paintedInParts(background, c.window, part), whole, 1), c.drift);
        }
    }
}

TEST(WindowBackground, ALargerWindowShowsTheWholePictureSmoothlyScaled)
{
    struct Case {
        const char* name;
        QSize picture;
        Window window;
    };
    const Case cases[] = {
        {"twice the size", {192, 108}, {{384, 216}, 1}},
        {"other proportions", {168, 126}, {{384, 216}, 1}},
        {"at ratio 2", {192, 108}, {{192, 108}, 2}},
        // Scaled to the nearest pixel, it would show in steps.
        {"a small picture", {16, 12}, {{320, 240}, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage original = gradient(c.picture);
        const auto loaded = jpegPictureOf(original);
        const WindowBackground background(loaded.get(), c.window.logical, c.window.ratio);
        ASSERT_EQ(background.keptSize(), c.picture) << "kept at the picture's own size";
        const QImage expected = QImage::fromData(QByteArray::fromStdString(loaded->encoded))
                                    .scaled(devicePixels(c.window), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LE(largestDifference(paintedWhole(background, c.window), expected, 1), 6);
    }
}

TEST(WindowBackground, NothingToDrawWithoutAPictureThatDecodes)
{
    QTemporaryDir dir;
    const QString noPicture = dir.filePath(QStringLiteral("no-picture.jpg"));
    QFile file(noPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    file.close();

    struct Case {
        const char* name;
        std::shared_ptr<const Picture> picture;
    };
    const Case cases[] = {
        {"no picture", nullptr},
        {"no bytes", std::make_shared<const Picture>(Picture{"", 64, 48})},
        {"bytes that are no picture", std::make_shared<const Picture>(Picture{"not a picture", 64, 48})},
        {"a file that is no picture", pictureDecodedWhenDrawn(noPicture)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Window window : {Window{{64, 48}, 1}, Window{{64, 48}, 2}}) {
            const WindowBackground background(c.picture.get(), window.logical, window.ratio);
            EXPECT_TRUE(background.isNull());
            EXPECT_FALSE(background.covers(QRect(0, 0, 1, 1)));
        }
    }
}
