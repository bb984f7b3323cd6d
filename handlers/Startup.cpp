/*
 * Decides at start-up whether the calendar may run, from the installation folder and from the
 * screensaver switches. A refusal calls form.end(), after a message where there is one;
 * commandLineShowsCalendar repeats the verdict of CheckCommandLine without a form, so the two must
 * change together.
 */
#include "handlers/Startup.h"

#include "form/Form.h"
#include "handlers/Blanks.h"

#include <cctype>

namespace orevin {

namespace {

std::string trimmedUpper(std::string_view text)
{
    std::string result = trimBlanks(text);
    // toupper is undefined for negative values, which bytes of non-ASCII text have where char is
    // signed.
    for (char& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

} // namespace

bool nasDirExists(Form& form, std::string& path)
{
    const ListResult found = listFirstMatch(path, ListFilter::FilesAndDirectories, form.ports().files.pathRoots());
    return !found.firstName.empty() && found.error != errPathNotFound;
}

bool commandLineShowsCalendar(std::string_view commandLine)
{
    const std::string switches = trimmedUpper(commandLine);
    // /p is tested as a prefix because a window number may follow: "/p 123" becomes "/P 123" and
    // answers false.
    return switches != "/C" && switches.rfind("/P", 0) != 0;
}

void CheckCommandLine(Form& form)
{
    const std::string switches = trimmedUpper(form.ports().process.commandLine());
    if (switches.empty() || switches == "/S")
        return;
    if (switches == "/C") {
        form.ports().dialogs.messageBox("Конфигурации не требуется!", MB_OK, "");
        form.end();
        return;
    }
    if (switches.rfind("/P", 0) == 0)
        form.end();
}

bool passesInstallationCheck(Form& form)
{
    std::string folder = installationFolder;
    if (nasDirExists(form, folder))
        return true;
    form.ports().dialogs.messageBox(
        "Гром и молния!\nВы не загрузили на борт программу!\r\nСначала установите программу!", MB_ICONWARNING | MB_OK,
        "Календарь \"Оревин\"");
    form.end();
    return false;
}

} // namespace orevin
