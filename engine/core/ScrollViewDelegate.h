#pragma once
// Told of every change of a scroll view's content offset (drags, animations, and offsets set
// by code). Not owned by the scroll view: the delegate must outlive it or be cleared first.

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
    // Zooming is not supported; kept for delegates that declare it.
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

}  // namespace engine
