#pragma once
// The media command service the music is played through: a command text of
// "play " or "stop " and a quoted Windows-form path, answered with nonzero on
// success and 0 on failure. It never blocks for the length of the music.

#include <cstdint>
#include <functional>
#include <string>

namespace orevin {

class MediaCommands {
public:
    using Answer = std::function<void(std::int32_t result)>;

    virtual ~MediaCommands() = default;
    // The answer comes before this returns, or, from a service that starts
    // the work later, afterwards on the same thread; either way before the
    // answer of any command sent after it.
    virtual void mciExecute(const std::string& command, Answer answer) = 0;
};

} // namespace orevin
