#include "platform/AudioLibrary.h"

#include <dlfcn.h>

namespace orevin {

namespace {

// The runtime package's name for it (libsdl2-mixer-2.0-0); it brings SDL itself.
constexpr const char* mixerLibrary = "libSDL2_mixer-2.0.so.0";

bool load(AudioLibrary& functions)
{
    // Global, so that the libraries under it (ALSA, the synthesiser) can be
    // found by name to be quietened.
    void* handle = ::dlopen(mixerLibrary, RTLD_NOW | RTLD_GLOBAL);
    if (!handle)
        return false;
    bool complete = true;
#define OREVIN_AUDIO_FUNCTION(name)                                                      \
    functions.name = reinterpret_cast<decltype(functions.name)>(::dlsym(handle, #name)); \
    complete = complete && functions.name;
#include "platform/AudioFunctions.inc"
#undef OREVIN_AUDIO_FUNCTION
    // Never closed: SDL's threads and hooks may outlive any moment to close it.
    return complete;
}

} // namespace

const AudioLibrary* audioLibrary()
{
    static AudioLibrary functions;
    static const bool loaded = load(functions);
    return loaded ? &functions : nullptr;
}

} // namespace orevin
