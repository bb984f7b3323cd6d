#include "qt/app/DisplayStart.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace orevin {

namespace {

constexpr int exitWithoutDisplay = 1;
// A display that takes the connection and never answers would hold the start
// for ever; a start that works takes well under a second, under valgrind a few.
constexpr unsigned displayAnswerSeconds = 20;

void giveUpOnSilentDisplay(int)
{
    static const char line[] = "orevin: дисплей не отвечает, календарь показать негде\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, sizeof line - 1);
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
    const QString reason = held.empty() ? firstLine(text) : firstLine(held.front().text);
    std::fprintf(stderr, "orevin: дисплей не открылся, календарь показать негде: %s\n",
                 reason.toLocal8Bit().constData());
    std::fflush(stderr);
    ::_exit(exitWithoutDisplay);
}

} // namespace

void reportDisplayFailureBriefly()
{
    passedOn = qInstallMessageHandler(holdOrReport);
    std::signal(SIGALRM, giveUpOnSilentDisplay);
    ::alarm(displayAnswerSeconds);
}

void displayStarted()
{
    ::alarm(0);
    std::signal(SIGALRM, SIG_DFL);
    qInstallMessageHandler(passedOn);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}

} // namespace orevin
