#include "qt/BackgroundPixmap.h"

#include "qt/QtServices.h"

#include <QPainter>

namespace orevin {

QPixmap backgroundPixmap(const Picture* picture, QSize logicalSize, qreal devicePixelRatio)
{
    const auto* decoded = dynamic_cast<const QtPicture*>(picture);
    const QImage copy = decoded ? decoded->screenCopy(logicalSize * devicePixelRatio) : QImage();
    if (copy.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(copy);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

void drawExposedPart(QPainter& painter, const QRect& exposed, const QPixmap& pixmap)
{
    const qreal ratio = pixmap.devicePixelRatio();
    painter.drawPixmap(exposed, pixmap, QRectF(QPointF(exposed.topLeft()) * ratio, QSizeF(exposed.size()) * ratio));
}

} // namespace orevin
