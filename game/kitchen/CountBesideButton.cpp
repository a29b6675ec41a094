/*
 * Measures the free space between a button and a count label in the coordinates of the label's
 * parent, then shrinks the label if its text is wider.
 */
#include "kitchen/CountBesideButton.h"

#include <algorithm>

#include "engine/render/Label.h"

namespace CountBesideButton {

void setText(engine::Label* label, const std::string& text, const engine::Node* button) {
    label->setString(text);
    // Drops an earlier reduction, so a shorter text returns to full size.
    label->setScale(1.0f);
    const engine::Node* labelParent = label->getParent();
    const engine::Node* buttonParent = button->getParent();
    if (labelParent == nullptr || buttonParent == nullptr) {
        return;
    }
    const engine::Rect box = button->getBoundingBox();
    const engine::Vec2 buttonRight = labelParent->convertToNodeSpace(
        buttonParent->convertToWorldSpace(engine::Vec2(box.getMaxX(), box.getMidY())));
    const float room = label->getPositionX() - buttonRight.x - GAP;
    const float width = label->getContentSize().width;
    // Width 200 in a room of 150 gives 0.75; without positive room the scale stays 1.
    if (width > room && room > 0.0f) {
        label->setScale(room / width);
    }
}

}  // namespace CountBesideButton
