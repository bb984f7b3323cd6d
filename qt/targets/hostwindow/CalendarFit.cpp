/*
 * Chooses the layout size and drawing scale for a window: large ones pass through unchanged at
 * scale 1, smaller ones get a larger layout and a scale that shrinks it.
 */
#include "qt/targets/hostwindow/CalendarFit.h"

#include "handlers/Layout.h"
#include "qt/system/Twips.h"

#include <algorithm>
#include <cmath>

namespace orevin {

CalendarFit fitCalendar(QSize window)
{
    if (window.width() >= smallestUnscaledWindow.width() && window.height() >= smallestUnscaledWindow.height())
        return {window, 1};
    const double canvasWidth = designCanvasWidth / twipsPerPixel;
    const double canvasHeight = designCanvasHeight / twipsPerPixel;
    // At least 1, since a zero side would make the scale zero and the divisions by it below
    // meaningless.
    const double width = std::max(window.width(), 1);
    const double height = std::max(window.height(), 1);
    // A 320 x 200 window gives min(0.3125, 0.2604), so the layout becomes 1229 x 768.
    const double scale = std::min(width / canvasWidth, height / canvasHeight);
    // The side that sets the scale is the canvas's own; rounding keeps it there.
    const QSize layout(std::max(static_cast<int>(std::lround(width / scale)), static_cast<int>(canvasWidth)),
                       std::max(static_cast<int>(std::lround(height / scale)), static_cast<int>(canvasHeight)));
    return {layout, scale};
}

} // namespace orevin
