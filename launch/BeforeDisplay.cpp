/*
 * Settles, before Qt starts, whether the run ends here and with which exit code, or goes on to the
 * calendar. The arguments and environment are read into one Start: first the target, then the
 * platform that suits it, then the display check for that platform. Forced platform and bus values
 * are only recorded in the Start, for the caller to apply.
 */
#include "launch/BeforeDisplay.h"

#include "launch/DisplayCheck.h"
#include "launch/QtPlatform.h"
#include "launch/SessionBus.h"
#include "launch/UsageText.h"
#include "launch/XScreenSaverRegistration.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace orevin::launch {

namespace {

// For a refused command line or an unusable target window; failures in carrying out a valid
// request end with 1.
constexpr int exitUsage = 2;

int failedToChangeList(std::ostream& err, const std::string& error)
{
    err << "orevin: не удалось изменить список заставок XScreenSaver: " << error << '\n';
    return 1;
}

// The error is looked at first, since the other fields only matter after a success. An entry
// already present also ends with 0, so registering twice is no failure.
int registerProgram(std::ostream& out, std::ostream& err)
{
    const Registration registration = registerInXScreenSaver(homeFolder(), selectionFileIn(homeFolder()));
    if (!registration.error.empty())
        return failedToChangeList(err, registration.error);
    if (!registration.added) {
        out << "Оревин уже есть в списке заставок XScreenSaver: " << registration.file.string() << '\n';
        return 0;
    }
    out << "Оревин добавлен в список заставок XScreenSaver: " << registration.file.string() << '\n';
    if (registration.backup)
        out << "Прежний файл сохранён как " << registration.backup->string() << '\n';
    else
        out << "Файл создан заново, Оревин в нём выбран заставкой.\n";
    return 0;
}

int unregisterProgram(std::ostream& out, std::ostream& err)
{
    const Unregistration unregistration = unregisterFromXScreenSaver(homeFolder(), selectionFileIn(homeFolder()));
    if (!unregistration.error.empty())
        return failedToChangeList(err, unregistration.error);
    if (!unregistration.removed) {
        out << "Оревина нет в списке заставок XScreenSaver: " << unregistration.file.string() << '\n';
        return 0;
    }
    out << "Оревин убран из списка заставок XScreenSaver: " << unregistration.file.string() << '\n';
    // Deletion and backup are reported independently, so both lines can appear for one run.
    if (unregistration.deleted)
        out << "В файле не было ничего, кроме записи Оревина, и он удалён.\n";
    if (unregistration.backup)
        out << "Прежний файл сохранён как " << unregistration.backup->string() << '\n';
    return 0;
}

// The order decides what a run needs: help, version and registration return before the target and
// display are judged, so they work without a display or with a bad XSCREENSAVER_WINDOW. An empty
// result means the calendar may start.
std::optional<int> exitBeforeDisplay(const CommandLine& line, const TargetChoice& choice,
                                     const DisplayEnvironment& environment, std::ostream& out, std::ostream& err)
{
    switch (line.action) {
    case Action::ShowHelp:
        out << helpText();
        return 0;
    case Action::ShowVersion:
        out << versionText();
        return 0;
    case Action::RegisterXScreenSaver:
        return registerProgram(out, err);
    case Action::UnregisterXScreenSaver:
        return unregisterProgram(out, err);
    case Action::Refuse:
        err << "orevin: " << line.problem << " (справка: orevin --help)\n";
        return exitUsage;
    case Action::ShowCalendar:
        break;
    }
    if (!choice.problem.empty()) {
        err << "orevin: " << choice.problem << '\n';
        return exitUsage;
    }
    if (const std::optional<std::string> problem = displayProblem(line, environment)) {
        err << *problem << '\n';
        return 1;
    }
    return std::nullopt;
}

} // namespace

Start handleBeforeDisplay(int argc, const char* const argv[], std::ostream& out, std::ostream& err)
{
    // Skips the program name; with argc 0 both ends are argv, giving an empty list instead of a
    // range that starts past its end.
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    Start start{parseCommandLine(arguments), WholeScreen{}, std::nullopt, std::nullopt, std::nullopt};
    const TargetChoice choice = targetRequest(start.line, std::getenv("XSCREENSAVER_WINDOW"));
    start.target = choice.target;
    // These pointers are null for unset variables and point into the process environment, so they
    // must be used before it is changed.
    DisplayEnvironment environment{std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                                   std::getenv("WAYLAND_DISPLAY")};
    // For example, --window-id with WAYLAND_DISPLAY set but neither DISPLAY nor a Qt option given:
    // xcb is chosen here, the check then misses an X11 display, and the run ends with 1.
    start.qtPlatform = platformToForce(start.line, start.target, environment);
    // The check is of the display that the platform Qt will start on opens.
    if (start.qtPlatform)
        environment.qpaPlatform = start.qtPlatform->c_str();
    start.sessionBus = sessionBusToForce(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"));
    // Has to come last: environment may now borrow its platform text from start.qtPlatform, which
    // must stay unchanged until this call returns.
    start.exitCode = exitBeforeDisplay(start.line, choice, environment, out, err);
    return start;
}

} // namespace orevin::launch
