#pragma once
// Our stand-in for the system's media command service: the program sends it
// short command texts (play or stop a music file) and keeps the number it gets back.
//
// Accepted commands, nothing else:
//     play "<path>"    starts the file from its beginning, once, and returns at once
//                      while the music goes on; a piece already sounding (this file
//                      or another) is cut off, so a second play restarts the music.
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
// - play fails for a command that does not parse, a path that names no readable
//   regular file (a pipe or a device is never waited on, see RegularFile.h),
//   a file no decoder accepts, a MIDI file over 16 MiB, or when no audio device
//   can be opened (none there, or in use). WAV, MP3 and MIDI are played; MIDI
//   through the General MIDI soundfont in OREVIN_SOUNDFONT, or, when that is
//   unset or empty, Debian's /usr/share/sounds/sf2/TimGM6mb.sf2. A device opened
//   for a MIDI piece runs at midiSampleRate (SynthesiserSettings.h), for anything
//   else at 44.1 kHz; a play while the device is open keeps its rate.
// - stop succeeds when it names the file of the last successful play, whether that
//   is still sounding or has already ended (as the original service keeps the file
//   open after playing it), so stopping twice succeeds twice. It fails for any
//   other file and before any play; it then stops nothing.
//
// The audio device is opened on the first play that needs it (or by mciPrepare
// for a play to come), not before: a run without music never opens one. A play that found no device tries again next
// time. Commands come from one thread only.

#include "platform/Paths.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orevin {

enum class MciVerb { Play, Stop };

struct MciCommand {
    MciVerb verb;
    std::string path; // Windows form, exactly as written between the quotes
};

// Empty for any text that is not exactly one of the accepted commands.
std::optional<MciCommand> parseMciCommand(std::string_view text);

std::int32_t mciExecute(const std::string& command, const PathRoots& roots);

// Does on a worker thread what the play command would do before its sound starts:
// opens the audio device and loads the piece (for MIDI, the synthesiser and its
// soundfont). Nothing sounds. The next command, from the thread that sends them,
// waits for the worker; a play of the same file, unchanged since, then starts the
// piece so prepared, and any other play does its own work as ever, so every result
// is the one it would have been. Only before the first play; anything but a play
// command is ignored. mciPreparing is true until the worker is done, and then
// the news notifier tells it.
void mciPrepare(const std::string& command, const PathRoots& roots);
bool mciPreparing();

// Whether music is sounding now (played and neither stopped nor at its end).
bool mciMusicPlaying();

// A descriptor that becomes readable when a piece ends (by itself or stopped)
// or a preparation is done, for the event loop to watch; -1 when there is none.
// Then mciReleaseIfEnded, from the thread that sends the commands, empties it
// and, unless music sounds again or a prepared piece waits for its play, closes
// the audio device and frees the piece and the synthesiser with its soundfont.
// It never waits for a preparation. Stop still answers for the last file
// played; the next play opens the device anew.
int mciNewsNotifier();
void mciReleaseIfEnded();

// Stops the music and closes the audio device. Runs by itself when the process
// exits normally; call it before an exit that skips static destructors. The next
// play opens the device anew, reading the audio driver and soundfont settings from
// the environment again.
void mciShutdown();

} // namespace orevin
