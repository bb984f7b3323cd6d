/*
 * Checks the windows that cover the monitors on which the calendar is not shown. A test tells the
 * covers which screen the calendar is on through follow, then reads the resulting windows: where
 * they stand, what they show, and which decoded background they point to. The covers are given the
 * view's own store of backgrounds, which is how windows of one size come to share a picture.
 */
#include "qt/targets/MonitorCovers.h"
#include "form/Form.h"
#include "qt/view/ScreenCover.h"
#include "support/LoadedView.h"

#include "support/Pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

using namespace orevin;
using orevin::testing::pictureOf;

namespace {

using Fixture = orevin::testing::LoadedView;

// Gives null when no screen has the name, so callers must check before they use the result.
QScreen* screenNamed(const QString& name)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto found =
        std::find_if(screens.begin(), screens.end(), [&](const QScreen* screen) { return screen->name() == name; });
    return found == screens.end() ? nullptr : *found;
}

// A set, so that the order in which the covers were made does not matter. The origin is enough to
// tell the monitors apart, as they stand in a row.
std::set<std::pair<int, int>> coveredOrigins(const MonitorCovers& covers)
{
    std::set<std::pair<int, int>> origins;
    for (const QWidget* cover : covers.windows())
        origins.insert({cover->geometry().x(), cover->geometry().y()});
    return origins;
}

// Two pixels side by side, stretched over the window, give a left and a right half. That shows
// whether a cover holds the whole picture and not just a part of it.
void showPicture(Form& form, QColor left, QColor right)
{
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, left);
    picture.setPixelColor(1, 0, right);
    form.window().paintBackground(pictureOf(picture), 15360, 11520);
}

} // namespace

// The monitors are those of tests/qt/screens.json: the primary (0, 0), and
// "right", "beside" and "small" in a row after it.
TEST(MonitorCovers, CoverEveryMonitorButTheCalendarsAndFollowIt)
{
    Fixture f;
    MonitorCovers covers(f.form, f.view.backgrounds(), false, nullptr);
    struct Step {
        const char* name;
        const char* calendarOn; // "" is the primary
        std::set<std::pair<int, int>> covered;
    };
    // The steps share one set of covers, so each move must both free the calendar's new monitor
    // and cover the one it left. In the second step 800 drops out and 0 comes in.
    const Step steps[] = {
        {"on the primary", "", {{800, 0}, {1440, 0}, {2080, 0}}},
        {"moved to another monitor", "right", {{0, 0}, {1440, 0}, {2080, 0}}},
        {"moved again", "small", {{0, 0}, {800, 0}, {1440, 0}}},
        {"back on the primary", "", {{800, 0}, {1440, 0}, {2080, 0}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        QScreen* calendar = screenNamed(step.calendarOn);
        ASSERT_NE(calendar, nullptr);
        covers.follow(calendar);
        EXPECT_EQ(coveredOrigins(covers), step.covered);
        // Besides filling a monitor, each cover must be assigned to that same screen, not merely
        // placed at its coordinates.
        for (QWidget* cover : covers.windows())
            EXPECT_EQ(cover->geometry(), cover->screen()->geometry());
    }
}

TEST(MonitorCovers, ScreensOfOneSizeShareOnePictureAndEachShowsIt)
{
    Fixture f;
    showPicture(f.form, Qt::red, Qt::blue);
    MonitorCovers covers(f.form, f.view.backgrounds(), false, nullptr);
    covers.follow(QGuiApplication::primaryScreen());
    // Four monitors less the primary, where the calendar is.
    ASSERT_EQ(covers.windows().size(), 3U);

    std::vector<const WindowBackground*> pictures;
    for (QWidget* window : covers.windows()) {
        // windows() hands out plain widgets; the cast relies on each of them being a ScreenCover.
        auto* cover = static_cast<ScreenCover*>(window);
        SCOPED_TRACE(cover->screen()->name().toStdString());
        ASSERT_NE(cover->background(), nullptr);
        pictures.push_back(cover->background());
        const QImage shown = cover->grab().toImage();
        // Sampled one pixel in from each edge, far from the middle, where scaling may blend the
        // two colours.
        EXPECT_EQ(shown.pixelColor(1, shown.height() / 2), QColor(Qt::red));
        EXPECT_EQ(shown.pixelColor(shown.width() - 2, shown.height() / 2), QColor(Qt::blue));
    }
    // unique drops only neighbours that are equal, so the pointers are sorted first. With A, B, A
    // the sort gives A, A, B, and two are left. Pointers are compared because two equal copies
    // would look the same on screen.
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(std::unique(pictures.begin(), pictures.end()) - pictures.begin(), 2)
        << "right and beside share one, small has its own";
}

// The calendar's window and a cover of its size show one decoded copy: a
// second would cost a decode at start, while the year fills in.
TEST(MonitorCovers, CoversOfTheCalendarsSizeShowTheCalendarsOwnPicture)
{
    Fixture f;
    constexpr int twipsPerPixel = 15;
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // 640 x 15 = 9600 by 480 x 15 = 7200 twips, so the calendar's background is made for a window
    // of 640 x 480 pixels.
    f.form.window().paintBackground(pictureOf(picture), 640 * twipsPerPixel, 480 * twipsPerPixel);
    // Without a background of its own, the calendar would hand the comparison below a null to
    // match.
    ASSERT_NE(f.view.background(), nullptr);
    MonitorCovers covers(f.form, f.view.backgrounds(), false, nullptr);
    covers.follow(QGuiApplication::primaryScreen());
    for (QWidget* window : covers.windows()) {
        const auto* cover = static_cast<ScreenCover*>(window);
        SCOPED_TRACE(cover->screen()->name().toStdString());
        const bool calendarsSize = cover->size() == QSize(640, 480);
        // Holds in both directions: a cover of 640 x 480 must use the very same object, and a
        // cover of another size must not.
        EXPECT_EQ(cover->background() == f.view.background(), calendarsSize);
    }
}
