#pragma once
// Checks the rule that a panel shown over another screen owns every touch until it closes:
// taps a grid of points over the visible area, skipping the panel's own enabled buttons
// (which may well react) and the rectangles of what is drawn above the panel (the footer).
// The caller compares what it watches (state, sounds played) before and after.

#include <functional>
#include <vector>

#include "engine/base/Types.h"
#include "engine/core/Director.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Node.h"
#include "support/GameHarness.h"

namespace screens {

// Whether `point` lies on an enabled, visible button inside `panel`.
inline bool onPanelButton(engine::Node* panel, const engine::Vec2& point) {
    auto* item = dynamic_cast<engine::MenuItem*>(panel);
    if (item != nullptr && item->isEnabled() && item->isEffectivelyVisible() &&
        item->containsWorldPoint(point)) {
        return true;
    }
    for (engine::Node* child : panel->getChildren()) {
        if (onPanelButton(child, point)) {
            return true;
        }
    }
    return false;
}

// Taps (press, release, one frame) every `spacing` points over the visible area except on
// the panel's buttons and inside `above`; returns the number of taps made.
inline int tapAroundPanel(engine::Node* panel, const std::vector<engine::Rect>& above,
                          const std::function<void(const engine::Vec2&)>& tap,
                          float spacing = 48.0f) {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    int taps = 0;
    for (float y = spacing / 2; y < visible.height; y += spacing) {
        for (float x = spacing / 2; x < visible.width; x += spacing) {
            const engine::Vec2 point(x, y);
            bool skip = onPanelButton(panel, point);
            for (const engine::Rect& rect : above) {
                skip = skip || rect.containsPoint(point);
            }
            if (!skip) {
                tap(point);
                ++taps;
            }
        }
    }
    return taps;
}

// The same through the game's touches, a frame after each tap, beside the main scene's footer
// (which is drawn above every screen and its panels).
inline int tapAroundPanelInGame(ScreenHarness& harness, engine::Node* panel) {
    const engine::Node* footer = ScreenHarness::findVisibleByImage("1_Main/obj_footer.png");
    std::vector<engine::Rect> above;
    if (footer != nullptr) {
        above.push_back(footer->getWorldBoundingBox());
    }
    return tapAroundPanel(panel, above, [&](const engine::Vec2& point) {
        harness.tapAt(point);
        harness.runFrames(1);
    });
}

}  // namespace screens
