#pragma once
// The media commands as the program runs them. A play sent before the window
// has shown its first picture waits for that picture and is then prepared on
// a worker thread: opening the audio device and loading the soundfont take a
// core a tenth of a second, which on a small machine would otherwise hold the
// picture back. Its answer comes when the piece sounds. Any other command
// first plays a play still waiting, so answers keep the commands' order. Once
// the music is over, the device and soundfont are let go.

#include "form/ports/MediaCommands.h"
#include "platform/Paths.h"

#include <QObject>

#include <optional>
#include <string>

namespace orevin {

class MusicCommands : public QObject {
    Q_OBJECT

public:
    MusicCommands();
    ~MusicCommands() override;

    void execute(const std::string& command, const PathRoots& roots, MediaCommands::Answer answer);
    // The window's first picture is on the screen, or will not be.
    void windowDrawn();

private:
    struct WaitingPlay {
        std::string command;
        PathRoots roots;
        MediaCommands::Answer answer;
    };

    void playerHasNews();
    void playWaiting();

    bool windowDrawn_ = false;
    std::optional<WaitingPlay> waiting_;
};

} // namespace orevin
