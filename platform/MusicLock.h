#pragma once
// One music per user. Several copies of the program may run at once (under
// XScreenSaver one per monitor, each in its own window); only the copy that
// holds this lock sounds the music.
//
// The lock is the kernel's advisory lock on a file (flock): it is released
// when its holder ends in any way, killed or crashed included, so a copy that
// is gone never keeps the music from the next one. The file itself stays.

#include <filesystem>

namespace orevin {

class MusicLock {
public:
    explicit MusicLock(std::filesystem::path file) : file_(std::move(file)) {}
    ~MusicLock();
    MusicLock(const MusicLock&) = delete;
    MusicLock& operator=(const MusicLock&) = delete;

    // Takes the lock unless another holder has it, without waiting; true while
    // this one holds it, so asking again is cheap. A file that cannot be made
    // (no such folder) is no lock at all: false.
    bool tryTake();

private:
    std::filesystem::path file_;
    int descriptor_ = -1;
};

} // namespace orevin
