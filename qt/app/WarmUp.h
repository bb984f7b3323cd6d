#pragma once
// The background picture is the slowest part of a start; when the switches
// show the calendar it is read and decoded on a worker thread while the window
// is built, and the load finds it ready.

#include <string_view>

namespace orevin {

// The background the load will show; before QApplication is made, which it overlaps.
void warmUpForLoad(std::string_view switches);

} // namespace orevin
