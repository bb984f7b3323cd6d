#pragma once
// Start-up checks: the installation folder and the screensaver switches.

#include <string>
#include <string_view>

namespace orevin {

class Form;

inline constexpr const char* installationFolder = "C:\\Program Files\\Варлон\\Оревин";

// True when the path names an existing entry; never fails. path is not changed.
bool nasDirExists(Form& form, std::string& path);

// The screensaver switches: "/c" shows its message and ends, "/p" ends at once.
void CheckCommandLine(Form& form);
// Whether CheckCommandLine lets the calendar go on with these arguments.
bool commandLineShowsCalendar(std::string_view commandLine);

// Step 1 of the load: the warning and the end when the folder is missing.
// Answers whether start-up may go on.
bool passesInstallationCheck(Form& form);

} // namespace orevin
