#include "platform/InstanceLock.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orevin {

namespace fs = std::filesystem;

namespace {

constexpr mode_t ownerOnlyFolder = 0700;
constexpr mode_t ownerOnlyFile = 0600;

std::optional<fs::path> absolutePath(const char* value)
{
    if (!value || !*value || value[0] != '/')
        return std::nullopt;
    return fs::path(value);
}

// The folder exists as a real folder of this user, kept to the user alone.
bool preparePrivateFolder(const fs::path& folder)
{
    std::error_code ec;
    fs::create_directories(folder.parent_path(), ec);
    if (::mkdir(folder.c_str(), ownerOnlyFolder) != 0 && errno != EEXIST)
        return false;
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
        return false;
    return (status.st_mode & 0777) == ownerOnlyFolder || ::chmod(folder.c_str(), ownerOnlyFolder) == 0;
}

// An open descriptor of this user's lock file, or -1 when the folder cannot hold one.
int openLockFile(const fs::path& folder)
{
    const fs::path file = folder / instanceLockName;
    int descriptor;
    do {
        // O_NOFOLLOW: a link planted at the path fails the open instead of
        // making or truncating whatever it points at; O_NONBLOCK: a planted
        // pipe cannot hold the open up.
        descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                            ownerOnlyFile);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return -1;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid() ||
        ((status.st_mode & 0777) != ownerOnlyFile && ::fchmod(descriptor, ownerOnlyFile) != 0)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

} // namespace

std::vector<LockFolder> instanceLockFolders(const char* runtimeDir, const char* dataHome, const char* home)
{
    std::vector<LockFolder> folders;
    if (const auto runtime = absolutePath(runtimeDir))
        folders.push_back({*runtime, false});
    const auto data = absolutePath(dataHome);
    const auto homeFolder = absolutePath(home);
    if (data)
        folders.push_back({*data / "orevin", true});
    else if (homeFolder)
        folders.push_back({*homeFolder / ".local/share/orevin", true});
    return folders;
}

std::vector<LockFolder> processLockFolders()
{
    return instanceLockFolders(std::getenv("XDG_RUNTIME_DIR"), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

LockResult InstanceLock::take(const std::vector<LockFolder>& folders)
{
    release();
    for (const LockFolder& folder : folders) {
        if (folder.createPrivate && !preparePrivateFolder(folder.path))
            continue;
        const int descriptor = openLockFile(folder.path);
        if (descriptor < 0)
            continue;
        int locked;
        do {
            locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        if (locked == 0) {
            descriptor_ = descriptor;
            return LockResult::Taken;
        }
        const bool heldByAnother = errno == EWOULDBLOCK;
        ::close(descriptor);
        if (heldByAnother)
            return LockResult::HeldByAnother;
    }
    return LockResult::NotPossible;
}

void InstanceLock::release()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
}

} // namespace orevin
