#include "shell/Music.h"

#include "shell/model/Form.h"

namespace orevin {

namespace {

void sendCommand(Form& form, const char* verb)
{
    if (form.musicFile.empty())
        return;
    form.mciReply = std::to_string(form.services().mciExecute(std::string(verb) + "\"" + form.musicFile + "\""));
}

} // namespace

void startMusic(Form&) {}

void replayMusic(Form& form)
{
    sendCommand(form, "play ");
}

void stopMusic(Form& form)
{
    sendCommand(form, "stop ");
}

} // namespace orevin
