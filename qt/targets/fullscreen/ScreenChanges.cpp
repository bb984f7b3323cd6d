/*
 * Gathers Qt's screen signals into one `settled`. Each signal restarts the single-shot timer, so
 * `settled` comes 100 ms after the last of them, not the first. Screens present at the start and
 * those added later are both watched for geometry changes.
 */
#include "qt/targets/fullscreen/ScreenChanges.h"

#include <QGuiApplication>
#include <QScreen>

#include <chrono>

namespace orevin {

using namespace std::chrono_literals;

ScreenChanges::ScreenChanges(QObject* parent) : QObject(parent)
{
    // Long enough for the events of one xrandr call, short beside a person's notice.
    burst_.setSingleShot(true);
    burst_.setInterval(100ms);
    connect(&burst_, &QTimer::timeout, this, &ScreenChanges::settled);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, &burst_, qOverload<>(&QTimer::start));
    connect(qGuiApp, &QGuiApplication::screenRemoved, &burst_, qOverload<>(&QTimer::start));
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watch(screen);
        burst_.start();
    });
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
}

// Qt drops the connection when the screen is destroyed.
void ScreenChanges::watch(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, &burst_, qOverload<>(&QTimer::start));
}

} // namespace orevin
