#include "qt/app/DisplayStart.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace orevin {

namespace {

constexpr int exitWithoutDisplay = 1;
// A display that takes the connection and never answers would hold the start
// for ever; a start that works takes well under a second, under valgrind a few.
constexpr unsigned displayAnswerSeconds = 20;

// The real stderr while the start's own is held in a file, or -1.
int realStderr = -1;
int heldStderr = -1;

// libxcb writes a refusal's reason straight to descriptor 2: that descriptor
// goes to a file in memory until the display has started. Without a spare
// descriptor or two stderr stays as it is.
void holdStderr()
{
    heldStderr = ::memfd_create("orevin-display-start", MFD_CLOEXEC);
    if (heldStderr < 0)
        return;
    std::fflush(stderr);
    realStderr = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (realStderr < 0 || ::dup2(heldStderr, STDERR_FILENO) < 0) {
        if (realStderr >= 0)
            ::close(realStderr);
        ::close(heldStderr);
        realStderr = heldStderr = -1;
    }
}

// Stderr as it was; returns what was written to it meanwhile.
std::string releaseStderr()
{
    if (heldStderr < 0)
        return {};
    std::fflush(stderr);
    ::dup2(realStderr, STDERR_FILENO);
    ::close(realStderr);
    realStderr = -1;
    std::string text;
    char buffer[4096];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(heldStderr, buffer, sizeof buffer, at);
        if (got <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
        at += got;
    }
    ::close(heldStderr);
    heldStderr = -1;
    return text;
}

void giveUpOnSilentDisplay(int)
{
    static const char line[] = "orevin: дисплей не отвечает, календарь показать негде\n";
    const int out = realStderr >= 0 ? realStderr : STDERR_FILENO;
    [[maybe_unused]] const ssize_t written = ::write(out, line, sizeof line - 1);
    ::_exit(exitWithoutDisplay);
}

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler passedOn = nullptr;
std::vector<HeldMessage> held;

QString firstLine(const QString& text)
{
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

void holdOrReport(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        held.push_back({type, QByteArray(context.category), text});
        return;
    }
    // The first word of the platform is the reason; the fatal line only says that it failed.
    QString reason = held.empty() ? firstLine(text) : firstLine(held.front().text);
    const QString serverSaid = firstLine(QString::fromLocal8Bit(releaseStderr()));
    if (!serverSaid.isEmpty())
        reason += QStringLiteral(" (%1)").arg(serverSaid);
    std::fprintf(stderr, "orevin: дисплей не открылся, календарь показать негде: %s\n",
                 reason.toLocal8Bit().constData());
    std::fflush(stderr);
    ::_exit(exitWithoutDisplay);
}

} // namespace

void reportDisplayFailureBriefly()
{
    passedOn = qInstallMessageHandler(holdOrReport);
    holdStderr();
    std::signal(SIGALRM, giveUpOnSilentDisplay);
    ::alarm(displayAnswerSeconds);
}

void displayStarted()
{
    ::alarm(0);
    std::signal(SIGALRM, SIG_DFL);
    qInstallMessageHandler(passedOn);
    const std::string written = releaseStderr();
    std::fwrite(written.data(), 1, written.size(), stderr);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}

} // namespace orevin
