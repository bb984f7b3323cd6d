#pragma once

namespace orevin {

// The two design faces. The view maps them to fonts that exist on Linux.
enum class FontFace {
    TimesNewRoman, // a metric-compatible serif
    MsSansSerif,   // a bold sans at a fixed 11 pixels
};

struct Font {
    FontFace face = FontFace::TimesNewRoman;
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const Font&, const Font&) = default;
};

} // namespace orevin
