/*
 * Keeps at most one play in waiting_ until the window is drawn and its preparation is over. News
 * from the player, a worker that did not start, or the next command then releases it through
 * playWaiting.
 */
#include "qt/system/MusicCommands.h"

#include "platform/MciPlayer.h"

#include <QSocketNotifier>

#include <utility>

namespace orevin {

MusicCommands::MusicCommands()
{
    if (const int news = mciNewsNotifier(); news >= 0) {
        auto* notifier = new QSocketNotifier(news, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &MusicCommands::playerHasNews);
    }
}

MusicCommands::~MusicCommands() = default;

void MusicCommands::execute(const std::string& command, const PathRoots& roots, MediaCommands::Answer answer)
{
    const std::optional<MciCommand> parsed = parseMciCommand(command);
    if (!windowDrawn_ && !waiting_ && parsed && parsed->verb == MciVerb::Play) {
        waiting_ = WaitingPlay{command, roots, std::move(answer)};
        return;
    }
    // A second play also lands here, as waiting_ is already taken.
    playWaiting();
    answer(mciExecute(command, roots));
}

void MusicCommands::windowDrawn()
{
    // The first picture and a timer may both report; only the first call counts.
    if (std::exchange(windowDrawn_, true) || !waiting_)
        return;
    mciPrepare(waiting_->command, waiting_->roots);
    // No worker could be started: no news will come.
    if (!mciPreparing())
        playWaiting();
}

void MusicCommands::playerHasNews()
{
    mciReleaseIfEnded();
    if (windowDrawn_ && !mciPreparing())
        playWaiting();
}

void MusicCommands::playWaiting()
{
    if (!waiting_)
        return;
    // Emptied before the answer runs, so a command sent from that answer cannot play it twice.
    const WaitingPlay play = std::move(*std::exchange(waiting_, std::nullopt));
    play.answer(mciExecute(play.command, play.roots));
}

} // namespace orevin
