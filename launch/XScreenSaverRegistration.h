#pragma once
// --register-xscreensaver and --unregister-xscreensaver: the program onto
// the list of the user's ~/.xscreensaver, and off it again.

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
// What XScreenSaver showed until then goes to selectionFile, for the way back.
Registration registerInXScreenSaver(const std::filesystem::path& home, const std::filesystem::path& selectionFile);

struct Unregistration {
    std::filesystem::path file;
    bool removed = false;
    // The file held nothing but what the registration wrote, and is gone.
    bool deleted = false;
    std::optional<std::filesystem::path> backup;
    // Set when the file could not be read or written; nothing was changed then.
    std::string error;
};

// Takes the program off the list of home/.xscreensaver the same way, every
// other line kept but the note that the registration wrote the file, and
// gives XScreenSaver back the selection kept in selectionFile when the
// program was the one selected; the record goes, and its folder when it is
// empty. A file the registration created and nobody changed since is deleted,
// as it would be without the program. Without the program on the list (or
// without a file) nothing changes.
Unregistration unregisterFromXScreenSaver(const std::filesystem::path& home,
                                          const std::filesystem::path& selectionFile);

// $HOME, or the home folder of the user's account when it is unset.
std::filesystem::path homeFolder();

// Where the registration keeps the selection: the program's private folder,
// $XDG_DATA_HOME/orevin or home/.local/share/orevin.
std::filesystem::path selectionFileIn(const std::filesystem::path& home);

} // namespace orevin::launch
