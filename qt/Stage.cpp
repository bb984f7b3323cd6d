#include "qt/Stage.h"

#include "qt/FormView.h"
#include "qt/HostedCalendar.h"
#include "qt/ScreenCovers.h"

#include <QGuiApplication>
#include <QScreen>

#include <csignal>

namespace orevin {

Stage::Stage(Form& form, FormView& view, QtServices& services) : form_(form), view_(view), services_(services) {}

Stage::~Stage() = default;

std::optional<std::string> Stage::prepare(std::optional<std::uint32_t> hostWindow, bool byXScreenSaver)
{
    if (!hostWindow) {
        if (const QScreen* primary = QGuiApplication::primaryScreen())
            view_.setScreenOrigin(primary->geometry().topLeft());
        covers_ = std::make_unique<ScreenCovers>(form_);
        return std::nullopt;
    }
    const QString id = QStringLiteral("0x%1").arg(*hostWindow, 0, 16);
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return "orevin: рисовать в окне " + id.toStdString() + " можно только в X11 (платформа Qt xcb)";
    std::unique_ptr<HostWindow> host = HostWindow::open(*hostWindow);
    if (!host)
        return "orevin: окна X11 " + id.toStdString() + " нет, календарь показать негде";
    hosted_ = std::make_unique<HostedCalendar>(form_, view_, services_, std::move(host));
    byXScreenSaver_ = byXScreenSaver;
    return std::nullopt;
}

void Stage::show()
{
    if (hosted_) {
        hosted_->show();
        return;
    }
    view_.start();
    covers_->show();
}

void Stage::endedBySignal(int signal)
{
    if (!byXScreenSaver_)
        return;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace orevin
