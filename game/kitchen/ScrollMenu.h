#pragma once
// The menu for buttons inside a scrolling list. It does not swallow touches, so the scroll
// view beneath hears the same touch and scrolls; and a touch that has moved 10 design points
// or more (Euclidean, in view coordinates) from where it began no longer presses a button:
// its end is treated as a cancel. A touch that begins outside the window of the scroll view
// holding the menu is not the menu's: an item scrolled out of sight (clipped away, perhaps
// under a button drawn over the list's edge) does not react to it.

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
