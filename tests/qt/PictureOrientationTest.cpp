#include "platform/PlainJpeg.h"
#include "qt/system/PictureFiles.h"
#include "qt/system/QtServices.h"
#include "qt/targets/fullscreen/FullScreen.h"
#include "support/Pictures.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace orevin;
using orevin::testing::jpegOf;
using orevin::testing::withOrientation;

namespace {

// A picture of four quarters in four colours, wider than high, so that every
// turn and mirror of it looks different.
constexpr QSize stored{96, 64};
const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), white(255, 255, 255);

QImage quarters()
{
    QImage image(stored, QImage::Format_RGB32);
    QPainter painter(&image);
    const int w = stored.width() / 2, h = stored.height() / 2;
    painter.fillRect(0, 0, w, h, red);
    painter.fillRect(w, 0, w, h, green);
    painter.fillRect(0, h, w, h, blue);
    painter.fillRect(w, h, w, h, white);
    return image;
}

// Where the stored picture's quarters are seen once it is turned upright.
struct Orientation {
    int tag;
    const char* name;
    bool sideways;
    QColor topLeft, topRight, bottomLeft, bottomRight;
};
const Orientation orientations[] = {
    {1, "upright", false, red, green, blue, white},
    {2, "mirrored", false, green, red, white, blue},
    {3, "upside down", false, white, blue, green, red},
    {4, "flipped", false, blue, white, red, green},
    {5, "mirrored about the diagonal", true, red, blue, green, white},
    {6, "a quarter turn to the right", true, blue, red, white, green},
    {7, "mirrored about the other diagonal", true, white, green, blue, red},
    {8, "a quarter turn to the left", true, green, white, red, blue},
};

QSize upright(const Orientation& o)
{
    return o.sideways ? stored.transposed() : stored;
}

bool near(const QColor& seen, const QColor& expected)
{
    const int tolerance = 60; // JPEG's losses at the edges between quarters
    return std::abs(seen.red() - expected.red()) < tolerance && std::abs(seen.green() - expected.green()) < tolerance &&
           std::abs(seen.blue() - expected.blue()) < tolerance;
}

// The middles of the four quarters of a picture have the quarters' colours.
void expectSeenAs(const QImage& image, const Orientation& o, QSize size)
{
    ASSERT_EQ(image.size(), size);
    const int x1 = size.width() / 4, x2 = size.width() * 3 / 4, y1 = size.height() / 4, y2 = size.height() * 3 / 4;
    EXPECT_TRUE(near(image.pixelColor(x1, y1), o.topLeft)) << "top left";
    EXPECT_TRUE(near(image.pixelColor(x2, y1), o.topRight)) << "top right";
    EXPECT_TRUE(near(image.pixelColor(x1, y2), o.bottomLeft)) << "bottom left";
    EXPECT_TRUE(near(image.pixelColor(x2, y2), o.bottomRight)) << "bottom right";
}

} // namespace

// A camera's photo is seen upright whichever way it is decoded: by the load,
// from the warm-up's read ahead, straight to a smaller screen's size, and
// at its own size once the load's decode has been taken.
TEST(PictureOrientation, EveryWayOfDecodingTurnsThePhotoUpright)
{
    const QByteArray plain = jpegOf(quarters());
    FullScreen screen;
    QtServices services(screen, {});
    for (const Orientation& o : orientations) {
        SCOPED_TRACE(o.name);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("orevin.jpg"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(withOrientation(plain, o.tag));
        out.close();
        const QSize half = upright(o) / 2;
        for (const bool early : {false, true}) {
            SCOPED_TRACE(early ? "read ahead" : "read by the load");
            if (early)
                prefetchPictureFile(file.toStdString());
            const std::shared_ptr<const Picture> picture = services.loadPicture(file.toStdString());
            ASSERT_TRUE(picture);
            EXPECT_EQ(QSize(picture->width, picture->height), upright(o));
            expectSeenAs(decodedAt(*picture, upright(o)), o, upright(o));
            expectSeenAs(decodedAt(*picture, half), o, half);
            expectSeenAs(decodedAt(*picture, upright(o)), o, upright(o));
        }
        const std::shared_ptr<const Picture> builtin = pictureDecodedWhenDrawn(file);
        ASSERT_TRUE(builtin);
        EXPECT_EQ(QSize(builtin->width, builtin->height), upright(o)) << "read from the header";
        expectSeenAs(decodedAt(*builtin, half), o, half);
    }
}

// libjpeg alone knows nothing of turning: it leaves every photo with an
// orientation to Qt rather than show it on its side.
TEST(PictureOrientation, ThePlainDecoderLeavesTurnedPhotosToQt)
{
    const QByteArray plain = jpegOf(quarters());
    for (const Orientation& o : orientations) {
        if (o.tag == 1)
            continue;
        SCOPED_TRACE(o.name);
        const QByteArray photo = withOrientation(plain, o.tag);
        EXPECT_FALSE(decodePlainJpeg(std::string_view(photo.constData(), static_cast<std::size_t>(photo.size()))));
    }
}
