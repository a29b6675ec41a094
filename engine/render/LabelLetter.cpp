/*
 * Holds per-letter colour and visibility and tells the owning label to recompose when they change.
 */
#include "engine/render/LabelLetter.h"

#include "engine/render/Label.h"

namespace engine {

void LabelLetter::setColor(const Color3B& color) {
    myColor = color;
    // Set even if the colour equals the label's, so later text colour changes no longer reach this
    // letter.
    myHasOwnColor = true;
    myLabel->letterChanged();
}

Color3B LabelLetter::getColor() const {
    if (myHasOwnColor) {
        return myColor;
    }
    const Color4B& text = myLabel->getTextColor();
    return {text.r, text.g, text.b};
}

void LabelLetter::setVisible(bool visible) {
    if (myVisible != visible) {
        myVisible = visible;
        myLabel->letterChanged();
    }
}

}  // namespace engine
