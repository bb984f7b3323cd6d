#include "platform/MusicLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orevin {

MusicLock::~MusicLock()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool MusicLock::tryTake()
{
    if (descriptor_ >= 0)
        return true;
    // Each open gives a lock of its own, even within one process.
    const int descriptor = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return false;
    }
    descriptor_ = descriptor;
    return true;
}

} // namespace orevin
