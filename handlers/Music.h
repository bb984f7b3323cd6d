#pragma once
// Background music, played once through the media command service.

#include <string_view>

namespace orevin {

class Form;

// The switch for a quiet office: the load then finds no music, so no command
// is ever sent, no audio device opened and no music lock taken.
inline constexpr std::string_view noMusicSwitch = "--no-music";

// Whether the switch is one of the command line's words.
bool musicSwitchedOff(std::string_view commandLine);
// Load step 14: finds muz\orevin.* and starts playing it, unless switched off.
void startMusic(Form& form);
// Plays it again from the start (the music button).
void replayMusic(Form& form);
// The exit handlers' stop.
void stopMusic(Form& form);

} // namespace orevin
