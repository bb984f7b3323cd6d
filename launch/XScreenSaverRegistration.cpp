#include "launch/XScreenSaverRegistration.h"

#include "launch/XScreenSaverPrograms.h"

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
    std::string temporary = path.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return std::strerror(errno);
    const bool done = ::fchmod(fd, mode) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    const int writeError = errno;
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
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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

Registration registerInXScreenSaver(const fs::path& home)
{
    Registration result;
    result.file = home / ".xscreensaver";
    std::error_code ignored;
    // A linked file is changed where it lives, and the link stays.
    if (fs::is_symlink(result.file, ignored))
        result.file = fs::weakly_canonical(result.file, ignored);

    struct stat status {};
    const bool exists = ::stat(result.file.c_str(), &status) == 0;
    std::optional<std::string> old;
    if (exists && !(old = readFile(result.file, result.error))) {
        result.error = result.file.string() + ": " + result.error;
        return result;
    }
    const ProgramsEdit edit = addToProgramsList(old ? std::optional<std::string_view>(*old) : std::nullopt);
    if (!edit.changed)
        return result;

    const mode_t mode = exists ? (status.st_mode & 07777) : newFileMode();
    if (old) {
        const fs::path backup = result.file.string() + ".bak";
        if (std::string error = replaceFile(backup, *old, mode); !error.empty()) {
            result.error = backup.string() + ": " + error;
            return result;
        }
        result.backup = backup;
    }
    if (std::string error = replaceFile(result.file, edit.text, mode); !error.empty()) {
        result.error = result.file.string() + ": " + error;
        return result;
    }
    result.added = true;
    return result;
}

} // namespace orevin::launch
