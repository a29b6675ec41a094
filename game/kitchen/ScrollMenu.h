#pragma once
// The menu for buttons inside a scrolling list. It does not swallow touches, so the scroll
// view beneath hears the same touch and scrolls; and a touch that has moved 10 design points
// or more (Euclidean, in view coordinates) from where it began no longer presses a button:
// its end is treated as a cancel. There is no test of the list's visible rectangle: an item
// scrolled out of sight but under the finger reacts like any other.

#include <vector>

#include "engine/core/Menu.h"

class ScrollMenu : public engine::Menu {
public:
    static constexpr float MOVE_THRESHOLD = 10.0f;

    static ScrollMenu* createWithArray(const std::vector<engine::MenuItem*>& items);
    ~ScrollMenu() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    bool myMovedFlag = false;
    engine::Vec2 myStartLocation;  // view coordinates: design points, origin top-left

protected:
    ScrollMenu() = default;
};
