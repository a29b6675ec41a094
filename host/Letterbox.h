#pragma once
// Fits the design frame into a window and maps between window points and design points.
//
// Three spaces: window points (what SDL reports for the mouse, origin top-left), drawable
// pixels (the renderer's output size; larger than the window points on HiDPI screens, origin
// top-left) and design points (origin bottom-left of the visible area, y up). The visible
// area is scaled uniformly to the largest size that fits the drawable and centred; what is
// left over are the bars.

#include "engine/base/Types.h"
#include "engine/render/SdlRenderer.h"

namespace host {

using engine::PixelRect;

class Letterbox {
public:
    Letterbox() = default;
    // `visibleSize` in design points, `windowSize` in window points, `drawableSize` in pixels.
    Letterbox(const engine::Size& visibleSize, const engine::Size& windowSize,
              const engine::Size& drawableSize);

    // Where the design frame lands in the drawable, in whole pixels.
    PixelRect viewport() const { return myViewport; }
    // Drawable pixels per design point.
    float scale() const { return myScale; }

    // A window point (mouse) as a design point; points on the bars map outside the visible area.
    engine::Vec2 windowToDesign(const engine::Vec2& windowPoint) const;
    engine::Vec2 designToWindow(const engine::Vec2& designPoint) const;
    // Whether a window point falls on the design frame rather than on a bar.
    bool containsWindowPoint(const engine::Vec2& windowPoint) const;

private:
    engine::Size myVisibleSize;
    float myPixelsPerWindowPointX = 1.0f;
    float myPixelsPerWindowPointY = 1.0f;
    float myScale = 1.0f;
    PixelRect myViewport;
};

}  // namespace host
