#pragma once

#include <functional>

class QObject;

namespace orevin {

// Runs the handler on the GUI thread, from the event loop, whenever the process
// receives the signal. The program ends on SIGTERM, SIGINT and SIGHUP as on a
// closed window.
void onSignal(QObject* owner, int signal, std::function<void()> handler);

} // namespace orevin
