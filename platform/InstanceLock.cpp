#include "platform/InstanceLock.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <thread>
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
int openLockFile(const fs::path& folder, std::string_view name)
{
    const fs::path file = folder / name;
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

// Never blocks in flock itself, so a signal or the end of the wait is never held up.
bool lockWithin(int descriptor, std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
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

LockResult InstanceLock::take(const std::vector<LockFolder>& folders, std::string_view name,
                              std::chrono::milliseconds wait)
{
    release();
    for (const LockFolder& folder : folders) {
        if (folder.createPrivate && !preparePrivateFolder(folder.path))
            continue;
        const int descriptor = openLockFile(folder.path, name);
        if (descriptor < 0)
            continue;
        if (lockWithin(descriptor, wait)) {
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
