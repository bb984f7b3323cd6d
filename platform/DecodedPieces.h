#pragma once
// The pieces the player decodes itself and hands to the mixer a buffer at a
// time (Mix_HookMusic), so that each library is set up through its own API:
// MIDI through the synthesiser with settings of the program's own, MP3
// through a decoder asked to keep quiet. WAV the mixer plays itself.

#include "platform/AudioLibrary.h"
#include "platform/RegularFile.h"

#include <memory>
#include <string>

namespace orevin {

class DecodedPiece {
public:
    virtual ~DecodedPiece() = default;
    // The whole buffer, 16-bit stereo at the device's rate; silence after the end.
    virtual void fill(Uint8* stream, int bytes) = 0;
    virtual bool sounding() const = 0;
};

// Null when the synthesiser takes neither the soundfont nor the piece.
std::unique_ptr<DecodedPiece> synthesisedMidi(const AudioLibrary& audio, const std::string& piece,
                                              const RegularFile& soundFont, int rate);

// Null when the file holds no MPEG audio frame.
std::unique_ptr<DecodedPiece> decodedMp3(const AudioLibrary& audio, RegularFile file, int rate);

} // namespace orevin
