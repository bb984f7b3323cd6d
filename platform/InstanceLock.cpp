#include "platform/InstanceLock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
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
int openLockFile(const fs::path& file)
{
    int descriptor;
    do {
        // O_NOFOLLOW: a link planted at the path fails the open instead of
        // making or truncating whatever it points at; O_NONBLOCK: a planted
        // pipe cannot hold the open up.
        descriptor =
            ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, ownerOnlyFile);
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
bool lockBefore(int descriptor, std::chrono::steady_clock::time_point deadline)
{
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

// Whether the open file is the one at the path now, not one its holder
// removed (or anything put in its place) since it was opened.
bool stillAtPath(int descriptor, const fs::path& file)
{
    struct stat opened {};
    struct stat atPath {};
    return ::fstat(descriptor, &opened) == 0 && ::lstat(file.c_str(), &atPath) == 0 && opened.st_dev == atPath.st_dev &&
           opened.st_ino == atPath.st_ino;
}

// A file found gone once locked is looked for again; only copies that keep
// coming and going at that very moment make a second turn, and a bound keeps
// even those from holding the start up.
constexpr int lockTurns = 100;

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
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (const LockFolder& folder : folders) {
        if (folder.createPrivate && !preparePrivateFolder(folder.path))
            continue;
        const LockResult result = takeIn(folder.path / name, deadline);
        if (result != LockResult::NotPossible)
            return result;
    }
    return LockResult::NotPossible;
}

LockResult InstanceLock::takeIn(const fs::path& file, std::chrono::steady_clock::time_point deadline)
{
    for (int turn = 0; turn < lockTurns; ++turn) {
        const int descriptor = openLockFile(file);
        if (descriptor < 0)
            return LockResult::NotPossible;
        if (!lockBefore(descriptor, deadline)) {
            const bool heldByAnother = errno == EWOULDBLOCK;
            ::close(descriptor);
            return heldByAnother ? LockResult::HeldByAnother : LockResult::NotPossible;
        }
        if (stillAtPath(descriptor, file)) {
            descriptor_ = descriptor;
            file_ = file;
            return LockResult::Taken;
        }
        ::close(descriptor);
    }
    return LockResult::NotPossible;
}

void InstanceLock::release()
{
    if (descriptor_ < 0)
        return;
    // Removed while still locked: a copy that opened the file before this
    // finds it gone once it has the lock, and starts over with a new one.
    if (stillAtPath(descriptor_, file_))
        ::unlink(file_.c_str());
    ::close(descriptor_);
    descriptor_ = -1;
    file_.clear();
}

} // namespace orevin
