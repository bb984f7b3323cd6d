#pragma once
// What --help and --version print.

#include <string>

namespace orevin::launch {

std::string helpText();
// "orevin (Оревин) 1.0.0": the command, the program's name and the release.
std::string versionText();

} // namespace orevin::launch
