#pragma once
// A WAV file's header, read before the mixer is given the file: one whose
// numbers no sound has (no channel, a rate of a few hertz) would crash the
// mixer or make it convert each second into a mountain of samples. Such a
// file counts as no music file at all.

#include <cstddef>
#include <string_view>

namespace orevin {

// The start of a file as the player reads it, enough for any real header.
inline constexpr std::size_t waveHeaderBytes = 4096;

// Whether the bytes a file starts with are a RIFF WAVE header.
bool looksLikeWave(std::string_view start);

// Whether the WAVE header at the start has a format chunk with 1 to 8
// channels, 8 to 192 kHz and a sample frame of some bytes. False for anything
// else, a format chunk beyond the bytes given included.
bool waveHeaderPlayable(std::string_view start);

} // namespace orevin
