#pragma once
// The open-file limit the program starts under. Every thread with an event
// loop holds a descriptor of its own, and Qt's pool starts a thread per core
// for a picture's scaling: under a small limit (`ulimit -n 16`) the next
// thread, font file or plugin would find none left.

#include <cstdint>

namespace orevin::launch {

// Raises the soft limit to the hard one, as far as the system lets it, and
// returns the limit then in force.
std::uint64_t raiseOpenFileLimit();

// Whether the descriptors still free under that limit let the calendar come
// up at all: the display, the threads' wake-ups, the lock, fonts and plugins.
bool roomToStart(std::uint64_t openFileLimit);

// The most worker threads Qt's pool may keep under that limit, of the
// idealThreads it would start: at least one, and none of the descriptors the
// program and its libraries hold besides.
int poolThreadsUnder(std::uint64_t openFileLimit, int idealThreads);

// Whether the music has room under that limit: its thread, the audio
// device's descriptors, its lock and files come on top of the calendar's,
// so under a smaller one the calendar comes up silent.
bool musicFitsUnder(std::uint64_t openFileLimit);

} // namespace orevin::launch
