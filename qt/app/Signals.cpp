#include "qt/app/Signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orevin {

namespace {

// One socket pair per signal, written by the signal handler and read by the event loop.
struct SignalPipe {
    int readEnd = -1;
    int writeEnd = -1;
};
SignalPipe pipes[NSIG];

volatile std::sig_atomic_t terminationArrived = 0;

constexpr int terminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Only async-signal-safe work here: a flag and one byte into the pipe. The
// write end never blocks: a flood of signals leaves the pipe full, not the
// program stuck in its own handler.
void writeSignalByte(int signal)
{
    const int savedErrno = errno;
    for (int termination : terminationSignals)
        terminationArrived = terminationArrived || signal == termination;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipes[signal].writeEnd, &byte, 1);
    errno = savedErrno;
}

// The pipe of the signal and its handler, made once.
bool catchSignal(int signal)
{
    if (signal <= 0 || signal >= NSIG)
        return false;
    if (pipes[signal].writeEnd >= 0)
        return true;
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    ::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) | O_NONBLOCK);
    pipes[signal] = {ends[0], ends[1]};
    struct sigaction action {};
    action.sa_handler = writeSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
    return true;
}

} // namespace

void holdTerminationSignals()
{
    for (int signal : terminationSignals)
        catchSignal(signal);
}

bool terminationRequested()
{
    return terminationArrived != 0;
}

void onSignal(QObject* owner, int signal, std::function<void()> handler)
{
    if (!catchSignal(signal))
        return;
    const int readEnd = pipes[signal].readEnd;
    auto* notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [readEnd, handler = std::move(handler)] {
        char byte;
        [[maybe_unused]] const ssize_t got = ::read(readEnd, &byte, 1);
        handler();
    });
}

} // namespace orevin
