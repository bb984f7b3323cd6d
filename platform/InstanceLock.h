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
    Taken,          // this copy holds the lock
    HeldByAnother,  // a running copy holds it
    NotPossible,    // no folder can hold a lock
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
    void release();
    bool held() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

} // namespace orevin
