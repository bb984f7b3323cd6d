#include "launch/OpenFileLimit.h"

#include <fcntl.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>

namespace orevin::launch {

namespace {

// What the program holds besides the pool's threads, with room to spare:
// the display's connections, the threads' wake-ups, the locks, the music's
// device and files, the fonts and plugins opened as they load.
constexpr std::uint64_t heldBesidesPool = 64;
// What a silent calendar with one pool thread needs free, measured with
// `ulimit -n`: with fewer the display's own threads fail halfway.
constexpr int fewestToStart = 10;

// Descriptors still free below the limit: those open already (inherited
// from whoever started the program) take their numbers.
int freeBelow(std::uint64_t openFileLimit)
{
    int free = 0;
    for (int descriptor = 0; static_cast<std::uint64_t>(descriptor) < openFileLimit && free < fewestToStart;
         ++descriptor)
        free += ::fcntl(descriptor, F_GETFD) == -1 && errno == EBADF;
    return free;
}

} // namespace

std::uint64_t raiseOpenFileLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return RLIM_INFINITY;
    if (limit.rlim_cur != limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = raised.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    return limit.rlim_cur;
}

bool roomToStart(std::uint64_t openFileLimit)
{
    return freeBelow(openFileLimit) >= fewestToStart;
}

int poolThreadsUnder(std::uint64_t openFileLimit, int idealThreads)
{
    const std::uint64_t spare = openFileLimit > heldBesidesPool ? openFileLimit - heldBesidesPool : 0;
    return static_cast<int>(std::clamp<std::uint64_t>(spare, 1, static_cast<std::uint64_t>(std::max(idealThreads, 1))));
}

bool musicFitsUnder(std::uint64_t openFileLimit)
{
    return openFileLimit >= heldBesidesPool;
}

} // namespace orevin::launch
