/*
 * Adds the program to the user's XScreenSaver preferences and takes it off again, with the text
 * editing left to the functions on the programs list and the selection. Both public operations
 * read the file into a UserFile first and stop at the first error, which they hand back as text in
 * the result. The selection record is the state the two share: registration writes it before
 * touching the preferences, and unregistration reads it to restore the selection and then deletes
 * it. Preferences, backup and record are all written through replaceFile.
 */
#include "launch/XScreenSaverRegistration.h"

#include "launch/XScreenSaverPrograms.h"
#include "launch/XScreenSaverSelection.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace orevin::launch {

namespace {

namespace fs = std::filesystem;

// An empty file gives an empty string, while nothing means it could not be opened; only then is
// error set.
std::optional<std::string> readFile(const fs::path& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// write may take only part of the text or be interrupted by a signal, so the loop goes on from the
// count already written until all of it is out.
bool writeAll(int fd, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes beside the file and renames over it; answers the reason when it fails.
std::string replaceFile(const fs::path& path, const std::string& text, mode_t mode)
{
    // The temporary file has to be in the same folder, since rename cannot cross file systems.
    // mkstemp puts the real name into this string, and the calls below use it.
    std::string temporary = path.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return std::strerror(errno);
    // The mode is set before any text goes in, and fsync comes before the rename so that the name
    // does not come to point at data not yet on disk.
    const bool done = ::fchmod(fd, mode) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    const int writeError = errno;
    // close stands first so that the descriptor is released even when writing failed. It may
    // overwrite errno, hence the copy taken above.
    if (::close(fd) != 0 || !done || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = done ? errno : writeError;
        ::unlink(temporary.c_str());
        return std::strerror(error);
    }
    return {};
}

// What a plain new file gets under the user's umask.
mode_t newFileMode()
{
    // umask can only be read by setting it, so it is put back at once. A mask of 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The user's file, followed through a link, and its text when there is one.
struct UserFile {
    fs::path path;
    mode_t mode = 0;
    // None when there is no file, which is not an error; empty when the file is empty.
    std::optional<std::string> text;
    std::string error;
};

UserFile readUserFile(const fs::path& home)
{
    UserFile file;
    file.path = home / ".xscreensaver";
    std::error_code ignored;
    // A linked file is changed where it lives, and the link stays.
    if (fs::is_symlink(file.path, ignored))
        file.path = fs::weakly_canonical(file.path, ignored);
    struct stat status {};
    const bool exists = ::stat(file.path.c_str(), &status) == 0;
    file.mode = exists ? (status.st_mode & 07777) : newFileMode();
    if (exists && !(file.text = readFile(file.path, file.error)))
        file.error = file.path.string() + ": " + file.error;
    return file;
}

// The old text to .xscreensaver.bak, then the new one over the file; answers
// the reason when either fails.
std::string rewrite(const UserFile& file, const std::string& text, std::optional<fs::path>& backup)
{
    // With no old text there is nothing to back up. A failed backup ends the work before the file
    // is touched, and a successful one replaces any earlier .bak.
    if (file.text) {
        const fs::path copy = file.path.string() + ".bak";
        if (std::string error = replaceFile(copy, *file.text, file.mode); !error.empty())
            return copy.string() + ": " + error;
        backup = copy;
    }
    if (std::string error = replaceFile(file.path, text, file.mode); !error.empty())
        return file.path.string() + ": " + error;
    return {};
}

std::string keepSelection(const fs::path& selectionFile, const Selection& selection)
{
    std::error_code error;
    fs::create_directories(selectionFile.parent_path(), error);
    if (error)
        return selectionFile.parent_path().string() + ": " + error.message();
    if (std::string failure = replaceFile(selectionFile, selectionRecord(selection), 0600); !failure.empty())
        return selectionFile.string() + ": " + failure;
    return {};
}

std::optional<Selection> keptSelection(const fs::path& selectionFile)
{
    std::string ignored;
    const std::optional<std::string> text = readFile(selectionFile, ignored);
    return text ? parseSelectionRecord(*text) : std::nullopt;
}

// The record goes, and the program's folder with it when nothing else is in it.
void forgetSelection(const fs::path& selectionFile)
{
    std::error_code ignored;
    fs::remove(selectionFile, ignored);
    // fs::remove does not delete a folder that still has something in it; that failure is expected
    // and ignored.
    fs::remove(selectionFile.parent_path(), ignored);
}

// The file once the program is off it: the selection given back, the note gone.
std::string unregisteredText(const ProgramsRemoval& removal, const std::optional<Selection>& before)
{
    return withoutRegistrationNote(withSelectionRestored(removal.text, removal.removedAt, before));
}

// What is left of a file the registration created when nobody changed it
// since: nothing a user would miss.
bool isLeftOfCreatedFile(const std::string& text)
{
    // The comparison text comes from running a fresh registration and its removal in memory, so it
    // follows any change to what a new file contains.
    const ProgramsRemoval removal = removeFromProgramsList(addToProgramsList(std::nullopt).text);
    return text == unregisteredText(removal, selectionIn(std::nullopt));
}

std::string deleteFile(const fs::path& path)
{
    std::error_code error;
    fs::remove(path, error);
    return error ? path.string() + ": " + error.message() : std::string();
}

} // namespace

fs::path homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir)
        return account->pw_dir;
    return ".";
}

fs::path selectionFileIn(const fs::path& home)
{
    // A relative or empty XDG_DATA_HOME is passed over for the default under home.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const fs::path data = dataHome && fs::path(dataHome).is_absolute() ? fs::path(dataHome) : home / ".local/share";
    return data / "orevin" / "xscreensaver-selection";
}

Registration registerInXScreenSaver(const fs::path& home, const fs::path& selectionFile)
{
    Registration result;
    const UserFile file = readUserFile(home);
    result.file = file.path;
    if (!(result.error = file.error).empty())
        return result;
    const std::optional<std::string_view> old = file.text ? std::optional<std::string_view>(*file.text) : std::nullopt;
    const ProgramsEdit edit = addToProgramsList(old);
    // Already on the list: the kept record must stay as it is, because the selection in the file
    // now may be the program itself.
    if (!edit.changed)
        return result;
    // The record is written first, so a changed preferences file has its way back; if the rewrite
    // then fails, the record is dropped again.
    if (!(result.error = keepSelection(selectionFile, selectionIn(old))).empty())
        return result;
    if (!(result.error = rewrite(file, edit.text, result.backup)).empty()) {
        forgetSelection(selectionFile);
        return result;
    }
    result.added = true;
    return result;
}

Unregistration unregisterFromXScreenSaver(const fs::path& home, const fs::path& selectionFile)
{
    Unregistration result;
    const UserFile file = readUserFile(home);
    result.file = file.path;
    if (!(result.error = file.error).empty())
        return result;
    // A missing file is read as empty text, which has no list, so control falls through to
    // dropping the record.
    const ProgramsRemoval removal = removeFromProgramsList(file.text.value_or(""));
    if (!removal.complete) {
        result.error = file.path.string() + ": запись Оревина разбита на несколько строк вместе с другими, "
                                            "уберите её вручную";
        return result;
    }
    if (!removal.removedAt.empty()) {
        // The record is still on disk until the file is dealt with, so a failed attempt can be
        // repeated with the same selection.
        const std::string text = unregisteredText(removal, keptSelection(selectionFile));
        result.deleted = isLeftOfCreatedFile(text);
        result.error = result.deleted ? deleteFile(file.path) : rewrite(file, text, result.backup);
        if (!result.error.empty())
            return result;
        result.removed = true;
    }
    forgetSelection(selectionFile);
    return result;
}

} // namespace orevin::launch
