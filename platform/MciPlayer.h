#pragma once
// Our stand-in for the system's media command service: the program sends it
// short command texts (play or stop a music file) and keeps the number it gets back.
//
// Accepted commands, nothing else:
//     play "<path>"    starts the file from its beginning, once, while the music
//                      goes on; a piece already sounding (this file or another) is
//                      cut off, so a second play restarts the music.
//     stop "<path>"    ends the music.
// The verb is lower case, followed by one blank and a non-empty path in its Windows
// form ("muz\orevin.mid", "C:\...") between straight double quotes, with nothing
// before or after. Paths are resolved with resolveWindowsPath.
//
// The original service takes the command as 8-bit text in the system's code page;
// here the program's text is UTF-8 and so are file names, so the command is UTF-8
// and reaches the file system unconverted.
//
// Result: 1 on success, 0 on failure. A failing command changes nothing: the music
// that sounded before goes on. Nothing is ever printed or shown, and nothing throws.
//
// - play fails for a path that names no readable regular file (a pipe or a
//   device is never waited on, see RegularFile.h), a file no decoder accepts,
//   a WAV file whose header is out of bounds (WaveHeader.h), a MIDI file over
//   16 MiB, or when no audio device can be opened (none there, or in use).
//   WAV, MP3 and MIDI are played, told by the extension (.wav; .mp3, .mpg,
//   .mpeg, .mad; .mid, .midi, .kar); MIDI through the General MIDI soundfont in
//   OREVIN_SOUNDFONT, or, when that is unset or empty, Debian's
//   /usr/share/sounds/sf2/TimGM6mb.sf2, a regular file like any other. A device
//   opened for a MIDI piece runs at midiSampleRate, for anything else at 44.1 kHz;
//   a play while the device is open keeps its rate.
// - stop succeeds when it names the file of the last successful play, whether that
//   is still sounding or has already ended (as the original service keeps the file
//   open after playing it), so stopping twice succeeds twice. It fails for any
//   other file and before any play; it then stops nothing.

#include "platform/Paths.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orevin {

enum class MciVerb { Play, Stop };

struct MciCommand {
    MciVerb verb;
    std::string path; // Windows form, exactly as written between the quotes
};

// Empty for any text that is not exactly one of the accepted commands.
std::optional<MciCommand> parseMciCommand(std::string_view text);

// The synthesiser's rate: the General MIDI soundfont's instruments hold
// nothing above 11 kHz that matters, so half the usual rate halves its work.
inline constexpr int midiSampleRate = 22050;

// Runs the commands on a thread of its own, in the order sent, so that nothing
// the audio side waits for (a sound server that hangs, a device that blocks on
// open) ever holds the caller. The audio libraries are loaded for a piece and
// unloaded, the device closed, once it is over; the next play loads them anew,
// reading the audio driver and soundfont settings from the environment again.
class MciPlayer {
public:
    MciPlayer();
    // Never waits: a thread stuck in the audio side is left to the process's end.
    ~MciPlayer();
    MciPlayer(const MciPlayer&) = delete;
    MciPlayer& operator=(const MciPlayer&) = delete;

    // Queued, never waited for; its result comes through takeResults.
    void send(const MciCommand& command, const PathRoots& roots);

    // Readable while results wait to be taken; for an event loop to watch.
    int resultsNotifier() const;
    // The results of the commands done since the last call, in their order.
    std::vector<std::int32_t> takeResults();

    // Whether commands were ever sent: then a thread of the audio side may
    // run, and the process must end without waiting for it (std::_Exit).
    bool started() const;

    // What the player's thread last saw: music sounding, the device open.
    bool sounding() const;
    bool deviceOpen() const;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    bool started_ = false;
};

} // namespace orevin
