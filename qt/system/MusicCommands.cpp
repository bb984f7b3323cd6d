/*
 * Queues music commands for the player and hands back their results in the order the commands
 * came. Each command leaves an entry in a shared queue; the notifier brings results in, and
 * answers leave from the front only.
 */
#include "qt/system/MusicCommands.h"

#include <algorithm>
#include <utility>

namespace orevin {

MusicCommands::MusicCommands()
{
    if (const int results = player_.resultsNotifier(); results >= 0) {
        notifier_ = std::make_unique<QSocketNotifier>(results, QSocketNotifier::Read);
        connect(notifier_.get(), &QSocketNotifier::activated, this, &MusicCommands::takeResults);
    }
}

MusicCommands::~MusicCommands() = default;

void MusicCommands::execute(const std::optional<MciCommand>& command, const PathRoots& roots,
                            MediaCommands::Answer answer)
{
    // No command answers 0 without reaching the player, but still behind earlier entries; the held
    // play goes out first so they can finish.
    if (!command) {
        sendWaiting();
        pending_.push_back({std::move(answer), 0});
        answerInOrder();
        return;
    }
    pending_.push_back({std::move(answer), std::nullopt});
    // Only one early play is held; any later command releases it first, keeping the sending order.
    if (!windowDrawn_ && !waiting_ && command->verb == MciVerb::Play) {
        waiting_ = WaitingPlay{*command, roots};
        return;
    }
    sendWaiting();
    player_.send(*command, roots);
}

void MusicCommands::windowDrawn()
{
    if (std::exchange(windowDrawn_, true))
        return;
    sendWaiting();
}

void MusicCommands::sendWaiting()
{
    if (!waiting_)
        return;
    const WaitingPlay play = std::move(*std::exchange(waiting_, std::nullopt));
    player_.send(play.command, play.roots);
}

void MusicCommands::takeResults()
{
    // Results carry no command id, so each fills the oldest open entry: with [none, 0, none], a
    // result 5 releases 5, then 0.
    for (const std::int32_t result : player_.takeResults()) {
        const auto undone =
            std::find_if(pending_.begin(), pending_.end(), [](const Pending& pending) { return !pending.result; });
        if (undone != pending_.end())
            undone->result = result;
    }
    answerInOrder();
}

void MusicCommands::answerInOrder()
{
    while (!pending_.empty() && pending_.front().result) {
        // Removed before its answer runs, so an answer that calls execute finds the queue
        // consistent.
        const Pending done = std::move(pending_.front());
        pending_.pop_front();
        done.answer(*done.result);
    }
}

} // namespace orevin
