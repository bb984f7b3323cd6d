#pragma once
// The slowest parts of a start before the first picture are the background
// and the fonts' configuration; when the switches show the calendar both are
// read on worker threads while the display connects, and the load finds
// them ready.

#include <string_view>

namespace orevin {

// The background the load will show, and the fonts' configuration its first
// caption needs; before QApplication is made, which they overlap.
void warmUpForLoad(std::string_view switches);

} // namespace orevin
