#include "qt/view/WindowBackground.h"

#include "qt/system/QtPicture.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace orevin {

namespace {

qint64 pixelsIn(QSize size)
{
    return static_cast<qint64>(size.width()) * size.height();
}

// Rows turned into colour at a time: a band of a 1920-pixel row is 480 KiB.
constexpr int bandRows = 64;

} // namespace

WindowBackground::WindowBackground(const Picture* picture, QSize logicalSize, qreal devicePixelRatio)
{
    const auto* decoded = dynamic_cast<const QtPicture*>(picture);
    if (!decoded)
        return;
    const QSize devicePixels = logicalSize * devicePixelRatio;
    const QSize own(decoded->widthPixels(), decoded->heightPixels());
    const bool larger = !own.isEmpty() && pixelsIn(devicePixels) > pixelsIn(own);
    window_ = QRectF(QPointF(0, 0), QSizeF(devicePixels) / devicePixelRatio);
    devicePixelRatio_ = devicePixelRatio;
    scaledWhenDrawn_ = larger;
    if (devicePixels == own) {
        planes_ = decoded->ownSizePlanes();
        if (planes_)
            return;
    }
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
}

QSize WindowBackground::keptSize() const
{
    return planes_ ? QSize(planes_->width, planes_->height) : kept_.size();
}

QImage WindowBackground::keptRows(int top, int count) const
{
    if (!planes_)
        return kept_.toImage().copy(0, top, kept_.width(), count).convertToFormat(QImage::Format_RGB32);
    QImage rows(planes_->width, count, QImage::Format_RGB32);
    rgbRows(*planes_, top, count, 0, planes_->width, reinterpret_cast<std::uint32_t*>(rows.bits()),
            static_cast<int>(rows.bytesPerLine() / 4));
    return rows;
}

bool WindowBackground::covers(const QRect& rect) const
{
    return !isNull() && window_.contains(rect);
}

void WindowBackground::drawExposedPart(QPainter& painter, const QRect& exposed) const
{
    if (planes_) {
        drawFromPlanes(painter, exposed);
        return;
    }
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

void WindowBackground::drawFromPlanes(QPainter& painter, const QRect& exposed) const
{
    const qreal ratio = devicePixelRatio_;
    const QRect device = QRectF(QPointF(exposed.topLeft()) * ratio, QSizeF(exposed.size()) * ratio).toAlignedRect() &
                         QRect(0, 0, planes_->width, planes_->height);
    if (device.isEmpty())
        return;
    QImage band(device.width(), std::min(bandRows, device.height()), QImage::Format_RGB32);
    band.setDevicePixelRatio(ratio);
    for (int top = device.top(); top <= device.bottom(); top += band.height()) {
        const int rows = std::min(band.height(), device.bottom() + 1 - top);
        rgbRows(*planes_, top, rows, device.left(), device.width(), reinterpret_cast<std::uint32_t*>(band.bits()),
                static_cast<int>(band.bytesPerLine() / 4));
        const QRectF source(0, 0, device.width(), rows);
        painter.drawImage(QRectF(QPointF(device.left(), top) / ratio, source.size() / ratio), band, source);
    }
}

} // namespace orevin
