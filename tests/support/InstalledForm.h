#pragma once
// A window model over the stand-in system, with a private current directory
// and drive C in which the program is installed.

#include "support/StandInForm.h"
#include "support/TempFolder.h"

namespace orevin::testing {

struct InstalledForm : StandInForm {
    InstalledForm()
    {
        services.roots = {temp.path() / "cwd", temp.path() / "drive_c"};
        std::filesystem::create_directories(services.roots.currentDir);
        std::filesystem::create_directories(installationFolder());
    }

    std::filesystem::path installationFolder() const
    {
        return temp.path() / "drive_c" / "Program Files" / "Варлон" / "Оревин";
    }

    TempFolder temp;
};

} // namespace orevin::testing
