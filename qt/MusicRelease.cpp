#include "qt/MusicRelease.h"

#include "platform/MciPlayer.h"

#include <QObject>
#include <QSocketNotifier>

namespace orevin {

void releaseMusicWhenItEnds(QObject* owner)
{
    const int ended = mciMusicEndedNotifier();
    if (ended < 0)
        return;
    auto* notifier = new QSocketNotifier(ended, QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [] { mciReleaseIfEnded(); });
}

} // namespace orevin
