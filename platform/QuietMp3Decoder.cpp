// The MP3 decoder under the mixer prints its complaints about a damaged file
// ("Giving up searching valid MPEG header…") straight to stderr, while a
// piece loads and while it sounds. It keeps quiet only when asked, handle by
// handle, and the mixer makes its decoders with the library's defaults and
// never asks. So the program stands in for the one function that makes a
// decoder: the executable exports it (platform/CMakeLists.txt), the mixer's
// call binds to it, and every decoder is the library's own, made quiet. A
// damaged file still fails its play, silently, as any other bad music file.

#include "platform/LoadedLibrary.h"

#include <mpg123.h>

namespace {

// The mixer brings the decoder library in with its own loading (AudioLibrary.cpp).
constexpr const char* decoderLibrary = "libmpg123.so.0";

} // namespace

extern "C" mpg123_handle* mpg123_new(const char* decoder, int* error)
{
    using Make = mpg123_handle* (*)(const char*, int*);
    // The enumeration's parameter as the library has always exported it, under its first name.
    using SetParameter = int (*)(mpg123_handle*, int, long, double);
    static const Make make = orevin::loadedLibraryFunction<Make>(decoderLibrary, "mpg123_new");
    static const SetParameter setParameter =
        orevin::loadedLibraryFunction<SetParameter>(decoderLibrary, "mpg123_param");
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
