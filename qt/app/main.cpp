// Оревин: a full-screen wall calendar of the current year.

#include "form/Form.h"
#include "handlers/FormEvents.h"
#include "handlers/HandlerState.h"
#include "handlers/Startup.h"
#include "launch/BeforeDisplay.h"
#include "launch/OpenFileLimit.h"
#include "qt/app/DisplayStart.h"
#include "qt/app/Signals.h"
#include "qt/app/StateDump.h"
#include "qt/app/TargetChoice.h"
#include "qt/app/TitleEncoding.h"
#include "qt/app/WarmUp.h"
#include "qt/system/QtServices.h"
#include "qt/view/FormView.h"

#include <QApplication>
#include <QThread>
#include <QThreadPool>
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
    QObject::connect(&view, &orevin::FormView::firstPainted, &view, [&view, &services] {
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): Qt frees the timer's slot once it has run
        QTimer::singleShot(300ms, &view, [&services] { services.windowDrawn(); });
    });
    QTimer::singleShot(1s, &view, [&services] { services.windowDrawn(); });
}

// The calendar from its target to the end of its event loop; what it made
// is gone when this returns, Qt itself still there.
int runCalendar(const orevin::launch::Start& start, const std::string& switches, bool music)
{
    // The whole screen, or the window XScreenSaver (or --window-id) names.
    const std::unique_ptr<orevin::DrawingTarget> target = orevin::drawingTargetFor(start.target);
    orevin::QtServices services(*target, target->copyLock(), switches, music);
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
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    // The soft open-file limit as high as the hard one allows, before
    // anything opens a file; under a small hard limit Qt's pool keeps to the
    // threads it leaves room for.
    const std::uint64_t openFileLimit = orevin::launch::raiseOpenFileLimit();
    // A stderr or stdout that nobody reads (`orevin 2>&1 | true`) must never end the calendar.
    std::signal(SIGPIPE, SIG_IGN);
    // First of all: a signal that comes while the program starts is kept for
    // the handlers below instead of killing it halfway.
    orevin::holdTerminationSignals();
    // Help, version and the XScreenSaver registration need no display; without one nothing starts.
    const orevin::launch::Start start = orevin::launch::handleBeforeDisplay(argc, argv, std::cout, std::cerr);
    if (start.exitCode)
        return *start.exitCode;
    if (!orevin::launch::roomToStart(openFileLimit)) {
        std::cerr << "orevin: слишком мало свободных дескрипторов файлов (ulimit -n " << openFileLimit
                  << "), календарь показать негде\n";
        return 1;
    }
    // Before the warm-up's thread exists: setenv is no safe neighbour to getenv.
    if (start.qtPlatform)
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*start.qtPlatform));
    if (start.sessionBus)
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray::fromStdString(*start.sessionBus));
    const std::string switches = orevin::launch::screensaverSwitches(start.line);
    orevin::warmUpForLoad(switches);
    orevin::reportDisplayFailureBriefly();
    QThreadPool::globalInstance()->setMaxThreadCount(
        orevin::launch::poolThreadsUnder(openFileLimit, QThread::idealThreadCount()));
    QApplication app(argc, argv);
    orevin::encodeWindowTitlesFromUtf8();
    orevin::displayStarted();
    QApplication::setApplicationName(QStringLiteral("orevin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Оревин"));

    const int code = runCalendar(start, switches, start.line.music && orevin::launch::musicFitsUnder(openFileLimit));
    // The calendar's windows are gone and its locks given back. Qt's own end
    // joins its threads, and on Wayland its event thread can wait for ever on
    // a compositor that no longer answers it: nothing is left to save, so the
    // process ends here rather than in Qt's destructors.
    std::cout.flush();
    std::fflush(nullptr);
    std::_Exit(code);
}
