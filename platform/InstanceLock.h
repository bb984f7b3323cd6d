#pragma once
// One copy of the program per user: a lock on a file private to the user, in
// the user's runtime folder or, without one, a private folder in the home.
//
// The lock is the kernel's (flock) on an open file, so it goes with the
// process: a copy that was killed or crashed never blocks the next start. The
// file is created readable and writable by its owner alone, and a symbolic
// link, pipe or other entry planted at its path is never followed or opened
// as the lock. A folder where no lock can be had (not writable, full, not
// there) is passed over for the next; when no folder serves, the program runs
// without the lock rather than refuse to start for the sake of its surroundings.
//
// The file goes with its holder too: removed while still locked, as the lock
// is let go, so copies that come and go (one per host window) leave nothing
// behind. Whoever locks a file checks that it is still the one at the path, so
// a copy that opened it just before its holder removed it never takes a lock
// on a file no one else can find. A file left by a killed copy is taken over
// by the next and removed by that one.

#include <chrono>
#include <filesystem>
#include <string_view>
#include <vector>

namespace orevin {

struct LockFolder {
    std::filesystem::path path;
    bool createPrivate = false; // made, with its parents, when missing; kept to its owner
};

// In order of preference: $XDG_RUNTIME_DIR, then $XDG_DATA_HOME/orevin or
// ~/.local/share/orevin. A variable that is unset, empty or not an absolute
// path names nothing; without HOME there is no fallback.
std::vector<LockFolder> instanceLockFolders(const char* runtimeDir, const char* dataHome, const char* home);

// The folders of the running process's environment.
std::vector<LockFolder> processLockFolders();

inline constexpr std::string_view instanceLockName = "orevin.lock";
// The same kind of lock serves what only one copy per user may do: sound the music.
inline constexpr std::string_view musicLockName = "orevin-music.lock";

enum class LockResult {
    Taken,         // this copy holds the lock
    HeldByAnother, // a running copy holds it
    NotPossible,   // no folder can hold a lock
};

class InstanceLock {
public:
    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock() { release(); }

    // Tries the folders in order; the first that answers decides. A lock held
    // by another is asked for again until `wait` has passed.
    LockResult take(const std::vector<LockFolder>& folders, std::string_view name = instanceLockName,
                    std::chrono::milliseconds wait = {});
    // Removes the file, then lets go of the lock.
    void release();
    bool held() const { return descriptor_ >= 0; }

private:
    LockResult takeIn(const std::filesystem::path& file, std::chrono::steady_clock::time_point deadline);

    int descriptor_ = -1;
    std::filesystem::path file_;
};

} // namespace orevin
