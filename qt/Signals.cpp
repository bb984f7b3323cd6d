#include "qt/Signals.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace orevin {

namespace {

// One pipe per signal, written by the signal handler and read by the event loop.
int writeEndFor[NSIG] = {};

// Only async-signal-safe work here: one byte into the pipe.
void writeSignalByte(int signal)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(writeEndFor[signal], &byte, 1);
}

} // namespace

void onSignal(QObject* owner, int signal, std::function<void()> handler)
{
    int ends[2];
    if (signal <= 0 || signal >= NSIG || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    writeEndFor[signal] = ends[1];
    const int readEnd = ends[0];
    auto* notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [readEnd, handler = std::move(handler)] {
        char byte;
        [[maybe_unused]] const ssize_t got = ::read(readEnd, &byte, 1);
        handler();
    });
    struct sigaction action {};
    action.sa_handler = writeSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

} // namespace orevin
