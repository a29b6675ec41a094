/*
 * Tests whether a button is in sight for a given scroll view, taking the content height from the
 * view itself.
 */
#include "town/StoreListWindow.h"

#include "engine/core/Node.h"
#include "engine/core/ScrollView.h"

bool StoreListWindow::contains(const engine::ScrollView& view, float viewHeight,
                               const engine::Node& button) {
    const float ty = viewHeight - view.getContentSize().height - view.getContentOffset().y;
    const float y = button.getPosition().y;
    return ty <= y && y < ty + viewHeight;
}
