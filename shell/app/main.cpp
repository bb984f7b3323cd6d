// Оревин: a full-screen wall calendar of the current year.

#include "platform/qt/QtServices.h"
#include "platform/qt/TerminationSignals.h"
#include "shell/FormEvents.h"
#include "shell/Startup.h"
#include "shell/model/Form.h"
#include "shell/view/FormView.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orevin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Оревин"));

    orevin::QtServices services;
    orevin::Form form(services);
    orevin::FormView view(form);

    // A screensaver may be started for its settings or a preview pane: both end here.
    orevin::CheckCommandLine(form);
    if (form.ended())
        return 0;
    orevin::Form_Load(form);
    if (form.ended())
        return 0;

    orevin::onTerminationSignals(&view, [&form] { orevin::Form_Unload(form); });
    view.start();
    return QApplication::exec();
}
