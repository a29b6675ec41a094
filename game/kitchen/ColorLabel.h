#pragma once
// A text block with a small colour mark-up (the recipe hints):
// - "「" … "」" is drawn red, "【" … "】" blue, everything else black; the four brackets are
//   not shown. Colours belong to characters, so they follow the text wherever the label
//   wraps, and a span keeps its colour whichever kind of span comes first in the text.
// - "；" … "＋" marks a stretch to hide. Both characters stay in the text; the hidden letters
//   are those from two characters after the "；" through two after the "＋", where character
//   positions are the UTF-8 byte offset divided by 3 and rounded up (the hint texts are
//   full-width throughout) and a position without a letter (line feed, space) widens the
//   stretch by one.
// A mark that is never closed colours to the end of the text. At most 99 spans of each colour
// are coloured.

#include <string>

#include "engine/core/Layer.h"
#include "engine/render/Label.h"

class ColorLabel : public engine::Layer {
public:
    static constexpr int MAX_SPANS = 99;

    static ColorLabel* create();
    // Builds the label and adds it as the only child, at (0, 0) with anchor (0.5, 0.5).
    // Calling it again replaces the label.
    void createColorLabel(const std::string& text, const std::string& fontFile, int fontSize,
                          const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                          engine::TextVAlignment vAlignment);
    // The label built by createColorLabel, or nullptr.
    engine::Label* getLabel() const { return myLabel; }

protected:
    ColorLabel() = default;

private:
    engine::Label* myLabel = nullptr;  // child, retained by the layer
};
