#include "qt/app/Signals.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orevin {

namespace {

// One socket pair for every signal: the handler writes the signal's number,
// the event loop reads it. A pair per signal would cost descriptors a small
// open-file limit cannot spare.
struct SignalPipe {
    int readEnd = -1;
    int writeEnd = -1;
};
SignalPipe signalPipe;
bool caught[NSIG] = {};

struct Handler {
    QPointer<QObject> owner;
    std::function<void()> run;
};
Handler handlers[NSIG];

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
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe.writeEnd, &byte, 1);
    errno = savedErrno;
}

bool openPipe()
{
    if (signalPipe.writeEnd >= 0)
        return true;
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    ::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) | O_NONBLOCK);
    signalPipe = {ends[0], ends[1]};
    return true;
}

// The signal's handler, installed once.
bool catchSignal(int signal)
{
    if (signal <= 0 || signal >= NSIG || !openPipe())
        return false;
    if (caught[signal])
        return true;
    struct sigaction action {};
    action.sa_handler = writeSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
    caught[signal] = true;
    return true;
}

// Reads the signals from the pipe on the GUI thread, made with the first handler.
void readSignalsFromEventLoop()
{
    static QSocketNotifier* notifier = nullptr;
    if (notifier)
        return;
    notifier = new QSocketNotifier(signalPipe.readEnd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        unsigned char signal = 0;
        if (::read(signalPipe.readEnd, &signal, 1) != 1 || signal >= NSIG)
            return;
        const Handler& handler = handlers[signal];
        if (handler.owner && handler.run)
            handler.run();
    });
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
    handlers[signal] = {owner, std::move(handler)};
    readSignalsFromEventLoop();
}

} // namespace orevin
