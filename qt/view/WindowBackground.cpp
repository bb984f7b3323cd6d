#include "qt/view/WindowBackground.h"

#include "qt/system/QtPicture.h"

#include <QPainter>

#include <utility>

namespace orevin {

namespace {

qint64 pixelsIn(QSize size)
{
    return static_cast<qint64>(size.width()) * size.height();
}

} // namespace

WindowBackground::WindowBackground(const Picture* picture, QSize logicalSize, qreal devicePixelRatio)
{
    const auto* decoded = dynamic_cast<const QtPicture*>(picture);
    if (!decoded)
        return;
    const QSize devicePixels = logicalSize * devicePixelRatio;
    const QSize own(decoded->widthPixels(), decoded->heightPixels());
    const bool larger = !own.isEmpty() && pixelsIn(devicePixels) > pixelsIn(own);
    QImage copy = larger ? decoded->ownSizeCopy() : decoded->screenCopy(devicePixels);
    if (copy.isNull())
        return;
    // Kept in 24 bits a pixel, a picture without transparency holds a quarter
    // less and loses nothing; drawing it converts only the exposed pixels.
    if (copy.hasAlphaChannel())
        kept_ = QPixmap::fromImage(std::move(copy));
    else
        kept_ = QPixmap::fromImage(copy.convertToFormat(QImage::Format_RGB888), Qt::NoFormatConversion);
    // The screen copy is drawn pixel for pixel; the picture at its own size spans the window.
    if (!larger)
        kept_.setDevicePixelRatio(devicePixelRatio);
    window_ = QRectF(QPointF(0, 0), QSizeF(devicePixels) / devicePixelRatio);
    scaledWhenDrawn_ = larger;
}

bool WindowBackground::covers(const QRect& rect) const
{
    return !isNull() && window_.contains(rect);
}

void WindowBackground::drawExposedPart(QPainter& painter, const QRect& exposed) const
{
    if (!scaledWhenDrawn_) {
        const qreal ratio = kept_.devicePixelRatio();
        painter.drawPixmap(exposed, kept_, QRectF(QPointF(exposed.topLeft()) * ratio, QSizeF(exposed.size()) * ratio));
        return;
    }
    // The whole picture onto the whole window, clipped: a part of the picture
    // would be sampled only up to its own edges, and show a seam where two
    // exposed rectangles meet. The raster engine computes only the clipped spans.
    painter.save();
    painter.setClipRect(exposed, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(window_, kept_, QRectF(kept_.rect()));
    painter.restore();
}

} // namespace orevin
