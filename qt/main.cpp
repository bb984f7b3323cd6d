// Оревин: a full-screen wall calendar of the current year.

#include "launch/BeforeDisplay.h"
#include "launch/DrawingTarget.h"
#include "handlers/FormEvents.h"
#include "handlers/Startup.h"
#include "form/Form.h"
#include "qt/DisplayStart.h"
#include "qt/FormView.h"
#include "qt/QtServices.h"
#include "qt/Signals.h"
#include "qt/Stage.h"
#include "qt/StateDump.h"
#include "qt/TitleEncoding.h"
#include "qt/WarmUp.h"

#include <QApplication>

#include <csignal>
#include <iostream>

int main(int argc, char* argv[])
{
    // First of all: a signal that comes while the program starts is kept for
    // the handlers below instead of killing it halfway.
    orevin::holdTerminationSignals();
    // Help, version and the XScreenSaver registration need no display; without one nothing starts.
    if (const std::optional<int> exitCode = orevin::launch::handleBeforeDisplay(argc, argv, std::cout, std::cerr))
        return *exitCode;
    orevin::warmUpForLoad(argc, argv);
    orevin::reportDisplayFailureBriefly();
    QApplication app(argc, argv);
    orevin::encodeWindowTitlesFromUtf8();
    orevin::displayStarted();
    QApplication::setApplicationName(QStringLiteral("orevin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Оревин"));

    orevin::QtServices services;
    orevin::Form form(services);
    orevin::FormView view(form);
    // The whole screen, or the window XScreenSaver (or --window-id) names.
    orevin::Stage stage(form, view, services);
    const orevin::launch::DrawingTarget target = orevin::launch::drawingTargetOf(argc, argv);
    if (const auto problem = stage.prepare(target.hostWindow, target.byXScreenSaver)) {
        std::cerr << *problem << '\n';
        return 2;
    }
    // Also while a message box of the start waits for its OK.
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        orevin::onSignal(&view, signal, [&form, &stage, signal] {
            orevin::Form_Unload(form);
            stage.endedBySignal(signal);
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
    stage.show();
    return QApplication::exec();
}
