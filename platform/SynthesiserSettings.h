#pragma once
// What the MIDI synthesiser under the mixer is told beyond its defaults
// (LeanSynthesiser.cpp says why), and the rate MIDI is synthesised at.

// The library's settings, opaque to its callers. Its header would bring a
// development package with dozens of others (JACK, PulseAudio, systemd) for
// this one name, so the name is declared here, with the program's stand-in
// for the function that makes them.
struct FluidSettings;
extern "C" FluidSettings* new_fluid_settings();

namespace orevin {

struct SynthesiserSetting {
    const char* name;
    int value;
};

inline constexpr SynthesiserSetting synthesiserSettings[] = {
    // Only the samples of the instruments a piece selects are read, when it selects them.
    {"synth.dynamic-sample-loading", 1},
    // The shipped piece's notes and their release tails reach 70 voices; at 48
    // the quietest tails are cut short, which changes the output 87 dB below
    // full scale, at the level of its 16-bit rounding.
    {"synth.polyphony", 48},
};

// The mixer synthesises MIDI at the rate the device is opened at. The General
// MIDI soundfont's instruments hold nothing above 11 kHz that matters (the
// shipped piece has 59 dB less there than in all), so half the usual rate
// halves the synthesiser's work with no audible loss.
inline constexpr int midiSampleRate = 22050;

} // namespace orevin
