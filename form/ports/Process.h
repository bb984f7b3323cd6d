#pragma once
// The running program as the start-up checks and the exit see it.

#include <string>

namespace orevin {

class Process {
public:
    virtual ~Process() = default;
    // True when another copy of the program already shows the calendar for this user.
    virtual bool anotherInstanceRunning() = 0;
    // The screensaver switches the program was started with, as one text.
    virtual std::string commandLine() = 0;
    // False when the user switched the music off (--no-music).
    virtual bool musicWanted() = 0;
    // Ends the program at once with exit code 0; nothing is saved.
    virtual void endProgram() = 0;
};

} // namespace orevin
