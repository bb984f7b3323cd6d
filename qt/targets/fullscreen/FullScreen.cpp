#include "qt/targets/fullscreen/FullScreen.h"

#include "qt/targets/fullscreen/ScreenCovers.h"
#include "qt/view/FormView.h"

#include <QGuiApplication>
#include <QScreen>

namespace orevin {

FullScreen::FullScreen() = default;
FullScreen::~FullScreen() = default;

std::optional<std::string> FullScreen::prepare(Form& form, FormView& view)
{
    view_ = &view;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        view.setScreenOrigin(primary->geometry().topLeft());
    covers_ = std::make_unique<ScreenCovers>(form);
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
    view_->start();
    covers_->show();
}

} // namespace orevin
