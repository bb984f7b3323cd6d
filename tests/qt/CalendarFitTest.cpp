/*
 * Checks how a window size becomes a layout size and a scale. Windows of at least 800 by 600 keep
 * their size at scale 1; smaller ones get a layout of at least 1024 by 768, shrunk to fit.
 */
#include "qt/targets/hostwindow/CalendarFit.h"

#include <gtest/gtest.h>

using namespace orevin;

TEST(CalendarFit, ScreensAtTheirSizeAndPreviewsWholeAndSmaller)
{
    struct Case {
        const char* name;
        QSize window;
        QSize layout;
        double scale;
    };
    // The smaller of width/1024 and height/768 is the scale. For 300 by 200 that is 200/768, about
    // 0.26, and 300 divided by it gives the width 1152.
    const Case cases[] = {
        {"a full screen", {1920, 1080}, {1920, 1080}, 1},
        {"the smallest window shown at its size", {800, 600}, {800, 600}, 1},
        {"smaller than the canvas but not a preview", {1000, 700}, {1000, 700}, 1},
        {"a preview of the canvas's shape", {320, 240}, {1024, 768}, 0.3125},
        {"a wider preview: a wider screen, the canvas's height", {300, 200}, {1152, 768}, 200.0 / 768},
        {"a taller preview: a taller screen, the canvas's width", {200, 300}, {1024, 1536}, 200.0 / 1024},
        {"a pixel narrower than 800", {799, 600}, {1024, 769}, 799.0 / 1024},
        {"a pixel lower than 600", {800, 599}, {1026, 768}, 599.0 / 768},
        {"wide but low", {1200, 580}, {1589, 768}, 580.0 / 768},
        {"no size yet: a pixel", {0, 0}, {1024, 1024}, 1.0 / 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CalendarFit fit = fitCalendar(c.window);
        EXPECT_EQ(fit.layoutSize, c.layout);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale);
        // The whole layout fits the window, and fills it to within a pixel.
        if (!c.window.isEmpty()) {
            // Layout sizes are whole pixels, so the scaled result can overshoot slightly: 1589 *
            // 580 / 768 is about 1200.03 for a width of 1200.
            EXPECT_LE(fit.layoutSize.width() * fit.scale, c.window.width() + 0.5);
            EXPECT_LE(fit.layoutSize.height() * fit.scale, c.window.height() + 0.5);
            EXPECT_GT(fit.layoutSize.width() * fit.scale, c.window.width() - 1);
            EXPECT_GT(fit.layoutSize.height() * fit.scale, c.window.height() - 1);
        }
    }
}
