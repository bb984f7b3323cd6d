#include "platform/AudioLibrary.h"

#include <dlfcn.h>

namespace orevin {

namespace {

// The runtime package's name for it (libsdl2-mixer-2.0-0); it brings SDL itself.
constexpr const char* mixerLibrary = "libSDL2_mixer-2.0.so.0";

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
    bool complete = true;
#define OREVIN_AUDIO_FUNCTION(name)                                                        \
    functions->name = reinterpret_cast<decltype(functions->name)>(functions->find(#name)); \
    complete = complete && functions->name;
#include "platform/AudioFunctions.inc"
#undef OREVIN_AUDIO_FUNCTION
    return complete ? std::move(functions) : nullptr;
}

} // namespace orevin
