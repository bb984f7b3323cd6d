#pragma once
// The form's background as a window of the program draws it, from whichever
// copy of the picture holds fewer pixels. A window no larger than the picture
// keeps it scaled once to the window's size in device pixels, so that a
// repaint only copies pixels and a high-density screen gets them sharp. A
// larger window keeps the picture at its own size and scales it smoothly as
// it paints: at 3840 x 2160 a copy at the window's size is four times the
// memory of a 1920 x 1080 picture. Either copy is kept in 24 bits a pixel
// unless it has transparency, and widened to the window's 32 as it is drawn;
// a JPEG picture shown at its own size is kept as the file stores it, in 12
// (platform/YCbCrPlanes.h), and turned into colour as it is drawn.

#include "platform/YCbCrPlanes.h"

#include <QImage>
#include <QPixmap>
#include <QRectF>

#include <optional>

class QPainter;
class QRect;
class QSize;

namespace orevin {

class Picture;

class WindowBackground {
public:
    // No background: the window shows its own colour.
    WindowBackground() = default;
    // Null when there is no picture the view can draw.
    WindowBackground(const Picture* picture, QSize logicalSize, qreal devicePixelRatio);

    bool isNull() const { return kept_.isNull() && !planes_; }
    // In device pixels: the window's size, or the picture's own when the window has more.
    QSize keptSize() const;
    // Rows of the copy, for a window system that draws it (scaled to the window when larger).
    QImage keptRows(int top, int count) const;
    // Whether the background lies under the whole of a rectangle of the window.
    bool covers(const QRect& rect) const;

    // The background under an exposed rectangle of the window.
    void drawExposedPart(QPainter& painter, const QRect& exposed) const;

private:
    void drawFromPlanes(QPainter& painter, const QRect& exposed) const;

    QPixmap kept_;
    std::optional<YCbCrPlanes> planes_;
    // The window's rectangle in logical pixels.
    QRectF window_;
    qreal devicePixelRatio_ = 1;
    bool scaledWhenDrawn_ = false;
};

} // namespace orevin
