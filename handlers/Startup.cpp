#include "handlers/Startup.h"

#include "form/Form.h"

#include <algorithm>
#include <cctype>

namespace orevin {

namespace {

constexpr int errPathNotFound = 76;

std::string trimmedUpper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto notBlank = [](unsigned char c) { return c != ' '; };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notBlank));
    text.erase(std::find_if(text.rbegin(), text.rend(), notBlank).base(), text.end());
    return text;
}

} // namespace

bool nasDirExists(Form& form, std::string& path)
{
    const ListResult found = listFirstMatch(path, ListFilter::FilesAndDirectories, form.ports().files.pathRoots());
    return !found.firstName.empty() && found.error != errPathNotFound;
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
        "Гром и молния!\nВы не загрузили на борт программу!\r\nСначала установите программу!",
        MB_ICONWARNING | MB_OK, "Календарь \"Оревин\"");
    form.end();
    return false;
}

} // namespace orevin
