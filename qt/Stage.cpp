#include "qt/Stage.h"

#include "qt/FormView.h"
#include "qt/HostedCalendar.h"
#include "qt/QtServices.h"
#include "qt/ScreenCovers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <csignal>

namespace orevin {

using namespace std::chrono_literals;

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
    // The music starts a moment after the first picture, or a second after
    // showing should none come: opening the audio device and loading the
    // soundfont take a core for a tenth of a second, which on a small machine
    // held back the picture and the fill's first frames.
    view_.whenFirstPainted([this] { QTimer::singleShot(300ms, &view_, [this] { services_.windowDrawn(); }); });
    QTimer::singleShot(1s, &view_, [this] { services_.windowDrawn(); });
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
