#pragma once
// Background music, played once through the media command service.

#include "platform/Paths.h"

#include <string>

namespace orevin {

class Form;

// The play command the load will send, or nothing when there is no music to play.
std::string musicPlayCommand(const PathRoots& roots);

// Load step 14: finds muz\orevin.* and starts playing it.
void startMusic(Form& form);
// Plays it again from the start (the music button).
void replayMusic(Form& form);
// The exit handlers' stop.
void stopMusic(Form& form);

} // namespace orevin
