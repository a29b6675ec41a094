#pragma once
// With --show-ads the host draws a labelled box where each desktop banner plug-in that is
// showing would put its banner, over the game's frame. The boxes are the host's own nodes,
// outside the scene graph: they take no touches and do not appear in `dump`.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
class Renderer;
}  // namespace engine

namespace host {

class AdPlaceholders {
public:
    AdPlaceholders();
    ~AdPlaceholders();
    AdPlaceholders(const AdPlaceholders&) = delete;
    AdPlaceholders& operator=(const AdPlaceholders&) = delete;

    // Follows the banners showing now; a banner that comes, goes or moves raises the
    // director's picture-changed mark (its boxes are rebuilt).
    void refresh(const engine::Size& visible);
    // Draws the boxes of the banners showing now (nothing unless placeholders are enabled).
    // Call inside a renderer's frame bracket, after the scene.
    void draw(engine::Renderer& renderer, const engine::Size& visible);

private:
    struct Banner {
        std::string label;
        engine::Rect rect;
        bool operator==(const Banner& o) const { return label == o.label && rect == o.rect; }
    };
    void rebuild(const std::vector<Banner>& banners);

    engine::Ptr<engine::Node> myRoot;
    std::vector<Banner> myBanners;  // what myRoot shows
};

}  // namespace host
