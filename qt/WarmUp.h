#pragma once
// The music's audio device and synthesiser, then the background picture, are
// the slowest parts of a start; when the arguments show the calendar they get
// ready on worker threads while the window is built, and the load finds them
// ready.

namespace orevin {

// Before QApplication: the music the load will play.
void warmUpMusic(int argc, const char* const argv[]);
// Once QApplication exists (Qt looks up its picture decoders on the
// application's own thread first): the background the load will show.
void warmUpBackground(int argc, const char* const argv[]);

} // namespace orevin
