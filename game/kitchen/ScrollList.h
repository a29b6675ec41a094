#pragma once
// The window of a vertical scrolling list, as every list of the game builds it: the rows (menu
// items) in one ScrollMenu, the menu in a layer, the layer the content of a vertical scroll
// view that is added to a parent node. Contract:
// - Owns nothing: the nodes are children of the parent given to `open()`; `close()` takes them
//   down (the rows, then the view with its menu, layer and anything else added to it, such as
//   an empty list's note) and forgets them. `open()` on an open list closes it first.
// - Rows are placed by the caller, before `open()`, in the window's space as it opens: x
//   across the window, y with the window's top edge at the view's height (so a first row of
//   height h stands at view height - h/2). The menu stands at (0, content height - view
//   height) in the content, so the rows start at the content's top, which the window shows
//   first.
// - Delegate callbacks, in order: the view is made showing the content's top before the
//   delegate is attached, so the delegate hears nothing of the opening; it is attached, and
//   the view is added to the parent. From then on every change of the offset (a drag, the
//   wheel, `getScrollView()->setContentOffset` by the owner) is heard. `close()` detaches the
//   delegate before it takes the view down, so the delegate hears nothing of the teardown.
// - A delegate that may die while its window lives on (the window's parent is not the
//   delegate, nor one of its children) calls `releaseDelegate()` in its destructor.

#include <vector>

#include "engine/base/Types.h"

class ScrollMenu;

namespace engine {
class Layer;
class MenuItem;
class Node;
class ScrollView;
class ScrollViewDelegate;
}  // namespace engine

class ScrollList {
public:
    // Where the window stands and how large it is and its content.
    struct Window {
        engine::Node* parent = nullptr;
        engine::Vec2 place;  // the view's bottom-left corner in the parent
        int z = 0;
        engine::Size viewSize;
        // At least the rows' height for all of them to be reached; a content lower than the
        // view rests showing its top.
        float contentHeight = 0.0f;
    };

    void open(const Window& window, const std::vector<engine::MenuItem*>& rows,
              engine::ScrollViewDelegate* delegate);
    void close();
    void releaseDelegate();

    bool isOpen() const { return myScrollView != nullptr; }
    // A row's height in the window at the current offset: 0 at the window's bottom edge, the
    // view's height at its top (0 without a window).
    float heightInWindow(const engine::Node& row) const;

    engine::ScrollView* getScrollView() const { return myScrollView; }
    ScrollMenu* getMenu() const { return myMenu; }
    const std::vector<engine::MenuItem*>& getRows() const { return myRows; }
    float getViewHeight() const { return myViewHeight; }
    float getContentHeight() const { return myContentHeight; }

private:
    float myViewHeight = 0.0f;
    float myContentHeight = 0.0f;
    engine::ScrollView* myScrollView = nullptr;
    ScrollMenu* myMenu = nullptr;
    engine::Layer* myLayer = nullptr;
    std::vector<engine::MenuItem*> myRows;
};
