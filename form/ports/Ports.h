#pragma once
// Everything the form's handlers ask of the system, one small port each. The
// program gives the real ones (Qt, SDL, the file system, the clock); unit
// tests give stand-ins with a fixed date and recorded calls.

#include "form/ports/Clock.h"
#include "form/ports/Dialogs.h"
#include "form/ports/Files.h"
#include "form/ports/MediaCommands.h"
#include "form/ports/Pictures.h"
#include "form/ports/Process.h"
#include "form/ports/RandomNumbers.h"
#include "form/ports/Screen.h"
#include "form/ports/TextMeasure.h"

namespace orevin {

// One object that serves every port at once: the program's real system, or
// a test's stand-in. The handlers still see only the port they ask.
class SystemPorts : public Clock,
                    public RandomNumbers,
                    public MediaCommands,
                    public Files,
                    public Pictures,
                    public Process,
                    public Dialogs,
                    public Screen,
                    public TextMeasure {};

struct Ports {
    Ports(SystemPorts& all) // NOLINT(google-explicit-constructor): a system is given whole
        : clock(all),
          random(all),
          media(all),
          files(all),
          pictures(all),
          process(all),
          dialogs(all),
          screen(all),
          textMeasure(all)
    {
    }

    Clock& clock;
    RandomNumbers& random;
    MediaCommands& media;
    Files& files;
    Pictures& pictures;
    Process& process;
    Dialogs& dialogs;
    Screen& screen;
    const TextMeasure& textMeasure;
};

} // namespace orevin
