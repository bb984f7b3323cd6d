#include "qt/targets/fullscreen/FullScreen.h"

#include "qt/targets/MonitorCovers.h"
#include "qt/targets/X11Connection.h"
#include "qt/targets/fullscreen/InputGrab.h"
#include "qt/targets/fullscreen/ScreenChanges.h"
#include "qt/targets/fullscreen/X11Stacking.h"
#include "qt/view/FormView.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace orevin {

FullScreen::FullScreen() = default;
FullScreen::~FullScreen() = default;

std::optional<std::string> FullScreen::prepare(Form& form, FormView& view)
{
    view_ = &view;
    // On X11 the windows are placed and stacked by the program itself, the
    // same under every window manager (X11Stacking.h).
    const bool bypassWindowManager = x11Connection() != nullptr;
    view.setWindowFlag(Qt::X11BypassWindowManagerHint, bypassWindowManager);
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        view.setScreenOrigin(primary->geometry().topLeft());
    covers_ = new MonitorCovers(form, view.backgrounds(), bypassWindowManager, this);
    return std::nullopt;
}

QSize FullScreen::layoutSize() const
{
    // With several monitors the calendar is on the primary one.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

void FullScreen::show()
{
    laidOut_ = layoutSize();
    view_->start();
    covers_->follow(QGuiApplication::primaryScreen());
    stacking_ = new X11Stacking(this);
    keepAbove();
    // A window manager gives no focus to a window it does not manage.
    view_->activateWindow();
    grab_ = new InputGrab(*view_, this);
    // The desktop gets its keyboard back as soon as the calendar ends.
    connect(qApp, &QCoreApplication::aboutToQuit, grab_, &InputGrab::release);
    connect(new ScreenChanges(this), &ScreenChanges::settled, this, &FullScreen::followScreens);
}

void FullScreen::followScreens()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary || !view_)
        return;
    view_->setScreenOrigin(primary->geometry().topLeft());
    if (layoutSize() != laidOut_) {
        laidOut_ = layoutSize();
        emit layoutSizeChanged();
    }
    covers_->follow(primary);
    keepAbove();
}

void FullScreen::keepAbove()
{
    std::vector<QWidget*> bottomToTop = covers_->windows();
    bottomToTop.push_back(view_);
    stacking_->keepOnTop(bottomToTop);
}

} // namespace orevin
