#pragma once
// Once the music is over, its audio device and soundfont cost memory and a
// thread that mixes silence: they are let go when the piece ends.

class QObject;

namespace orevin {

// For as long as owner lives.
void releaseMusicWhenItEnds(QObject* owner);

} // namespace orevin
