#pragma once
// Money drawn with a character-map number image: the digits grouped in threes with "/" as the
// separator, the map's first glyph being "/" (then "0".."9" as the image lays them out, and a
// minus sign in the cell after "9" for a negative amount).
// Shared by every screen that shows the money or the debt.

#include <string>

namespace engine {
class LabelAtlas;
}

class MoneyLabel {
public:
    // "/", ten digits, then the minus sign.
    static constexpr int MINUS_CELL = 11;
    // "5/000": the decimal number with "/" before every group of three digits from the right,
    // never at the front (999 stays "999"; a minus sign stays in front).
    static std::string format(int money);
    // A new autoreleased label of the map `image` (glyphs of glyphWidth x glyphHeight, the
    // first one "/") showing format(money).
    static engine::LabelAtlas* create(const std::string& image, int glyphWidth, int glyphHeight,
                                      int money = 0);
};
