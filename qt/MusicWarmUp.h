#pragma once
// The music's audio device and synthesiser are the slowest part of a start;
// they get ready on a worker thread while the window is built.

namespace orevin {

// Starts loading the music the load will play, when the arguments show the
// calendar and there is music to play; the play command then finds it ready.
void warmUpMusic(int argc, const char* const argv[]);

} // namespace orevin
