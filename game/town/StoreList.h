#pragma once
// The scrolling list of a town store: one buy button per row in a ScrollList window as wide as
// the visible area (which states the window's nodes, their teardown and the delegate's
// callbacks). The content is the rows' height, raised to the window's (cut to a whole number)
// when shorter. The list owns nothing: the nodes are children of the scroll view, which is a
// child of the parent given to build(); clear() removes them.
//
// Buy-tap rule: a menu does not clip, so a button scrolled out of sight still answers a
// touch; a store counts a tap only when the button's centre lies in the visible window
// (contains()).

#include <vector>

#include "engine/base/Types.h"
#include "kitchen/ScrollList.h"

namespace engine {
class MenuItem;
class Node;
class ScrollView;
class ScrollViewDelegate;
class Sprite;
}  // namespace engine

class StoreList {
public:
    explicit StoreList(float rowHeight) : myRowHeight(rowHeight) {}

    // Starts a new list with a window of `viewHeight` (the previous one must be cleared).
    void begin(float viewHeight);
    // The k-th row's button (k = rowCount()) and the discount tag on it.
    void addRow(engine::MenuItem* button, engine::Sprite* discountTag);
    // Builds the menu and the scroll view showing the first row at the top, and adds the
    // view to `parent` at `place` and `z`.
    void build(engine::Node* parent, const engine::Vec2& place, int z,
               engine::ScrollViewDelegate* delegate);
    // Removes the buttons, the menu, the layer and the scroll view; the list is empty.
    void clear();

    // Whether the button's centre lies inside the visible window (false without a list).
    bool contains(const engine::Node& button) const;
    void showDiscountTags(bool shown);

    int rowCount() const { return static_cast<int>(myItems.size()); }
    engine::ScrollView* getScrollView() const { return myWindow.getScrollView(); }
    const std::vector<engine::MenuItem*>& getItems() const { return myItems; }
    const std::vector<engine::Sprite*>& getDiscountTags() const { return myDiscountTags; }
    float getViewHeight() const { return myViewHeight; }
    float getContentHeight() const { return myWindow.getContentHeight(); }

private:
    float myRowHeight;
    float myViewHeight = 0.0f;
    ScrollList myWindow;
    std::vector<engine::MenuItem*> myItems;
    std::vector<engine::Sprite*> myDiscountTags;
};
