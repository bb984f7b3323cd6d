#pragma once

namespace orevin {

// Twips in a logical pixel; Qt's device pixel ratio keeps a HiDPI screen sharp.
inline constexpr double twipsPerPixel = 15.0;

} // namespace orevin
