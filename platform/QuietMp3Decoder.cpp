// The MP3 decoder under the mixer prints its complaints about a damaged file
// ("Giving up searching valid MPEG header…") straight to stderr, while a
// piece loads and while it sounds. It keeps quiet only when asked, handle by
// handle, and the mixer makes its decoders with the library's defaults and
// never asks. So the program stands in for the one function that makes a
// decoder: the executable exports it (platform/CMakeLists.txt), the mixer's
// call binds to it, and every decoder is the library's own, made quiet. A
// damaged file still fails its play, silently, as any other bad music file.

#include <dlfcn.h>
#include <mpg123.h>

namespace {

// The decoder library itself: the mixer brings it in with its own loading
// (AudioLibrary.cpp), so it is only looked up, never loaded from here.
void* decoderLibrary()
{
    return ::dlopen("libmpg123.so.0", RTLD_NOW | RTLD_NOLOAD);
}

template <typename Function>
Function decoderFunction(const char* name)
{
    void* library = decoderLibrary();
    return library ? reinterpret_cast<Function>(::dlsym(library, name)) : nullptr;
}

} // namespace

extern "C" mpg123_handle* mpg123_new(const char* decoder, int* error)
{
    using Make = mpg123_handle* (*)(const char*, int*);
    // The enumeration's parameter as the library has always exported it, under its first name.
    using SetParameter = int (*)(mpg123_handle*, int, long, double);
    static const Make make = decoderFunction<Make>("mpg123_new");
    static const SetParameter setParameter = decoderFunction<SetParameter>("mpg123_param");
    if (!make) {
        if (error)
            *error = MPG123_ERR;
        return nullptr;
    }
    mpg123_handle* handle = make(decoder, error);
    if (handle && setParameter)
        setParameter(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    return handle;
}
