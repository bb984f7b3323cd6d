#include "handlers/Music.h"

#include "handlers/Blanks.h"
#include "form/Form.h"

#include <array>
#include <string_view>

namespace orevin {

namespace {

// Only these names play, compared exactly: "orevin.MID" is not one of them.
constexpr std::array<std::string_view, 3> knownMusicNames{"orevin.mid", "orevin.mp3", "orevin.wav"};

void sendCommand(Form& form, const char* verb)
{
    if (form.musicFile.empty())
        return;
    const std::string command = std::string(verb) + "\"" + trimBlanks(form.musicFile) + "\"";
    form.mciReply = std::to_string(form.ports().media.mciExecute(command));
}

} // namespace

void startMusic(Form& form)
{
    const ListResult found = listFirstMatch("muz\\orevin.*", ListFilter::FilesOnly, form.ports().files.pathRoots());
    if (found.firstName.empty()) {
        form.musicFile.clear();
        form.mciReply.clear();
        return;
    }
    for (std::string_view known : knownMusicNames) {
        if (found.firstName == known) {
            form.musicFile = "muz\\" + found.firstName;
            sendCommand(form, "play ");
            return;
        }
    }
}

void replayMusic(Form& form)
{
    sendCommand(form, "play ");
}

void stopMusic(Form& form)
{
    sendCommand(form, "stop ");
}

} // namespace orevin
