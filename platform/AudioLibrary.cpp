#include "platform/AudioLibrary.h"

#include <dlfcn.h>

namespace orevin {

namespace {

// The runtime package's name for it (libsdl2-mixer-2.0-0); it brings SDL,
// the synthesiser and the decoder.
constexpr const char* mixerLibrary = "libSDL2_mixer-2.0.so.0";

// The synthesiser's instrument library registers its object types with GLib,
// which is never unloaded: once loaded it has to stay, or its next start
// waits for ever on types GLib already holds.
constexpr const char* librariesThatStay[] = {"libinstpatch-1.0.so.2"};

} // namespace

void* AudioLibrary::find(const char* name) const
{
    // A handle's lookup covers the libraries it brought with it.
    return ::dlsym(handle, name);
}

void AudioLibraryUnload::operator()(AudioLibrary* library) const
{
    if (library->handle)
        ::dlclose(library->handle);
    delete library;
}

LoadedAudioLibrary loadAudioLibrary()
{
    LoadedAudioLibrary functions(new AudioLibrary);
    functions->handle = ::dlopen(mixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!functions->handle)
        return nullptr;
    for (const char* library : librariesThatStay) {
        if (void* kept = ::dlopen(library, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE))
            ::dlclose(kept);
    }
    bool complete = true;
// The name as the header spells it: some are macros for the exported name.
#define OREVIN_SPELT(name) #name
#define OREVIN_AUDIO_LOOKUP(name)                                                                       \
    functions->name = reinterpret_cast<decltype(functions->name)>(functions->find(OREVIN_SPELT(name))); \
    complete = complete && functions->name;
    OREVIN_AUDIO_FUNCTIONS(OREVIN_AUDIO_LOOKUP)
#undef OREVIN_AUDIO_LOOKUP
#undef OREVIN_SPELT
    return complete ? std::move(functions) : nullptr;
}

} // namespace orevin
