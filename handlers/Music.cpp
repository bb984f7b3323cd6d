/*
 * Finds the music file at load and keeps its path in the handler state, from which the play and
 * stop commands are built. While that path is empty, replaying and stopping do nothing.
 */
#include "handlers/Music.h"

#include "form/Form.h"
#include "handlers/Blanks.h"
#include "handlers/HandlerState.h"
#include "platform/Paths.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orevin {

namespace {

// Only these names play, compared exactly: "orevin.MID" is not one of them.
constexpr std::array<std::string_view, 3> knownMusicNames{"orevin.mid", "orevin.mp3", "orevin.wav"};

// The verb brings its own trailing space, so "play " gives play "muz\orevin.mid"; the quotes keep
// a path with blanks in one piece.
std::string commandFor(const char* verb, const std::string& musicFile)
{
    return std::string(verb) + "\"" + trimBlanks(musicFile) + "\"";
}

void sendCommand(Form& form, const char* verb)
{
    if (form.handlerState().musicFile.empty())
        return;
    // The callback holds form by reference, so form must still exist whenever it runs.
    form.ports().media.mciExecute(commandFor(verb, form.handlerState().musicFile), [&form](std::int32_t result) {
        form.handlerState().mciReply = std::to_string(result);
    });
}

bool isKnownMusicName(std::string_view name)
{
    for (std::string_view known : knownMusicNames) {
        if (name == known)
            return true;
    }
    return false;
}

ListResult findMusic(const PathRoots& roots)
{
    return listFirstMatch("muz\\orevin.*", ListFilter::FilesOnly, roots);
}

} // namespace

void startMusic(Form& form)
{
    // Switched off, the load sees no music at all.
    const ListResult found =
        form.ports().process.musicWanted() ? findMusic(form.ports().files.pathRoots()) : ListResult{};
    if (found.firstName.empty()) {
        form.handlerState().musicFile.clear();
        form.handlerState().mciReply.clear();
        return;
    }
    // Only the first match is considered. An unlisted name sends nothing and leaves musicFile and
    // mciReply as they were.
    if (isKnownMusicName(found.firstName)) {
        form.handlerState().musicFile = "muz\\" + found.firstName;
        sendCommand(form, "play ");
    }
}

void replayMusic(Form& form)
{
    sendCommand(form, "play ");
}

void stopMusic(Form& form)
{
    // musicFile is kept, so replayMusic still works after a stop.
    sendCommand(form, "stop ");
}

} // namespace orevin
