#pragma once
// SDL and its mixer, loaded on the first play rather than linked: they bring
// some forty libraries (the synthesiser, the decoders, the sound servers' clients)
// that a run without music would otherwise map and relocate at every start.

#include <SDL.h>
#include <SDL_mixer.h>

namespace orevin {

// The functions the media command player calls, under their own names.
struct AudioLibrary {
// The argument names a member, so it cannot be bracketed.
#define OREVIN_AUDIO_FUNCTION(name) decltype(&::name) name = nullptr; // NOLINT(bugprone-macro-parentheses)
#include "platform/AudioFunctions.inc"
#undef OREVIN_AUDIO_FUNCTION
};

// Null when the library or one of its functions is missing: then no music can sound.
// Loaded once and kept for the process's life; the first call comes from one thread.
const AudioLibrary* audioLibrary();

} // namespace orevin
