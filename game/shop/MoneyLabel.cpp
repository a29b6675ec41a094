/*
 * Turns an amount into text grouped in threes and draws it as a glyph-map label.
 */
#include "shop/MoneyLabel.h"

#include "engine/render/LabelAtlas.h"

std::string MoneyLabel::format(int money) {
    const std::string digits = std::to_string(money);
    const size_t sign = !digits.empty() && digits[0] == '-' ? 1 : 0;
    std::string text = digits.substr(0, sign);
    for (size_t i = sign; i < digits.size(); ++i) {
        const size_t left = digits.size() - i;
        // The test on i keeps a separator off the front: -1234567 breaks with 6 and 3 digits left,
        // giving "-1/234/567", while -999 stays whole.
        if (i > sign && left % 3 == 0) {
            text += '/';
        }
        text += digits[i];
    }
    return text;
}

engine::LabelAtlas* MoneyLabel::create(const std::string& image, int glyphWidth, int glyphHeight,
                                       int money) {
    engine::LabelAtlas* label =
        engine::LabelAtlas::create(format(money), image, glyphWidth, glyphHeight, '/');
    if (label) {
        label->setCellForCharacter('-', MINUS_CELL);
    }
    return label;
}
