#pragma once
// A plain-text snapshot of what the window shows, read off the widgets, for the
// end-to-end tests: one line per label and image.

#include <QString>

class QWidget;

namespace orevin {

// Writes the snapshot of the window's child widgets into the file.
bool writeStateDump(const QWidget& window, const QString& file);

} // namespace orevin
