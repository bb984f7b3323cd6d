/*
 * Turns the form's colour into an opaque Qt one.
 */
#pragma once

#include "form/Colour.h"

#include <QColor>

namespace orevin {

inline QColor toQColor(Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

} // namespace orevin
