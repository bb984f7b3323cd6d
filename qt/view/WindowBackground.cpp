#include "qt/view/WindowBackground.h"

#include "form/Form.h"
#include "qt/system/PictureFiles.h"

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
    if (!picture)
        return;
    const QSize devicePixels = logicalSize * devicePixelRatio;
    const QSize own(picture->width, picture->height);
    const bool larger = !own.isEmpty() && pixelsIn(devicePixels) > pixelsIn(own);
    QImage copy = decodedAt(*picture, larger ? own : devicePixels);
    if (copy.isNull())
        return;
    window_ = QRectF(QPointF(0, 0), QSizeF(devicePixels) / devicePixelRatio);
    scaledWhenDrawn_ = larger;
    // Kept in 24 bits a pixel, a picture without transparency holds a quarter
    // less and loses nothing; drawing it converts only the exposed pixels.
    kept_ = copy.hasAlphaChannel() ? std::move(copy).convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                   : std::move(copy).convertToFormat(QImage::Format_RGB888);
    // The screen copy is drawn pixel for pixel; the picture at its own size spans the window.
    if (!larger)
        kept_.setDevicePixelRatio(devicePixelRatio);
}

QImage WindowBackground::keptRows(int top, int count) const
{
    return kept_.copy(0, top, kept_.width(), count).convertToFormat(QImage::Format_RGB32);
}

bool WindowBackground::covers(const QRect& rect) const
{
    // Through a picture's transparency the window's own colour shows.
    return !isNull() && !kept_.hasAlphaChannel() && window_.contains(rect);
}

void WindowBackground::drawExposedPart(QPainter& painter, const QRect& exposed) const
{
    if (!scaledWhenDrawn_) {
        const qreal ratio = kept_.devicePixelRatio();
        painter.drawImage(exposed, kept_, QRectF(QPointF(exposed.topLeft()) * ratio, QSizeF(exposed.size()) * ratio));
        return;
    }
    // The whole picture onto the whole window, clipped: a part of the picture
    // would be sampled only up to its own edges, and show a seam where two
    // exposed rectangles meet. The raster engine computes only the clipped spans.
    painter.save();
    painter.setClipRect(exposed, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(window_, kept_, QRectF(kept_.rect()));
    painter.restore();
}

std::shared_ptr<const WindowBackground> SharedBackgrounds::at(QSize logicalSize, qreal devicePixelRatio)
{
    const std::shared_ptr<const Picture>& picture = form_.window().background();
    // Sizes nobody shows any more are let go.
    std::erase_if(made_, [](const auto& entry) { return entry.second.background.expired(); });
    const Key key{picture.get(), logicalSize.width(), logicalSize.height(), devicePixelRatio};
    if (const auto found = made_.find(key); found != made_.end())
        return found->second.background.lock();
    auto made = std::make_shared<const WindowBackground>(picture.get(), logicalSize, devicePixelRatio);
    made_[key] = {picture, made};
    return made;
}

} // namespace orevin
