#pragma once

#include "form/Font.h"

#include <optional>
#include <string>

namespace orevin {

struct TextSize {
    double width = 0;  // twips
    double height = 0; // twips
};

// How big a text is in a font; the program measures with real font metrics.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // With a wrap width the text is broken into lines no wider than it and the
    // width of the result is the wrap width.
    virtual TextSize measure(const std::string& text, const Font& font, std::optional<double> wrapWidth) const = 0;
};

} // namespace orevin
