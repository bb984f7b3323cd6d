#pragma once
// The media command service the music is played through: a command text of
// "play " or "stop " and a quoted Windows-form path, answered with nonzero on
// success and 0 on failure. It never blocks for the length of the music.

#include <cstdint>
#include <string>

namespace orevin {

class MediaCommands {
public:
    virtual ~MediaCommands() = default;
    virtual std::int32_t mciExecute(const std::string& command) = 0;
};

} // namespace orevin
