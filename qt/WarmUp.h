#pragma once
// The music's audio device and synthesiser, then the background picture, are
// the slowest parts of a start; when the arguments show the calendar they get
// ready on worker threads while the window is built, and the load finds them
// ready.

namespace orevin {

// The music the load will play and the background it will show; before
// QApplication is made, which they overlap.
void warmUpForLoad(int argc, const char* const argv[]);

} // namespace orevin
