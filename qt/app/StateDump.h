#pragma once
// A plain-text snapshot of what the window shows, for the end-to-end tests:
// Qt's platform and the window's place, then one line per label, in the
// model's order, then one per image.

#include <QString>

class QWidget;

namespace orevin {

class Form;

// Writes the snapshot of the form's labels and the window's image widgets into the file.
bool writeStateDump(Form& form, const QWidget& window, const QString& file);

} // namespace orevin
