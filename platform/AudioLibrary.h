#pragma once
// SDL and its mixer, loaded for a piece rather than linked: they bring some
// forty libraries (the synthesiser, the decoders, the sound servers' clients)
// that a run without music would otherwise map and relocate at every start,
// and that a run keeps no longer than its music sounds.

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>

namespace orevin {

// The functions the media command player calls, under their own names.
struct AudioLibrary {
// The argument names a member, so it cannot be bracketed.
#define OREVIN_AUDIO_FUNCTION(name) decltype(&::name) name = nullptr; // NOLINT(bugprone-macro-parentheses)
#include "platform/AudioFunctions.inc"
#undef OREVIN_AUDIO_FUNCTION

    // Another function of the mixer or of a library it brought, or null.
    void* find(const char* name) const;

    void* handle = nullptr;
};

struct AudioLibraryUnload {
    void operator()(AudioLibrary* library) const;
};
using LoadedAudioLibrary = std::unique_ptr<AudioLibrary, AudioLibraryUnload>;

// Null when the library or one of its functions is missing: then no music can
// sound. Unloaded when let go, after SDL is quit: nothing of it may run then.
LoadedAudioLibrary loadAudioLibrary();

} // namespace orevin
