/*
 * Turns marked-up text into a plain label and then recolours or hides single letters of it. The
 * text is decoded to whole characters, so a character's index in the stripped text is also the
 * index of its letter in the label. Colouring relies on that index directly, while hiding derives
 * its range from byte counts.
 */
#include "kitchen/ColorLabel.h"

#include <vector>

#include "engine/render/Utf8.h"

namespace {

enum class Ink { BLACK, RED, BLUE };

constexpr char32_t RED_OPEN = U'「';
constexpr char32_t RED_CLOSE = U'」';
constexpr char32_t BLUE_OPEN = U'【';
constexpr char32_t BLUE_CLOSE = U'】';
constexpr char32_t HIDE_OPEN = U'；';
constexpr char32_t HIDE_CLOSE = U'＋';

// The hide marks count characters as UTF-8 bytes / 3, rounded up.
int markPosition(const std::u32string& text, size_t index) {
    // Three full-width characters give 9 bytes and position 3, the same as their index. Four ASCII
    // characters give 4 bytes and position 2, so the two agree only for three-byte text.
    const size_t bytes = engine::Utf8::encode(text.substr(0, index)).size();
    return static_cast<int>((bytes + 2) / 3);
}

}  // namespace

ColorLabel* ColorLabel::create() {
    auto* object = new ColorLabel();
    if (!object->init()) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

void ColorLabel::createColorLabel(const std::string& text, const std::string& fontFile,
                                  int fontSize, const engine::Size& dimensions,
                                  engine::TextHAlignment hAlignment,
                                  engine::TextVAlignment vAlignment) {
    // One pass strips the brackets and records each remaining character's ink, so a blue span
    // before a red one cannot shift the red one's letters.
    const std::u32string source = engine::Utf8::decode(text);
    std::u32string shown;
    // Runs parallel to shown: both grow together, one ink for each kept character. "a「b」c" gives
    // "abc" with black, red, black.
    std::vector<Ink> inks;
    Ink ink = Ink::BLACK;
    int redSpans = 0;
    int blueSpans = 0;
    for (char32_t c : source) {
        if (ink == Ink::BLACK && c == RED_OPEN) {
            // From the 100th red span on, the ink stays black: the opening bracket is dropped, the
            // text is kept in black, and the closing bracket is dropped as a stray one.
            ink = ++redSpans <= MAX_SPANS ? Ink::RED : Ink::BLACK;
            if (ink == Ink::BLACK) {
                continue;
            }
        } else if (ink == Ink::BLACK && c == BLUE_OPEN) {
            ink = ++blueSpans <= MAX_SPANS ? Ink::BLUE : Ink::BLACK;
            if (ink == Ink::BLACK) {
                continue;
            }
        } else if ((ink == Ink::RED && c == RED_CLOSE) || (ink == Ink::BLUE && c == BLUE_CLOSE)) {
            ink = Ink::BLACK;
        } else if (!(ink == Ink::BLACK && (c == RED_CLOSE || c == BLUE_CLOSE))) {
            // Inside a span only its own closing bracket counts as a mark; other brackets land
            // here and are kept as text.
            shown.push_back(c);
            inks.push_back(ink);
            continue;
        }
    }

    if (myLabel) {
        removeChild(myLabel);
        // Cleared before the new label is made, so getLabel() cannot return the removed one if
        // creation fails.
        myLabel = nullptr;
    }
    myLabel = engine::Label::createWithTTF(engine::Utf8::encode(shown), fontFile,
                                           static_cast<float>(fontSize), dimensions, hAlignment,
                                           vAlignment);
    if (!myLabel) {
        return;
    }
    myLabel->setColor(engine::Color3B::BLACK);
    for (size_t i = 0; i < inks.size(); ++i) {
        if (inks[i] == Ink::BLACK) {
            continue;
        }
        // A position without a letter, such as a line feed, gives null and needs no colour.
        if (engine::LabelLetter* letter = myLabel->getLetter(static_cast<int>(i))) {
            letter->setColor(inks[i] == Ink::RED ? engine::Color3B(255, 0, 0)
                                                 : engine::Color3B(0, 0, 255));
        }
    }

    size_t from = 0;
    while (true) {
        const size_t open = shown.find(HIDE_OPEN, from);
        if (open == std::u32string::npos) {
            break;
        }
        const size_t close = shown.find(HIDE_CLOSE, open + 1);
        if (close == std::u32string::npos) {
            break;
        }
        // In "あ；いうえお＋かきく" the marks are at 1 and 6, so positions 3 to 8 are hidden, from う through
        // き.
        int first = markPosition(shown, open) + 2;
        int last = markPosition(shown, close) + 2;
        for (int i = first; i <= last && i < myLabel->getStringLength(); ++i) {
            if (engine::LabelLetter* letter = myLabel->getLetter(i)) {
                letter->setVisible(false);
            } else {
                // A gap uses up a position without hiding anything, so the end moves on by one.
                // The string length in the loop condition bounds this growth.
                ++last;
            }
        }
        from = close;
    }

    myLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    myLabel->setPosition(engine::Vec2::ZERO);
    addChild(myLabel);
}
