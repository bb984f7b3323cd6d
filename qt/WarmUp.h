#pragma once
// The background picture is the slowest part of a start; when the arguments
// show the calendar it is read and decoded on a worker thread while the window
// is built, and the load finds it ready.

namespace orevin {

// The background the load will show; before QApplication is made, which it overlaps.
void warmUpForLoad(int argc, const char* const argv[]);

} // namespace orevin
