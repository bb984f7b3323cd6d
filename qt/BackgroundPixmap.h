#pragma once
// The form's background as a window of the program shows it: scaled once to
// the window's size in device pixels, so that a repaint only copies pixels
// and a high-density screen gets them sharp.

#include <QPixmap>

class QPainter;
class QRect;
class QSize;

namespace orevin {

class Picture;

// Null when there is no picture the view can draw.
QPixmap backgroundPixmap(const Picture* picture, QSize logicalSize, qreal devicePixelRatio);

// The part of the pixmap under an exposed rectangle of the window.
void drawExposedPart(QPainter& painter, const QRect& exposed, const QPixmap& pixmap);

} // namespace orevin
