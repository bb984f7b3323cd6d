#pragma once
// A function of a library some other library has already loaded, for the
// program's stand-ins of library functions (QuietMp3Decoder.cpp,
// LeanSynthesiser.cpp): they call the real function, never load its library.

#include <dlfcn.h>

namespace orevin {

// Null when the library is not loaded or has no such function.
template <typename Function>
Function loadedLibraryFunction(const char* library, const char* name)
{
    void* handle = ::dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    return handle ? reinterpret_cast<Function>(::dlsym(handle, name)) : nullptr;
}

} // namespace orevin
