#pragma once
// The media commands as the program runs them: the one owner of the player.
// A play sent before the window has shown its first picture waits for that
// picture: opening the audio device and loading the soundfont take a core a
// tenth of a second, which on a small machine would otherwise hold the
// picture back. Any other command first sends a play still waiting. Each
// answer comes from the event loop once the player has done the command, in
// the commands' order; none is ever waited for.

#include "form/ports/MediaCommands.h"
#include "platform/MciPlayer.h"
#include "platform/Paths.h"

#include <QObject>
#include <QSocketNotifier>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

namespace orevin {

class MusicCommands : public QObject {
    Q_OBJECT

public:
    MusicCommands();
    ~MusicCommands() override;

    // Empty: a command refused before it reaches the player, answered 0 in its turn.
    void execute(const std::optional<MciCommand>& command, const PathRoots& roots, MediaCommands::Answer answer);
    // The window's first picture is on the screen, or will not be.
    void windowDrawn();

    // Whether the player was ever sent a command: then the process ends
    // without waiting for anything of the audio side.
    bool playerStarted() const { return player_.started(); }
    const MciPlayer& player() const { return player_; }

private:
    struct Pending {
        MediaCommands::Answer answer;
        std::optional<std::int32_t> result; // empty until the player has done it
    };
    struct WaitingPlay {
        MciCommand command;
        PathRoots roots;
    };

    void takeResults();
    void answerInOrder();
    void sendWaiting();

    MciPlayer player_;
    std::unique_ptr<QSocketNotifier> notifier_; // watches the player, so goes first
    bool windowDrawn_ = false;
    std::optional<WaitingPlay> waiting_;
    std::deque<Pending> pending_;
};

} // namespace orevin
