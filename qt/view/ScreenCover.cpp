#include "qt/view/ScreenCover.h"

#include "form/Form.h"
#include "qt/view/WindowInput.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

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

void ScreenCover::showEvent(QShowEvent*)
{
    // Qt 6.4's Wayland backing store will not commit a buffer it has
    // committed before, so a compositor's configure that keeps the size goes
    // unanswered and sway never shows the cover; a fresh paint answers it.
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        windowHandle()->installEventFilter(this);
}

bool ScreenCover::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose)
        update();
    return QWidget::eventFilter(watched, event);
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
