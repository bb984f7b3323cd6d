#include "qt/targets/fullscreen/ScreenCovers.h"

#include "form/Form.h"
#include "qt/view/WindowInput.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace orevin {

ScreenCover::ScreenCover(Form& form, QScreen* screen)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), form_(form)
{
    setWindowTitle(QStringLiteral("Оревин"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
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

ScreenCovers::ScreenCovers(Form& form) : form_(form) {}

ScreenCovers::~ScreenCovers() = default;

void ScreenCovers::show()
{
    for (QScreen* screen : QGuiApplication::screens())
        cover(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) { cover(screen); });
    // Qt would move a cover from a monitor that is gone onto the calendar.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this](QScreen* screen) { covers_.erase(screen); });
}

void ScreenCovers::cover(QScreen* screen)
{
    if (screen == QGuiApplication::primaryScreen() || covers_.count(screen))
        return;
    auto cover = std::make_unique<ScreenCover>(form_, screen);
    cover->showFullScreen();
    covers_[screen] = std::move(cover);
}

} // namespace orevin
