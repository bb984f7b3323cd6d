#pragma once
// --register-xscreensaver: the program onto the list of the user's ~/.xscreensaver.

#include <filesystem>
#include <optional>
#include <string>

namespace orevin::launch {

struct Registration {
    std::filesystem::path file;
    bool added = false;
    // The file as it was, when there was one to change.
    std::optional<std::filesystem::path> backup;
    // Set when the file could not be read or written; nothing was changed then.
    std::string error;
};

// Edits home/.xscreensaver (or the file it links to) in place: the old file is
// copied to .xscreensaver.bak, the new text written beside it and renamed over
// it, so a reader never sees half a file. The file keeps its permissions.
Registration registerInXScreenSaver(const std::filesystem::path& home);

// $HOME, or the home folder of the user's account when it is unset.
std::filesystem::path homeFolder();

} // namespace orevin::launch
