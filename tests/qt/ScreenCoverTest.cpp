#include "qt/view/ScreenCover.h"
#include "form/Form.h"
#include "namedays/Prayer.h"
#include "qt/system/QtServices.h"
#include "support/LoadedView.h"

#include "support/Pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

using namespace orevin;
using orevin::testing::pictureOf;

namespace {

using Fixture = orevin::testing::LoadedView;

} // namespace

TEST(ScreenCover, WaysOutAsOnTheCalendar)
{
    struct Case {
        const char* name;
        void (*act)(ScreenCover& cover);
        bool ends;
    };
    const Case cases[] = {
        {"letter", [](ScreenCover& cover) { QTest::keyClick(&cover, Qt::Key_X); }, true},
        {"Enter", [](ScreenCover& cover) { QTest::keyClick(&cover, Qt::Key_Return); }, true},
        {"arrow", [](ScreenCover& cover) { QTest::keyClick(&cover, Qt::Key_Left); }, false},
        {"function key", [](ScreenCover& cover) { QTest::keyClick(&cover, Qt::Key_F5); }, false},
        {"click", [](ScreenCover& cover) { QTest::mouseClick(&cover, Qt::LeftButton, {}, QPoint(10, 10)); }, true},
        {"right click", [](ScreenCover& cover) { QTest::mouseClick(&cover, Qt::RightButton, {}, QPoint(10, 10)); },
         false},
        {"closed", [](ScreenCover& cover) { cover.close(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        ScreenCover cover(f.form, QGuiApplication::primaryScreen(), false, f.view.backgrounds());
        cover.show();
        c.act(cover);
        EXPECT_EQ(f.form.ended(), c.ends);
        EXPECT_EQ(f.services.endCalls, c.ends ? 1 : 0);
    }
}

TEST(ScreenCover, F10OnACoverShowsThePrayerOnTheCalendar)
{
    Fixture f;
    ScreenCover cover(f.form, QGuiApplication::primaryScreen(), false, f.view.backgrounds());
    cover.show();
    QTest::keyPress(&cover, Qt::Key_F10);
    EXPECT_EQ(f.form.label(Label113).caption(), patronPrayer);
}

TEST(ScreenCover, ShowsTheBackgroundStretchedOverItsScreen)
{
    Fixture f;
    QScreen* screen = QGuiApplication::primaryScreen();
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(1, 0, Qt::blue);
    f.form.window().paintBackground(pictureOf(picture), 15360, 11520);

    ScreenCover cover(f.form, screen, false, f.view.backgrounds());
    EXPECT_EQ(cover.geometry(), screen->geometry());
    EXPECT_TRUE(cover.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(cover.windowFlags() & Qt::FramelessWindowHint);
    cover.resize(64, 48);
    const QImage shown = cover.grab().toImage();
    EXPECT_EQ(shown.pixelColor(2, 24), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(61, 24), QColor(Qt::blue));
}

TEST(ScreenCover, BlackWithoutAPicture)
{
    Fixture f;
    f.form.window().paintBackground(nullptr, 15360, 11520);
    ScreenCover cover(f.form, QGuiApplication::primaryScreen(), false, f.view.backgrounds());
    cover.resize(64, 48);
    EXPECT_EQ(cover.grab().toImage().pixelColor(32, 24), QColor(Qt::black));
}
