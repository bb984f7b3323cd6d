#pragma once

#include <functional>

class QObject;

namespace orevin {

// Catches SIGTERM, SIGINT and SIGHUP from the first line of main on, long
// before there is an event loop to act on them: each is kept until a handler
// is attached with onSignal, which then runs for it. Until then no signal can
// end the program halfway through its start with the music open.
void holdTerminationSignals();

// Whether one of those signals has arrived since holdTerminationSignals.
bool terminationRequested();

// Runs the handler on the GUI thread, from the event loop, whenever the process
// receives the signal, also once for a held signal that came before this call
// (all of them share one pipe: attach the handlers before the loop runs).
// The program ends on SIGTERM, SIGINT and SIGHUP as on a closed window.
void onSignal(QObject* owner, int signal, std::function<void()> handler);

} // namespace orevin
