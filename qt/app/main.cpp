// Оревин: a full-screen wall calendar of the current year.

#include "form/Form.h"
#include "handlers/FormEvents.h"
#include "handlers/HandlerState.h"
#include "handlers/Startup.h"
#include "launch/BeforeDisplay.h"
#include "qt/app/DisplayStart.h"
#include "qt/app/Signals.h"
#include "qt/app/StateDump.h"
#include "qt/app/TargetChoice.h"
#include "qt/app/TitleEncoding.h"
#include "qt/app/WarmUp.h"
#include "qt/system/QtServices.h"
#include "qt/view/FormView.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

using namespace std::chrono_literals;

// The music starts a moment after the first picture, or a second after
// showing should none come: opening the audio device and loading the
// soundfont take a core for a tenth of a second, which on a small machine
// held back the picture and the fill's first frames.
void startMusicAfterFirstPicture(orevin::FormView& view, orevin::QtServices& services)
{
    QObject::connect(&view, &orevin::FormView::firstPainted, &view,
                     [&view, &services] { QTimer::singleShot(300ms, &view, [&services] { services.windowDrawn(); }); });
    QTimer::singleShot(1s, &view, [&services] { services.windowDrawn(); });
}

} // namespace

int main(int argc, char* argv[])
{
    // A stderr or stdout that nobody reads (`orevin 2>&1 | true`) must never end the calendar.
    std::signal(SIGPIPE, SIG_IGN);
    // First of all: a signal that comes while the program starts is kept for
    // the handlers below instead of killing it halfway.
    orevin::holdTerminationSignals();
    // Help, version and the XScreenSaver registration need no display; without one nothing starts.
    const orevin::launch::Start start = orevin::launch::handleBeforeDisplay(argc, argv, std::cout, std::cerr);
    if (start.exitCode)
        return *start.exitCode;
    // Before the warm-up's thread exists: setenv is no safe neighbour to getenv.
    if (start.qtPlatform)
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*start.qtPlatform));
    const std::string switches = orevin::launch::screensaverSwitches(start.line);
    orevin::warmUpForLoad(switches);
    orevin::reportDisplayFailureBriefly();
    QApplication app(argc, argv);
    orevin::encodeWindowTitlesFromUtf8();
    orevin::displayStarted();
    QApplication::setApplicationName(QStringLiteral("orevin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Оревин"));

    // The whole screen, or the window XScreenSaver (or --window-id) names.
    const std::unique_ptr<orevin::DrawingTarget> target = orevin::drawingTargetFor(start.target);
    orevin::QtServices services(*target, target->copyLock(), switches, start.line.music);
    orevin::HandlerState handlerState;
    orevin::Form form(services, handlerState);
    orevin::FormView view(form);
    if (const auto problem = target->prepare(form, view)) {
        std::cerr << *problem << '\n';
        return 2;
    }
    if (!target->inputEnds())
        view.keepRunningOnInput();
    QObject::connect(target.get(), &orevin::DrawingTarget::layoutSizeChanged, &view,
                     [&form] { orevin::Form_Resize(form); });
    QObject::connect(target.get(), &orevin::DrawingTarget::gone, &view, [&form] { orevin::Form_Unload(form); });
    // Also while a message box of the start waits for its OK.
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        orevin::onSignal(&view, signal, [&form, &target, signal] {
            orevin::Form_Unload(form);
            target->endedBySignal(signal);
        });

    // A screensaver may be started for its settings or a preview pane: both end here.
    orevin::CheckCommandLine(form);
    if (form.ended())
        return 0;
    orevin::Form_Load(form);
    if (form.ended())
        return 0;
    // One that came while the load ran ends the program before the window shows.
    if (orevin::terminationRequested()) {
        orevin::Form_Unload(form);
        return 0;
    }
    // For the end-to-end tests: what the window shows, on request.
    const QString stateFile = qEnvironmentVariable("OREVIN_STATE_FILE");
    if (!stateFile.isEmpty())
        orevin::onSignal(&view, SIGUSR1, [&form, &view, stateFile] { orevin::writeStateDump(form, view, stateFile); });
    startMusicAfterFirstPicture(view, services);
    target->show();
    const int code = QApplication::exec();
    // The locks are released and the window is to go at once. The audio side
    // may be stuck for ever in a device or a sound server, holding locks of
    // its own: nothing of it is waited for or torn down.
    if (services.musicStarted()) {
        std::cout.flush();
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
