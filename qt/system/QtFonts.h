#pragma once

#include "form/Font.h"

#include <QFont>
#include <QString>

#include <string>

namespace orevin {

// The design faces on Linux: the serif resolves to the metric-compatible
// Liberation Serif; the small bold sans is chosen outright at 11 pixels rather
// than left to font matching. Sizes are pixels at 96 dots per inch.
QFont toQFont(const Font& font);

// Texts keep their CR LF line breaks in the model; Qt breaks lines on LF alone.
QString displayText(const std::string& text);

} // namespace orevin
