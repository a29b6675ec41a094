/*
 * Turns colour text into channel values and derives new colours from old ones. parse() first swaps
 * a palette name for its hex text, then decodes both forms the same way; shade() is built on
 * mix().
 */
#include "Color.h"

#include <cstdlib>
#include <map>

namespace {

// The table is a function-local static, built on first use, so parse() also works while globals in
// other files are being initialised, as kOutline in FarmPainter.cpp is.
const std::map<std::string, std::string>& paletteNames() {
    // The house palette: pastel confectionery tones plus the outline and ink browns.
    static const std::map<std::string, std::string> names = {
        {"cream", "#fff6e6"}, {"vanilla", "#fde9c6"}, {"pink", "#f7a6bc"},
        {"rose", "#e76f8f"},  {"berry", "#c94868"},   {"mint", "#9fdcc4"},
        {"leaf", "#5fb48f"},  {"lemon", "#ffe28f"},   {"honey", "#f6c45a"},
        {"peach", "#ffc4a0"}, {"orange", "#f59a5b"},  {"caramel", "#cf935d"},
        {"cocoa", "#8a5a3f"}, {"choco", "#5e3a28"},   {"lavender", "#c9b6ea"},
        {"grape", "#8d6cc4"}, {"sky", "#a9d6f2"},     {"sea", "#5aa6d6"},
        {"ink", "#5a3a2c"},   {"outline", "#7a4b3a"}, {"white", "#ffffff"},
        {"black", "#000000"}, {"red", "#e2453c"},     {"grass", "#9fd27f"},
        {"soil", "#b7865a"},  {"wood", "#d9a46c"},    {"darkwood", "#9c6a43"},
        {"sand", "#f3ddb3"},  {"grey", "#b8aca4"},    {"gold", "#f2c14e"},
    };
    return names;
}

// Two hex digits scaled to 0..1: "80" is 128, giving about 0.502.
double hexByte(const std::string& text, size_t at) {
    return static_cast<double>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0;
}

}  // namespace

Color Color::parse(const std::string& text) {
    std::string value = text;
    auto named = paletteNames().find(text);
    if (named != paletteNames().end()) {
        value = named->second;
    }
    // Seven characters are '#' plus six digits, nine add alpha. Checking the length first keeps
    // the later offsets in range.
    if (value.size() != 7 && value.size() != 9) {
        return Color{1.0, 0.0, 1.0, 1.0};
    }
    if (value[0] != '#') {
        return Color{1.0, 0.0, 1.0, 1.0};
    }
    Color c{hexByte(value, 1), hexByte(value, 3), hexByte(value, 5), 1.0};
    if (value.size() == 9) {
        c.myA = hexByte(value, 7);
    }
    return c;
}

Color Color::rgb(int r, int g, int b, double a) {
    return Color{r / 255.0, g / 255.0, b / 255.0, a};
}

// The target carries this colour's own alpha, so only the tone changes: a channel of 0.5 becomes
// 0.6 for amount 0.2 and 0.4 for -0.2.
Color Color::shade(double amount) const {
    if (amount >= 0.0) {
        return mix(Color{1.0, 1.0, 1.0, myA}, amount);
    }
    return mix(Color{0.0, 0.0, 0.0, myA}, -amount);
}

Color Color::withAlpha(double a) const {
    return Color{myR, myG, myB, a};
}

// t is not clamped: 0 gives this colour, 1 the other.
Color Color::mix(const Color& other, double t) const {
    return Color{myR + (other.myR - myR) * t, myG + (other.myG - myG) * t,
                 myB + (other.myB - myB) * t, myA + (other.myA - myA) * t};
}
