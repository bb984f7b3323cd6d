#pragma once
// The screen layout: the window covers the screen, the design canvas is centred
// on it, and the background is painted once, stretched.

#include "platform/Paths.h"

#include <filesystem>

namespace orevin {

class Form;

// The labels are laid out on a canvas of 1024 x 768 pixels at 15 twips each.
inline constexpr double designCanvasWidth = 15360;
inline constexpr double designCanvasHeight = 11520;

// Where the load looks for the background picture; empty when nowhere.
std::filesystem::path backgroundPicturePath(const PathRoots& roots);

// Load steps 4 and 5: the background picture file and the images to the corners.
void loadPicturesAndPlaceImages(Form& form);
// Load step 6: the form as large as the screen, at the left edge.
void sizeFormToScreen(Form& form);
// Load steps 8 to 10: the background painted, the label walk, the form at (0, 0).
void paintBackgroundAndPlaceLabels(Form& form);

// The screen is no longer the size the form was laid out for (a host window
// resized): the form, the background, the images and the labels are laid out
// for the new size as a start at that size would have them, with everything
// that has happened since the load (a caption, a colour, a re-centred feast
// line) kept. Nothing happens while the size is the same.
void followScreenSize(Form& form);

} // namespace orevin
