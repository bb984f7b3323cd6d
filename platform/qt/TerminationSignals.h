#pragma once

#include <functional>

class QObject;

namespace orevin {

// SIGTERM, SIGINT and SIGHUP end the program as a closed window does: the
// handler runs on the GUI thread, from the event loop.
void onTerminationSignals(QObject* owner, std::function<void()> handler);

} // namespace orevin
