// The mixer makes its MIDI synthesiser with the library's default settings
// and offers no way to change them, yet two of those defaults cost memory and
// time this program's music never uses: every sample of the whole General MIDI
// soundfont read and kept in memory (5.5 MiB, where the piece's four
// instruments need a fraction), and room for 256 voices (2 MiB, where the
// piece's notes and their release tails reach 70 at most). So the program
// stands in for the function that makes the settings, as QuietMp3Decoder.cpp
// does for the MP3 decoder: the executable exports it, the mixer's call binds
// to it, and the settings are the library's own with those two changed
// (bench/BREAKDOWN.md, "Music at a small cost", has the figures).

#include "platform/LoadedLibrary.h"
#include "platform/SynthesiserSettings.h"

extern "C" FluidSettings* new_fluid_settings()
{
    using Make = FluidSettings* (*)();
    using SetInteger = int (*)(FluidSettings*, const char*, int);
    // The mixer brings the synthesiser in with its own loading (AudioLibrary.cpp).
    constexpr const char* synthesiserLibrary = "libfluidsynth.so.3";
    static const Make make = orevin::loadedLibraryFunction<Make>(synthesiserLibrary, "new_fluid_settings");
    static const SetInteger setInteger =
        orevin::loadedLibraryFunction<SetInteger>(synthesiserLibrary, "fluid_settings_setint");
    FluidSettings* settings = make ? make() : nullptr;
    if (settings && setInteger) {
        for (const orevin::SynthesiserSetting& setting : orevin::synthesiserSettings)
            setInteger(settings, setting.name, setting.value);
    }
    return settings;
}
