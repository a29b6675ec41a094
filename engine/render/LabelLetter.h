#pragma once
// One drawable character of a Label, addressed by its index in the label's text. Owned by
// the label; valid until the label's text changes or the label is destroyed.

#include "engine/base/Types.h"

namespace engine {

class Label;

class LabelLetter {
public:
    // A letter's own colour replaces the label's text colour for that letter.
    void setColor(const Color3B& color);
    // Its own colour, or the label's text colour when it has none.
    Color3B getColor() const;
    bool hasOwnColor() const { return myHasOwnColor; }
    void setVisible(bool visible);
    bool isVisible() const { return myVisible; }
    // The centre of the letter's cell in the label's space.
    const Vec2& getPosition() const { return myPosition; }

private:
    friend class Label;
    explicit LabelLetter(Label* label) : myLabel(label) {}

    Label* myLabel;
    Color3B myColor;
    bool myHasOwnColor = false;
    bool myVisible = true;
    Vec2 myPosition;
};

}  // namespace engine
