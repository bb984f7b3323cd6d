#include "qt/view/ScreenCover.h"

#include "form/Form.h"
#include "qt/view/WindowInput.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace orevin {

ScreenCover::ScreenCover(Form& form, QScreen* screen, bool bypassWindowManager)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), form_(form)
{
    setWindowTitle(QStringLiteral("Оревин"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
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

void ScreenCover::resizeEvent(QResizeEvent*)
{
    picture_ = WindowBackground(form_.window().background().get(), size(), devicePixelRatioF());
}

void ScreenCover::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (picture_.isNull())
        painter.fillRect(event->rect(), Qt::black);
    else
        picture_.drawExposedPart(painter, event->rect());
}

void ScreenCover::mouseReleaseEvent(QMouseEvent* event)
{
    deliverButtonUp(form_, *this, event, true);
}

void ScreenCover::keyPressEvent(QKeyEvent* event)
{
    deliverKeyDown(form_, event, true);
}

void ScreenCover::keyReleaseEvent(QKeyEvent* event)
{
    deliverKeyUp(form_, event);
}

void ScreenCover::closeEvent(QCloseEvent* event)
{
    deliverClose(form_, event);
}

} // namespace orevin
