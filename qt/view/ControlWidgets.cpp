/*
 * Shows each model image as a label widget and turns Qt's mouse events into signals. Model changes
 * arrive through refresh, which is told only what kind of change it was and reads the current
 * value from the image. Mouse positions go out in twips, the reverse of pixelRect's conversion.
 */
#include "qt/view/ControlWidgets.h"

#include "qt/system/Twips.h"
#include "qt/view/InputCodes.h"

#include <QMouseEvent>

#include <cmath>

namespace orevin {

namespace {

// A left release outside the widget is no click, so moving off the image before letting go cancels
// it.
bool isClick(QWidget* widget, QMouseEvent* event)
{
    return event->button() == Qt::LeftButton && widget->rect().contains(event->position().toPoint());
}

} // namespace

QRect pixelRect(const Rect& twips)
{
    // Sizes round up, so an auto-sized text is never clipped by a fraction of a pixel.
    const int left = static_cast<int>(std::lround(twips.left / twipsPerPixel));
    const int top = static_cast<int>(std::lround(twips.top / twipsPerPixel));
    // The small allowance absorbs floating-point error: 20.0000001 pixels stays 20, while 20.1
    // becomes 21.
    const int width = static_cast<int>(std::ceil(twips.width / twipsPerPixel - 1e-6));
    const int height = static_cast<int>(std::ceil(twips.height / twipsPerPixel - 1e-6));
    return QRect(left, top, width, height);
}

ImageWidget::ImageWidget(Image& image, const QPixmap& picture, QWidget* parent) : QLabel(parent), image_(image)
{
    setPixmap(picture);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setObjectName(QString::fromStdString(image.name()));
    if (image.border()) {
        // The single-line 3-D frame of two pixels on each side.
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    }
    refresh(Change::Tooltip);
    refresh(Change::Geometry);
}

void ImageWidget::refresh(Change change)
{
    switch (change) {
    case Change::Tooltip:
        setToolTip(QString::fromStdString(image_.tooltip()));
        break;
    case Change::Geometry:
        setGeometry(pixelRect(image_.rect()));
        break;
    case Change::Visibility:
        setVisible(image_.visible());
        break;
    case Change::ZOrder:
        image_.zOrder() > 0 ? raise() : lower();
        break;
    default:
        break;
    }
}

void ImageWidget::mousePressEvent(QMouseEvent* event)
{
    // Accepted, so that Qt does not hand the press on to the parent widget.
    event->accept();
    const QPointF at = event->position();
    emit pressed(buttonCode(event->button()), shiftState(event->modifiers()),
                 static_cast<float>(at.x() * twipsPerPixel), static_cast<float>(at.y() * twipsPerPixel));
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (isClick(this, event))
        emit clicked();
}

// Qt sends press, release, double-click, release. The second press arrives only here, so pressed
// is not emitted for it, but its release can still emit clicked again.
void ImageWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

} // namespace orevin
