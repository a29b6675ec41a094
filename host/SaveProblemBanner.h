#pragma once
// The strip across the top of the game that says progress is not being saved ("progress is
// not being saved: <reason>", in the player's language) while the settings store's commits
// fail, and goes as soon as one succeeds. Like the ad placeholders it is the host's own node,
// drawn after the scene over everything, outside the scene graph: it takes no touches, so the
// game goes on beneath it.

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
class Renderer;
}  // namespace engine

namespace host {

class SaveProblemBanner {
public:
    SaveProblemBanner();
    ~SaveProblemBanner();
    SaveProblemBanner(const SaveProblemBanner&) = delete;
    SaveProblemBanner& operator=(const SaveProblemBanner&) = delete;

    // Follows the store's save problem; a banner that comes, goes or changes its text raises
    // the director's picture-changed mark.
    void refresh(const engine::Size& visible);
    // Draws the banner when one is shown. Call inside a renderer's frame bracket, after the
    // scene.
    void draw(engine::Renderer& renderer, const engine::Size& visible);

    bool isShown() const { return !myText.empty(); }
    // The text shown ("" when none).
    const std::string& getText() const { return myText; }

    static constexpr float HEIGHT = 56.0f;

private:
    void rebuild(const engine::Size& visible);

    engine::Ptr<engine::Node> myRoot;
    std::string myText;
    engine::Size myVisible;
};

}  // namespace host
