/*
 * Works out once, in the constructor, a uniform scale and a centred pixel rectangle, which the
 * mapping methods then apply in either direction. Both mappings go through drawable pixels and
 * flip y.
 */
#include "host/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace host {

Letterbox::Letterbox(const engine::Size& visibleSize, const engine::Size& windowSize,
                     const engine::Size& drawableSize)
    : myVisibleSize(visibleSize) {
    // Also keeps zero out of the divisions below. The scale and ratios stay at 1, so the mappings
    // still divide by a non-zero number.
    if (visibleSize.width <= 0.0f || visibleSize.height <= 0.0f || windowSize.width <= 0.0f ||
        windowSize.height <= 0.0f || drawableSize.width <= 0.0f || drawableSize.height <= 0.0f) {
        return;  // a minimised window: nothing is drawn and nothing maps
    }
    myPixelsPerWindowPointX = drawableSize.width / windowSize.width;
    myPixelsPerWindowPointY = drawableSize.height / windowSize.height;
    // The smaller ratio makes both sides fit. A 400x600 design in a 600x600 window with 1200x1200
    // pixels gives min(3, 2) = 2, a viewport of 800x1200 and bars of 200 pixels left and right.
    myScale =
        std::min(drawableSize.width / visibleSize.width, drawableSize.height / visibleSize.height);
    const int w = static_cast<int>(std::lround(visibleSize.width * myScale));
    const int h = static_cast<int>(std::lround(visibleSize.height * myScale));
    const int drawW = static_cast<int>(std::lround(drawableSize.width));
    const int drawH = static_cast<int>(std::lround(drawableSize.height));
    myViewport = {(drawW - w) / 2, (drawH - h) / 2, w, h};
}

engine::Vec2 Letterbox::windowToDesign(const engine::Vec2& windowPoint) const {
    const float px = windowPoint.x * myPixelsPerWindowPointX;
    const float py = windowPoint.y * myPixelsPerWindowPointY;
    // With those numbers, window point (300, 150) is pixel (600, 300) and design point (200, 450).
    const float x = (px - static_cast<float>(myViewport.x)) / myScale;
    const float yFromTop = (py - static_cast<float>(myViewport.y)) / myScale;
    return {x, myVisibleSize.height - yFromTop};
}

engine::Vec2 Letterbox::designToWindow(const engine::Vec2& designPoint) const {
    const float px = designPoint.x * myScale + static_cast<float>(myViewport.x);
    const float py =
        (myVisibleSize.height - designPoint.y) * myScale + static_cast<float>(myViewport.y);
    return {px / myPixelsPerWindowPointX, py / myPixelsPerWindowPointY};
}

bool Letterbox::containsWindowPoint(const engine::Vec2& windowPoint) const {
    if (myViewport.w <= 0 || myViewport.h <= 0) {
        return false;
    }
    // Points exactly on the frame's edges count as inside.
    const engine::Vec2 p = windowToDesign(windowPoint);
    return p.x >= 0.0f && p.y >= 0.0f && p.x <= myVisibleSize.width && p.y <= myVisibleSize.height;
}

}  // namespace host
