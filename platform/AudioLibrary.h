#pragma once
// SDL, its mixer, the MIDI synthesiser and the MP3 decoder, loaded for a piece
// rather than linked: they bring some forty libraries (the sound servers'
// clients among them) that a run without music would otherwise map and
// relocate at every start, and that a run keeps no longer than its music sounds.

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>
#include <mpg123.h>

#include <memory>

// Every function of those libraries the player calls.
// clang-format off
#define OREVIN_AUDIO_FUNCTIONS(F) \
    F(SDL_SetHint) F(SDL_LogSetOutputFunction) F(SDL_InitSubSystem) F(SDL_Quit) F(SDL_RWFromFP) \
    F(Mix_OpenAudio) F(Mix_QuerySpec) F(Mix_CloseAudio) F(Mix_LoadMUSType_RW) F(Mix_FreeMusic) \
    F(Mix_PlayMusic) F(Mix_HaltMusic) F(Mix_PlayingMusic) F(Mix_HookMusic) \
    F(fluid_set_log_function) F(new_fluid_settings) F(fluid_settings_setint) \
    F(fluid_settings_setnum) F(delete_fluid_settings) F(new_fluid_synth) F(fluid_synth_sfload) \
    F(fluid_synth_write_s16) F(delete_fluid_synth) F(new_fluid_player) F(fluid_player_add_mem) \
    F(fluid_player_play) F(fluid_player_get_status) F(delete_fluid_player) F(mpg123_new) \
    F(mpg123_param) F(mpg123_format_none) F(mpg123_format) F(mpg123_open_fd) F(mpg123_getformat) \
    F(mpg123_read) F(mpg123_delete)
// clang-format on

namespace orevin {

// The functions under their own names.
struct AudioLibrary {
// The argument names a member, so it cannot be bracketed.
#define OREVIN_AUDIO_MEMBER(name) decltype(&::name) name = nullptr; // NOLINT(bugprone-macro-parentheses)
    OREVIN_AUDIO_FUNCTIONS(OREVIN_AUDIO_MEMBER)
#undef OREVIN_AUDIO_MEMBER

    // Another function of the mixer or of a library it brought, or null.
    void* find(const char* name) const;

    void* handle = nullptr;
};

struct AudioLibraryUnload {
    void operator()(AudioLibrary* library) const;
};
using LoadedAudioLibrary = std::unique_ptr<AudioLibrary, AudioLibraryUnload>;

// Null when a library or one of its functions is missing: then no music can
// sound. Unloaded when let go, after SDL is quit: nothing of it may run then.
LoadedAudioLibrary loadAudioLibrary();

} // namespace orevin
