#pragma once
// The draws of one frame as data, so that a renderer whose target keeps its pixels between
// frames can redraw only where this frame differs from the last one.
//
// Each draw keeps everything its pixels depend on (texture identity and version, source
// rectangle, transform, quad, tint, flips, the clip it was made in) and the target pixels it
// may touch. A stencil section (content, mask, end) counts as one draw. Two frames are
// compared draw by draw in order: draws found in both, in the same order, change nothing;
// every other draw of either frame marks its pixels as changed. A pixel outside the changed
// areas is thus covered by the same draws in the same order in both frames, so it keeps its
// colour; redrawing a changed area replays every draw of the new frame that touches it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/PixelRect.h"

namespace engine {

class Texture2D;

struct DrawCommand {
    enum class Kind : uint8_t { Texture, Solid, StencilContent, StencilMask, StencilEnd };
    Kind kind = Kind::Texture;
    // Valid only while the frame that recorded it is being drawn; compared by id and version.
    Texture2D* texture = nullptr;
    uint64_t textureId = 0;
    unsigned int textureVersion = 0;
    Rect textureRect;
    AffineTransform nodeToWorld;
    Rect quad;
    Color4B color;
    bool flipX = false;
    bool flipY = false;
    float alphaThreshold = 0.0f;
    bool inverted = false;
    PixelRect clip;    // the active clip when it was recorded
    PixelRect bounds;  // the pixels it may change, inside `clip`

    bool sameAs(const DrawCommand& other) const;
    size_t hash() const;
};

class DrawList {
public:
    // One draw, or one whole stencil section, in drawing order.
    struct Unit {
        size_t first = 0;
        size_t count = 0;
        size_t hash = 0;
        PixelRect bounds;
    };

    void clear();
    void add(const DrawCommand& command);
    // Groups the draws into units; call once all of a frame's draws are in.
    void finish();

    const std::vector<DrawCommand>& commands() const { return myCommands; }
    const std::vector<Unit>& units() const { return myUnits; }

    // The target pixels where this frame may differ from `previous`, as a few rectangles
    // (inside `target`; the whole target when most of it changed). Both lists finished.
    std::vector<PixelRect> changedAreas(const DrawList& previous, const PixelRect& target) const;

private:
    bool sameUnit(const Unit& mine, const DrawList& other, const Unit& theirs) const;

    std::vector<DrawCommand> myCommands;
    std::vector<Unit> myUnits;
};

// Merges overlapping or nearly touching rectangles, so a redraw walks the draws a few times
// instead of once per small change; many scattered rectangles become their bounding box and
// a region covering most of `target` becomes `target`.
std::vector<PixelRect> mergeAreas(std::vector<PixelRect> areas, const PixelRect& target);

}  // namespace engine
