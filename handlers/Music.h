#pragma once
// Background music, played once through the media command service.

namespace orevin {

class Form;

// Load step 14: finds muz\orevin.* and starts playing it, unless the user
// switched the music off for a quiet office: then the load finds no music, so
// no command is ever sent, no audio device opened and no music lock taken.
void startMusic(Form& form);
// Plays it again from the start (the music button).
void replayMusic(Form& form);
// The exit handlers' stop.
void stopMusic(Form& form);

} // namespace orevin
