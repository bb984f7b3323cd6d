/*
 * Turns the form's fonts and texts into what Qt measures and draws.
 */
#include "qt/system/QtFonts.h"

#include <cmath>

namespace orevin {

QFont toQFont(const Font& font)
{
    QFont result;
    if (font.face == FontFace::MsSansSerif) {
        result.setFamily(QStringLiteral("Liberation Sans"));
        result.setPixelSize(11);
    } else {
        result.setFamily(QStringLiteral("Liberation Serif"));
        // 12 points give 16 pixels; 10 give 13.33, rounded to 13.
        result.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    }
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}

QString displayText(const std::string& text)
{
    QString shown = QString::fromStdString(text);
    // Pairs go first, or one CR LF would become two breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

} // namespace orevin
