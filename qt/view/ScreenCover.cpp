#include "qt/view/ScreenCover.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRectF>
#include <QRegion>
#include <QScreen>
#include <QWindow>

#include <utility>

namespace orevin {

namespace {

QRegion inDevicePixels(const QRegion& logical, qreal ratio)
{
    QRegion device;
    for (const QRect& rect : logical)
        device += QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toAlignedRect();
    return device;
}

} // namespace

ScreenCover::ScreenCover(Form& form, QScreen* screen, bool bypassWindowManager,
                         std::shared_ptr<SharedBackgrounds> backgrounds)
    : InputWindow(form, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), backgrounds_(std::move(backgrounds))
{
    setWindowTitle(QStringLiteral("Оревин"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowFlag(Qt::X11BypassWindowManagerHint, bypassWindowManager);
    place(screen);
}

void ScreenCover::place(QScreen* screen)
{
    // A Wayland compositor places a full-screen window on the output of its
    // screen, not by its position.
    setScreen(screen);
    setGeometry(screen->geometry());
}

void ScreenCover::drawWith(std::function<void(const QRegion& exposed)> drawExposed)
{
    drawExposed_ = std::move(drawExposed);
    picture_.reset();
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
}

QPaintEngine* ScreenCover::paintEngine() const
{
    return drawExposed_ ? nullptr : QWidget::paintEngine();
}

void ScreenCover::showEvent(QShowEvent*)
{
    // Qt 6.4's Wayland backing store will not commit a buffer it has
    // committed before, so a compositor's configure that keeps the size goes
    // unanswered and sway never shows the cover; a fresh paint answers it.
    // The first expose after a show Qt paints itself.
    exposedSinceShown_ = false;
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        windowHandle()->installEventFilter(this);
}

bool ScreenCover::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && std::exchange(exposedSinceShown_, true))
        update();
    return QWidget::eventFilter(watched, event);
}

void ScreenCover::resizeEvent(QResizeEvent*)
{
    if (!drawExposed_)
        picture_ = backgrounds_->at(size(), devicePixelRatioF());
}

void ScreenCover::paintEvent(QPaintEvent* event)
{
    if (drawExposed_) {
        drawExposed_(inDevicePixels(event->region(), devicePixelRatioF()));
        return;
    }
    QPainter painter(this);
    if (!picture_ || picture_->isNull())
        painter.fillRect(event->rect(), Qt::black);
    else
        picture_->drawExposedPart(painter, event->rect());
}

} // namespace orevin
